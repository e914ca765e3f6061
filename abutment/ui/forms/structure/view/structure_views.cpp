// The views of the abutment's title, body-shape and wall forms.

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "abutment/ui/forms/conditions/condition_forms.h"
#include "abutment/ui/forms/structure/dimension_forms.h"
#include "abutment/ui/forms/structure/shape_forms.h"
#include "abutment/ui/forms/view/form_registry.h"
#include "common/ui/dialogs/view/title_dlg.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/forms/view/form_controls.h"
#include "common/ui/forms/view/form_view.h"
#include "platform/core/built_first.h"
#include "platform/ui/wx_text.h"

namespace abutment::ui {
namespace {

// --- 表題 ---

class CFDataTitleView : protected platform::FormFirst<CFDataTitle>, public FormView {
public:
    CFDataTitleView(wxWindow* parent, FormContext& context) : FormFirst(context), FormView(parent, m_form) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        // Proportion 0 keeps the label at its own width, while the field beside it, with
        // proportion 1, takes up the rest of the row.
        row->Add(forms::MakeLabel(this, "表題", CFDataTitle::kTitleLabel), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                 DialogUnitsX(4));
        row->Add(forms::MakeField(this, CFDataTitle::kTitleEdit, 200, false), 1, wxALIGN_CENTER_VERTICAL);
        forms::LayOutOverButton(*this, row, CFDataTitle::kSettingsButton, DialogUnitsX(7));
        BindButton(CFDataTitle::kSettingsButton, [this] { m_form.OnSettings(); });
    }
};

// --- the five picture forms: the button at the top left, the 256 x 256 picture, its caption ---

// The least the picture shrinks to in a pane too short for it (a maximised window on a laptop's 768
// lines leaves the form pane some 320 pixels): its word beneath stays in view.
constexpr int kLeastPicture = 128;

// One view serves all the picture forms. FormClass must offer kPicture, kCaption, kSettingsButton
// and OnSettings. Because the base class depends on FormClass, m_form is found only through
// this->, and the initialiser has to name the base in full.
template <class FormClass>
class PictureFormView : protected platform::FormFirst<FormClass>, public FormView {
public:
    PictureFormView(wxWindow* parent, FormContext& context)
        : platform::FormFirst<FormClass>(context), FormView(parent, this->m_form) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        // Proportion 1 lets the picture take the height left over by the caption, and wxSHAPED
        // keeps it square as it shrinks. The second size is the lower limit: in a pane too short
        // for 256 pixels it may go down to 128, but no further.
        column->Add(new forms::ShapePicture(this, FormClass::kPicture, wxSize(256, 256),
                                            wxSize(kLeastPicture, kLeastPicture)),
                    1, wxSHAPED | wxBOTTOM, 6);
        // The caption starts empty and gets its word at display. Without wxST_NO_AUTORESIZE the
        // control would shrink to the new text and lose the 256 pixel width in which the word is
        // centred under the picture.
        column->Add(new wxStaticText(this, FormClass::kCaption, wxString(), wxDefaultPosition, wxSize(256, -1),
                                     wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE),
                    0);
        forms::LayOutUnderButton(*this, column, FormClass::kSettingsButton, nullptr, "設定(&S)", true);
        BindButton(FormClass::kSettingsButton, [this] {
            // OnSettings displays again even after Cancel; the Refresh that follows asks for a
            // repaint of the whole view, also when the picture's name has not changed.
            this->m_form.OnSettings();
            Refresh();
        });
    }
};

using CFDataFoundTypeView = PictureFormView<CFDataFoundType>;
using CFDataTarvoFormView = PictureFormView<CFDataTarvoForm>;
using CFDataBodyDirectView = PictureFormView<CFDataBodyDirect>;
using CFDataAbutPosView = PictureFormView<CFDataAbutPos>;
using CFdataBFAbutFormView = PictureFormView<CFdataBFAbutForm>;

