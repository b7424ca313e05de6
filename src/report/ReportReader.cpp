#include "report/ReportReader.h"

#include "report/JsonReportReader.h"
#include "report/RepRead.h"
#include "text/AtlaDate.h"
#include "text/QuotedPrintable.h"
#include "text/TextFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <optional>

namespace hq {

// What a report changes outside the turn it makes: the reference and faction
// records that other turns own (names learned, markers painted) and the password.
// Copies of them are small beside a report, and they put back whatever a reader
// wrote, so a report that fails leaves the game as it was.
class TGameBackup {
public:
    explicit TGameBackup(TGame& game) : game_(game), password_(game.Password) {
        for (auto& t : game.Turns) {
            Take(items_, t->Items);
            Take(skills_, t->Skills);
            Take(structs_, t->Structs);
            Take(terrains_, t->Terrains);
            Take(weathers_, t->Weathers);
            for (auto& d : t->FactionData)
                factionData_.emplace_back(d.get(), *d);
        }
    }

    void Restore() {
        game_.Password = password_;
        PutBack(items_);
        PutBack(skills_);
        PutBack(structs_);
        PutBack(terrains_);
        PutBack(weathers_);
        PutBack(factionData_);
    }

private:
    template <class T> using Saved = std::vector<std::pair<T*, T>>;

    template <class T, class Store> static void Take(Saved<T>& saved, const Store& store) {
        for (T* r : store)
            saved.emplace_back(r, *r);
    }
    template <class T> static void PutBack(Saved<T>& saved) {
        for (auto& [record, copy] : saved)
            *record = copy;
    }

    TGame& game_;
    std::string password_;
    Saved<TItemData> items_;
    Saved<TSkillData> skills_;
    Saved<TStructData> structs_;
    Saved<TTerrainData> terrains_;
    Saved<TWeatherData> weathers_;
    Saved<TFactionData> factionData_;
};

int Bounded(int value, std::string_view line) {
    if (value < 0 || value > MaxReportNumber)
        throw EOutOfRange("Number out of range in \"" + std::string(line) + "\"");
    return value;
}

// Mail programs and pasting add blanks at line ends, and no line of a report needs its
// own: the reader never sees them, so they change nothing. Returns the last line that
// then ends in "=", a soft break of quoted-printable mail perhaps; npos when none does.
static size_t TrimLineEnds(std::vector<std::string_view>& lines) {
    size_t softBreak = std::string_view::npos;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view& line = lines[i];
        while (!line.empty() && IsSpace(line.back()))
            line.remove_suffix(1);
        if (!line.empty() && line.back() == '=') softBreak = i;
    }
    return softBreak;
}

// The "Atlantis Report For:" line, or else the first line naming "Report For:" (the
// lines end when there is none): mail headers above the report may quote the phrase.
static size_t KeyLine(const std::vector<std::string_view>& lines) {
    size_t first = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!Contains(lines[i], "Report For:")) continue;
        if (StartsWith(TrimLeftView(lines[i]), "Atlantis Report For:")) return i;
        first = std::min(first, i);
    }
    return first;
}

// The text of lines that a mail program sent quoted-printable, decoded: when the mail's
// headers before the report say so, or when the text plainly is. Reports hold "=" of
// their own (attitude markers, ";====" rules): a text in which one "=" is no escape is
// never decoded.
static std::optional<std::string> DecodedMail(const std::vector<std::string_view>& lines,
                                              size_t softBreak) {
    size_t body = QuotedPrintableBody(lines, KeyLine(lines));
    if (body != std::string_view::npos) {
        if (!HasOnlyEscapes(lines, body)) return std::nullopt;
    } else {
        // The soft break alone settles most texts, so that the whole one is seldom checked.
        if (softBreak == std::string_view::npos || !HasOnlyEscapes(lines[softBreak]) ||
            !PlainlyQuotedPrintable(lines, 0))
            return std::nullopt;
        body = 0;
    }
    return DecodeQuotedPrintable(lines, body);
}

// The lines as the reader takes them: blanks cut off their ends and, from quoted-printable
// mail, decoded into storage. Whether they were decoded.
static bool TakeLines(std::vector<std::string_view>& lines, std::string& storage) {
    std::optional<std::string> decoded = DecodedMail(lines, TrimLineEnds(lines));
    if (!decoded) return false;
    storage = std::move(*decoded);
    lines = SplitLineViews(storage);
    TrimLineEnds(lines);
    return true;
}

