/*
 * Builds the parts that the dialogs have in common and keeps their list grids in step with the
 * data shown. Rows are found by the data pointer they carry, because sorting and filtering change
 * their positions: the selection helpers search the rows in view, while SetRowText searches the
 * hidden ones too. TTypeFilterBar changes the caller's hidden flags and the grid's filters
 * together, then leaves the refresh to OnChanged or the caller. TColorSwatch passes each new
 * colour through SetColor, so that picture, text and accessible description agree.
 */
#include "dialogs/EditorParts.h"

#include "controls/Accessibles.h"
#include "controls/PowerGrid.h"
#include "controls/QtText.h"
#include "dialogs/DialogSeam.h"
#include "resources/Resources.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace hq {

void SetUpDialog(QDialog& dialog, const QString& title) {
    dialog.setWindowTitle(title);
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog.setAccessibleName(title);
}

QPushButton* AddCloseButton(QVBoxLayout* column, QDialog* dialog) {
    auto* b = new QPushButton("Close", dialog);
    b->setDefault(true);
    QObject::connect(b, &QPushButton::clicked, dialog, &QDialog::accept);
    column->addWidget(b, 0, Qt::AlignRight);
    return b;
}

QSpinBox* SpinEdit(int min, int max, QWidget* parent) {
    auto* e = new QSpinBox(parent);
    e->setRange(min, max);
    e->setKeyboardTracking(false);
    return e;
}

void AddField(QFormLayout* form, const QString& caption, QWidget* field, QLayout* row) {
    auto* label = new QLabel(caption, form->parentWidget());
    label->setBuddy(field);
    QString name = caption;
    // A screen reader gets "Width" for the caption "Width:"; the label on screen keeps its colon.
    if (name.endsWith(':')) name.chop(1);
    field->setAccessibleName(name);
    if (row)
        form->addRow(label, row);
    else
        form->addRow(label, field);
}

// The layout handed back through form belongs to the box and goes with it.
QGroupBox* FormGroup(const QString& title, QFormLayout*& form, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setAccessibleName(title);
    form = new QFormLayout(box);
    form->setContentsMargins(6, 4, 6, 4);
    form->setVerticalSpacing(3);
    return box;
}

void SetCaptionedValue(QLabel* label, const QString& caption, const QString& value) {
    label->setText(value);
    label->setAccessibleName(caption + ": " + value);
}

void SelectRowOfData(TPowerGrid& grid, const void* data) {
    // Rows may carry no data, and a null pointer would match the first of those.
    if (!data) return;
    for (int r = grid.FixedRows(); r < grid.ViewRowCount(); ++r)
        if (grid.Rows(r)->Data == data) {
            grid.SelectCell(0, r);
            grid.ShowCurrent();
            return;
        }
}

// The refresh comes first because it can move rows, and the selection needs their new numbers. The
// earlier value of updating is put back, not false, so a call made while the caller is already
// updating does not end that state early.
void RefreshAndSelect(TPowerGrid& grid, const void* data, bool& updating) {
    const bool was = updating;
    updating = true;
    grid.RefreshRows();
    SelectRowOfData(grid, data);
    updating = was;
}

void SetUpListGrid(TPowerGrid& grid, const QString& name, const std::vector<TGridColumn>& columns) {
    grid.setAccessibleName(name);
    // The columns must exist before the loop sets their captions, widths and formats.
    grid.SetColCount(static_cast<int>(columns.size()));
    grid.SetOptions(TPowerGridOption::Lines | TPowerGridOption::SortOnClick |
                    TPowerGridOption::RowSelect | TPowerGridOption::ColSizing);
    grid.SetStickySelect(true);
    int c = 0;
    for (const TGridColumn& col : columns) {
        grid.SetAllCells(c, 0, col.Caption);
        grid.AllCols(c)->SetWidth(col.Width);
        grid.AllCols(c)->Format = col.Number ? TColFormat::Number : TColFormat::String;
        ++c;
    }
    // Only the header row stays, so the caller adds its data rows afterwards.
    grid.SetRowCount(grid.FixedRows());
    grid.SetSortBy(0);
    grid.SetSortOrder(TSortOrder::Ascending);
}

// Goes through AllRows, so a row that a filter hides is changed too, and it does not stop at the
// first match. The grid is not refreshed here.
void SetRowText(TPowerGrid& grid, const void* data, int column, const std::string& text) {
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r)
        if (TPowerGridRow* row = grid.AllRows(r); row && row->Data == data) {
            // Texts may be shorter than the grid is wide. With 2 texts and column 4 it grows to 5,
            // and the new ones in between are empty.
            if (static_cast<int>(row->Texts.size()) <= column) row->Texts.resize(column + 1);
            row->Texts[column] = text;
        }
}

// An entry's index is its place in names, and icons needs at least as many entries as names.
QComboBox* PictureCombo(const std::vector<QIcon>& icons, const std::vector<std::string>& names,
                        QWidget* parent) {
    auto* combo = new QComboBox(parent);
    for (size_t i = 0; i < names.size(); ++i)
        combo->addItem(icons[i], ToQString(names[i]));
    return combo;
}

