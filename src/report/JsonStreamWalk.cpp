// A JSON report walked as it streams in: the bulk of it, its regions, one piece at a time.
#include "report/JsonWalkParts.h"

#include <array>
#include <cstring>
#include <exception>

namespace hq {

using namespace jsonwalk;

namespace {

// The bytes read and not yet walked, with the parser's padding behind them.
class TStreamBuffer {
public:
    TStreamBuffer(const std::function<size_t(char*, size_t)>& read, size_t piece)
        : Piece(std::max<size_t>(piece, 16)), read_(read) {}

    // Reads up to `more` bytes more; fewer only at the end of the document.
    void Fill(size_t more) {
        if (End) return;
        Room(Size + more);
        while (more > 0) {
            const size_t got = read_(Data() + Size, more);
            if (got == 0) {
                End = true;
                break;
            }
            Size += got;
            more -= got;
        }
    }
    // Drops the bytes before `from`.
    void Drop(size_t from) {
        std::memmove(Data(), Data() + from, Size - from);
        Size -= from;
    }
    char* Data() { return Bytes().data(); }
    std::string_view View() { return {Data(), Size}; }
    // The data up to `length` for the parser, the byte there closing the document: the
    // parser takes a document only when its last bracket closes its first.
    // The padding behind is blank, as the parser takes some bytes of it for the document's.
    simdjson::padded_string_view Closed(size_t length, char close) {
        char* at = Data() + length;
        std::copy_n(at, saved_.size(), saved_.begin());
        savedAt_ = length;
        at[0] = close;
        std::fill_n(at + 1, saved_.size() - 1, ' ');
        return simdjson::padded_string_view(Data(), length + 1, Bytes().size());
    }
    void Reopen() { std::copy(saved_.begin(), saved_.end(), Data() + savedAt_); }

    const size_t Piece; // what is read at a time
    size_t Size = 0;
    bool End = false;

private:
    static std::string& Bytes() {
        thread_local std::string bytes;
        return bytes;
    }
    void Room(size_t size) {
        if (Bytes().size() < size + 1 + simdjson::SIMDJSON_PADDING)
            Bytes().resize(std::max(size, Bytes().size() + Piece) + 1 + simdjson::SIMDJSON_PADDING);
    }