TReportReader::TReportReader(TGame& game, TFileBytes text, TStringList& log)
    : Game(game), text_(std::move(text)), Log(log) {
    RepLines = SplitLineViews(text_.view());
    if (TakeLines(RepLines, decoded_)) text_ = TFileBytes();
    Contiguous = true;
}

TReportReader::TReportReader(TGame& game, TStringList lines, TStringList& log)
    : Game(game), ownedLines_(std::move(lines)), Log(log) {
    RepLines.assign(ownedLines_.begin(), ownedLines_.end());
    Contiguous = TakeLines(RepLines, decoded_);
    if (Contiguous) ownedLines_.clear();
}

TReportReader::~TReportReader() = default;

void TReportReader::NoLine() const {
    if (RepIndex >= LineCount()) throw EEndOfRep("Read after end of report");
    throw EEndOfRep("Read before start of report");
}

bool TReportReader::FindFromHere(std::string_view key, int limit) {
    const int end = limit < 0 ? LineCount() : std::min(limit, LineCount());
    const int start = std::max(RepIndex, 0);
    if (start >= end) return false;
    const TSearchKey search(key);
    // The lines stand in order in one text, parted by line ends and the blanks cut off
    // before them, which no key holds at its ends: one search over the whole range finds
    // the first line that has the key.
    if (Contiguous && !key.empty() && !IsSpace(key.front()) && !IsSpace(key.back())) {
        const char* const from = RepLines[start].data();
        const std::string_view range(
            from, static_cast<size_t>(RepLines[end - 1].data() + RepLines[end - 1].size() - from));
        const size_t at = FindPart(range, search);
        if (at == std::string_view::npos) return false;
        const char* const hit = from + at;
        // Most keys stand a few lines on: those are stepped over, farther ones searched.
        int i = start;
        while (i + 1 < end && i < start + 8 && RepLines[i + 1].data() <= hit)
            ++i;
        if (i + 1 < end && RepLines[i + 1].data() <= hit) {
            const auto line =
                std::upper_bound(RepLines.begin() + i, RepLines.begin() + end, hit,
                                 [](const char* p, std::string_view l) { return p < l.data(); });
            i = static_cast<int>(line - RepLines.begin()) - 1;
        }
        RepIndex = i;
        return true;
    }
    for (int i = start; i < end; ++i) {
        if (FindPart(RepLines[i], search) != std::string_view::npos) {
            RepIndex = i;
            return true;
        }
    }
    return false;
}

std::string TReportReader::ReadLongLine() {
    std::string buffer;
    const std::string_view text = ReadLongLine(buffer);
    return text.data() == buffer.data() ? std::move(buffer) : std::string(text);
}

std::string_view TReportReader::ReadLongLine(std::string& buffer) {
    const std::string_view first = GetLine();
    const int indent = Indent(first);
    NextLine();
    const int start = RepIndex;
    for (;;) {
        const std::string_view line = GetLine();
        if (Indent(line) <= indent || IsBlank(line)) break;
        NextLine();
    }
    if (RepIndex == start) return first;
    size_t size = first.size();
    for (int i = start; i < RepIndex; ++i)
        size += 1 + RepLines[i].size();
    buffer.clear();
    buffer.reserve(size);
    buffer += first;
    for (int i = start; i < RepIndex; ++i)
        AppendWrapped(buffer, RepLines[i]);
    return buffer;
}

void TReportReader::LogError(const std::string& message) {
    ++ErrorCount;
    LogLine("    " + message);
}

void TReportReader::SkipCommentLines() {
    while (IsBlank(StripComment(GetLine())))
        NextLine();
}

// A date line such as "March, Year 3". A date that names no month or no year
// would put the report into a wrong turn, so it stops the reading.
static int DateLineTurn(std::string_view line) {
    TTrace t(line);
    const std::string month = t.Before(", Year ");
    int year = 0;
    try {
        year = t.Number();
    } catch (const ENaN& e) {
        throw EWrongRep(e.what());
    }
    bool known = false;
    for (int m = 1; m <= 12; ++m)
        known = known || MonthNames[m] == month;
    if (!known || year < 1 || year > MaxYear)
        throw EWrongRep("The report's date cannot be read: \"" + t.Text + "\"");
    return DateToTurn(month, year);
}

