// The structure of an orders file (#atlantis, unit, FORM/END, TURN/ENDTURN, #end) and the
// month-long orders per unit, as the server's check follows them; each order's own words are
// OrderGrammar's, and what the turn can tell is ModelCheck's.
#include "orders/OrderCheck.h"

#include "orders/ModelCheck.h"
#include "orders/OrderGrammar.h"
#include "text/MyStrings.h"

#include <algorithm>
#include <optional>

namespace hq {

// Cuts an orders file into lines and follows them through one TChecker, which remembers the
// #atlantis block, unit, FORM and TURN it stands in. Line settles the words that shape the file;
// the rest go to Order, where CheckOrderWords judges the words, the current slot tracks the
// month-long order, and model_ gets what may run. Lines must come in file order and Finish once,
// last: it closes what is still open, runs the model's month and gives the problems away sorted by
// line. The functions at the end turn a problem into text.
TOrderWords SplitOrder(std::string_view line) {
    TOrderWords o;
    const TLineMarks marks = ScanOrderLine(line, [&](const TWordPlace& w) {
        o.Lower.push_back(ToLower(w.Text));
        o.Words.emplace_back(w.Text);
    });
    o.Repeat = marks.Repeat != std::string_view::npos;
    return o;
}

namespace {

// One month-long slot: the unit's, a FORM unit's, or a TURN block's.
struct TSlot {
    // Empty until a month-long order fills the slot, which is how MonthLong tells a first order
    // from an overwriting one.
    std::string Order;
    bool Delayed = false;
    std::string Taxing; // "tax" or "pillage" once the slot's unit does either
};

// Orders that a repeat extends instead of overwriting.
bool Extends(const std::string& word, bool newOrigins) {
    // The caller has already found the word equal to the slot's, so MOVE after MOVE extends, while
    // ADVANCE after MOVE overwrites.
    return word == "move" || word == "advance" || word == "sail" || word == "teach" ||
           (newOrigins && (word == "tax" || word == "pillage"));
}

class TChecker {
public:
    TChecker(TRuleSet rules, const TGame* game)
        : names_(rules, game), model_(game, names_), game_(game) {}

    void Line(int n, std::string_view text) {
        line_ = n;
        const TOrderWords o = SplitOrder(text);
        if (o.empty()) return;
        const std::string& w = o.Lower[0];
        // These three come before the block test because they open, close or leave a block, and
        // each closes a FORM or TURN left open before it.
        if (w == "#atlantis") return Atlantis(o);
        if (w == "#end") return End();
        if (w == "unit") return Unit(o);
        if (w == "turn" || w == "endturn") {
            if (inBlock_ && !unitSelected_) return Problem("Order given without a unit selected.");
            return w == "turn" ? Turn() : EndTurn();
        }
        if (!inBlock_) return Outside(o);
        if (w == "form") return Form(o);
        // Needs no selected unit: an END with no FORM open is reported, and the model hears of the
        // end only when it also heard of the beginning.
        if (w == "end") {
            if (!form_) Problem("END: without FORM.");
            if (form_) model_.EndForm();
            form_.reset();
            return;
        }
        if (!unitSelected_) return Problem("Order given without a unit selected.");
        Order(o);
    }

    std::vector<TOrderProblem> Finish(int lineCount) {
        line_ = lineCount + 1;
        // Must come before model_.Finish, so that the model has left the FORM and TURN when it
        // runs the month.
        CloseOpen();
        if (seenBlock_ && !ended_)
            Problem("Missing #end at the end of the orders.", TProblemKind::Warning);
        if (!seenBlock_) Problem("No #atlantis line: the server reads no orders without it.");
        if (game_) {
            const std::string note = UnknownRuleSetNote(*game_);
            if (!note.empty())
                problems_.push_back({firstBlock_, 0, note, true, TProblemKind::Warning});
        }
        for (TOrderProblem& p : model_.Finish())
            problems_.push_back(std::move(p));
        // The model's problems were appended last; a stable sort keeps them behind the check's own
        // on the same line.
        std::stable_sort(
            problems_.begin(), problems_.end(),
            [](const TOrderProblem& a, const TOrderProblem& b) { return a.Line < b.Line; });
        return std::move(problems_);
    }

private:
    void Problem(const std::string& text, TProblemKind kind = TProblemKind::Error) {
        // unit_ can still hold the previous number after a bad UNIT line, so unitSelected_ decides
        // whether the problem belongs to a unit at all.
        problems_.push_back({line_, unitSelected_ ? unit_ : 0, text, false, kind});
    }

