/*
 * Moves settings between the pier document and the sheets that edit them. The sheets are opened
 * through the opener seam, so the commands need no window classes, and the page format is edited
 * on a copy that reaches the document only after OK.
 */
#include "pier/ui/sheets/sheet_commands.h"

#include <utility>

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

void RunOptionsCommand(forms::FormOpener& opener, CVelquinDoc& doc, std::function<void()> updateAllViews) {
    RunProgramOptionsCommand(opener, kProgramOptionsCommand, doc, std::move(updateAllViews));
}

std::string CoverTitleOf(const CVelquinDoc& doc) {
    const std::string& title = doc.GetHeader().GetText();
    return title.empty() ? kProgramName : title;
}

bool RunPageFormatCommand(forms::FormOpener& opener, CVelquinDoc& doc, const PaperMetrics& paper,
                          const std::function<void()>& relayout) {
    // The block holds its own copy of the print form, so edits in the sheet cannot touch the
    // document before the Copy below.
    PageFormatBlock block{doc.GetModel().GetPrintForm(), paper, CoverTitleOf(doc), &opener};
    if (forms::OpenDialog(opener, kPageFormatSheet, block) != forms::kIdOk) return false;
    doc.GetModel().GetPrintForm().Copy(block.format);
    doc.SetModified();
    // An empty function is allowed and skips the new layout; the document has already been changed
    // and marked by then.
    if (relayout) relayout();
    return true;
}

}  // namespace pier::ui