std::string HeaderRuleSet(const std::vector<std::string_view>& lines, size_t from) {
    // "Atlantis Engine Version: ..." and "<rule set>, Version: ..." follow the date.
    const size_t end = std::min(lines.size(), from + 12);
    for (size_t i = from; i + 1 < end; ++i) {
        if (!StartsWith(TrimLeftView(lines[i]), "Atlantis Engine Version:")) continue;
        const std::string_view next = TrimView(lines[i + 1]);
        const size_t comma = next.find(", Version:");
        return comma == std::string_view::npos ? std::string() : std::string(next.substr(0, comma));
    }
    return {};
}

// The name of the faction line "Wanderers (27) (War 1, Trade 2, Magic 2)"; the cursor is
// left on the number.
static std::string FactionOfLine(TTrace& t) {
    if (!Contains(t.Text, "(")) return t.Before(" ");
    std::string name = t.Before(" (");
    t.AfterLast(")");
    return name;
}

int TReportReader::ReadDate() {
    return DateLineTurn(GetLine());
}

void TReportReader::StartTurn(int turn) {
    // A second turn of one month would mix two reports' units in one game.
    for (const auto& t : Game.Turns)
        if (t->Num == turn && t.get() != Game.AllyMonth)
            throw EWrongRep("The game already holds the report of " + TurnToDate(turn) +
                            ": not read again.");
    Backup = std::make_unique<TGameBackup>(Game);
    Previous = &Game.CurTurn();
    Turn = &Game.AddTurn(turn);
    Player = Turn->PlayerFaction();
}

void TReportReader::ReadHeader() {
    SkipCommentLines();
    NextLine();
    const int turn = ReadDate();
    StartTurn(turn);
    PrevLine();

    TTrace t(GetLine());
    Player->Name = FactionOfLine(t);
    Player->Num = Bounded(t.Number(), t.Text);
    Player->Data = Turn->FindFactionData(Player->Num);

    const int mark = t.StartPos;
    auto points = [&](std::string_view word, int& field) {
        t.StartPos = mark;
        t.Before(word);
        if (!t.Ends()) field = Bounded(t.Number(), t.Text);
    };
    points("War ", Turn->WarPoints);
    points("Trade ", Turn->TradePoints);
    points("Magic ", Turn->MagicPoints);
    points("Martial ", Turn->MartialPoints);
    Turn->RuleSet = HeaderRuleSet(RepLines, static_cast<size_t>(RepIndex));
}

void TReportReader::ReadUnclaimed() {
    TTrace t(GetLine());
    t.Before(": ");
    Turn->Unclaimed = Bounded(t.Number(), t.Text);
}

TReadResult TReportReader::Read(const std::string& name) {
    TReadResult result = TReadResult::Read;
    LogLine("Reading " + name);
    auto step = [&](const std::function<void()>& body) { Step(result, body); };
    step([&] {
        RepIndex = static_cast<int>(KeyLine(RepLines));
        if (!LinesRemain()) throw EWrongRep("This maybe not an Atlantis report - wrong header.");
    });
    step([&] {
        LogLine("..Report header");
        NextLine();
        ReadHeader();
    });
    step([&] {
        if (FindFromHere("Skill reports:")) {
            LogLine("..Skill reports");
            NextLine();
            ReadSkillReports();
        }
    });
    step([&] {
        if (FindFromHere("Declared Attitudes")) {
            LogLine("..Attitudes");
            ReadAttitudes();
        } else {
            LogError("Warning! Attitudes not found!");
        }
    });
    step([&] {
        if (FindFromHere("Unclaimed silver")) {
            LogLine("..Unclaimed silver");
            ReadUnclaimed();
        } else {
            LogError("Warning! Unclaimed silver not found!");
        }
    });
    step([&] { ReadRegions(); });
    step([&] {
        if (FindFromHere("Orders Template")) {
            LogLine("..Orders Template");
            FindFromHere("#atlantis");
            ReadTemplateLines(Game, Player, RepLines, static_cast<size_t>(RepIndex));
        } else {
            LogError("Warning! Orders Template not found!");
        }
    });
    // The sections near the top name units, which exist only now.
    step([&] {
        RepIndex = 0;
        IndexUnits();
        if (FindFromHere("Errors during turn:")) {
            LogLine("..Errors");
            NextLine();
            ReadMessages(&TTurn::Errors, &TUnit::Errors);
        }
    });
    step([&] {
        if (FindFromHere("Battles during turn:")) {
            LogLine("..Battles section");
            NextLine();
            ReadBattles();
        }
    });
    step([&] {
        if (FindFromHere("Events during turn:")) {
            LogLine("..Events");
            NextLine();
            ReadMessages(&TTurn::Events, &TUnit::Events);
        }
    });
    result = Finish(result);
    RepLines.clear();
    ownedLines_.clear();
    text_ = TFileBytes();
    return result;
}

