#pragma once
// The pier program's main window for the form tests: a new document, the forms' dialogs answered by
// the test's script, an input item shown as a user selects it, buttons pressed as a user presses
// them, and a picture of the form when ZW_FORM_SCREENSHOTS names a folder.

#include <string>

#include <gtest/gtest.h>
#include <wx/weakref.h>

#include "pier/model/document/velquin_doc.h"
#include "common/ui/forms/form_opener.h"
#include "pier/ui/frame/view/main_frame_view.h"
#include "support/globals_scope.h"

class wxWindow;

namespace formtest {

class FormWindow : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    pier::CVelquinDoc& Doc() const { return *frame_->PierDocument(); }
    pier::CTarvoPCalc& Model() const { return Doc().GetModel(); }
    // The input item that leads to the form, selected; the form's view.
    pier::ui::FormView& Show(int formId);
    // The view as its class.
    template <class View>
    View& ShowAs(int formId) {
        auto* view = dynamic_cast<View*>(&Show(formId));
        if (view == nullptr) throw std::runtime_error("the form's view is not of the class expected");
        return *view;
    }
    // What the document's UpdateAllViews does after a change of the model made elsewhere.
    void UpdateViews();
    // A click of the button of the form in the pane.
    void Click(int buttonId);
    wxWindow* Control(int id) const;
    // The text of a static or an edit of the form.
    wxString Text(int id) const;
    // The form's picture, saved as <folder>/<name>.png when ZW_FORM_SCREENSHOTS is set.
    void Picture(const std::string& name);

    test_support::GlobalsScope globals_;
    forms::ScriptedOpener opener_;
    wxWeakRef<pier::CMainFrame> frame_;
};

}  // namespace formtest
