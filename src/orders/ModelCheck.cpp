#include "orders/ModelCheck.h"

#include "model/Game.h"
#include "model/UnitLoad.h"
#include "orders/OrderGrammar.h"
#include "orders/OrderText.h"

namespace hq {

TModelCheck::TModelCheck(const TGame* game, TRuleSet) : game_(game) {
    if (!game_ || game_->Turns.empty() || game_->CurIndex < 0) return;
    if (const TFaction* own = game_->PlayerFaction())
        for (const auto& u : own->Units)
            own_.try_emplace(u->Num, u.get());
    for (const auto& turn : game_->Turns)
        for (const TItemData* i : turn->Items) {
            for (const std::string* key : {&i->Code, &i->Name, &i->Plural})
                if (!key->empty()) items_.try_emplace(ToLower(*key), i);
        }
}

void TModelCheck::Problem(int line, const std::string& text) {
    problems_.push_back({line, unitNum_, text, true});
}

void TModelCheck::BeginUnit(int num, int line) {
    unitNum_ = num;
    unit_ = nullptr;
    if (!game_) return;
    auto it = own_.find(num);
    if (it == own_.end()) {
        Problem(line, "no unit " + std::to_string(num) + " of yours in this turn.");
        return;
    }
    unit_ = it->second;
}

const TItemData* TModelCheck::FindItem(const std::string& lower) const {
    auto it = items_.find(lower);
    return it == items_.end() ? nullptr : it->second;
}

bool TModelCheck::InRegion(int num) const {
    if (!unit_ || !unit_->Region) return true;
    for (const TLocalFaction& lf : unit_->Region->LocalFactions)
        for (const TUnit* u : lf.Units)
            if (u->Num == num) return true;
    return false;
}

void TModelCheck::Target(const TOrderWords& o, int line, size_t at) {
    int num = 0;
    if (!ReadUnitRef(o, at, num) || num == 0 || InRegion(num)) return;
    Problem(line, o.Lower[0] + " " + std::to_string(num) + ": unit " + std::to_string(num) +
                      " is not in the unit's region.");
}

void TModelCheck::Order(const TOrderWords& o, int line, bool notThisTurn) {
    if (!unit_ || notThisTurn || forms_ > 0) return;
    const std::string& w = o.Lower[0];
    if (w == "give")
        Give(o, line);
    else if (w == "buy" || w == "sell")
        Trade(o, line, w == "buy");
    else if (w == "move" || w == "advance")
        Move(o, line);
    else if (w == "study")
        Study(o, line);
    else if (w == "teach")
        for (size_t i = 1; i < o.size(); ++i) {
            int num = 0;
            const int taken = ReadUnitRef(o, i, num);
            if (!taken) break;
            if (num) Target(o, line, i);
            i += static_cast<size_t>(taken) - 1;
        }
    else if (w == "attack")
        for (size_t i = 1; i < o.size(); ++i)
            Target(o, line, i);
}

void TModelCheck::Give(const TOrderWords& o, int line) {
    int target = 0;
    if (o.size() < 3 || o.Lower[1] == "0")
        target = 0;
    else
        ReadUnitRef(o, 1, target);
    if (target) Target(o, line, 1);
    size_t at = 2;
    if (o.Lower[1] == "new")
        at = 3;
    else if (o.Lower[1] == "faction")
        at = 5;
    if (at + 1 >= o.size() || !IsNumberWord(o.Lower[at])) return; // "all", "unit": nothing to count
    const int amount = NumberOf(o.Lower[at]);
    const TItemData* item = FindItem(o.Lower[at + 1]);
    if (!item || amount <= 0) return;
    uses_[unit_].push_back({line, item, amount, false});
    if (auto it = own_.find(target); target && it != own_.end())
        received_[{it->second, item}] += amount;
}

void TModelCheck::Trade(const TOrderWords& o, int line, bool buy) {
    if (o.size() < 3 || !IsNumberWord(o.Lower[1])) return;
    const int amount = NumberOf(o.Lower[1]);
    const TItemData* item = FindItem(o.Lower[2]);
    if (!item || amount <= 0) return;
    if (!buy) {
        uses_[unit_].push_back({line, item, amount, false});
        return;
    }
    received_[{unit_, item}] += amount;
    const TRegion* r = unit_->Region;
    if (!r) return;
    for (const TItem& sale : r->ForSale)
        if (sale.Data && sale.Data->Code == item->Code) {
            const TItemData* silver = FindItem("silv");
            if (silver) uses_[unit_].push_back({line, silver, amount * sale.Price, true});
            return;
        }
}

void TModelCheck::Move(const TOrderWords& o, int line) {
    const TRegion* at = unit_->Region;
    for (size_t i = 1; i < o.size() && at; ++i) {
        const int d = DirectionOf(o.Lower[i]);
        if (!d) return; // into an object or out of one, or a pause: the way on is not followed
        if (!at->FullInfo) return; // the exits of this region are not known
        const TRegion* next = at->Exits[d];
        if (!next) {
            Problem(line, o.Lower[0] + " " + o.Words[i] + ": no exit leads " + DirNames[d] +
                              " from (" + std::to_string(at->X) + "," + std::to_string(at->Y) +
                              (at->Underworld ? ",underworld" : "") + ").");
            return;
        }
        if (next->Terrain && next->Terrain->Name == "ocean" &&
            !(at->Terrain && at->Terrain->Name == "ocean")) {
            Problem(line, o.Lower[0] + " " + o.Words[i] + ": (" + std::to_string(next->X) + "," +
                              std::to_string(next->Y) +
                              ") is ocean, which cannot be entered by land.");
            return;
        }
        at = next;
    }
}

void TModelCheck::Study(const TOrderWords& o, int line) {
    if (o.size() < 2) return;
    const std::string& name = o.Lower[1];
    const TSkillData* record = nullptr;
    int level = 0;
    for (const TSkill& s : unit_->Skills)
        if (s.Data && (ToLower(s.Data->Code) == name || ToLower(s.Data->Name) == name)) {
            record = s.Data;
            level = s.Data->Level;
        }
    std::string code = record ? record->Code : std::string();
    if (!record)
        for (const auto& turn : game_->Turns) {
            for (const TSkillData* s : turn->Skills)
                if (ToLower(s->Code) == name || ToLower(s->Name) == name) {
                    code = s->Code;
                    break;
                }
            if (!code.empty()) break;
        }
    if (code.empty()) return;
    const TSkillData* next = game_->CurTurn().FindSkill(code, level + 1);
    if (next && !CanLearn(*unit_, *next))
        Problem(line, "study " + o.Words[1] + ": the unit's race may not study " +
                          (next->Name.empty() ? code : next->Name) + " to level " +
                          std::to_string(level + 1) + ".");
}

std::vector<TOrderProblem> TModelCheck::Finish() {
    for (auto& [unit, uses] : uses_) {
        std::map<const TItemData*, int> spent;
        for (const TUse& use : uses) {
            int held = 0;
            for (const TItem& i : unit->Items)
                if (i.Data && i.Data->Code == use.Item->Code) held += i.Amount;
            if (auto it = received_.find({unit, use.Item}); it != received_.end())
                held += it->second;
            const int before = spent[use.Item];
            spent[use.Item] += use.Amount;
            if (before <= held && spent[use.Item] > held) {
                const std::string what = use.Silver
                                             ? "buys for $" + std::to_string(spent[use.Item])
                                             : "gives or sells " + std::to_string(spent[use.Item]) +
                                                   " " + use.Item->Plural;
                problems_.push_back({use.Line, unit->Num,
                                     "the unit " + what + " but has only " + std::to_string(held) +
                                         (use.Silver ? " silver." : "."),
                                     true});
            }
        }
    }
    return std::move(problems_);
}

} // namespace hq
