/*
 * Shows the level-1 and level-2 footing options as tabbed modal sheets whose controls work on a
 * presenter's copy of the values. Each constructor fills the presenter, sets up a binding of
 * callbacks into it, builds one page per tab and then enables or disables controls to match. The
 * runners write the presenter's result to the caller's block after OK; on Cancel the block keeps
 * its values.
 */
#include "pier/ui/sheets/footing/view/footing_option_sheets.h"

#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace pier {

using footing_sheets::OptionControl;

// ---- level 1 ----

CPSheetFootingOption::CPSheetFootingOption(wxWindow* parent, const CFootingOption& options,
                                           std::int32_t directFoundation, int edition)
    : sheets::PropertySheet(parent, U(FootingOptionSheetPresenter::kCaption)) {
    using P = FootingOptionSheetPresenter;
    // The copy comes before the pages are built, because the binding hands out references to the
    // presenter's values.
    m_presenter.CopyIn(options, directFoundation, edition);
    m_binding.value = [this](const OptionControl& control) -> std::int32_t& { return m_presenter.Value(control); };
    m_binding.label = [](int, const char* label) { return std::string(label); };
    m_binding.changed = [this](int id) {
        // Changing the span correction is what refreshes the enabled states here; the other
        // level-1 controls leave them as they are.
        if (id == P::kSpanCorrection) ShowStates();
    };
    for (int tab = 0; tab < static_cast<int>(P::kTabs.size()); ++tab) {
        sheets::PropertyPage* page = footing_view::BuildOptionPage(*this, tab, P::Controls(), m_binding);
        // The second page gets its note below the built controls, appended to the sizer the
        // builder gave the page.
        if (tab == 1) {
            page->GetSizer()->Add(new wxStaticText(page, wxID_ANY, U(P::kWidthNote)), 0, wxALL, 8);
        }
        AddPage(page, U(P::kTabs[static_cast<std::size_t>(tab)]));
    }
    // Must follow the loop: ShowStates addresses pages 2 and 3, which exist only once they have
    // been added.
    ShowStates();
    sheets::SetupPropertySheet(*this, P::kWidth, true, true, false);
}

// Both states are recomputed from the presenter on each call, so calling it again is harmless and
// no previous state has to be remembered.
void CPSheetFootingOption::ShowStates() {
    using P = FootingOptionSheetPresenter;
    footing_view::EnableControl(Page(2), P::kGroundReaction, m_presenter.GroundReactionEnabled());
    footing_view::EnableControl(Page(3), P::kSpanLimit, m_presenter.SpanLimitEnabled());
}

int RunFootingOptionSheet(wxWindow* parent, ui::FootingOptionSheetBlock& block, int edition) {
    CPSheetFootingOption sheet(parent, block.options, block.directFoundation, edition);
    if (sheet.ShowModal() != wxID_OK) return wxID_CANCEL;
    // Just the options go back; the block's directFoundation served as input and is left alone.
    block.options = sheet.Presenter().Result();
    return wxID_OK;
}

// ---- level 2 ----

CPSheetFootingOptionLV2::CPSheetFootingOptionLV2(wxWindow* parent, const ui::FootingOptionLv2SheetBlock& block,
                                                 int edition)
    : sheets::PropertySheet(parent, U(FootingOptionLv2SheetPresenter::kCaption)) {
    using P = FootingOptionLv2SheetPresenter;
    m_presenter.CopyIn(block, edition);
    m_binding.value = [this](const OptionControl& control) -> std::int32_t& { return m_presenter.Value(control); };
    // Unlike level 1, captions pass through the presenter, which can replace the default label for
    // an id.
    m_binding.label = [this](int id, const char* label) { return m_presenter.Label(id, label); };
    // The presenter handles the change first, so ShowStates then reads the enabled states that
    // result from it.
    m_binding.changed = [this](int id) {
        m_presenter.ControlChanged(id);
        ShowStates();
    };
    for (int tab = 0; tab < static_cast<int>(P::kTabs.size()); ++tab) {
        sheets::PropertyPage* page = footing_view::BuildOptionPage(*this, tab, P::Controls(), m_binding);
        // The search runs on every page and finds nothing where the control is absent; where
        // present, it is built but kept out of sight.
        if (wxWindow* hidden = page->FindWindow(P::kSsTimesCds)) hidden->Hide();
        AddPage(page, U(P::kTabs[static_cast<std::size_t>(tab)]));
    }
    // The "作用力" page tells the sheet of its values as it first opens.
    m_presenter.ForceChanged();
    ShowStates();
    sheets::SetupPropertySheet(*this, P::kWidth, true, true, false);
}

// Walks the whole control table instead of naming single controls, asking the presenter separately
// for a group box and for each choice in it. A negative groupId means there is no group box to
// switch.
void CPSheetFootingOptionLV2::ShowStates() {
    for (const OptionControl& control : FootingOptionLv2SheetPresenter::Controls()) {
        wxWindow& page = Page(control.page);
        if (control.groupId >= 0) footing_view::EnableControl(page, control.groupId, m_presenter.IsEnabled(control.groupId));
        for (int i = 0; i < control.count; ++i) {
            const int id = control.choices[static_cast<std::size_t>(i)].id;
            footing_view::EnableControl(page, id, m_presenter.IsEnabled(id));
        }
    }
}

int RunFootingOptionLv2Sheet(wxWindow* parent, ui::FootingOptionLv2SheetBlock& block, int edition) {
    CPSheetFootingOptionLV2 sheet(parent, block, edition);
    if (sheet.ShowModal() != wxID_OK) return wxID_CANCEL;
    // Here the whole block is replaced by the result, not one member as in level 1.
    block = sheet.Presenter().Result();
    return wxID_OK;
}

}  // namespace pier