    void Atlantis(const TOrderWords& o) {
        if (inBlock_) Problem("No #END statement given.");
        // Before unit_ is cleared, so that an unclosed FORM or TURN is reported under the unit
        // that opened it.
        CloseOpen();
        unit_ = 0;
        unitSelected_ = false;
        ignoredSaid_ = false;
        shows_ = 0;
        // Without a faction number the block stays closed, and the orders below it are treated as
        // lying outside.
        inBlock_ = o.size() > 1 && IsNumberWord(o.Lower[1]);
        if (!seenBlock_) firstBlock_ = line_;
        seenBlock_ = true;
        if (!inBlock_) return Problem("No faction number given on #atlantis line.");
        if (o.size() < 3)
            Problem("Warning: No password on #atlantis line. If this is your first turn, "
                    "ignore this error.",
                    TProblemKind::Warning);
        model_.Header(o, line_);
    }

    void End() {
        CloseOpen();
        // An #end with no block open does not count, so the missing #end is still reported after
        // it.
        if (inBlock_) ended_ = true;
        inBlock_ = false;
        unitSelected_ = false;
        unit_ = 0;
        // The next stretch outside a block gets its own warning.
        ignoredSaid_ = false;
    }

    void Unit(const TOrderWords& o) {
        // Runs while unit_ is still the previous unit, the one an unclosed FORM or TURN belongs
        // to.
        CloseOpen();
        if (!inBlock_) return Ignored();
        if (o.size() < 2) {
            Problem("UNIT without unit number.");
            unitSelected_ = false;
        } else if (!IsNumberWord(o.Lower[1])) {
            Problem("Invalid unit number.");
            unitSelected_ = false;
        } else {
            unit_ = NumberOf(o.Lower[1]);
            unitSelected_ = true;
            // A new UNIT line starts with an empty slot, even when it names the same unit again,
            // so nothing carries over as overwritten.
            unitSlot_ = {};
            model_.BeginUnit(unit_, line_);
        }
    }

    void Turn() {
        if (turn_) return Problem("TURN: cannot nest");
        // Each TURN block gets a fresh slot: its month-long order neither overwrites the unit's
        // own nor that of an earlier TURN. Delayed changes only the wording of the overwriting
        // message.
        turn_ = TSlot{"", true, ""};
        model_.BeginTurn();
    }

    void EndTurn() {
        if (!turn_) return Problem("ENDTURN: without TURN.");
        turn_.reset();
        model_.EndTurn();
    }

    // Outside a block the server reads nothing, and says so only of unknown words.
    void Ignored() {
        if (ignoredSaid_) return;
        Problem(seenBlock_ ? "the server ignores everything after #end."
                           : "the server ignores everything before the #atlantis line.",
                TProblemKind::Warning);
        ignoredSaid_ = true;
    }

    void Outside(const TOrderWords& o) {
        Ignored();
        // The arguments do not matter here: just an unknown order word is reported, on top of the
        // one warning for the stretch.
        const TOrderVerdict v = CheckOrderWords(o, names_);
        if (!v.Errors.empty() && Contains(v.Errors.front(), "is not a valid order"))
            Problem(v.Errors.front());
    }

