#include "model/Faction.h"

#include "model/Game.h"
#include "settings/Config.h"

namespace hq {

void TFaction::SetAttitude(int attitude) {
    Attitude = attitude;
    if (Data)
        Data->PaintMarkers(EffectiveColor());
}

int TFaction::EffectiveColor() const {
    int a = Attitude >= 1 ? Attitude : DefaultAttitude;
    if (a < 1 || a > 5)
        a = 3;
    if (Config.Attitudes.OverDefault[a] || !Data || Data->Color == 0)
        return Config.Attitudes.Colors[a];
    return Data->Color;
}

} // namespace hq
