#include "pier/ui/sheets/sheet_commands.h"

#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_option_info.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::ui {

namespace {
constexpr const char* kProgramName = "Velquin";
}

WaterLevelRecords WaterLevelRecordsOf(const CTarvoPCalc& model) {
    WaterLevelRecords records;
    for (int i = 0; i < 2; ++i) model.GetWaterLevel(records[static_cast<std::size_t>(i)], i);
    return records;
}

void StoreWaterLevel(CTarvoPCalc& model, const WaterLevelRecords& records) {
    for (int i = 0; i < 2; ++i) model.SetWaterLevel(records[static_cast<std::size_t>(i)], i);
}

ProgramOptions ProgramOptionsOf(const CTarvoPCalc& model) {
    CTarvoOptionInfo options;
    model.GetOptionInfo(options);
    return {options.m_nCodeEdition, options.m_nUnitSystem, options.m_nMinRebarRule};
}

void ApplyProgramOptions(CVelquinDoc& doc, const ProgramOptions& values, const std::function<void()>& updateAllViews) {
    CTarvoPCalc& model = doc.GetModel();
    CTarvoOptionInfo options;
    model.GetOptionInfo(options);
    options.m_nCodeEdition = values.edition;
    options.m_nUnitSystem = values.unitSystem;
    options.m_nMinRebarRule = values.minRebarRule;
    model.SetOptionInfo(options);
    doc.SetModified();
    model.ClearCalcDone(ProgramOptionsSheetPresenter::kPierClearMask);
    if (updateAllViews) updateAllViews();
}

void RunOptionsCommand(forms::FormOpener& opener, CVelquinDoc& doc, std::function<void()> updateAllViews) {
    ProgramOptionsBlock block{ProgramOptionsOf(doc.GetModel()), {}};
    block.apply = [&doc, updateAllViews = std::move(updateAllViews)](const ProgramOptions& values) {
        ApplyProgramOptions(doc, values, updateAllViews);
    };
    forms::OpenDialog(opener, kProgramOptionsSheet, block);
}

std::string CoverTitleOf(const CVelquinDoc& doc) {
    const std::string& title = doc.GetHeader().GetText();
    return title.empty() ? kProgramName : title;
}

bool RunPageFormatCommand(forms::FormOpener& opener, CVelquinDoc& doc, const PaperMetrics& paper,
                          const std::function<void()>& relayout) {
    PageFormatBlock block{doc.GetModel().GetPrintForm(), paper, CoverTitleOf(doc), &opener};
    if (forms::OpenDialog(opener, kPageFormatSheet, block) != forms::kIdOk) return false;
    doc.GetModel().GetPrintForm().Copy(block.format);
    doc.SetModified();
    if (relayout) relayout();
    return true;
}

}  // namespace pier::ui
