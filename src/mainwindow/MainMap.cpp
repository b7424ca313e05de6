// The main map: the control that shows the document's level of the current turn, its
// selection kept in step with the document's, and the layers drawn on it.
#include "controls/Accessibles.h"
#include "mainwindow/GameDocument.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/MapFindBar.h"
#include "mainwindow/MapToolbar.h"
#include "mainwindow/MiniMapForm.h"
#include "mainwindow/RouteMode.h"
#include "map/CylinderMap.h"
#include "map/MapLayers.h"
#include "map/RegionText.h"
#include "model/Game.h"
#include "model/Region.h"
#include "resources/Resources.h"
#include "settings/Config.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

namespace hq {

// Ties the map control, the layers, the tool bar and the document together. The callbacks read the
// document when they run, so they hold no state of their own. The document's signals are connected
// last, when the find bar, the tool bar buttons and the map actions already exist.
void TMainForm::SetUpMap() {
    hexMap_->SetColor(Qt::black);
    hexMap_->SetGridColor(QColor(128, 128, 128));
    hexMap_->SetHexSize(48);
    hexMap_->SetCellWidth(48);
    hexMap_->SetCellHeight(120);
    hexMap_->SetMargin(15);
    hexMap_->setAccessibleName("Map");
    hexMap_->OnDrawHex = [this](TCylinderMap& m, int hx, int hy, QPainter& canvas, int cx, int cy,
                                TCylinderMapDrawState) {
        // Run for each hex, so that the layers draw with the game, level and settings as they are
        // now and not as an earlier drawing left them.
        SyncScene();
        layers_->DrawHex(m.Geometry(), hx, hy, canvas, cx, cy);
    };
    hexMap_->OnDrawExtra = [this](TCylinderMap& m, int hx, int hy, QPainter& canvas, int cx, int cy,
                                  TCylinderMapDrawState) {
        SyncScene();
        if (doc_->MapMode() == TMapMode::Route) {
            routes_->DrawHex(hx, hy, canvas, cx, cy); // in place of the other overlays
            return;
        }
        layers_->DrawExtra(m.Geometry(), hx, hy, canvas, cx, cy);
    };
    hexMap_->OnMouseMove = [this](TCylinderMap&, QMouseEvent& e) { HexMapMouseMove(e); };
    hexMap_->OnSelectHex = [this](TCylinderMap&, int hx, int hy) { HexMapSelectHex(hx, hy); };
    hexMap_->OnMoveMap = [this](TCylinderMap&, int, int) {
        if (miniMap_) miniMap_->MiniMap->update(); // its frame follows
    };
    hexMap_->OnZoom = [this](TCylinderMap&, int steps) { ZoomBy(steps); };
    // A hex without a known region gives an empty string.
    hexMap_->OnHexHint = [this](TCylinderMap&, int hx, int hy) {
        const TRegion* r = doc_->RegionAtHex(hx, hy);
        return r ? QString::fromLocal8Bit(RegionSummary(*r).c_str()) : QString();
    };
    hexMap_->OnDescribeHex = [this](TCylinderMap&, int hx, int hy) {
        return doc_->HexDescription(hx, hy);
    };
    // The button only asks the document for the other level; the map and the button's check mark
    // follow from levelChanged through LayOutMap.
    connect(underBtn_, &QToolButton::clicked, this,
            [this] { doc_->SetLevel(OtherLevel(doc_->Level())); });
    mapToolbar_->setWindowTitle("Map tools");
    NameOverflowButtons(mapToolbar_);
    underBtn_->setAccessibleName("Underworld");
    underBtn_->setAccessibleDescription("Shows the underworld instead of the surface");

    // The layer buttons go in front of the bar's first action. For an empty bar value(0) gives
    // null, and they are appended instead.
    mapButtons_ =
        new TMapToolbar(mapToolbar_, mapToolbar_->actions().value(0), *res_, settings_.Map);
    connect(mapButtons_, &TMapToolbar::changed, this, [this] { hexMap_->Redraw(); });
    findBar_ = new TMapFindBar(mapToolPanel_);
    if (auto* tools = qobject_cast<QHBoxLayout*>(mapToolPanel_->layout()))
        tools->insertWidget(tools->indexOf(coordLabel_), findBar_);
    // Searches the level shown at the time of the search. The text goes over in the local 8-bit
    // encoding, the one the game's own strings are read with. Without a game the list of hits is
    // empty.
    findBar_->Search = [this](const QString& text) {
        const TUnitFinder units = [](const TGame& game, const std::string& t) {
            return FindUnits(game, t);
        };
        return Game() ? FindOnMap(*Game(), text.toLocal8Bit().toStdString(), doc_->Level(), units)
                      : std::vector<TFindHit>{};
    };
    findBar_->Show = [this](const TFindHit& hit) { ShowFindHit(hit); };
    coordLabel_->setAccessibleName("Coordinates under the mouse");
    CreateMapActions();

    // Both signals can bring a map with other column and row counts, so either one lays out the
    // grid anew.
    for (auto changed : {&TGameDocument::turnChanged, &TGameDocument::levelChanged})
        connect(doc_, changed, this, [this] {
            LayOutMap();
            UpdateUnderBtn();
        });
    connect(doc_, &TGameDocument::regionChanged, this, [this] { FollowSelection(); });
    connect(doc_, &TGameDocument::centreRequested, this, [this] { CentreSelection(); });
    connect(doc_, &TGameDocument::mapChanged, this, [this] { hexMap_->Redraw(); });
}

// The scene holds pointers to the document's level and the map settings, not copies, so it must be
// brought up to date before the layers are used. Suspended is set without a game too, which lets
// one flag cover both cases.
void TMainForm::SyncScene() {
    TMapScene& s = layers_->Scene;
    s.Game = Game();
    s.Level = doc_->Level();
    s.Shown = &doc_->Shown();
    s.Settings = &settings_.Map;
    s.Suspended = mapSuspended_ || !Game();
    layers_->Prepare(hexMap_->HexSize(), hexMap_->PixelScale());
}

void TMainForm::LayOutMap() {
    // Counts, seam and selection change one after another, and a drawing in between would mix two
    // grids. The earlier value is put back at the end, so a call made while the map is already
    // suspended leaves it so and does not redraw.
    const bool suspended = mapSuspended_;
    mapSuspended_ = true;
    const TMapLevel& shown = doc_->Shown();
    hexMap_->SetColCount(shown.ColCount);
    hexMap_->SetRowCount(shown.RowCount);
    hexMap_->SetFirstOdd(shown.FirstOdd);
    // The seam goes where no land is known, so that the player's land stands in one piece.
    hexMap_->TurnTo(SeamColumn(shown, doc_->ShownMap()));
    // Needs the new counts and seam, since it reads back the hex the control settled on; the
    // centring then uses that hex.
    FollowSelection();
    CentreSelection();
    // setChecked does not emit clicked, so this cannot switch the level again.
    underBtn_->setChecked(doc_->Level() == TLevel::Underworld);
    mapSuspended_ = suspended;
    if (!suspended) hexMap_->Redraw();
    if (miniMap_) miniMap_->LevelChanged();
}

// Works in both directions: the document's place is set in the control, then the control's answer
// is compared with that place and handed back if it differs.
void TMainForm::FollowSelection() {
    const QPoint place = doc_->Selected();
    const QPoint hex = doc_->GameToHex(place.x(), place.y());
    const TMapPoint shown = hexMap_->Selected();
    if (shown.X != hex.x() || shown.Y != hex.y()) {
        // Marks the change as the document's own, so that HexMapSelectHex does not report it back
        // as a click of the player.
        followingDoc_ = true;
        hexMap_->SetSelected(hex.x(), hex.y());
        followingDoc_ = false;
    }
    // The control keeps its selection on a hex of its grid; the document follows that.
    const TMapPoint now = hexMap_->Selected();
    const QPoint at = doc_->HexToGame(now.X, now.Y);
    if (at != place && doc_->Game()) doc_->Select(at.x(), at.y());
}

// Centres on the control's selection, so FollowSelection must run first when the document has
// moved to a new place.
void TMainForm::CentreSelection() {
    const TMapPoint s = hexMap_->Selected();
    hexMap_->CenterOn(s.X, s.Y);
}

void TMainForm::HexMapMouseMove(QMouseEvent& event) {
    if (!Game()) return;
    const QPoint pos = event.position().toPoint();
    TMapPoint hex;
    // Outside the hexes (the bands around the map, its margins) the label keeps its text.
    if (!hexMap_->Geometry().HexAt(pos.x(), pos.y(), hex)) return;
    const QPoint at = doc_->HexToGame(hex.X, hex.Y);
    coordLabel_->setText(QString("%1, %2").arg(at.x()).arg(at.y()));
}

void TMainForm::HexMapSelectHex(int hx, int hy) {
    if (followingDoc_) return;
    const QPoint at = doc_->HexToGame(hx, hy);
    doc_->ClickPlace(at.x(), at.y());
}

// The test for a game comes first because the current turn is reached through it.
void TMainForm::UpdateUnderBtn() {
    underBtn_->setEnabled(Game() && !Game()->CurTurn().Underworld->IsEmpty());
}

} // namespace hq
