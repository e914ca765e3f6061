#include "pier/calc/calc_messages.h"
#include "pier/calc/print/print_preconditions.h"

#include "common/model/text/name_tables.h"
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
constexpr int kGateFootingLevel1Chapter = 6;
constexpr int kGateStabilityChapter = 8;

// The calculation mask each chapter waits for (any bit done); 0 for none.
constexpr std::array<std::int32_t, PrintOrder::kChapterCount> kGateChapterMask = {
    0,
    0,
    0,  // by the foundation type, below
    CalcBit::BeamMoment,
    CalcBit::ColumnMoment | CalcBit::ColumnShear,
    CalcBit::ColumnLevel2,
    CalcBit::FootingMoment1,
    CalcBit::FootingMoment2 | CalcBit::FootingShear2 | CalcBit::FootingSlab,
    CalcBit::Stability,
    CalcBit::Volume,
    CalcBit::Cost,
};

void ShowPrintGateMessage(const std::string& text) {
    ShowCalcMessage(text);
}

// 1 when the chapter may print, else 0 after its message.
int CheckPrintChapter(const CTarvoPCalc& model, int chapter) {
    const char* name = GetChapterName(chapter, 0);
    if (chapter == kGateForcesChapter) {
        if (model.GetFoundationType() == 0) {
            if (model.IsCalcDone(CalcBit::Stability, 1) != 0) return 1;
            ShowPrintPrecondition(name, GetChapterName(kGateStabilityChapter, 0));
        } else {
            if (model.IsCalcDone(CalcBit::FootingMoment1, 0) != 0) return 1;
            ShowPrintPrecondition(name, GetChapterName(kGateFootingLevel1Chapter, 1));
        }
        return 0;
    }
    const std::int32_t mask = kGateChapterMask[static_cast<std::size_t>(chapter)];
    if (mask == 0 || model.IsCalcDone(mask, 0) != 0) return 1;
    ShowPrintPrecondition(name, name);
    return 0;
}

}  // namespace

void ShowPrintPrecondition(const char* chapterName, const char* calculationName) {
    ShowPrintGateMessage(std::string("[") + chapterName + "]は" + calculationName + "を終了しないと印刷できません");
}

int CheckPrintPreconditions(const CTarvoPCalc& model) {
    const std::vector<int> chapters = model.GetPrintOrder().Chapters();
    if (chapters.empty()) {
        const CPrintFormInfo& form = model.GetPrintForm();
        if (form.m_bCoverPage != 0 || form.m_bContentsPages != 0) return 1;
        ShowPrintGateMessage("印刷項目が設定されていません");
        return 0;
    }
    for (int chapter : chapters)
        if (CheckPrintChapter(model, chapter) == 0) return 0;
    return 1;
}

}  // namespace pier::calc
