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

// Splits a line into words as typed and the same words in lower case, index for index. For
// example, @give 205 "long sword" ;note sets Repeat and yields give, 205 and long sword. A blank
// line or a bare comment yields no words.
TOrderWords SplitOrder(std::string_view line) {
    TOrderWords o;
    size_t i = 0;
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (i < line.size() && blank(line[i]))
        ++i;
    if (i < line.size() && line[i] == '@') {
        o.Repeat = true;
        ++i;
    }
    while (i < line.size()) {
        while (i < line.size() && blank(line[i]))
            ++i;
        // A semicolon outside quotes ends the line; inside a quoted word it is kept as text.
        if (i >= line.size() || line[i] == ';') break;
        std::string word;
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            // A quote that is never closed takes the rest of the line. A closed empty pair still
            // yields a word, an empty one, which the NAME check counts on.
            const size_t end = close == std::string_view::npos ? line.size() : close;
            word = std::string(line.substr(i + 1, end - i - 1));
            i = close == std::string_view::npos ? line.size() : close + 1;
        } else {
            const size_t start = i;
            while (i < line.size() && !blank(line[i]) && line[i] != ';')
                ++i;
            word = std::string(line.substr(start, i - start));
        }
        // Has to come before the move below, which empties word.
        o.Lower.push_back(ToLower(word));
        o.Words.push_back(std::move(word));
    }
    return o;
}

namespace {

// One month-long slot: the unit's, a FORM unit's, or a TURN block's.
struct TSlot {
    std::string Order;
    // Set for a TURN block; it puts DELAYED into the message about a second month-long order.
    bool Delayed = false;
};

// Reads the file line by line and remembers which blocks are open and which unit is selected.
// Structure words are handled here; other orders go to CheckOrderWords, and those without errors
// on to the model check. The model's count of open forms must follow form_, so each change of
// form_ has its BeginForm or EndForm.
class TChecker {
public:
    TChecker(TRuleSet rules, const TGame* game)
        : rules_(rules), names_(KnownNames(rules, game)), model_(game, rules) {}

    void Line(int n, std::string_view text) {
        line_ = n;
        const TOrderWords o = SplitOrder(text);
        if (o.empty()) return;
        const std::string& w = o.Lower[0];
        if (w == "#atlantis") {
            // Told before the selection is cleared, so the problem still belongs to the unit that
            // was open.
            if (inBlock_) Problem("No #END statement given.");
            CloseOpen();
            unit_ = 0;
            unitSelected_ = false;
            // Without a number the block stays closed, and the lines that follow are tested just
            // for unknown words.
            inBlock_ = o.size() > 1 && IsNumberWord(o.Lower[1]);
            if (!inBlock_) Problem("No faction number given on #atlantis line.");
            seenBlock_ = true;
            return;
        }
        if (w == "#end") {
            CloseOpen();
            // An #end with no block open does not count as the end of the orders.
            if (inBlock_) ended_ = true;
            inBlock_ = false;
            unitSelected_ = false;
            unit_ = 0;
            return;
        }
        if (w == "unit") {
            // Blocks left open are told first, while the old unit is still selected.
            CloseOpen();
            if (!inBlock_) return;
            if (o.size() < 2) {
                Problem("UNIT without unit number.");
                unitSelected_ = false;
            } else if (!IsNumberWord(o.Lower[1])) {
                Problem("Invalid unit number.");
                unitSelected_ = false;
            } else {
                unit_ = NumberOf(o.Lower[1]);
                unitSelected_ = true;
                // A fresh slot, so the new unit's first month-long order does not clash with the
                // last one of the unit before.
                unitSlot_ = {};
                model_.BeginUnit(unit_, line_);
            }
            return;
        }
        if (w == "turn") {
            if (turn_)
                Problem("TURN: cannot nest");
            else
                turn_ = TSlot{"", true};
            return;
        }
        if (w == "endturn") {
            if (!turn_) Problem("ENDTURN: without TURN.");
            turn_.reset();
            return;
        }
        if (!inBlock_) {
            // Outside a block only unknown words are told.
            const TOrderVerdict v = CheckOrderWords(o, rules_, names_);
            // A word missing from the order table gives a single error, so looking at the first is
            // enough; argument errors are dropped here.
            if (!v.Errors.empty() && Contains(v.Errors.front(), "is not a valid order"))
                Problem(v.Errors.front());
            return;
        }
        if (w == "form") {
            if (form_) {
                Problem("FORM: cannot nest.");
                return;
            }
            if (!unitSelected_) {
                Problem("Order given without a unit selected.");
                return;
            }
            if (o.size() < 2 || !IsNumberWord(o.Lower[1])) {
                Problem("Must give alias in FORM order.");
                // A bad alias drops the selection as well, so the orders up to the next UNIT line
                // are each told as having no unit.
                unitSelected_ = false;
                return;
            }
            if (NumberOf(o.Lower[1]) <= 0) {
                Problem("Invalid alias in FORM order.");
                unitSelected_ = false;
                return;
            }
            // The new unit gets a slot of its own. The outer unit's slot stays untouched and
            // counts again after END.
            form_ = TSlot{};
            model_.BeginForm();
            return;
        }
        if (w == "end") {
            if (!form_) Problem("END: without FORM.");
            form_.reset();
            model_.EndForm();
            return;
        }
        if (!unitSelected_) {
            Problem("Order given without a unit selected.");
            return;
        }
        const TOrderVerdict v = CheckOrderWords(o, rules_, names_);
        for (const std::string& e : v.Errors)
            Problem(e);
        // A month-long order takes its slot even when its arguments are wrong, but the model sees
        // only orders without errors.
        if (v.MonthLong) MonthLong(o.Lower[0]);
        if (v.Errors.empty()) model_.Order(o, line_, turn_.has_value() || form_.has_value());
    }

