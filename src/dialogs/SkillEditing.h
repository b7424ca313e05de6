#pragma once

#include <string>
#include <vector>

namespace hq {

class TGame;
struct TItemData;
struct TSkillData;

// One skill of the skill editor's tree: a code with the name, parent and magic of the first
// record met for it, and its children in name order.
struct TSkillNode {
    std::string Code;
    std::string Name;
    std::string BasedOn;
    bool Magic = false;
    std::vector<TSkillNode> Children;
};

// The skills the reports have shown, each under the skill it is based on, sorted by name.
// A skill whose parent is no listed code is left out, and so is any chain that leads back
// to itself.
std::vector<TSkillNode> BuildSkillTree(const TGame& game);
// Whether code lies in the subtree of ancestor (ancestor itself included).
bool InSubtree(const std::vector<TSkillNode>& tree, const std::string& ancestor,
               const std::string& code);

// Where a dragged skill lands: on a node it becomes its child; beside a node, its sibling
// (the node's parent becomes its parent), so that tree and stored parent agree; on empty
// space, a top skill.
enum class TDropPlace { OnNode, BesideNode, Empty };
// The new BasedOn of the dragged skill; nothing when the drop would hang it under itself,
// which would take it and its children out of the tree.
bool DropParent(const std::vector<TSkillNode>& tree, const std::string& dragged, TDropPlace place,
                const TSkillNode* target, std::string& basedOn);

// Every record of all turns with that name (unseen ones too), by ascending level.
std::vector<TSkillData*> SkillLevels(const TGame& game, const std::string& name);
// The level shown for an entered one: the first record's not below it; -1 when none is.
int LevelIndexFor(const std::vector<TSkillData*>& levels, int entered);

// The races a specialist level may name: the listed men.
std::vector<TItemData*> ListedRaces(const TGame& game);
// Is this race among the level's specialists (matched by its choice text)?
bool IsSpecialist(const TSkillData& level, const std::string& raceText);

// The edits, each moving the records it changes into the history turn.
// "Everyone" also forgets the specialists.
void SetCommon(TGame& game, TSkillData& level, bool everyone);
void SetSpecialists(TGame& game, TSkillData& level, const std::vector<std::string>& raceTexts);
// Every level gets the flag; a common level made magic is for leaders only.
void SetMagic(TGame& game, const std::vector<TSkillData*>& levels, bool magic);
void SetBasedOn(TGame& game, const std::vector<TSkillData*>& levels, const std::string& basedOn);

// The description of all levels, as the editor shows it: per level a bold title, an
// italic line of who learns it and the description.
struct TLevelText {
    std::string Title;     // «combat, level 2»
    std::string LearnedBy; // «Common.», «Learned by leaders, humans.», «Learned by nobody.»
    std::string Text;      // the description or «(no description)»
};
std::vector<TLevelText> DescribeLevels(const std::vector<TSkillData*>& levels);

} // namespace hq
