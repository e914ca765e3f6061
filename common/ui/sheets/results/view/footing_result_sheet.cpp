/*
 * Builds a two-tab result dialog whose pages each host a sheet supplied by the caller.
 * AddHostPages wraps the caller's function once per tab, and the page calls it when its fields are
 * first opened, then lays the result over its placeholder.
 */
#include "common/ui/sheets/results/view/footing_result_sheet.h"

#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace sheets {

HostedSheetPage::HostedSheetPage(Sheet& sheet, int index, int placeholder, MakeSheet make)
    : PropertyPage(sheet, index), m_placeholder(placeholder), m_make(std::move(make)) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The empty text only reserves room and carries the id by which the hosted sheet finds its
    // place.
    sizer->Add(new wxStaticText(this, placeholder, wxString(), wxDefaultPosition, wxSize(560, 400)), 1,
               wxEXPAND | wxALL, 4);
    SetSizer(sizer);
}

void HostedSheetPage::AfterOpen() {
    if (!m_first) return;
    // Cleared before the sheet is made, so a null result is not asked for again at a later
    // opening.
    m_first = false;
    m_hosted = m_make ? m_make(*this) : nullptr;
    if (m_hosted == nullptr) return;
    AttachSheetAsChild(*this, *m_hosted);
    PlaceSheetOverControl(*this, *m_hosted, m_placeholder);
    Layout();
}

FootingResultSheet::FootingResultSheet(wxWindow* parent, const FootingResultSheetLayout& layout)
    : PropertySheet(parent, U(layout.caption)), m_layout(layout) {}

void FootingResultSheet::AddHostPages(MakeHosted make) {
    for (int kind = 0; kind < 2; ++kind) {
        // The function is captured by copy because the page calls it after AddHostPages has
        // returned.
        auto* page = new HostedSheetPage(*this, kind, m_layout.placeholder,
                                         [make, kind](wxWindow& host) { return make ? make(host, kind) : nullptr; });
        m_pages[static_cast<std::size_t>(kind)] = page;
        AddPage(page, U(kind == 0 ? kFootingResultBendingTab : kFootingResultShearTab));
    }
}

void FootingResultSheet::Finish() { SetupPropertySheet(*this, m_layout.width, true, true, false); }

}  // namespace sheets
