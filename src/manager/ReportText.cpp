#include "manager/ReportText.h"

#include "report/JsonReportReader.h"
#include "text/MyStrings.h"
#include "text/TextFile.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace hq {

std::optional<std::string> TemplateBeside(const std::string& reportPath) {
    const fs::path report(reportPath);
    const std::string name = report.filename().string();
    if (!StartsWith(name, "report")) return std::nullopt;
    const fs::path beside = report.parent_path() / ("template" + name.substr(6));
    std::error_code ec;
    if (!fs::is_regular_file(beside, ec)) return std::nullopt;
    return beside.string();
}

static std::string Load(const std::string& path) {
    std::optional<std::string> text = LoadFile(path);
    if (!text) throw EFileError("Cannot open file \"" + path + "\".");
    return std::move(*text);
}

std::optional<std::string> ReportWithTemplateBeside(const std::string& reportPath) {
    const std::optional<std::string> beside = TemplateBeside(reportPath);
    if (!beside) return std::nullopt;
    std::string report = Load(reportPath);
    // The JSON report holds its units' orders: a template appended would break it.
    if (IsJsonReport(report)) return std::nullopt;
    if (Contains(report, "Orders Template")) return std::nullopt;
    const std::string orders = Load(*beside);
    // Appended as it is, in the report's own line ends; the reader looks for the heading.
    const std::string eol = Contains(report, "\r\n") ? "\r\n" : "\n";
    if (!report.empty() && report.back() != '\n' && report.back() != '\r') report += eol;
    if (!Contains(orders, "Orders Template"))
        report += "Orders Template (Long Format):" + eol + eol;
    return report + orders;
}

} // namespace hq
