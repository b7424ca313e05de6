#include "avatars/AvatarForm.h"

#include "avatars/AvatarFilters.h"
#include "avatars/AvatarImages.h"
#include "controls/Accessibles.h"
#include "controls/QtText.h"
#include "resources/Resources.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace hq {

namespace {

// A sunken, framed label; the parent owns it and deletes it.
QLabel* Framed(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

} // namespace

TAvatarForm::TAvatarForm(TFilters& filters, std::vector<std::string>& exportPacks,
                         const TAvatarImages& images, const TResForm& res, QWidget* parent)
    : QDialog(parent), filters_(filters), exportPacks_(exportPacks), images_(images), res_(res) {
    setWindowTitle("Avatars");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setAccessibleName("Avatars");
    BuildControls();
    FillPacks();
    FillFilters();
    ShowFirstPack();
}

void TAvatarForm::BuildControls() {
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(BuildPacks());
    auto* packRow = new QHBoxLayout;
    ShortLabel = new QLabel(this);
    QFont bold = ShortLabel->font();
    bold.setBold(true);
    ShortLabel->setFont(bold);
    AuthorLabel = new QLabel(this);
    packRow->addWidget(ShortLabel);
    packRow->addWidget(AuthorLabel);
    packRow->addStretch(1);
    outer->addLayout(packRow);
    ProblemLabel = new QLabel(this);
    ProblemLabel->setWordWrap(true);
    // The line takes up room only when some pictures failed to load. The problems are read once,
    // as the dialog is built.
    ProblemLabel->setVisible(!images_.Problems().isEmpty());
    ProblemLabel->setText("Pictures that could not be read: " + images_.Problems().join("; "));
    outer->addWidget(ProblemLabel);
    // The stretch of 1 gives the filters the extra height when the dialog grows.
    outer->addWidget(BuildFilters(), 1);
    CloseBtn = new QPushButton("Close", this);
    // As the default button it answers the Enter key; accept then leads to done.
    CloseBtn->setDefault(true);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
    outer->addWidget(CloseBtn, 0, Qt::AlignRight);
    resize(560, 560);
}

QWidget* TAvatarForm::BuildPacks() {
    auto* box = new QGroupBox("Available images", this);
    box->setAccessibleName("Available images");
    auto* h = new QHBoxLayout(box);
    auto* lists = new QVBoxLayout;
    // Builds one captioned list. The caption also serves as the accessible name, and the flag
    // tells the list which of the two kinds it is.
    auto addList = [&](const QString& caption, bool exported) {
        auto* label = new QLabel(caption, box);
        auto* list = new TPackList(exported, box);
        list->setAccessibleName(caption);
        list->setAccessibleDescription("Drag a pack to the other list to move it");
        list->setMaximumHeight(100);
        label->setBuddy(list);
        lists->addWidget(label);
        lists->addWidget(list);
        return list;
    };
    PrivateLV = addList("Private packs", false);
    ExportLV = addList("Exported packs", true);
    // The lists can be linked only once both exist. The selection handler below relies on Other
    // being set.
    PrivateLV->Other = ExportLV;
    ExportLV->Other = PrivateLV;
    for (TPackList* list : {PrivateLV, ExportLV}) {
        list->OnDropped = [this](QListWidgetItem* item) { MovePack(item); };
        // Needed beside the next connection: a click on the item that is already current sends no
        // currentItemChanged.
        connect(list, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* i) { SelectPack(i); });
        connect(list, &QListWidget::currentItemChanged, this, [this, list](QListWidgetItem* i) {
            // The item is null when a list loses its current item, and filling_ is set while
            // ShowFirstPack arranges the selection; neither is a choice of the user.
            if (i && !filling_) {
                // One pack is selected at a time, in either list.
                list->Other->clearSelection();
                SelectPack(i);
            }
        });
    }
    h->addLayout(lists);
    auto* right = new QVBoxLayout;
    PackLabel = Framed(box);
    right->addWidget(PackLabel);
    ImgGrid = new QTableWidget(box);
    ImgGrid->setAccessibleName("Pictures of the pack");
    BuildImgGridLook();
    connect(ImgGrid, &QTableWidget::cellClicked, this,
            [this](int row, int col) { ImgGridSelectCell(row, col); });
    // Activation lets the keyboard choose a picture in the same way as a click.
    connect(ImgGrid, &QTableWidget::cellActivated, this,
            [this](int row, int col) { ImgGridSelectCell(row, col); });
    right->addWidget(ImgGrid, 1);
    h->addLayout(right, 1);
    return box;
}

