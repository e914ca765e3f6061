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
#include "pier/ui/forms/view/dialog_opener.h"

namespace pier::ui {

namespace {

using InertiaHeights = std::array<double, 2>;

int ColumnDialogAnswer(int result) { return result == wxID_OK ? kIdOk : kIdCancel; }

ZW_REGISTER_DIALOG(kSectionCorrectionDialog.className, [](wxWindow* parent, int, DialogBlock block) {
    auto* factors = block.As<SectionCorrectionBlock>();
    if (factors == nullptr) return kIdCancel;
    CSectionCorrectionDlg dialog(parent, factors->editable);
    dialog.Presenter().CopyIn(factors->factors);
    if (dialog.ShowModal() != wxID_OK) return kIdCancel;
    if (factors->editable) factors->factors = dialog.Presenter().Result();
    return kIdOk;
});

ZW_REGISTER_DIALOG(kInertiaPositionDialog.className, [](wxWindow* parent, int, DialogBlock block) {
    auto* heights = block.As<InertiaHeights>();
    if (heights == nullptr) return kIdCancel;
    CInertiaPositionDlg dialog(parent);
    dialog.Presenter().CopyIn(*heights);
    if (dialog.ShowModal() != wxID_OK) return kIdCancel;
    *heights = dialog.Presenter().Result();
    return kIdOk;
});

ZW_REGISTER_DIALOG(kColumnCalcRangeDialog.className, [](wxWindow* parent, int, DialogBlock block) {
    auto* range = block.As<ColumnCalcRangeBlock>();
    if (range == nullptr) return kIdCancel;
    CColumnCalcRangeDlg dialog(parent);
    dialog.Presenter().CopyIn(range->heightBase, range->hc);
    if (dialog.ShowModal() != wxID_OK) return kIdCancel;
    range->heightBase = dialog.Presenter().Mode();
    range->hc = dialog.Presenter().Hc();
    return kIdOk;
});

// Both dialogs of the seismic classes: the newer one leaves importance and cI as they came.
template <class Dialog>
DialogRunner ImportanceZoneRunner() {
    return [](wxWindow* parent, int, DialogBlock block) {
        auto* classes = block.As<ImportanceZoneBlock>();
        if (classes == nullptr) return kIdCancel;
        Dialog dialog(parent);
        ImportanceZonePresenter& p = dialog.Presenter();
        p.CopyIn(classes->zone, classes->cz, classes->groundType, classes->importance, classes->ci);
        if (dialog.ShowModal() != wxID_OK) return kIdCancel;
        classes->zone = p.Zone();
        classes->cz = p.Cz();
        classes->groundType = p.GroundType();
        if (p.HasImportance()) {
            classes->importance = p.Importance();
            classes->ci = p.Ci();
        }
        return kIdOk;
    };
}

ZW_REGISTER_DIALOG(kImportanceZoneDialog.className, ImportanceZoneRunner<CImportanceZoneDlg>());
ZW_REGISTER_DIALOG(kImportanceZoneOldDialog.className, ImportanceZoneRunner<CImportanceZoneOldDlg>());

ZW_REGISTER_DIALOG(kNaturalPeriodDialog.className, [](wxWindow* parent, int, DialogBlock block) {
    auto* periods = block.As<NaturalPeriodBlock>();
    if (periods == nullptr) return kIdCancel;
    CNaturalPeriodDlg dialog(parent);
    dialog.Presenter().CopyIn(periods->inUse, periods->periods);
    if (dialog.ShowModal() != wxID_OK) return kIdCancel;
    periods->periods = dialog.Presenter().Result();
    return kIdOk;
});

ZW_REGISTER_DIALOG(kEquivalentKhDialog.className, [](wxWindow* parent, int, DialogBlock block) {
    auto* kh = block.As<EquivalentKhBlock>();
    if (kh == nullptr) return kIdCancel;
    CEquivalentKhDlg dialog(parent);
    dialog.Presenter().CopyIn(kh->edition, kh->inUse, kh->coefficients);
    if (dialog.ShowModal() != wxID_OK) return kIdCancel;
    kh->coefficients = dialog.Presenter().Result();
    return kIdOk;
});

// The shear-bar ranges: the list on copies of the block's records; in edit mode the block takes the
// edited list back after OK.
DialogRunner ShearBarRunner(bool withTies) {
    return [withTies](wxWindow* parent, int, DialogBlock block) {
        auto* list = block.As<ShearBarListBlock>();
        if (list == nullptr) return kIdCancel;
        CShearBarDlg dialog(parent, withTies, g_UnitSystem);
        ShearBarListPresenter& p = dialog.Presenter();
        p.SetEditable(list->editable);
        p.SetColumnHeight(list->columnHeight);
        p.SetGrade(list->grade);
        for (const auto& range : list->ranges) {
            auto copy = std::make_unique<CRcShearConfinedArrInfo>();
            copy->Copy(*range);
            p.InsertRange(std::move(copy));
        }
        const int answer = ColumnDialogAnswer(dialog.ShowModal());
        if (answer == kIdOk && list->editable) {
            list->ranges.clear();
            for (int i = 0; i < p.Count(); ++i) {
                auto copy = std::make_unique<CRcShearConfinedArrInfo>();
                copy->Copy(*p.GetItem(i));
                list->ranges.push_back(std::move(copy));
            }
        }
        p.DeleteRanges();
        return answer;
    };
}

ZW_REGISTER_DIALOG(kShearBarDialog.className, ShearBarRunner(false));
ZW_REGISTER_DIALOG(kShearBarTieDialog.className, ShearBarRunner(true));

}  // namespace

}  // namespace pier::ui
