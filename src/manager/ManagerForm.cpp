/*
 * Builds the game manager dialog and keeps its controls in step with the state that manager_
 * holds. The constructor makes the controls and the grid first, since the Show methods write
 * straight into them, and only then opens the manager. The Show methods read the games, rows, log
 * or settings afresh and copy them into their controls, so a caller changes the manager first and
 * shows it afterwards. busy_ keeps the Read, Del and Paste buttons off while a reading runs, and
 * logLines_ remembers how much of the log is already on screen.
 */
#include "manager/ManagerForm.h"

#include "controls/Accessibles.h"
#include "controls/PowerGrid.h"
#include "controls/QtText.h"
#include "resources/Resources.h"
#include "settings/Config.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>
#include <set>

namespace hq {

namespace {

constexpr int LogWidth = 340;

// The two pictures of DetailBtn, 10 x 12: 0 while the log is shown (it folds away to the
// left), 1 while it is hidden (it opens to the right).
QIcon Triangle(bool shown) {
    QImage image(10, 12, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x33, 0x41, 0x55), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0x64, 0x74, 0x8b));
    const QPolygonF right({{2.5, 1.5}, {8, 6}, {2.5, 10.5}});
    const QPolygonF left({{7.5, 1.5}, {2, 6}, {7.5, 10.5}});
    p.drawPolygon(shown ? left : right);
    p.end();
    return QIcon(QPixmap::fromImage(image));
}

// None for a status of no picture.
std::optional<TResForm::TButton> StatusPicture(const std::string& status) {
    if (status == "ok") return TResForm::TButton::Ok;
    if (status == "failed") return TResForm::TButton::Failed;
    if (status == "archive") return TResForm::TButton::Magic;
    if (status == "errors") return TResForm::TButton::Warning;
    return std::nullopt;
}

} // namespace

TManagerForm::TManagerForm(const TResForm& resources, TConfig& config, TGame* openGame,
                           QWidget* parent)
    : QDialog(parent), res_(resources), manager_(*this, config, openGame) {
    InstallAccessibles();
    setWindowTitle(QStringLiteral("Game Manager"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    BuildControls();
    SetUpGrid();

    // Opening: the log pane as last time, the game list, the selected game's reports.
    ShowDetails();
    ShowGames();
    manager_.Open();
    EnableGameButtons(manager_.HasSelection());
    ShowReports();

    // The clipboard may get a report while the dialog is open, or before the player
    // returns to the program.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &TManagerForm::CheckPaste);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive) CheckPaste();
            });
    CheckPaste();
}

TManagerForm::~TManagerForm() = default;

// The method is const yet returns a writable reference, so a change such as the toggle in
// DetailClick goes straight into the settings the manager works with.
TManagerConfig& TManagerForm::Settings() const {
    return manager_.Settings().Manager;
}

