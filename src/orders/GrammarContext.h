#pragma once

#include "orders/OrderGrammar.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <span>

namespace hq {

// One order being checked: its words, the names it may use, and what the check says.
struct TGrammarCtx {
    const TOrderWords& O;
    const TOrderNames& Names;
    TOrderVerdict& V;
    std::string Word; // the order in capitals

    void Error(const std::string& text) { V.Errors.push_back(text); }
    // The order's own prefix: "GIVE: ..."
    void Say(const std::string& text) { Error(Word + ": " + text); }
    bool Has(size_t i) const { return i < O.size(); }
    const std::string& L(size_t i) const { return O.Lower[i]; }
    bool NewOrigins() const { return Names.Rules() == TRuleSet::NewOrigins; }
    // Whether word i is a number (of at least the least given).
    bool Number(size_t i, int least) const {
        return Has(i) && IsNumberWord(L(i)) && NumberOf(L(i)) >= least;
    }
    bool Bool(size_t i) const;
    bool OneOf(size_t i, std::span<const std::string_view> words) const;
    bool OneOf(size_t i, std::initializer_list<std::string_view> words) const {
        return OneOf(i, std::span<const std::string_view>(words.begin(), words.size()));
    }
};

using TOrderRule = std::function<void(TGrammarCtx&)>;
using TOrderRules = std::map<std::string, TOrderRule, std::less<>>;

// The rules of the orders that name items and objects, and of the magic orders.
void AddGoodsRules(TOrderRules& rules);
void AddMagicRules(TOrderRules& rules);

} // namespace hq
