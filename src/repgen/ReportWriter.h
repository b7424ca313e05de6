#pragma once

#include "repgen/JsonText.h"
#include "repgen/RepGen.h"
#include "repgen/Text.h"
#include "repgen/World.h"

#include <array>
#include <string>
#include <vector>

namespace hq::repgen {

// A line of a battle; Wrap: wrapped at the width as long lines are, else written as it is.
struct TGenLine {
    std::string Text;
    bool Wrap = true;
};

// An error or event: the unit it is about (none: the faction's), its text without the
// unit, and for an event the server's category and the region it took place in.
struct TGenMessage {
    TGenMessage(const TGenUnit* unit, std::string text, std::string_view category = {})
        : Unit(unit), Text(std::move(text)), Category(category) {}
    TGenMessage(const TGenUnit* unit, std::string text, std::string_view category, TPos region)
        : Unit(unit), Text(std::move(text)), Category(category), HasRegion(true), Region(region) {}

    const TGenUnit* Unit = nullptr;
    std::string Text;
    std::string_view Category;
    bool HasRegion = false;
    TPos Region;
};

struct TGenSkillReport {
    int Id = 0;
    int Level = 1;
    std::string Text; // what follows "name [CODE] level: "
};

// An entry of a market or of the products: Amount -1 is unlimited, Price -1 none.
struct TGenOffer {
    std::string_view Name, Plural, Code;
    int Amount = 0;
    int Price = -1;
};

struct TGenMarket {
    std::vector<TGenOffer> Wanted, ForSale, Products;
};

// The faction's points and what its status counts.
struct TGenStatus {
    int War = 0, Trade = 0, Magic = 0;
    int Regions = 0, Mages = 0;
};

// Writes one faction's report of one turn of a world, as text or as the server's JSON.
class TReportWriter {
public:
    TReportWriter(const TGenWorld& world, const TRepGenOptions& options);
    std::string Write();
    std::string WriteJson();

private:
    // A region block of the report; the nexus is the block with Nexus set.
    struct TBlock {
        bool Nexus = false;
        TPos Pos;
        std::vector<int> Free; // units standing outside objects
    };
    struct TOwn {
        const TGenUnit* Unit;
        int Block;
        int Index; // into World.Units, -1 for nexus units
    };

    const TGenWorld& W;
    const TRepGenOptions& O;
    TText Out;
    TJsonText J;
    std::vector<TPos> Pos, Prev; // this turn's and last turn's positions of World.Units
    std::vector<TBlock> Blocks;
    std::vector<TOwn> Own;
    std::array<int, 256> Attitude{}; // declared attitude by faction number, 0 none
    int Month = 0;                   // 0 = January

    void Plan();
    bool Described(TPos p) const;
    int Mark(const TGenUnit& u) const;
    bool Foe(const TGenUnit& u) const;

    // What the report tells, whichever way it is written (Sections.cpp, RegionText.cpp).
    std::vector<TGenMessage> Errors() const;
    std::vector<std::vector<TGenLine>> Battles() const;
    std::vector<TGenMessage> Events() const;
    std::vector<TGenSkillReport> SkillReports() const;
    int Unclaimed() const;
    TGenStatus Status() const;
    std::vector<std::string> Orders(const TOwn& own) const; // the template's lines of a unit
    TGenMarket Market(TPos p) const;
    std::string MessageLine(const TGenMessage& m) const;

    // Header and faction-wide sections (Sections.cpp).
    void Header();
    void ErrorsSection();
    void BattlesSection();
    void EventsSection();
    void SkillSection();
    void AttitudesSection();
    void Template();

    // Region blocks (RegionText.cpp).
    void Region(const TBlock& b);
    void Nexus(const TBlock& b);
    void Exits(TPos p);
    void UnitsAndObjects(const TBlock& b);
    std::string Weather(TPos p) const;

    // The JSON rendering (JsonSections.cpp, JsonRegions.cpp).
    void JsonAdministrative();
    void JsonAttitudes();
    void JsonMessages(std::string_view key, const std::vector<TGenMessage>& list);
    void JsonSkillReports();
    void JsonStatus();
    void JsonRegion(const TBlock& b);
    void JsonCoordinates(TPos p, bool nexus);
    void JsonSettlement(const TGenRegion& r);
    void JsonRegionRef(TPos p, bool withTown);
    void JsonOffers(std::string_view key, const std::vector<TGenOffer>& offers);
    void JsonUnits(const std::vector<int>& units, bool nexus);
    void JsonObject(const TGenObject& o);
    void JsonItems(const TGenUnit& u);
    void JsonFlags(const TGenUnit& u);
    void JsonUnit(const TGenUnit& u);

    // Texts shared by the sections (UnitText.cpp, RegionText.cpp).
    std::string RegionRef(TPos p, bool withTown) const;
    std::string RegionHeader(TPos p) const;
    std::string ItemsText(const TGenUnit& u) const;
    std::string FlagsText(const TGenUnit& u) const;
    std::string DetailsText(const TGenUnit& u) const; // ". Weight: ... Can Study: ..."
    std::string OwnLine(const TGenUnit& u) const;     // with the faction, without the "* "
    std::string TemplateLine(const TGenUnit& u) const;
    std::string OtherLine(const TGenUnit& u) const;
    std::string BattleLine(const TGenUnit& u) const;
    std::string NameNum(const TGenUnit& u) const;
    std::string FactionRef(int faction) const;
};

inline constexpr const char* NexusDescription =
    "The Nexus is a quiet hall between the worlds, lit by no sun. Its doors open on distant "
    "cities; whoever steps through them will not find the way back.";

// What a unit's items weigh and can carry walking and riding.
void UnitLoad(const TGenUnit& u, int& weight, int& walk, int& ride);

// The silver a region's entertainers may earn.
inline int Entertainment(const TGenRegion& r) {
    return r.Silver / 20 + 1;
}

std::string ItemText(std::string_view name, std::string_view plural, std::string_view code,
                     int amount);

} // namespace hq::repgen