QWidget* TAvatarForm::BuildFilters() {
    auto* box = new QWidget(this);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    FilterBar = new QToolBar(box);
    FilterBar->setIconSize(QSize(16, 16));
    FilterBar->setAccessibleName("Filters");
    NameOverflowButtons(FilterBar);
    CreateBtn =
        FilterBar->addAction(res_.BtnImages.Icon(TResForm::TButton::CreateFilter), "Create filter");
    DeleteBtn =
        FilterBar->addAction(res_.BtnImages.Icon(TResForm::TButton::DeleteFilter), "Delete filter");
    FilterBar->addSeparator();
    UpBtn = FilterBar->addAction(res_.BtnImages.Icon(TResForm::TButton::MoveUp), "Move up");
    DownBtn = FilterBar->addAction(res_.BtnImages.Icon(TResForm::TButton::MoveDown), "Move down");
    connect(CreateBtn, &QAction::triggered, this, [this] { CreateFilter(); });
    connect(DeleteBtn, &QAction::triggered, this, [this] { DeleteFilter(); });
    connect(UpBtn, &QAction::triggered, this, [this] { MoveFilterBy(-1); });
    connect(DownBtn, &QAction::triggered, this, [this] { MoveFilterBy(1); });
    left->addWidget(FilterBar);
    FilterGrid = new QTableWidget(0, 3, box);
    FilterGrid->setAccessibleName("Avatar filters");
    FilterGrid->setAccessibleDescription(
        "The first filter whose masks all match a unit gives it its picture");
    FilterGrid->setHorizontalHeaderLabels({"Faction", "Unit name", "Unit parameters"});
    FilterGrid->setColumnWidth(0, 114);
    FilterGrid->setColumnWidth(1, 111);
    FilterGrid->horizontalHeader()->setStretchLastSection(true);
    FilterGrid->verticalHeader()->setDefaultSectionSize(20);
    FilterGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FilterGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FilterGrid->setMinimumHeight(143);
    connect(FilterGrid, &QTableWidget::cellChanged, this,
            [this](int row, int col) { FilterEdited(row, col); });
    connect(FilterGrid, &QTableWidget::currentCellChanged, this, [this] {
        if (!filling_) ShowFilter();
    });
    left->addWidget(FilterGrid, 1);
    h->addLayout(left, 1);
    auto* preview = new QVBoxLayout;
    Image = Framed(box);
    Image->setFixedSize(TAvatarImages::Size + 4, TAvatarImages::Size + 4);
    Image->setAlignment(Qt::AlignCenter);
    Image->setAccessibleName("Picture of the filter");
    preview->addWidget(Image, 0, Qt::AlignHCenter);
    auto* packRow = new QHBoxLayout;
    PackImage = new QLabel(box);
    PackImage->setPixmap(res_.BtnImages[TResForm::TButton::PrivatePack]);
    FilterPackLabel = new QLabel(box);
    packRow->addWidget(PackImage);
    packRow->addWidget(FilterPackLabel, 1);
    preview->addLayout(packRow);
    preview->addStretch(1);
    h->addLayout(preview);
    return box;
}

void TAvatarForm::FillFilters() {
    // An empty list gets a blank filter, so there is always a row to type into. If it stays blank,
    // RemoveMasklessFilters takes it out again on closing.
    if (filters_.empty()) filters_.push_back(std::make_unique<TAvFilter>());
    // Keeps the current row as far as possible. With the last of five filters deleted the table
    // still says row 4, which becomes 3; on the first fill the row is -1 and becomes 0. The blank
    // filter added above ensures the upper bound is not below 0, as std::clamp requires.
    const int current = std::clamp(CurrentFilterIndex(), 0, static_cast<int>(filters_.size()) - 1);
    filling_ = true;
    FilterGrid->setRowCount(static_cast<int>(filters_.size()));
    for (int r = 0; r < static_cast<int>(filters_.size()); ++r) {
        const TAvFilter& f = *filters_[r];
        // This order must agree with the column headings and with the choice of mask in
        // FilterEdited, or edits would land in another mask.
        const std::string* texts[] = {&f.FactionMask, &f.NameMask, &f.ParamsMask};
        for (int c = 0; c < 3; ++c)
            FilterGrid->setItem(r, c, new QTableWidgetItem(ToQString(*texts[c])));
    }
    // A table without a current cell reports column -1, which is raised to 0 here.
    FilterGrid->setCurrentCell(current, std::max(0, FilterGrid->currentColumn()));
    filling_ = false;
    // Called directly because the handler of the current cell was held back by filling_.
    ShowFilter();
}

int TAvatarForm::CurrentFilterIndex() const {
    return FilterGrid->currentRow();
}

// Null when no row is current. The filter belongs to filters_, so the pointer must not be kept
// past a deletion.
TAvFilter* TAvatarForm::CurrentFilter() const {
    const int r = CurrentFilterIndex();
    return r >= 0 && r < static_cast<int>(filters_.size()) ? filters_[r].get() : nullptr;
}

