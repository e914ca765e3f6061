// The abutment's two footing option sheets on the screen (../footing_option_sheets.h), their pages
// built from the controls tables, registered for the footing option forms under
// "CPSheetFootingOption" and "CPSheetFootingOptionLV2".

#include "abutment/ui/sheets/footing/footing_option_sheets.h"
#include "common/model/globals.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/option_sheets/view/option_page_builder.h"
#include "common/ui/sheets/view/property_sheet.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include <string>

namespace abutment::ui {

using option_controls::OptionControl;

namespace footing_option_views {

// Edits a private copy of the level-1 options in m_logic. The controls reach it through m_binding,
// and the caller's block changes only when the runner below copies Result() back.
class CPSheetFootingOption : public sheets::PropertySheet {
public:
    CPSheetFootingOption(wxWindow* parent, const FootingOptionSheetBlock& block, int edition)
        : sheets::PropertySheet(parent, U(FootingOptionSheet::kCaption)) {
        using S = FootingOptionSheet;
        // The copy is filled before any page is built, so the references the binding hands out
        // already hold the block's values.
        m_logic.CopyIn(block, edition);
        // Returns a reference into m_logic, not a value, so a control can write its option
        // straight back. It is valid only as long as this sheet exists.
        m_binding.value = [this](const OptionControl& control) -> std::int32_t& { return m_logic.Value(control); };
        m_binding.label = [](int, const char* label) { return std::string(label); };
        // The span correction is the one option that decides whether another control can be used;
        // changes to the rest need no refresh.
        m_binding.changed = [this](int id) {
            if (id == S::kSpanCorrection) ShowStates();
        };
        for (int tab = 0; tab < static_cast<int>(S::kTabs.size()); ++tab) {
            sheets::PropertyPage* page = option_controls::BuildOptionPage(*this, tab, S::Controls(), m_binding);
            // Only the second tab carries the width note. It is appended after the build because
            // it goes into the sizer the built page already has.
            if (tab == 1) page->GetSizer()->Add(new wxStaticText(page, wxID_ANY, U(S::kWidthNote)), 0, wxALL, 8);
            AddPage(page, U(S::kTabs[static_cast<std::size_t>(tab)]));
        }
        // The first refresh has to wait for the loop to end, since it addresses a page by index.
        ShowStates();
        sheets::SetupPropertySheet(*this, S::kWidth, true, true, false);
    }
    FootingOptionSheet& Logic() { return m_logic; }

private:
    // Pages count from 0, so Page(3) is the fourth tab and must have been added before this is
    // called.
    void ShowStates() { option_controls::EnableControl(Page(3), FootingOptionSheet::kSpanLimit, m_logic.SpanLimitEnabled()); }

    FootingOptionSheet m_logic;
    option_controls::OptionPageBinding m_binding;
};

// The level-2 counterpart works on its own copy in the same way, but with its own controls table
// and no change handler.
class CPSheetFootingOptionLV2 : public sheets::PropertySheet {
public:
    CPSheetFootingOptionLV2(wxWindow* parent, const FootingOptionLv2SheetBlock& block, int edition)
        : sheets::PropertySheet(parent, U(FootingOptionLv2Sheet::kCaption)) {
        using S = FootingOptionLv2Sheet;
        m_logic.CopyIn(block, edition);
        m_binding.value = [this](const OptionControl& control) -> std::int32_t& { return m_logic.Value(control); };
        m_binding.label = [](int, const char* label) { return std::string(label); };
        for (int tab = 0; tab < static_cast<int>(S::kTabs.size()); ++tab)
            AddPage(option_controls::BuildOptionPage(*this, tab, S::Controls(), m_binding),
                    U(S::kTabs[static_cast<std::size_t>(tab)]));
        // Set once, from the values the sheet was opened with. As the binding has no changed
        // callback, the span limit keeps this state while the sheet is open. Page(2) is the third
        // tab, so the call follows the loop.
        option_controls::EnableControl(Page(2), S::kSpanLimit, m_logic.SpanLimitEnabled());
        sheets::SetupPropertySheet(*this, S::kWidth, true, true, false);
    }
    FootingOptionLv2Sheet& Logic() { return m_logic; }

private:
    FootingOptionLv2Sheet m_logic;
    option_controls::OptionPageBinding m_binding;
};

// The class name is the key the option forms open this sheet by. The lambda translates the
// toolkit's modal result into the forms' own ids.
ZW_REGISTER_DIALOG(kFootingOptionSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    FootingOptionSheetBlock* options = block.As<FootingOptionSheetBlock>();
    // Without a block of the expected type there is nothing to edit, so the caller gets Cancel and
    // no sheet is built.
    if (options == nullptr) return forms::kIdCancel;
    CPSheetFootingOption sheet(parent, *options, g_CodeEdition);
    // Leaving before the assignment keeps the caller's options exactly as they were; on OK the
    // whole block is replaced at once.
    if (sheet.ShowModal() != wxID_OK) return forms::kIdCancel;
    *options = sheet.Logic().Result();
    return forms::kIdOk;
});

// Same contract as the level-1 runner: a null block or any answer but OK gives Cancel with the
// block unchanged.
ZW_REGISTER_DIALOG(kFootingOptionLv2Sheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    FootingOptionLv2SheetBlock* options = block.As<FootingOptionLv2SheetBlock>();
    if (options == nullptr) return forms::kIdCancel;
    CPSheetFootingOptionLV2 sheet(parent, *options, g_CodeEdition);
    if (sheet.ShowModal() != wxID_OK) return forms::kIdCancel;
    *options = sheet.Logic().Result();
    return forms::kIdOk;
});

}  // namespace footing_option_views

}  // namespace abutment::ui
