#pragma once

#include <string>
#include <string_view>

namespace hq {

// Tags such as «[#a pack/name]» ride inside unit descriptions; the player never sees them.

// The text without any "[#" ... "]" tag; the blank before a tag stays.
std::string StripTags(std::string_view text);
// text followed by the tags of from, each as " [#" + tag + "]", in their order.
std::string CopyTags(std::string_view text, std::string_view from);

} // namespace hq
