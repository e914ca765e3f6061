#pragma once
// The pier program's openers of the water-level, program-option and page-format sheets, without
// their windows: what the water-level form and the main window's options and page-setup commands
// hand to the sheets through the opener seam (forms/form_opener.h), and what they do with the answer.
// The sheets' windows answer these keys (view/sheet_runners.cpp).
//
// The water-level form's settings button (CFDataWaterLevel), with the form protocol's exchange:
//
//     WaterLevelRecords copy = WaterLevelRecordsOf(Model());
//     ExchangeSettings(kWaterLevelSheet, copy, [this](const WaterLevelRecords& edited) {
//         StoreWaterLevel(Model(), edited);
//     }, WaterLevelSheetPresenter::kPierClearMask, /*updateViews=*/true);

#include "common/ui/option_sheets/program_options_command.h"
#include "common/ui/option_sheets/water_level_presenter.h"
#include "common/ui/page_format/page_format_pages.h"
#include "common/report/format/print_form_info.h"
#include "common/ui/forms/form_opener.h"

#include <functional>
#include <string>

namespace pier {
class CTarvoPCalc;
class CVelquinDoc;
}  // namespace pier

namespace pier::ui {

inline constexpr forms::DialogKey kWaterLevelSheet{"CPSheetWaterLevel", 138};
inline constexpr forms::DialogKey kProgramOptionsSheet{"CProSheetOption", 133};
// The options command (common/ui/option_sheets/program_options_command.h): an applied change
// clears every result (0xFFF).
inline constexpr ProgramOptionsCommand kProgramOptionsCommand{kProgramOptionsSheet,
                                                              ProgramOptionsSheetPresenter::kPierClearMask};
inline constexpr forms::DialogKey kPageFormatSheet{"CPSheetPageFormat", 177};
// Opened from the page-format sheet's cover page on a CoverEditorBlock (page_format_pages.h).
inline constexpr forms::DialogKey kCoverPageDialog{"CCoverPageDlg", 253};
// Opened by the main window's print-order command on a copy of the document's PrintOrder.
inline constexpr forms::DialogKey kPrintOrderDialog{"CPrintOrderDlg", 410};

// ---- the water level (form 247) ----
// The model's ordinary and seismic records.
WaterLevelRecords WaterLevelRecordsOf(const CTarvoPCalc& model);
// Both records back into the model (CTarvoPCalc::SetWaterLevel 0 and 1).
void StoreWaterLevel(CTarvoPCalc& model, const WaterLevelRecords& records);

// ---- the program options (command 32773) ----
// What the options sheet works on: the document's three values, and what a page's Apply does.
using ::ProgramOptionsBlock;
// The options command: the sheet runs on the document's values, every Apply applying them; its
// result is not used.
void RunOptionsCommand(forms::FormOpener& opener, CVelquinDoc& doc, std::function<void()> updateAllViews);

// ---- the page format (command 32795) ----
struct PageFormatBlock {
    CPrintFormInfo format;
    PaperMetrics paper;
    std::string coverTitle;
    // The seam the sheet opens the cover layout editor through (kCoverPageDialog): the command's own.
    forms::FormOpener* opener = nullptr;
};
// The cover's title line: the document's title (表題), or the program's name when it has none.
std::string CoverTitleOf(const CVelquinDoc& doc);
// The page-setup command: the sheet on a copy of the document's page format with the printer's
// paper; on OK the copy goes back, the document is modified and the report is laid out again
// (relayout). True on OK; Cancel changes nothing.
bool RunPageFormatCommand(forms::FormOpener& opener, CVelquinDoc& doc, const PaperMetrics& paper,
                          const std::function<void()>& relayout);

}  // namespace pier::ui
