/*
 * Copies a JSON report into the flat lists of a TJsonReport with simdjson's on-demand parser,
 * which goes forward through the text and reads values as they are asked for. Walk takes a whole
 * document and sends its top-level fields to Top, while WalkTo stops at one wanted field of a text
 * that may be cut off. The section methods pick out the keys they know and pass over the rest, so
 * the order of keys does not matter. Both ways in first copy the text into a padded buffer shared
 * by the thread, so a parse must be finished before the next one starts there.
 */
#include "report/JsonReportWalk.h"

#include "report/JsonWalkParts.h"

#include <optional>

namespace hq {

using namespace jsonwalk;

void TJsonWalk::Top(TKey key, od::value v) {
    if (key == "name")
        R.Name = Str(v);
    else if (key == "number")
        R.Num = Int(v);
    else if (key == "date")
        Date(v);
    else if (key == "administrative")
        Administrative(v);
    else if (key == "engine")
        Engine(v);
    else if (key == "type")
        Points(v);
    else if (key == "unclaimed_silver")
        R.Unclaimed = Int(v);
    else if (key == "attitudes")
        Attitudes(v);
    else if (key == "skill_reports")
        Elements(v, [&](od::value s) { R.SkillReports.push_back(Skill(s)); });
    else if (key == "errors")
        Messages(v, R.Errors);
    else if (key == "events")
        Messages(v, R.Events);
    else if (key == "battles")
        Battles(v);
    else if (key == "statistics")
        Elements(v, [&](od::value s) { R.Statistics.push_back(Item(s)); });
    else if (key == "regions") {
        // Set for an empty list too: the reader logs missing regions only when the key itself is
        // absent.
        R.HasRegions = true;
        Elements(v, [&](od::value r) { Region(r); });
    }
}

void TJsonWalk::Date(od::value v) {
    Fields(v, [&](TKey key, od::value d) {
        if (key == "month")
            R.Month = Str(d);
        else if (key == "year")
            R.Year = Int(d);
    });
}

// The player's mail address stays unread: the program neither shows nor keeps it.
void TJsonWalk::Administrative(od::value v) {
    Fields(v, [&](TKey key, od::value a) {
        if (key != "password") return;
        R.Password = Str(a);
        // The pointer is tested, not the length, so an empty password in the report still counts
        // as one.
        R.HasPassword = R.Password.data() != nullptr;
    });
}

void TJsonWalk::Engine(od::value v) {
    Fields(v, [&](TKey key, od::value e) {
        if (key == "version")
            R.Engine = Str(e);
        else if (key == "ruleset")
            R.RuleSet = Str(e);
        else if (key == "ruleset_version")
            R.RuleSetVersion = Str(e);
        else if (key == "json_report_version")
            R.Format = Str(e);
    });
}

void TJsonWalk::Points(od::value v) {
    Fields(v, [&](TKey key, od::value p) {
        if (key == "war")
            R.War = Int(p);
        else if (key == "trade")
            R.Trade = Int(p);
        else if (key == "magic")
            R.Magic = Int(p);
        else if (key == "martial")
            R.Martial = Int(p);
    });
}

void TJsonWalk::Attitudes(od::value v) {
    R.HasAttitudes = true;
    Fields(v, [&](TKey key, od::value list) {
        if (key == "default") {
            R.DefaultAttitude = Str(list);
            return;
        }
        // Keys other than "default" name an attitude and hold a list of factions; a key that gives
        // 0 is passed over.
        const int attitude = AttitudeNumber(key);
        if (!attitude) return;
        Elements(list, [&](od::value f) {
            TJsonFactionRef ref;
            ref.Attitude = attitude;
            Fields(f, [&](TKey k, od::value x) {
                if (k == "number")
                    ref.Num = Int(x);
                else if (k == "name")
                    ref.Name = Str(x);
            });
            R.Attitudes.push_back(ref);
        });
    });
}

// Serves errors and events alike. A message without a unit keeps JsonMissing, by which the reader
// puts it in the turn's own list.
void TJsonWalk::Messages(od::value v, std::vector<TJsonMessage>& list) {
    Elements(v, [&](od::value m) {
        TJsonMessage message;
        Fields(m, [&](TKey key, od::value x) {
            if (key == "message")
                message.Text = Str(x);
            else if (key == "category")
                message.Category = Str(x);
            else if (key == "region")
                Fields(x, [&](TKey k, od::value r) { RefField(k, r, message.Region); });
            else if (key == "unit")
                Fields(x, [&](TKey k, od::value u) {
                    if (k == "number") message.Unit = Int(u);
                });
        });
        list.push_back(message);
    });
}

void TJsonWalk::Battles(od::value v) {
    Elements(v, [&](od::value b) {
        TJsonRange lines;
        Fields(b, [&](TKey key, od::value x) {
            if (key != "report") return;
            // The range covers the lines added inside Collect: with 40 lines there already and 25
            // new ones it is [40, 65). A battle without a report keeps the empty range, which
            // ReadBattles skips.
            lines = Collect(R.BattleLines, [&] {
                Elements(x, [&](od::value l) { R.BattleLines.push_back(Str(l)); });
            });
        });
        R.Battles.push_back(lines);
    });
}

// The text with the parser's padding after it, in room kept for the next report.
static simdjson::padded_string_view Padded(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3); // a byte order mark
    // Outlives the call, since the returned view points into it, and is overwritten by the next
    // call on the same thread.
    thread_local std::string room;
    room.resize(text.size() + simdjson::SIMDJSON_PADDING);
    std::copy(text.begin(), text.end(), room.begin());
    // The parser takes some bytes of the padding for the document's: a bracket an earlier
    // report left there would close it.
    std::fill(room.begin() + static_cast<std::ptrdiff_t>(text.size()), room.end(), ' ');
    return simdjson::padded_string_view(room.data(), text.size(), room.size());
}

