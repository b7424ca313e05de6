#pragma once

#include "rules/RuleBook.h"

#include <string_view>

namespace hq {

// The facts of a rule-set data sheet (the JSON the server's own tables were written into)
// in the program's terms. Raises std::runtime_error for a sheet it cannot read.
TRuleFacts RulesFromJson(std::string_view json);

} // namespace hq
