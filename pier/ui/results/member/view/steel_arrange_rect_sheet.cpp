/*
 * Shows the bar layers of a rectangular section's four faces on four tabs and reports the tab in
 * front to the embedding host. ShowSection hands each page its face and section and refills it;
 * both refilling and activation end in NotifyPageShown.
 */
#include "pier/ui/results/member/view/steel_arrange_rect_sheet.h"

#include "common/model/globals.h"
#include "common/ui/results/steel_arrange_display.h"
#include "common/ui/results/view/result_grid_view.h"
#include "platform/ui/flex_grid.h"

#include <wx/sizer.h>

namespace pier {

CPPageDispSteelArrangeRect::CPPageDispSteelArrangeRect(CPSheetDispSteelArrRect4& sheet, int index)
    : sheets::PropertyPage(sheet, index), m_nTabIndex(index), owner_(sheet) {
    grid_ = results::NewResultGrid(this, kGridId);
    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(grid_, 1, wxEXPAND | wxALL, ConvertDialogToPixels(wxSize(4, 0)).x);
    SetSizer(page);
}

void CPPageDispSteelArrangeRect::Refill() {
    // A face of -1 passes a null section, so a page that has no face yet never has one looked up.
    layers_ = results::BuildLayerTable(m_nFace >= 0 ? m_pSection : nullptr, m_nFace, 0, true, g_UnitSystem);
    results::ShowResultTable(layers_, *grid_);
    results::FitGridToContents(*grid_, ConvertDialogToPixels(wxSize(0, 60)));
    Layout();
    // The host shows the areas of the page in front; a page filled behind it waits for its turn.
    if (owner_.ActivePage() == PageIndex()) owner_.NotifyPageShown(m_nTabIndex);
}

void CPPageDispSteelArrangeRect::OnSetActive() { owner_.NotifyPageShown(m_nTabIndex); }

// Tab, page and face share one index from 0 to 3, so the pages must be added in the order of
// kFaceTabs.
CPSheetDispSteelArrRect4::CPSheetDispSteelArrRect4(wxWindow* host) : sheets::EmbeddedSheet(host) {
    for (int tab = 0; tab < 4; ++tab) {
        pages_[static_cast<std::size_t>(tab)] = new CPPageDispSteelArrangeRect(*this, tab);
        AddPage(pages_[static_cast<std::size_t>(tab)], wxString::FromUTF8(kFaceTabs[static_cast<std::size_t>(tab)]));
    }
}

void CPSheetDispSteelArrRect4::ShowSection(const CRcBase* section) {
    for (int tab = 0; tab < 4; ++tab) {
        CPPageDispSteelArrangeRect& page = FacePage(tab);
        // Both inputs are set before Refill, which reads them at once and may already notify the
        // host.
        page.m_nFace = tab;
        page.m_pSection = section;
        page.Refill();
    }
}

}  // namespace pier
