/*
 * Derives a faction's colour from its attitude and its own colour, and paints the shared markers
 * in it.
 */
#include "model/Faction.h"

namespace hq {

void TFaction::SetAttitude(int attitude, const TAttitudeColors& colors) {
    Attitude = attitude;
    if (Data) Data->PaintMarkers(EffectiveColor(colors));
}

int TFaction::EffectiveColor(const TAttitudeColors& colors) const {
    int a = Attitude >= 1 ? Attitude : colors.DefaultAttitude;
    // Keeps the index within the colours 1..5.
    if (a < 1 || a > 5) a = 3;
    if (colors.OverDefault[a] || !Data || Data->Color == 0) return colors.Colors[a];
    return Data->Color;
}

} // namespace hq
