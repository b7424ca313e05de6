#pragma once

#include <string>

namespace hq {

// Tags such as «[#a pack/name]» ride inside unit descriptions; the player never sees them.

// The text without any "[#" ... "]" tag; the blank before a tag stays.
std::string StripTags(const std::string& text);
// text followed by the tags of from, each as " [#" + tag + "]", in their order.
std::string CopyTags(const std::string& text, const std::string& from);

} // namespace hq
