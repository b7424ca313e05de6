// The editors and dialogs the main window opens, and how its views follow their changes.
#include "avatars/AvatarForm.h"
#include "avatars/AvatarImages.h"
#include "dialogs/DialogSeam.h"
#include "dialogs/FactionForm.h"
#include "dialogs/ItemEditForm.h"
#include "dialogs/OptionForm.h"
#include "dialogs/SkillEditForm.h"
#include "dialogs/StructEditForm.h"
#include "mainwindow/GameDocument.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/RegionPanel.h"
#include "mainwindow/UnitListPanel.h"
#include "mainwindow/UnitPanel.h"
#include "model/Game.h"
#include "resources/Resources.h"
#include "settings/Config.h"

#include <QAction>

namespace hq {

// Needs the actions as well as the region and unit panels to exist, since it connects to all of
// them.
void TMainForm::CreateDialogs() {
    connect(itemEditAction_, &QAction::triggered, this, [this] { OpenItemEditor(); });
    connect(skillEditAction_, &QAction::triggered, this, [this] { OpenSkillEditor(); });
    connect(structEditAction_, &QAction::triggered, this, [this] { OpenObjectEditor(); });
    connect(factionsAction_, &QAction::triggered, this, [this] { OpenFactions(); });
    connect(optionsAction_, &QAction::triggered, this, [this] { OpenOptions(); });
    connect(avatarsAction_, &QAction::triggered, this, [this] { OpenAvatars(); });
    auto editItem = [this](TItemData* item) { OpenItemEditor(item); };
    connect(regionPanel_, &TRegionPanel::editItemRequested, this, editItem);
    connect(unitPanel_, &TUnitPanel::editItemRequested, this, editItem);
    connect(unitPanel_, &TUnitPanel::editSkillRequested, this,
            [this](TSkillData* skill) { OpenSkillEditor(skill); });
    // Passes through the action instead of calling OpenAvatars, so the request is ignored while
    // the action is disabled.
    connect(unitPanel_, &TUnitPanel::avatarsRequested, avatarsAction_, &QAction::trigger);
}

void TMainForm::LoadAvatarPacks() {
    // The folder name is appended without a separator, so Home has to end with one.
    avatars_->Load(settings_.Home + "Avatars");
}

// The inner block destroys the dialog before the views are told to refresh. They refresh whatever
// way the dialog was closed, as its result is not looked at. The other openers below follow the
// same pattern.
void TMainForm::OpenItemEditor(const TItemData* select) {
    if (!Game()) return;
    {
        TItemEditForm dialog(*Game(), *res_, settings_.ItemEdit, this);
        if (select) dialog.SelectItem(*select);
        RunDialog(dialog);
    }
    doc_->MapEdited();
    doc_->UnitsEdited();
}

void TMainForm::OpenSkillEditor(const TSkillData* select) {
    if (!Game()) return;
    {
        TSkillEditForm dialog(*Game(), *res_, this);
        if (select) dialog.SelectSkill(*select);
        RunDialog(dialog);
    }
    // Unlike after the item editor, the map is not asked to redraw.
    doc_->UnitsEdited();
}

void TMainForm::OpenObjectEditor() {
    if (!Game()) return;
    {
        TStructEditForm dialog(*Game(), *res_, settings_.StructEdit, this);
        RunDialog(dialog);
    }
    doc_->MapEdited();
    // Sends regionChanged for the place already selected, so its details and units are shown
    // again.
    doc_->Reselect();
}

void TMainForm::OpenFactions() {
    if (!Game()) return;
    {
        TFactionForm dialog(*Game(), this);
        RunDialog(dialog);
    }
    doc_->MapEdited();
    doc_->Reselect();
}

void TMainForm::OpenOptions() {
    if (!Game()) return;
    {
        TOptionForm dialog(*Game(), *res_, settings_, this);
        dialog.ShowLevelSizes(LevelSizesText());
        RunDialog(dialog);
    }
    // The order matters: this stores the new sizes and SetLevel then lays the level out with them.
    // When the map is fixed nothing is guessed, but SetLevel still takes up the size from the
    // settings.
    doc_->DetectWorldSize();
    doc_->SetLevel(doc_->Level());
    doc_->MapEdited();
    doc_->Reselect();
}

// Needs an open game, which OpenOptions has checked. Levels with an empty map are skipped, and
// when none is left the text is empty.
QString TMainForm::LevelSizesText() const {
    QStringList sizes;
    for (TLevel level : Levels) {
        if (Game()->CurMap(level)->IsEmpty()) continue;
        const TWorldSize s = doc_->WorldOf(level);
        // The largest coordinates become counts by adding one, as they start at 0: MaxX 63 and
        // MaxY 47 read "64 × 48".
        sizes << QString("the %1 as %2 × %3")
                     .arg(level == TLevel::Underworld ? "underworld" : "surface")
                     .arg(s.MaxX + 1)
                     .arg(s.MaxY + 1);
    }
    return sizes.isEmpty() ? QString()
                           : "The map takes " + sizes.join(" and ") +
                                 " (as far as the reports have shown them).";
}

void TMainForm::OpenAvatars() {
    if (!Game()) return;
    {
        TAvatarForm dialog(Game()->AvFilters, settings_.CurrentGame.ExportPacks, *avatars_, *res_,
                           this);
        RunDialog(dialog);
    }
    // Only the unit lists are refreshed; neither the map nor the selected region is announced as
    // changed.
    doc_->UnitsEdited();
}

} // namespace hq