// When the current cell changes, the table's signal also brings the preview up to date through
// ShowFilter.
void TAvatarForm::SetCurrentFilter(int index) {
    FilterGrid->setCurrentCell(index, std::max(0, FilterGrid->currentColumn()));
}

// Refreshes the preview. Without a current filter the picture and the pack name stay empty, which
// clears what was shown before.
void TAvatarForm::ShowFilter() {
    const TAvFilter* f = CurrentFilter();
    QPixmap picture;
    QString pack;
    if (f) {
        images_.DrawAvatarImage(picture, {f->PackKey, f->AvatarName});
        const TAvPack* loaded = FindPack(images_.Packs(), f->PackKey);
        // A pack that is not loaded has no name to show, so its key stands in and the user can
        // still see which pack the filter wants.
        pack = ToQString(loaded ? loaded->Name : f->PackKey);
    }
    Image->setPixmap(picture);
    Image->setAccessibleDescription(f && !f->AvatarName.empty()
                                        ? ToQString(f->PackKey + "/" + f->AvatarName)
                                        : QString("no picture chosen"));
    FilterPackLabel->setText(pack);
    FilterPackLabel->setAccessibleName("Pack of the filter: " + pack);
}

void TAvatarForm::FilterEdited(int row, int col) {
    // Ignores changes made by FillFilters itself, which already come from the filters.
    if (filling_ || row < 0 || row >= static_cast<int>(filters_.size())) return;
    TAvFilter& f = *filters_[row];
    std::string& mask = col == 0 ? f.FactionMask : col == 1 ? f.NameMask : f.ParamsMask;
    // MaskMatches compares bytes, so the mask is stored in the single-byte form of the texts it is
    // compared with.
    mask = ToLatin1(FilterGrid->item(row, col)->text());
}

// The new filter goes to the end, where every earlier filter takes precedence. The table is
// rebuilt first, since the new row must exist before it can become current.
void TAvatarForm::CreateFilter() {
    filters_.push_back(std::make_unique<TAvFilter>());
    FillFilters();
    SetCurrentFilter(static_cast<int>(filters_.size()) - 1);
}

void TAvatarForm::DeleteFilter() {
    const int r = CurrentFilterIndex();
    if (r < 0 || r >= static_cast<int>(filters_.size())) return;
    filters_.erase(filters_.begin() + r);
    // If that was the last filter, this puts a blank one in its place.
    FillFilters();
}

void TAvatarForm::MoveFilterBy(int delta) {
    const int r = CurrentFilterIndex();
    // Also covers the case of no current row, where r is -1.
    if (!MoveFilter(filters_, r, delta)) return;
    FillFilters();
    // The selection follows the moved filter: moving row 2 up swaps it with row 1 and then makes
    // row 1 current.
    SetCurrentFilter(r + delta);
}

void TAvatarForm::ShowFirstPack() {
    // As the dialog becomes active: the first exported pack, else the first private one.
    filling_ = true;
    QListWidgetItem* first = nullptr;
    if (PrivateLV->count() > 0) {
        // NoUpdate makes the item current without selecting it, so the private list has a starting
        // point for the keyboard even if the selection ends up in the exported list.
        PrivateLV->setCurrentItem(PrivateLV->item(0), QItemSelectionModel::NoUpdate);
        first = PrivateLV->item(0);
    }
    if (ExportLV->count() > 0) {
        PrivateLV->clearSelection();
        ExportLV->setCurrentItem(ExportLV->item(0));
        first = ExportLV->item(0);
    } else if (first) {
        PrivateLV->setCurrentItem(first);
    }
    filling_ = false;
    // The signals were held back above, so the chosen pack is shown once, here. With both lists
    // empty the argument is null.
    SelectPack(first);
}

// Puts the keyboard focus in the list where ShowFirstPack made its selection, the exported one if
// it has packs.
void TAvatarForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    (ExportLV->count() > 0 ? ExportLV : PrivateLV)->setFocus();
}

void TAvatarForm::done(int result) {
    if (!closed_) {
        closed_ = true;
        // An edit still open in the table counts.
        if (QWidget* editor = FilterGrid->focusWidget(); editor && editor != FilterGrid)
            FilterGrid->setFocus();
        RemoveMasklessFilters(filters_);
        std::vector<std::string> keys;
        for (int i = 0; i < ExportLV->count(); ++i)
            if (const TAvPack* p = PackOf(ExportLV->item(i))) keys.push_back(p->Key);
        exportPacks_ = std::move(keys);
    }
    QDialog::done(result);
}

} // namespace hq
