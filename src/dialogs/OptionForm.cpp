/*
 * Presets five tab pages of controls from the game and the settings, and copies the controls back
 * in one pass when OK is pressed. The constructor runs one page builder per tab; the builders
 * leave their widgets in the form's fields, and accept() reads those fields, so a page has to be
 * built before its values can be stored. Mini-map colours take another path: they are edited in
 * slots_, with the list rows only mirroring it, and go from there to the settings. Cancel goes
 * straight to QDialog::reject, which writes nothing back.
 */
#include "dialogs/OptionForm.h"

#include "controls/Dialogs.h"
#include "controls/QtText.h"
#include "dialogs/DialogSeam.h"
#include "dialogs/EditorParts.h"
#include "model/Game.h"
#include "model/WordTables.h"
#include "orders/OrderText.h"
#include "resources/Resources.h"
#include "settings/Config.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace hq {

namespace {

// The caption doubles as the accessible name. The layout only places the box; the parent widget
// owns it.
QCheckBox* Check(const QString& caption, bool checked, QWidget* parent, QLayout* layout) {
    auto* c = new QCheckBox(caption, parent);
    c->setAccessibleName(caption);
    c->setChecked(checked);
    layout->addWidget(c);
    return c;
}

// A page of check boxes under each other, below a heading when there is one.
struct TPageCheck {
    // A reference to the form's own pointer field, so that ChecksPage can store the new box in the
    // form even though it sees the entry as const.
    QCheckBox*& Box;
    const char* Caption;
    bool Checked;
};
// The page starts without a parent; it gets an owner when the constructor hands it to addTab. An
// empty heading adds no label.
QWidget* ChecksPage(const QString& heading, std::initializer_list<TPageCheck> checks) {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    if (!heading.isEmpty()) v->addWidget(new QLabel(heading, page));
    for (const TPageCheck& c : checks)
        c.Box = Check(c.Caption, c.Checked, page, v);
    // The stretch takes the spare height, which keeps the boxes together at the top.
    v->addStretch(1);
    return page;
}

// "X:" and "Y:" take digits only; other keys are swallowed.
QLineEdit* DimensionEdit(QWidget* parent) {
    auto* e = new QLineEdit(parent);
    // Six digits at most keep the number at 999999 or below, well within an int. The pattern also
    // accepts an empty text, so accept() still has to check what it reads.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,6}"), e));
    e->setMaximumWidth(60);
    return e;
}

// Paints the colour as a framed block on a transparent 16 by 16 picture. The fill covers x 2 to 15
// and y 2 to 13; drawRect with a one pixel pen reaches one pixel further than the size it is
// given, so 13 by 11 puts the frame exactly on the fill's outermost pixels.
QIcon SwatchIcon(int color) {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.fillRect(QRect(2, 2, 14, 12), IntToColor(color));
    p.setPen(Qt::black);
    p.drawRect(QRect(2, 2, 13, 11));
    // Painting has to be finished before the pixmap is handed on to the icon.
    p.end();
    return QIcon(picture);
}

} // namespace

