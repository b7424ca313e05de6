#pragma once

#include <map>
#include <string>
#include <vector>

// A deliberately independent reading of a generated report, just deep enough to check the
// shapes the report reader relies on.

enum { lvSurface = 0, lvUnder = 1, lvNexus = 2 };

struct TRef {
    std::string Terrain, Province;
    int X = 0, Y = 0, Level = lvSurface;
    std::string Key() const {
        return std::to_string(Level) + ":" + std::to_string(X) + "," + std::to_string(Y);
    }
};

struct TShapeBlock {
    TRef Ref;
    std::vector<std::pair<int, TRef>> Exits; // direction 1..6 and where it leads
    std::vector<int> OwnUnits, OtherUnits;
};

struct TShape {
    std::vector<std::string> Lines;
    std::vector<TShapeBlock> Blocks;
    std::vector<int> TemplateUnits;
    std::map<int, std::vector<std::string>> Orders;
    std::map<std::string, int> Sections; // heading -> line index
    std::vector<std::string> Messages;   // errors and events, joined
    std::vector<std::string> BattleStarts;
    std::vector<std::string> UnitNames; // of the unit lines in region blocks
};

TShape ParseShape(const std::string& text);
// Reads «terrain (x,y[,underworld|,nexus]) in Province» at the start of the text.
bool ParseRef(const std::string& text, TRef& ref);
// The first «(number)» of a line: the unit number of unit lines and messages.
int FirstNumber(const std::string& text);
