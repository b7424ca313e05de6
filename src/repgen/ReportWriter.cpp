/*
 * Checks the options, works out what one report may show, and strings the sections together into
 * the finished text. Planning fills the positions, attitudes, blocks and own units that the
 * section writers read, so it has to run before them. Planning only appends and the output buffer
 * is moved out at the end, so one writer object yields one text.
 */
#include "repgen/ReportWriter.h"

#include "repgen/Rng.h"
#include "repgen/Vocab.h"

#include <stdexcept>

namespace hq::repgen {

namespace {
enum TStream : uint64_t { stDescribed = 40, stAttitudes = 45 };
}

// Keeps references to the world and the options, so both must outlive the writer.
TReportWriter::TReportWriter(const TGenWorld& world, const TRepGenOptions& options)
    : W(world), O(options) {
    if (O.Turn < 1 || O.Turn > 12000) throw std::invalid_argument("the turn must be 1 to 12000");
    if (O.PlayerFaction < 3 || O.PlayerFaction >= 3 + W.Factions)
        throw std::invalid_argument("the player's faction must be one of 3 .. factions + 2");
    if (O.SliceCount < 1 || O.SliceIndex < 0 || O.SliceIndex >= O.SliceCount)
        throw std::invalid_argument("the slice must be i/n with 0 <= i < n");
    // Written as a negated range so that NaN, for which both comparisons are false, is rejected
    // too.
    if (!(O.DescribedShare >= 0 && O.DescribedShare <= 1))
        throw std::invalid_argument("the described share must be 0 to 1");
    if (O.Password.find('"') != std::string::npos)
        throw std::invalid_argument("the password cannot hold a double quote");
}

bool TReportWriter::Described(TPos p) const {
    const TGenLevel& lv = W.Levels[p.Level];
    // Integer division gives each column exactly one slice. With width 32 and 3 slices, column 10
    // gives 30 / 32 = 0 and column 11 gives 33 / 32 = 1.
    int slice = static_cast<int>(static_cast<long long>(lv.XOf(p.Cell)) * O.SliceCount / lv.Width);
    if (slice != O.SliceIndex) return false;
    if (O.DescribedShare >= 1) return true;
    // Seeded by turn and region, so the answer does not depend on which regions were asked about
    // before.
    TRng rng{W.Seed, stDescribed, static_cast<uint64_t>(O.Turn), static_cast<uint64_t>(p.Level),
             static_cast<uint64_t>(p.Cell)};
    return rng.Unit() < O.DescribedShare;
}

int TReportWriter::Mark(const TGenUnit& u) const {
    if (!O.AttitudeMarkers) return 3;
    int a = Attitude[static_cast<size_t>(u.Faction)];
    return a > 0 ? a : 3;
}

void TReportWriter::Plan() {
    Month = (O.Turn - 1) % 12;
    Prev = W.PositionsAt(O.Turn > 1 ? O.Turn - 1 : 1);
    Pos = Prev;
    if (O.Turn > 1)
        for (size_t i = 0; i < W.Units.size(); ++i) {
            // Orders() asks MoveAfter the same question with the current turn, so the MOVE in one
            // template is the step the next report shows. In turn 1 Pos stays equal to Prev.
            int d = W.MoveAfter(W.Units[i], Prev[i], O.Turn - 1);
            if (d != 0) W.Step(Prev[i], d, Pos[i]);
        }

    TRng rng{W.Seed, stAttitudes, static_cast<uint64_t>(O.PlayerFaction)};
    Attitude[2] = rng.Percent(70) ? 2 : 0;
    for (int f = 3; f < 3 + W.Factions; ++f) {
        int roll = rng.Below(100);
        // Of 100 rolls, 15 each give attitudes 1, 2, 4 and 5, and 40 give 0, none declared. The
        // player's own entry stays 0.
        if (f != O.PlayerFaction)
            Attitude[static_cast<size_t>(f)] = roll < 15   ? 1
                                               : roll < 30 ? 2
                                               : roll < 70 ? 0
                                               : roll < 85 ? 4
                                                           : 5;
    }

    if (O.Nexus && O.Turn == 1) {
        TBlock b;
        b.Nexus = true;
        for (int i = 0; i < static_cast<int>(W.NexusUnits.size()); ++i)
            b.Free.push_back(i);
        Blocks.push_back(b);
    }
    std::vector<int> blockOf[2];
    for (int level = 0; level < 2; ++level) {
        const TGenLevel& lv = W.Levels[level];
        blockOf[level].assign(lv.Cells.size(), -1);
        for (int cell = 0; cell < static_cast<int>(lv.Cells.size()); ++cell)
            if (lv.Cells[cell].Exists && Described(TPos{level, cell})) {
                blockOf[level][cell] = static_cast<int>(Blocks.size());
                Blocks.push_back(TBlock{false, TPos{level, cell}, {}});
            }
    }
    for (int i = 0; i < static_cast<int>(W.Units.size()); ++i) {
        // Units inside objects are left out of Free; the player's own among them join Own through
        // the object lists below.
        if (W.Units[i].InObject) continue;
        int b = blockOf[Pos[i].Level][Pos[i].Cell];
        if (b >= 0) Blocks[b].Free.push_back(i);
    }
    for (int b = 0; b < static_cast<int>(Blocks.size()); ++b) {
        const TBlock& block = Blocks[b];
        for (int i : block.Free) {
            const TGenUnit& u = block.Nexus ? W.NexusUnits[i] : W.Units[i];
            // Own is filled block by block, which Template() needs to print each region heading
            // once.
            if (u.Faction == O.PlayerFaction) Own.push_back(TOwn{&u, b, block.Nexus ? -1 : i});
        }
        if (block.Nexus) continue;
        for (const TGenObject& o : W.RegionAt(block.Pos).Objects)
            for (int i : o.Units)
                if (W.Units[i].Faction == O.PlayerFaction) Own.push_back(TOwn{&W.Units[i], b, i});
    }
}

std::string TReportWriter::Write() {
    Plan();
    Header();
    if (O.Errors) ErrorsSection();
    if (O.Battles) BattlesSection();
    if (O.Events) EventsSection();
    if (O.SkillReports) SkillSection();
    AttitudesSection();
    for (const TBlock& b : Blocks) {
        if (b.Nexus)
            Nexus(b);
        else
            Region(b);
    }
    Out.Blank();
    Out.Blank();
    Template();
    if (!O.CrLf) return std::move(Out.S);
    std::string crlf;
    crlf.reserve(Out.S.size() + Out.S.size() / 30);
    for (char c : Out.S) {
        // The sections write bare LF, so the CR is added here in one pass over the whole text.
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
}

} // namespace hq::repgen
