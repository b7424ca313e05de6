/*
 * Picks display colours from attitudes. Setting an attitude also paints the marker colour in the
 * faction data, which other turns' factions may share.
 */
#include "model/Faction.h"

namespace hq {

void TFaction::SetAttitude(int attitude, const TAttitudeColors& colors) {
    Attitude = attitude;
    if (Data) Data->PaintMarkers(EffectiveColor(colors));
}

int TFaction::EffectiveColor(const TAttitudeColors& colors) const {
    int a = Attitude >= 1 ? Attitude : colors.DefaultAttitude;
    // An attitude of 7 passes the line above unchanged and becomes 3 here, so the index stays
    // inside the arrays.
    if (a < 1 || a > 5) a = 3;
    if (colors.OverDefault[a] || !Data || Data->Color == 0) return colors.Colors[a];
    return Data->Color;
}

int AttitudeColor(int attitude, const TAttitudeColors& colors) {
    return colors.Colors[attitude >= 1 && attitude <= 5 ? attitude : 3];
}

int UnitColor(const TUnit& unit, const TAttitudeColors& colors) {
    const TFaction* f = unit.Faction;
    if ((!f || f->Num == 0) && unit.Attitude != 0) return AttitudeColor(unit.Attitude, colors);
    return f ? f->EffectiveColor(colors) : AttitudeColor(colors.DefaultAttitude, colors);
}

} // namespace hq
