#include "pier/ui/dialogs/main_bar_display/view/main_bar_arrange_dlgs.h"

#include "common/model/globals.h"
#include "common/rc/section/rc_base.h"
#include "common/ui/dialogs/main_bars/view/main_bar_grid.h"
#include "common/ui/dialogs/rebar_detail/rebar_detail_presenter.h"
#include "common/ui/dialogs/rebar_detail/view/rebar_detail_dlg.h"
#include "common/ui/dialogs/shear/view/shear_controls.h"
#include "common/ui/markup_static.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "pier/ui/results/member/view/steel_arrange_rect_sheet.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <memory>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace pier {

namespace {

enum ControlId : int {
    kIdGrid = 1525,
    kIdHeight = 2042, kIdWidth = 1827, kIdDepth = 2043,
    kIdHeightUnit = 1965, kIdWidthUnit = 1967, kIdDepthUnit = 2002,
    kIdAsnValue = 1137, kIdAsValue = 1139, kIdRatioValue = 1140,
    kIdAsn = 1748, kIdAs = 1996, kIdRatio = 1751, kIdAsnUnit = 2003, kIdAsUnit = 1997,
    kIdText = 1012, kIdDetail = 1530, kIdFrame = 1836,
};

// The labels of a value row are told apart by their ids: label, symbol.
constexpr int kLabelIds[3][2] = {{2008, 1325}, {2068, 2070}, {1328, 1329}};

wxTextCtrl* NewTextBox(wxWindow* parent) {
    return new wxTextCtrl(parent, kIdText, wxString(), wxDefaultPosition, platform::DialogSizeToPixels(*parent, 110, 52),
                          wxTE_MULTILINE | wxTE_READONLY);
}

std::string Lf(const std::string& text) {
    // The lines are joined by CR LF; the toolkit's multi-line text takes LF.
    std::string lines = text;
    for (std::size_t at = lines.find("\r\n"); at != std::string::npos; at = lines.find("\r\n", at)) lines.erase(at, 1);
    return lines;
}

}  // namespace

CMainBarArrangeDlg::CMainBarArrangeDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, U(MainBarArrangePresenter::kCaption)) {}

bool CMainBarArrangeDlg::TransferDataToWindow() {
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
    SetAffirmativeId(wxID_OK);
    SetEscapeId(wxID_OK);
}

void CMainBarArrangeDlg::Build() {
    const mainbars::UnitFormats& units = m_presenter.Formats();
    const MainBarArrangePresenter::ValueRow rows[3] = {m_presenter.HeightRow(), m_presenter.WidthRow(),
                                                        m_presenter.DepthRow()};
    const int valueIds[3] = {kIdHeight, kIdWidth, kIdDepth};
    const int unitIds[3] = {kIdHeightUnit, kIdWidthUnit, kIdDepthUnit};
    auto* values = new wxFlexGridSizer(4, 4, 6);
    auto addRow = [&](wxWindow* label, wxWindow* symbol, wxWindow* value, wxWindow* unit) {
        values->Add(label, 0, wxALIGN_CENTER_VERTICAL);
        values->Add(symbol, 0, wxALIGN_CENTER_VERTICAL);
        values->Add(value, 0, wxALIGN_CENTER_VERTICAL);
        values->Add(unit, 0, wxALIGN_CENTER_VERTICAL);
    };
    for (int i = 0; i < 3; ++i) {
        auto* label = new wxStaticText(this, kLabelIds[i][0], U(rows[i].label));
        auto* symbol = new wxStaticText(this, kLabelIds[i][1], U(rows[i].symbol));
        wxTextCtrl* value = shear_view::NewValueField(this, valueIds[i]);
        value->SetValue(U(rows[i].value));
        label->Enable(rows[i].enabled);
        symbol->Enable(rows[i].enabled);
        value->Enable(rows[i].enabled);
        addRow(label, symbol, value, new wxStaticText(this, unitIds[i], U(units.lengthUnit)));
    }
    const mainbars::FaceTexts face = m_presenter.FaceValues(0);
    auto addArea = [&](const char* label, const char* symbol, int id, const std::string& text, wxWindow* unit) {
        wxTextCtrl* value = shear_view::NewValueField(this, id);
        value->SetValue(U(text));
        addRow(new wxStaticText(this, wxID_ANY, U(label)), new wxStaticText(this, wxID_ANY, U(symbol)), value, unit);
    };
    addArea("必要鉄筋量", "Ａsn", kIdAsnValue, face.asn, shear_view::NewUnitLabel(this, kIdAsnUnit, units.areaMarkup));
    addArea("使用鉄筋量", "Ａs", kIdAsValue, face.as, shear_view::NewUnitLabel(this, kIdAsUnit, units.areaMarkup));
    addArea("鉄筋比", "ｐ", kIdRatioValue, face.ratio, new wxStaticText(this, wxID_ANY, "%"));

    m_grid = new platform::FlexGrid(this, kIdGrid);
    m_grid->SetEditable(false);
    mainbars_view::ShowGrid(*m_grid, m_presenter.LayerGrid());
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(values, 0, wxALL, 7);
    column->Add(m_grid, 1, wxEXPAND | wxLEFT | wxRIGHT, 7);
    AddOk(*column);
    SetSizer(column);
}

