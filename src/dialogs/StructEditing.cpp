/*
 * Collects the object types to list, and copies the editor's values out of a record and back.
 */
#include "dialogs/StructEditing.h"

#include "dialogs/KeepInHistory.h"
#include "model/Game.h"

#include <algorithm>

namespace hq {

std::vector<TStructData*> ListedStructs(const TGame& game) {
    std::vector<TStructData*> types;
    for (const auto& t : game.Turns)
        for (TStructData* d : t->Structs)
            if (!d->Unseen) types.push_back(d);
    return types;
}

TStructValues ReadStruct(const TStructData& type) {
    // The values are positional and must follow the field order of TStructValues.
    return {type.Type, type.CanEnter, type.Size, type.Transport, type.Capacity, type.Sailors};
}

void WriteStruct(TGame& game, TStructData& type, const TStructValues& values) {
    // A combo box with nothing selected gives -1, which becomes 0 here.
    type.Type = std::clamp(values.Type, 0, 3);
    type.CanEnter = values.CanEnter;
    type.Size = values.Size;
    type.Transport = values.Transport;
    type.Capacity = values.Capacity;
    type.Sailors = values.Sailors;
    KeepInHistory(game, &type);
}

} // namespace hq