    void Form(const TOrderWords& o) {
        if (form_) return Problem("FORM: cannot nest.");
        if (!unitSelected_) return Problem("Order given without a unit selected.");
        if (o.size() < 2 || !IsNumberWord(o.Lower[1])) {
            Problem("Must give alias in FORM order.");
            // With the unit dropped, the orders meant for the new unit are refused until the next
            // UNIT line instead of filling the slot of the unit that forms it.
            unitSelected_ = false;
            return;
        }
        // A word can pass as a number and still be no alias: FORM 0 ends here.
        if (NumberOf(o.Lower[1]) <= 0) {
            Problem("Invalid alias in FORM order.");
            unitSelected_ = false;
            return;
        }
        // The forming unit's slot stays untouched in unitSlot_ or turn_, and Slot returns to it
        // after END.
        form_ = TSlot{};
        model_.BeginForm(NumberOf(o.Lower[1]), line_);
    }

    void Order(const TOrderWords& o) {
        const std::string& w = o.Lower[0];
        // The count goes up for SHOW alone; the 102nd of a block passes, the 103rd is refused.
        if (w == "show" && ++shows_ > 102) return Problem("Too many SHOW orders.");
        const TOrderVerdict v = CheckOrderWords(o, names_);
        for (const std::string& e : v.Errors)
            Problem(e);
        // A refused TAX or PILLAGE stops before MonthLong, so the earlier order keeps the slot and
        // the model does not see this one.
        if ((w == "tax" || w == "pillage") && !Taxing(w)) return;
        // MonthLong also fills the slot, so it must run just for month-long orders, and does so
        // even when the words had errors.
        const bool overwrites = v.MonthLong && MonthLong(w);
        if (v.Errors.empty() || v.MonthLong) model_.Order(o, line_, overwrites);
    }

    // The other of TAX and PILLAGE given before refuses this one.
    bool Taxing(const std::string& word) {
        // Taxing is kept apart from Order, which a later order replaces: after TAX and then STUDY,
        // a PILLAGE in the same slot is still refused.
        TSlot& slot = Slot();
        if (!slot.Taxing.empty() && slot.Taxing != word) {
            Problem(Upper(word) + ": The unit is already " +
                    (slot.Taxing == "tax" ? "taxing." : "pillaging."));
            return false;
        }
        slot.Taxing = word;
        return true;
    }

    void CloseOpen() {
        // The FORM goes first, then the TURN, each reported with the current line_ and unit_;
        // callers therefore close before they change the unit.
        if (form_) {
            Problem("FORM: without END.");
            form_.reset();
            model_.EndForm();
        }
        if (turn_) {
            Problem("TURN: without ENDTURN");
            turn_.reset();
            model_.EndTurn();
        }
    }

    // The slot an order of this line fills: the innermost open block's.
    TSlot& Slot() {
        if (form_) return *form_;
        if (turn_) return *turn_;
        return unitSlot_;
    }

    // Fills the slot; true when an earlier order is overwritten.
    bool MonthLong(const std::string& word) {
        TSlot& slot = Slot();
        const bool extends =
            word == slot.Order && Extends(word, names_.Rules() == TRuleSet::NewOrigins);
        // MOVE and then MOVE gives false. MOVE and then STUDY gives true, with "STUDY: Overwriting
        // previous month-long order.", and STUDY now holds the slot.
        const bool overwrites = !slot.Order.empty() && !extends;
        if (overwrites)
            Problem(Upper(word) + ": Overwriting previous " + (slot.Delayed ? "DELAYED " : "") +
                    "month-long order.");
        slot.Order = word;
        return overwrites;
    }

