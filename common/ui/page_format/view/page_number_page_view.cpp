/*
 * Builds the page-number page and ties its controls to a PageNumberPage. AfterOpen carries values
 * from the page data to the check boxes, the list and the patterns; handlers bound in the
 * constructor carry the user's changes back. The two numbering check boxes also switch groups of
 * controls, collected during construction, on and off. The number edits have no change handler
 * here: a spin click goes through Spin, which hands the new text to the sheet's field exchange.
 */
#include "common/ui/fields/field_text.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/page_format/view/page_controls.h"
#include "common/ui/page_format/view/page_format_page_views.h"
#include "platform/ui/wx_text.h"

#include <optional>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace page_format;

// The controls are children of this window, which destroys them; the member pointers only refer to
// them. Keyboard order follows creation order, so moving a control's creation changes how Tab
// walks the page.
CPPagePrintPageFormatPG1::CPPagePrintPageFormatPG1(sheets::Sheet& sheet, PageNumberPage& page)
    : sheets::PropertyPage(sheet, page.OwnIndex(), page), m_page(page) {
    using P = PageNumberPage;
    const PageFormatIds& ids = page.Ids();
    // The unit of all spacing on this page: 4 horizontal dialog units in pixels, so 3 * gap is
    // about 12 units.
    const int gap = DuX(*this, 4);
    auto* column = new wxBoxSizer(wxVERTICAL);

    m_oddEven = new wxCheckBox(this, ids.oddEven, U("奇数偶数ﾍﾟｰｼﾞの振分を行う(&D)"));
    // Written straight to the member, because no other control on the page depends on this box.
    m_oddEven->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) { m_page.oddEven = event.IsChecked() ? 1 : 0; });
    column->Add(m_oddEven, 0, wxBOTTOM, 3 * gap);

    // A number edit with its spin: a click moves the shown number by one, as typing it would.
    const auto numberWithSpin = [this, gap](int editId, int spinId, std::vector<wxWindow*>& group) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        wxTextCtrl* edit = fields::NewNumberEdit(this, editId);
        // editId is captured by value because clicks arrive long after this lambda has returned.
        // The group reference is used only while the page is being built.
        wxSpinButton* spin = NewSpin(this, spinId, P::kSpinLower, P::kSpinUpper, [this, editId](int step) { Spin(editId, step); });
        row->Add(edit, 0, wxALIGN_CENTRE_VERTICAL);
        row->Add(spin, 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, gap / 2);
        // Edit and spin join the same group so that they are enabled and disabled together.
        group.push_back(edit);
        group.push_back(spin);
        return row;
    };
    const auto label = [this](const char* text) { return new wxStaticText(this, wxID_ANY, U(text)); };

    auto* pages = new wxStaticBoxSizer(wxVERTICAL, this, U("ﾍﾟｰｼﾞ番号"));
    m_pageNumbering = new wxCheckBox(this, ids.pageNumbering, U("ﾍﾟｰｼﾞ番号を出力する(&O)"));
    m_pageNumbering->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        // The logic must be told first: ShowEnableStates asks it which controls are enabled and
        // would otherwise apply the old state.
        m_page.SetPageNumbering(event.IsChecked());
        ShowEnableStates();
    });
    pages->Add(m_pageNumbering, 0, wxALL, gap);
    auto* pageGrid = new wxFlexGridSizer(2, gap, 2 * gap);
    std::vector<const char*> positions(P::kPositions.begin(), P::kPositions.end());
    m_position = NewChoice(this, ids.position, positions, [this](int index) { m_page.pageNumberPosition = index; });
    m_pageControls.push_back(m_position);
    pageGrid->Add(label("位置"), 0, wxALIGN_CENTRE_VERTICAL);
    pageGrid->Add(m_position, 0, wxALIGN_CENTRE_VERTICAL);
    pageGrid->Add(label("開始番号"), 0, wxALIGN_CENTRE_VERTICAL);
    pageGrid->Add(numberWithSpin(ids.firstPage, ids.firstPageSpin, m_pageControls), 0, wxALIGN_CENTRE_VERTICAL);
    // The edit writes into this string directly, so the page data must outlive the edit.
    m_pagePattern = NewTextField(this, ids.pagePattern, 100, P::kPatternLimit, m_page.pageNumberPattern);
    m_pageControls.push_back(m_pagePattern);
    pageGrid->Add(label("書式 (?:番号)"), 0, wxALIGN_CENTRE_VERTICAL);
    pageGrid->Add(m_pagePattern, 0, wxALIGN_CENTRE_VERTICAL);
    pages->Add(pageGrid, 0, wxLEFT | wxRIGHT | wxBOTTOM, 3 * gap);
    column->Add(pages, 0, wxEXPAND | wxBOTTOM, 2 * gap);

    auto* chapters = new wxStaticBoxSizer(wxVERTICAL, this, U("章番号"));
    m_chapterNumbering = new wxCheckBox(this, ids.chapterNumbering, U("章番号を出力する(&U)"));
    m_chapterNumbering->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        m_page.SetChapterNumbering(event.IsChecked());
        ShowEnableStates();
    });
    chapters->Add(m_chapterNumbering, 0, wxALL, gap);
    auto* chapterGrid = new wxFlexGridSizer(2, gap, 2 * gap);
    chapterGrid->Add(label("開始番号"), 0, wxALIGN_CENTRE_VERTICAL);
    chapterGrid->Add(numberWithSpin(ids.firstChapter, ids.firstChapterSpin, m_chapterControls), 0,
                     wxALIGN_CENTRE_VERTICAL);
    m_chapterPattern = NewTextField(this, ids.chapterPattern, 100, P::kPatternLimit, m_page.chapterNumberPattern);
    m_chapterControls.push_back(m_chapterPattern);
    chapterGrid->Add(label("書式 (?:番号)"), 0, wxALIGN_CENTRE_VERTICAL);
    chapterGrid->Add(m_chapterPattern, 0, wxALIGN_CENTRE_VERTICAL);
    chapters->Add(chapterGrid, 0, wxLEFT | wxRIGHT | wxBOTTOM, 3 * gap);
    column->Add(chapters, 0, wxEXPAND);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(column, 1, wxEXPAND | wxALL, 3 * gap);
    SetSizer(sizer);
}

