/*
 * Keeps a game's turns in ascending order together with the index of the current one. Making a
 * turn current repaints its factions' markers, because the faction data has room for just one
 * marker colour. Folding a report turn hands its records, factions and regions to the history in
 * an order that keeps plain pointers valid, and then destroys the turn.
 */
#include "model/Game.h"

#include "model/Region.h"

#include <algorithm>

namespace hq {

TGame::TGame(std::string name) : Name(std::move(name)) {
    AddTurn(0);
    // The history knows no player's faction.
    Turns[0]->Factions.pop_back();
}

TGame::~TGame() {
    // Newest first: a later turn's map holds plain pointers to rows and regions that earlier turns
    // own.
    while (!Turns.empty())
        Turns.pop_back();
    AvFilters.clear();
}

TTurn& TGame::AddTurn(int num) {
    auto turn = std::make_unique<TTurn>(this, num);
    const auto at =
        std::find_if(Turns.begin(), Turns.end(), [num](const auto& t) { return t->Num > num; });
    // Taken before the insert, which invalidates the iterator. With turns 0, 3 and 5, a new 3 gets
    // index 2.
    const int index = static_cast<int>(at - Turns.begin());
    Turns.insert(at, std::move(turn));
    SetCurrent(index);
    return CurTurn();
}

void TGame::RemoveTurn(const TTurn* turn, const TTurn* current) {
    const auto it =
        std::find_if(Turns.begin(), Turns.end(), [&](const auto& t) { return t.get() == turn; });
    if (it == Turns.end() || it == Turns.begin()) return;
    Turns.erase(it);
    // Stays 0, the history, if the given current turn is no longer in the list.
    int index = 0;
    for (size_t i = 0; i < Turns.size(); ++i)
        if (Turns[i].get() == current) index = static_cast<int>(i);
    SetCurrent(index);
}

void TGame::SetCurrent(int index) {
    CurIndex = index;
    RepaintFactions();
}

void TGame::RepaintFactions() {
    for (auto& f : CurTurn().Factions)
        f->SetAttitude(f->Attitude, Colors);
}

template <class Store> static void MoveRecords(Store& from, Store& to) {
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
    // A faction whose number the history already has is not moved; it is destroyed when the list
    // is cleared below.
    for (auto& f : turn->Factions) {
        // The history knows no player's side.
        f->OwnSide = false;
        f->Report.reset();
        const bool known = std::any_of(history->Factions.begin(), history->Factions.end(),
                                       [&](const auto& h) { return h->Num == f->Num; });
        if (!known) history->Factions.push_back(std::move(f));
    }
    turn->Factions.clear();

    // Also the regions no row lists (the nexus): the history keeps them too.
    for (TMap* map : {turn->Overworld.get(), turn->Underworld.get()}) {
        // The local factions point at units and factions destroyed above, so these lists must be
        // empty before the regions pass to the history.
        map->ForEachOwnRegion([&](TRegion* r) {
            r->LocalFactions.clear();
            r->DescribingFactions.clear();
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
        // Set after the test, so the folded turn itself is passed over.
        later = later || t.get() == turn;
    }
    // The source maps die here with their rows, which is why the later turns had to copy them
    // first.
    history->Overworld->MergeFrom(std::move(turn->Overworld));
    history->Underworld->MergeFrom(std::move(turn->Underworld));

    // Remembered by address, since the erase shifts the indices.
    const TTurn* current = &game->CurTurn();
    auto it = std::find_if(game->Turns.begin(), game->Turns.end(),
                           [&](const auto& t) { return t.get() == turn; });
    if (it != game->Turns.end()) game->Turns.erase(it);
    if (current == turn) {
        game->SetCurrent(static_cast<int>(game->Turns.size()) - 1);
        return;
    }
    // The current turn has only changed its position: with turns 0, 5, 6 and the last current,
    // folding 5 takes CurIndex from 2 to 1.
    for (size_t i = 0; i < game->Turns.size(); ++i)
        if (game->Turns[i].get() == current) game->CurIndex = static_cast<int>(i);
}

} // namespace hq
