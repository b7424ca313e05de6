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

    // Walks the head of a document up to its top-level key ("date" or "engine"), whose
    // object it reads into report: true when it was found, false when the document ends
    // without it, nothing when the head breaks off (or is no JSON object) before.
    std::optional<bool> WalkTo(std::string_view head, std::string_view key, TJsonReport& report);

private:
    struct TState;
    std::unique_ptr<TState> state_;
};

} // namespace hq
