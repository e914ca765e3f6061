/*
 * Shows the section's plan in the middle of a 3 × 3 grid with a face button on each side. A click
 * goes to the presenter's OpenFace, and the runner set in the constructor is the presenter's way
 * back to the face dialog. The plan is redrawn when OpenFace returns true. Which faces can be
 * opened, and whether the dialog is for viewing only, is asked of the presenter when the window is
 * filled.
 */
#include "common/ui/dialogs/rebar_detail/view/rebar_detail_dlg.h"

#include "common/ui/dialogs/rebar_detail/view/lometric_picture.h"
#include "common/ui/dialogs/rebar_detail/view/rebar_face_dlg.h"
#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/sizer.h>

namespace rebardetail {

using Detail = RebarDetailPresenter;

CRebarDetailDlg::CRebarDetailDlg(wxWindow* parent, RebarDetailPresenter& presenter)
    : fields::FieldDialog(parent, U(Detail::kCaption), presenter.Fields()), m_presenter(presenter) {
    // The runner uses this dialog as the parent, so it may be called only while the dialog exists.
    // True means that the face dialog was closed with OK.
    m_presenter.SetFaceRunner([this](RebarFacePresenter& face) {
        CRebarFaceDlg dialog(this, face);
        return dialog.ShowModal() == wxID_OK;
    });
    // A face's button at its template size, or larger where its label needs more (a Japanese
    // desktop's font in the tall side buttons): squeezed below its label the toolkit lays it out
    // in less than nothing. The label's own size is the button's best size before the toolkit's
    // least button size is added (what an exact-fit button measures).
    auto faceButton = [this](int face, const wxSize& size) {
        auto* button = new wxButton(this, Detail::FaceButtonId(face), U(m_presenter.ButtonLabel(face)), wxDefaultPosition, size);
        const long style = button->GetWindowStyleFlag();
        // The exact-fit style is on only for the measurement. The toolkit caches the best size, so
        // it is invalidated after each change of style; otherwise an earlier measurement could be
        // returned.
        button->SetWindowStyleFlag(style | wxBU_EXACTFIT);
        button->InvalidateBestSize();
        const wxSize label = button->GetBestSize();
        button->SetWindowStyleFlag(style);
        button->InvalidateBestSize();
        // Width and height are compared separately: a template size of 40 × 130 pixels and a label
        // of 52 × 30 give a minimum of 52 × 130.
        button->SetMinSize(wxSize(std::max(size.x, label.x), std::max(size.y, label.y)));
        button->Bind(wxEVT_BUTTON, &CRebarDetailDlg::OnFace, this);
        return button;
    };
    const wxSize across = platform::DialogSizeToPixels(*this, 60, 14);
    // The abutment's template has ordinary 35 × 15 side buttons.
    const wxSize along = m_presenter.Program().tallSideButtons ? platform::DialogSizeToPixels(*this, 18, 60)
                                                               : platform::DialogSizeToPixels(*this, 35, 15);
    m_plan = new LoMetricPicture(this, Detail::kIdPlan, platform::DialogSizeToPixels(*this, 200, 150),
                                 [this](graphics::DrawingSurface& surface, int width, int height) {
                                     m_presenter.DrawPlan(surface, width, height);
                                 });
    // Filled row by row: face 0 above, face 2 on the left, face 3 on the right, face 1 below, with
    // spacers in the four corners.
    auto* plan = new wxFlexGridSizer(3, wxSize(4, 4));
    plan->AddSpacer(0);
    plan->Add(faceButton(0, across), 0, wxALIGN_CENTRE);
    plan->AddSpacer(0);
    plan->Add(faceButton(2, along), 0, wxALIGN_CENTRE);
    plan->Add(m_plan, 1, wxEXPAND);
    plan->Add(faceButton(3, along), 0, wxALIGN_CENTRE);
    plan->AddSpacer(0);
    plan->Add(faceButton(1, across), 0, wxALIGN_CENTRE);
    plan->AddSpacer(0);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(plan, 1, wxEXPAND | wxALL, 10);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 5);
    SetSizerAndFit(column);
}

bool CRebarDetailDlg::TransferDataToWindow() {
    for (int face = 0; face < 4; ++face) FindWindow(Detail::FaceButtonId(face))->Enable(m_presenter.CanOpenFace(face));
    // The program's own cancel text is set first, so the close label of a view-only dialog
    // replaces it when both apply. A null text leaves the label as it was.
    if (const char* cancel = m_presenter.Program().detailCancel) FindWindow(wxID_CANCEL)->SetLabel(U(cancel));
    if (m_presenter.ShowsViewOnly()) {
        FindWindow(wxID_OK)->Hide();
        FindWindow(wxID_CANCEL)->SetLabel(U(Detail::kCloseLabel));
        // Hiding OK and changing a label alter the space the button row needs, so the sizers are
        // run again.
        Layout();
    }
    OpenFields();
    return true;
}

void CRebarDetailDlg::OnFace(wxCommandEvent& event) {
    for (int face = 0; face < 4; ++face) {
        // The id is tested first, so OpenFace runs only for the face whose button was pressed.
        if (event.GetId() == Detail::FaceButtonId(face) && m_presenter.OpenFace(face)) m_plan->Refresh();
    }
}

}  // namespace rebardetail