// Widgets get the dialog or LogPane as their parent, and Qt deletes them with it, so the member
// pointers own nothing.
void TManagerForm::BuildControls() {
    auto* gameLabel = new QLabel(QStringLiteral("&Game:"), this);
    GameCombo = new QComboBox(this);
    GameCombo->setMinimumWidth(170);
    GameCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    gameLabel->setBuddy(GameCombo);
    NewGameBtn = new QPushButton(QStringLiteral("&New Game"), this);
    RenameBtn = new QPushButton(QStringLiteral("Rena&me"), this);
    KillBtn = new QPushButton(QStringLiteral("&Kill Game"), this);
    auto* gamePanel = new QHBoxLayout;
    gamePanel->setSpacing(6);
    gamePanel->addWidget(gameLabel);
    gamePanel->addWidget(GameCombo, 1);
    gamePanel->addSpacing(4);
    gamePanel->addWidget(NewGameBtn);
    gamePanel->addWidget(RenameBtn);
    gamePanel->addWidget(KillBtn);

    RepGrid = new TPowerGrid(this);
    AddBtn = new QPushButton(QStringLiteral("&Add Reports"), this);
    PasteBtn = new QPushButton(QStringLiteral("&Paste Report"), this);
    DelBtn = new QPushButton(QStringLiteral("&Del Report"), this);
    ReadBtn = new QPushButton(QStringLiteral("Read L&ist"), this);
    DetailBtn = new QToolButton(this);
    DetailBtn->setAutoRaise(true);
    DetailBtn->setText(QStringLiteral("L&og"));
    DetailBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    DetailBtn->setIconSize(QSize(10, 12));
    ProgressBar = new QProgressBar(this);
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    ProgressBar->setFixedHeight(12);
    CloseBtn = new QPushButton(QStringLiteral("&Close"), this);
    CloseBtn->setDefault(true);
    // An auto-default button takes Enter while it has the focus. With this off for the report
    // buttons, Enter on one of them goes to Close. The loop covers CloseBtn as well, so its own
    // flag is set again below.
    for (QPushButton* b : {AddBtn, PasteBtn, DelBtn, ReadBtn, CloseBtn})
        b->setAutoDefault(false);
    CloseBtn->setAutoDefault(true);

    auto* commands = new QVBoxLayout;
    commands->setSpacing(6);
    for (QPushButton* b : {AddBtn, PasteBtn, DelBtn})
        commands->addWidget(b);
    commands->addSpacing(10);
    commands->addWidget(ReadBtn);
    commands->addWidget(DetailBtn, 0, Qt::AlignRight);
    commands->addStretch();

    auto* reportLabel = new QLabel(QStringLiteral("&Reports, newest first:"), this);
    reportLabel->setBuddy(RepGrid);
    auto* body = new QGridLayout;
    body->setHorizontalSpacing(10);
    body->setVerticalSpacing(6);
    body->addWidget(reportLabel, 0, 0);
    body->addWidget(RepGrid, 1, 0);
    body->addLayout(commands, 1, 1);
    body->addWidget(ProgressBar, 2, 0, Qt::AlignVCenter);
    body->addWidget(CloseBtn, 2, 1);

    auto* left = new QVBoxLayout;
    left->setSpacing(12);
    left->addLayout(gamePanel);
    left->addLayout(body, 1);

    LogPane = new QWidget(this);
    auto* logLabel = new QLabel(QStringLiteral("Reader's &log:"), LogPane);
    LogMemo = new QPlainTextEdit(LogPane);
    LogMemo->setReadOnly(true);
    LogMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    LogMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    logLabel->setBuddy(LogMemo);
    auto* logLayout = new QVBoxLayout(LogPane);
    logLayout->setContentsMargins(0, 0, 0, 0);
    logLayout->setSpacing(6);
    logLayout->addWidget(logLabel);
    logLayout->addWidget(LogMemo, 1);
    LogPane->setFixedWidth(LogWidth);

    // Showing or hiding the log widens or narrows the dialog by the pane and the gap.
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(10);
    outer->addLayout(left);
    outer->addWidget(LogPane);
    // With this constraint the dialog takes the size its layout asks for. It follows by itself
    // when LogPane is hidden or FitGrid changes the grid, and the player can't resize it.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // This signal comes only from a choice by the player, so the setCurrentIndex in ShowGames
    // doesn't run GameComboChange.
    connect(GameCombo, &QComboBox::activated, this, &TManagerForm::GameComboChange);
    connect(NewGameBtn, &QPushButton::clicked, this, &TManagerForm::NewGameClick);
    connect(RenameBtn, &QPushButton::clicked, this, &TManagerForm::RenameClick);
    connect(KillBtn, &QPushButton::clicked, this, &TManagerForm::KillClick);
    connect(AddBtn, &QPushButton::clicked, this, &TManagerForm::AddClick);
    connect(PasteBtn, &QPushButton::clicked, this, &TManagerForm::PasteClick);
    connect(DelBtn, &QPushButton::clicked, this, &TManagerForm::DelClick);
    connect(ReadBtn, &QPushButton::clicked, this, &TManagerForm::ReadClick);
    connect(DetailBtn, &QToolButton::clicked, this, &TManagerForm::DetailClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
}

// The column numbers are shared: 0 is the status, 1 the date, 2 the file and 3 the faction, the
// order in which ShowReports fills Texts. DrawStatusCell and DelClick rely on them too.
void TManagerForm::SetUpGrid() {
    RepGrid->SetFixedRows(0);
    RepGrid->SetColCount(4);
    RepGrid->SetDefaultRowHeight(18);
    RepGrid->SetOptions(TPowerGridOption::Lines | TPowerGridOption::ColSizing |
                        TPowerGridOption::ColMoving | TPowerGridOption::ColHiding |
                        TPowerGridOption::RowSelect);
    RepGrid->AllCols(0)->SetWidth(22);
    RepGrid->AllCols(1)->SetWidth(64);
    RepGrid->AllCols(1)->Format = TColFormat::Date;
    RepGrid->AllCols(2)->SetWidth(230);
    // The reports' factions, shown only for a game of allies' reports.
    RepGrid->AllCols(3)->SetWidth(72);
    RepGrid->AllCols(3)->SetVisible(false);
    RepGrid->SetStickySelect(true);
    RepGrid->SetSortBy(1);
    RepGrid->SetSortOrder(TSortOrder::Descending);
    RepGrid->SetSorted(true);
    FitGrid();
    RepGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RepGrid->OnDrawCell = [this](QPainter& canvas, int col, int row, QRect& txt, TGridDrawState) {
        DrawStatusCell(canvas, col, row, txt);
    };
}

// The height is 14 rows of 18 pixels, 252, plus the frame on both sides; the 18 has to follow the
// default row height in SetUpGrid. The size is fixed, so this must run again whenever a column is
// shown or hidden.
void TManagerForm::FitGrid() {
    const int frame = 2 * RepGrid->frameWidth();
    RepGrid->setFixedSize(RepGrid->TotalWidth() + frame + 2, 18 * 14 + frame);
}

void TManagerForm::DrawStatusCell(QPainter& canvas, int col, int row, QRect& txt) {
    const TPowerGridCol* column = RepGrid->Cols(col);
    const TPowerGridRow* line = RepGrid->Rows(row);
    // The player can move columns, so the status column is known by its own Index and not by the
    // place where it is drawn.
    if (!column || column->Index() != 0 || !line) return;
    if (const auto picture = StatusPicture(line->Text(0)))
        res_.BtnImages.Draw(canvas, txt.left() + 2, txt.top() + 1, *picture);
    // A QRect is right - left + 1 pixels wide, so left 10 and right 9 make a width of 0 and leave
    // no room for text. This also happens for a status without a picture.
    txt.setRight(txt.left() - 1); // the picture stands for the text
}

// The combo keeps the order of manager_.Games(), because its index is used as the manager's:
// GameIndex picks the entry here, and GameComboChange passes the chosen one to SelectGame. Without
// a selection, -1 leaves the box blank.
void TManagerForm::ShowGames() {
    GameCombo->clear();
    for (const std::string& game : manager_.Games())
        GameCombo->addItem(ToQString(game.empty() ? "unnamed" : game));
    GameCombo->setCurrentIndex(manager_.HasSelection() ? Settings().GameIndex : -1);
}

// The list is rebuilt from nothing on each call, so the selected row is remembered by its file
// name: row numbers shift when reports come, go or are sorted.
void TManagerForm::ShowReports() {
    const TPowerGridRow* current = RepGrid->Rows(RepGrid->Row());
    const std::string selected = current ? current->Text(2) : std::string();
    RepGrid->SetRowCount(RepGrid->FixedRows());
    std::set<int> factions;
    for (const TReportRow& r : manager_.Rows()) {
        const std::string faction = r.Faction > 0 ? "faction " + std::to_string(r.Faction) : "";
        RepGrid->AddRow().Texts = {r.Status, r.Date, r.File, faction};
        // Only positive factions count. Rows of faction 12, 12 and 0 give a set of one and keep
        // the column hidden; 12 and 34 give two and show it.
        if (r.Faction > 0) factions.insert(r.Faction);
    }
    // A game of one faction keeps its three columns.
    if (TPowerGridCol& column = *RepGrid->AllCols(3); column.Visible() != (factions.size() > 1)) {
        column.SetVisible(factions.size() > 1);
        FitGrid();
    }
    RepGrid->RefreshRows();
    for (int row = 0; row < RepGrid->ViewRowCount(); ++row)
        if (!selected.empty() && RepGrid->Rows(row)->Text(2) == selected)
            RepGrid->SelectCell(0, row);
    ShowReadable();
}

// Reading or deleting from an empty list would do nothing.
void TManagerForm::ShowReadable() {
    // ReadProgress refreshes the list in the middle of a reading and so comes through here;
    // without busy_ the buttons would be enabled again before the reading ends.
    const bool listed = !busy_ && manager_.HasSelection() && !manager_.Rows().empty();
    ReadBtn->setEnabled(listed);
    DelBtn->setEnabled(listed);
}

void TManagerForm::ShowLog() {
    const auto& log = manager_.Log;
    // A log shorter than what was shown is taken as started anew: with 40 lines shown and 12 in
    // the log, the memo is cleared and all 12 are written. Otherwise only the lines past logLines_
    // are appended.
    if (static_cast<int>(log.size()) < logLines_) {
        LogMemo->clear();
        logLines_ = 0;
    }
    for (; logLines_ < static_cast<int>(log.size()); ++logLines_)
        LogMemo->appendPlainText(ToQString(log[logLines_]));
}

void TManagerForm::ShowDetails() {
    const bool shown = Settings().Details;
    DetailBtn->setIcon(Triangle(shown));
    DetailBtn->setToolTip(shown ? QStringLiteral("Hide the reader's log")
                                : QStringLiteral("Show the reader's log"));
    LogPane->setVisible(shown);
}

void TManagerForm::EnableGameButtons(bool enabled) {
    for (QPushButton* b : {RenameBtn, KillBtn, AddBtn})
        b->setEnabled(enabled);
    ShowReadable();
    CheckPaste();
}

void TManagerForm::CheckPaste() {
    bool can = false;
    // Clipboard changes can arrive while a reading lets events through, so busy_ has to keep the
    // button off here.
    if (!busy_ && manager_.HasSelection()) {
        const QString text = QGuiApplication::clipboard()->text();
        // A JSON report names its date past the first lines: it is looked at whole.
        const bool object = text.trimmed().startsWith(QLatin1Char('{'));
        // Text that doesn't open with a brace is judged by its first 255 characters, so a long one
        // isn't converted whole at each clipboard change.
        can = TGameManager::CanPaste(ToLatin1(object ? text : text.left(255)));
    }
    PasteBtn->setEnabled(can);
}

void TManagerForm::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) CheckPaste();
}

} // namespace hq
