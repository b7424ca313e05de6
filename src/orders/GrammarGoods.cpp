// The orders that name items and objects: what the server's parsers accept of each.
#include "orders/GrammarContext.h"

namespace hq {

namespace {

// GIVE and TAKE from the amount on (at): "<n>|all|unit [unfinished] <item|class> [except n]".
void GiveLike(TGrammarCtx& c, size_t at, TItemParse parse, bool take) {
    // Word at is where the amount belongs, found by the caller from the length of the unit
    // reference. Each check stops at the first fault, so an order gets at most one message from
    // here.
    if (!c.Has(at)) {
        c.Say("Illegal amount given.");
        return;
    }
    // Giving the unit itself needs no item, so the check ends here. Under TAKE the word falls
    // through and, being no number, is refused as an illegal amount.
    if (c.L(at) == "unit" && !take) return;
    const bool all = c.L(at) == "all";
    if (!all && !c.Number(at, 1)) {
        c.Say("Illegal amount given.");
        return;
    }
    // From here i is the item's word, one further on after UNFINISHED. In "give 5 all swords
    // except 3" the amount is word 2, the item word 3, EXCEPT word 4 and its value word 5.
    size_t i = at + 1;
    const bool unfinished = c.OneOf(i, {"unfinished"});
    if (unfinished) ++i;
    if (!c.Has(i)) {
        c.Say("Invalid item.");
        return;
    }
    // The word is tried as a single item first; a class word counts only after ALL, and item then
    // stays null. The tests below tell an item from a class by that null.
    const TRuleItem* item = c.Names.Item(c.L(i), parse);
    if (!item && !(all && c.OneOf(i, ItemClassWords))) {
        c.Say(all ? "Invalid item or item class." : "Invalid item.");
        return;
    }
    if (unfinished &&
        !(item ? item->Is(TRuleItem::Ship) : c.OneOf(i, {"ship", "ships", "item", "items"}))) {
        c.Say("That item does not have an unfinished version.");
        return;
    }
    // Any other word after the item is passed over without a message.
    if (!c.OneOf(i + 1, {"except"})) return;
    if (!all)
        c.Say("EXCEPT only valid with ALL");
    else if (!item)
        c.Say("EXCEPT only valid with specific items.");
    else if (!c.Has(i + 2))
        c.Say("EXCEPT requires a value.");
    else if (!c.Number(i + 2, 1))
        c.Say("Invalid EXCEPT value.");
}

void Give(TGrammarCtx& c) {
    if (c.OneOf(1, {"0"})) { // nobody: any enabled item may go
        GiveLike(c, 2, TItemParse::Enabled, false);
        return;
    }
    // The reference's value is not used here, only how many words it took; 0 taken means there is
    // no unit reference at that place.
    int n = 0;
    if (const int taken = ReadUnitRef(c.O, 1, n))
        GiveLike(c, 1 + static_cast<size_t>(taken), TItemParse::Giveable, false);
    else
        c.Say("Invalid target.");
}

void Take(TGrammarCtx& c) {
    if (!c.OneOf(1, {"from"})) {
        c.Say("Missing FROM.");
        return;
    }
    int n = 0;
    if (const int taken = ReadUnitRef(c.O, 2, n))
        GiveLike(c, 2 + static_cast<size_t>(taken), TItemParse::Giveable, true);
    else
        c.Say("Invalid target.");
}

void Exchange(TGrammarCtx& c) {
    int n = 0;
    // A failed reference gives 0 words, so at is 1 exactly then. In "exchange 12 5 swor 3 hors" at
    // is 2: amounts are words 2 and 4, items words 3 and 5. Having word at + 3 also guarantees
    // word at + 1 for the loop below. An amount of 0 passes.
    const size_t at = static_cast<size_t>(ReadUnitRef(c.O, 1, n)) + 1;
    if (at == 1 || !c.Number(at, 0) || !c.Number(at + 2, 0) || !c.Has(at + 3)) {
        c.Say("give the unit, what the unit gives and what it wants: EXCHANGE <unit> <amount> "
              "<item> <amount> <item>.");
        return;
    }
    for (size_t i : {at + 1, at + 3}) {
        const TRuleItem* item = c.Names.Item(c.L(i), TItemParse::Giveable);
        if (!item || item->Is(TRuleItem::Ship)) {
            c.Say("Invalid item '" + c.O.Words[i] + "'.");
            return;
        }
    }
}

void Transport(TGrammarCtx& c) {
    int n = 0;
    const size_t at = static_cast<size_t>(ReadUnitRef(c.O, 1, n)) + 1;
    // The branches go in word order, so the item's word is looked up only once it is known to
    // exist; when it is missing the message shows empty quotes. Here EXCEPT is checked for its
    // value alone, whether the amount is ALL or a count.
    if (at == 1)
        c.Say("Invalid target.");
    else if (!c.OneOf(at, {"all"}) && !c.Number(at, 0))
        c.Say("Invalid amount.");
    else if (!c.Has(at + 1) || !c.Names.Item(c.L(at + 1), TItemParse::Transportable))
        c.Say("Invalid item '" + (c.Has(at + 1) ? c.O.Words[at + 1] : "") + "'.");
    else if (c.OneOf(at + 2, {"except"}) && !c.Number(at + 3, 1))
        c.Say("Invalid EXCEPT value.");
}

// One rule serves both orders and takes its wording from the order's own word. The item only has
// to be present: its name is not looked up.
void Trade(TGrammarCtx& c) {
    const std::string verb = c.Word == "BUY" ? "buy" : "sell";
    if (!c.Has(1) || (c.L(1) != "all" && (!IsNumberWord(c.L(1)) || NumberOf(c.L(1)) == 0)))
        c.Say("Number to " + verb + " not given.");
    else if (!c.Has(2))
        c.Say("Item not given.");
}

void Produce(TGrammarCtx& c) {
    size_t i = 1;
    // The first word is an amount only if another word follows it and it is not 0. "produce 10
    // iron" takes the item from word 2, while in "produce 10" and "produce 0 iron" word 1 itself
    // is looked up as the item.
    if (c.Has(2) && IsNumberWord(c.L(1)) && NumberOf(c.L(1)) != 0) {
        if (NumberOf(c.L(1)) < 0) {
            c.Say("the amount must be more than 0: PRODUCE [<amount>] <item>.");
            return;
        }
        i = 2;
    }
    const TRuleItem* item = c.Has(i) ? c.Names.Item(c.L(i), TItemParse::Enabled) : nullptr;
    if (!item)
        c.Say("Invalid item.");
    else if (item->Types == TRuleItem::Ship)
        c.Say("Use BUILD for ships.");
    else
        c.V.MonthLong = true;
}

// "build [<object>|<ship>|help <unit>] [complete]". The check reads no unit after HELP, so
// a unit there is an unknown keyword.
void Build(TGrammarCtx& c) {
    // next is the place where only COMPLETE may stand: word 2 after an object, a ship or HELP,
    // word 1 when neither a name nor HELP was given. So "build" and "build complete" both pass.
    size_t next = 2;
    if (c.Has(1) && !c.OneOf(1, {"help", "complete"})) {
        const TRuleItem* ship = c.Names.Item(c.L(1), TItemParse::Enabled);
        if (!c.Names.Object(c.L(1)) && !(ship && ship->Is(TRuleItem::Ship))) {
            c.Say("Not a valid object name.");
            return;
        }
    } else if (!c.OneOf(1, {"help"})) {
        next = 1;
    }
    if (c.Has(next) && c.L(next) != "complete") {
        c.Say("Unknown keyword '" + c.O.Words[next] + "'.");
        return;
    }
    c.V.MonthLong = true;
}

void Withdraw(TGrammarCtx& c) {
    // A number counts as the amount only when a word follows it; a lone number is looked up as the
    // item instead.
    const bool counted = c.Has(2) && IsNumberWord(c.L(1));
    if (counted && NumberOf(c.L(1)) < 1) {
        c.Say("the amount must be more than 0: WITHDRAW [<amount>] <item>.");
        return;
    }
    const size_t i = counted ? 2 : 1;
    const TRuleItem* item = c.Has(i) ? c.Names.Item(c.L(i), TItemParse::Giveable) : nullptr;
    if (!item || !item->Is(TRuleItem::Normal) || item->Is(TRuleItem::Money)) c.Say("Invalid item.");
}

} // namespace

// The keys are in small letters. An order added here needs a rule that checks each word exists
// before reading it, as these do.
void AddGoodsRules(TOrderRules& m) {
    m["give"] = Give;
    m["take"] = Take;
    m["exchange"] = Exchange;
    m["transport"] = Transport;
    m["distribute"] = Transport;
    m["buy"] = Trade;
    m["sell"] = Trade;
    m["produce"] = Produce;
    m["build"] = Build;
    m["withdraw"] = Withdraw;
    m["sacrifice"] = [](TGrammarCtx& c) {
        // Only word 2 is checked; what stands in word 1 draws no message.
        if (!c.Has(2) || !c.Names.Item(c.L(2), TItemParse::Enabled)) c.Say("Invalid item.");
    };
    // The server's check crashes on an item it does not know here.
    m["prepare"] = [](TGrammarCtx& c) {
        if (c.Has(1) && !c.Names.Item(c.L(1), TItemParse::Enabled)) c.Say("Invalid item.");
    };
}

} // namespace hq
