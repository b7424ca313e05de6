#pragma once

#include "avatars/AvatarFilters.h"

#include <QPixmap>
#include <QStringList>
#include <map>
#include <string>
#include <utility>

class QPalette;

namespace hq {

class TResForm;
struct TUnit;

// The avatar packs with their pictures, loaded for the whole program: the built-in pack
// from the program's avatar picture list, the others from the files of the "Avatars"
// folder, each made 50 x 50 (a picture of another size is scaled, its aspect kept).
class TAvatarImages {
public:
    static constexpr int Size = 50;

    explicit TAvatarImages(const TResForm& res);

    // Rebuilds the packs from a folder. Pictures that cannot be read are left out and told
    // of in Problems.
    void Load(const std::string& folder);
    const TAvPackList& Packs() const { return packs_; }
    const QStringList& Problems() const { return problems_; }

    // The picture of an avatar; a null pixmap when the pack or the picture is not loaded.
    QPixmap Picture(std::string_view packKey, std::string_view name) const;
    QPixmap Picture(const TAvatar& avatar) const;

    // Draws an avatar into a 50 x 50 picture on the button face: 1 when its picture was
    // found, 2 when the "no image" placeholder was drawn.
    int DrawAvatarImage(QPixmap& picture, const TAvatarRef& avatar) const;
    // 0 when the unit has no avatar (the picture stays as it was), else as DrawAvatarImage.
    int DrawUnitAvatar(const TAvFilterList& filters, const TUnit& unit, QPixmap& picture) const;
    int State(const TAvFilterList& filters, const TUnit& unit) const {
        return AvatarState(packs_, filters, unit);
    }

private:
    const TResForm& res_;
    TAvPackList packs_;
    std::map<std::string, QPixmap> files_; // by file name
    QStringList problems_;
};

} // namespace hq
