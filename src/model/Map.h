#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace hq {

struct TRegion;
struct TTurn;

// The two levels of the world the program keeps: the surface and the underworld.
enum class TLevel { Surface, Underworld };
inline constexpr TLevel Levels[] = {TLevel::Surface, TLevel::Underworld};
constexpr int LevelIndex(TLevel level) {
    return level == TLevel::Underworld ? 1 : 0;
}
constexpr TLevel OtherLevel(TLevel level) {
    return level == TLevel::Underworld ? TLevel::Surface : TLevel::Underworld;
}

// No world reaches beyond this in any direction. Readers refuse coordinates outside
// it, and a map never grows a row or column there, so row offsets cannot overflow
// and a bad number in a file cannot make a map allocate billions of rows.
inline constexpr int MaxCoordinate = 65536;
inline constexpr bool IsValidCoordinate(int x, int y) {
    return x >= -MaxCoordinate && x <= MaxCoordinate && y >= -MaxCoordinate && y <= MaxCoordinate;
}

// One row of a map: the regions of one y in ascending x. A row belongs to the
// turn at its head; later turns share it until they write into it.
struct TRow {
    TTurn* Turn = nullptr;
    std::vector<TRegion*> Regions;
};

// One level of the world as one turn knows it. A new turn's map shares the
// previous turn's rows and regions and copies only what its report touches.
class TMap {
public:
    TMap(TTurn* turn, const TMap* source);
    ~TMap();
    TMap(const TMap&) = delete;
    TMap& operator=(const TMap&) = delete;

    std::vector<TRow*> Rows; // index y - MinY; null for a row without regions
    int MinX = 0, MaxY = 0, MaxX = 0, MinY = 0;
    TTurn* Turn = nullptr;

    bool IsEmpty() const { return Rows.empty(); }
    // Whether the record is this map's to write into (made or taken over by it).
    bool Owns(const TRegion* region) const;
    TRegion* FindRegion(int x, int y) const;
    // Both throw std::out_of_range for coordinates that are not IsValidCoordinate.
    TRegion* AddRegion(int x, int y);
    TRow* Row(int x, int y);
    // A region of this map's turn that no row lists (an exit that must not
    // take the place of the region already standing at its coordinates).
    TRegion* AddDetachedRegion(int x, int y);
    // Takes a region out of its row; it stays owned by the map that made it.
    void DetachRegion(TRegion* region);
    // Takes its own copy of every row that the given turn owns, so that turn can go.
    void AdoptRowsOf(const TTurn* turn);
    // Moves the source's own regions into this (history) map, as records of the source's
    // turn, and destroys the source. No region is destroyed: exits of this map and of
    // later turns may lead to any.
    void MergeFrom(std::unique_ptr<TMap> source);
    // Takes over the map of an ally's report of the same month, made from this one: a
    // region it lists where this map has no record of its own becomes this map's; one where
    // this map has its own is folded into that one by merge(own, other) and is returned with
    // the one it was folded into, as no map's own: the caller lets it go once nothing leads
    // to it.
    struct TFolded {
        std::unique_ptr<TRegion> Record;
        TRegion* Into = nullptr;
    };
    std::vector<TFolded> Absorb(TMap& source,
                                const std::function<void(TRegion& own, TRegion& other)>& merge);

    template <class F> void ForEachRegion(F&& f) const {
        for (const TRow* row : Rows)
            if (row)
                for (TRegion* r : row->Regions)
                    f(r);
    }
    // Every region this map owns, also those no row lists.
    template <class F> void ForEachOwnRegion(F&& f) const {
        for (const auto& r : ownRegions_)
            f(r.get());
    }

private:
    // Takes a record of another map of the same month: listed (in place of a record this map
    // does not own) or not. Returns the record this map owns at its hex, if any.
    TRegion* Adopt(std::unique_ptr<TRegion> region, bool list);
    std::unique_ptr<TRegion> NewRegion(int x, int y);
    static size_t LowerBound(const TRow& row, int x);

    std::vector<std::unique_ptr<TRow>> ownRows_;
    std::vector<std::unique_ptr<TRegion>> ownRegions_;
};

} // namespace hq
