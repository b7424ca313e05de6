// The report as the server's JSON: the header and the faction-wide sections.
#include "repgen/ReportWriter.h"
#include "repgen/Vocab.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace hq::repgen {

namespace {

std::string Lower(std::string_view word) {
    std::string s(word);
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

// Writes the whole report, top-level keys in alphabetical order. Plan comes before the writing,
// and the style is checked before either, so a refused style leaves nothing half written.
std::string TReportWriter::WriteJson() {
    if (O.Style != TRepStyle::NewOrigins)
        throw std::invalid_argument("the server writes JSON reports in the New Origins style only");
    Plan();
    J.Object();
    JsonAdministrative();
    JsonAttitudes();
    const auto battles = O.Battles ? Battles() : std::vector<std::vector<TGenLine>>();
    if (!battles.empty()) {
        J.Key("battles").Array();
        for (const auto& lines : battles) {
            // The server ends each battle with the blank line that follows it in the text.
            J.Object().Key("report").Array();
            for (const TGenLine& l : lines)
                J.Value(l.Text);
            J.Value("").End().Field("type", "battle").End();
        }
        J.End();
    }
    J.Key("date").Object();
    // Twelve turns make a year: turn 12 gives year 1 and turn 13 gives (13 - 1) / 12 + 1 = 2.
    J.Field("month", MonthNames[static_cast<size_t>(Month)]).Field("year", (O.Turn - 1) / 12 + 1);
    J.End();
    J.Key("engine").Object();
    J.Field("json_report_version", "1.0.1 (beta)").Field("ruleset", "NewOrigins");
    J.Field("ruleset_version", "3.0.0 (beta)").Field("version", "5.2.5 (beta)");
    J.End();
    if (O.Errors) JsonMessages("errors", Errors());
    if (O.Events) JsonMessages("events", Events());
    J.Field("name", W.FactionNames[O.PlayerFaction]).Field("number", O.PlayerFaction);
    J.Key("regions").Array();
    for (const TBlock& b : Blocks)
        JsonRegion(b);
    J.End();
    if (O.SkillReports) JsonSkillReports();
    JsonStatus();
    J.Field("unclaimed_silver", Unclaimed());
    J.End();
    J.S += '\n';
    // The text is moved out of the writer, so its buffer must not be counted on after this call.
    return std::move(J.S);
}

// The mail address the text's mail lines name; the reader never reads it.
void TReportWriter::JsonAdministrative() {
    J.Key("administrative").Object();
    J.Field("email", "faction" + std::to_string(O.PlayerFaction) + "@hexquire.test");
    J.Field("password", O.Password).Field("password_unset", O.Password.empty());
    J.Field("show_unit_attitudes", O.AttitudeMarkers).Field("times_sent", true);
    J.End();
}

void TReportWriter::JsonAttitudes() {
    J.Key("attitudes").Object();
    // The lists in the order of their names, as the server sorts its keys.
    static constexpr int order[] = {5, 0, 4, 1, 3, 2}; // 0: the default
    // Each attitude takes a pass of its own over the factions. Those with attitude 0 appear in no
    // list, as the default entry speaks for them.
    for (const int a : order) {
        if (a == 0) {
            J.Field("default", "neutral");
            continue;
        }
        J.Key(Lower(AttitudeWords[a])).Array();
        // Faction numbers run from 1 to Factions + 2: with 4 in Factions, the loop covers 1 to 6.
        for (int f = 1; f < 3 + W.Factions; ++f)
            if (Attitude[static_cast<size_t>(f)] == a)
                J.Object().Field("name", W.FactionNames[f]).Field("number", f).End();
        J.End();
    }
    J.End();
}

void TReportWriter::JsonMessages(std::string_view key, const std::vector<TGenMessage>& list) {
    // With no messages the key itself is left out, not written as an empty array.
    if (list.empty()) return;
    J.Key(key).Array();
    for (const TGenMessage& m : list) {
        J.Object();
        if (!m.Category.empty()) J.Field("category", m.Category);
        J.Field("message", m.Text);
        // Region and unit are independent of each other; a message may carry both, one or neither.
        if (m.HasRegion) {
            J.Key("region");
            JsonRegionRef(m.Region, true);
        }
        if (m.Unit)
            J.Key("unit").Object().Field("name", m.Unit->Name).Field("number", m.Unit->Num).End();
        J.End();
    }
    J.End();
}

void TReportWriter::JsonSkillReports() {
    const std::vector<TGenSkillReport> reports = SkillReports();
    // Tested before the key is written, so a report without skill texts has no "skill_reports" at
    // all.
    if (reports.empty()) return;
    J.Key("skill_reports").Array();
    for (const TGenSkillReport& r : reports) {
        const TSkillWord& s = Skills[static_cast<size_t>(r.Id)];
        J.Object().Field("description", r.Text).Field("level", r.Level);
        J.Field("name", s.Name).Field("tag", s.Code).End();
    }
    J.End();
}

void TReportWriter::JsonStatus() {
    const TGenStatus s = Status();
    // Writes one count beside its limit. The limits grow with the faction's points: Magic 3 allows
    // 5 apprentices and 4 mages, War 2 allows 4 quartermasters and 30 regions.
    auto count = [&](const char* key, int current, int allowed) {
        J.Key(key).Object().Field("allowed", allowed).Field("current", current).End();
    };
    J.Key("status").Object();
    count("apprentices", 0, 2 + s.Magic);
    count("mages", s.Mages, s.Magic + 1);
    count("quartermasters", 0, 2 * s.War);
    count("regions", s.Regions, 10 + 10 * s.War);
    J.End();
    // "type" stands beside "status" at the top level, not inside it, and is written here because
    // it follows next in the alphabet.
    J.Key("type").Object().Field("magic", s.Magic).Field("martial", s.War).End();
}

} // namespace hq::repgen
