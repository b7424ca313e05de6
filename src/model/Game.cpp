#include "model/Game.h"

#include "model/Region.h"

#include <algorithm>

namespace hq {

std::unique_ptr<TGame> CurGame;
TTurn* CurTurn = nullptr;
TFactionList* CurFactions = nullptr;
TFaction* PlayerFaction = nullptr;
std::array<TMap*, 2> CurMaps{};
TTurn* HistoryTurn = nullptr;
int DefaultAttitude = 3;

static void ClearCurrent() {
    CurTurn = nullptr;
    CurFactions = nullptr;
    PlayerFaction = nullptr;
    CurMaps = {};
}

TGame::TGame(std::string name) : Name(std::move(name)) {
    AddTurn(0);
    // The history knows no player's faction.
    Turns[0]->Factions.pop_back();
    HistoryTurn = Turns[0].get();
    PlayerFaction = nullptr;
}

TGame::~TGame() {
    const bool current = HistoryTurn && !Turns.empty() && HistoryTurn == Turns[0].get();
    while (!Turns.empty())
        Turns.pop_back();
    AvFilters.clear();
    if (current) {
        HistoryTurn = nullptr;
        ClearCurrent();
    }
}

void TGame::AddTurn(int num) {
    auto turn = std::make_unique<TTurn>(this, num);
    const auto at = std::find_if(Turns.begin(), Turns.end(),
                                 [num](const auto& t) { return t->Num > num; });
    const int index = static_cast<int>(at - Turns.begin());
    Turns.insert(at, std::move(turn));
    SetCurrent(index);
}

void TGame::SetCurrent(int index) {
    CurIndex = index;
    CurTurn = Turns[index].get();
    CurFactions = &CurTurn->Factions;
    // The history has no player's faction: its second faction is just another one.
    PlayerFaction = CurTurn->Num != 0 && CurTurn->Factions.size() > 1 ? CurTurn->Factions[1].get() : nullptr;
    CurMaps = {CurTurn->Overworld.get(), CurTurn->Underworld.get()};
    for (auto& f : CurTurn->Factions)
        f->SetAttitude(f->Attitude);
}

template <class Store>
static void MoveRecords(Store& from, Store& to) {
    for (auto& record : from.TakeAll())
        to.Add(std::move(record));
}

void MergeIntoHistory(TTurn* turn) {
    TGame* game = turn->Game;
    TTurn* history = game->Turns[0].get();

    for (auto& d : turn->FactionData)
        history->FactionData.push_back(std::move(d));
    turn->FactionData.clear();
    MoveRecords(turn->Items, history->Items);
    MoveRecords(turn->Skills, history->Skills);
    MoveRecords(turn->Structs, history->Structs);
    MoveRecords(turn->Terrains, history->Terrains);
    MoveRecords(turn->Weathers, history->Weathers);

    // Units go first; the regions' lists of them are emptied below.
    for (auto& f : turn->Factions)
        f->Units.clear();
    for (auto& f : turn->Factions) {
        const bool known = std::any_of(history->Factions.begin(), history->Factions.end(),
                                       [&](const auto& h) { return h->Num == f->Num; });
        if (!known)
            history->Factions.push_back(std::move(f));
    }
    turn->Factions.clear();

    for (TMap* map : {turn->Overworld.get(), turn->Underworld.get()}) {
        map->ForEachRegion([&](TRegion* r) {
            if (r->TurnNum != turn->Num)
                return;
            r->LocalFactions.clear();
            for (auto& s : r->Structs)
                s->Units.clear();
        });
    }
    // A later turn made from this one shares its rows; it keeps copies of them.
    bool later = false;
    for (auto& t : game->Turns) {
        if (later) {
            t->Overworld->AdoptRowsOf(turn);
            t->Underworld->AdoptRowsOf(turn);
        }
        later = later || t.get() == turn;
    }
    history->Overworld->MergeFrom(std::move(turn->Overworld));
    history->Underworld->MergeFrom(std::move(turn->Underworld));

    const bool wasCurrent = CurTurn == turn;
    auto it = std::find_if(game->Turns.begin(), game->Turns.end(),
                           [&](const auto& t) { return t.get() == turn; });
    if (it != game->Turns.end())
        game->Turns.erase(it);
    if (wasCurrent) {
        game->SetCurrent(static_cast<int>(game->Turns.size()) - 1);
        return;
    }
    for (size_t i = 0; i < game->Turns.size(); ++i)
        if (game->Turns[i].get() == CurTurn)
            game->CurIndex = static_cast<int>(i);
}

TGame& NewGame(const std::string& name) {
    CloseGame();
    CurGame = std::make_unique<TGame>(name);
    return *CurGame;
}

void CloseGame() {
    CurGame.reset();
    HistoryTurn = nullptr;
    ClearCurrent();
}

} // namespace hq
