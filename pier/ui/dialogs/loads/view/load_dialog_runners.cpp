// The load dialogs as the pier's forms open them: each registered under its class name, taking the
// form's block, running on copies and handing them back after OK.

#include <memory>

#include "common/model/globals.h"
#include "common/ui/dialogs/loads/view/anyload_dialog_runs.h"
#include "common/ui/dialogs/loads/view/case_list_dlg.h"
#include "common/ui/dialogs/loads/view/superload_sheet.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/ui/dialogs/loads/pictures/load_pictures.h"
#include "pier/ui/dialogs/loads/superload_reactions.h"
#include "pier/ui/forms/loads/load_blocks.h"
#include "common/ui/forms/view/dialog_opener.h"

namespace pier::ui {

namespace {

using namespace load_dialogs;

// Turns a modal result into the forms' own ids; whatever is not wxID_OK counts as a cancel.
int Result(int modal) { return modal == wxID_OK ? forms::kIdOk : forms::kIdCancel; }

}  // namespace

ZW_REGISTER_DIALOG(kCalcCaseListDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* cases = block.As<CalcCaseListBlock>();
    // A block that does not yield this type ends as a cancel before a window is made.
    if (cases == nullptr) return forms::kIdCancel;
    // The shared list dialog gets its new cases from this factory. They have to be
    // CTarvoCalcCaseInfo, since PierSuperloadReactions finds reactions in that class only.
    CCalcCaseListDlg dialog(parent, [] { return std::make_unique<CTarvoCalcCaseInfo>(); });
    for (int direction = 0; direction < 2; ++direction)
        dialog.Page(direction).Cases().Copy(cases->cases[static_cast<std::size_t>(direction)]);
    const int result = dialog.ShowModal();
    // The pages can still be read because ShowModal only hides the dialog, which lives until the
    // end of this function. After a cancel the block's two lists stay as they were.
    if (result == wxID_OK) {
        for (int direction = 0; direction < 2; ++direction)
            cases->cases[static_cast<std::size_t>(direction)].Copy(dialog.Page(direction).Cases());
    }
    return Result(result);
});

ZW_REGISTER_DIALOG(kAnyloadListDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* loads = block.As<AnyloadListBlock>();
    if (loads == nullptr) return forms::kIdCancel;
    // The run's own return value goes back as it stands, without passing through Result.
    return RunAnyloadListDialog(parent, *loads, &pictures::DrawLoadPictureInFrame, PierAnyloadList());
});

ZW_REGISTER_DIALOG(kAssignAnyloadDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* assign = block.As<AssignAnyloadBlock>();
    if (assign == nullptr) return forms::kIdCancel;
    return RunAssignAnyloadDialog(parent, *assign, 0);
});

ZW_REGISTER_DIALOG(kSuperloadSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* reactions = block.As<SuperloadSheetBlock>();
    if (reactions == nullptr) return forms::kIdCancel;
    // The access object holds no data, so one static instance serves each opening and outlives the
    // sheet that uses it.
    static const PierSuperloadReactions access;
    CDataSuperloadPropSheet sheet(parent, access, &pictures::DrawLoadPictureInFrame);
    // Both pages are filled before the sheet is shown, with page 0 and page 1 matching the same
    // entries of the block.
    for (int page = 0; page < 2; ++page) {
        const SuperloadSheetBlock::Page& from = reactions->pages[static_cast<std::size_t>(page)];
        sheet.Presenter().Page(page).CopyIn(from.method, from.x1, from.y1, from.x2, from.y2, from.singleBearing,
                                            from.caseCount, from.cases, g_UnitSystem);
        sheets::SetPageCaption(sheet, page, from.caption);
    }
    const int result = sheet.ShowModal();
    if (result == wxID_OK) {
        // Only the method, the four distances and the cases travel back; singleBearing, caseCount
        // and the caption are input and stay unchanged in the block.
        for (int page = 0; page < 2; ++page) {
            const SuperloadPagePresenter& edited = sheet.Presenter().Page(page);
            SuperloadSheetBlock::Page& to = reactions->pages[static_cast<std::size_t>(page)];
            to.method = edited.Method();
            to.x1 = edited.X1();
            to.y1 = edited.Y1();
            to.x2 = edited.X2();
            to.y2 = edited.Y2();
            to.cases.Copy(edited.Cases());
        }
    }
    return Result(result);
});

}  // namespace pier::ui