void TReportReader::Step(TReadResult& result, const std::function<void()>& body) {
    // Each step keeps going after a missing number; another error of the report ends the
    // reading. So does running out of memory, which a huge report can make happen: what
    // the turn holds grows with the file. Anything else is a fault and goes on up.
    if (result == TReadResult::Failed) return;
    try {
        body();
    } catch (const ENaN& e) {
        LogError(e.what());
    } catch (const EError& e) {
        LogError(e.what());
        result = TReadResult::Failed;
    } catch (const std::bad_alloc& e) {
        LogError(e.what());
        result = TReadResult::Failed;
    }
}

void TReportReader::Discard() {
    if (!Turn) return;
    // Nothing outside the turn refers to it: its regions, units and records are its own,
    // and no other turn was made from it.
    Game.RemoveTurn(Turn, Previous);
    Backup->Restore();
    Turn = nullptr;
    Player = nullptr;
}

TReadResult TReportReader::Finish(TReadResult result) {
    if (result == TReadResult::Failed) Discard();
    if (result != TReadResult::Failed) {
        GiveRuleTypes(Game);
        if (ErrorCount == 0) {
            LogLine("Report OK.");
        } else {
            LogLine("Found " + std::to_string(ErrorCount) + " error(s)!");
            result = TReadResult::ReadWithErrors;
        }
    }
    LogLine("");
    RepLines.clear();
    ownedLines_.clear();
    text_ = TFileBytes();
    decoded_ = std::string();
    return result;
}

TReadResult ReadReportLines(TGame& game, TStringList lines, const std::string& name,
                            TStringList& log) {
    // A JSON report given as lines is whole again when they are joined.
    const auto first =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return !IsBlank(l); });
    if (first != lines.end() && StartsWith(TrimLeftView(*first), "{")) {
        std::string text;
        for (const auto& l : lines)
            text.append(l).push_back('\n');
        if (IsJsonReport(text)) return ReadJsonReport(game, text, name, log);
    }
    TReportReader reader(game, std::move(lines), log);
    return reader.Read(name);
}

static TReadResult NotRead(const std::string& fileName, const std::string& why, TStringList& log) {
    log.push_back("Reading " + fileName);
    log.push_back("    " + why);
    log.push_back("");
    return TReadResult::Failed;
}

TReadResult ReadReport(TGame& game, const std::string& fileName, TStringList& log) {
    // A JSON report streams in: it is several times its text's size.
    if (IsJsonReportFile(fileName)) return ReadJsonReportFile(game, fileName, log);
    std::optional<TFileBytes> text;
    // The whole file goes into memory: one too large for it fails as a file that cannot be read.
    try {
        text = LoadFileBytes(fileName);
    } catch (const EError& e) {
        return NotRead(fileName, e.what(), log);
    } catch (const std::bad_alloc& e) {
        return NotRead(fileName, e.what(), log);
    }
    if (!text) return NotRead(fileName, "Cannot open file \"" + fileName + "\".", log);
    if (IsJsonReport(text->view())) return ReadJsonReport(game, text->view(), fileName, log);
    TReportReader reader(game, std::move(*text), log);
    return reader.Read(fileName);
}

// The faction line under the "Report For:" line, with the date line after it; nothing
// when there is no such line or the lines end before the date.
static std::optional<size_t> FactionLine(const std::vector<std::string_view>& lines) {
    size_t i = KeyLine(lines);
    if (i == lines.size()) return std::nullopt;
    ++i;
    while (i < lines.size() && IsBlank(StripComment(lines[i])))
        ++i;
    if (i + 1 >= lines.size()) return std::nullopt;
    return i;
}

