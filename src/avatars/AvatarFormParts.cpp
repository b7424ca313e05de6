// The avatars dialog's pack lists and picture grid.
#include "avatars/AvatarForm.h"
#include "avatars/AvatarImages.h"
#include "controls/QtText.h"
#include "resources/Resources.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace hq {

namespace {

// The value under this role is the pack's index in images_.Packs(). Items therefore name the right
// pack only while that vector keeps its order, and a reload of the packs calls for refilled lists.
constexpr int PackRole = Qt::UserRole;
constexpr int ImgColumns = 4;
constexpr int ImgCell = 70;

} // namespace

TPackList::TPackList(bool exported, QWidget* parent) : QListWidget(parent), exported_(exported) {
    setViewMode(QListView::ListMode);
    setIconSize(QSize(16, 16));
    // The item text decides the row, so an item added by FillPacks or MovePack can land anywhere
    // in the list and must be found by pointer or key, not by position.
    setSortingEnabled(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

// Only the other list's packs are taken.
void TPackList::dragEnterEvent(QDragEnterEvent* event) {
    if (event->source() == Other)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TPackList::dragMoveEvent(QDragMoveEvent* event) {
    if (event->source() == Other)
        event->acceptProposedAction();
    else
        event->ignore();
}

// The drag's own data is not read. Single selection makes the source list's current item the
// dragged one, so Other must be set before any drop can work.
void TPackList::dropEvent(QDropEvent* event) {
    if (event->source() != Other || !Other->currentItem()) {
        event->ignore();
        return;
    }
    // The dialog moves the item itself; Qt copies nothing.
    event->setDropAction(Qt::IgnoreAction);
    // A plain accept keeps the ignore action set above. With a move action the source view would
    // remove its selected rows itself once the drag ends, on top of what OnDropped does.
    event->accept();
    if (OnDropped) OnDropped(Other->currentItem());
}

void TAvatarForm::FillPacks() {
    const auto& packs = images_.Packs();
    const auto& keys = exportPacks_;
    for (size_t i = 0; i < packs.size(); ++i) {
        const bool exported = std::find(keys.begin(), keys.end(), packs[i].Key) != keys.end();
        TPackList* list = exported ? ExportLV : PrivateLV;
        auto* item =
            new QListWidgetItem(res_.BtnImages.Icon(exported ? TResForm::TButton::ExportedPack
                                                             : TResForm::TButton::PrivatePack),
                                ToQString(packs[i].Name));
        item->setData(PackRole, static_cast<int>(i));
        list->addItem(item);
    }
}

// The result points into the vector held by images_ and is good only until the packs are replaced.
// Every item must carry PackRole, since missing data reads as 0, which is the first pack.
const TAvPack* TAvatarForm::PackOf(const QListWidgetItem* item) const {
    if (!item) return nullptr;
    const int i = item->data(PackRole).toInt();
    const auto& packs = images_.Packs();
    return i >= 0 && i < static_cast<int>(packs.size()) ? &packs[i] : nullptr;
}

QListWidgetItem* TAvatarForm::ItemOfPack(const std::string& key) const {
    for (TPackList* list : {PrivateLV, ExportLV})
        for (int i = 0; i < list->count(); ++i)
            if (const TAvPack* p = PackOf(list->item(i)); p && p->Key == key) return list->item(i);
    return nullptr;
}

void TAvatarForm::MovePack(QListWidgetItem* item) {
    if (!item) return;
    auto* from = static_cast<TPackList*>(item->listWidget());
    TPackList* to = from->Other;
    const bool exported = to->Exported();
    auto* moved =
        new QListWidgetItem(res_.BtnImages.Icon(exported ? TResForm::TButton::ExportedPack
                                                         : TResForm::TButton::PrivatePack),
                            item->text());
    moved->setData(PackRole, item->data(PackRole));
    delete from->takeItem(from->row(item));
    to->addItem(moved);
    from->clearSelection();
    to->setCurrentItem(moved);
    SelectPack(moved);
}

// A null item clears the selection state: pack_ becomes null, the labels go blank and the grid
// shows no pictures. While filling_ is set, the lists are left alone but the labels and the grid
// still follow the item. The flag keeps a nested call, raised by the selection changes below, from
// changing the lists again.
void TAvatarForm::SelectPack(QListWidgetItem* item) {
    pack_ = PackOf(item);
    if (item && !filling_) {
        // The item shows selected in its list, and only there.
        filling_ = true;
        auto* list = static_cast<TPackList*>(item->listWidget());
        list->Other->clearSelection();
        list->setCurrentItem(item);
        filling_ = false;
    }
    const QString key = pack_ ? ToQString(pack_->Key) : QString();
    const QString author =
        pack_ && !pack_->Author.empty() ? " by " + ToQString(pack_->Author) : QString();
    PackLabel->setText(key + author);
    PackLabel->setAccessibleName("Pack: " + key + author);
    ShortLabel->setText(key);
    AuthorLabel->setText(author);
    FillImgGrid();
}

void TAvatarForm::FillImgGrid() {
    ImgGrid->clear();
    const int count = pack_ ? static_cast<int>(pack_->Avatars.size()) : 0;
    // There is always at least one row: 0 or 3 pictures give 1 row, 5 give 2. A full last row adds
    // a blank one, so 4 pictures also give 2 rows, the second wholly disabled.
    ImgGrid->setRowCount(count / ImgColumns + 1);
    ImgGrid->setColumnCount(ImgColumns);
    for (int i = 0; i < count; ++i) {
        const TAvatar& a = pack_->Avatars[i];
        auto* cell = new QTableWidgetItem(QIcon(images_.Picture(a)), QString());
        // The cell has no visible text, so the name is supplied for screen readers here and as a
        // tooltip below.
        cell->setData(Qt::AccessibleTextRole, ToQString(a.Name));
        cell->setToolTip(ToQString(a.Name));
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        ImgGrid->setItem(i / ImgColumns, i % ImgColumns, cell);
    }
    // Cells after the last picture cannot be chosen.
    for (int i = count; i < ImgGrid->rowCount() * ImgColumns; ++i) {
        auto* cell = new QTableWidgetItem;
        cell->setFlags(Qt::NoItemFlags);
        ImgGrid->setItem(i / ImgColumns, i % ImgColumns, cell);
    }
    ImgGrid->setAccessibleDescription(
        pack_ ? QString::number(count) + " pictures of " + ToQString(pack_->Name) : QString());
    // NoUpdate moves the keyboard position to the first picture without selecting it, so that
    // showing a pack does not look like choosing an avatar.
    if (count > 0) ImgGrid->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
}

void TAvatarForm::ImgGridSelectCell(int row, int col) {
    // Cells count row by row, as in FillImgGrid: row 1, column 2 is picture 6. The column is
    // checked on its own because column 4 of row 0 would otherwise pass as picture 4, which sits
    // in the next row.
    const int index = col + row * ImgColumns;
    TAvFilter* f = CurrentFilter();
    if (!pack_ || !f || col < 0 || col >= ImgColumns || index < 0 ||
        index >= static_cast<int>(pack_->Avatars.size()))
        return;
    // The filter stores the pack key and the picture name, not indexes, and is changed in place at
    // once; ShowFilter then brings the display up to date.
    f->PackKey = pack_->Key;
    f->AvatarName = pack_->Avatars[index].Name;
    ShowFilter();
}

void TAvatarForm::BuildImgGridLook() {
    ImgGrid->horizontalHeader()->hide();
    ImgGrid->verticalHeader()->hide();
    ImgGrid->horizontalHeader()->setDefaultSectionSize(ImgCell);
    ImgGrid->verticalHeader()->setDefaultSectionSize(ImgCell);
    ImgGrid->setIconSize(QSize(TAvatarImages::Size, TAvatarImages::Size));
    ImgGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ImgGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Four columns of 70 plus 20 to spare make 300 pixels; the minimum height below is two rows
    // plus 4, or 144.
    ImgGrid->setFixedWidth(ImgCell * ImgColumns + 20);
    ImgGrid->setMinimumHeight(ImgCell * 2 + 4);
}

} // namespace hq
