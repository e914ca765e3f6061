/*
 * Builds a property sheet of three pages for unit weights from the layout its presenter holds.
 * Each page's constructor picks its rows by page index and creates the controls, keeping the unit
 * captions in m_units. Their text waits for AfterOpen, since the opener sets the unit system after
 * the sheet is constructed.
 */
#include "common/ui/dialogs/view/unit_weight_sheet.h"

#include "common/ui/fields/view/field_controls.h"
#include "common/ui/markup_static.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
constexpr int kSoilPage = 2;
}

CDataUWPage::CDataUWPage(fields::FieldSheet& sheet, int index, UnitWeightSheetPresenter& presenter)
    : fields::FieldPage(sheet, index, presenter.Page(index)), m_presenter(presenter) {
    const UnitWeightPageLayout& layout = presenter.Layout().pages[static_cast<std::size_t>(index)];
    auto* page = new wxBoxSizer(wxVERTICAL);
    if (index != kSoilPage) {
        auto* grid = new wxFlexGridSizer(3, wxSize(8, 6));
        for (const UnitWeightRow& row : layout.rows) {
            grid->Add(new wxStaticText(this, wxID_ANY, U(row.label)), 0, wxALIGN_CENTRE_VERTICAL);
            grid->Add(fields::NewNumberEdit(this, row.editId));
            auto* unit = new CMarkupStatic(this, row.unitId);
            m_units.push_back(unit);
            grid->Add(unit, 0, wxALIGN_CENTRE_VERTICAL);
        }
        page->Add(grid, 0, wxALL, 10);
    } else {
        auto* unit = new CMarkupStatic(this, presenter.Layout().soilUnitId);
        m_units.push_back(unit);
        page->Add(unit, 0, wxLEFT | wxTOP, 10);
        // Rows by soil, the wet value under "一般", the submerged one under "水中".
        auto* grid = new wxFlexGridSizer(3, wxSize(8, 6));
        // Fills the cell above the labels, so the headings stand over columns two and three.
        grid->AddSpacer(0);
        grid->Add(new wxStaticText(this, presenter.Layout().wetHeadingId, U("一般")), 0, wxALIGN_CENTRE);
        grid->Add(new wxStaticText(this, presenter.Layout().submergedHeadingId, U("水中")), 0, wxALIGN_CENTRE);
        // Rows come in pairs, wet at i and submerged at i + 1, labelled from the first: six rows
        // give i = 0, 2, 4. Writing i + 1 instead of size() - 1 keeps the unsigned size of an
        // empty list from wrapping.
        for (std::size_t i = 0; i + 1 < layout.rows.size(); i += 2) {
            grid->Add(new wxStaticText(this, wxID_ANY, U(layout.rows[i].label)), 0, wxALIGN_CENTRE_VERTICAL);
            grid->Add(fields::NewNumberEdit(this, layout.rows[i].editId));
            grid->Add(fields::NewNumberEdit(this, layout.rows[i + 1].editId));
        }
        page->Add(grid, 0, wxALL, 10);
    }
    SetSizer(page);
}

void CDataUWPage::AfterOpen() {
    const bool soil = PageIndex() == kSoilPage;
    const wxString text = U(soil ? m_presenter.SoilUnitCaption() : m_presenter.UnitMarkup());
    for (CMarkupStatic* unit : m_units) {
        unit->TakeFontOf(*this);
        unit->SetLabel(text);
    }
    // The new text and font change the captions' sizes, so the sizer places the controls again.
    Layout();
}

CDataUWPropSheet::CDataUWPropSheet(wxWindow* parent, const UnitWeightSheetLayout& layout)
    : fields::FieldSheet(parent, U(UnitWeightSheetPresenter::kCaption)), m_presenter(layout) {
    const auto& pages = layout.pages;
    // The order matches the indices 0, 1 and 2 the page classes pass on; otherwise a tab would
    // head another page's rows.
    AddFieldPage(new CDataUWPG1(*this, m_presenter), U(pages[0].tab));
    AddFieldPage(new CDataUWPG2(*this, m_presenter), U(pages[1].tab));
    AddFieldPage(new CDataUWPG3(*this, m_presenter), U(pages[2].tab));
    FinishSheet(UnitWeightSheetPresenter::kWidth);
}