// Keeps references to the game, the resources and the settings, so all three must outlive the
// dialog.
TOptionForm::TOptionForm(TGame& game, const TResForm& res, TConfig& settings, QWidget* parent)
    : QDialog(parent), game_(game), res_(res), settings_(settings) {
    SetUpDialog(*this, "Options");
    auto* outer = new QVBoxLayout(this);
    Pages = new QTabWidget(this);
    Pages->setAccessibleName("Option pages");
    Pages->addTab(GamePage(), res_.BtnImages.Icon(TResForm::TButton::Ok), "Current game");
    Pages->addTab(ManagerPage(), res_.BtnImages.Icon(TResForm::TButton::Manager), "Manager");
    Pages->addTab(ColorsPage(), res_.BtnImages.Icon(TResForm::TButton::Colors), "Colors");
    Pages->addTab(ConfirmPage(), "Confirmations");
    Pages->addTab(AvatarsPage(), res_.BtnImages.Icon(TResForm::TButton::Avatars), "Avatars");
    outer->addWidget(Pages, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OkBtn = new QPushButton("OK", this);
    // Makes Enter press OK where the focused control does not use the key itself.
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton("Cancel", this);
    connect(OkBtn, &QPushButton::clicked, this, &TOptionForm::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    outer->addLayout(buttons);
    setMinimumSize(460, 300);
}

QWidget* TOptionForm::GamePage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    GameNameEdit = new QLineEdit(ToQString(game_.Name), page);
    // The name is the game folder's too: only the game manager renames both together.
    GameNameEdit->setReadOnly(true);
    GameNameEdit->setAccessibleDescription("Rename the game in the game manager");
    AddField(form, "Name:", GameNameEdit);
    RenameHint = new QLabel("The game manager's Rename renames the game and its folder.", page);
    RenameHint->setWordWrap(true);
    QFont small = RenameHint->font();
    small.setItalic(true);
    RenameHint->setFont(small);
    form->addRow(QString(), RenameHint);
    GameServerEdit = new QLineEdit(ToQString(settings_.CurrentGame.Server), page);
    AddField(form, "Server:", GameServerEdit);
    // The faction's password is a secret: dotted unless the player asks to see it.
    GamePasswordEdit = new QLineEdit(ToQString(game_.Password), page);
    GamePasswordEdit->setEchoMode(QLineEdit::Password);
    ShowPasswordCheck = new QCheckBox("Show", page);
    ShowPasswordCheck->setAccessibleName("Show password");
    // The password field is the connection's context object, so the lambda is dropped when the
    // field is destroyed. Only the display changes; the text is the same in both modes.
    connect(ShowPasswordCheck, &QCheckBox::toggled, GamePasswordEdit, [this](bool shown) {
        GamePasswordEdit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(GamePasswordEdit, 1);
    passwordRow->addWidget(ShowPasswordCheck);
    AddField(form, "Password:", GamePasswordEdit, passwordRow);

    auto* box = new QGroupBox("Map dimensions", page);
    box->setAccessibleName("Map dimensions");
    auto* rows = new QVBoxLayout(box);
    auto* dims = new QHBoxLayout;
    rows->addLayout(dims);
    auto* xl = new QLabel("X:", box);
    XMapEdit = DimensionEdit(box);
    XMapEdit->setAccessibleName("World width");
    xl->setBuddy(XMapEdit);
    auto* yl = new QLabel("Y:", box);
    YMapEdit = DimensionEdit(box);
    YMapEdit->setAccessibleName("World height");
    yl->setBuddy(YMapEdit);
    // The settings hold the highest coordinate while the fields show a count: a MaxX of 63 appears
    // as 64. accept() converts back.
    XMapEdit->setText(QString::number(settings_.CurrentGame.MaxX + 1));
    YMapEdit->setText(QString::number(settings_.CurrentGame.MaxY + 1));
    AutodetectCheck = new QCheckBox("Autodetect", box);
    AutodetectCheck->setAccessibleName("Autodetect the world size");
    // The box is the inverse of FixedMap, here and again in accept().
    AutodetectCheck->setChecked(!settings_.CurrentGame.FixedMap);
    connect(AutodetectCheck, &QCheckBox::clicked, this, [this] { AutodetectClick(); });
    // The clicked signal comes from the user's clicks and not from setChecked, so the initial
    // state of the two fields has to be set by this direct call. Both fields must exist by now.
    AutodetectClick();
    for (QWidget* w : std::initializer_list<QWidget*>{xl, XMapEdit, yl, YMapEdit})
        dims->addWidget(w);
    dims->addStretch(1);
    dims->addWidget(AutodetectCheck);
    // The world's size above is the largest level's; each level may be smaller.
    LevelSizesLabel = new QLabel(box);
    LevelSizesLabel->setWordWrap(true);
    LevelSizesLabel->setAccessibleName("Sizes of the levels");
    rows->addWidget(LevelSizesLabel);
    form->addRow(box);
    return page;
}

// For the caller to use once the dialog is built. The text also becomes the description, so a
// screen reader gets the same sizes as the eye.
void TOptionForm::ShowLevelSizes(const QString& text) {
    LevelSizesLabel->setText(text);
    LevelSizesLabel->setAccessibleDescription(text);
}

// Greys out the size fields while autodetection is on. Their text stays, and accept() reads and
// stores it in either state.
void TOptionForm::AutodetectClick() {
    XMapEdit->setEnabled(!AutodetectCheck->isChecked());
    YMapEdit->setEnabled(!AutodetectCheck->isChecked());
}

QWidget* TOptionForm::ManagerPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* keep = new QHBoxLayout;
    auto* keepLabel = new QLabel("Keep", page);
    KeepEdit = new QSpinBox(page);
    KeepEdit->setRange(1, 100);
    // A stored number outside the range is shown at the nearest limit, 0 as 1 and 250 as 100, and
    // that limit is what OK then stores.
    KeepEdit->setValue(std::clamp(settings_.Manager.KeepReps, 1, 100));
    KeepEdit->setAccessibleName("Keep last turns, write rest to history");
    keepLabel->setBuddy(KeepEdit);
    keep->addWidget(keepLabel);
    keep->addWidget(KeepEdit);
    keep->addWidget(new QLabel("last turns, write rest to history", page));
    keep->addStretch(1);
    v->addLayout(keep);
    DelOldCheck = Check("Delete old report files after write to history",
                        settings_.Manager.DelOldReps, page, v);
    MoveRepsCheck = Check("Move reports to game folder", settings_.Manager.MoveReps, page, v);
    PromptRemCheck = Check("Prompt to remove wrong or unavailable reports",
                           settings_.Manager.PromptRemWrong, page, v);
    WarnDupCheck =
        Check("Warn after removing duplicated reports", settings_.Manager.WarnRemDup, page, v);
    v->addStretch(1);
    return page;
}

QWidget* TOptionForm::ColorsPage() {
    auto* page = new QWidget;
    auto* h = new QHBoxLayout(page);
    auto* att = new QGroupBox("Default faction colors", page);
    att->setAccessibleName("Default faction colors");
    auto* grid = new QGridLayout(att);
    grid->addWidget(new QLabel("Override defined", att), 0, 2);
    // Attitudes are numbered from 1, so entry 0 of both arrays stays null and a loop over them
    // must start at 1. The number is also the grid row, as row 0 holds the column heading.
    for (int a = 1; a <= 5; ++a) {
        const QString name = ToQString(AttitudeNames[a]);
        auto* label = new QLabel(name + ":", att);
        AttSwatches[a] = new TColorSwatch(name, 32, 16, false, att);
        AttSwatches[a]->SetColor(settings_.Attitudes.Colors[a]);
        label->setBuddy(AttSwatches[a]);
        OverChecks[a] = new QCheckBox(att);
        OverChecks[a]->setAccessibleName(name + " colour overrides a faction's own");
        OverChecks[a]->setChecked(settings_.Attitudes.OverDefault[a]);
        grid->addWidget(label, a, 0);
        grid->addWidget(AttSwatches[a], a, 1);
        grid->addWidget(OverChecks[a], a, 2, Qt::AlignCenter);
        // The index is captured by value because the loop variable is gone by the time of the
        // click. The settings get the chosen colour only when accept() asks the swatch for it.
        connect(AttSwatches[a], &QToolButton::clicked, this,
                [this, a] { AttSwatches[a]->Choose(); });
    }
    h->addWidget(att);
    auto* mini = new QGroupBox("Mini Map colors", page);
    mini->setAccessibleName("Mini Map colors");
    auto* mv = new QVBoxLayout(mini);
    TerrainBox = new QListWidget(mini);
    TerrainBox->setAccessibleName("Terrain colours of the mini map");
    TerrainBox->setAccessibleDescription(
        "Double-click or press Enter on a terrain to choose its colour");
    TerrainBox->setIconSize(QSize(16, 16));
    // A working copy of the colours: changes made in the list stay in slots_ until accept() stores
    // them.
    slots_ = TerrainSlots(game_, settings_.MiniMap.TerrainColors);
    // Rows are added for used slots only, yet the row number later serves as the slot index. This
    // works because the used slots lie at the front without a gap: slots 0, 1 and 2 become rows 0,
    // 1 and 2, while a free slot between them would shift the rows after it.
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i)
        if (slots_[i].Picture >= 0) {
            // Giving the list as parent appends the item at once, so FillTerrainRow can find it by
            // its row.
            new QListWidgetItem(TerrainBox);
            FillTerrainRow(i);
        }
    connect(TerrainBox, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ChooseTerrainColor(TerrainBox->row(item)); });
    mv->addWidget(TerrainBox);
    h->addWidget(mini, 1);
    return page;
}

