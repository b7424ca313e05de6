// The editors and dialogs the main window opens, and how its views follow their changes.
#include "avatars/AvatarForm.h"
#include "avatars/AvatarImages.h"
#include "dialogs/DialogSeam.h"
#include "dialogs/FactionForm.h"
#include "dialogs/ItemEditForm.h"
#include "dialogs/OptionForm.h"
#include "dialogs/SkillEditForm.h"
#include "dialogs/StructEditForm.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/RegionPanel.h"
#include "mainwindow/UnitListPanel.h"
#include "mainwindow/UnitPanel.h"
#include "model/Game.h"
#include "resources/Resources.h"
#include "settings/Config.h"

#include <QAction>

namespace hq {

void TMainForm::CreateDialogs() {
    avatars_ = std::make_unique<TAvatarImages>(*res_);
    connect(ItemEditAction, &QAction::triggered, this, [this] { OpenItemEditor(); });
    connect(SkillEditAction, &QAction::triggered, this, [this] { OpenSkillEditor(); });
    connect(StructEditAction, &QAction::triggered, this, [this] { OpenObjectEditor(); });
    connect(FactionsAction, &QAction::triggered, this, [this] { OpenFactions(); });
    connect(OptionsAction, &QAction::triggered, this, [this] { OpenOptions(); });
    connect(AvatarsAction, &QAction::triggered, this, [this] { OpenAvatars(); });
    // The region page's item tables and the unit page's item list share this hook.
    RegionPanel->OnEditItem = [this](TItemData& item) { OpenItemEditor(&item); };
    UnitPanel->OnEditSkill = [this](TSkillData& skill) { OpenSkillEditor(&skill); };
    UnitPanel->DrawUnitAvatar = [this](const TUnit& unit, QPixmap& picture) {
        return game_ ? avatars_->DrawUnitAvatar(game_->AvFilters, unit, picture) : 0;
    };
    UnitList->AvatarState = [this](const TUnit& unit) {
        return game_ ? avatars_->State(game_->AvFilters, unit) : 0;
    };
}

void TMainForm::LoadAvatarPacks() {
    avatars_->Load(settings_.Home + "Avatars");
}

void TMainForm::ReselectHex() {
    const QPoint hex =
        GameToHex(settings_.CurrentGame.Selected.X, settings_.CurrentGame.Selected.Y);
    HexMap->SetSelected(hex.x(), hex.y());
    HexMapSelectHex(hex.x(), hex.y());
}

void TMainForm::OpenItemEditor(const TItemData* select) {
    if (!game_) return;
    {
        TItemEditForm dialog(*game_, *res_, settings_.ItemEdit, this);
        if (select) dialog.SelectItem(*select);
        RunDialog(dialog);
    }
    HexMap->Redraw();
    RefreshUnits();
}

void TMainForm::OpenSkillEditor(const TSkillData* select) {
    if (!game_) return;
    {
        TSkillEditForm dialog(*game_, *res_, this);
        if (select) dialog.SelectSkill(*select);
        RunDialog(dialog);
    }
    RefreshUnits();
}

void TMainForm::OpenObjectEditor() {
    if (!game_) return;
    {
        TStructEditForm dialog(*game_, *res_, settings_.StructEdit, this);
        RunDialog(dialog);
    }
    HexMap->Redraw();
    ReselectHex();
}

void TMainForm::OpenFactions() {
    if (!game_) return;
    {
        TFactionForm dialog(*game_, this);
        RunDialog(dialog);
    }
    HexMap->Redraw();
    ReselectHex();
}

void TMainForm::OpenOptions() {
    if (!game_) return;
    {
        TOptionForm dialog(*game_, *res_, settings_, this);
        RunDialog(dialog);
    }
    if (!settings_.CurrentGame.FixedMap) DetectMapSize();
    SetMapLevel(settings_.Map.Level);
    HexMap->Redraw();
    ReselectHex();
}

void TMainForm::OpenAvatars() {
    if (!game_) return;
    {
        TAvatarForm dialog(game_->AvFilters, settings_.CurrentGame.ExportPacks, *avatars_, *res_,
                           this);
        RunDialog(dialog);
    }
    RefreshUnits();
}

} // namespace hq