    std::vector<TOrderProblem> Finish(int lineCount) {
        // What the end of the file lacks is told one line past the last.
        line_ = lineCount + 1;
        CloseOpen();
        if (seenBlock_ && !ended_) Problem("Missing #end at the end of the orders.");
        if (!seenBlock_) Problem("No #atlantis line: the server reads no orders without it.");
        for (TOrderProblem& p : model_.Finish())
            problems_.push_back(std::move(p));
        // The model's problems were appended behind the others, so the two are merged by line
        // here. A stable sort keeps the order in which problems of one line were found.
        std::stable_sort(
            problems_.begin(), problems_.end(),
            [](const TOrderProblem& a, const TOrderProblem& b) { return a.Line < b.Line; });
        return std::move(problems_);
    }

private:
    void Problem(const std::string& text) {
        // Without a selected unit the problem goes under number 0, even if unit_ still holds an
        // old number.
        problems_.push_back({line_, unitSelected_ ? unit_ : 0, text, false});
    }

    void CloseOpen() {
        if (form_) {
            Problem("FORM: without END.");
            form_.reset();
            // Without this the model would think the form still open and skip the units that
            // follow.
            model_.EndForm();
        }
        if (turn_) {
            Problem("TURN: without ENDTURN");
            turn_.reset();
        }
    }

    // The slot an order of this line fills: the innermost open block's.
    TSlot& Slot() {
        if (form_) return *form_;
        if (turn_) return *turn_;
        return unitSlot_;
    }

    void MonthLong(const std::string& word) {
        TSlot& slot = Slot();
        // These four may be repeated to carry on the same order: "move n" then "move se" is fine,
        // while "move" then "advance", or "study" twice, is told as overwriting.
        const bool extends = word == slot.Order && (word == "move" || word == "advance" ||
                                                    word == "sail" || word == "teach");
        if (!slot.Order.empty() && !extends) {
            std::string upper = word;
            for (char& c : upper)
                c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
            Problem(upper + ": Overwriting previous " + (slot.Delayed ? "DELAYED " : "") +
                    "month-long order.");
        }
        // The newest order holds the slot, so a third one is compared with the second.
        slot.Order = word;
    }

    TRuleSet rules_;
    TOrderNames names_;
    TModelCheck model_;
    std::vector<TOrderProblem> problems_;
    int line_ = 0;
    bool inBlock_ = false;
    bool seenBlock_ = false;
    bool ended_ = false;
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

// Cuts the text into views, which point into it and need it to outlive the check. Text that ends
// in a line feed gives no extra empty line: "a\nb\n" and "a\nb" both give two lines, but in the
// second the last one is told as unread.
std::vector<TOrderProblem> CheckOrdersText(std::string_view text, TRuleSet rules,
                                           const TGame* game) {
    std::vector<std::string_view> lines;
    std::vector<TOrderProblem> ends;
    size_t start = 0;
    int firstCr = 0, crs = 0;
    while (start < text.size()) {
        size_t lf = text.find('\n', start);
        const bool last = lf == std::string_view::npos;
        std::string_view line = text.substr(start, last ? std::string_view::npos : lf - start);
        if (!line.empty() && line.back() == '\r') {
            // Taken off so the word check sees clean words; the returns are counted and told once
            // for the file, at the first line that has one.
            line.remove_suffix(1);
            if (!crs++) firstCr = static_cast<int>(lines.size()) + 1;
        }
        lines.push_back(line);
        if (last) {
            // Blank text after the last line feed holds no order, so losing it is not worth a
            // message.
            if (!IsBlank(line))
                ends.push_back({static_cast<int>(lines.size()), 0,
                                "The last line has no line end: the server never reads it.",
                                false});
            break;
        }
        start = lf + 1;
    }
    std::vector<TOrderProblem> problems = CheckOrderLines(lines, rules, game);
    // Added after the sort: the report on line ends leads the list whatever its line, and the one
    // on the last line closes it.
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

std::string FormatProblem(std::string_view file, const TOrderProblem& p) {
    std::string s(file);
    s += ":" + std::to_string(p.Line) + ": ";
    if (p.Unit) s += "unit " + std::to_string(p.Unit) + ": ";
    return s + p.Message;
}

// Keeps the order of the list given. Number 0 picks the problems found with no unit selected.
std::vector<TOrderProblem> UnitProblems(const std::vector<TOrderProblem>& problems, int unit) {
    std::vector<TOrderProblem> mine;
    for (const TOrderProblem& p : problems)
        if (p.Unit == unit) mine.push_back(p);
    return mine;
}

} // namespace hq
