// The field core's Cancel on the screen, in a dialog built the way every input dialog is (a
// presenter's field editor bound by FieldDialog): with changes made, Cancel asks
// "変更を無効にしてよろしいですか"; No keeps the dialog with its edits, Yes closes it.

#include "common/ui/fields/view/field_controls.h"
#include "common/ui/fields/view/field_dialog.h"
#include "gui/common/user_actions.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {

constexpr int kIdValue = 3001;

// A list-editing dialog in miniature: one checked field, and the modified flag its list edits set.
class ListEditingDialog : protected platform::FieldsFirst<fields::FieldEditor>, public fields::FieldDialog {
public:
    ListEditingDialog() : fields::FieldDialog(nullptr, "list", m_fields) {
        m_fields.AddField(fields::FieldSpec{kIdValue, {0, 10, fields::kBothClosed}, fields::RangeFamily::B, "%10.1f"},
                          m_value);
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(fields::NewNumberEdit(this, kIdValue), 0, wxALL, 8);
        column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL);
        SetSizerAndFit(column);
    }
    bool TransferDataToWindow() override {
        OpenFields();
        m_fields.SetModified(listChanged);  // as after an add or delete in its list
        return true;
    }
    double m_value = 5.0;
    bool listChanged = true;
};

TEST(FieldDialogCancel, WithChangesCancelAsksAndNoKeepsTheDialog) {
    auto* dialog = new ListEditingDialog;
    guitest::DialogRun run;
    run.AnswerBoxes({wxID_NO, wxID_YES});
    bool openAfterNo = false;
    std::string textAfterNo;
    const int result = run.Run(*dialog, [&] {
        auto& edit = *static_cast<wxTextCtrl*>(dialog->FindWindow(kIdValue));
        ASSERT_TRUE(guitest::FocusOn(edit));
        guitest::TypeInto(edit, "7");
        guitest::Click(*dialog->FindWindow(wxID_CANCEL));
        guitest::PumpUntil([&] { return run.Messages().size() >= 1; });
        guitest::PumpEvents();
        openAfterNo = dialog->IsModal();
        textAfterNo = edit.GetValue().utf8_string();
        guitest::Click(*dialog->FindWindow(wxID_CANCEL));
    });
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(textAfterNo, "7.0");
    ASSERT_EQ(run.Messages().size(), 2u);
    EXPECT_EQ(run.Messages()[0], "変更を無効にしてよろしいですか");
    EXPECT_EQ(result, wxID_CANCEL);
    dialog->Destroy();
}

// A slow click on Cancel: the button is pressed, held while the toolkit moves the focus and runs
// the field's pending check, and only then released. The value typed out of range is not checked
// (no message) and the dialog is cancelled, as with a quick click.
TEST(FieldDialogCancel, ASlowClickOnCancelChecksNoField) {
    auto* dialog = new ListEditingDialog;
    dialog->listChanged = false;
    guitest::DialogRun run;
    const int result = run.Run(*dialog, [&] {
        auto& edit = *static_cast<wxTextCtrl*>(dialog->FindWindow(kIdValue));
        ASSERT_TRUE(guitest::FocusOn(edit));
        guitest::TypeInto(edit, "11");
        wxWindow& cancel = *dialog->FindWindow(wxID_CANCEL);
        guitest::SlowClick(cancel, [&] {
            // Held: the focus has moved, the check would have run.
            EXPECT_TRUE(run.Messages().empty());
            EXPECT_EQ(wxWindow::FindFocus(), &cancel);
            EXPECT_TRUE(dialog->IsModal());
        });
    });
    EXPECT_TRUE(run.Messages().empty()) << run.Messages().front();
    EXPECT_EQ(result, wxID_CANCEL);
    dialog->Destroy();
}

}  // namespace
