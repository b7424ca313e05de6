#pragma once

#include "model/Game.h"
#include "model/Region.h"
#include "report/RepRead.h"
#include "text/MyStrings.h"
#include "text/TextFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace hq {

class TGameBackup;

// Makes men of the game's item records without a type that the current turn's rule set (the
// standard rules when its header names none) knows as races.
void GiveRuleTypes(TGame& game);

// Where a region reference stands: a block header describes the region, an exit
// or a battle only names it.
enum class TRegionRef { Block, Exit, Battle };
// A region reference taken apart: "terrain (x,y[,underworld]) in Province[, contains Town [type]]".
struct TRegionRefParts {
    std::string_view Terrain;
    int X = 0;
    int Y = 0;
    bool Underworld = false;
    std::string_view Name;
    bool Settled = false; // it names a settlement
    std::string_view TownName;
    int TownType = 0;
};
// The region of a battle's opening line ("... in terrain (x,y) in Province!"), if it names one.
std::optional<std::string> BattleRegionRef(const std::string& line);

// An item entry taken apart: "2 swords [SWOR] at $50" gives 2, "swords", "SWOR" and 50.
struct TItemText {
    int Amount = 1;
    std::string_view Name;
    std::string_view Code;
    int Price = 0;
};
// Reads the numbers of an item entry; raises ENaN naming the entry when one is missing.
TItemText SplitItem(std::string_view text);

// A skill entry taken apart: "combat [COMB] 2 (90)".
struct TSkillText {
    std::string_view Name;
    std::string_view Code;
    int Level = 1;
    int Days = 0;
};

// A unit line taken apart, as views into it, before anything of it enters the turn.
struct TUnitLine {
    enum class TSkillKind { Skill, CombatSpell, CanStudy };
    std::string_view Name;
    int Num = 0;
    bool OnGuard = false;
    std::string_view FactionName; // with FactionNum >= 0 when the line shows the faction
    int FactionNum = -1;
    std::vector<std::pair<int, std::string_view>> NamedFactions; // "Faction 12" items
    TUnitFlags Flags;
    std::uint8_t Consume = 0;
    std::vector<TItemText> Items;
    std::vector<std::pair<TSkillKind, TSkillText>> Skills; // in the order of the line
    std::string_view Description;
};

// A set of records, as open addressing in one array: a report puts every region of its
// blocks into one, and a node and a list for each would cost more than the reading.
class TRecordSet {
public:
    // Whether the record was not in the set yet.
    bool Insert(const void* record) {
        if (2 * (count_ + 1) > slots_.size()) Grow();
        const size_t mask = slots_.size() - 1;
        for (size_t i = Slot(record, mask);; i = (i + 1) & mask) {
            if (slots_[i] == record) return false;
            if (!slots_[i]) {
                slots_[i] = record;
                ++count_;
                return true;
            }
        }
    }

private:
    static size_t Slot(const void* record, size_t mask) {
        const auto bits = reinterpret_cast<std::uintptr_t>(record);
        return static_cast<size_t>((bits >> 4) * 0x9E3779B97F4A7C15ULL >> 20) & mask;
    }
    void Grow() {
        std::vector<const void*> old(std::max<size_t>(64, 2 * slots_.size()), nullptr);
        old.swap(slots_);
        count_ = 0;
        for (const void* r : old)
            if (r) Insert(r);
    }

    std::vector<const void*> slots_;
    size_t count_ = 0;
};

// Records of one report by their codes or names (Key names the field): a report names
// the same few tens of thousands of times. A key of up to eight characters is one number,
// which finds its record in a small table before the map is asked.
template <class Record, std::string Record::*Key> class TRecordsByKey {
public:
    // The record of key; add(key) makes it the first time.
    template <class Add> Record* Get(std::string_view key, Add&& add) {
        std::uint64_t packed = 0;
        const bool small = Pack(key, packed);
        TFront& front = front_[Slot(packed)];
        if (small && front.Found && front.Packed == packed && front.Size == key.size())
            return front.Found;
        auto found = all_.find(key);
        if (found == all_.end()) {
            Record* record = add(key);
            found = all_.emplace(record->*Key, record).first;
        }
        if (small) front = {packed, key.size(), found->second};
        return found->second;
    }

private:
    struct TFront {
        std::uint64_t Packed = 0;
        size_t Size = 0;
        Record* Found = nullptr;
    };
    static bool Pack(std::string_view key, std::uint64_t& packed) {
        if (key.empty() || key.size() > 8) return false;
        for (char c : key)
            packed = packed << 8 | static_cast<unsigned char>(c);
        return true;
    }
    static size_t Slot(std::uint64_t packed) {
        return static_cast<size_t>((packed * 0x9E3779B97F4A7C15ULL) >> 58);
    }

    std::array<TFront, 64> front_{};
    std::unordered_map<std::string_view, Record*> all_;
};

// Reads one report's lines into the current turn. The section readers share
// the lines and the current line index, and leave it where their section ended.
class TReportReader {
public:
    // Over the lines of a whole report text, or over lines already split.
    TReportReader(TGame& game, TFileBytes text, TStringList& log);
    TReportReader(TGame& game, TStringList lines, TStringList& log);
    ~TReportReader();

