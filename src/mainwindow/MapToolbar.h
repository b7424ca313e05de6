#pragma once

#include "resources/Resources.h"

#include <QObject>
#include <QToolButton>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QToolBar;

namespace hq {

struct TMapConfig;

// A layer button: on or off, with its choices in a menu that the arrow beside it, Alt+Down,
// the Menu key or Shift+F10 opens. A screen reader reads it as a check box that has a menu.
class TLayerButton : public QToolButton {
    Q_OBJECT

public:
    explicit TLayerButton(QWidget* parent) : QToolButton(parent) {}
    // Opens the menu with its checked choice active.
    void ShowChoices();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The layer buttons of the map tool bar: each a check button with a drop-down arrow beside
// it that opens its menu. A click stores the button's state and its menu's check marks into
// the settings and says so; choosing a menu item checks it (one-of menus) or flips
// it (on/off menus), puts the button down and then acts as a click.
class TMapToolbar : public QObject {
    Q_OBJECT

public:
    // Adds the buttons to bar, before `before` (the underworld button's action) when given.
    TMapToolbar(QToolBar* bar, QAction* before, const TResForm& res, TMapConfig& settings);

    // Buttons and check marks from the settings.
    void ApplySettings();
    // While the list button is down the other layer buttons are disabled.
    void UpdateEnabled();
    // Every layer button, in tool bar order.
    const std::vector<QToolButton*>& Buttons() const { return buttons_; }
    // Enables or disables them all (no game open), keeping the list rule.
    void SetEnabled(bool enabled);

    QToolButton* ListBtn = nullptr;
    QToolButton* FogBtn = nullptr;
    QToolButton* FlagBtn = nullptr;
    QToolButton* MIcBtn = nullptr;
    QToolButton* CIcBtn = nullptr;
    QToolButton* TextBtn = nullptr;
    QToolButton* ObjectBtn = nullptr;

    QAction* WantedItm = nullptr;
    QAction* ForSaleItm = nullptr;
    QAction* ProductsItm = nullptr;
    QAction* VisibleItm = nullptr;
    QAction* VisitedItm = nullptr;
    QAction* SelfFlagItm = nullptr;
    QAction* OtherFlagsItm = nullptr;
    QAction* OldFlagsItm = nullptr;
    QAction* ScoutFlagsItm = nullptr;
    QAction* MonstersItm = nullptr;
    QAction* GatesItm = nullptr;
    QAction* BattlesItm = nullptr;
    QAction* SettlIconItm = nullptr;
    QAction* WeatherItm = nullptr;
    QAction* SettlNameItm = nullptr;
    QAction* PeasantsItm = nullptr;
    QAction* PeasantsCountItm = nullptr;
    QAction* TaxRateItm = nullptr;
    QAction* WagesItm = nullptr;

signals:
    // The settings changed through the tool bar.
    void changed();

private:
    QToolButton* AddButton(const QString& caption, TResForm::TButton picture,
                           const QString& description);
    QMenu* AddMenu(QToolButton* button);
    QAction* AddItem(QMenu* menu, QToolButton* button, const QString& caption, QActionGroup* oneOf);
    // Reads every button and check mark into the settings.
    void Store();
    void Clicked();

    QToolBar* bar_;
    QAction* before_;
    const TResForm& res_;
    TMapConfig& settings_;
    std::vector<QToolButton*> buttons_;
    bool enabled_ = true;
    bool applying_ = false;
};

} // namespace hq