static std::optional<int> HeaderFaction(const std::vector<std::string_view>& lines) {
    const std::optional<size_t> faction = FactionLine(lines);
    if (!faction) return std::nullopt;
    TTrace t(lines[*faction]);
    FactionOfLine(t);
    return Bounded(t.Number(), t.Text);
}

static std::optional<int> HeaderTurn(const std::vector<std::string_view>& lines) {
    const std::optional<size_t> faction = FactionLine(lines);
    if (!faction) return std::nullopt;
    return DateLineTurn(lines[*faction + 1]);
}

std::optional<TReportHeader> ReadReportHeader(std::string_view text) {
    std::vector<std::string_view> lines = SplitLineViews(text);
    std::string decoded;
    TakeLines(lines, decoded);
    const std::optional<size_t> faction = FactionLine(lines);
    if (!faction) return std::nullopt;
    try {
        TTrace t(lines[*faction]);
        FactionOfLine(t);
        TReportHeader header;
        header.Faction = Bounded(t.Number(), t.Text);
        header.Turn = DateLineTurn(lines[*faction + 1]);
        return header;
    } catch (const EError&) {
        return std::nullopt;
    }
}

namespace {

// What a look at a report's head found: a value, or "read on" (nullopt) while more may come.
struct THeadLook {
    std::function<std::optional<int>(std::string_view head, bool whole)> Json;
    std::function<std::optional<int>(const std::vector<std::string_view>& lines)> Text;
    std::function<int(const std::string& text)> TextEnds; // the whole text read without a value
};

// Reads a file's head in growing blocks until the look finds its value: most files need only
// their first block. -1 when the file cannot be opened.
int LookAtHead(const std::string& fileName, const THeadLook& look, bool* json) {
    if (json) *json = false;
    std::error_code ec;
    if (std::filesystem::is_directory(fileName, ec)) return -1;
    std::ifstream file(fileName, std::ios::binary);
    if (!file) return -1;
    std::string text;
    for (size_t chunk = 64 * 1024;; chunk *= 4) {
        const size_t had = text.size();
        text.resize(had + chunk);
        file.read(text.data() + had, static_cast<std::streamsize>(chunk));
        text.resize(had + static_cast<size_t>(file.gcount()));
        const bool whole = !file;
        // A line cut by the block's end is not read yet; no string of a JSON document holds
        // a line end, so no value is cut there either.
        const std::string_view complete =
            whole ? std::string_view(text)
                  : std::string_view(text).substr(0, text.find_last_of("\r\n") + 1);
        if (IsJsonReport(text)) {
            if (json) *json = true;
            if (const std::optional<int> value = look.Json(complete, whole)) return *value;
            continue;
        }
        std::vector<std::string_view> lines = SplitLineViews(complete);
        std::string decoded;
        TakeLines(lines, decoded);
        if (const std::optional<int> value = look.Text(lines)) return *value;
        if (whole) return look.TextEnds(text);
    }
}

} // namespace

int ReportTurn(const std::string& fileName, bool* json, int* faction) {
    // The faction stands above the date: the lines that tell one tell the other.
    if (faction) *faction = -2;
    const THeadLook look{[&](std::string_view head, bool whole) {
                             const std::optional<int> turn = JsonReportTurn(head, whole);
                             if (turn && faction)
                                 if (const std::optional<int> num = JsonReportFaction(head, whole))
                                     *faction = *num;
                             return turn;
                         },
                         [&](const std::vector<std::string_view>& lines) {
                             const std::optional<int> turn = HeaderTurn(lines);
                             if (turn && faction) {
                                 // A faction line that cannot be read makes no report of the date.
                                 try {
                                     *faction = HeaderFaction(lines).value_or(0);
                                 } catch (const EError&) {
                                     *faction = 0;
                                 }
                             }
                             return turn;
                         },
                         [](const std::string& text) -> int {
                             if (!Contains(text, "Report For:")) return 0;
                             throw EEndOfRep("Read after end of report");
                         }};
    return LookAtHead(fileName, look, json);
}

int ReportFaction(const std::string& fileName) {
    const THeadLook look{JsonReportFaction, HeaderFaction, [](const std::string&) { return 0; }};
    try {
        return LookAtHead(fileName, look, nullptr);
    } catch (const EError&) {
        return 0;
    }
}

} // namespace hq