wxSizer* CMainBarArrangeDlg::NewAreaEdits() {
    const mainbars::UnitFormats& units = m_presenter.Formats();
    auto* fields = new wxBoxSizer(wxVERTICAL);
    fields->Add(shear_view::Row(this, "必要鉄筋量 Asn", shear_view::NewValueField(this, kIdAsn),
                                shear_view::NewUnitLabel(this, kIdAsnUnit, units.areaMarkup), 60),
                0, wxBOTTOM, 4);
    fields->Add(shear_view::Row(this, "使用鉄筋量 As", shear_view::NewValueField(this, kIdAs),
                                shear_view::NewUnitLabel(this, kIdAsUnit, units.areaMarkup), 60),
                0, wxBOTTOM, 4);
    fields->Add(shear_view::Row(this, "鉄筋比 p", shear_view::NewValueField(this, kIdRatio),
                                new wxStaticText(this, wxID_ANY, "%"), 60),
                0, wxBOTTOM, 4);
    return fields;
}

void CMainBarArrangeDlg::ShowFace(int face) {
    const mainbars::FaceTexts texts = m_presenter.FaceValues(face);
    shear_view::ShowText(*this, kIdAsn, texts.asn);
    shear_view::ShowText(*this, kIdAs, texts.as);
    shear_view::ShowText(*this, kIdRatio, texts.ratio);
}

void CMainBarArrange758Dlg::Build() {
    m_grid = new platform::FlexGrid(this, kIdGrid);
    m_grid->SetEditable(false);
    mainbars_view::ShowGrid(*m_grid, m_presenter.LayerGrid());
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(NewAreaEdits(), 0, wxRIGHT, 12);
    wxTextCtrl* text = NewTextBox(this);
    text->SetValue(U(Lf(m_presenter.DimensionText())));
    top->Add(text, 1, wxEXPAND);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top, 0, wxEXPAND | wxALL, 7);
    column->Add(m_grid, 1, wxEXPAND | wxLEFT | wxRIGHT, 7);
    column->Add(new wxStaticText(this, wxID_ANY, U("※分割は、Ｒ部円周または直線部の、鉄筋で区切られた区間数")), 0,
                wxLEFT | wxTOP, 7);
    AddOk(*column);
    SetSizer(column);
    ShowFace(0);
}

void CMainBarArrange764Dlg::Build() {
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(NewAreaEdits(), 0, wxRIGHT, 12);
    wxTextCtrl* text = NewTextBox(this);
    text->SetValue(U(Lf(m_presenter.DimensionText())));
    top->Add(text, 1, wxEXPAND);
    auto* frame = new wxStaticText(this, kIdFrame, wxString());
    frame->SetMinSize(platform::DialogSizeToPixels(*this, 250, 90));
    auto* detail = new wxButton(this, kIdDetail, U("配筋詳細(&D)..."));
    detail->Enable(m_presenter.DetailEnabled());
    detail->Bind(wxEVT_BUTTON, &CMainBarArrange764Dlg::OnDetail, this);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top, 0, wxEXPAND | wxALL, 7);
    column->Add(frame, 1, wxEXPAND | wxLEFT | wxRIGHT, 7);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(detail, 0, wxALL, 7);
    buttons->AddStretchSpacer();
    column->Add(buttons, 0, wxEXPAND);
    AddOk(*column);
    SetSizer(column);
    Fit();
    Layout();
    // The four face tabs; the one in front shows its face's values.
    m_sheet = new CPSheetDispSteelArrRect4(this);
    m_sheet->SetOnPageShown([this](int tab) {
        m_face = m_sheet->FacePage(tab).m_nFace;
        ShowFace(m_face);
    });
    m_sheet->ShowSection(m_pSection);
    sheets::AttachSheetAsChild(*this, *m_sheet);
    sheets::PlaceSheetOverControl(*this, *m_sheet, kIdFrame);
}

void CMainBarArrange764Dlg::OnDetail(wxCommandEvent&) {
    if (m_pSection == nullptr) return;
    // The detail dialog works on a copy: the section shown stays as it is.
    std::unique_ptr<CRcBase> copy = m_pSection->Clone();
    if (copy == nullptr) return;
    rebardetail::RebarDetailPresenter detail;
    detail.CopyIn(*copy, false, false, false);
    rebardetail::CRebarDetailDlg dialog(this, detail);
    dialog.ShowModal();
}

bool RunMainBarArrangeDialog(wxWindow* parent, const CRcBase& section, bool realCount) {
    const std::optional<int> id = MainBarArrangeTemplateOf(section.GetShapeKind());
    if (!id) return false;
    std::unique_ptr<CMainBarArrangeDlg> dialog;
    if (*id == 764) dialog = std::make_unique<CMainBarArrange764Dlg>(parent);
    else if (*id == 758 || *id == 760) dialog = std::make_unique<CMainBarArrange758Dlg>(parent);
    else dialog = std::make_unique<CMainBarArrangeDlg>(parent);
    dialog->m_pSection = &section;
    dialog->m_bRealCount = realCount ? 1 : 0;
    dialog->ShowModal();
    return true;
}

}  // namespace pier
