#include "avatars/AvatarImages.h"

#include "controls/QtText.h"
#include "resources/Resources.h"

#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QPalette>

namespace hq {

namespace {

QColor ButtonFace() {
    return QApplication::palette().color(QPalette::Button);
}

// Any size is taken: the picture is scaled into 50 x 50, aspect kept, on the button face.
QPixmap Fitted(const QImage& image) {
    QPixmap picture(TAvatarImages::Size, TAvatarImages::Size);
    picture.fill(ButtonFace());
    const QImage scaled =
        image.size() == picture.size()
            ? image
            : image.scaled(picture.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter p(&picture);
    // The scaled picture is centred and the rest stays button face: a 100 x 50 image becomes 50 x
    // 25 and is drawn 12 pixels down.
    p.drawImage((picture.width() - scaled.width()) / 2, (picture.height() - scaled.height()) / 2,
                scaled);
    return picture;
}

} // namespace

// The built-in pack is there from the start, so lookups work before Load has run.
TAvatarImages::TAvatarImages(const TResForm& res) : res_(res) {
    packs_.push_back(BuiltInPack());
}

// All former packs are replaced, so pointers into Packs() taken earlier, such as a dialog's
// selected pack, must not be used after this call.
void TAvatarImages::Load(const std::string& folder) {
    packs_ = LoadAvatarPacks(folder);
    files_.clear();
    problems_.clear();
    for (TAvPack& pack : packs_) {
        // The test also does the loading: a readable file is stored in files_ and its avatar kept,
        // an unreadable one is noted in problems_ and its avatar dropped. Each file avatar left in
        // a pack thus has a picture.
        std::erase_if(pack.Avatars, [&](const TAvatar& a) {
            if (a.BuiltIn >= 0) return false;
            QImageReader reader(ToQString(a.File));
            const QImage image = reader.read();
            if (image.isNull()) {
                problems_ << ToQString(a.File) + ": " + reader.errorString();
                return true;
            }
            files_[a.File] = Fitted(image);
            return false;
        });
    }
}

QPixmap TAvatarImages::Picture(const TAvatar& avatar) const {
    if (avatar.BuiltIn >= 0) return res_.AvatarList[avatar.BuiltIn];
    const auto it = files_.find(avatar.File);
    return it == files_.end() ? QPixmap() : it->second;
}

QPixmap TAvatarImages::Picture(std::string_view packKey, std::string_view name) const {
    const TAvatar* a = FindAvatarImage(packs_, packKey, name);
    return a ? Picture(*a) : QPixmap();
}

int TAvatarImages::DrawAvatarImage(QPixmap& picture, const TAvatarRef& avatar) const {
    picture = QPixmap(Size, Size);
    picture.fill(ButtonFace());
    const QPixmap found = Picture(avatar.PackKey, avatar.AvatarName);
    QPainter p(&picture);
    if (!found.isNull()) {
        p.drawPixmap(0, 0, found);
        return 1;
    }
    res_.BtnImages.Draw(p, 1, 8, TResForm::TButton::PrivatePack);
    QFont f = p.font();
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(QApplication::palette().color(QPalette::ButtonText));
    const QString key = avatar.PackKey.empty() ? QString("?") : ToQString(avatar.PackKey);
    p.drawText(QRect(17, 10, Size - 18, 14), Qt::AlignLeft | Qt::AlignTop, key);
    p.drawText(QRect(3, 24, Size - 4, 14), Qt::AlignLeft | Qt::AlignTop, "no image");
    return 2;
}

int TAvatarImages::DrawUnitAvatar(const TAvFilterList& filters, const TUnit& unit,
                                  QPixmap& picture) const {
    // The filters alone decide which avatar the unit gets, so 2 means that one was chosen but has
    // no picture, while 0 means that none was chosen.
    const auto avatar = UnitAvatar(filters, unit);
    return avatar ? DrawAvatarImage(picture, *avatar) : 0;
}

} // namespace hq
