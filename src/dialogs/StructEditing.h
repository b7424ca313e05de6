#pragma once

#include <vector>

namespace hq {

class TGame;
struct TStructData;

// Every object type the reports have shown, over all turns in turn and list order.
std::vector<TStructData*> ListedStructs(const TGame& game);

// The object editor's controls for one type.
struct TStructValues {
    int Type = 0;
    bool CanEnter = true;
    int Size = 0;
    bool Transport = false;
    int Capacity = 0;
    int Sailors = 0;
    friend bool operator==(const TStructValues&, const TStructValues&) = default;
};

TStructValues ReadStruct(const TStructData& type);
// Capacity and sailors are kept even for a type that stops being a transport.
void WriteStruct(TGame& game, TStructData& type, const TStructValues& values);

} // namespace hq
