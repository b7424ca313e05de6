#include "controls/GridCompare.h"

#include "text/AtlaDate.h"

#include <charconv>
#include <locale>

namespace hq {

namespace {

int Sign(long long v) {
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

// The collation of the user's locale, read once; "C" order when the locale is unusable.
// The facet is looked up once too: use_facet is a dynamic_cast, and the sort of a big
// list compares hundreds of thousands of texts.
struct TCollation {
    std::locale Locale;
    const std::collate<char>* Facet;
    bool Bytes; // the "C" locale: plain byte order, without the facet's copies
};

const TCollation& Collation() {
    static const TCollation collation = [] {
        std::locale locale = std::locale::classic();
        try {
            locale = std::locale("");
        } catch (const std::exception&) {
        }
        const std::string name = locale.name();
        return TCollation{locale, &std::use_facet<std::collate<char>>(locale),
                          name == "C" || name == "POSIX" || name == "C.UTF-8" || name == "C.utf8"};
    }();
    return collation;
}

int GridNumber(const std::string& text) {
    if (text.empty()) return 0;
    const char* first = text.data();
    const char* last = first + text.size();
    if (*first == '+') ++first; // from_chars takes a minus sign only
    int value = 0;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || (first != text.data() && *first == '-')) return -1;
    return value;
}

} // namespace

int NumericKey(const std::string& text, TColFormat format) {
    return format == TColFormat::Date ? ShortDateToTurn(text) : GridNumber(text);
}

int CompareTexts(const std::string& a, const std::string& b, TColFormat format) {
    switch (format) {
    case TColFormat::Number:
        return Sign(static_cast<long long>(GridNumber(a)) - GridNumber(b));
    case TColFormat::Date:
        return Sign(static_cast<long long>(ShortDateToTurn(a)) - ShortDateToTurn(b));
    case TColFormat::String:
        break;
    }
    const TCollation& c = Collation();
    if (c.Bytes) return Sign(a.compare(b));
    const char* pa = a.data();
    const char* pb = b.data();
    return Sign(c.Facet->compare(pa, pa + a.size(), pb, pb + b.size()));
}

} // namespace hq
