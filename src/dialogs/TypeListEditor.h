#pragma once

#include "dialogs/EditorParts.h"
#include "resources/Resources.h"

#include <QDialog>
#include <QSize>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QToolBar;
class QVBoxLayout;

namespace hq {

class TGame;
class TPowerGrid;
class TTypeFilterBar;

// The frame of the editors of typed reference records (items, objects): a list grid of the
// records the reports have shown, the picture of a record's type in the first column, the
// buttons that show or hide each type above the grid, and to the right the selected record's
// fields and Close. Every edit is written into the record at once.
class TTypeListEditor : public QDialog {
    Q_OBJECT

public:
    QToolBar* ToolBar1 = nullptr;
    TTypeFilterBar* TypeFilters = nullptr;
    QComboBox* TypeCombo = nullptr;
    QPushButton* CloseBtn = nullptr;

protected:
    // What one editor's frame shows.
    struct TFrame {
        QString GridName;
        std::vector<TGridColumn> Columns; // the first holds the type, shown as its picture
        QSize GridMinimum;
        TResForm::TButton (*TypePicture)(int type) = nullptr; // by the type's number
        std::vector<std::string> TypeNames;
        QString FiltersName;
        int* Hidden = nullptr; // the settings' flags of the hidden types
        QString RecordTitle;   // the group of the value label and the type
        QString ValueCaption;
    };

    TTypeListEditor(TGame& game, const TResForm& res, const QString& title, QWidget* parent);

    // Lays out the frame; fields adds the editor's own groups to the right column, under the
    // record's group and above Close.
    void BuildFrame(const TFrame& frame, const std::function<void(QVBoxLayout& right)>& fields);
    // A grid row of a record; Start shows the rows.
    void AddRecord(void* record, std::vector<std::string> texts);
    // Ends the building: shows the rows and the selected record.
    void Start();

    void* SelectedRecord() const;
    // Shows the record's type and makes its row current.
    void SelectRecord(const void* record);
    // After an edit of the record: its type shown, its type and another column updated.
    void ShowWritten(const void* record, int column, const std::string& text);

    // The selected record's fields, or none (record null).
    virtual void ShowRecord(void* record) = 0;
    virtual int TypeOf(const void* record) const = 0;
    // A field changed: written into the selected record unless updating.
    virtual void FieldChanged() = 0;

    TPowerGrid* grid_ = nullptr;
    QLabel* valueLabel_ = nullptr;
    TGame& game_;
    const TResForm& res_;
    bool updating_ = true; // until Start
    TResForm::TButton (*typePicture_)(int type) = nullptr;
};

} // namespace hq
