#pragma once

#include "repgen/RepGen.h"
#include "repgen/Text.h"
#include "repgen/World.h"

#include <array>
#include <string>
#include <vector>

namespace hq::repgen {

// Writes one faction's report of one turn of a world.
class TReportWriter {
public:
    TReportWriter(const TGenWorld& world, const TRepGenOptions& options);
    std::string Write();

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
    std::vector<TPos> Pos, Prev; // this turn's and last turn's positions of World.Units
    std::vector<TBlock> Blocks;
    std::vector<TOwn> Own;
    std::array<int, 256> Attitude{}; // declared attitude by faction number, 0 none
    int Month = 0;                   // 0 = January

    void Plan();
    bool Described(TPos p) const;
    int Mark(const TGenUnit& u) const;
    bool Foe(const TGenUnit& u) const;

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
    std::string Markets(TPos p, std::string& wanted, std::string& forSale) const;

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

std::string ItemText(std::string_view name, std::string_view plural, std::string_view code,
                     int amount);

} // namespace hq::repgen
