#pragma once

// The JSON report's reader, which builds the turn from the walked report through the text
// reader's own steps (JsonReportReader.cpp, and as it streams in, JsonStreamReader.cpp).
#include "model/WordTables.h"
#include "report/JsonReportWalk.h"
#include "report/RepRead.h"
#include "report/ReportReader.h"
#include "text/AtlaDate.h"

#include <functional>
#include <optional>
#include <span>

namespace hq {

namespace jsonread {

// A count or number of the report, as Bounded takes those of the text.
inline int Count(std::int64_t value, std::string_view what) {
    if (value == JsonMissing) throw ENaN("Number expected, but not found in " + std::string(what));
    if (value < 0 || value > MaxReportNumber)
        throw EOutOfRange("Number out of range in " + std::string(what));
    return static_cast<int>(value);
}

inline int DateTurn(std::string_view month, std::int64_t year) {
    bool known = false;
    for (int m = 1; m <= 12; ++m)
        known = known || MonthNames[m] == month;
    if (!known || year < 1 || year > MaxYear)
        throw EWrongRep("The report's date cannot be read: \"" + std::string(month) + ", Year " +
                        (year == JsonMissing ? std::string() : std::to_string(year)) + "\"");
    return DateToTurn(std::string(month), static_cast<int>(year));
}

inline std::string UnitName(std::int64_t num) {
    return "unit " + (num == JsonMissing ? std::string("without number") : std::to_string(num));
}

template <class T> std::span<const T> Part(const std::vector<T>& list, TJsonRange range) {
    return std::span<const T>(list).subspan(range.Begin, range.End - range.Begin);
}

} // namespace jsonread

// The walked report, kept for each thread: a report's lists, of some thousand entries,
// would otherwise be allocated anew, and fresh pages cost more than the walk.
inline TJsonReport& Storage() {
    thread_local TJsonReport report;
    report.Reset();
    return report;
}

// Builds the turn from the walked report through the text reader's own steps, in the
// order the text reader takes them, so that records, regions and units come out alike.
class TJsonReportReader {
public:
    TJsonReportReader(TGame& game, TStringList& log) : Text(game, TStringList(), log) {}

    TReadResult Read(std::string_view json, const std::string& name);
    // The same as the document streams in from read (see TJsonParse::WalkStream); nothing
    // when it must be read whole, the game and the log left as they were.
    std::optional<TReadResult> ReadStream(const std::function<size_t(char*, size_t)>& read,
                                          const std::string& name, size_t piece = JsonStreamPiece);

private:
    void ReadHeader();
    void ReadHeaderStart();
    void ReadPoints();
    void ReadSkillReports();
    void ReadSkillReportsAfterUnits();
    void ReadUnclaimed();
    void CheckAttitudes();
    // The steps after the regions, the same for both ways of reading.
    void ReadRest(TReadResult& result);
    void ReadAttitudes();
    void ReadRegions();
    void ReadRegion(const TJsonRegion& j);
    void ReadMarkets(TRegion& r, const TJsonRegion& j);
    void ReadObject(TRegion& r, const TJsonObject& j);
    void ReadUnit(TRegion& r, TStruct* object, const TJsonUnit& j);
    void CheckUnit(const TJsonUnit& j) const;
    void ReadMessages(const std::vector<TJsonMessage>& list, TStringList TTurn::*turnList,
                      TMessageList TUnit::*unitList);
    void ReadEventRefs();
    void ReadBattles();
    void ReadStatistics();
    TRegion* PlaceRegion(const TJsonRef& ref, TRegionRef kind);
    TItemData* Item(const TJsonItem& j);
    void ReadItems(TItemList& list, TJsonRange range);
    TSkillData* Skill(const TJsonSkill& j);

    TReportReader Text;
    TJsonReport& Rep = Storage();
    int OwnWithoutOrders = 0;
};

} // namespace hq
