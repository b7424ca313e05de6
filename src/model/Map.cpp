/*
 * Implements a map whose rows and regions are shared between turns until one writes. A new map
 * copies only the row pointers; Row() then makes a private copy of a row before it is changed, and
 * AddRegion() puts a fresh record in place of another map's. Rows point at regions without owning
 * them, while the lists of own rows and own regions keep both alive. Absorb() and MergeFrom() join
 * two maps by handing over those owned regions.
 */
#include "model/Map.h"

#include "model/Region.h"
#include "model/Turn.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace hq {

static void CheckCoordinate(int x, int y) {
    if (!IsValidCoordinate(x, y))
        throw std::out_of_range("The coordinates (" + std::to_string(x) + "," + std::to_string(y) +
                                ") lie outside any world.");
}

TMap::TMap(TTurn* turn, const TMap* source) : Turn(turn) {
    if (!source) return;
    Rows = source->Rows;
    MinX = source->MinX;
    MaxY = source->MaxY;
    MaxX = source->MaxX;
    MinY = source->MinY;
    // The nexus belongs only to the turn that stood in it.
    std::vector<TRegion*> nexus;
    // Gathered first and detached afterwards, because DetachRegion replaces rows and erases from
    // them.
    ForEachRegion([&](TRegion* r) {
        if (r->IsNexus()) nexus.push_back(r);
    });
    for (TRegion* r : nexus)
        DetachRegion(r);
}

TMap::~TMap() = default;

std::unique_ptr<TRegion> TMap::NewRegion(int x, int y) {
    auto region = std::make_unique<TRegion>();
    region->X = x;
    region->Y = y;
    region->TurnNum = Turn ? Turn->Num : 0;
    region->Owner = this;
    return region;
}

bool TMap::Owns(const TRegion* region) const {
    return region && region->Owner == this;
}

size_t TMap::LowerBound(const TRow& row, int x) {
    // Gives the first region at or beyond x, which is also where a new one belongs: for x 5 among
    // 2, 4, 8 it is index 2.
    auto it = std::lower_bound(row.Regions.begin(), row.Regions.end(), x,
                               [](const TRegion* r, int v) { return r->X < v; });
    return static_cast<size_t>(it - row.Regions.begin());
}

TRegion* TMap::FindRegion(int x, int y) const {
    // An empty map has all bounds at 0, so without the first test (0, 0) would reach into the
    // empty Rows.
    if (IsEmpty() || y < MinY || y > MaxY || x < MinX || x > MaxX) return nullptr;
    const TRow* row = Rows[y - MinY];
    if (!row) return nullptr;
    const size_t i = LowerBound(*row, x);
    if (i < row->Regions.size() && row->Regions[i]->X == x) return row->Regions[i];
    return nullptr;
}

TRow* TMap::Row(int x, int y) {
    CheckCoordinate(x, y);
    if (IsEmpty()) {
        MinX = MaxX = x;
        MinY = MaxY = y;
        Rows.push_back(nullptr);
    }
    if (y < MinY) {
        // With MinY 3 and y 1, two null rows go in front, and index 0 then stands for y 1.
        Rows.insert(Rows.begin(), MinY - y, nullptr);
        MinY = y;
    } else if (y > MaxY) {
        Rows.insert(Rows.end(), y - MaxY, nullptr);
        MaxY = y;
    }
    TRow*& entry = Rows[y - MinY];
    // Copy on write: a row of another turn is replaced in this map only, and its owner keeps the
    // old one. The copy holds the same region pointers, so the regions themselves are still
    // shared.
    if (!entry || entry->Turn != Turn) {
        auto row = std::make_unique<TRow>();
        row->Turn = Turn;
        if (entry) row->Regions = entry->Regions;
        entry = row.get();
        ownRows_.push_back(std::move(row));
    }
    MinX = std::min(MinX, x);
    MaxX = std::max(MaxX, x);
    return entry;
}

TRegion* TMap::AddRegion(int x, int y) {
    TRow* row = Row(x, y);
    size_t i = LowerBound(*row, x);
    // Another turn's record stays as it is with its owner; this turn gets its own.
    if (i < row->Regions.size() && row->Regions[i]->X == x && !Owns(row->Regions[i]))
        row->Regions.erase(row->Regions.begin() + i);
    // The erase above leaves i at the place where the new region belongs, so a replaced record and
    // a missing one are both handled here.
    if (i >= row->Regions.size() || row->Regions[i]->X != x) {
        auto region = NewRegion(x, y);
        row->Regions.insert(row->Regions.begin() + i, region.get());
        ownRegions_.push_back(std::move(region));
    }
    return row->Regions[i];
}