void CPPagePrintPageFormatPG1::AfterOpen() {
    // Any non-zero value shows as ticked, but only a click writes back 1 or 0. A stored 2
    // therefore stays 2 until the user toggles the box.
    m_oddEven->SetValue(m_page.oddEven != 0);
    m_pageNumbering->SetValue(m_page.pageNumbering != 0);
    m_position->SetSelection(m_page.pageNumberPosition);
    ShowTextField(*m_pagePattern, m_page.pageNumberPattern);
    m_chapterNumbering->SetValue(m_page.chapterNumbering != 0);
    ShowTextField(*m_chapterPattern, m_page.chapterNumberPattern);
    m_page.UpdateFieldsInUse();
    // Needed here because SetValue on a check box sends no event, so the handlers that refresh the
    // enabled states have not run.
    ShowEnableStates();
}

// Safe to repeat at any time: it holds no state and takes both answers from the page logic.
// Disabling an edit also makes Spin ignore its arrows.
void CPPagePrintPageFormatPG1::ShowEnableStates() {
    for (wxWindow* control : m_pageControls) control->Enable(m_page.PageNumberControlsEnabled());
    for (wxWindow* control : m_chapterControls) control->Enable(m_page.ChapterControlsEnabled());
}

// Takes the shown text as the starting number, since the arrows hold no position. The cast
// requires editId to name a text edit, which both calls of numberWithSpin ensure.
void CPPagePrintPageFormatPG1::Spin(int editId, int step) {
    auto* edit = static_cast<wxTextCtrl*>(FindWindow(editId));
    if (edit == nullptr || !edit->IsEnabled()) return;
    // The arrows move a number only: a text that is no number stays for the check to refuse.
    const std::optional<std::int32_t> shown = fields::ParseIntegerText(edit->GetValue().utf8_string());
    if (!shown) return;
    // Set as the user's typing and taken at once, as the arrows set the number of their edit: the
    // edit becomes the pending field, checked when it is left or on OK.
    edit->SetValue(U(fields::NumberText(PageNumberPage::kFormat, PageNumberPage::Spun(*shown, step))));
    // Must follow SetValue, so that the exchange takes the stepped number and not the previous
    // one.
    Fields().ExchangeField(editId, true);
}
