#include "manager/ReportText.h"

#include "report/JsonReportReader.h"
#include "report/RepRead.h"
#include "text/AtlaDate.h"
#include "text/MyStrings.h"
#include "text/TextFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace hq {

std::optional<std::string> TemplateBeside(const std::string& reportPath) {
    const fs::path report(reportPath);
    const std::string name = report.filename().string();
    if (!StartsWith(name, "report")) return std::nullopt;
    // The 6 characters of "report" are replaced and the rest kept: "report.3" becomes
    // "template.3".
    const fs::path beside = report.parent_path() / ("template" + name.substr(6));
    // With an error code, a failed lookup counts as no template instead of throwing.
    std::error_code ec;
    if (!fs::is_regular_file(beside, ec)) return std::nullopt;
    return beside.string();
}

static std::string Load(const std::string& path) {
    std::optional<std::string> text = LoadFile(path);
    if (!text) throw EFileError("Cannot open file \"" + path + "\".");
    return std::move(*text);
}

namespace {

// The digits after the first "." of a file name ("template.27"), -1 when it has none.
int PairNumber(const std::string& fileName) {
    const size_t dot = fileName.find('.');
    if (dot == std::string::npos || dot + 1 == fileName.size() || fileName.size() - dot > 9)
        return -1;
    int n = 0;
    for (size_t i = dot + 1; i < fileName.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(fileName[i]))) return -1;
        n = n * 10 + (fileName[i] - '0');
    }
    return n;
}

// The turn of a date such as "March, Year 3" anywhere in the line; 0 when it holds none.
int TurnNamedIn(std::string_view line) {
    const size_t at = line.find(", Year ");
    if (at == std::string_view::npos) return 0;
    size_t start = at;
    while (start > 0 && std::isalpha(static_cast<unsigned char>(line[start - 1])))
        --start;
    const std::string month(line.substr(start, at - start));
    if (std::find(MonthNames.begin() + 1, MonthNames.end(), month) == MonthNames.end()) return 0;
    TLineCursor year(line.substr(at + 7));
    try {
        return DateToTurn(month, year.Number());
    } catch (const ENaN&) {
        return 0;
    }
}

// What a template tells of itself: the faction of its "#atlantis" line, and the turn of
// a date above that line (of a report header of its own, or any other).
struct TTemplateHead {
    int Faction = -1;
    int Turn = 0;
};

TTemplateHead ReadTemplateHead(const std::string& orders) {
    TTemplateHead head;
    for (const std::string_view line : SplitLineViews(orders)) {
        const size_t at = line.find("#atlantis");
        if (at == std::string_view::npos) {
            if (head.Turn == 0) head.Turn = TurnNamedIn(line);
            continue;
        }
        TLineCursor t(TrimLeftView(line.substr(at + 9)));
        if (!t.Ends() && t.Rest()[0] >= '0' && t.Rest()[0] <= '9') head.Faction = t.Number();
        break;
    }
    return head;
}

// Why the template beside a report belongs to another faction or turn; empty when it is
// the report's. A template that names no turn of its own counts as of the turn its
// number names; the server numbers the pair after the faction, which tells no turn.
std::string NotTheReports(const std::string& report, const std::string& orders,
                          const std::string& templatePath) {
    const std::optional<TReportHeader> header = ReadReportHeader(report);
    if (!header) return {}; // the reader tells what is wrong with the report
    const std::string name = fs::path(templatePath).filename().string();
    const TTemplateHead head = ReadTemplateHead(orders);
    const std::string why = "The orders template " + name + " beside the report is not read: ";
    if (head.Faction < 0) return why + "it has no \"#atlantis\" line naming a faction.";
    if (head.Faction != header->Faction)
        return why + "it is faction " + std::to_string(head.Faction) + "'s, the report faction " +
               std::to_string(header->Faction) + "'s.";
    if (head.Turn > 0 && head.Turn != header->Turn)
        return why + "it is of " + TurnToDate(head.Turn) + ", the report of " +
               TurnToDate(header->Turn) + ".";
    const int number = PairNumber(name);
    if (head.Turn == 0 && number >= 0 && number != header->Turn && number != header->Faction)
        return why + "its number " + std::to_string(number) + " names neither the report's turn (" +
               std::to_string(header->Turn) + ", " + TurnToDate(header->Turn) +
               ") nor its faction (" + std::to_string(header->Faction) + ").";
    return {};
}

} // namespace

std::optional<std::string> ReportWithTemplateBeside(const std::string& reportPath,
                                                    std::string* leftOut) {
    const std::optional<std::string> beside = TemplateBeside(reportPath);
    if (!beside) return std::nullopt;
    std::string report = Load(reportPath);
    // The JSON report holds its units' orders: a template appended would break it.
    if (IsJsonReport(report)) return std::nullopt;
    if (Contains(report, "Orders Template")) return std::nullopt;
    const std::string orders = Load(*beside);
    if (std::string why = NotTheReports(report, orders, *beside); !why.empty()) {
        if (leftOut) *leftOut = std::move(why);
        return std::nullopt;
    }
    // Appended as it is, in the report's own line ends; the reader looks for the heading.
    const std::string eol = Contains(report, "\r\n") ? "\r\n" : "\n";
    if (!report.empty() && report.back() != '\n' && report.back() != '\r') report += eol;
    if (!Contains(orders, "Orders Template"))
        report += "Orders Template (Long Format):" + eol + eol;
    return report + orders;
}

} // namespace hq