// Constructor and destructor are defined here because unique_ptr needs the complete TState to
// create and destroy it.
TJsonParse::TJsonParse() : state_(std::make_unique<TState>()) {}
TJsonParse::~TJsonParse() = default;

// Returns true once the wanted field is read, false when the object ends without it, and nothing
// on a parse error, such as a text that stops too early. Fields after the wanted one are not
// looked at, so the head may be cut anywhere behind it.
std::optional<bool> TJsonParse::WalkTo(std::string_view head, std::string_view wanted,
                                       TJsonReport& report) {
    state_->Text = Padded(head);
    od::document doc;
    od::object top;
    if (Parser().iterate(state_->Text).get(doc) || doc.get_object().get(top)) return std::nullopt;
    TJsonWalk walk(report);
    try {
        for (auto field : top) {
            std::string_view key;
            od::value value;
            if (field.unescaped_key().get(key) || field.value().get(value)) return std::nullopt;
            if (key != wanted) continue;
            // Only "engine" and "number" have branches of their own; another wanted key is read as
            // a date.
            if (wanted == "engine")
                walk.Engine(value);
            else if (wanted == "number") {
                std::int64_t num = 0;
                // A number that is no 64-bit integer gives nothing, as a broken text does, and
                // leaves the report's number missing.
                if (value.get_int64().get(num)) return std::nullopt;
                report.Num = num;
            } else
                walk.Date(value);
            return true;
        }
    } catch (const EWrongRep&) {
        return std::nullopt;
    }
    return false;
}

// Adds to the report's lists without emptying them, so it expects a fresh or reset report.
void TJsonParse::Walk(std::string_view text, TJsonReport& report) {
    state_->Text = Padded(text);
    od::document doc;
    if (const error_code e = Parser().iterate(state_->Text).get(doc))
        throw EWrongRep(std::string("This is no JSON report: ") + simdjson::error_message(e));
    od::object top;
    if (Missing(doc.get_object().get(top)))
        throw EWrongRep("This JSON holds no Atlantis report: it is no object.");
    TJsonWalk walk(report);
    EachField(top, [&](TKey key, od::value value) {
        walk.Top(key, value);
        return true;
    });
    // Checked after the walk, as the number and date may come behind any other key.
    if (report.Num == JsonMissing || report.Month.empty() || report.Year == JsonMissing)
        throw EWrongRep("This JSON holds no Atlantis report: no faction number or date.");
}

} // namespace hq
