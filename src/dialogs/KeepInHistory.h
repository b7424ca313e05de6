#pragma once

namespace hq {

class TGame;
struct TFaction;
struct TItemData;
struct TSkillData;
struct TStructData;

// The game data file stores only the history turn's records, and a report turn's records
// go when the turn does. So an edited record that sits in a report turn is moved to the
// end of the history turn's list; one already there stays where it is.
void KeepInHistory(TGame& game, const TItemData* item);
void KeepInHistory(TGame& game, const TSkillData* skill);
void KeepInHistory(TGame& game, const TStructData* type);

// A recoloured faction: its data record moves from the report turn that holds it into the
// history, together with a history faction that carries it (so that "game.dat" lists it).
void KeepFactionData(TGame& game, const TFaction& faction);

} // namespace hq
