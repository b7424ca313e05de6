#pragma once

#include "report/JsonReport.h"

#include <memory>
#include <optional>
#include <string_view>

namespace hq {

// The parser of a JSON report, which holds the strings that the report's views show.
class TJsonParse {
public:
    TJsonParse();
    ~TJsonParse();
    TJsonParse(const TJsonParse&) = delete;
    TJsonParse& operator=(const TJsonParse&) = delete;

    // Walks the document once into report. Keys it does not know are passed over, values
    // of another type count as missing. Raises EWrongRep when the text is no JSON, breaks
    // off, or holds no report (no faction number or date).
    void Walk(std::string_view text, TJsonReport& report);

    // Walks the head of a document up to its "date" object, which it reads into report:
    // true when it was found, false when the object ends without one, nothing when the
    // head breaks off (or is no JSON object) before.
    std::optional<bool> WalkToDate(std::string_view head, TJsonReport& report);

private:
    struct TState;
    std::unique_ptr<TState> state_;
};

} // namespace hq
