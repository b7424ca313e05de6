/*
 * Parses a comma-separated layer list into a copy of the settings, which replaces the caller's
 * only after every name was accepted. The copy starts with its layers off, and each name switches
 * one back on, taking sub-choices from the untouched original.
 */
#include "map/LayerList.h"

#include "settings/Config.h"

#include <sstream>

namespace hq {

bool ApplyLayerList(const std::string& list, TMapConfig& settings, std::string& error) {
    TMapConfig s = settings;
    s.List = 0;
    s.FogType = 0;
    s.SettlIcon = 0;
    s.SettlText = 0;
    s.Flags = s.MICs = s.Structs = false;
    const bool all = list == "all";
    std::stringstream names(all ? std::string(LayerNames) : list);
    std::string name;
    bool any = false;
    while (std::getline(names, name, ',')) {
        any = true;
        if (name == "terrain") {
        } else if (name == "fog") {
            s.FogType = settings.FogType != 0 ? settings.FogType : 1;
        } else if (name == "settlements") {
            s.SettlIcon = 1;
        } else if (name == "weather") {
            // "all" keeps the settlement icons: a picture of the world shows places first.
            if (!all) s.SettlIcon = 2;
        } else if (name == "text") {
            s.SettlText = settings.SettlText != 0 ? settings.SettlText : 1;
        } else if (name == "flags") {
            s.Flags = true;
            // The defaults apply only when both choices are off; with just one on, that choice
            // stays as it is.
            if (!settings.SelfFlag && !settings.OtherFlags) s.SelfFlag = s.OtherFlags = true;
        } else if (name == "icons") {
            s.MICs = true;
            if (!settings.MicMonster && !settings.MicGate && !settings.MicBattle)
                s.MicMonster = s.MicGate = s.MicBattle = true;
        } else if (name == "objects") {
            s.Structs = true;
        } else {
            error = "unknown layer \"" + name + "\" (known: all or " + LayerNames + ")";
            return false;
        }
    }
    // Only an empty list gets here without a name; in "fog,,text" the empty middle entry already
    // failed as an unknown layer.
    if (!any) {
        error = "no layer given (known: all or " + std::string(LayerNames) + ")";
        return false;
    }
    settings = s;
    return true;
}

} // namespace hq
