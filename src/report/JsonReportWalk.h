#pragma once

#include "report/JsonReport.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace hq {

// The pieces a streamed report is read in: the parser's buffers grow to a few times one. A
// report no larger is walked whole, at once.
inline constexpr size_t JsonStreamPiece = 512 * 1024;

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

    // What the reader does while a document streams in.
    struct TStreamSink {
        // All but the regions and what follows them is in the report; false: the document
        // must be read whole (its date or number come later).
        std::function<bool()> Head;
        // The report's region lists hold one more region, emptied after the call.
        std::function<void()> Region;
    };
    enum class TStreamEnd { Done, Whole };
    // Walks the document that read gives in pieces (it fills the room it is given and
    // returns how much it filled, 0 at the end), holding no more of it than a region
    // needs: first all before "regions", then each region, then the rest. Whole when the
    // rest names what must come first (the date, the faction, the attitudes, the engine):
    // the document is then to be walked whole. Raises EWrongRep as Walk does.
    TStreamEnd WalkStream(const std::function<size_t(char*, size_t)>& read, TJsonReport& report,
                          const TStreamSink& sink, size_t piece = JsonStreamPiece);

private:
    struct TState;
    std::unique_ptr<TState> state_;
};

} // namespace hq
