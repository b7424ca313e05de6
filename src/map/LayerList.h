#pragma once

#include <string>

namespace hq {

struct TMapConfig;

// The layer names a picture of the map can be asked for with, in drawing order.
inline constexpr const char* LayerNames =
    "terrain,fog,settlements,weather,text,flags,icons,objects";

// Sets the layers of a "--layers" list: "all", or names of LayerNames separated by commas.
// The terrain is always drawn; every layer not named is switched off, the ones named on
// with the sub-choices they have in settings (or the usual ones when those say none):
// fog over regions never described, settlement names, every flag and map icon.
// "settlements" and "weather" share one place: the later one named wins.
// False with a message for an unknown name; settings are changed only on success.
bool ApplyLayerList(const std::string& list, TMapConfig& settings, std::string& error);

} // namespace hq