    const std::function<size_t(char*, size_t)>& read_;
    std::array<char, 1 + simdjson::SIMDJSON_PADDING> saved_{};
    size_t savedAt_ = 0;
};

// Where the data may be cut without cutting a string, which holds no line end: after the
// last line end; all of it at the end of the document; 0 when nowhere yet.
size_t Cut(TStreamBuffer& b) {
    if (b.End) return b.Size;
    const size_t end = b.View().find_last_of('\n');
    return end == std::string_view::npos ? 0 : end + 1;
}

// A piece that ends before its value does; read more and walk it again.
struct TPieceEnds {};
struct TSinkFailed {
    std::exception_ptr Error;
};

[[noreturn]] void NoReport(error_code e) {
    throw EWrongRep(std::string("This is no JSON report: ") + simdjson::error_message(e));
}

// The texts the report's head shows, kept beyond the pieces they were read from.
void KeepHead(TJsonReport& r, TTextArena& a) {
    for (std::string_view* s : {&r.Name, &r.Month, &r.Password, &r.Engine, &r.RuleSet,
                                &r.RuleSetVersion, &r.Format, &r.DefaultAttitude})
        *s = a.Keep(*s);
    for (auto& f : r.Attitudes)
        f.Name = a.Keep(f.Name);
    for (auto& s : r.SkillReports) {
        s.Name = a.Keep(s.Name);
        s.Tag = a.Keep(s.Tag);
        s.Description = a.Keep(s.Description);
    }
    for (auto* list : {&r.Errors, &r.Events})
        for (auto& m : *list) {
            m.Text = a.Keep(m.Text);
            m.Category = a.Keep(m.Category);
            for (std::string_view* s : {&m.Region.Terrain, &m.Region.Province, &m.Region.Label,
                                        &m.Region.Town, &m.Region.TownSize})
                *s = a.Keep(*s);
        }
    for (auto& l : r.BattleLines)
        l = a.Keep(l);
    for (auto& i : r.Statistics)
        for (std::string_view* s : {&i.Entry, &i.Name, &i.Plural, &i.Tag})
            *s = a.Keep(*s);
}

// The top-level keys that the turn needs before its regions.
bool NeededFirst(TKey key) {
    return key == "date" || key == "name" || key == "number" || key == "attitudes" ||
           key == "engine" || key == "regions";
}

// Walks the regions from the bracket that opens their list, each when the piece holds all of
// it; the one cut off starts the next piece, which opens with the bracket or the comma
// before it. Returns where what follows the list starts.
size_t WalkRegions(TStreamBuffer& b, TJsonReport& report, const TJsonParse::TStreamSink& sink) {
    size_t tail = 0;
    for (;;) {
        if (!b.End && b.Size < b.Piece) b.Fill(b.Piece);
        const size_t cut = Cut(b);
        if (cut == 0 && !b.End) {
            b.Fill(std::max(b.Size, b.Piece));
            continue;
        }
        size_t next = 0; // the bracket or comma before the region to walk next
        bool ended = false;
        od::document doc;
        od::array list;
        error_code e = Parser().iterate(b.Closed(cut, ']')).get(doc);
        if (!e) e = doc.get_array().get(list);
        if (e) {
            b.Reopen();
            if (b.End) NoReport(e);
            b.Fill(std::max(b.Size, b.Piece));
            continue;
        }
        try {
            TJsonWalk walk(report);
            for (auto element : list) {
                od::value value;
                if (const error_code v = element.get(value)) Broken(v);
                od::json_type type;
                if (const error_code t = value.type().get(type)) Broken(t);
                std::string_view token;
                if (type != od::json_type::object) token = value.raw_json_token();
                walk.Region(value);
                const char* after = token.data() + token.size(); // what follows a value
                // A region that ran into the closing bracket was cut off.
                if (type == od::json_type::object && doc.current_location().get(after))
                    throw TPieceEnds();
                if (after >= b.Data() + cut) throw TPieceEnds();
                // What the reader raises is its own, not a piece that ends.
                try {
                    sink.Region();
                } catch (...) {
                    throw TSinkFailed{std::current_exception()};
                }
                report.ClearRegions();
                next = static_cast<size_t>(after - b.Data());
            }
            const char* after = nullptr;
            if (doc.current_location().get(after) || after >= b.Data() + cut) throw TPieceEnds();
            tail = static_cast<size_t>(after - b.Data());
            ended = true;
        } catch (const TPieceEnds&) {
        } catch (const EWrongRep&) {
            if (b.End) {
                b.Reopen();
                throw;
            }
        }
        b.Reopen();
        if (ended) break;
        report.ClearRegions();
        if (b.End) Broken(simdjson::INCOMPLETE_ARRAY_OR_OBJECT);
        b.Drop(next);
        b.Data()[0] = '[';
        b.Fill(std::max(b.Size, b.Piece));
    }
    return tail;
}

} // namespace

TJsonParse::TStreamEnd TJsonParse::WalkStream(const std::function<size_t(char*, size_t)>& read,
                                              TJsonReport& report, const TStreamSink& sink,
                                              size_t piece) {
    TStreamBuffer b(read, piece);
    state_->Arena.Clear();
    b.Fill(b.Piece);
    if (b.View().starts_with("\xEF\xBB\xBF")) b.Drop(3); // a byte order mark

    // The head: all before the regions, read again from the start with more until whole.
    // It is read on until it names the regions, which it mostly does where they start.
    size_t hint = b.View().find("\"regions\"");
    while (!b.End && hint == std::string_view::npos) {
        const size_t from = b.Size > 8 ? b.Size - 8 : 0;
        b.Fill(b.Piece);
        hint = b.View().find("\"regions\"", from);
    }
    size_t regions = std::string_view::npos;
    bool odd = false;
    for (;;) {
        // No more than the line that names the regions, when it is whole.
        const size_t line = hint == std::string_view::npos ? hint : b.View().find('\n', hint);
        const size_t cut = line != std::string_view::npos ? line + 1 : Cut(b);
        hint = std::string_view::npos; // a second try takes all there is
        if (cut == 0 && !b.End) {
            b.Fill(std::max(b.Size, b.Piece));
            continue;
        }
        report.Reset();
        od::document doc;
        od::object top;
        const error_code e = Parser().iterate(b.Closed(cut, '}')).get(doc);
        try {
            if (e) throw TPieceEnds();
            if (Missing(doc.get_object().get(top)))
                throw EWrongRep("This JSON holds no Atlantis report: it is no object.");
            TJsonWalk walk(report);
            EachField(top, [&](TKey key, od::value value) {
                if (key != "regions") {
                    walk.Top(key, value);
                    return true;
                }
                const std::string_view at = value.raw_json_token();
                if (at.empty() || at[0] != '[')
                    odd = true; // no list: the whole walk knows what to make of it
                else
                    regions = static_cast<size_t>(at.data() - b.Data());
                return false;
            });
        } catch (...) {
            b.Reopen();
            if (b.End) {
                if (e) NoReport(e);
                throw;
            }
            b.Fill(std::max(b.Size, b.Piece));
            continue;
        }
        b.Reopen();
        if (odd) return TStreamEnd::Whole;
        if (regions != std::string_view::npos || b.End) break;
        b.Fill(std::max(b.Size, b.Piece)); // the head goes on past the piece
    }
    const bool dated =
        report.Num != JsonMissing && !report.Month.empty() && report.Year != JsonMissing;
    if (regions == std::string_view::npos && !dated)
        throw EWrongRep("This JSON holds no Atlantis report: no faction number or date.");
    if (!dated) return TStreamEnd::Whole;
    KeepHead(report, state_->Arena);
    report.HasRegions = regions != std::string_view::npos;
    if (!sink.Head()) return TStreamEnd::Whole;
    if (!report.HasRegions) return TStreamEnd::Done;

    // The regions, each walked when the piece holds all of it; the one cut off starts the
    // next piece, which opens with the bracket or the comma before it.
    b.Drop(regions);
    size_t tail = 0;
    try {
        tail = WalkRegions(b, report, sink);
    } catch (const TSinkFailed& f) {
        std::rethrow_exception(f.Error);
    }

    // What follows the regions, an object again when its comma opens it.
    b.Drop(tail);
    while (!b.End)
        b.Fill(std::max(b.Size, b.Piece));
    if (b.Size == 0 || (b.Data()[0] != ',' && b.Data()[0] != '}')) Broken(simdjson::TAPE_ERROR);
    if (b.Data()[0] == '}') return TStreamEnd::Done;
    b.Data()[0] = '{';
    od::document doc;
    if (const error_code e = Parser().iterate(b.Closed(b.Size, ' ')).get(doc)) Broken(e);
    od::object top;
    if (const error_code e = doc.get_object().get(top)) Broken(e);
    TJsonWalk walk(report);
    bool whole = false;
    EachField(top, [&](TKey key, od::value value) {
        whole = NeededFirst(key);
        if (!whole) walk.Top(key, value);
        return !whole;
    });
    return whole ? TStreamEnd::Whole : TStreamEnd::Done;
}

} // namespace hq