TRegion* TMap::AddDetachedRegion(int x, int y) {
    CheckCoordinate(x, y);
    ownRegions_.push_back(NewRegion(x, y));
    return ownRegions_.back().get();
}

void TMap::DetachRegion(TRegion* region) {
    // A region that no row lists, or whose hex another record holds, is left alone.
    if (FindRegion(region->X, region->Y) != region) return;
    // Fetched through Row() so that a shared row is copied first and the other turn still lists
    // the region.
    TRow* row = Row(region->X, region->Y);
    row->Regions.erase(row->Regions.begin() + LowerBound(*row, region->X));
    if (row->Regions.empty())
        Rows[region->Y - MinY] = nullptr; // rows never stay empty; ownRows_ still holds it
}

void TMap::AdoptRowsOf(const TTurn* turn) {
    for (TRow*& entry : Rows) {
        if (!entry || entry->Turn != turn) continue;
        // Only the list is copied; its regions still belong to the given turn's map and must be
        // kept alive by whoever takes them over.
        auto row = std::make_unique<TRow>(*entry);
        row->Turn = Turn;
        entry = row.get();
        ownRows_.push_back(std::move(row));
    }
}

// Whether a folded record takes the place of the one at its hex: not of a later report's
// (an old report may be read again), nor of a described one when only exits made it.
static bool Replaces(const TRegion& folded, const TRegion& standing) {
    // A record described in turn 5 never displaces one from turn 8. Between equal turns the folded
    // one wins, unless it lacks full info and the standing one has it.
    return standing.DescribedTurn <= folded.DescribedTurn &&
           (folded.FullInfo || !standing.FullInfo);
}

TRegion* TMap::Adopt(std::unique_ptr<TRegion> region, bool list) {
    TRegion* r = region.get();
    r->Owner = this;
    if (list) {
        TRow* row = Row(r->X, r->Y);
        const size_t i = LowerBound(*row, r->X);
        if (i < row->Regions.size() && row->Regions[i]->X == r->X)
            row->Regions[i] = r;
        else
            row->Regions.insert(row->Regions.begin() + static_cast<std::ptrdiff_t>(i), r);
    }
    ownRegions_.push_back(std::move(region));
    return r;
}

std::vector<TMap::TFolded> TMap::Absorb(TMap& source,
                                        const std::function<void(TRegion&, TRegion&)>& merge) {
    std::vector<TFolded> folded;
    std::vector<std::unique_ptr<TRegion>> taken = std::move(source.ownRegions_);
    source.ownRegions_.clear();
    for (auto& owned : taken) {
        TRegion* region = owned.get();
        // The source's rows are left untouched, so they can still tell listed records from
        // detached ones.
        const bool listed = source.FindRegion(region->X, region->Y) == region;
        TRegion* mine = listed ? FindRegion(region->X, region->Y) : nullptr;
        // A nexus and an ordinary region at the same hex are not folded together; the newcomer is
        // then adopted without being listed.
        const bool fold = mine && Owns(mine) && mine->IsNexus() == region->IsNexus();
        if (fold) {
            merge(*mine, *region);
            // With no owner, Owns() is false for it in both maps.
            region->Owner = nullptr;
            folded.push_back({std::move(owned), mine});
            continue;
        }
        Adopt(std::move(owned), listed && !(mine && Owns(mine)));
    }
    return folded;
}

void TMap::MergeFrom(std::unique_ptr<TMap> source) {
    if (!source) return;
    const int turn = source->Turn ? source->Turn->Num : 0;
    // Every region the source made stays alive here, also one no row lists. The
    // nexus stays unlisted, and so does a record that does not replace the one at
    // its hex.
    for (auto& owned : source->ownRegions_) {
        TRegion* region = owned.get();
        region->TurnNum = 0;
        // Set before Replaces() runs, which compares this number.
        region->DescribedTurn = turn;
        region->Owner = this;
        if (!region->IsNexus()) {
            TRow* row = Row(region->X, region->Y);
            const size_t i = LowerBound(*row, region->X);
            if (i >= row->Regions.size() || row->Regions[i]->X != region->X)
                row->Regions.insert(row->Regions.begin() + i, region);
            else if (Replaces(*region, *row->Regions[i]))
                row->Regions[i] = region; // the older record stays owned here
        }
        ownRegions_.push_back(std::move(owned));
    }
    source->ownRegions_.clear();
    source.reset();
}

} // namespace hq
