#pragma once

#include <string>

namespace hq {

// A rule that gives matching units a picture from an avatar pack.
struct TAvFilter {
    std::string NameMask;
    std::string FactionMask;
    std::string ParamsMask;
    std::string AvatarName;
    std::string PackKey;
};

} // namespace hq
