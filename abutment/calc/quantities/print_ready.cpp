#include "abutment/calc/quantities/print_ready.h"

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/calc/checks/fall_prevention_input.h"
#include "abutment/calc/checks/input_checks.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/abutment_names.h"
#include "common/report/order/print_gate.h"
#include "platform/core/message_service.h"

#include <array>
#include <string>

namespace abutment::calc {

namespace {

constexpr int kPrintForcesChapter = 2;
constexpr int kPrintParapetChapter = 3;
constexpr int kPrintFootingLevel2Chapter = 6;
constexpr int kPrintFootingLevel1Chapter = 5;
constexpr int kPrintStabilityChapter = 7;

// The results each chapter waits for; the stability chapter reads the direct foundation's bit
// whatever the foundation type.
constexpr std::array<ChapterGate, CTarvoACalc::kChapterCount> kAbutmentGates = {{
    {0, 0},
    {0, 0},
    {0, 0},  // by the foundation type, below
    {CTarvoACalc::kParapetBending, 0},
    {CTarvoACalc::kWallBending, 0},
    {CTarvoACalc::kFootingBending, 0},
    {CTarvoACalc::kFootingEqBending | CTarvoACalc::kFootingEqShear, 0},
    {CTarvoACalc::kStability, 1},
    {CTarvoACalc::kQuantities, 0},
    {CTarvoACalc::kCost, 0},
}};

void ShowPrintReadyMessage(const std::string& text) {
    platform::Messages().Show(text, GetProgramTitle(), platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

int CheckAbutmentChapter(const CTarvoACalc& model, int chapter) {
    if (IsAbutmentChapterReady(model, chapter) != 0) return CheckAbutmentChapterInput(model, chapter);
    const char* name = GetAbutmentChapterName(chapter, 0);
    const char* calculation = name;
    if (chapter == kPrintForcesChapter)
        calculation = model.GetFoundationType() != 0 ? GetAbutmentChapterName(kPrintFootingLevel1Chapter, 1)
                                                     : GetAbutmentChapterName(kPrintStabilityChapter, 0);
    ShowPrintReadyMessage(PrintBlockedText(name, calculation));
    return 0;
}

}  // namespace

int CheckAbutmentChapterInput(const CTarvoACalc& model, int chapter) {
    // The fall-prevention device's checks print in the parapet's chapter: its bending (Mo = HF·y)
    // with the parapet's, its shear where that is stored.
    if (chapter == kPrintParapetChapter) {
        if (CheckFallPreventionBendingInput(model) == 0) return 0;
        if (model.IsCalcDone(CTarvoACalc::kParapetShear, 0) != 0 && CheckFallPreventionShearInput(model) == 0) return 0;
        return 1;
    }
    // The pile layout the forces and the footing checks of a pile foundation are computed on (the
    // design conditions need nothing: they print the layout as entered).
    const bool onPiles = chapter == kPrintForcesChapter || chapter == kPrintFootingLevel1Chapter ||
                         chapter == kPrintFootingLevel2Chapter;
    if (onPiles) return CheckPileFoundationInput(model);
    return 1;
}

int IsAbutmentChapterReady(const CTarvoACalc& model, int chapter) {
    if (chapter < 0 || chapter >= CTarvoACalc::kChapterCount) return 0;
    if (chapter == kPrintForcesChapter) {
        const std::int32_t mask = model.GetFoundationType() != 0 ? CTarvoACalc::kFootingBending : CTarvoACalc::kStability;
        return model.IsCalcDone(mask, 0) != 0 ? 1 : 0;
    }
    const ChapterGate& gate = kAbutmentGates[static_cast<std::size_t>(chapter)];
    return GateOpen(gate, [&model](std::int32_t mask, std::int32_t flag) { return model.IsCalcDone(mask, flag); }) ? 1
                                                                                                                  : 0;
}

int CheckPrintReady(const CTarvoACalc& model) {
    // Nothing is printed of a document that holds a value no dialog accepts: the chapters compute on
    // the input as they print it (volumes, costs, figures), and its numbers would overflow.
    if (!CheckAbutmentInput(model, input_bounds::When::Printing)) return 0;
    return CheckPrintOrderReady(
        model.GetPrintOrder(), model.GetPrintForm(), [&model](int chapter) { return CheckAbutmentChapter(model, chapter); },
        ShowPrintReadyMessage);
}

}  // namespace abutment::calc
