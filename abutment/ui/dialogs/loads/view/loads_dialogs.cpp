// The abutment's load and condition sheets, opened by its forms through the dialog opener on the
// blocks of loads_openers.h.

#include <memory>

#include <wx/window.h>

#include "abutment/model/loads/calc_case_info.h"

#include "abutment/ui/dialogs/loads/loads_layouts.h"
#include "abutment/ui/dialogs/loads/loads_openers.h"
#include "abutment/ui/dialogs/loads/superload_reactions.h"
#include "abutment/ui/dialogs/loads/view/anyload_pictures.h"
#include "abutment/ui/dialogs/loads/view/water_level_sheet.h"
#include "common/ui/dialogs/loads/view/anyload_dialog_runs.h"
#include "common/ui/dialogs/loads/view/case_list_dlg.h"
#include "common/ui/dialogs/loads/view/superload_sheet.h"
#include "common/ui/dialogs/view/kh_sheet.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "common/ui/forms/view/dialog_opener.h"

namespace abutment_loads {

namespace {

// The abutment's words (竪壁 where the pier says 柱).
constexpr int kAbutmentWords = 1;

// A modal result other than wxID_OK counts as Cancel, so closing the window by another way keeps
// the caller's data as it was.
int AbutmentDialogResult(int modal) { return modal == wxID_OK ? forms::kIdOk : forms::kIdCancel; }

// The superstructure reaction pictures of the abutment are not drawn: their frames stay empty.
void DrawNoLoadPicture(graphics::DrawingSurface&, int, int, int) {}


}  // namespace

// If the opener's block is not a SuperloadBlock, Cancel is returned before a window is built.
// Otherwise the pages work on presenters filled from the block, and the block is written only
// after OK.
ZW_REGISTER_DIALOG(kSuperloadSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* reactions = block.As<SuperloadBlock>();
    if (reactions == nullptr) return forms::kIdCancel;
    // The access object holds no data of its own, so one instance serves each opening, and being
    // static it outlives the sheet that uses it.
    static const AbutmentSuperloadReactions access;
    load_dialogs::CDataSuperloadPropSheet sheet(parent, access, &DrawNoLoadPicture,
                                                load_dialogs::kAbutmentSuperloadStyle);
    for (int page = 0; page < 2; ++page) {
        const SuperloadBlock::Page& from = reactions->pages[static_cast<std::size_t>(page)];
        load_dialogs::SuperloadPagePresenter& presenter = sheet.Presenter().Page(page);
        // The abutment has a single line of action: its position is from.x and from.y, the second
        // pair of coordinates is passed as zero, and only X1 and Y1 are read back below.
        presenter.CopyIn(from.method, from.x, from.y, 0.0, 0.0, 1, static_cast<std::int32_t>(from.cases.GetCount()),
                         from.cases, from.unitSystem);
        presenter.SetAbutmentSide(from.abutmentSide);
        sheets::SetPageCaption(sheet, page, page == 0 ? "橋軸方向" : "橋軸直角方向");
    }
    const int result = sheet.ShowModal();
    if (result == wxID_OK) {
        // Method, position and cases return to the block. The unit system and the abutment side
        // were only input for the pages and stay as the caller set them.
        for (int page = 0; page < 2; ++page) {
            const load_dialogs::SuperloadPagePresenter& edited = sheet.Presenter().Page(page);
            SuperloadBlock::Page& to = reactions->pages[static_cast<std::size_t>(page)];
            to.method = edited.Method();
            to.x = edited.X1();
            to.y = edited.Y1();
            to.cases.Copy(edited.Cases());
        }
    }
    return AbutmentDialogResult(result);
});

// The factory makes the dialog create abutment cases. AbutmentSuperloadReactions depends on that
// class: for a case of another one its cast fails, and the reactions would read as zero and could
// not be stored.
ZW_REGISTER_DIALOG(kCalcCaseList.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* cases = block.As<CalcCaseBlock>();
    if (cases == nullptr) return forms::kIdCancel;
    load_dialogs::CCalcCaseListDlg dialog(
        parent, [] { return std::make_unique<abutment::CTarvoCalcCaseInfo>(); }, load_dialogs::AbutmentCaseItem(),
        load_dialogs::kAbutmentCaseListIds);
    // Both directions are copied in before the dialog is shown, so the user edits the dialog's own
    // lists and Cancel needs no undoing.
    for (int direction = 0; direction < 2; ++direction)
        dialog.Page(direction).Cases().Copy(cases->directions[static_cast<std::size_t>(direction)]);
    const int result = dialog.ShowModal();
    if (result == wxID_OK) {
        for (int direction = 0; direction < 2; ++direction)
            cases->directions[static_cast<std::size_t>(direction)].Copy(dialog.Page(direction).Cases());
    }
    return AbutmentDialogResult(result);
});

// The shared run gets the block by reference and the abutment's drawer as a function pointer;
// through it the picture numbers the dialog asks for become the abutment's own files. The result
// is passed on unmapped.
ZW_REGISTER_DIALOG(kAnyloadList.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* loads = block.As<AnyloadListBlock>();
    if (loads == nullptr) return forms::kIdCancel;
    return load_dialogs::RunAnyloadListDialog(parent, *loads, &DrawAnyloadPictureInFrame, load_dialogs::AbutmentAnyloadList());
});

ZW_REGISTER_DIALOG(kAssignAnyload.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* assign = block.As<AssignAnyloadBlock>();
    if (assign == nullptr) return forms::kIdCancel;
    return load_dialogs::RunAssignAnyloadDialog(parent, *assign, kAbutmentWords);
});

// Values() gives access to the page's own coefficients: it is assigned before the sheet is shown
// and read after OK. Both loops use the same direction index, so page 0 returns to direction 0.
ZW_REGISTER_DIALOG(kSeismicSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* kh = block.As<SeismicCoefficientBlock>();
    if (kh == nullptr) return forms::kIdCancel;
    CDataHSCPropSheet sheet(parent, kAbutmentKhSheetLayout);
    for (int direction = 0; direction < 2; ++direction)
        sheet.Presenter().Page(direction).Values() = kh->directions[static_cast<std::size_t>(direction)];
    if (sheet.ShowModal() != wxID_OK) return forms::kIdCancel;
    for (int direction = 0; direction < 2; ++direction)
        kh->directions[static_cast<std::size_t>(direction)] = sheet.Presenter().Page(direction).Values();
    return forms::kIdOk;
});

ZW_REGISTER_DIALOG(kWaterLevelSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* water = block.As<WaterLevelBlock>();
    if (water == nullptr) return forms::kIdCancel;
    CDataWaterLevelPropSheet sheet(parent);
    // The sheet edits a copy of the states, and water->states is replaced as a whole once OK is
    // given.
    sheet.Presenter().CopyIn(water->states);
    if (sheet.ShowModal() != wxID_OK) return forms::kIdCancel;
    water->states = sheet.Presenter().Result();
    return forms::kIdOk;
});

}  // namespace abutment_loads
