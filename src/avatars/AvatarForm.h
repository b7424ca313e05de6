#pragma once

#include "controls/HelpContext.h"

#include <QDialog>
#include <QListWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;
class QToolBar;
class QAction;

namespace hq {

class TAvatarImages;
class TResForm;
struct TAvFilter;
struct TAvPack;

// One of the two pack lists; a pack dragged here from the other list moves here.
class TPackList : public QListWidget {
    Q_OBJECT

public:
    TPackList(bool exported, QWidget* parent);
    TPackList* Other = nullptr;
    bool Exported() const { return exported_; }
    std::function<void(QListWidgetItem* item)> OnDropped;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool exported_;
};

// The avatars dialog: the packs, private and exported (whose tags go out with the orders),
// the pictures of the selected pack, and the game's ordered avatar filters. Every edit acts
// at once; there is no cancel. Closing drops the filters without masks and stores the
// exported packs (the keys of the game settings' ExportPacks).
class TAvatarForm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int HelpContext READ HelpContext CONSTANT)

public:
    using TFilters = std::vector<std::unique_ptr<TAvFilter>>;
    TAvatarForm(TFilters& filters, std::vector<std::string>& exportPacks,
                const TAvatarImages& images, const TResForm& res, QWidget* parent = nullptr);

    int HelpContext() const { return static_cast<int>(THelpContext::Avatars); }
    void done(int result) override;

    // The pack of a list item, and the item of a pack key (in either list).
    const TAvPack* PackOf(const QListWidgetItem* item) const;
    QListWidgetItem* ItemOfPack(const std::string& key) const;
    // Makes a pack the selected one, as selecting its item does.
    void SelectPack(QListWidgetItem* item);
    const TAvPack* SelectedPack() const { return pack_; }
    // Moves a pack's item to the other list, as a drag does.
    void MovePack(QListWidgetItem* item);
    // A click on a cell of the picture grid.
    void ImgGridSelectCell(int row, int col);
    // The filter of the current row; none when the table is empty.
    TAvFilter* CurrentFilter() const;
    void SetCurrentFilter(int index);
    int CurrentFilterIndex() const;

    TPackList* PrivateLV = nullptr;
    TPackList* ExportLV = nullptr;
    QLabel* PackLabel = nullptr;
    QTableWidget* ImgGrid = nullptr;
    QLabel* ShortLabel = nullptr;
    QLabel* AuthorLabel = nullptr;
    QLabel* ProblemLabel = nullptr;
    QTableWidget* FilterGrid = nullptr;
    QToolBar* FilterBar = nullptr;
    QAction* CreateBtn = nullptr;
    QAction* DeleteBtn = nullptr;
    QAction* UpBtn = nullptr;
    QAction* DownBtn = nullptr;
    QLabel* Image = nullptr;
    QLabel* PackImage = nullptr;
    QLabel* FilterPackLabel = nullptr;
    QPushButton* CloseBtn = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildPacks();
    QWidget* BuildFilters();
    void FillPacks();
    void FillImgGrid();
    void BuildImgGridLook();
    void FillFilters();
    void ShowFilter();
    void FilterEdited(int row, int col);
    void CreateFilter();
    void DeleteFilter();
    void MoveFilterBy(int delta);
    void ShowFirstPack();

    TFilters& filters_;
    std::vector<std::string>& exportPacks_;
    const TAvatarImages& images_;
    const TResForm& res_;
    const TAvPack* pack_ = nullptr;
    bool filling_ = false;
    bool closed_ = false;
};

} // namespace hq
