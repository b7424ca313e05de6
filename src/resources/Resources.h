#pragma once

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

    enum TExtra {
        exFlag = 0, // faction flag; 1..4 the object markers of object types 0..3
        exMonster = 5,
        exVillage = 6, // 6, 7, 8: TownType + 5
        exWeather = 9, // 9 + weather Icon: 9 clear, 10 winter, 11 monsoon, 12 storm
        exGate = 13,
        exBattle = 14,
        exSpare = 15,
    };
    TPictureList Extras{10, 10};

    enum TButton {
        // 0..8 item types (ItemTypeNames), 9..12 object types (StructTypeNames)
        btItemTypes = 0,
        btObjectTypes = 9,
        btSkill = 13,   // an ordinary skill
        btCast = 14,    // the combat spell, the Cast menu
        btEvent = 15,   // message kind 0
        btWarning = 16, // message kind 1, overload, report "errors"
        btMagic = 17,   // magic skill, Study menu, report "archive"
        btProduce = 18,
        btFactions = 19,
        btMapList = 20, // map tool bar: markets list
        btMapFog = 21,
        btMapFlags = 22,
        btMapIcons = 23,
        btMapCentre = 24, // settlement or weather icon
        btMapText = 25,
        btMapObjects = 26,
        btUnderworld = 27,
        btMyFaction = 28, // unit tool bar
        btAllFactions = 29,
        btLongItemTypes = 30,
        btManager = 31,
        btOk = 32, // report "ok", the "Current game" page
        btFailed = 33,
        btItemEditor = 34,
        btSkillEditor = 35,
        btObjectEditor = 36,
        btOptions = 37,
        btHelp = 38,
        btViewOrder = 39,
        btSaveOrder = 40,
        btCopyOrder = 41,
        btPrevTurn = 42,
        btNextTurn = 43,
        btTurns = 44,
        btMiniMap = 45,
        btColors = 46,
        btAvatars = 47,
        btCreateFilter = 48,
        btDeleteFilter = 49,
        btPrivatePack = 50,
        btExportedPack = 51,
        btMoveUp = 52,
        btMoveDown = 53,
    };
    TPictureList BtnImages{16, 16};

    // 0..5 steps taken (N..NW), 6..11 possible steps from a hex with no described region,
    // 12..17 possible steps along a described region's exits. Centred on the hex edge.
    TPictureList Arrows{16, 16};
    TPictureList AvatarList{50, 50}; // opaque

    // Extras[index] with every pure green pixel in color (pure white becomes (250, 250,
    // 250)), transparent wherever the bottom-left pixel's colour is. Made once per
    // (index, colour).
    const QPixmap& MarkerPicture(int index, const QColor& color) const;
    // A faction's flag and object markers in its marker colour (TFactionData::MarkerColor).
    const QPixmap& FactionMarker(int color) const {
        return MarkerPicture(exFlag, IntToColor(color));
    }
    // type is the object type 0..3.
    const QPixmap& FactionObjectMarker(int type, int color) const {
        return MarkerPicture(exFlag + 1 + type, IntToColor(color));
    }

    // The recolouring rule on its own.
    static QImage Recolour(const QImage& picture, const QColor& color);

private:
    mutable std::map<std::pair<int, QRgb>, QPixmap> markers_;
};

} // namespace hq
