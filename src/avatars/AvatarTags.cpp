#include "avatars/AvatarTags.h"

namespace hq {

std::string StripTags(const std::string& text) {
    std::string result;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find("[#", pos);
        if (open == std::string::npos) {
            result.append(text, pos);
            break;
        }
        result.append(text, pos, open - pos);
        const size_t close = text.find(']', open + 2);
        if (close == std::string::npos) break; // an unclosed tag runs to the end
        pos = close + 1;
    }
    return result;
}

std::string CopyTags(const std::string& text, const std::string& from) {
    std::string result = text;
    size_t open = from.find("[#");
    while (open != std::string::npos) {
        const size_t start = open + 2;
        const size_t close = from.find(']', start);
        const size_t end = close == std::string::npos ? from.size() : close;
        result += " [#" + from.substr(start, end - start) + "]";
        if (close == std::string::npos) break;
        open = from.find("[#", close + 1);
    }
    return result;
}

} // namespace hq
