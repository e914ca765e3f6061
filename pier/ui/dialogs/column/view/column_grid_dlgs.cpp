/*
 * Builds four grid dialogs on the shared CEditGridDlg, handing it a caption, the presenter and the
 * grid's id, then changing only what differs, such as the Cancel label, a picture or a display
 * mode. The presenter lives in the PresenterFirst base, listed ahead of CEditGridDlg, so it
 * already exists when the grid dialog takes a reference to it.
 */
#include "pier/ui/dialogs/column/view/column_grid_dlgs.h"

#include "common/ui/fields/view/program_picture.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>

namespace pier {

namespace {
constexpr const char* kCancelLabel = "ｷｬﾝｾﾙ";
}

CNaturalPeriodDlg::CNaturalPeriodDlg(wxWindow* parent)
    : CEditGridDlg(parent, U(NaturalPeriodPresenter::kCaption), m_presenter,
                   NaturalPeriodPresenter::kIdGrid) {
    SetCancelLabel(U(kCancelLabel));
}

CSectionCorrectionDlg::CSectionCorrectionDlg(wxWindow* parent, bool editable)
    : PresenterFirst(editable), CEditGridDlg(parent, U(SectionCorrectionPresenter::kCaption), m_presenter,
                   SectionCorrectionPresenter::kIdGrid) {
    SetCancelLabel(U(kCancelLabel));
    // Display mode keeps a single button, the OK button relabelled, which still carries the id
    // wxID_OK.
    if (!editable) {
        FindWindow(wxID_OK)->SetLabel(U(SectionCorrectionPresenter::kCloseLabel));
        FindWindow(wxID_CANCEL)->Hide();
    }
}

CInertiaPositionDlg::CInertiaPositionDlg(wxWindow* parent)
    : CEditGridDlg(parent, U(InertiaPositionPresenter::kCaption), m_presenter,
                   InertiaPositionPresenter::kIdGrid) {
    AddPicture(InertiaPositionPresenter::kBitmapId, fields::LoadProgramPicture(InertiaPositionPresenter::kPictureFile));
    SetCancelLabel(U(kCancelLabel));
}

CEquivalentKhDlg::CEquivalentKhDlg(wxWindow* parent)
    : CEditGridDlg(parent, U("等価水平震度"), m_presenter, EquivalentKhPresenter::kIdGrid) {}

bool CEquivalentKhDlg::TransferDataToWindow() {
    // The caption follows the edition the opener handed in.
    SetTitle(U(m_presenter.Caption()));
    return CEditGridDlg::TransferDataToWindow();
}

}  // namespace pier
