/*
 * Builds the embedded ground-data sheet, two pages alike with either two or four lines of caption,
 * symbol, number and unit. The choice of two or four is fixed at construction, while whether the
 * slope values apply and whether anything may be edited is read from the presenter each time a
 * page opens. After the host changes the presenter's values, Reload goes through the same opening
 * path and so renews both the numbers and these states.
 */
#include "common/ui/option_sheets/stability/view/safe_ground_sheet.h"

#include "common/model/text/name_tables.h"
#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/wx_text.h"

#include <array>

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// One row of the page. Captions and symbols carry a real id only where AfterOpen must find them
// again to grey them; the rest use wxID_ANY.
struct Line {
    const char* label;
    int labelId;
    const char* symbol;
    int symbolId;
    int editId;
    const char* unit;
};

// The lines of a page with the program's ids: h1 and h2, then β and b.
std::array<Line, 4> LinesOf(const SafeGroundIds& ids) {
    // The order matters: a page without slope lines takes just the first two entries.
    return {{{"上載土への根入れ深さ", wxID_ANY, "ｈ1", wxID_ANY, ids.h1, "(m)"},
             {"支持地盤への根入れ深さ", wxID_ANY, "ｈ2", wxID_ANY, ids.h2, "(m)"},
             {"斜面の傾斜角", ids.betaLabel, "β", ids.betaSymbol, ids.beta, "(度)"},
             {"斜面上の前面余裕幅", ids.bLabel, "ｂ", ids.bSymbol, ids.b, "(m)"}}};
}

}  // namespace

CPPageSafeGraund::CPPageSafeGraund(sheets::Sheet& sheet, SafeGroundPagePresenter& presenter)
    : sheets::PropertyPage(sheet, presenter.OwnIndex(), presenter), m_presenter(presenter) {
    const int gap = ConvertDialogToPixels(wxSize(4, 0)).x;
    // Four columns, matching the four controls added per line; a line with fewer would shift those
    // after it.
    auto* rows = new wxFlexGridSizer(4, gap, 2 * gap);
    const int count = presenter.WithSlope() ? 4 : 2;
    const std::array<Line, 4> lines = LinesOf(presenter.Ids());
    for (int i = 0; i < count; ++i) {
        const Line& line = lines[static_cast<std::size_t>(i)];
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
    const SafeGroundIds& ids = m_presenter.Ids();
    // Read-only edits stay enabled, so their text can still be selected and copied.
    for (int id : {ids.h1, ids.h2})
        static_cast<wxTextCtrl*>(FindWindow(id))->SetEditable(editable);
    // Without slope lines the controls below were never created, and FindWindow would return null
    // for them.
    if (!m_presenter.WithSlope()) return;
    // WithSlope tells whether the lines exist, HasSlope whether they apply in this direction; a
    // page can have the lines and still show them greyed.
    const bool slope = m_presenter.HasSlope();
    // Clearing uses ChangeValue because SetValue would send a text event, as if the user had
    // emptied the field.
    for (int id : {ids.beta, ids.b}) {
        auto* edit = static_cast<wxTextCtrl*>(FindWindow(id));
        edit->Enable(slope);
        edit->SetEditable(editable);
        // Without a slope the value is not shown.
        if (!slope) edit->ChangeValue(wxString());
    }
    for (int id : {ids.betaLabel, ids.betaSymbol, ids.bLabel, ids.bSymbol})
        FindWindow(id)->Enable(slope);
}

CPSheetSafeGraundBase::CPSheetSafeGraundBase(wxWindow* parent, bool withSlope, const SafeGroundIds& ids)
    : sheets::EmbeddedSheet(parent), m_presenter(withSlope, ids) {
    // The page number is the direction, which GroundPage relies on.
    for (int direction = 0; direction < 2; ++direction) {
        AddPage(new CPPageSafeGraund(*this, m_presenter.Page(direction)), U(GetDirectionName(direction, 1)));
    }
}

void CPSheetSafeGraundBase::Reload() {
    for (int direction = 0; direction < 2; ++direction) GroundPage(direction).Reload();
}
