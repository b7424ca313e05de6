/*
 * Keeps the open game together with the view state around it and tells listeners of each change by
 * a signal, sent after the state is set. Changes of game, turn and level all go through LayOut,
 * which sets up the shown level first and then checks the selected place against that level's map.
 * The level and the selected place are stored in the settings, while the unit and the order
 * problems are members dropped with the game or turn they belong to. Coordinates are converted by
 * the shown level, so they hold only for the level last laid out.
 */
#include "mainwindow/GameDocument.h"

#include "map/RegionText.h"
#include "model/Game.h"
#include "model/Region.h"
#include "orders/OrderText.h"
#include "settings/Config.h"
#include "text/FolderLock.h"

#include <limits>

namespace hq {

TGameDocument::TGameDocument(TConfig& settings, QObject* parent)
    : QObject(parent), settings_(settings) {}

TGameDocument::~TGameDocument() = default;

// The level, the place and FixedMap are read from settings_.CurrentGame, so those settings must
// already be the new game's when this is called. Unit, problems and mode are reset without their
// own signals; gameChanged stands for all of them.
void TGameDocument::SetGame(std::unique_ptr<TGame> game, std::shared_ptr<TFolderLock> lock) {
    // Nothing may point into the game that goes.
    unit_ = nullptr;
    problems_.clear();
    mode_ = TMapMode::Normal;
    levelSizes_ = {};
    game_ = std::move(game);
    // Assigned after game_, so the old folder's lock is held until the old game is destroyed.
    // Without a game a passed lock is not kept.
    lock_ = game_ ? std::move(lock) : nullptr;
    // Has to come before LayOut, which takes the world's size from what is guessed here.
    if (game_ && !settings_.CurrentGame.FixedMap) DetectWorldSize();
    // The level shown last, when the game still knows something there.
    const bool below =
        settings_.CurrentGame.Level == 1 && game_ && !game_->CurMap(TLevel::Underworld)->IsEmpty();
    // A remembered underworld whose map is empty falls back to the surface, and LayOut then stores
    // that level in the settings.
    LayOut(below ? TLevel::Underworld : TLevel::Surface);
    emit gameChanged();
}

// Moves the game out first, so that SetGame(nullptr) resets the rest without destroying it. The
// lock is copied before that call because SetGame clears lock_; with a null lock pointer the
// document's hold is simply dropped. Listeners get gameChanged with no game open before the caller
// receives the result.
std::unique_ptr<TGame> TGameDocument::TakeGame(std::shared_ptr<TFolderLock>* lock) {
    std::unique_ptr<TGame> taken = std::move(game_);
    if (lock) *lock = lock_;
    SetGame(nullptr);
    return taken;
}

std::string TGameDocument::GameFolder() const {
    return game_ ? hq::GameFolder(settings_.Home, game_->Name) : std::string();
}

// An index out of range or equal to the current one changes nothing and sends no signal; with 3
// turns only 0 to 2 pass. The unit and the problems belong to the turn being left, so they go
// before the switch.
void TGameDocument::SetTurn(int index) {
    if (!game_ || index < 0 || index >= static_cast<int>(game_->Turns.size())) return;
    if (index == game_->CurIndex) return;
    unit_ = nullptr;
    problems_.clear();
    game_->SetCurrent(index);
    LayOut(Level());
    emit turnChanged();
}

// Works for the level already shown too: OpenOptions passes the current level to have it laid out
// again with a new size. The current unit is kept.
void TGameDocument::SetLevel(TLevel level) {
    LayOut(level);
    emit levelChanged();
}

TMap* TGameDocument::ShownMap() const {
    return game_ ? game_->CurMap(Level()) : nullptr;
}

TWorldSize TGameDocument::WorldOf(TLevel level) const {
    const TWorldSize guessed = levelSizes_[LevelIndex(level)];
    const TCurrentGameConfig& game = settings_.CurrentGame;
    // A guess of (0, 0) means none was made for this level, so the size common to the whole game
    // is used.
    if (game.FixedMap || guessed == TWorldSize{}) return {game.MaxX, game.MaxY};
    return guessed;
}

// Only stores the sizes; shown_ takes them up at the next LayOut, so callers lay the level out
// afterwards, as SetGame and OpenOptions do. It measures the newest turn, whichever turn is
// current.
void TGameDocument::DetectWorldSize() {
    if (!game_ || game_->Turns.empty() || settings_.CurrentGame.FixedMap) return;
    const TTurn& newest = *game_->Turns.back();
    // The hq:: is needed because the member function of the same name hides the free one.
    const TWorldSize size = hq::DetectWorldSize(newest);
    settings_.CurrentGame.MaxX = size.MaxX;
    settings_.CurrentGame.MaxY = size.MaxY;
    levelSizes_ = DetectLevelSizes(newest);
}

void TGameDocument::LayOut(TLevel level) {
    // Closing a game lays out the surface, and this check keeps that from overwriting the
    // remembered level.
    if (game_) settings_.CurrentGame.Level = LevelIndex(level);
    // Must precede the lookup below: ShownMap and StartPlace ask shown_ for the level, and would
    // otherwise search the map of the old one.
    shown_.Setup(level, game_ ? game_->CurMap(level) : nullptr, WorldOf(level));
    const TPoint remembered = settings_.CurrentGame.Selected;
    const TMap* map = ShownMap();
    if (!map || !map->FindRegion(remembered.X, remembered.Y)) {
        const QPoint start = StartPlace(level);
        settings_.CurrentGame.Selected = {start.x(), start.y()};
    }
}

// Prefers the region of the player's first unit on this level that the map knows. Without a map,
// or with an empty one, the remembered place is returned, so LayOut leaves the selection
// unchanged.
QPoint TGameDocument::StartPlace(TLevel level) const {
    const TPoint remembered = settings_.CurrentGame.Selected;
    const TMap* map = ShownMap();
    if (!map || map->IsEmpty()) return {remembered.X, remembered.Y};
    if (const TFaction* own = game_->PlayerFaction())
        for (const auto& u : own->Units)
            if (u->Region && LevelOf(*u->Region) == level &&
                map->FindRegion(u->Region->X, u->Region->Y))
                return {u->Region->X, u->Region->Y};
    // The region nearest the middle of the known world.
    const int mx = (map->MinX + map->MaxX) / 2, my = (map->MinY + map->MaxY) / 2;
    const TRegion* best = nullptr;
    long long bestDistance = std::numeric_limits<long long>::max();
    map->ForEachRegion([&](const TRegion* r) {
        // A row difference counts half, with whole-number division. From a middle of (20, 20), a
        // region at (23, 24) gives dx 3 and dy 2, so 13, and loses to one at (20, 26) with 0 and
        // 3, so 9. On a tie the first region visited stays.
        const long long dx = r->X - mx, dy = (r->Y - my) / 2;
        if (dx * dx + dy * dy < bestDistance) {
            bestDistance = dx * dx + dy * dy;
            best = r;
        }
    });
    return best ? QPoint(best->X, best->Y) : QPoint(mx, my);
}

QPoint TGameDocument::HexToGame(int hx, int hy) const {
    int x = 0, y = 0;
    shown_.HexToGame(ShownMap(), hx, hy, x, y);
    return {x, y};
}

QPoint TGameDocument::GameToHex(int x, int y) const {
    int hx = 0, hy = 0;
    shown_.GameToHex(ShownMap(), x, y, hx, hy);
    return {hx, hy};
}

TRegion* TGameDocument::RegionAtHex(int hx, int hy) const {
    const TMap* map = ShownMap();
    if (!map) return nullptr;
    const QPoint at = HexToGame(hx, hy);
    return map->FindRegion(at.x(), at.y());
}

QString TGameDocument::HexDescription(int hx, int hy) const {
    if (!game_) return {};
    if (const TRegion* r = RegionAtHex(hx, hy)) return QString::fromLocal8Bit(RegionTitle(*r));
    const QPoint at = HexToGame(hx, hy);
    // An unknown underworld hex at 12, 8 reads "(12,8,underworld) not known"; on the surface the
    // third part is empty.
    return QString("(%1,%2%3) not known")
        .arg(at.x())
        .arg(at.y())
        .arg(Level() == TLevel::Underworld ? ",underworld" : "");
}

QPoint TGameDocument::Selected() const {
    const TPoint p = settings_.CurrentGame.Selected;
    return {p.X, p.Y};
}

TRegion* TGameDocument::SelectedRegion() const {
    const TMap* map = ShownMap();
    const QPoint at = Selected();
    return map ? map->FindRegion(at.x(), at.y()) : nullptr;
}

void TGameDocument::Select(int x, int y, bool centre) {
    settings_.CurrentGame.Selected = {x, y};
    // Sent before centreRequested, so listeners have the new place when the map is asked to move.
    emit regionChanged();
    if (centre) emit centreRequested();
}

// In route mode the selection moves but regionChanged is not sent, so a planned step does not
// refresh the views as a selection does. In the other modes, give mode included, the click
// selects.
void TGameDocument::ClickPlace(int x, int y) {
    if (!game_) return;
    if (mode_ == TMapMode::Route) {
        settings_.CurrentGame.Selected = {x, y};
        emit routeClicked(x, y);
        return;
    }
    Select(x, y);
}

// Keeps a plain pointer into the current turn, which SetGame and SetTurn clear without sending
// unitChanged.
void TGameDocument::SetCurrentUnit(TUnit* unit) {
    if (unit == unit_) return;
    unit_ = unit;
    emit unitChanged();
}

void TGameDocument::SetMapMode(TMapMode mode) {
    if (mode == mode_) return;
    mode_ = mode;
    emit mapModeChanged(mode);
}

void TGameDocument::StartRoute(const std::string& word) {
    emit routeRequested(QString::fromStdString(word));
}

void TGameDocument::ChooseGiveTarget(TUnit& target) {
    emit giveTargetChosen(&target);
}

void TGameDocument::AddOrder(TUnit& unit, const std::string& text, bool repeatable) {
    AppendOrder(unit, text, repeatable, settings_.UnitGrid.RepeatingOrders);
    emit ordersChanged(&unit);
}

void TGameDocument::OrdersEdited(TUnit& unit) {
    emit ordersChanged(&unit);
}

bool TGameDocument::RepeatingOrders() const {
    return settings_.UnitGrid.RepeatingOrders;
}

void TGameDocument::SetRepeatingOrders(bool on) {
    // Returning early on an unchanged value keeps a switch that is set from the signal from
    // setting it off again.
    if (on == settings_.UnitGrid.RepeatingOrders) return;
    settings_.UnitGrid.RepeatingOrders = on;
    emit repeatingOrdersChanged(on);
}

// Replaces the whole set, so units missing from byUnit lose their earlier problems.
void TGameDocument::SetOrderProblems(std::map<int, std::vector<std::string>> byUnit) {
    problems_ = std::move(byUnit);
    emit problemsChanged();
}

std::vector<std::string> TGameDocument::ProblemsOf(const TUnit& unit) const {
    auto it = problems_.find(unit.Num);
    return it == problems_.end() ? std::vector<std::string>{} : it->second;
}

// Tests for an entry, not for its content: a unit listed with no texts still counts.
bool TGameDocument::HasProblems(const TUnit& unit) const {
    return problems_.count(unit.Num) != 0;
}

void TGameDocument::UnitsEdited() {
    emit unitsChanged();
}

void TGameDocument::MapEdited() {
    emit mapChanged();
}

void TGameDocument::Reselect() {
    emit regionChanged();
}

} // namespace hq
