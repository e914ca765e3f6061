// The characteristic states of a level-2 result: at every point the cracking, first-yield and
// ultimate moments of its section, and per state the point where the horizontal force that reaches
// that moment is smallest, which governs the state. The sections are the check's costly part and
// independent of each other: they run on several threads, the loads before and the governing
// points after them one point after another.

#include "pier/calc/column/level2/column_level2_check.h"

#include "common/model/globals.h"
#include "common/model/text/text_format.h"
#include "common/model/units.h"
#include "common/rc/level2/level2_names.h"
#include "common/rc/level2/rc_level2_calc.h"
#include "common/rc/section/rc_base.h"
#include "platform/core/progress/calc_progress.h"
#include "pier/model/column/pier_column_info.h"
#include "platform/core/tasks/parallel_tasks.h"

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

namespace pier::calc {

namespace level2_states {

constexpr int kComputedStates[] = {kLevel2Cracking, kLevel2FirstYield, kLevel2Ultimate};

std::string TrimLeft(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace level2_states

int ColumnLevel2Check::CalcColumnLevel2States(CalcProgress* progress, int a, int s, int t) {
    if (StartLevel2States(progress, a, s, t) == 0) return 0;
    std::vector<Level2ResultSections> results(1);
    results[0].s = s;
    results[0].t = t;
    if (CalcLevel2Sections(progress, a, results) == 0 || results[0].failed) return 0;
    SettleLevel2States(a, s, t, results[0].heights);
    return 1;
}

int ColumnLevel2Check::StartLevel2States(CalcProgress* progress, int a, int s, int t) {
    CColumnLevel2Result& result = *Result(a, s, t);
    for (CColumnLV2MomentResult& state : result.m_states) {
        state = CColumnLV2MomentResult{};
        state.m_nGoverningPoint = -1;
        state.m_dPWithoutMe = -100.0;
    }
    result.m_bMcBelowMy = 1;
    result.m_bMyBelowMu = 1;
    result.m_bEccentricPresent = 0;
    for (std::size_t i = 0; i < result.GetItemCount(); ++i) {
        if (progress != nullptr && progress->IsCancelled()) return 0;
        CColumnLV2SegmentResult& point = *result.GetItem(static_cast<std::ptrdiff_t>(i));
        double M0 = 0.0;
        if (CalcPointEccentricMoment(point, a, s, t, M0) == 0) return 0;
        point.m_dMe = M0;
        if (M0 != 0.0) result.m_bEccentricPresent = 1;
    }
    return 1;
}

int ColumnLevel2Check::CalcLevel2Sections(CalcProgress* progress, int a, std::vector<Level2ResultSections>& results) {
    // Every point of every result is one task; (result, point) pairs in the results' order.
    std::vector<std::pair<std::size_t, std::size_t>> tasks;
    for (std::size_t r = 0; r < results.size(); ++r) {
        Level2ResultSections& sections = results[r];
        const std::size_t points = Result(a, sections.s, sections.t)->GetItemCount();
        sections.heights.assign(points, 0.0);
        sections.failed = false;
        for (std::size_t i = 0; i < points; ++i) tasks.emplace_back(r, i);
    }
    std::vector<char> failed(tasks.size(), 0);
    std::atomic<bool> cancelled{false};
    platform::RunTasksInParallel(
        tasks.size(),
        [&](std::size_t k) {
            if (cancelled.load() || (progress != nullptr && progress->IsCancelled())) {
                cancelled = true;
                return;
            }
            Level2ResultSections& sections = results[tasks[k].first];
            const std::size_t i = tasks[k].second;
            std::unique_ptr<CRcBase> section = i < sections.sections.size() ? std::move(sections.sections[i]) : nullptr;
            failed[k] = CalcLevel2PointAnswers(a, sections.s, sections.t, i, std::move(section), sections.heights[i]) == 0;
        },
        sectionThreads_);
    if (cancelled.load()) return 0;
    for (std::size_t k = 0; k < tasks.size(); ++k)
        if (failed[k] != 0) results[tasks[k].first].failed = true;
    return 1;
}

int ColumnLevel2Check::CalcLevel2PointAnswers(int a, int s, int t, std::size_t i, std::unique_ptr<CRcBase> section,
                                              double& sectionHeight) const {
    CColumnLV2SegmentResult& point = *Result(a, s, t)->GetItem(static_cast<std::ptrdiff_t>(i));
    // The cracking, first-yield and ultimate points of the point's section.
    const CRcSegmentBase& segment = column_.m_segment;
    if (section == nullptr) section = CreateColumnLevel2Section(point, a, s);
    if (section == nullptr) return 0;
    sectionHeight = section->GetHeight();
    CRcLevel2Calc calc;
    calc.m_pSection = section.get();
    calc.m_nShapeKind = section->GetShapeKind();
    calc.m_nFace = CompressionFace(a, s);
    calc.m_nEarthquakeType = t;
    // The section's level-2 model takes every bar the engineer placed: the side faces' bars too, as
    // a thin plate or bar by bar by the segment's "鉄筋断面積の取扱".
    calc.m_nSideBars = 1;
    calc.m_dN = point.m_dN;
    calc.m_pTies = column_.GetLevel2Tie(a, point.m_nTieZone);
    CRcSegmentStressData data;
    data.m_nHollow = point.m_nRegion;
    if (calc.SetupConcreteModel(segment, data) == 0) return 0;
    auto& answers = point.m_answers;
    if (calc.CalcCrackPoint(segment, data, answers[kLevel2Cracking], 0) == 0) return 0;
    if (calc.CalcSegment(segment, data, answers[kLevel2FirstYield], 0) == 0) return 0;
    if (calc.CalcUltimatePoint(segment, data, answers[kLevel2Ultimate], 0) == 0) return 0;
    return 1;
}

void ColumnLevel2Check::SettleLevel2States(int a, int s, int t, const std::vector<double>& sectionHeights) {
    using namespace level2_states;
    CColumnLevel2Result& result = *Result(a, s, t);
    for (std::size_t i = 0; i < result.GetItemCount(); ++i) {
        CColumnLV2SegmentResult& point = *result.GetItem(static_cast<std::ptrdiff_t>(i));
        const double M0 = point.m_dMe;
        auto& answers = point.m_answers;
        // Each state's horizontal force at the point, and whether the point governs the state.
        for (const int state : kComputedStates) {
            CRcSegmentAnswerInfo& answer = answers[static_cast<std::size_t>(state)];
            answer.m_nValid = 1;
            const double M = answer.m_dM;
            const double y = point.m_dY;
            const double perY = y > 0.0 ? M / y : -1.0;
            const double P = y > 0.0 ? (M0 == 0.0 ? M / y : (M - M0) / y) : -1.0;
            answer.m_dP = P;
            CColumnLV2MomentResult& record = result.m_states[static_cast<std::size_t>(state)];
            // A point takes the state from the one above when its force is smaller than the state's
            // force as stored, which is never below 0; a tie keeps the higher point.
            if (record.m_nGoverningPoint >= 0 && !(P < record.m_dP)) continue;
            record.m_nGoverningPoint = static_cast<std::int32_t>(i);
            record.m_dY = y;
            record.m_dHeight = point.m_dHeight;
            record.m_dM = M;
            record.m_dP = std::max(P, 0.0);
            record.m_dPWithoutMe = perY;
            record.m_dPhi = answer.m_dPhi;
            record.m_dMe = M0;
            if (state == kLevel2Ultimate) result.m_dD = sectionHeights[i] / LengthPerMetre();
        }
        if (answers[kLevel2Cracking].m_dM > answers[kLevel2FirstYield].m_dM) result.m_bMcBelowMy = 0;
        if (answers[kLevel2FirstYield].m_dM > answers[kLevel2Ultimate].m_dM) result.m_bMyBelowMu = 0;
    }
    AddLevel2StateMessages(a, s, t);
}

void ColumnLevel2Check::AddLevel2StateMessages(int a, int s, int t) {
    using namespace level2_states;
    const CColumnLevel2Result& result = *Result(a, s, t);
    for (const int state : kComputedStates) {
        const CColumnLV2MomentResult& record = result.m_states[static_cast<std::size_t>(state)];
        if (!(record.m_dHeight > 0.0)) continue;
        AddColumnLevel2Message(a, s, t, Level2StateName(state),
                               "照査位置が、柱基部から " + TrimLeft(FormatNumber("%10.3f", record.m_dHeight)) +
                                   " m 位置で決まりました。");
    }
    const bool newer = IsNewerEdition();
    const auto& st = result.m_states;
    const struct {
        bool holds;
        const char* newer;
        const char* older;
    } warnings[] = {
        {st[kLevel2Cracking].m_dPWithoutMe > st[kLevel2FirstYield].m_dPWithoutMe, "Ｐc＞Ｐy0 となります。",
         "Ｐc＞Ｐy となります。"},
        {st[kLevel2FirstYield].m_dPWithoutMe > st[kLevel2Ultimate].m_dPWithoutMe, "Ｐy0＞Ｐu となります。",
         "Ｐy＞Ｐu となります。"},
        {result.m_bMcBelowMy == 0, "Ｍc＞Ｍy0 となります。", "Ｍc＞Ｍy となります。"},
        {result.m_bMyBelowMu == 0, "Ｍy0＞Ｍu となります。", "Ｍy＞Ｍu となります。"},
    };
    for (const auto& w : warnings)
        if (w.holds) AddColumnLevel2Message(a, s, t, nullptr, newer ? w.newer : w.older);
}

}  // namespace pier::calc
