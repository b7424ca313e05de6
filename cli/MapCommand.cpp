/*
 * Turns the arguments of the map command into a TMapArgs and passes it to DrawGameMap. A bad
 * argument or layer list ends in UsageError before any game is read, and the layers travel in the
 * settings' Map.
 */
#include "MapCommand.h"

#include "CliUsage.h"
#include "map/LayerList.h"
#include "settings/Config.h"

namespace hq {

namespace {

bool ParseArgs(const std::vector<std::string>& args, TMapArgs& a, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& o = args[i];
        if (o != "--game" && o != "--level" && o != "--layers" && o != "--out") {
            error = "unknown option " + o;
            return false;
        }
        if (i + 1 >= args.size()) {
            error = o + " needs a value";
            return false;
        }
        // The value is taken as it stands, even if it looks like an option, and a repeated option
        // keeps its last value.
        const std::string& v = args[++i];
        if (o == "--game")
            a.Game = v;
        else if (o == "--out")
            a.Out = v;
        else if (o == "--layers")
            a.Layers = v;
        else if (v == "0" || v == "1")
            a.Level = v == "1" ? TLevel::Underworld : TLevel::Surface;
        else {
            error = "--level is 0 (the surface) or 1 (the underworld), not \"" + v + "\"";
            return false;
        }
    }
    // An empty value counts as a missing one.
    if (a.Game.empty() || a.Out.empty()) {
        error = "map needs --game NAME and --out FILE.png";
        return false;
    }
    return true;
}

} // namespace

int RunMap(TConfig& config, const std::vector<std::string>& args) {
    TMapArgs a;
    std::string error;
    if (!ParseArgs(args, a, error)) return UsageError(error);
    // Without --layers the layers of the loaded settings stay in force.
    if (!a.Layers.empty() && !ApplyLayerList(a.Layers, config.Map, error)) return UsageError(error);
    return DrawGameMap(config, a);
}

} // namespace hq