// --- 竪壁中心位置の設定 ---

class CFDataBodyStructPosView : protected platform::FormFirst<CFDataBodyStructPos>, public FormView {
public:
    CFDataBodyStructPosView(wxWindow* parent, FormContext& context) : FormFirst(context), FormView(parent, m_form) {
        forms::FieldRows rows(this, 60);
        // The ids are those Display writes to, X from offset 0 and Y from offset 1. Neither row is
        // ever hidden, so caption and unit need no ids of their own.
        rows.Add("底版中心～竪壁中心 Ｘ", CFDataBodyStructPos::kX, "m");
        rows.Add("底版中心～竪壁中心 Ｙ", CFDataBodyStructPos::kY, "m");
        forms::LayOutUnderButton(*this, rows.Sizer(), CFDataBodyStructPos::kSettingsButton);
        BindButton(CFDataBodyStructPos::kSettingsButton, [this] { m_form.OnSettings(); });
    }
};

// --- 竪壁部の構造寸法の設定 ---

class CFDataBodyStructWallView : protected platform::FormFirst<CFDataBodyStructWall>, public FormView {
public:
    CFDataBodyStructWallView(wxWindow* parent, FormContext& context) : FormFirst(context), FormView(parent, m_form) {
        forms::FieldRows rows(this, 60);
        // Caption and unit get ids here because Display hides a row by all three of its controls.
        // Rows are laid out from the same kRows table that Display walks, so label and number stay
        // paired by index. When rows come or go, OnDisplayApplied lays the view out again to close
        // or open the gap.
        for (const auto& row : CFDataBodyStructWall::kRows) rows.Add(row.label, row.value, "m", row.caption, row.unit);
        forms::LayOutUnderButton(*this, rows.Sizer(), CFDataBodyStructWall::kSettingsButton);
        BindButton(CFDataBodyStructWall::kSettingsButton, [this] { m_form.OnSettings(); });
    }

protected:
    // The rows of a varying wall come and go with the wall's shape.
    void OnDisplayApplied() override { Layout(); }
};

}  // namespace

// The view classes sit in an unnamed namespace, so no other source file can name them; the
// registration by form id is the way to reach them.
ZW_REGISTER_FORM(CFDataTitle::kFormId, CFDataTitleView);

// "表題の設定" of both programs on the abutment's template and edit ids (141, 1073).
ZW_REGISTER_DIALOG(kAbutmentTitleDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    // The block refers to the caller's own string, which is written only after OK. A block that
    // yields no string ends as Cancel before a dialog is built.
    std::string* title = block.As<std::string>();
    if (title == nullptr) return forms::kIdCancel;
    CTitleDlg dialog(parent, kAbutmentTitleDialogIds);
    // Copied in before ShowModal, so the dialog opens with the present title.
    dialog.Presenter().CopyIn(*title);
    // Closing the dialog in any way other than OK returns here, with the caller's title unchanged.
    if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
    *title = dialog.Presenter().Result();
    return forms::kIdOk;
});
// Each alias used here is a separate instantiation of PictureFormView, so a further picture form
// needs its own alias and its own registration under its kFormId.
ZW_REGISTER_FORM(CFDataFoundType::kFormId, CFDataFoundTypeView);
ZW_REGISTER_FORM(CFDataTarvoForm::kFormId, CFDataTarvoFormView);
ZW_REGISTER_FORM(CFDataBodyDirect::kFormId, CFDataBodyDirectView);
ZW_REGISTER_FORM(CFDataAbutPos::kFormId, CFDataAbutPosView);
ZW_REGISTER_FORM(CFdataBFAbutForm::kFormId, CFdataBFAbutFormView);
ZW_REGISTER_FORM(CFDataBodyStructPos::kFormId, CFDataBodyStructPosView);
ZW_REGISTER_FORM(CFDataBodyStructWall::kFormId, CFDataBodyStructWallView);

}  // namespace abutment::ui