// Redraws one row from its slot, both when the list is built and after a new colour is chosen. The
// colour is also given as "#rrggbb" text, since the icon alone says nothing to a screen reader.
void TOptionForm::FillTerrainRow(int row) {
    QListWidgetItem* item = TerrainBox->item(row);
    if (!item) return;
    const TTerrainSlot& s = slots_[row];
    item->setText(ToQString(s.Name));
    item->setIcon(SwatchIcon(s.Color));
    item->setData(Qt::AccessibleDescriptionRole, IntToColor(s.Color).name(QColor::HexRgb));
}

void TOptionForm::ChooseTerrainColor(int row) {
    // The method is public, so the row may be anything: outside the table or a free slot, it does
    // nothing.
    if (row < 0 || row >= static_cast<int>(slots_.size()) || slots_[row].Picture < 0) return;
    const auto c = PickColor(this, IntToColor(slots_[row].Color), ToQString(slots_[row].Name));
    // No colour came back from the picker, so the slot keeps the one it has.
    if (!c) return;
    slots_[row].Color = ColorToInt(*c);
    FillTerrainRow(row);
}

QWidget* TOptionForm::ConfirmPage() {
    return ChecksPage(
        "Ask confirmation when",
        {{ConfirmSaveCheck, "Saving configuration before quit", settings_.MainWin.ConfirmSave}});
}

