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
const std::collate<char>& Collation() {
    static const std::locale locale = [] {
        try {
            return std::locale("");
        } catch (const std::exception&) {
            return std::locale::classic();
        }
    }();
    return std::use_facet<std::collate<char>>(locale);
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

int CompareTexts(const std::string& a, const std::string& b, TColFormat format) {
    switch (format) {
    case cfNumber:
        return Sign(static_cast<long long>(GridNumber(a)) - GridNumber(b));
    case cfDate:
        return Sign(static_cast<long long>(ShortDateToTurn(a)) - ShortDateToTurn(b));
    case cfString:
        break;
    }
    const char* pa = a.data();
    const char* pb = b.data();
    return Sign(Collation().compare(pa, pa + a.size(), pb, pb + b.size()));
}

} // namespace hq
