/*
 * Gathers the skill records of all turns into a name-sorted tree, checks where a dragged skill may
 * be hung, and writes the editor's changes back into the records. The tree holds copies of codes
 * and names, so it must be built again after an edit to show it. A drop is checked first with
 * DropParent, whose result is then what SetBasedOn stores in the levels of the skill. The setters
 * change records in place and pass each changed one to KeepInHistory afterwards.
 */
#include "dialogs/SkillEditing.h"

#include "dialogs/ItemEditing.h"
#include "dialogs/KeepInHistory.h"
#include "model/Game.h"

#include <algorithm>
#include <map>
#include <unordered_set>

namespace hq {

namespace {

void Sort(std::vector<TSkillNode>& nodes) {
    std::sort(nodes.begin(), nodes.end(),
              [](const TSkillNode& a, const TSkillNode& b) { return a.Name < b.Name; });
    for (TSkillNode& n : nodes)
        Sort(n.Children);
}

// Searches depth first. The pointer returned points into the given vector, so it holds only as
// long as that tree is neither changed nor destroyed.
const TSkillNode* FindNode(const std::vector<TSkillNode>& nodes, const std::string& code) {
    for (const TSkillNode& n : nodes) {
        if (n.Code == code) return &n;
        if (const TSkillNode* c = FindNode(n.Children, code)) return c;
    }
    return nullptr;
}

} // namespace

std::vector<TSkillNode> BuildSkillTree(const TGame& game) {
    std::vector<TSkillNode> entries;
    // Codes already listed. The Unseen test runs first, so an unseen record does not claim its
    // code and a later seen record can still supply the node.
    std::unordered_set<std::string> codes;
    for (const auto& t : game.Turns)
        for (const TSkillData* s : t->Skills)
            if (!s->Unseen && codes.insert(s->Code).second)
                entries.push_back({s->Code, s->Name, s->BasedOn, s->Magic, {}});
    // The pointers lead into entries, which must not grow from here on, since a reallocation would
    // leave them dangling.
    std::multimap<std::string, const TSkillNode*> children;
    for (const TSkillNode& e : entries)
        children.emplace(e.BasedOn, &e);
    // From the top skills down; a code is placed once, so a loop cannot recur.
    std::unordered_set<std::string> placed;
    // A lambda cannot name itself, so it receives itself as its first argument in order to
    // recurse.
    auto fill = [&](auto& self, TSkillNode& node) -> void {
        const auto [from, to] = children.equal_range(node.Code);
        for (auto it = from; it != to; ++it)
            if (placed.insert(it->second->Code).second) {
                node.Children.push_back(*it->second);
                // The recursion fills the copy just placed in the tree, not the entry it came
                // from. It adds only below that copy, so the reference to it stays valid until the
                // call returns.
                self(self, node.Children.back());
            }
    };
    std::vector<TSkillNode> tree;
    const auto [from, to] = children.equal_range("");
    for (auto it = from; it != to; ++it)
        if (placed.insert(it->second->Code).second) {
            tree.push_back(*it->second);
            fill(fill, tree.back());
        }
    Sort(tree);
    return tree;
}

bool InSubtree(const std::vector<TSkillNode>& tree, const std::string& ancestor,
               const std::string& code) {
    // An ancestor that is not in the tree has no subtree, so the answer is false even when code
    // equals it.
    const TSkillNode* top = FindNode(tree, ancestor);
    return top && (top->Code == code || FindNode(top->Children, code));
}

bool DropParent(const std::vector<TSkillNode>& tree, const std::string& dragged, TDropPlace place,
                const TSkillNode* target, std::string& basedOn) {
    if (place == TDropPlace::Empty || !target) {
        basedOn.clear();
        return true;
    }
    const std::string parent = place == TDropPlace::OnNode ? target->Code : target->BasedOn;
    // Dropping a skill on itself is refused here too, as a subtree includes its own root. With B
    // under A, dragging A onto B or beside B fails, and basedOn keeps its old value.
    if (!parent.empty() && InSubtree(tree, dragged, parent)) return false;
    basedOn = parent;
    return true;
}

std::vector<TSkillData*> SkillLevels(const TGame& game, const std::string& name) {
    std::vector<TSkillData*> levels;
    for (const auto& t : game.Turns)
        for (TSkillData* s : t->Skills)
            if (s->Name == name) {
                // Inserting before the first level that is not lower keeps the list ascending, and
                // puts a later turn's record ahead of an earlier one of the same level.
                const auto at =
                    std::find_if(levels.begin(), levels.end(),
                                 [s](const TSkillData* l) { return l->Level >= s->Level; });
                levels.insert(at, s);
            }
    return levels;
}

int LevelIndexFor(const std::vector<TSkillData*>& levels, int entered) {
    // With levels 1, 3 and 5, an entered 2 gives index 1, and 6 gives -1. Among equal levels the
    // first wins, which in a list from SkillLevels is the latest turn's.
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i]->Level >= entered) return static_cast<int>(i);
    return -1;
}

