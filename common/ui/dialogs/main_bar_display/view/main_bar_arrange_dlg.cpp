/*
 * Shows a section's main bars in a read-only dialog whose controls are created when its data is
 * first transferred to the window. TransferDataToWindow hands m_pSection and m_bRealCount to the
 * presenter and then calls Build, which makes the controls from the presenter's texts, so both
 * members have to be set before ShowModal. Build is virtual; AddOk, NewAreaEdits and ShowFace are
 * pieces that a derived dialog can use in its own.
 */
#include "common/ui/dialogs/main_bar_display/view/main_bar_arrange_dlg.h"

#include "common/model/globals.h"
#include "common/ui/dialogs/main_bars/view/main_bar_grid.h"
#include "common/ui/dialogs/shear/view/shear_controls.h"
#include "common/ui/markup_static.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The ids both programs' templates share.
enum MainBarDisplayId : int {
    // The same three values have two sets of ids: Build here creates fields with the 737 set,
    // NewAreaEdits and ShowFace use the edit set.
    kIdAsnValue737 = 1137, kIdAsValue737 = 1139, kIdRatioValue737 = 1140,
    kIdAsnEdit = 1748, kIdAsEdit = 1996, kIdRatioEdit = 1751,
};

}  // namespace

// The layout is held by reference, so the one passed in must outlive the dialog, as the constants
// in the presenter's header do.
CMainBarArrangeDlg::CMainBarArrangeDlg(wxWindow* parent, const MainBarDisplayLayout& layout)
    : wxDialog(parent, wxID_ANY, U(layout.caption)), m_layout(layout) {}

bool CMainBarArrangeDlg::TransferDataToWindow() {
    // Built here and not in the constructor, where the section is not yet set and a derived Build
    // would not be reached. The flag keeps a second transfer from creating the controls again, so
    // a section set after the first one is not shown.
    if (!m_built) {
        m_built = true;
        m_presenter.CopyIn(m_pSection, g_UnitSystem, m_bRealCount != 0);
        Build();
        Fit();
        Layout();
    }
    return true;
}

void CMainBarArrangeDlg::AddOk(wxSizer& column) {
    column.Add(new wxButton(this, wxID_OK, "OK"), 0, wxALIGN_RIGHT | wxALL, 7);
    // With OK as the escape id too, Esc and the close box end the dialog as the button does, and
    // no Cancel button is needed.
    SetAffirmativeId(wxID_OK);
    SetEscapeId(wxID_OK);
}

void CMainBarArrangeDlg::Build() {
    const mainbars::UnitFormats& units = m_presenter.Formats();
    const mainbars::MainBarArrangePresenter::ValueRow rows[3] = {m_presenter.HeightRow(), m_presenter.WidthRow(),
                                                        m_presenter.DepthRow()};
    const int valueIds[3] = {m_layout.height, m_layout.width, m_layout.depth};
    const int unitIds[3] = {m_layout.heightUnit, m_layout.widthUnit, m_layout.depthUnit};
    // The labels of a value row are told apart by their ids: label, symbol.
    const int labelIds[3][2] = {{m_layout.heightLabel, 1325}, {m_layout.widthLabel, m_layout.widthSymbol}, {1328, 1329}};
    // Four columns: label, symbol, value, unit. The sizer fills cell by cell, so addRow has to add
    // all four windows or the later rows would shift.
    auto* values = new wxFlexGridSizer(4, 4, 6);
    auto addRow = [&](wxWindow* label, wxWindow* symbol, wxWindow* value, wxWindow* unit) {
        values->Add(label, 0, wxALIGN_CENTER_VERTICAL);
        values->Add(symbol, 0, wxALIGN_CENTER_VERTICAL);
        values->Add(value, 0, wxALIGN_CENTER_VERTICAL);
        values->Add(unit, 0, wxALIGN_CENTER_VERTICAL);
    };
    for (int i = 0; i < 3; ++i) {
        auto* label = new wxStaticText(this, labelIds[i][0], U(rows[i].label));
        auto* symbol = new wxStaticText(this, labelIds[i][1], U(rows[i].symbol));
        wxTextCtrl* value = shear_view::NewValueField(this, valueIds[i]);
        value->SetValue(U(rows[i].value));
        // The one row that arrives disabled is the width of a solid circle, whose value is empty.
        label->Enable(rows[i].enabled);
        symbol->Enable(rows[i].enabled);
        value->Enable(rows[i].enabled);
        addRow(label, symbol, value, new wxStaticText(this, unitIds[i], U(units.lengthUnit)));
    }
    const mainbars::FaceTexts face = m_presenter.FaceValues(0);
    // The unit comes in as a finished window because the two areas need a markup label and the
    // ratio a plain percent sign.
    auto addArea = [&](const char* label, const char* symbol, int id, const std::string& text, wxWindow* unit) {
        wxTextCtrl* value = shear_view::NewValueField(this, id);
        value->SetValue(U(text));
        addRow(new wxStaticText(this, wxID_ANY, U(label)), new wxStaticText(this, wxID_ANY, U(symbol)), value, unit);
    };
    addArea("必要鉄筋量", "Ａsn", kIdAsnValue737, face.asn, shear_view::NewUnitLabel(this, m_layout.asnUnit, units.areaMarkup));
    addArea("使用鉄筋量", "Ａs", kIdAsValue737, face.as, shear_view::NewUnitLabel(this, m_layout.asUnit, units.areaMarkup));
    addArea("鉄筋比", "ｐ", kIdRatioValue737, face.ratio, new wxStaticText(this, wxID_ANY, "%"));

    m_grid = new platform::FlexGrid(this, m_layout.grid);
    m_grid->SetEditable(false);
    // The grid is filled before it joins the sizer, so the Fit that follows Build measures it with
    // its contents.
    mainbars_view::ShowGrid(*m_grid, m_presenter.LayerGrid());
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(values, 0, wxALL, 7);
    column->Add(m_grid, 1, wxEXPAND | wxLEFT | wxRIGHT, 7);
    AddOk(*column);
    SetSizer(column);
}

// The edits are created empty and found again by their ids, so this has to run before ShowFace.
wxSizer* CMainBarArrangeDlg::NewAreaEdits() {
    const mainbars::UnitFormats& units = m_presenter.Formats();
    auto* fields = new wxBoxSizer(wxVERTICAL);
    fields->Add(shear_view::Row(this, "必要鉄筋量 Asn", shear_view::NewValueField(this, kIdAsnEdit),
                                shear_view::NewUnitLabel(this, m_layout.asnUnit, units.areaMarkup), 60),
                0, wxBOTTOM, 4);
    fields->Add(shear_view::Row(this, "使用鉄筋量 As", shear_view::NewValueField(this, kIdAsEdit),
                                shear_view::NewUnitLabel(this, m_layout.asUnit, units.areaMarkup), 60),
                0, wxBOTTOM, 4);
    fields->Add(shear_view::Row(this, "鉄筋比 p", shear_view::NewValueField(this, kIdRatioEdit),
                                new wxStaticText(this, wxID_ANY, "%"), 60),
                0, wxBOTTOM, 4);
    return fields;
}

// Overwrites the same three edits, so it can be called again whenever another face is to be shown.
void CMainBarArrangeDlg::ShowFace(int face) {
    const mainbars::FaceTexts texts = m_presenter.FaceValues(face);
    shear_view::ShowText(*this, kIdAsnEdit, texts.asn);
    shear_view::ShowText(*this, kIdAsEdit, texts.as);
    shear_view::ShowText(*this, kIdRatioEdit, texts.ratio);
}