    // Must stay declared above model_, whose constructor takes it: members are built in the order
    // of their declaration.
    TOrderNames names_;
    TModelCheck model_;
    const TGame* game_;
    std::vector<TOrderProblem> problems_;
    int line_ = 0;
    // The line of the first #atlantis, where the note on an unknown rule set goes; 1 when the file
    // has none.
    int firstBlock_ = 1;
    int shows_ = 0; // SHOW orders of the block
    bool inBlock_ = false;
    bool seenBlock_ = false;
    bool ended_ = false;
    bool ignoredSaid_ = false;
    bool unitSelected_ = false;
    int unit_ = 0;
    TSlot unitSlot_;
    std::optional<TSlot> form_;
    std::optional<TSlot> turn_;
};

} // namespace

std::vector<TOrderProblem> CheckOrderLines(const std::vector<std::string_view>& lines,
                                           TRuleSet rules, const TGame* game) {
    TChecker checker(rules, game);
    for (size_t i = 0; i < lines.size(); ++i)
        checker.Line(static_cast<int>(i) + 1, lines[i]);
    return checker.Finish(static_cast<int>(lines.size()));
}

std::vector<TOrderProblem> CheckOrdersText(std::string_view text, TRuleSet rules,
                                           const TGame* game) {
    std::vector<std::string_view> lines;
    std::vector<TOrderProblem> ends;
    size_t start = 0;
    int firstCr = 0, crs = 0;
    // A text that ends in a line feed adds no empty line after it: "a\nb\n" gives two lines, and
    // "a\nb" gives two with the second marked as last.
    while (start < text.size()) {
        size_t lf = text.find('\n', start);
        const bool last = lf == std::string_view::npos;
        std::string_view line = text.substr(start, last ? std::string_view::npos : lf - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
            // The line is not in the list yet, hence the plus one; the count goes up on each such
            // line, the number is taken on the first.
            if (!crs++) firstCr = static_cast<int>(lines.size()) + 1;
        }
        lines.push_back(line);
        if (last) {
            // Without #end the server misses nothing.
            const TOrderWords o = SplitOrder(line);
            // A last line without words loses nothing, so it is not reported.
            if (!o.empty())
                ends.push_back(
                    {static_cast<int>(lines.size()), 0,
                     "The last line has no line end: the server never reads it.", false,
                     o.Lower[0] == "#end" ? TProblemKind::Warning : TProblemKind::Error});
            break;
        }
        start = lf + 1;
    }
    std::vector<TOrderProblem> problems = CheckOrderLines(lines, rules, game);
    // One message stands for all such lines and leads the list whatever its line number; the
    // unread last line is added at the very end, so the result is not strictly sorted by line.
    if (crs)
        problems.insert(problems.begin(),
                        {firstCr, 0,
                         std::to_string(crs) + (crs == 1 ? " line ends" : " lines end") +
                             " with a carriage return, which the server reads as part of the "
                             "order: save the file with LF line ends.",
                         false});
    problems.insert(problems.end(), ends.begin(), ends.end());
    return problems;
}

namespace {

std::string Place(std::string_view file, const TOrderProblem& p) {
    return std::string(file) + ":" + std::to_string(p.Line) + ": ";
}

std::string UnitPart(const TOrderProblem& p) {
    return p.Unit ? "unit " + std::to_string(p.Unit) + ": " : std::string();
}

bool IsWarning(const TOrderProblem& p) {
    return p.Kind == TProblemKind::Warning;
}

} // namespace

// The server's own warnings begin with "Warning: ", which the kind already says.
static std::string_view Text(const TOrderProblem& p) {
    std::string_view text = p.Message;
    // Nine is the length of "Warning: ". The result is a view into the problem's message, so the
    // problem must outlive it.
    if (IsWarning(p) && text.substr(0, 9) == "Warning: ") text.remove_prefix(9);
    return text;
}

std::string FormatProblem(std::string_view file, const TOrderProblem& p) {
    return Place(file, p) + UnitPart(p) + (IsWarning(p) ? "warning: " : "") + std::string(Text(p));
}

static const char* KindWord(const TOrderProblem& p) {
    return IsWarning(p) ? "warning: " : "error: ";
}

std::string CompilerMessage(std::string_view file, const TOrderProblem& p) {
    return Place(file, p) + KindWord(p) + UnitPart(p) + std::string(Text(p));
}

std::string KindAndMessage(const TOrderProblem& p) {
    return KindWord(p) + std::string(Text(p));
}

std::vector<TOrderProblem> UnitProblems(const std::vector<TOrderProblem>& problems, int unit) {
    std::vector<TOrderProblem> mine;
    // Unit 0 picks the problems that belong to no unit; the order of the list is kept.
    for (const TOrderProblem& p : problems)
        if (p.Unit == unit) mine.push_back(p);
    return mine;
}

} // namespace hq
