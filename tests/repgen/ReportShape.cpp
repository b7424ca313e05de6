/*
 * Turns a report's text into a TShape that tests can compare with. ParseShape splits the text and
 * notes the line index of each heading first, because the later passes for messages, battles,
 * region blocks and template orders start from those indexes. Entries that may wrap go through
 * Join before they are stored or matched, and ParseRef and FirstNumber pick locations and unit
 * numbers out of a line. A missing section leaves its part of the shape empty.
 */
#include "ReportShape.h"

#include <regex>

namespace {

// Counts spaces only, so a tab is text here although Blank skips it. An empty or all-space line
// gives -1, below any real indent.
int IndentOf(const std::string& s) {
    size_t n = s.find_first_not_of(' ');
    return n == std::string::npos ? -1 : static_cast<int>(n);
}

bool Blank(const std::string& s) {
    return s.find_first_not_of(" \t") == std::string::npos;
}

// A line joined with its deeper-indented continuation lines; `next` is the line after them.
std::string Join(const std::vector<std::string>& lines, size_t i, size_t& next) {
    std::string s = lines[i].substr(static_cast<size_t>(std::max(IndentOf(lines[i]), 0)));
    int indent = IndentOf(lines[i]);
    next = i + 1;
    // Depth is measured against the first line, not the previous one. `next` ends at i + 1 or
    // later, which keeps the callers' loops moving.
    while (next < lines.size() && !Blank(lines[next]) && IndentOf(lines[next]) > indent) {
        s += ' ';
        s.append(lines[next], static_cast<size_t>(IndentOf(lines[next])));
        ++next;
    }
    return s;
}

const char* const Directions[] = {"North", "Northeast", "Southeast",
                                  "South", "Southwest", "Northwest"};

} // namespace

bool ParseRef(const std::string& text, TRef& ref) {
    // "plain (10,12) in Hopewell, 100 peasants" gives plain, 10, 12 and Hopewell, cut at the first
    // comma or period. Without a match `ref` stays as it was.
    static const std::regex re(R"(^([a-z ]+) \((\d+),(\d+)(,underworld|,nexus)?\) in ([^,.]+))");
    std::smatch m;
    if (!std::regex_search(text, m, re)) return false;
    ref.Terrain = m[1];
    ref.X = std::stoi(m[2]);
    ref.Y = std::stoi(m[3]);
    ref.Level = m[4] == ",underworld" ? lvUnder : m[4] == ",nexus" ? lvNexus : lvSurface;
    ref.Province = m[5];
    return true;
}

int FirstNumber(const std::string& text) {
    // The bracket must close right after the digits, so "in plain (10,12): Scout (5)" gives 5.
    static const std::regex re(R"(\((\d+)\))");
    std::smatch m;
    return std::regex_search(text, m, re) ? std::stoi(m[1]) : -1;
}

TShape ParseShape(const std::string& text) {
    TShape shape;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        shape.Lines.push_back(line);
        start = end + 1;
    }
    const std::vector<std::string>& lines = shape.Lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        for (const char* h : {"Errors during turn:", "Battles during turn:", "Events during turn:",
                              "Skill reports:", "Declared Attitudes (default Neutral):",
                              "Orders Template (Long Format):", "Atlantis Report For:"})
            if (l == h) shape.Sections[h] = static_cast<int>(i);
        if (l.rfind("Unclaimed silver: ", 0) == 0)
            shape.Sections["Unclaimed silver"] = static_cast<int>(i);
    }
    auto section = [&](const char* h) {
        auto it = shape.Sections.find(h);
        return it == shape.Sections.end() ? -1 : it->second;
    };
    for (const char* h : {"Errors during turn:", "Events during turn:"}) {
        if (section(h) < 0) continue;
        size_t next;
        for (size_t i = static_cast<size_t>(section(h)) + 1; i < lines.size() && !Blank(lines[i]);
             i = next)
            shape.Messages.push_back(Join(lines, i, next));
    }
    if (section("Battles during turn:") >= 0) {
        size_t next;
        size_t i = static_cast<size_t>(section("Battles during turn:")) + 1;
        // The line under the heading is taken as a battle without looking for " attacks ". The
        // loop starts on that same line but cannot add it twice, since the line before it is the
        // heading, not a blank.
        shape.BattleStarts.push_back(Join(lines, i, next));
        for (; i < lines.size() && lines[i] != "Events during turn:" &&
               lines[i] != "Skill reports:" && lines[i].rfind("Declared Attitudes", 0) != 0;
             ++i)
            if (Blank(lines[i - 1]) && lines[i].find(" attacks ") != std::string::npos)
                shape.BattleStarts.push_back(Join(lines, i, next));
    }

    int orders = section("Orders Template (Long Format):");
    // Blocks are sought only above the orders template, so nothing in the template is taken for a
    // region or unit.
    size_t regionsEnd = orders >= 0 ? static_cast<size_t>(orders) : lines.size();
    for (size_t i = 0; i < regionsEnd; ++i) {
        if (lines[i].rfind("-------------", 0) != 0) continue;
        size_t head = i;
        while (head > 0 && !Blank(lines[head - 1]))
            --head;
        TShapeBlock block;
        size_t next;
        ParseRef(Join(lines, head, next), block.Ref);
        for (size_t j = i + 1; j < regionsEnd && lines[j].rfind("-------------", 0) != 0; ++j) {
            const std::string& l = lines[j];
            if (l == "Exits:") {
                size_t k = j + 1;
                while (k < regionsEnd && !Blank(lines[k])) {
                    std::string exit = Join(lines, k, next);
                    for (int d = 1; d <= 6; ++d) {
                        // The " : " in the key keeps North from matching a Northeast exit.
                        std::string key = std::string(Directions[d - 1]) + " : ";
                        TRef to;
                        if (exit.rfind(key, 0) == 0 && ParseRef(exit.substr(key.size()), to))
                            block.Exits.push_back({d, to});
                    }
                    k = next;
                }
                // Steps back one so that the loop's ++j lands on the line that ended the exits.
                j = k - 1;
                continue;
            }
            // Units inside an object are indented by two spaces; dropping them puts the marker
            // first in both cases. Deeper lines are continuations and are skipped.
            std::string body = l.rfind("  ", 0) == 0 ? l.substr(2) : l;
            if (IndentOf(l) > 2 || body.size() < 2 || body[1] != ' ') continue;
            bool ownUnit = body[0] == '*';
            if (!ownUnit && std::string("-=:%!").find(body[0]) == std::string::npos) continue;
            (ownUnit ? block.OwnUnits : block.OtherUnits).push_back(FirstNumber(body));
            // "* Scout (5), Wanderers (27)" gives "Scout": the marker and its space are skipped
            // and taken off the length.
            shape.UnitNames.push_back(body.substr(2, body.find(" (") - 2));
        }
        shape.Blocks.push_back(block);
    }
    if (orders >= 0) {
        // -1 until the first unit line, so earlier lines are dropped. "unit 5" then "work" gives
        // TemplateUnits {5} and Orders[5] {"work"}; a unit without orders gets no entry in Orders.
        int unit = -1;
        for (size_t i = static_cast<size_t>(orders) + 1; i < lines.size(); ++i) {
            const std::string& l = lines[i];
            if (l.rfind("unit ", 0) == 0) {
                unit = std::stoi(l.substr(5));
                shape.TemplateUnits.push_back(unit);
            } else if (!Blank(l) && l[0] != ';' && l[0] != '#' && unit >= 0) {
                shape.Orders[unit].push_back(l.substr(static_cast<size_t>(IndentOf(l))));
            }
        }
    }
    return shape;
}