QWidget* TOptionForm::AvatarsPage() {
    return ChecksPage(
        {}, {{WrongAvatarsCheck, "Show wrong avatars", settings_.MainWin.ShowWrongAvatars},
             {MarkAvatarsCheck, "Mark units with avatars", settings_.MainWin.MarkAvUnits}});
}

// Stores the pages one after the other and closes the dialog. The world size is the only input
// that can be refused for its form, and it comes near the end, so the earlier values are kept in
// any case.
void TOptionForm::accept() {
    settings_.CurrentGame.Server = ToLatin1(GameServerEdit->text());
    const std::string password = ToLatin1(GamePasswordEdit->text());
    // An unchanged password gives no order. When the order cannot be added, the game keeps its old
    // password, the player is warned, and the remaining options are still stored.
    if (password != game_.Password) {
        // The server must hear of a new password before the orders file uses it.
        if (AddFactionOrder(game_, PasswordOrder(password)))
            game_.Password = password;
        else
            TMessageBox::Warning(this, ToQString(NoFactionUnitMessage));
    }
    TManagerConfig& m = settings_.Manager;
    m.KeepReps = KeepEdit->value();
    m.DelOldReps = DelOldCheck->isChecked();
    m.MoveReps = MoveRepsCheck->isChecked();
    m.PromptRemWrong = PromptRemCheck->isChecked();
    m.WarnRemDup = WarnDupCheck->isChecked();
    // Each colour and override goes to two places, the settings and the open game's own table, so
    // that the two agree.
    for (int a = 1; a <= 5; ++a) {
        settings_.Attitudes.Colors[a] = AttSwatches[a]->Color();
        settings_.Attitudes.OverDefault[a] = OverChecks[a]->isChecked();
        game_.Colors.Colors[a] = settings_.Attitudes.Colors[a];
        game_.Colors.OverDefault[a] = settings_.Attitudes.OverDefault[a];
    }
    // Must follow the loop above, which puts the new colours into the game.
    game_.RepaintFactions();
    settings_.MainWin.ConfirmSave = ConfirmSaveCheck->isChecked();
    settings_.MainWin.ShowWrongAvatars = WrongAvatarsCheck->isChecked();
    settings_.MainWin.MarkAvUnits = MarkAvatarsCheck->isChecked();
    TCurrentGameConfig& g = settings_.CurrentGame;
    // Set before the size is checked, so the choice between fixed and autodetected holds even when
    // the size is then refused.
    g.FixedMap = !AutodetectCheck->isChecked();
    int x = 0, y = 0;
    if (!ReadDimension(ToLatin1(XMapEdit->text()), x) ||
        !ReadDimension(ToLatin1(YMapEdit->text()), y)) {
        // As the conversion error would: what came before is stored, the size and the
        // terrain colours are not.
        TMessageBox::Error(this, "The world size needs a number in both X and Y.");
        QDialog::accept();
        return;
    }
    // Counts become highest coordinates again. A height of 48 gives MaxY 47; a width of 63 is
    // first rounded up to 64 and gives MaxX 63. Only the width is made even.
    g.MaxY = y - 1;
    g.MaxX = MaxXForWidth(x);
    StoreTerrainColors(slots_, settings_.MiniMap.TerrainColors);
    QDialog::accept();
}

} // namespace hq
