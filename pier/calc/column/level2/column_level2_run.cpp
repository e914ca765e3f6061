// The run of the column's level-2 check: the preparations, the worker that computes every
// requested result direction by direction, and the end of the run.

#include "pier/calc/column/level2/column_level2_check.h"
#include "pier/calc/column/column_section_queries.h"

#include "pier/calc/column/column_hollow_range.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "platform/core/progress/calc_progress.h"
#include "platform/core/progress/calc_worker.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/structure/tarvo_struct_pier.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace pier::calc {

namespace level2_run {

// How long the worker waits for the window before it goes on; its posts are kept meanwhile.
constexpr std::chrono::seconds kReadyLimit{10};

}  // namespace level2_run

std::string ColumnLevel2Check::ProgressText(int direction, int side, int motionType) {
    std::string text = std::string(GetDirectionName(direction, 1)) + " : " + GetDirectionSideName(direction, side);
    if (IsNewerEdition()) text += std::string(" : ") + GetSeismicTypeName(motionType, 0);
    return text;
}

int ColumnLevel2Check::Prepare() {
    column_.SetLevel2Done(0);
    column_.m_eqBasic.ClearMessages();
    // The points take the structure's outline at their heights; a stored level-2 section of other
    // dimensions is named among the messages.
    for (const std::string& text : ColumnSectionsOffStructure(pier_, column_))
        if (text.find("ﾚﾍﾞﾙ2") != std::string::npos) column_.m_eqBasic.AddMessage(text + "。構造寸法で照査します。");
    failedCase_.clear();
    if (column_.PrepareLevel2Material() == 0) return 0;
    column_.UpdateDampingFactors();
    return 1;
}

int ColumnLevel2Check::CalcColumnLevel2(CalcProgress* progress) {
    if (progress != nullptr) progress->WaitUntilReady(level2_run::kReadyLimit);
    SetColumnHollowRange(column_, pier_);
    for (int a = 0; a < 2; ++a) {
        if (PrepareColumnLevel2Direction(a) == 0 || SetupColumnLevel2Concrete(a) == 0) {
            failedCase_ = GetDirectionName(a, 1);
            return 0;
        }
        if (CalcColumnLevel2Direction(progress, a) == 0) return 0;
    }
    return 1;
}

int ColumnLevel2Check::CalcColumnLevel2Direction(CalcProgress* progress, int a) {
    const bool newer = IsNewerEdition();
    std::vector<Level2ResultSections> results;
    // A result whose points or loads fail ends the run once the results before it are done, as
    // when the results are computed one after another.
    std::string stoppedAt;
    for (int s = 0; s < 2 && stoppedAt.empty(); ++s) {
        for (int t = 0; t <= LastMotionType(); ++t) {
            CColumnLevel2Result& result = *Result(a, s, t);
            result.SetResultPresent(0);
            if (result.m_bRequested == 0) continue;
            Level2ResultSections sections;
            sections.s = s;
            sections.t = t;
            sections.text = ProgressText(a, s, t);
            if (progress != nullptr) progress->PostText(sections.text);
            const bool started = (!newer || CalcColumnLevel2ShearCapacity(a, s, t, 1) != 0) &&
                                 BuildColumnLevel2Points(a, s, t, &sections.sections) != 0 &&
                                 StartLevel2States(progress, a, s, t) != 0;
            if (!started) {
                stoppedAt = sections.text;
                break;
            }
            results.push_back(std::move(sections));
        }
    }
    if (CalcLevel2Sections(progress, a, results) == 0) return 0;
    for (const Level2ResultSections& sections : results) {
        const int s = sections.s, t = sections.t;
        if (!sections.failed) SettleLevel2States(a, s, t, sections.heights);
        const bool done = !sections.failed && CalcInitialDisplacement(a, s, t) != 0 &&
                          CalcColumnLevel2Displacements(a, s, t) != 0 && CalcColumnLevel2ShearCapacity(a, s, t, 0) != 0 &&
                          CalcColumnLevel2Seismic(a, s, t) != 0 && JudgeColumnLevel2(a, s, t) != 0;
        if (!done) {
            failedCase_ = sections.text;
            return 0;
        }
        column_.SetLevel2Done(1);
    }
    if (!stoppedAt.empty()) {
        failedCase_ = stoppedAt;
        return 0;
    }
    return 1;
}

int ColumnLevel2Check::Finish(int workerResult, bool cancelled) {
    if (cancelled) failedCase_.clear();
    if (cancelled || workerResult == 0) {
        column_.SetLevel2Done(0);
        return 0;
    }
    return 1;
}

int RunColumnLevel2Check(ColumnLevel2Check& check, CalcProgress& progress, CalcProgressHost* host) {
    if (check.Prepare() == 0) return 0;
    const int result = platform::RunOnWorker(progress, [&check](CalcProgress& p) { return check.CalcColumnLevel2(&p); }, host);
    return check.Finish(result, progress.IsCancelled());
}

}  // namespace pier::calc
