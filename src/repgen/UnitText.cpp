/*
 * Builds the text lines for one unit: as its own faction sees it, for a template, as other
 * factions see it, and in a battle. Small builders return fragments which the line builders join;
 * nothing here wraps the result. Fragments carry their own separators: FlagsText puts a comma
 * before each word, while DetailsText opens and ends with a full stop and so must come last. Ids
 * in the unit index the Vocab tables directly.
 */
#include "repgen/ReportWriter.h"
#include "repgen/Vocab.h"

namespace hq::repgen {

// One item goes without its number, as in "sword [SWOR]"; any other amount, zero included, takes
// the number and the plural, as in "3 swords [SWOR]".
std::string ItemText(std::string_view name, std::string_view plural, std::string_view code,
                     int amount) {
    std::string s;
    if (amount == 1)
        s += name;
    else {
        s += std::to_string(amount);
        s += ' ';
        s += plural;
    }
    s += " [";
    s += code;
    s += ']';
    return s;
}

std::string TReportWriter::NameNum(const TGenUnit& u) const {
    return u.Name + " (" + std::to_string(u.Num) + ")";
}

std::string TReportWriter::FactionRef(int faction) const {
    return W.FactionNames[faction] + " (" + std::to_string(faction) + ")";
}

std::string TReportWriter::ItemsText(const TGenUnit& u) const {
    std::string s;
    for (const TGenItem& it : u.Items) {
        if (!s.empty()) s += ", ";
        // Id is a row number whose table depends on Kind: 4 is a horse among goods, a tribesman
        // among races and a giant spider among monsters.
        switch (it.Kind) {
        case TGenItem::Goods: {
            const TItemWord& w = Items[it.Id];
            s += ItemText(w.Name, w.Plural, w.Code, it.Amount);
            if (it.Needs > 0) s += " (needs " + std::to_string(it.Needs) + ")";
            break;
        }
        case TGenItem::Race: {
            const TRaceWord& w = Races[it.Id];
            s += ItemText(w.Name, w.Plural, w.Code, it.Amount);
            break;
        }
        case TGenItem::Monster: {
            const TMonsterWord& w = Monsters[it.Id];
            s += ItemText(w.Name, w.Plural, w.Code, it.Amount);
            break;
        }
        }
    }
    return s;
}

// The server's order of the flag words; "on guard" stands before the faction instead.
std::string TReportWriter::FlagsText(const TGenUnit& u) const {
    std::string s;
    auto add = [&](bool on, const char* word) {
        if (on) {
            s += ", ";
            s += word;
        }
    };
    add(u.Flags & ufAvoid, "avoiding");
    add(u.Flags & ufBehind, "behind");
    add(u.Flags & ufRevealFaction, "revealing faction");
    add(u.Flags & ufRevealUnit, "revealing unit");
    add(u.Flags & ufHolding, "holding");
    add(u.Flags & ufTaxing, "taxing");
    add(u.Flags & ufNoAid, "receiving no aid");
    // Consume is a number, not a flag bit: 1 and 2 each have a phrase, other values print nothing.
    add(u.Consume == 1, "consuming unit's food");
    add(u.Consume == 2, "consuming faction's food");
    add(u.Flags & ufSharing, "sharing");
    add(u.Flags & ufNoCross, "won't cross water");
    return s;
}

// Adds up every stack. One leader, one horse and two swords give weight 10 + 50 + 2 = 62, walk 15
// + 70 = 85 and ride 70. The outputs are cleared first, so a unit without items yields zeros.
void UnitLoad(const TGenUnit& u, int& weight, int& walk, int& ride) {
    weight = walk = ride = 0;
    for (const TGenItem& it : u.Items) {
        if (it.Kind == TGenItem::Goods) {
            weight += Items[it.Id].Weight * it.Amount;
            walk += Items[it.Id].Walk * it.Amount;
            ride += Items[it.Id].Ride * it.Amount;
        } else {
            // Race and monster rows have no load columns, so each head counts as 10 weight and 15
            // walking capacity, the same as a leader.
            weight += 10 * it.Amount;
            walk += 15 * it.Amount;
        }
    }
}

std::string TReportWriter::DetailsText(const TGenUnit& u) const {
    int weight = 0, walk = 0, ride = 0;
    UnitLoad(u, weight, walk, ride);
    // Riding stands before walking here, the reverse of UnitLoad's parameters: walk 85 and ride 70
    // print as "0/70/85/0".
    std::string s = ". Weight: " + std::to_string(weight) + ". Capacity: 0/" +
                    std::to_string(ride) + "/" + std::to_string(walk) + "/0. Skills: ";
    if (u.Skills.empty()) s += "none";
    for (size_t i = 0; i < u.Skills.size(); ++i) {
        const TGenSkill& k = u.Skills[i];
        if (i > 0) s += ", ";
        s += std::string(Skills[k.Id].Name) + " [" + std::string(Skills[k.Id].Code) + "] " +
             std::to_string(k.Level) + " (" + std::to_string(k.Days) + ")";
    }
    // Negative means no spell, since 0 is a real row of Skills.
    if (u.CombatSpell >= 0)
        s += ". Combat spell: " + std::string(Skills[u.CombatSpell].Name) + " [" +
             std::string(Skills[u.CombatSpell].Code) + "]";
    if (!u.CanStudy.empty()) {
        s += ". Can Study: ";
        for (size_t i = 0; i < u.CanStudy.size(); ++i) {
            if (i > 0) s += ", ";
            s += std::string(Skills[u.CanStudy[i]].Name) + " [" +
                 std::string(Skills[u.CanStudy[i]].Code) + "]";
        }
    }
    if (!u.Description.empty()) s += "; " + u.Description;
    return s + ".";
}

std::string TReportWriter::OwnLine(const TGenUnit& u) const {
    std::string s = NameNum(u);
    if (u.Flags & ufGuard) s += ", on guard";
    s += ", " + FactionRef(u.Faction) + FlagsText(u);
    std::string items = ItemsText(u);
    if (!items.empty()) s += ", " + items;
    return s + DetailsText(u);
}

// Differs from OwnLine only in leaving out the faction.
std::string TReportWriter::TemplateLine(const TGenUnit& u) const {
    std::string s = NameNum(u);
    if (u.Flags & ufGuard) s += ", on guard";
    s += FlagsText(u);
    std::string items = ItemsText(u);
    if (!items.empty()) s += ", " + items;
    return s + DetailsText(u);
}

// What another faction shows: the head, "behind", the items and the description.
std::string TReportWriter::OtherLine(const TGenUnit& u) const {
    std::string s = NameNum(u);
    if (u.Flags & ufGuard) s += ", on guard";
    // ShowFaction alone decides this; the two revealing flags are not consulted.
    if (u.ShowFaction) s += ", " + FactionRef(u.Faction);
    if (u.Flags & ufBehind) s += ", behind";
    std::string items = ItemsText(u);
    if (!items.empty()) s += ", " + items;
    if (!u.Description.empty()) s += "; " + u.Description;
    return s + ".";
}

std::string TReportWriter::BattleLine(const TGenUnit& u) const {
    std::string s = NameNum(u);
    // The faction equal to PlayerFaction is named even when ShowFaction is off.
    if (u.ShowFaction || u.Faction == O.PlayerFaction) s += ", " + FactionRef(u.Faction);
    std::string items = ItemsText(u);
    if (!items.empty()) s += ", " + items;
    for (const TGenSkill& k : u.Skills)
        if (k.Id == skCombat) s += ", combat " + std::to_string(k.Level);
    return s + ".";
}

} // namespace hq::repgen
