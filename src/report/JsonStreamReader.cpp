// The JSON report read as it streams in: the turn is built while its regions arrive, and
// what the document tells after them is applied after them, in the whole read's order.
#include "report/JsonTurnReader.h"

#include <algorithm>

namespace hq {

using namespace jsonread;

namespace {

// The log lines of a streamed report, put back into the order of the reader's steps.
class TLogOrder {
public:
    explicit TLogOrder(TStringList& log) : log_(log), start_(log.size()) {}

    // The lines from here on belong to the step of that rank.
    void Rank(int rank) { marks_.push_back({rank, log_.size()}); }
    // Orders the lines by the ranks of their steps, each step's in their order; with
    // walkOnly, only the lines before the first step and the walk's (rank 0) stay.
    void Apply(bool walkOnly) {
        struct TPiece {
            int Rank;
            size_t Begin, End;
        };
        std::vector<TPiece> pieces;
        for (size_t i = 0; i < marks_.size(); ++i) {
            const size_t end = i + 1 < marks_.size() ? marks_[i + 1].second : log_.size();
            if (end > marks_[i].second) pieces.push_back({marks_[i].first, marks_[i].second, end});
        }
        std::stable_sort(pieces.begin(), pieces.end(),
                         [](const TPiece& a, const TPiece& b) { return a.Rank < b.Rank; });
        const size_t first = marks_.empty() ? log_.size() : marks_.front().second;
        TStringList ordered(log_.begin() + static_cast<std::ptrdiff_t>(start_),
                            log_.begin() + static_cast<std::ptrdiff_t>(first));
        for (const TPiece& p : pieces)
            if (!walkOnly || p.Rank == 0)
                for (size_t i = p.Begin; i < p.End; ++i)
                    ordered.push_back(std::move(log_[i]));
        log_.resize(start_);
        log_.insert(log_.end(), ordered.begin(), ordered.end());
    }
    void Undo() { log_.resize(start_); }

private:
    TStringList& log_;
    size_t start_;
    std::vector<std::pair<int, size_t>> marks_;
};

// The ranks of the steps, as the whole read takes them.
enum TRank { rkWalk, rkHeader, rkSkills, rkAttitudes, rkUnclaimed, rkRegions, rkRest };

} // namespace

// Read after the units, which made most of the skills' records already: the records the
// reports name go first, as when they are read first, and keep the names the units gave.
void TJsonReportReader::ReadSkillReportsAfterUnits() {
    if (Rep.SkillReports.empty()) return;
    Text.LogLine("..Skill reports");
    TTurn& turn = *Text.Turn;
    std::vector<const TSkillData*> first;
    try {
        for (const TJsonSkill& s : Rep.SkillReports) {
            const int level = Count(s.Level, "a skill's level");
            TSkillData* skill = turn.FindSkill(std::string(s.Tag), level);
            if (skill)
                skill->Unseen = false;
            else
                skill = Skill(s);
            skill->Description = s.Description;
            first.push_back(skill);
        }
    } catch (...) {
        turn.Skills.MoveToFront(first);
        throw;
    }
    turn.Skills.MoveToFront(first);
}

std::optional<TReadResult>
TJsonReportReader::ReadStream(const std::function<size_t(char*, size_t)>& read,
                              const std::string& name, size_t piece) {
    TReadResult result = TReadResult::Read;
    TLogOrder order(Text.Log);
    Text.LogLine("Reading " + name);
    auto step = [&](int rank, const std::function<void()>& body) {
        order.Rank(rank);
        Text.Step(result, body);
    };
    bool started = false, attitudes = false;
    int regions = 0;
    TJsonParse::TStreamSink sink;
    sink.Head = [&] {
        step(rkHeader, [&] {
            ReadHeaderStart();
            started = true;
        });
        if (Rep.HasAttitudes) {
            step(rkAttitudes, [&] { CheckAttitudes(); });
            attitudes = true;
        }
        order.Rank(rkRegions);
        if (!Rep.HasRegions) Text.LogLine("..No regions");
        order.Rank(rkWalk);
        return true;
    };
    sink.Region = [&] {
        if (result == TReadResult::Failed) return;
        order.Rank(rkRegions);
        try {
            ReadRegion(Rep.Regions.back());
            ++regions;
        } catch (const ENaN& e) {
            Text.LogError(e.what());
        }
        order.Rank(rkWalk);
    };
    TJsonParse parse;
    TJsonParse::TStreamEnd end = TJsonParse::TStreamEnd::Done;
    bool broken = false; // the document, not a step, failed: only the walk's lines stay
    step(rkWalk, [&] {
        try {
            end = parse.WalkStream(read, Rep, sink, piece);
        } catch (...) {
            broken = true;
            throw;
        }
    });
    if (end == TJsonParse::TStreamEnd::Whole) {
        order.Undo();
        Text.Discard();
        return std::nullopt;
    }
    step(rkRegions, [&] {
        if (regions > 0)
            Text.LogLine("..Found " + std::to_string(regions) +
                         (regions == 1 ? " Region" : " Regions"));
    });
    step(rkHeader, [&] {
        if (started) ReadPoints();
    });
    step(rkSkills, [&] { ReadSkillReportsAfterUnits(); });
    if (!attitudes) step(rkAttitudes, [&] { CheckAttitudes(); });
    step(rkUnclaimed, [&] { ReadUnclaimed(); });
    order.Rank(rkRest);
    ReadRest(result);
    order.Apply(broken);
    return Text.Finish(result);
}

} // namespace hq
