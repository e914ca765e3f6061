#include "common/ui/option_sheets/stability/view/safe_ground_sheet.h"

#include "common/model/text/name_tables.h"
#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

struct Line {
    const char* label;
    int labelId;
    const char* symbol;
    int symbolId;
    int editId;
    const char* unit;
};

constexpr Line kLines[] = {
    {"上載土への根入れ深さ", wxID_ANY, "ｈ1", wxID_ANY, SafeGroundPagePresenter::kH1Id, "(m)"},
    {"支持地盤への根入れ深さ", wxID_ANY, "ｈ2", wxID_ANY, SafeGroundPagePresenter::kH2Id, "(m)"},
    {"斜面の傾斜角", SafeGroundPagePresenter::kBetaLabelId, "β", SafeGroundPagePresenter::kBetaSymbolId,
     SafeGroundPagePresenter::kBetaId, "(度)"},
    {"斜面上の前面余裕幅", SafeGroundPagePresenter::kBLabelId, "ｂ", SafeGroundPagePresenter::kBSymbolId,
     SafeGroundPagePresenter::kBId, "(m)"},
};

}  // namespace

CPPageSafeGraund::CPPageSafeGraund(sheets::Sheet& sheet, SafeGroundPagePresenter& presenter)
    : sheets::PropertyPage(sheet, presenter.OwnIndex(), presenter), m_presenter(presenter) {
    const int gap = ConvertDialogToPixels(wxSize(4, 0)).x;
    auto* rows = new wxFlexGridSizer(4, gap, 2 * gap);
    const int count = presenter.WithSlope() ? 4 : 2;
    for (int i = 0; i < count; ++i) {
        const Line& line = kLines[i];
        rows->Add(new wxStaticText(this, line.labelId, U(line.label)), 0, wxALIGN_CENTRE_VERTICAL);
        rows->Add(new wxStaticText(this, line.symbolId, U(line.symbol)), 0, wxALIGN_CENTRE_VERTICAL);
        rows->Add(fields::NewNumberEdit(this, line.editId), 0, wxALIGN_CENTRE_VERTICAL);
        rows->Add(new wxStaticText(this, wxID_ANY, U(line.unit)), 0, wxALIGN_CENTRE_VERTICAL);
    }
    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(rows, 0, wxALL, 2 * gap);
    SetSizer(page);
}

void CPPageSafeGraund::AfterOpen() {
    const bool editable = m_presenter.IsEditable();
    for (int id : {SafeGroundPagePresenter::kH1Id, SafeGroundPagePresenter::kH2Id})
        static_cast<wxTextCtrl*>(FindWindow(id))->SetEditable(editable);
    if (!m_presenter.WithSlope()) return;
    const bool slope = m_presenter.HasSlope();
    for (int id : {SafeGroundPagePresenter::kBetaId, SafeGroundPagePresenter::kBId}) {
        auto* edit = static_cast<wxTextCtrl*>(FindWindow(id));
        edit->Enable(slope);
        edit->SetEditable(editable);
        // Without a slope the value is not shown.
        if (!slope) edit->ChangeValue(wxString());
    }
    for (int id : {SafeGroundPagePresenter::kBetaLabelId, SafeGroundPagePresenter::kBetaSymbolId,
                   SafeGroundPagePresenter::kBLabelId, SafeGroundPagePresenter::kBSymbolId})
        FindWindow(id)->Enable(slope);
}

CPSheetSafeGraundBase::CPSheetSafeGraundBase(wxWindow* parent, bool withSlope)
    : sheets::EmbeddedSheet(parent), m_presenter(withSlope) {
    for (int direction = 0; direction < 2; ++direction) {
        AddPage(new CPPageSafeGraund(*this, m_presenter.Page(direction)), U(GetDirectionName(direction, 1)));
    }
}

void CPSheetSafeGraundBase::Reload() {
    for (int direction = 0; direction < 2; ++direction) GroundPage(direction).Reload();
}
