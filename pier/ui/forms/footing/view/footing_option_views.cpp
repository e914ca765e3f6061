#include "pier/ui/forms/footing/view/footing_option_views.h"

#include <array>

#include <wx/sizer.h>
#include <wx/statbox.h>

#include "pier/ui/forms/view/form_controls.h"
#include "pier/ui/forms/view/form_registry.h"
#include "platform/ui/wx_text.h"

namespace pier::ui {

namespace {

// Widths of the labels (the longest, "版の照査に用いるせん断鉄筋の設定方法", fits; the words line up
// across the group boxes) and of the option words (the longest, "はりとしての照査を参照する", and the 32
// asterisks fit), dialog units.
constexpr int kLabelWidth = 150;
constexpr int kWordWidth = 130;

void AddRow(wxWindow* parent, wxFlexGridSizer* rows, const FootingOptionRow& row) {
    wxWindow* label = MakeLabel(parent, row.label, row.labelId >= 0 ? row.labelId : wxID_ANY);
    label->SetMinSize(wxSize(parent->ConvertDialogToPixels(wxSize(kLabelWidth, 0)).x, -1));
    rows->Add(label, 0, wxALIGN_CENTER_VERTICAL);
    rows->Add(MakeField(parent, row.valueId, kWordWidth, false), 0, wxALIGN_CENTER_VERTICAL);
}

// The rows made by `fill` on the form's scrolled content, under the settings button.
template <class Fill>
void LayOutScrolledRows(FormView& view, int buttonId, Fill fill) {
    wxWindow& content = *MakeScrolledContent(view);
    LayOutUnderButton(content, fill(&content), buttonId);
}

}  // namespace

CFDataFootingOptionView::CFDataFootingOptionView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    LayOutScrolledRows(*this, CFDataFootingOption::kSettingsButton, [](wxWindow* pane) {
        auto* groups = new wxBoxSizer(wxVERTICAL);
        for (int g = 0; g < static_cast<int>(std::size(CFDataFootingOption::kGroups)); ++g) {
            auto* box = new wxStaticBoxSizer(wxVERTICAL, pane, U(CFDataFootingOption::kGroups[g]));
            auto* rows = new wxFlexGridSizer(2, wxSize(8, 3));
            for (const FootingOptionRow& row : CFDataFootingOption::Rows())
                if (row.group == g) AddRow(box->GetStaticBox(), rows, row);
            box->Add(rows, 0, wxALL, 4);
            groups->Add(box, 0, wxEXPAND | wxBOTTOM, 4);
        }
        return groups;
    });
    BindButton(CFDataFootingOption::kSettingsButton, [this] { m_form.OnSettings(); });
    // A row per option, every word and enable state read from the model at each display.
    KeepBetweenClicks();
}

CFDataFootingLV2OptionView::CFDataFootingLV2OptionView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    LayOutScrolledRows(*this, CFDataFootingLV2Option::kSettingsButton, [](wxWindow* pane) {
        auto* rows = new wxFlexGridSizer(2, wxSize(8, 3));
        for (const FootingOptionRow& row : CFDataFootingLV2Option::Rows()) AddRow(pane, rows, row);
        return rows;
    });
    BindButton(CFDataFootingLV2Option::kSettingsButton, [this] { m_form.OnSettings(); });
    // A row per option, every value read from the model at each display.
    KeepBetweenClicks();
}

ZW_REGISTER_FORM(CFDataFootingOption::kFormId, CFDataFootingOptionView);
ZW_REGISTER_FORM(CFDataFootingLV2Option::kFormId, CFDataFootingLV2OptionView);

}  // namespace pier::ui
