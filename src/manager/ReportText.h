#pragma once

#include <optional>
#include <string>

namespace hq {

// The current server writes the orders template to a file of its own beside the report:
// "template.3" beside "report.3". The path of that file, when there is one.
std::optional<std::string> TemplateBeside(const std::string& reportPath);

// The report's text with the template beside it appended, when the report holds no
// template of its own and such a file lies beside it; nothing otherwise (the report reads
// as it is), and always for a JSON report. The template must name the report's faction on its
// "#atlantis" line and be of the report's turn: the date it shows above that line, else the number
// of the pair
// ("template.27") tells. One that is not gets no place in the report, and leftOut (when
// given) receives why. Throws EFileError when one of the two cannot be read.
std::optional<std::string> ReportWithTemplateBeside(const std::string& reportPath,
                                                    std::string* leftOut = nullptr);

} // namespace hq
