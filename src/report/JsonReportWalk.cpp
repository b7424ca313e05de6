#include "report/JsonReportWalk.h"

#include "model/WordTables.h"
#include "report/RepRead.h"

#include <limits>
#include <optional>
#include <simdjson.h>

namespace hq {

namespace od = simdjson::ondemand;
using simdjson::error_code;

namespace {

[[noreturn]] void Broken(error_code e) {
    throw EWrongRep(std::string("The JSON report is broken: ") + simdjson::error_message(e));
}

// A value of another type than the key's counts as missing; anything else breaks the walk.
bool Missing(error_code e) {
    if (e == simdjson::INCORRECT_TYPE) return true;
    if (e) Broken(e);
    return false;
}

std::int64_t Int(od::value v) {
    std::int64_t n = 0;
    const error_code e = v.get_int64().get(n);
    // Too large for any report: the reader refuses it as out of range.
    if (e == simdjson::NUMBER_OUT_OF_RANGE) return std::numeric_limits<std::int64_t>::max();
    return Missing(e) ? JsonMissing : n;
}

// Whole numbers the server may write with a fraction (wages): the whole part.
std::int64_t Whole(od::value v) {
    double d = 0;
    if (Missing(v.get_double().get(d))) return JsonMissing;
    if (!(d > -1e15 && d < 1e15)) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(d);
}

std::string_view Str(od::value v) {
    std::string_view s;
    return Missing(v.get_string().get(s)) ? std::string_view() : s;
}

bool Bool(od::value v) {
    bool b = false;
    return Missing(v.get_bool().get(b)) ? false : b;
}

using TKey = const od::raw_json_string&;

template <class Source, class F> void Fields(Source&& v, F&& f) {
    od::object o;
    if (Missing(v.get_object().get(o))) return;
    for (auto field : o) {
        // Keys are compared as they stand: a key with escapes is none the reader knows.
        od::raw_json_string key;
        if (const error_code e = field.key().get(key)) Broken(e);
        od::value value;
        if (const error_code e = field.value().get(value)) Broken(e);
        f(key, value);
    }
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

int Direction(std::string_view name) {
    for (int n = 1; n <= 6; ++n)
        if (DirNames[n] == name) return n;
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

class TWalk {
public:
    explicit TWalk(TJsonReport& report) : R(report) {}

    void Top(TKey key, od::value v) {
        if (key == "name")
            R.Name = Str(v);
        else if (key == "number")
            R.Num = Int(v);
        else if (key == "date")
            Date(v);
        else if (key == "administrative")
            Administrative(v);
        else if (key == "engine")
            Engine(v);
        else if (key == "type")
            Points(v);
        else if (key == "unclaimed_silver")
            R.Unclaimed = Int(v);
        else if (key == "attitudes")
            Attitudes(v);
        else if (key == "skill_reports")
            Elements(v, [&](od::value s) { R.SkillReports.push_back(Skill(s)); });
        else if (key == "errors")
            Messages(v, R.Errors);
        else if (key == "events")
            Messages(v, R.Events);
        else if (key == "battles")
            Battles(v);
        else if (key == "statistics")
            Elements(v, [&](od::value s) { R.Statistics.push_back(Item(s)); });
        else if (key == "regions") {
            R.HasRegions = true;
            Elements(v, [&](od::value r) { Region(r); });
        }
    }

    void Date(od::value v) {
        Fields(v, [&](TKey key, od::value d) {
            if (key == "month")
                R.Month = Str(d);
            else if (key == "year")
                R.Year = Int(d);
        });
    }

private:
    // The player's mail address stays unread: the program neither shows nor keeps it.
    void Administrative(od::value v) {
        Fields(v, [&](TKey key, od::value a) {
            if (key != "password") return;
            R.Password = Str(a);
            R.HasPassword = R.Password.data() != nullptr;
        });
    }

    void Engine(od::value v) {
        Fields(v, [&](TKey key, od::value e) {
            if (key == "version")
                R.Engine = Str(e);
            else if (key == "ruleset")
                R.RuleSet = Str(e);
            else if (key == "ruleset_version")
                R.RuleSetVersion = Str(e);
            else if (key == "json_report_version")
                R.Format = Str(e);
        });
    }

    void Points(od::value v) {
        Fields(v, [&](TKey key, od::value p) {
            if (key == "war")
                R.War = Int(p);
            else if (key == "trade")
                R.Trade = Int(p);
            else if (key == "magic")
                R.Magic = Int(p);
            else if (key == "martial")
                R.Martial = Int(p);
        });
    }

    void Attitudes(od::value v) {
        R.HasAttitudes = true;
        Fields(v, [&](TKey key, od::value list) {
            if (key == "default") {
                R.DefaultAttitude = Str(list);
                return;
            }
            static constexpr std::string_view keys[] = {"",        "hostile",  "unfriendly",
                                                        "neutral", "friendly", "ally"};
            int attitude = 0;
            for (int n = 1; n <= 5; ++n)
                if (key == keys[n]) attitude = n;
            if (!attitude) return;
            Elements(list, [&](od::value f) {
                TJsonFactionRef ref;
                ref.Attitude = attitude;
                Fields(f, [&](TKey k, od::value x) {
                    if (k == "number")
                        ref.Num = Int(x);
                    else if (k == "name")
                        ref.Name = Str(x);
                });
                R.Attitudes.push_back(ref);
            });
        });
    }

    void Messages(od::value v, std::vector<TJsonMessage>& list) {
        Elements(v, [&](od::value m) {
            TJsonMessage message;
            Fields(m, [&](TKey key, od::value x) {
                if (key == "message")
                    message.Text = Str(x);
                else if (key == "unit")
                    Fields(x, [&](TKey k, od::value u) {
                        if (k == "number") message.Unit = Int(u);
                    });
            });
            list.push_back(message);
        });
    }

    void Battles(od::value v) {
        Elements(v, [&](od::value b) {
            TJsonRange lines;
            Fields(b, [&](TKey key, od::value x) {
                if (key != "report") return;
                lines = Collect(R.BattleLines, [&] {
                    Elements(x, [&](od::value l) { R.BattleLines.push_back(Str(l)); });
                });
            });
            R.Battles.push_back(lines);
        });
    }

    TJsonSkill Skill(od::value v) {
        TJsonSkill s;
        Fields(v, [&](TKey key, od::value x) {
            if (key == "name")
                s.Name = Str(x);
            else if (key == "tag")
                s.Tag = Str(x);
            else if (key == "level")
                s.Level = Int(x);
            else if (key == "skill_days")
                s.Days = Int(x);
            else if (key == "description")
                s.Description = Str(x);
        });
        return s;
    }

    // An item as an object, or as the older servers' text "2 leaders [LEAD]".
    TJsonItem Item(od::value v) {
        TJsonItem i;
        std::string_view text;
        if (!v.get_string().get(text)) {
            i.Entry = text;
            return i;
        }
        Fields(v, [&](TKey key, od::value x) {
            if (key == "name")
                i.Name = Str(x);
            else if (key == "plural")
                i.Plural = Str(x);
            else if (key == "tag")
                i.Tag = Str(x);
            else if (key == "amount")
                i.Amount = Amount(x);
            else if (key == "price")
                i.Price = Int(x);
        });
        return i;
    }

    static std::int64_t Amount(od::value v) {
        std::string_view word;
        if (!v.get_string().get(word)) return word == "unlimited" ? JsonUnlimited : JsonMissing;
        return Int(v);
    }

    TJsonRange Items(od::value v) {
        return Collect(R.Items,
                       [&] { Elements(v, [&](od::value i) { R.Items.push_back(Item(i)); }); });
    }

    void Coordinates(od::value v, TJsonRef& ref) {
        Fields(v, [&](TKey key, od::value c) {
            if (key == "x")
                ref.X = Int(c);
            else if (key == "y")
                ref.Y = Int(c);
            else if (key == "z")
                ref.Z = Int(c);
            else if (key == "label")
                ref.Label = Str(c);
        });
    }

    // A key of a region reference: true when it was one.
    bool RefField(TKey key, od::value v, TJsonRef& ref) {
        if (key == "coordinates")
            Coordinates(v, ref);
        else if (key == "terrain")
            ref.Terrain = Str(v);
        else if (key == "province")
            ref.Province = Str(v);
        else if (key == "settlement")
            Fields(v, [&](TKey k, od::value s) {
                if (k == "name")
                    ref.Town = Str(s);
                else if (k == "size")
                    ref.TownSize = Str(s);
            });
        else
            return false;
        return true;
    }

    void Exit(od::value v) {
        TJsonExit exit;
        Fields(v, [&](TKey key, od::value x) {
            if (key == "direction")
                exit.Dir = Direction(Str(x));
            else if (key == "region")
                Fields(x, [&](TKey k, od::value r) { RefField(k, r, exit.Ref); });
        });
        R.Exits.push_back(exit);
    }

    void Region(od::value v) {
        TJsonRegion r;
        Fields(v, [&](TKey key, od::value x) {
            if (RefField(key, x, r.Ref)) return;
            if (key == "population")
                Fields(x, [&](TKey k, od::value p) {
                    if (k == "amount")
                        r.Peasants = Int(p);
                    else if (k == "race")
                        r.Race = Str(p);
                });
            else if (key == "tax")
                r.Silver = Int(x);
            else if (key == "wages")
                Fields(x, [&](TKey k, od::value w) {
                    if (k == "amount")
                        r.Wages = Whole(w);
                    else if (k == "max")
                        r.MaxWages = Int(w);
                });
            else if (key == "entertainment")
                r.Entertainment = Int(x);
            else if (key == "gate")
                Fields(x, [&](TKey k, od::value g) {
                    if (k == "number") r.Gate = Int(g);
                });
            else if (key == "markets")
                Fields(x, [&](TKey k, od::value m) {
                    if (k == "wanted")
                        r.Wanted = Items(m);
                    else if (k == "for_sale")
                        r.ForSale = Items(m);
                });
            else if (key == "products")
                r.Products = Items(x);
            else if (key == "exits")
                r.Exits = Collect(R.Exits, [&] { Elements(x, [&](od::value e) { Exit(e); }); });
            else if (key == "units")
                r.Units = Units(x);
            else if (key == "structures")
                r.Objects =
                    Collect(R.Objects, [&] { Elements(x, [&](od::value o) { Object(o); }); });
        });
        R.Regions.push_back(r);
    }

    TJsonRange Units(od::value v) {
        return Collect(R.Units, [&] { Elements(v, [&](od::value u) { Unit(u); }); });
    }

    void Object(od::value v) {
        TJsonObject o;
        Fields(v, [&](TKey key, od::value x) {
            if (key == "name")
                o.Name = Str(x);
            else if (key == "number")
                o.Num = Int(x);
            else if (key == "type")
                o.Type = Str(x);
            else if (key == "incomplete")
                o.Needs = Int(x);
            else if (key == "units")
                o.Units = Units(x);
            else if (key == "ships")
                Ships(x, o);
        });
        R.Objects.push_back(o);
    }

    // A fleet of one ship: the text names it by the ship's type.
    void Ships(od::value v, TJsonObject& o) {
        int kinds = 0;
        std::int64_t count = 0;
        std::string_view name;
        Elements(v, [&](od::value ship) {
            ++kinds;
            Fields(ship, [&](TKey key, od::value x) {
                if (key == "name")
                    name = Str(x);
                else if (key == "number")
                    count = Int(x);
            });
        });
        if (kinds == 1 && count == 1) o.Ship = name;
    }

    void Flags(od::value v, TJsonUnit& u) {
        static constexpr std::pair<std::string_view, int> keys[] = {{"taxing", 1}, {"avoid", 2},
                                                                    {"behind", 3}, {"holding", 4},
                                                                    {"guard", 5},  {"no_aid", 6}};
        Fields(v, [&](TKey key, od::value x) {
            for (const auto& [name, flag] : keys)
                if (key == name) u.Flags[flag] = Bool(x);
            if (key == "reveal") {
                const std::string_view reveal = Str(x);
                u.Flags[7] = reveal == "faction";
                u.Flags[8] = reveal == "unit";
            } else if (key == "consume") {
                const std::string_view consume = Str(x);
                u.Consume = consume == "unit" ? 1 : consume == "faction" ? 2 : 0;
            }
        });
    }

    TJsonRange SkillList(od::value v) {
        return Collect(R.Skills,
                       [&] { Elements(v, [&](od::value s) { R.Skills.push_back(Skill(s)); }); });
    }

    // Orders in the template's order: those an order holds (a form's, a turn's) follow it,
    // though the server writes them first.
    void OrderList(od::value v, std::vector<std::string_view>& out) {
        Elements(v, [&](od::value o) {
            std::string_view order;
            std::vector<std::string_view> inner;
            Fields(o, [&](TKey key, od::value x) {
                if (key == "order")
                    order = Str(x);
                else if (key == "nested")
                    OrderList(x, inner);
            });
            out.push_back(order);
            out.insert(out.end(), inner.begin(), inner.end());
        });
    }

    void Unit(od::value v) {
        TJsonUnit u;
        Fields(v, [&](TKey key, od::value x) {
            if (key == "name")
                u.Name = Str(x);
            else if (key == "number")
                u.Num = Int(x);
            else if (key == "description")
                u.Description = Str(x);
            else if (key == "own_unit")
                u.Own = Bool(x);
            else if (key == "faction")
                Fields(x, [&](TKey k, od::value f) {
                    if (k == "name")
                        u.FactionName = Str(f);
                    else if (k == "number")
                        u.FactionNum = Int(f);
                });
            else if (key == "flags")
                Flags(x, u);
            else if (key == "items")
                u.Items = Items(x);
            else if (key == "combat_spell") {
                u.HasCombatSpell = true;
                u.CombatSpell = Skill(x);
            } else if (key == "skills")
                Fields(x, [&](TKey k, od::value s) {
                    if (k == "known")
                        u.Skills = SkillList(s);
                    else if (k == "can_study")
                        u.CanStudy = SkillList(s);
                });
            else if (key == "orders") {
                u.HasOrders = true;
                u.Orders = Collect(R.Orders, [&] { OrderList(x, R.Orders); });
            }
        });
        R.Units.push_back(u);
    }

    TJsonReport& R;
};

} // namespace

struct TJsonParse::TState {
    simdjson::padded_string_view Text;
};

// The text with the parser's padding after it, in room kept for the next report.
static simdjson::padded_string_view Padded(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3); // a byte order mark
    thread_local std::string room;
    room.resize(text.size() + simdjson::SIMDJSON_PADDING);
    std::copy(text.begin(), text.end(), room.begin());
    return simdjson::padded_string_view(room.data(), text.size(), room.size());
}

// One parser for each thread: its buffers, grown to the largest report, stay for the next.
static od::parser& Parser() {
    thread_local od::parser parser;
    return parser;
}

TJsonParse::TJsonParse() : state_(std::make_unique<TState>()) {}
TJsonParse::~TJsonParse() = default;

std::optional<bool> TJsonParse::WalkToDate(std::string_view head, TJsonReport& report) {
    state_->Text = Padded(head);
    od::document doc;
    od::object top;
    if (Parser().iterate(state_->Text).get(doc) || doc.get_object().get(top)) return std::nullopt;
    TWalk walk(report);
    try {
        for (auto field : top) {
            std::string_view key;
            od::value value;
            if (field.unescaped_key().get(key) || field.value().get(value)) return std::nullopt;
            if (key != "date") continue;
            walk.Date(value);
            return true;
        }
    } catch (const EWrongRep&) {
        return std::nullopt;
    }
    return false;
}

void TJsonParse::Walk(std::string_view text, TJsonReport& report) {
    state_->Text = Padded(text);
    od::document doc;
    if (const error_code e = Parser().iterate(state_->Text).get(doc))
        throw EWrongRep(std::string("This is no JSON report: ") + simdjson::error_message(e));
    od::object top;
    if (Missing(doc.get_object().get(top)))
        throw EWrongRep("This JSON holds no Atlantis report: it is no object.");
    TWalk walk(report);
    for (auto field : top) {
        od::raw_json_string key;
        if (const error_code e = field.key().get(key)) Broken(e);
        od::value value;
        if (const error_code e = field.value().get(value)) Broken(e);
        walk.Top(key, value);
    }
    if (report.Num == JsonMissing || report.Month.empty() || report.Year == JsonMissing)
        throw EWrongRep("This JSON holds no Atlantis report: no faction number or date.");
}

} // namespace hq
