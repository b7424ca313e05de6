/*
 * Turns terrain colours into a list of slots and back, and checks or formats other option values.
 * Slots carry the picture index, which leads each edited colour back to its place.
 */
#include "dialogs/OptionEditing.h"

#include "model/Game.h"

#include <algorithm>
#include <climits>

namespace hq {

TTerrainSlots TerrainSlots(const TGame& game, const std::array<int, 12>& colors) {
    TTerrainSlots slots;
    // Picture 0 is taken from the start, so a terrain using it adds no further slot.
    slots[0] = {0, "unknown", colors[0]};
    size_t used = 1;
    for (const auto& t : game.Turns)
        for (const TTerrainData* d : t->Terrains) {
            const int picture = d->ImageIndex;
            if (picture < 0 || picture >= 12 || used >= slots.size()) continue;
            // Only filled slots are compared. Pictures 3, 5, 3 fill slots 1 and 2, and the first
            // name met for picture 3 stays.
            if (std::any_of(slots.begin(), slots.begin() + used,
                            [&](const TTerrainSlot& s) { return s.Picture == picture; }))
                continue;
            slots[used++] = {picture, d->Name, colors[picture]};
        }
    return slots;
}

void StoreTerrainColors(const TTerrainSlots& slots, std::array<int, 12>& colors) {
    for (const TTerrainSlot& s : slots)
        if (s.Picture >= 0 && s.Picture < 12) colors[s.Picture] = s.Color;
}

// An even width drops by one and an odd one stays: 64 and 63 both give 63.
int MaxXForWidth(int width) {
    return width % 2 == 0 ? width - 1 : width;
}

bool ReadDimension(const std::string& text, int& value) {
    // Six digits make at most 999999, which fits an int, so stoi cannot overflow. Text refused
    // here leaves value unchanged, whereas "0" is stored before the result is false.
    if (text.empty() || text.size() > 6 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    value = std::stoi(text);
    return value >= 1;
}

std::string PasswordOrder(const std::string& password) {
    return "password \"" + password + "\"";
}

} // namespace hq
