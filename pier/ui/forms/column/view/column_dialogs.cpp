// The column's dialogs that the column forms open answer the opener under their class names, on
// the blocks of ../column_blocks.h: the section correction factors, the height of the inertia force,
// the calculation range, the seismic classes, the natural periods, the equivalent seismic
// coefficients and the shear-bar ranges shown from the shear form.

#include <array>

#include <wx/window.h>

#include "common/model/globals.h"
#include "common/ui/dialogs/view/calc_range_dlg.h"
#include "common/ui/dialogs/view/importance_zone_dlg.h"
#include "pier/ui/dialogs/column/view/column_grid_dlgs.h"
#include "pier/ui/dialogs/column/view/shear_bar_dlg.h"
#include "pier/ui/forms/column/column_blocks.h"
#include "common/ui/forms/view/dialog_opener.h"

namespace pier::ui {

namespace {

using InertiaHeights = std::array<double, 2>;

// Any result other than wxID_OK counts as a cancel, so closing the window by other means never
// reports an accepted edit.
int ColumnDialogAnswer(int result) { return result == wxID_OK ? forms::kIdOk : forms::kIdCancel; }

ZW_REGISTER_DIALOG(kSectionCorrectionDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    // Each runner here asks the block for the type it expects and answers cancel on null before a
    // dialog is built. The opener has to pass exactly the type named in As.
    auto* factors = block.As<SectionCorrectionBlock>();
    if (factors == nullptr) return forms::kIdCancel;
    CSectionCorrectionDlg dialog(parent, factors->editable);
    dialog.Presenter().CopyIn(factors->factors);
    if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
    // A read-only block still gets the OK answer but keeps its factors, so the caller cannot take
    // OK as a sign that something changed.
    if (factors->editable) factors->factors = dialog.Presenter().Result();
    return forms::kIdOk;
});

ZW_REGISTER_DIALOG(kInertiaPositionDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    // The block is a bare array of two doubles rather than a named struct; both heights are
    // replaced together after OK.
    auto* heights = block.As<InertiaHeights>();
    if (heights == nullptr) return forms::kIdCancel;
    CInertiaPositionDlg dialog(parent);
    dialog.Presenter().CopyIn(*heights);
    if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
    *heights = dialog.Presenter().Result();
    return forms::kIdOk;
});

ZW_REGISTER_DIALOG(kColumnCalcRangeDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* range = block.As<ColumnCalcRangeBlock>();
    if (range == nullptr) return forms::kIdCancel;
    CColumnCalcRangeDlg dialog(parent);
    dialog.Presenter().CopyIn(range->heightBase, range->hc);
    // Returning before the two assignments keeps the caller's range as it was on cancel.
    if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
    range->heightBase = dialog.Presenter().Mode();
    range->hc = dialog.Presenter().Hc();
    return forms::kIdOk;
});

// Both dialogs of the seismic classes: the newer one leaves importance and cI as they came.
template <class Dialog>
forms::DialogRunner ImportanceZoneRunner() {
    // The dialog class is fixed at compile time, so the lambda needs no capture. Both classes have
    // to offer a Presenter() that binds to ImportanceZonePresenter.
    return [](wxWindow* parent, int, forms::DialogBlock block) {
        auto* classes = block.As<ImportanceZoneBlock>();
        if (classes == nullptr) return forms::kIdCancel;
        Dialog dialog(parent);
        ImportanceZonePresenter& p = dialog.Presenter();
        p.CopyIn(classes->zone, classes->cz, classes->groundType, classes->importance, classes->ci);
        if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
        classes->zone = p.Zone();
        classes->cz = p.Cz();
        classes->groundType = p.GroundType();
        // Without this test a dialog lacking the importance fields would write its presenter's
        // values over the caller's. Zone, cz and ground type come back from both dialogs.
        if (p.HasImportance()) {
            classes->importance = p.Importance();
            classes->ci = p.Ci();
        }
        return forms::kIdOk;
    };
}

ZW_REGISTER_DIALOG(kImportanceZoneDialog.className, ImportanceZoneRunner<CImportanceZoneDlg>());
ZW_REGISTER_DIALOG(kImportanceZoneOldDialog.className, ImportanceZoneRunner<CImportanceZoneOldDlg>());

ZW_REGISTER_DIALOG(kNaturalPeriodDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* periods = block.As<NaturalPeriodBlock>();
    if (periods == nullptr) return forms::kIdCancel;
    CNaturalPeriodDlg dialog(parent);
    // inUse is input alone; just the periods are taken back.
    dialog.Presenter().CopyIn(periods->inUse, periods->periods);
    if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
    periods->periods = dialog.Presenter().Result();
    return forms::kIdOk;
});

ZW_REGISTER_DIALOG(kEquivalentKhDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* kh = block.As<EquivalentKhBlock>();
    if (kh == nullptr) return forms::kIdCancel;
    CEquivalentKhDlg dialog(parent);
    // The edition and inUse steer the dialog and return unchanged; the coefficients are the
    // result.
    dialog.Presenter().CopyIn(kh->edition, kh->inUse, kh->coefficients);
    if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
    kh->coefficients = dialog.Presenter().Result();
    return forms::kIdOk;
});

// The shear-bar ranges: the list on copies of the block's records; in edit mode the block takes the
// edited list back after OK.
forms::DialogRunner ShearBarRunner(bool withTies) {
    // withTies is captured by value because the runner is called long after ShearBarRunner has
    // returned.
    return [withTies](wxWindow* parent, int, forms::DialogBlock block) {
        auto* list = block.As<ShearBarListBlock>();
        if (list == nullptr) return forms::kIdCancel;
        CShearBarDlg dialog(parent, withTies, g_UnitSystem);
        ShearBarListPresenter& p = dialog.Presenter();
        p.SetEditable(list->editable);
        p.SetColumnHeight(list->columnHeight);
        p.SetGrade(list->grade);
        for (const auto& range : list->ranges) {
            // The presenter takes ownership of a fresh record, so edits in the dialog cannot reach
            // the caller's records and a cancel needs no undo.
            auto copy = std::make_unique<CRcShearConfinedArrInfo>();
            copy->Copy(*range);
            p.InsertRange(std::move(copy));
        }
        const int answer = ColumnDialogAnswer(dialog.ShowModal());
        if (answer == forms::kIdOk && list->editable) {
            // Emptying first makes the edited list replace the old one. With 3 ranges passed in
            // and 4 after editing, the block ends with 4; without the clear it would hold 7.
            list->ranges.clear();
            for (int i = 0; i < p.Count(); ++i) {
                auto copy = std::make_unique<CRcShearConfinedArrInfo>();
                copy->Copy(*p.GetItem(i));
                list->ranges.push_back(std::move(copy));
            }
        }
        // Runs after OK and cancel alike, and has to stay behind the loop above, which still reads
        // the presenter's records.
        p.DeleteRanges();
        return answer;
    };
}

// Both class names share one runner and differ just in the ties flag handed to the dialog.
ZW_REGISTER_DIALOG(kShearBarDialog.className, ShearBarRunner(false));
ZW_REGISTER_DIALOG(kShearBarTieDialog.className, ShearBarRunner(true));

}  // namespace

}  // namespace pier::ui
