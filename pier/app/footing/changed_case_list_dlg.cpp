#include "pier/app/footing/changed_case_list_dlg.h"

#include "common/rc/positions/shear_recalc_points.h"

namespace pier {

CChangedCaseListDlg::CChangedCaseListDlg(wxWindow* parent, const CShearCalcCheckRoot& list)
    : ::CChangedCaseListDlg(parent, PierChangedCaseTable(list)) {}

bool ConfirmChangedCases(wxWindow* parent, const CShearCalcCheckRoot& list) {
    CChangedCaseListDlg dialog(parent, list);
    return dialog.ShowModal() == wxID_OK;
}

}  // namespace pier