std::vector<TItemData*> ListedRaces(const TGame& game) {
    return ListedItemsOfType(game, ItemType::Men);
}

bool IsSpecialist(const TSkillData& level, const std::string& raceText) {
    return std::any_of(level.Specialists.begin(), level.Specialists.end(),
                       [&](const TItemData* d) { return ItemChoiceText(*d) == raceText; });
}

void SetCommon(TGame& game, TSkillData& level, bool everyone) {
    if (level.Common == everyone) return;
    level.Common = everyone;
    // A level open to everyone must not keep a list that would come back when Common is switched
    // off.
    if (everyone) level.Specialists.clear();
    KeepInHistory(game, &level);
}

void SetSpecialists(TGame& game, TSkillData& level, const std::vector<std::string>& raceTexts) {
    level.Specialists.clear();
    // Texts that match no item are skipped, so the new list can be shorter than the one passed in.
    for (const std::string& text : raceTexts)
        if (TItemData* race = ItemOfChoice(game, text)) level.Specialists.push_back(race);
    KeepInHistory(game, &level);
}

void SetMagic(TGame& game, const std::vector<TSkillData*>& levels, bool magic) {
    TItemDataList leaders;
    for (const auto& t : game.Turns)
        for (TItemData* d : t->Items)
            if (d->Code == "LEAD") leaders.push_back(d);
    for (TSkillData* s : levels) {
        // Only a level that turns from not magic to magic is restricted. One that was already
        // magic, or already had specialists, keeps who may learn it.
        if (magic && !s->Magic && s->Common) {
            s->Common = false;
            s->Specialists = leaders;
        }
        s->Magic = magic;
        KeepInHistory(game, s);
    }
}

void SetBasedOn(TGame& game, const std::vector<TSkillData*>& levels, const std::string& basedOn) {
    for (TSkillData* s : levels) {
        s->BasedOn = basedOn;
        KeepInHistory(game, s);
    }
}

std::vector<TLevelText> DescribeLevels(const std::vector<TSkillData*>& levels) {
    std::vector<TLevelText> texts;
    for (const TSkillData* s : levels) {
        TLevelText t;
        t.Title = s->Name + ", level " + std::to_string(s->Level);
        if (s->Common) {
            t.LearnedBy = "Common.";
        } else if (s->Specialists.empty()) {
            t.LearnedBy = "Learned by nobody.";
        } else {
            t.LearnedBy = "Learned by ";
            for (size_t i = 0; i < s->Specialists.size(); ++i) {
                const TItemData* d = s->Specialists[i];
                // A race without a plural name is shown by its code, so the list has no blank
                // entry.
                t.LearnedBy += (i ? ", " : "") + (d->Plural.empty() ? d->Code : d->Plural);
            }
            t.LearnedBy += ".";
        }
        t.Text = s->Description.empty() ? "(no description)" : s->Description;
        texts.push_back(std::move(t));
    }
    return texts;
}

} // namespace hq
