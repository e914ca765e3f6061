/*
 * Connects the two rebar dialogs to the program's dialog opener. Each registration unpacks the
 * caller's data block, copies it into the presenter of a new dialog, runs it modally and returns
 * just OK or cancel; the new bars themselves are left in data->edited. The sheet factory is
 * installed by a separate call, which must run before the four-face dialog is opened.
 */
#include "pier/ui/dialogs/section_change/view/changed_rebar_runners.h"

#include "common/model/globals.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/section/rc_base.h"
#include "pier/ui/dialogs/column/column_check_blocks.h"
#include "pier/ui/dialogs/section_change/view/changed_rebar_dlgs.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/sheets/column/view/change_arrange_sheet.h"

#include <memory>

namespace pier {

void InstallChangeArrangeSheets() {
    SetChangeArrangeSheetMaker([](wxWindow& host, const ChangeArrangeSheetRequest& r) -> sheets::EmbeddedSheet* {
        auto presenter = std::make_unique<ChangeArrangeSheetPresenter>(r.startEndAlike, r.leftRightAlike, r.readOnly,
                                                                       r.member, r.record);
        // The sheet takes over its presenter, and as a child window it is destroyed with its host,
        // so the caller must not delete the returned pointer.
        return new CPSheetColumnChangeArrange(&host, std::move(presenter));
    });
}

namespace {

// The shape code of 479: 1 for a circular section (bar counts per layer), 0 for the ovals and the
// rounded rectangle (arc and straight divisions).
int ShapeCodeOf(const CRcBentStArrInfo& record) {
    const CRcBase* section = record.GetSection();
    // A record without a section counts as not circular.
    return section != nullptr && section->GetShapeKind() == kRcCircle ? 1 : 0;
}

ZW_REGISTER_DIALOG(kChangedSectionRebarDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    ChangedSectionRebarBlock* data = block.As<ChangedSectionRebarBlock>();
    // Without a block or either record no window opens, and the caller sees the same answer as
    // when the user cancels.
    if (data == nullptr || data->edited == nullptr || data->previous == nullptr) return forms::kIdCancel;
    CChangedSectionRebarDlg dialog(parent);
    dialog.Presenter().CopyIn(data->symmetricAxis != 0, data->symmetricPerp != 0, data->detailAllowed != 0, data->member,
                              data->edited, data->previous);
    return dialog.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

ZW_REGISTER_DIALOG(kChangedSectionRebar479Dialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    ChangedSectionRebarBlock* data = block.As<ChangedSectionRebarBlock>();
    if (data == nullptr || data->edited == nullptr || data->previous == nullptr) return forms::kIdCancel;
    CChangedSectionRebar479Dlg dialog(parent);
    // The shape is taken from the section below the change and governs both grids, so the new
    // section is expected to have the same kind of shape.
    dialog.Presenter().CopyIn(ShapeCodeOf(*data->previous), data->member, data->edited, data->previous, g_UnitSystem);
    return dialog.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

}  // namespace

}  // namespace pier