    TReadResult Read(const std::string& name);

private:
    // The JSON report's reader builds the turn through the same steps.
    friend class TJsonReportReader;

    // Line access.
    std::string_view GetLine() const {
        if (RepIndex >= LineCount() || RepIndex < 0) [[unlikely]]
            NoLine();
        return RepLines[RepIndex];
    }
    [[noreturn]] void NoLine() const;
    void NextLine() { ++RepIndex; }
    void PrevLine() { --RepIndex; }
    bool FindFromHere(std::string_view key, int limit = -1);
    std::string ReadLongLine();
    // The same without a copy when the line does not continue; buffer holds a joined line.
    std::string_view ReadLongLine(std::string& buffer);
    void LogError(const std::string& message);
    void LogLine(const std::string& line) { Log.push_back(line); }
    int LineCount() const { return static_cast<int>(RepLines.size()); }
    bool LinesRemain() const { return RepIndex < LineCount(); }

    // Header and turn sections.
    void ReadHeader();
    // Adds the report's turn, keeping what a failure must put back; raises EWrongRep
    // when the game already holds the month.
    void StartTurn(int turn);
    // Runs one section; a missing number is logged, anything else fails the report.
    void Step(TReadResult& result, const std::function<void()>& body);
    // Takes a failed report's turn out again and logs the outcome; returns the result.
    TReadResult Finish(TReadResult result);
    // Takes the turn out again, leaving the game as it was before the report.
    void Discard();
    int ReadDate();
    void SkipCommentLines();
    void ReadSkillReports();
    void ReadAttitudes();
    void ReadUnclaimed();
    void ReadMessages(TStringList TTurn::*turnList, TMessageList TUnit::*unitList);
    void ReadBattles();
    TSkillData* ReadSkillData(std::string_view text);
    TSkill ReadSkill(std::string_view text);
    TFaction* ReadFaction(std::string_view text);

    // Region blocks.
    void ReadRegions();
    void ReadRegion(int blockEnd);
    TRegion* ReadRegionHeader(std::string_view text, TRegionRef ref);
    TRegion* PlaceRegion(const TRegionRefParts& parts, TTerrainData* terrain, TRegionRef ref);
    TTerrainData* TerrainRecord(std::string_view name);
    TRegion* DetachedRegion(TMap& map, bool underworld, int x, int y, bool nexus);
    void ReadWeather(TRegion& r);
    TWeatherData* WeatherRecord(std::string_view name);
    void ReadExits(TRegion& r);
    void CarryOver(TRegion& r);
    TItem ReadItem(std::string_view text);
    TItemData* ReadItemData(const TItemText& entry);
    int FindDashedLine(int from) const;

    // Units and objects.
    void ReadUnit(TRegion& region, TStruct* object);
    void ReadObject(TRegion& region);
    // The faction a unit is listed under: the unknown one for a number below 0.
    TFaction* UnitFaction(int num, std::string_view name);
    // Gives a unit whose lists are read to its owner, its region and its object.
    TUnit* AddUnit(TFaction& owner, std::unique_ptr<TUnit> unit);
    TStructData* ObjectType(const std::string& name);
    TStruct* AddObject(TRegion& region, std::string_view name, int num, TStructData* type,
                       int needs);
    TSkillData* SkillRecord(const TSkillText& skill);
    void IndexUnits();

    TGame& Game;
    TTurn* Turn = nullptr;      // made by the header
    TFaction* Player = nullptr; // the turn's player's faction
    TFileBytes text_;           // the report, when read as one text
    TStringList ownedLines_;    // the report, when given as lines
    std::string decoded_;       // the report, when decoded from quoted-printable mail
    std::vector<std::string_view> RepLines;
    bool Contiguous = false; // RepLines are views in order into text_ or decoded_
    int RepIndex = 0;
    int ErrorCount = 0;
    TStringList& Log;
    int TemplateIndex = 0;                          // the "Orders Template" line, or the line count
    int RegionsStart = 0;                           // where its search started
    std::vector<std::pair<int, TUnit*>> UnitsByNum; // sorted by number
    std::unordered_set<TRegion*> BattlesRead;
    TRecordSet Described; // the regions of this report's blocks
    // Records no row lists: the nexus where a real hex stands, and the real hex
    // where the nexus stands.
    std::map<std::tuple<bool, int, int, bool>, TRegion*> Detached;
    // The game as it was before the header made the turn, for a report that fails.
    std::unique_ptr<TGameBackup> Backup;
    const TTurn* Previous = nullptr; // the turn current before
    TUnitLine UnitParts;             // kept between units for its lists' storage
    // Joined lines of the block being read, kept to spare their allocations.
    std::string UnitText, HeaderText, RegionRef, ListText;
    // Records met in this report, keyed by views of their own codes and names.
    TRecordsByKey<TItemData, &TItemData::Code> ItemsByCode;
    TRecordsByKey<TTerrainData, &TTerrainData::Name> TerrainsByName;
    TRecordsByKey<TWeatherData, &TWeatherData::Name> WeathersByName;
};

// A count or number of the report (amount, price, level, unit or faction
// number): raises EOutOfRange, naming the line, unless it is 0..MaxReportNumber.
int Bounded(int value, std::string_view line);

bool IsUnitLine(std::string_view line);
bool IsForeignUnitMarker(std::string_view line);

} // namespace hq
