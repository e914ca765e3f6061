#include "pier/ui/forms/footing/view/footing_option_views.h"

#include <array>

#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "pier/ui/forms/view/form_controls.h"
#include "pier/ui/forms/view/form_registry.h"
#include "platform/ui/wx_text.h"

namespace pier::ui {

namespace {

// Width of the option words, dialog units: the longest ("はりとしての照査を参照する", the 32
// asterisks) fits.
constexpr int kWordWidth = 130;

void AddRow(wxWindow* parent, wxFlexGridSizer* rows, const FootingOptionRow& row) {
    rows->Add(MakeLabel(parent, row.label, row.labelId >= 0 ? row.labelId : wxID_ANY), 0, wxALIGN_CENTER_VERTICAL);
    rows->Add(MakeField(parent, row.valueId, kWordWidth, false), 0, wxALIGN_CENTER_VERTICAL);
}

// The content of the pane that scrolls, made by `fill` on the pane, over the settings button.
template <class Fill>
void LayOutScrolledRows(FormView& view, int buttonId, Fill fill) {
    auto* pane = new wxScrolledWindow(&view, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
    const int margin = view.ConvertDialogToPixels(wxSize(4, 0)).x;
    auto* inner = new wxBoxSizer(wxVERTICAL);
    inner->Add(fill(pane), 0, wxALL, margin);
    pane->SetSizer(inner);
    pane->SetScrollRate(0, 10);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(pane, 1, wxEXPAND | wxALL, margin);
    column->Add(MakeSettingsButton(&view, buttonId), 0, wxLEFT | wxBOTTOM, view.ConvertDialogToPixels(wxSize(7, 0)).x);
    view.SetSizer(column);
}

}  // namespace

CFDataFootingOptionView::CFDataFootingOptionView(wxWindow* parent, FormContext& context)
    : FormView(parent, m_form), m_form(context) {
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
}

CFDataFootingLV2OptionView::CFDataFootingLV2OptionView(wxWindow* parent, FormContext& context)
    : FormView(parent, m_form), m_form(context) {
    LayOutScrolledRows(*this, CFDataFootingLV2Option::kSettingsButton, [](wxWindow* pane) {
        auto* rows = new wxFlexGridSizer(2, wxSize(8, 3));
        for (const FootingOptionRow& row : CFDataFootingLV2Option::Rows()) AddRow(pane, rows, row);
        return rows;
    });
    BindButton(CFDataFootingLV2Option::kSettingsButton, [this] { m_form.OnSettings(); });
}

ZW_REGISTER_FORM(CFDataFootingOption::kFormId, CFDataFootingOptionView);
ZW_REGISTER_FORM(CFDataFootingLV2Option::kFormId, CFDataFootingLV2OptionView);

}  // namespace pier::ui
