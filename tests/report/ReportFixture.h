#pragma once

#include "model/Game.h"
#include "model/Region.h"
#include "report/RepRead.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace hq {

// A failed expectation names the result.
inline std::ostream& operator<<(std::ostream& out, TReadResult result) {
    switch (result) {
    case TReadResult::Read:
        return out << "Read";
    case TReadResult::Failed:
        return out << "Failed";
    case TReadResult::ReadWithErrors:
        return out << "ReadWithErrors";
    }
    return out << static_cast<int>(result);
}

} // namespace hq

namespace hq::test {

// The first lines of a report: the player's faction 27, March of year 3 (turn 27).
inline const std::string ReportKey = "Atlantis Report For:\n"
                                     "Wanderers (27) (War 1, Trade 2, Magic 2)\n"
                                     "March, Year 3\n"
                                     "\n";

// No attitudes declared, and 500 silver unclaimed: the end of a report's head.
inline const std::string NoAttitudes = "Declared Attitudes (default Neutral):\n"
                                       "Hostile : none.\n"
                                       "Unfriendly : none.\n"
                                       "Neutral : none.\n"
                                       "Friendly : none.\n"
                                       "Ally : none.\n"
                                       "\n"
                                       "Unclaimed silver: 500.\n"
                                       "\n";

// The top of a small report.
inline const std::string ReportHead = ReportKey + NoAttitudes;

inline const std::string TemplateHead = "\nOrders Template (Long Format):\n"
                                        "\n"
                                        "#atlantis 27 \"secret\"\n"
                                        "\n";

// A report of the given region blocks, followed by a template with the given body.
inline std::string Report(std::string_view blocks, std::string_view templateBody = "") {
    return ReportHead + std::string(blocks) + TemplateHead + std::string(templateBody) + "#end\n";
}

// The same with another date line, for reports of other turns.
inline std::string ReportOf(std::string_view date, std::string_view blocks,
                            std::string_view templateBody = "") {
    std::string text = Report(blocks, templateBody);
    text.replace(text.find("March, Year 3"), 13, date);
    return text;
}

// A short region block without units.
inline std::string Block(int x, int y, const std::string& terrain = "plain",
                         const std::string& province = "Hopewell", const std::string& units = "") {
    const std::string ref =
        terrain + " (" + std::to_string(x) + "," + std::to_string(y) + ") in " + province;
    return ref +
           ", 100 peasants (men), $200.\n"
           "------------------------------------------------------------\n"
           "  It was clear last month; it will be clear next month.\n"
           "  Wages: $15 (Max: $150).\n"
           "  Wanted: none.\n"
           "  For Sale: 20 men [MAN] at $40.\n"
           "  Entertainment available: $10.\n"
           "  Products: 10 grain [GRAI].\n"
           "\n"
           "Exits:\n"
           "  none\n"
           "\n" +
           units + "\n";
}

// The same block with exit lines in place of its "none".
inline std::string WithExits(std::string block, const std::string& exits) {
    block.replace(block.find("  none\n"), 7, exits);
    return block;
}

// The nexus, which borrows the coordinates (0,0) of a real surface hex.
inline std::string NexusBlock(const std::string& exits, const std::string& units) {
    return "nexus (0,0,nexus) in The Void.\n"
           "------------------------------------------------------------\n"
           "  Wages: $0.\n"
           "  Wanted: none.\n"
           "  For Sale: none.\n"
           "  Products: none.\n"
           "\n"
           "Exits:\n" +
           exits + "\n" + units + "\n";
}

// The text as a mail program sends it quoted-printable: "=", bytes outside printable ASCII
// and a blank or tab at a line's end as escapes, and lines broken by soft breaks to at
// most 76 characters; each line ended by eol.
inline std::string QuotedPrintableMail(std::string_view text, std::string_view eol = "\n") {
    std::string out;
    for (const std::string& line : SplitLines(text)) {
        std::string part;
        for (size_t i = 0; i < line.size(); ++i) {
            const auto c = static_cast<unsigned char>(line[i]);
            const bool atEnd = i + 1 == line.size() && (c == ' ' || c == '\t');
            std::string piece(1, static_cast<char>(c));
            if (c == '=' || c > 126 || (c < ' ' && c != '\t') || atEnd) {
                static constexpr char hex[] = "0123456789ABCDEF";
                piece = {'=', hex[c >> 4], hex[c & 15]};
            }
            if (part.size() + piece.size() > 75) {
                out += part + "=";
                out += eol;
                part.clear();
            }
            part += piece;
        }
        out += part;
        out += eol;
    }
    return out;
}

// The headers of a mail whose body is quoted-printable, up to the blank line before it.
inline const std::string QuotedPrintableHeaders = "From: server@example.org\n"
                                                  "Subject: Turn report\n"
                                                  "MIME-Version: 1.0\n"
                                                  "Content-Type: text/plain; charset=us-ascii\n"
                                                  "Content-Transfer-Encoding: quoted-printable\n"
                                                  "\n";

// A fresh game per test, as the game manager makes one before reading.
class ReportTest : public ::testing::Test {
protected:
    void SetUp() override { NewGame(); }

    // Replaces the test's game by a new one.
    void NewGame(const std::string& name = "t") {
        owned_ = std::make_unique<TGame>(name);
        game = owned_.get();
    }
    TReadResult Read(std::string_view text) {
        log.clear();
        return ReadReportLines(*game, SplitLines(text), "fixture", log);
    }

    TTurn& Turn() const { return game->CurTurn(); }
    TFaction* Player() const { return game->PlayerFaction(); }
    TRegion* Region(int x, int y, bool underworld = false) const {
        return Turn().Map(underworld).FindRegion(x, y);
    }
    // A unit of the current turn by number, whatever faction lists it.
    TUnit* Unit(int num) const {
        for (auto& f : Turn().Factions)
            for (auto& u : f->Units)
                if (u->Num == num) return u.get();
        return nullptr;
    }
    size_t UnitCount() const {
        size_t n = 0;
        for (auto& f : Turn().Factions)
            n += f->Units.size();
        return n;
    }
    // The error lines of the log: the reader indents them by four spaces.
    TStringList ErrorLines() const {
        TStringList lines;
        for (const auto& l : log)
            if (l.rfind("    ", 0) == 0) lines.push_back(l.substr(4));
        return lines;
    }
    bool LogHas(std::string_view part) const {
        for (const auto& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::string LogText() const {
        std::string text;
        for (const auto& l : log)
            text += l + "\n";
        return text;
    }

    TStringList log;
    TGame* game = nullptr;

private:
    std::unique_ptr<TGame> owned_;
};

} // namespace hq::test
