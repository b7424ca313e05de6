#pragma once

// The walk over a JSON report's document, shared by the files that walk its parts.

#include "report/JsonReport.h"
#include "report/JsonReportWalk.h"
#include "report/RepRead.h"

#include <algorithm>
#include <limits>
#include <simdjson.h>
#include <string>
#include <vector>

namespace hq::jsonwalk {

namespace od = simdjson::ondemand;
using simdjson::error_code;

[[noreturn]] inline void Broken(error_code e) {
    throw EWrongRep(std::string("The JSON report is broken: ") + simdjson::error_message(e));
}

// A value of another type than the key's counts as missing; anything else breaks the walk.
inline bool Missing(error_code e) {
    if (e == simdjson::INCORRECT_TYPE) return true;
    if (e) Broken(e);
    return false;
}

inline std::int64_t Int(od::value v) {
    std::int64_t n = 0;
    const error_code e = v.get_int64().get(n);
    // Too large for any report: the reader refuses it as out of range.
    if (e == simdjson::NUMBER_OUT_OF_RANGE) return std::numeric_limits<std::int64_t>::max();
    return Missing(e) ? JsonMissing : n;
}

// Whole numbers the server may write with a fraction (wages): the whole part.
inline std::int64_t Whole(od::value v) {
    double d = 0;
    if (Missing(v.get_double().get(d))) return JsonMissing;
    if (!(d > -1e15 && d < 1e15)) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(d);
}

inline std::string_view Str(od::value v) {
    std::string_view s;
    return Missing(v.get_string().get(s)) ? std::string_view() : s;
}

inline bool Bool(od::value v) {
    bool b = false;
    return Missing(v.get_bool().get(b)) ? false : b;
}

using TKey = const od::raw_json_string&;

// Each field of the object until f, given its key and value, returns false.
template <class F> void EachField(od::object& o, F&& f) {
    for (auto field : o) {
        // Keys are compared as they stand: a key with escapes is none the reader knows.
        od::raw_json_string key;
        if (const error_code e = field.key().get(key)) Broken(e);
        od::value value;
        if (const error_code e = field.value().get(value)) Broken(e);
        if (!f(key, value)) return;
    }
}

template <class Source, class F> void Fields(Source&& v, F&& f) {
    od::object o;
    if (Missing(v.get_object().get(o))) return;
    EachField(o, [&](TKey key, od::value value) {
        f(key, value);
        return true;
    });
}

template <class F> void Elements(od::value v, F&& f) {
    od::array a;
    if (Missing(v.get_array().get(a))) return;
    for (auto element : a) {
        od::value value;
        if (const error_code e = element.get(value)) Broken(e);
        f(value);
    }
}

// 1..5 as AttitudeNames for the server's word, a key or a value; 0 for another.
template <class Word> int AttitudeNumber(const Word& word) {
    static constexpr std::string_view words[] = {"",        "hostile",  "unfriendly",
                                                 "neutral", "friendly", "ally"};
    for (int n = 1; n <= 5; ++n)
        if (word == words[n]) return n;
    return 0;
}

template <class T> std::uint32_t Size(const std::vector<T>& list) {
    return static_cast<std::uint32_t>(list.size());
}

// Appends what f adds to list while walking, as a range of it.
template <class T, class F> TJsonRange Collect(std::vector<T>& list, F&& f) {
    TJsonRange range{Size(list), 0};
    f();
    range.End = Size(list);
    return range;
}

// One parser for each thread: its buffers, grown to the largest piece it took, stay for the
// next report.
inline od::parser& Parser() {
    thread_local od::parser parser;
    return parser;
}

// Copies of texts, which stay where they are while more are added.
class TTextArena {
public:
    std::string_view Keep(std::string_view text) {
        if (text.empty()) return text;
        if (chunks_.empty() || used_ + text.size() > ChunkSize(chunks_.size() - 1)) {
            chunks_.emplace_back(std::max(text.size(), size_t(64 * 1024)));
            used_ = 0;
        }
        char* at = chunks_.back().data() + used_;
        std::copy(text.begin(), text.end(), at);
        used_ += text.size();
        return {at, text.size()};
    }
    void Clear() {
        chunks_.clear();
        used_ = 0;
    }

private:
    size_t ChunkSize(size_t i) const { return chunks_[i].size(); }
    std::vector<std::vector<char>> chunks_;
    size_t used_ = 0;
};

// Collects one document into a report; each key of an object goes to the part that knows it.
class TJsonWalk {
public:
    explicit TJsonWalk(TJsonReport& report) : R(report) {}

    void Top(TKey key, od::value v);
    void Date(od::value v);
    void Engine(od::value v);
    void Region(od::value v);

private:
    // Header and faction-wide sections (JsonReportWalk.cpp).
    void Administrative(od::value v);
    void Points(od::value v);
    void Attitudes(od::value v);
    void Messages(od::value v, std::vector<TJsonMessage>& list);
    void Battles(od::value v);

    // Regions, their objects and units (JsonRegionWalk.cpp).
    TJsonSkill Skill(od::value v);
    TJsonItem Item(od::value v);
    static std::int64_t Amount(od::value v);
    TJsonRange Items(od::value v);
    void Coordinates(od::value v, TJsonRef& ref);
    bool RefField(TKey key, od::value v, TJsonRef& ref);
    void Exit(od::value v);
    TJsonRange Units(od::value v);
    void Object(od::value v);
    void Ships(od::value v, TJsonObject& o);
    void Flags(od::value v, TJsonUnit& u);
    TJsonRange SkillList(od::value v);
    void OrderList(od::value v, std::vector<std::string_view>& out);
    void Unit(od::value v);

    TJsonReport& R;
};

} // namespace hq::jsonwalk

namespace hq {

struct TJsonParse::TState {
    simdjson::padded_string_view Text;
    jsonwalk::TTextArena Arena; // the texts of a streamed report's head
};

} // namespace hq
