// The skills and items the game server knows by name, per rule set. The game's own reference
// data adds what its reports told, so a name the player's reports show is never refused.
#include "model/Game.h"
#include "orders/OrderWords.h"

#include <cctype>

namespace hq {

namespace {

// One row of the tables below, holding pointers to string literals so that the tables can be
// constants. AddSkills lowers the code but stores the name as it is written, so a name must stand
// here in lower case: IsSkill compares exact text, and a name with a capital would never match a
// lowered word.
struct TName {
    const char* Code;
    const char* Name;
};

// Skills of both rule sets.
constexpr TName CommonSkills[] = {
    {"MINI", "mining"},
    {"LUMB", "lumberjack"},
    {"QUAR", "quarrying"},
    {"HUNT", "hunting"},
    {"FISH", "fishing"},
    {"HERB", "herb lore"},
    {"HORS", "horse training"},
    {"WEAP", "weaponsmith"},
    {"ARMO", "armorer"},
    {"CARP", "carpenter"},
    {"BUIL", "building"},
    {"SHIP", "shipbuilding"},
    {"ENTE", "entertainment"},
    {"TACT", "tactics"},
    {"COMB", "combat"},
    {"RIDI", "riding"},
    {"XBOW", "crossbow"},
    {"LBOW", "longbow"},
    {"STEA", "stealth"},
    {"OBSE", "observation"},
    {"HEAL", "healing"},
    {"SAIL", "sailing"},
    {"FARM", "farming"},
    {"GCUT", "gemcutting"},
    {"CAME", "camel training"},
    {"FORC", "force"},
    {"PATT", "pattern"},
    {"SPIR", "spirit"},
    {"FIRE", "fire"},
    {"EQUA", "earthquake"},
    {"FSHI", "force shield"},
    {"ESHI", "energy shield"},
    {"SSHI", "spirit shield"},
    {"MHEA", "magical healing"},
    {"GATE", "gate lore"},
    {"FARS", "farsight"},
    {"TELE", "teleportation"},
    {"PORT", "portal lore"},
    {"MIND", "mind reading"},
    {"WEAT", "weather lore"},
    {"SWIN", "summon wind"},
    {"SSTO", "summon storm"},
    {"STOR", "summon tornado"},
    {"CALL", "call lightning"},
    {"CLEA", "clear skies"},
    {"EART", "earth lore"},
    {"WOLF", "wolf lore"},
    {"BIRD", "bird lore"},
    {"DRAG", "dragon lore"},
    {"NECR", "necromancy"},
    {"SUSK", "summon skeletons"},
    {"RAIS", "raise undead"},
    {"SULI", "summon lich"},
    {"FEAR", "create aura of fear"},
    {"SSTA", "sacrifice"},
    {"BUND", "banish undead"},
    {"DEMO", "demon lore"},
    {"SUIM", "summon imps"},
    {"SUDE", "summon demon"},
    {"SUBA", "summon balrog"},
    {"BDEM", "banish demons"},
    {"ILLU", "illusion"},
    {"PHEN", "phantasmal entertainment"},
    {"PHBE", "create phantasmal beasts"},
    {"PHUN", "create phantasmal undead"},
    {"PHDE", "create phantasmal demons"},
    {"INVI", "invisibility"},
    {"TRUE", "true seeing"},
    {"DISP", "dispel illusions"},
    {"ARTI", "artifact lore"},
    {"CRRU", "create ring of invisibility"},
    {"CRCL", "create cloak of invulnerability"},
    {"CRSF", "create staff of fire"},
    {"CRTA", "create amulet of true seeing"},
    {"CRPA", "create amulet of protection"},
    {"CRRS", "create runesword"},
    {"CRMA", "create magic carpet"},
    {"ENGR", "engrave runes of warding"},
    {"CGAT", "construct gate"},
    {"ESWO", "enchant swords"},
    {"EARM", "enchant armor"},
    {"CPOR", "construct portal"},
    {"BLIZ", "blizzard"},
    {"FOG", "fog"},
    {"MSHA", "mantle of shadows"},
    {"CRSS", "create shieldstone"},
    {"CRBS", "create bag of holding"},
    {"DARK", "darkness"},
    {"LIGT", "light"},
    {"SUSP", "summon spiders"},
};
// Joined to the common skills for New Origins only, in place of the standard table. Under the
// standard rules a word such as "cook" is known only when a turn of the game lists that skill.
constexpr TName NewOriginsSkills[] = {
    {"ANNI", "annihilation"},
    {"CFSW", "create flaming sword"},
    {"COOK", "cooking"},
    {"CRAG", "create aegis"},
    {"CRBX", "create buckler"},
    {"CRCN", "create censer"},
    {"CRCO", "create cornucopia"},
    {"CRGC", "create golden cross"},
    {"CRHS", "create hammer of stone"},
    {"CRSH", "create shield of hunting"},
    {"CRSO", "create sorcerer's cap"},
    {"CRWC", "create witch's charm"},
    {"ESHD", "enchant shields"},
    {"MANI", "manipulate"},
    {"QUAM", "quartermaster"},
    {"TRNS", "transmutation"},
};
constexpr TName StandardSkills[] = {
    {"ACRA", "armorcraft"},
    {"CRSL", "create staff of lightning"},
    {"RANC", "ranching"},
    {"WCRA", "weaponcraft"},
};
// The magic skills whose names the other skills do not share.
constexpr const char* MagicCodes[] = {
    "FORC", "PATT", "SPIR", "FIRE", "EQUA", "FSHI", "ESHI", "SSHI", "MHEA", "GATE", "FARS",
    "TELE", "PORT", "MIND", "WEAT", "SWIN", "SSTO", "STOR", "CALL", "CLEA", "EART", "WOLF",
    "BIRD", "DRAG", "NECR", "SUSK", "RAIS", "SULI", "FEAR", "BUND", "DEMO", "SUIM", "SUDE",
    "SUBA", "BDEM", "ILLU", "PHEN", "PHBE", "PHUN", "PHDE", "INVI", "TRUE", "DISP", "ARTI",
    "BLIZ", "FOG",  "DARK", "LIGT", "SUSP", "TRNS", "ANNI"};

// Items of both rule sets by code; their names come from the game's reference data.
constexpr const char* CommonItems[] = {
    "LEAD", "WELF", "HELF",  "HDWA", "ORC",  "UDWA", "GNOM", "SILV", "GRAI", "LIVE", "IRON", "WOOD",
    "STON", "FUR",  "FISH",  "HERB", "HORS", "WAGO", "SWOR", "AXE",  "SPEA", "JAVE", "PIKE", "XBOW",
    "LBOW", "LARM", "CARM",  "PARM", "PICK", "HAMM", "NET",  "LASS", "BAG",  "SPIN", "CHOC", "PEAR",
    "PERF", "SILK", "SPIC",  "VODK", "WINE", "COTT", "TRUF", "IVOR", "JEWE", "ROSE", "MITH", "ROOT",
    "IRWD", "FLOA", "YEW",   "WING", "ADMT", "MSWO", "MPLA", "MCAR", "RUNE", "SHST", "PORT", "AMTS",
    "AMPR", "RING", "CLOA",  "STAF", "LONG", "CLIP", "GALL", "RAFT", "BALL", "BARG", "CORA", "GLID",
    "AIRS", "CLOU", "WMAN",  "SKEL", "UNDE", "LICH", "ELEM", "CENT", "IMP",  "DEMO", "BALR", "WOLF",
    "EAGL", "DRAG", "GSPI",  "GLIZ", "SCOR", "TROL", "OGRE", "ETTI", "CLGI", "WARR", "MAGI", "BKNI",
    "DARM", "MERM", "MINO",  "YETI", "SAND", "BEAR", "LION", "GRYF", "ROC",  "KRAK", "SPID", "PIRA",
    "NOOG", "WORM", "GOBL",  "ORCS", "PDEM", "PBAL", "PIMP", "PWOL", "PEAG", "PDRA", "PSKE", "PUND",
    "PLIC", "GEMS", "HERBS", "HEAL", "SPIR", "MUSH", "DRAG"};
// Items are listed by code alone, unlike skills, so from this table an order can say "hpot" but no
// longer name. Longer names are recognised once a turn's item data supplies them.
constexpr const char* NewOriginsItems[] = {
    "AARM", "ADMT", "AEGS", "ARNG", "ASWR", "BKEX", "CAME", "CATP", "CAVI", "CNSR", "CORN", "CTAU",
    "DRLF", "FIGU", "FSWO", "GBLN", "GEM",  "GNOL", "GTCR", "HLYS", "HPOT", "HUMN", "IENT", "ISHD",
    "LIZA", "MEAL", "MSHD", "MUSH", "SORB", "STAH", "STED", "TARO", "WCHM", "WSHD"};
constexpr const char* StandardItems[] = {"BARB", "BOOT", "CLAR", "DDWA", "DMAN", "ESKI",
                                         "IMTH", "LANC", "MBAX", "NOMA", "PLAI", "SBOW",
                                         "SELF", "STAL", "TELF", "TMAN", "VIKI"};

// Puts code and name of each row into the same set, so an order may use either: the row "MINI",
// "mining" yields "mini" and "mining". The range is half open, and last itself is not read.
void AddSkills(TOrderNames& names, const TName* first, const TName* last) {
    for (const TName* s = first; s != last; ++s) {
        names.Skills.insert(ToLower(s->Code));
        names.Skills.insert(s->Name);
    }
}

} // namespace

std::string ToLower(std::string_view text) {
    std::string s(text);
    // Works byte by byte, so the length never changes. The cast to unsigned char is needed because
    // std::tolower is undefined for negative values, which a plain char above 127 can have.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool IsNumberWord(std::string_view word) {
    // Steps over one leading minus. A lone "-" then leaves no digits and is refused by the next
    // line, as is an empty word.
    size_t i = !word.empty() && word[0] == '-' ? 1 : 0;
    // At most nine digits are accepted, which keeps the std::stoi in NumberOf within a 32-bit int:
    // 999999999 fits. A tenth digit is refused even where the value would still fit, as with
    // 1234567890.
    if (i >= word.size() || word.size() - i > 9) return false;
    // The whole rest must be digits, so "12a" and "--5" both fail here.
    for (; i < word.size(); ++i)
        if (word[i] < '0' || word[i] > '9') return false;
    return true;
}

int NumberOf(std::string_view word) {
    // The test comes first because std::stoi would throw on "abc" and read "12a" as 12; here both
    // give 0. A caller that must tell a written "0" from a word that is no number has to ask
    // IsNumberWord itself.
    return IsNumberWord(word) ? std::stoi(std::string(word)) : 0;
}

// The match is exact, so the caller passes the word already in lower case, as TOrderWords::Lower
// holds it.
bool TOrderNames::IsSkill(std::string_view lower) const {
    return Skills.count(std::string(lower)) != 0;
}

bool TOrderNames::IsItem(std::string_view lower) const {
    // The plain lookup goes first so that items which themselves begin with "i", such as "iron",
    // are found whole. Only then is the letter taken off: "iwolf" is accepted through "wolf".
    if (Items.count(std::string(lower))) return true;
    // Illusions are their monsters' codes with an "i" in front.
    return lower.size() > 1 && lower[0] == 'i' && Items.count(std::string(lower.substr(1)));
}

// Starts from the built-in tables and only ever adds to them, so game data can widen the sets but
// not remove a word. A null game leaves the tables alone as the result.
TOrderNames KnownNames(TRuleSet rules, const TGame* game) {
    TOrderNames names;
    const bool no = rules == TRuleSet::NewOrigins;
    AddSkills(names, std::begin(CommonSkills), std::end(CommonSkills));
    if (no)
        AddSkills(names, std::begin(NewOriginsSkills), std::end(NewOriginsSkills));
    else
        AddSkills(names, std::begin(StandardSkills), std::end(StandardSkills));
    // This table is not split by rule set: under the standard rules "trns" and "anni" are in
    // MagicSkills but not in Skills, so being magic does not prove that a skill is known. Only
    // codes are entered, so "forc" is magic from the start, while "force" becomes so when a turn's
    // data marks the skill as magic.
    for (const char* code : MagicCodes)
        names.MagicSkills.insert(ToLower(code));
    // The sets drop duplicates, so a code listed twice or in two tables, such as "MUSH", does no
    // harm.
    for (const char* code : CommonItems)
        names.Items.insert(ToLower(code));
    if (no)
        for (const char* code : NewOriginsItems)
            names.Items.insert(ToLower(code));
    else
        for (const char* code : StandardItems)
            names.Items.insert(ToLower(code));
    if (game)
        for (const auto& turn : game->Turns) {
            // All turns are walked, not just the current one, so a skill or item met in an earlier
            // turn stays known. The entries are used without a null test and must point to data.
            for (const TSkillData* s : turn->Skills) {
                names.Skills.insert(ToLower(s->Code));
                // An empty name is left out, since storing it would make IsSkill accept an empty
                // word.
                if (!s->Name.empty()) names.Skills.insert(ToLower(s->Name));
                if (s->Magic) {
                    names.MagicSkills.insert(ToLower(s->Code));
                    names.MagicSkills.insert(ToLower(s->Name));
                }
            }
            for (const TItemData* i : turn->Items) {
                names.Items.insert(ToLower(i->Code));
                if (!i->Name.empty()) names.Items.insert(ToLower(i->Name));
                // The plural is stored beside the singular because buy and sell orders name goods
                // in the plural for amounts other than one, as GoodsName does.
                if (!i->Plural.empty()) names.Items.insert(ToLower(i->Plural));
            }
        }
    return names;
}

} // namespace hq
