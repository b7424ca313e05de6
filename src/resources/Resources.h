#pragma once

#include "model/RefData.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <map>
#include <utility>
#include <vector>

class QPainter;

namespace hq {

// Colours in the model and the settings are ints with red in the low byte, then green,
// then blue (the top byte is ignored here).
inline QColor IntToColor(int color) {
    return QColor(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff);
}
inline int ColorToInt(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

// Pictures of one fixed size, addressed by index.
class TPictureList {
public:
    TPictureList(int width, int height) : width_(width), height_(height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return static_cast<int>(pictures_.size()); }
    // An empty pixmap for an index outside the list.
    const QPixmap& operator[](int index) const;
    QIcon Icon(int index) const { return QIcon((*this)[index]); }
    // Draws picture index with its top-left at (x, y); nothing for an index outside.
    void Draw(QPainter& canvas, int x, int y, int index) const;

    void Add(const QImage& picture); // scaled to the list's size when it differs

private:
    int width_, height_;
    std::vector<QPixmap> pictures_;
};

// A picture list addressed by the names of an enum class instead of numbers.
template <class TName> class TNamedPictures : public TPictureList {
public:
    using TPictureList::TPictureList;

    const QPixmap& operator[](TName name) const { return TPictureList::operator[](Index(name)); }
    QIcon Icon(TName name) const { return TPictureList::Icon(Index(name)); }
    void Draw(QPainter& canvas, int x, int y, TName name) const {
        TPictureList::Draw(canvas, x, y, Index(name));
    }

private:
    static int Index(TName name) { return static_cast<int>(name); }
};

// The picture lists every window uses, drawn once when the program starts (it needs the
// QApplication). The indices below are the ones the windows ask for.
class TResForm {
public:
    TResForm();

    // By terrain ImageIndex: 0 unknown, 1 plain, 2 forest, 3 mountain, 4 swamp, 5 jungle,
    // 6 desert, 7 tundra, 8 ocean and lake, 9 cavern, 10 underforest, 11 tunnels and chasm.
    // Hex-shaped for HexSize 48, transparent outside the hex: the top-left goes to
    // (cx - Half, cy - HalfHeight).
    TPictureList Terrains{49, 43};
    TPictureList FoggedTerrains{49, 43}; // the same, blended half with black

    enum class TExtra {
        Flag = 0, // faction flag; 1..4 the object markers of object types 0..3
        Monster = 5,
        Village = 6, // 6, 7, 8: the town types 1..3
        Weather = 9, // 9 + weather Icon: 9 clear, 10 winter, 11 monsoon, 12 storm
        Gate = 13,
        Battle = 14,
        Spare = 15,
    };
    TNamedPictures<TExtra> Extras{10, 10};

    enum class TButton {
        // Where the runs of the item types (ItemTypePicture) and the object types 0..3
        // (ObjectTypePicture) begin.
        ItemTypes = 0,
        ObjectTypes = 9,
        Skill = 13,   // an ordinary skill
        Cast = 14,    // the combat spell, the Cast menu
        Event = 15,   // message kind 0
        Warning = 16, // message kind 1, overload, report "errors"
        Magic = 17,   // magic skill, Study menu, report "archive"
        Produce = 18,
        Factions = 19,
        MapList = 20, // map tool bar: markets list
        MapFog = 21,
        MapFlags = 22,
        MapIcons = 23,
        MapCentre = 24, // settlement or weather icon
        MapText = 25,
        MapObjects = 26,
        Underworld = 27,
        MyFaction = 28, // unit tool bar
        AllFactions = 29,
        LongItemTypes = 30,
        Manager = 31,
        Ok = 32, // report "ok", the "Current game" page
        Failed = 33,
        ItemEditor = 34,
        SkillEditor = 35,
        ObjectEditor = 36,
        Options = 37,
        Help = 38,
        ViewOrder = 39,
        SaveOrder = 40,
        CopyOrder = 41,
        PrevTurn = 42,
        NextTurn = 43,
        Turns = 44,
        MiniMap = 45,
        Colors = 46,
        Avatars = 47,
        CreateFilter = 48,
        DeleteFilter = 49,
        PrivatePack = 50,
        ExportedPack = 51,
        MoveUp = 52,
        MoveDown = 53,
    };
    TNamedPictures<TButton> BtnImages{16, 16};

    // 0..5 steps taken (N..NW), 6..11 possible steps from a hex with no described region,
    // 12..17 possible steps along a described region's exits. Centred on the hex edge.
    TPictureList Arrows{16, 16};
    TPictureList AvatarList{50, 50}; // opaque

    // Extras[index] with every pure green pixel in color (pure white becomes (250, 250,
    // 250)), transparent wherever the bottom-left pixel's colour is. Made once per
    // (index, colour).
    const QPixmap& MarkerPicture(TExtra index, const QColor& color) const;
    // A faction's flag and object markers in its marker colour (TFactionData::MarkerColor).
    const QPixmap& FactionMarker(int color) const {
        return MarkerPicture(TExtra::Flag, IntToColor(color));
    }
    // type is the object type 0..3.
    const QPixmap& FactionObjectMarker(int type, int color) const;

    // The recolouring rule on its own.
    static QImage Recolour(const QImage& picture, const QColor& color);

private:
    mutable std::map<std::pair<TExtra, QRgb>, QPixmap> markers_;
};

// The pictures of numbered things, which the lists keep in runs.
TResForm::TButton ItemTypePicture(ItemType type);
TResForm::TButton ObjectTypePicture(int type);  // object types 0..3
TResForm::TButton MessagePicture(int kind);     // message kinds 0 event, 1 warning
TResForm::TExtra ObjectMarkerPicture(int type); // object types 0..3
TResForm::TExtra TownPicture(int townType);     // town types 1..3
TResForm::TExtra WeatherPicture(int icon);      // TWeatherData::Icon 0..3

} // namespace hq