// The flags and the grid are used in place, not copied, so both must outlive the bar, and hidden
// needs one int per type name. With flags 0, 1, 0 the second button starts up and the grid gets
// one filter, not equal to "1".
TTypeFilterBar::TTypeFilterBar(const QString& name, const std::vector<QIcon>& icons,
                               const std::vector<std::string>& typeNames, int* hidden,
                               TPowerGrid& grid, int typeColumn, QWidget* parent)
    : QObject(parent), hidden_(hidden), grid_(grid), column_(typeColumn) {
    Bar = new QToolBar(parent);
    Bar->setIconSize(QSize(16, 16));
    Bar->setAccessibleName(name);
    NameOverflowButtons(Bar);
    QToolBar* bar = Bar;
    for (size_t i = 0; i < typeNames.size(); ++i) {
        auto* b = new QToolButton(bar);
        b->setCheckable(true);
        b->setIcon(icons[i]);
        const QString name = ToQString(typeNames[i]);
        b->setToolTip(name);
        b->setAccessibleName("Show " + name);
        // Set before the signal is connected, so the starting state does not run the handler; the
        // filter is therefore added by hand.
        b->setChecked(hidden_[i] == 0);
        if (hidden_[i] != 0)
            grid_.Filters.Add(column_, TFilterCondition::NotEqual, std::to_string(i));
        bar->addWidget(b);
        Buttons.push_back(b);
        // Flag and filter are both changed before OnChanged runs, so the callback can refresh the
        // grid at once. Releasing button 2 sets hidden_[2] to 1 and adds the filter "2"; pressing
        // it undoes both.
        connect(b, &QToolButton::toggled, this, [this, i](bool down) {
            const int type = static_cast<int>(i);
            hidden_[type] = down ? 0 : 1;
            if (down)
                RemoveFilter(type);
            else
                grid_.Filters.Add(column_, TFilterCondition::NotEqual, std::to_string(type));
            if (OnChanged) OnChanged();
        });
    }
}

void TTypeFilterBar::RemoveFilter(int type) {
    const std::string value = std::to_string(type);
    // Column and value must both match, so filters on other columns stay. It returns right after
    // Delete, which shifts the later filters down.
    for (int i = 0; i < grid_.Filters.Count(); ++i)
        if (grid_.Filters[i].Column == column_ && grid_.Filters[i].Value == value) {
            grid_.Filters.Delete(i);
            return;
        }
}

bool TTypeFilterBar::Shown(int type) const {
    return type >= 0 && type < static_cast<int>(Buttons.size()) && Buttons[type]->isChecked();
}

void TTypeFilterBar::Show(int type) {
    if (type < 0 || type >= static_cast<int>(Buttons.size()) || Shown(type)) return;
    // With the signal blocked the toggled handler does not run, so the flag and the filter are set
    // here instead. A type already shown returned above.
    const QSignalBlocker block(Buttons[type]);
    Buttons[type]->setChecked(true);
    hidden_[type] = 0;
    RemoveFilter(type);
}

TColorSwatch::TColorSwatch(const QString& name, int width, int height, bool zeroIsNone,
                           QWidget* parent)
    : QToolButton(parent), name_(name), width_(width), height_(height), zeroIsNone_(zeroIsNone) {
    setAutoRaise(true);
    setIconSize(QSize(width, height));
    setToolTip(name + ": click to choose a colour");
    SetColor(0);
}

void TColorSwatch::SetColor(int color) {
    color_ = color;
    QPixmap picture(width_, height_);
    QPainter p(&picture);
    // Zero means no colour only when zeroIsNone_ is set; otherwise it is painted and named like
    // any other value.
    const bool none = zeroIsNone_ && color == 0;
    p.fillRect(picture.rect(), none ? palette().button().color() : IntToColor(color));
    p.setPen(QPen(Qt::black, 2));
    // The pen is 2 wide and centred on its path, so an inset of 1 keeps the whole frame inside the
    // picture.
    p.drawRect(QRectF(1, 1, width_ - 2, height_ - 2));
    if (none) {
        p.setPen(palette().buttonText().color());
        p.drawText(picture.rect(), Qt::AlignCenter, "no");
    }
    // The painter must let go of the pixmap before the icon takes a copy.
    p.end();
    setIcon(QIcon(picture));
    const QString value = none ? QString("no colour") : IntToColor(color).name(QColor::HexRgb);
    setAccessibleName(name_ + " colour");
    setAccessibleDescription(value);
    setText(value);
}

bool TColorSwatch::Choose() {
    const auto c = PickColor(window(), IntToColor(color_), name_);
    // Cancelling leaves the colour, the picture and the accessible description as they were.
    if (!c) return false;
    SetColor(ColorToInt(*c));
    return true;
}

} // namespace hq
