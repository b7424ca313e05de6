#pragma once

#include "TempDir.h"
#include "controls/Dialogs.h"
#include "mainwindow/GameDocument.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/ManagerSeam.h"
#include "manager/GameManager.h"
#include "manager/ManagerForm.h"
#include "map/CylinderMap.h"
#include "model/Game.h"
#include "model/Region.h"
#include "orders/NameForm.h"
#include "settings/Config.h"
#include "settings/Home.h"
#include "text/TextFile.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolBar>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hq::test {

namespace fs = std::filesystem;

// The controls of a window that a screen reader lands on or reads as a group and that it
// finds no name for.
inline std::vector<std::string> UnnamedControls(QWidget& dialog) {
    std::vector<std::string> unnamed;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        const bool input = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                           qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                           qobject_cast<QAbstractItemView*>(w) || qobject_cast<QSlider*>(w) ||
                           qobject_cast<QToolBar*>(w) || w->inherits("hq::TPowerGrid");
        // The parts Qt builds inside its own controls are named by them; the buttons that
        // show what a bar has no room for are not.
        QWidget* parent = w->parentWidget();
        if (!input || qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent) ||
            parent->inherits("QComboBoxPrivateContainer") ||
            parent->inherits("QAbstractItemView") || parent->inherits("QTabBar"))
            continue;
        if (QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty())
            unnamed.push_back(w->metaObject()->className() + std::string(" ") +
                              w->objectName().toStdString());
    }
    return unnamed;
}

// A folder of real reports under $HEXQUIRE_SHARED/reports, or nothing when absent.
inline std::optional<fs::path> RealReports(const std::string& name) {
    const char* shared = std::getenv("HEXQUIRE_SHARED");
    if (!shared) return std::nullopt;
    const fs::path dir = fs::path(shared) / "reports" / name;
    if (!fs::is_directory(dir)) return std::nullopt;
    return dir;
}

// The manager's questions answered No, its messages kept.
class QuietPrompts : public IManagerPrompts {
public:
    bool AskYesNo(const std::string&) override { return false; }
    bool AskOkCancel(const std::string&) override { return true; }
    void ShowError(const std::string& m) override { errors.push_back(m); }
    void ShowWarning(const std::string& m) override { errors.push_back(m); }
    std::vector<std::string> errors;
};

// A home folder laid out as the program lays it out, the program's settings of it, and a
// main window on them. The window loads the settings the home folder ships; the game
// manager opens only when asked.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings = HomeSettings();
        PrepareHome(settings.Home);
        SetHeadlessDialogs(true);
        TMessageBox::ResetTestHooks();
        TFileDialog::ResetTestHooks();
        ClearManagerDrivers();
    }
    void TearDown() override {
        form.reset();
        TMessageBox::ResetTestHooks();
        TFileDialog::ResetTestHooks();
        ClearManagerDrivers();
        SetHeadlessDialogs(false);
    }

    TMainForm& Form() {
        if (!form) {
            form = std::make_unique<TMainForm>(settings);
            form->AutoOpenManager = false;
        }
        return *form;
    }
    // Settings as the program makes them at its start, before the window reads the file.
    TConfig HomeSettings() const {
        TConfig fresh;
        fresh.Home = home.path().string() + "/";
        return fresh;
    }
    // The program started again: the window closed, and new settings for the next one.
    void Restart() {
        form.reset();
        settings = HomeSettings();
    }

    // Copies the reports of a shared folder (the text ones, or those of another extension)
    // into the mail folder, oldest first.
    std::vector<std::string> CopyReports(const fs::path& dir,
                                         const std::string& extension = ".rep") {
        std::vector<std::string> copies;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == extension) {
                copies.push_back(mail.file(entry.path().filename().string()));
                fs::copy_file(entry.path(), copies.back());
            }
        std::sort(copies.begin(), copies.end());
        return copies;
    }

    // Works the game manager as the player would: New Game, Add Reports, Read List, Close.
    static TManagerDriver CreateGame(const std::string& name,
                                     const std::vector<std::string>& reports) {
        return [name, reports](TManagerForm& dialog) {
            TNameForm::SetNextResult(QString::fromStdString(name));
            dialog.NewGameBtn->click();
            QStringList files;
            for (const auto& r : reports)
                files << QString::fromStdString(r);
            TFileDialog::SetNextFileNames(files);
            dialog.AddBtn->click();
            dialog.ReadBtn->click();
            dialog.CloseBtn->click();
        };
    }

    // Opens a game of real reports through the game manager; false when they are absent.
    bool OpenRealGame(const std::string& folder, const std::string& name,
                      const std::string& extension = ".rep") {
        const auto dir = RealReports(folder);
        if (!dir) return false;
        QueueManagerDriver(CreateGame(name, CopyReports(*dir, extension)));
        Form().OpenGameManager();
        return Form().Game() != nullptr;
    }

    std::string GameFile(const std::string& game, const std::string& file) const {
        return GameFolder(settings.Home, game) + "/" + file;
    }

    // The screenshots the build keeps for looking at.
    static QString ScreenshotPath(const QString& name) {
        QDir().mkpath(HQ_SCREENSHOT_DIR);
        return QString(HQ_SCREENSHOT_DIR) + "/" + name;
    }

    TempDir home;
    TempDir mail;
    TConfig settings; // the program's own, which the window works on
    std::unique_ptr<TMainForm> form;
};

} // namespace hq::test
