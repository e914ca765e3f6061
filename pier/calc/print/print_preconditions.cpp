#include "pier/calc/calc_messages.h"
#include "pier/calc/print/print_preconditions.h"

#include "common/model/text/name_tables.h"
#include "common/report/format/print_form_info.h"
#include "common/report/order/print_gate.h"
#include "common/report/order/print_order.h"
#include "common/rc/positions/check_position_root.h"
#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/print/stored_case_references.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/product_titles.h"
#include "pier/model/tarvo_pcalc.h"
#include "platform/core/message_service.h"

#include <array>
#include <string>
#include <vector>

namespace pier::calc {

namespace {

constexpr int kGateForcesChapter = 2;
constexpr int kGateColumnLevel1Chapter = 4;
constexpr int kGateFootingLevel1Chapter = 6;
constexpr int kGateFootingLevel2Chapter = 7;
constexpr int kGateStabilityChapter = 8;

// The calculation each chapter waits for.
constexpr std::array<ChapterGate, PrintOrder::kChapterCount> kGates = {{
    {0, 0},
    {0, 0},
    {0, 0},  // by the foundation type, below
    {CalcBit::BeamMoment, 0},
    {CalcBit::ColumnMoment | CalcBit::ColumnShear, 0},
    {CalcBit::ColumnLevel2, 0},
    {CalcBit::FootingMoment1, 0},
    {CalcBit::FootingMoment2 | CalcBit::FootingShear2 | CalcBit::FootingSlab, 0},
    // The stability chapter waits for the pier's own stability calculation: a direct foundation's,
    // or a pile pier's, whose chapter prints the note that no direct-foundation check is made. (A
    // direct-foundation flag kept from before the piles came does not stand for the piles' run, and
    // a pile pier can run no other.)
    {CalcBit::Stability, 0},
    {CalcBit::Volume, 0},
    {CalcBit::Cost, 0},
}};

constexpr const char* kNothingToPrint = "印刷項目が設定されていません";
constexpr const char* kOnlyFrontMatterQuestion = "印刷する章が選択されていません。\n表紙・目次のみを印刷しますか？";

void ShowPrintGateMessage(const std::string& text) {
    ShowCalcMessage(text);
}

// The calculation the forces chapter waits for: the level-1 footing bending for piles, else the
// stability calculation.
bool ForcesChapterReady(const CTarvoPCalc& model) {
    return model.GetFoundationType() == 0 ? model.IsCalcDone(CalcBit::Stability, 1) != 0
                                          : model.IsCalcDone(CalcBit::FootingMoment1, 0) != 0;
}

// The footing chapters print each shear position with the bars of the bending position it names:
// a printed shear result whose bending position is no longer listed (the bending list changed
// since the shear check ran) cannot be printed until the check runs again.
bool ShearBarsListed(const CTarvoPCalc& model, int level1) {
    for (int section = 0; section < 4; ++section)
        for (int side = 0; side < 2; ++side) {
            const CCheckPositionRoot* root = GetFootingCheckRoot(model, 1, section, side, level1);
            if (root == nullptr) continue;
            for (std::ptrdiff_t i = 0; const CRcPosition* p = root->GetPosition(i); ++i) {
                if (p->IsEnabled() == 0 || p->GetResultCount() == 0 || p->m_nPrintMode == 0) continue;
                if (GetFootingCheckPosition(model, 0, section, side, p->GetBarPositionIndex(), p->GetBarPositionSide()) ==
                    nullptr)
                    return false;
            }
        }
    return true;
}

// Why the chapter cannot print: "[%s]は%sを終了しないと印刷できません"; empty when it can.
std::string ChapterBlockedText(const CTarvoPCalc& model, int chapter) {
    if (IsChapterPrintReady(model, chapter) != 0) return {};
    const char* name = GetChapterName(chapter, 0);
    if (chapter == kGateForcesChapter)
        return PrintBlockedText(name, model.GetFoundationType() == 0 ? GetChapterName(kGateStabilityChapter, 0)
                                                                     : GetChapterName(kGateFootingLevel1Chapter, 1));
    return PrintBlockedText(name, name);
}

}  // namespace

int IsChapterPrintReady(const CTarvoPCalc& model, int chapter) {
    if (chapter < 0 || chapter >= PrintOrder::kChapterCount) return 0;
    // The forces, the level-1 footing and the stability print a page per stability result, the
    // level-1 column a table per case: results of load cases that are gone wait for a new run.
    const bool stabilityCases = chapter == kGateForcesChapter || chapter == kGateFootingLevel1Chapter ||
                                chapter == kGateStabilityChapter;
    if (stabilityCases && !StabilityResultsHaveTheirCases(model)) return 0;
    if (chapter == kGateColumnLevel1Chapter && !ColumnResultsHaveTheirCases(model)) return 0;
    if (chapter == kGateForcesChapter) return ForcesChapterReady(model) ? 1 : 0;
    const ChapterGate& gate = kGates[static_cast<std::size_t>(chapter)];
    if (!GateOpen(gate, [&model](std::int32_t mask, std::int32_t flag) { return model.IsCalcDone(mask, flag); }))
        return 0;
    if (chapter == kGateFootingLevel1Chapter || chapter == kGateFootingLevel2Chapter)
        return ShearBarsListed(model, chapter == kGateFootingLevel1Chapter ? 1 : 0) ? 1 : 0;
    return 1;
}

void ShowPrintPrecondition(const char* chapterName, const char* calculationName) {
    ShowPrintGateMessage(PrintBlockedText(chapterName, calculationName));
}

int CheckPrintPreconditions(const CTarvoPCalc& model) {
    // Nothing is printed of a document that holds a value no dialog accepts: the chapters compute on
    // the input as they print it (weights, quantities, figures), and its numbers would overflow.
    if (!CheckPierInput(model, input_bounds::When::Printing)) return 0;
    const std::vector<int> chapters = model.GetPrintOrder().Chapters();
    if (chapters.empty()) {
        const CPrintFormInfo& form = model.GetPrintForm();
        if (form.m_bCoverPage != 0 || form.m_bContentsPages != 0) return 1;
        ShowPrintGateMessage(kNothingToPrint);
        return 0;
    }
    // Every chapter that waits for its calculation, in print order, in one message.
    std::string blocked;
    for (const int chapter : chapters) {
        const std::string text = ChapterBlockedText(model, chapter);
        if (text.empty()) continue;
        if (!blocked.empty()) blocked += "\n";
        blocked += text;
    }
    if (blocked.empty()) return 1;
    ShowPrintGateMessage(blocked);
    return 0;
}

int ConfirmPrintingWithoutChapters(const CTarvoPCalc& model) {
    if (!model.GetPrintOrder().Chapters().empty()) return 1;
    return platform::Messages().Show(kOnlyFrontMatterQuestion, GetAppTitle(), platform::MessageIcon::Question,
                                     platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes
               ? 1
               : 0;
}

}  // namespace pier::calc
