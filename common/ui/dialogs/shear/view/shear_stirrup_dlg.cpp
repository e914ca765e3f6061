/*
 * Reports the stirrups a shear check requires and lets the user arrange them, decline or cancel.
 * The constructor creates the controls with empty texts, and TransferDataToWindow fills them from
 * the presenter when ShowModal initialises the dialog, so the presenter's inputs must be set
 * before that. Arranging and declining both end with wxID_OK; the opener tells them apart by the
 * presenter's Arranged().
 */
#include "common/ui/dialogs/shear/view/shear_stirrup_dlg.h"

#include "common/ui/dialogs/shear/view/shear_controls.h"
#include "common/ui/markup_static.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

CShearStirrupDlg::CShearStirrupDlg(wxWindow* parent, const ShearStirrupLayout& layout)
    : wxDialog(parent, wxID_ANY, U(layout.caption)), m_presenter(layout) {
    const ShearStirrupLayout& ids = m_presenter.Layout();
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, ids.title, wxString()), 0, wxALL, 6);
    auto* where = new wxBoxSizer(wxHORIZONTAL);
    where->Add(new wxStaticText(this, ids.reference, wxString()), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 8);
    where->Add(new wxStaticText(this, ids.distance, wxString()), 0, wxALIGN_CENTRE_VERTICAL);
    column->Add(where, 0, wxLEFT | wxRIGHT, 12);
    column->Add(shear_view::Row(this, "必要ｽﾀｰﾗｯﾌﾟ量 Ａwn", shear_view::NewValueField(this, ids.awn),
                                shear_view::NewUnitLabel(this, ids.awnUnit, "cm2"), 90),
                0, wxALL, 6);
    column->Add(new wxStaticText(this, ids.angle, wxString()), 0, wxLEFT | wxRIGHT | wxBOTTOM, 12);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* arrange = new wxButton(this, ids.arrange, U("ｽﾀｰﾗｯﾌﾟを配筋する(&A)..."));
    buttons->Add(arrange, 0, wxALL, 4);
    // Declining carries wxID_OK, so wxWidgets closes the dialog by itself; the arrange button has
    // its own id and closes only through OnArrange.
    auto* ok = new wxButton(this, wxID_OK, U("配筋しない"));
    buttons->Add(ok, 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, U("ｷｬﾝｾﾙ")), 0, wxALL, 4);
    column->Add(buttons, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 4);
    SetSizerAndFit(column);
    arrange->SetDefault();
    arrange->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnArrange(); });
}

bool CShearStirrupDlg::TransferDataToWindow() {
    const ShearStirrupLayout& ids = m_presenter.Layout();
    shear_view::ShowText(*this, ids.title, m_presenter.Title());
    shear_view::ShowText(*this, ids.reference, m_presenter.ReferenceWord());
    shear_view::ShowText(*this, ids.distance, m_presenter.DistanceText());
    shear_view::ShowText(*this, ids.awn, m_presenter.AwnText());
    shear_view::ShowText(*this, ids.awnUnit, m_presenter.UnitMarkup());
    shear_view::ShowText(*this, ids.angle, m_presenter.AngleText());
    shear_view::MarkRed(*FindWindow(ids.awn), m_presenter.NeedsStirrups());
    // DisableCancel only sets a flag that is read here, so it has to be called before ShowModal.
    FindWindow(wxID_CANCEL)->Enable(!m_cancelDisabled);
    // The constructor measured empty labels; the real texts need a second layout and fit.
    Layout();
    Fit();
    return true;
}

void CShearStirrupDlg::OnArrange() {
    bool prepared = false;
    {
        // The inner block ends the busy cursor before the selection starts.
        wxBusyCursor wait;
        prepared = m_presenter.PrepareArrangement();
    }
    // A failed preparation skips the selection, and a selection that returns false leaves this
    // dialog open.
    if (prepared && m_presenter.SelectArrangement()) EndModal(wxID_OK);
}
