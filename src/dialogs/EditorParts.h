#pragma once

#include <QIcon>
#include <QLabel>
#include <QString>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QDialog;
class QFormLayout;
class QGroupBox;
class QLayout;
class QPushButton;
class QSpinBox;
class QToolBar;
class QVBoxLayout;
class QWidget;

namespace hq {

class TPowerGrid;

// Pieces the editors and dialogs share.

// The dialog's title, which a screen reader reads too; no "?" in the title bar (F1 opens
// the help).
void SetUpDialog(QDialog& dialog, const QString& title);
// The Close button at the foot of a column: the default button, it accepts the dialog.
QPushButton* AddCloseButton(QVBoxLayout* column, QDialog* dialog);
// A number field that takes its value when typing ends, not per digit.
QSpinBox* SpinEdit(int min, int max, QWidget* parent);

// A field with its caption in a form layout: the caption is the field's buddy, and a screen
// reader names the field by it. With row, the row shows that layout, which holds the field.
void AddField(QFormLayout* form, const QString& caption, QWidget* field, QLayout* row = nullptr);
// A group box with a form layout inside.
QGroupBox* FormGroup(const QString& title, QFormLayout*& form, QWidget* parent);
// A value label that a screen reader reads with its caption ("Code: HORS").
void SetCaptionedValue(QLabel* label, const QString& caption, const QString& value);

// A drop-down list of names, each after its icon.
QComboBox* PictureCombo(const std::vector<QIcon>& icons, const std::vector<std::string>& names,
                        QWidget* parent);

// Makes the row showing data current and scrolls to it; nothing when it is not shown.
void SelectRowOfData(TPowerGrid& grid, const void* data);
// Refreshes the grid and makes the row of data current again; updating is set meanwhile, so
// that the form does not take the selection for the player's.
void RefreshAndSelect(TPowerGrid& grid, const void* data, bool& updating);
// The grid column of a dialog's column name (an enum class of its columns in grid order).
template <class TColumn> constexpr int Col(TColumn column) {
    return static_cast<int>(column);
}
// A list grid of the dialogs: lines, row select, sorted by its first column, no data row yet.
struct TGridColumn {
    const char* Caption;
    int Width;
    bool Number;
};
void SetUpListGrid(TPowerGrid& grid, const QString& name, const std::vector<TGridColumn>& columns);
// Sets a cell of every data row that shows data.
void SetRowText(TPowerGrid& grid, const void* data, int column, const std::string& text);

// The check buttons that show or hide the types of a list: down shows a type, whose rows a
// grid filter on the type column hides otherwise. The settings keep one flag per type, 1 for
// hidden.
class TTypeFilterBar : public QObject {
    Q_OBJECT

public:
    // The buttons go on a tool bar of their own (Bar), named for a screen reader.
    // One button for each type name, with the icon of the same place.
    TTypeFilterBar(const QString& name, const std::vector<QIcon>& icons,
                   const std::vector<std::string>& typeNames, int* hidden, TPowerGrid& grid,
                   int typeColumn, QWidget* parent);
    QToolBar* Bar = nullptr;

    bool Shown(int type) const;
    // Shows a type (its button down, its rows unfiltered) without telling OnChanged; the grid
    // still needs its RefreshRows.
    void Show(int type);
    // After a button changed the grid's filters.
    std::function<void()> OnChanged;
    std::vector<QToolButton*> Buttons;

private:
    void RemoveFilter(int type);

    int* hidden_;
    TPowerGrid& grid_;
    int column_;
};

// A colour swatch that opens the colour dialog when clicked; colour 0 is "no colour".
class TColorSwatch : public QToolButton {
    Q_OBJECT

public:
    TColorSwatch(const QString& name, int width, int height, bool zeroIsNone, QWidget* parent);
    int Color() const { return color_; }
    void SetColor(int color);
    // Opens the colour dialog; true when a colour was chosen.
    bool Choose();

private:
    QString name_;
    int width_, height_;
    bool zeroIsNone_;
    int color_ = 0;
};

} // namespace hq
