/*
 * Runs the pier program inside each test and drives its main window through events. SetUp starts
 * it and lends the frame the scripted opener. Show finds the input item that leads to a form and
 * selects it, and the lookups, clicks and pictures then work on the frame's current form, so Show
 * comes first in a test. Events are pumped after the actions that change the window, so that a
 * test reads the settled state.
 */
#include "form_window.h"

#include <clocale>
#include <cstdlib>
#include <stdexcept>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/notebook.h>
#include <wx/docview.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "gui/gui_test_support.h"
#include "pier/app/velquin_program.h"
#include "pier/ui/forms/view/form_view.h"
#include "pier/ui/frame/input_dispatch.h"
#include "pier/ui/frame/tree_items.h"
#include "pier/ui/frame/view/tab_frame_view.h"

namespace formtest {

void FormWindow::SetUp() {
    // Numbers are typed and compared as text such as "0.45", so the decimal sign must be a point
    // whatever the machine's locale.
    std::setlocale(LC_NUMERIC, "C.UTF-8");
    wxArrayString args;
    args.push_back("velquin");
    frame_ = pier::StartProgram(args);
    ASSERT_TRUE(frame_);
    frame_->SetSize(wxSize(1000, 760));
    frame_->SetFormOpener(&opener_);
    guitest::PumpEvents();
}

void FormWindow::TearDown() {
    // Cleared before Close, since a modified document is normally offered for saving. Doc()
    // dereferences the document, hence the null test first.
    if (frame_ && frame_->PierDocument() != nullptr) Doc().SetModifiedFlag(false);
    if (frame_) {
        // The opener belongs to the test fixture, so the frame lets go of it before closing.
        frame_->SetFormOpener(nullptr);
        frame_->Close(true);
    }
    guitest::PumpEvents();
}

pier::ui::FormView& FormWindow::Show(int formId) {
    pier::ui::CMainTabFrame& tabs = *frame_->TabFrame();
    const pier::ui::DispatchState state = pier::ui::ReadDispatchState(Model());
    // The first item whose dispatch gives formId wins. The state comes from the model at the call,
    // so model settings that steer the dispatch must be made before Show.
    for (int item = 0; item < pier::ui::kInputItemCount; ++item) {
        pier::CVelquinDoc& doc = Doc();
        if (pier::ui::DispatchInputItem(item, state, doc.FormMemory()).formId != formId) continue;
        if (tabs.Tabs()->GetSelection() != 0) tabs.Tabs()->SetSelection(0);
        // Another item first, so that the item's own form is created anew.
        tabs.InputTree()->SelectItem(tabs.InputItem(item == 10 ? 11 : 10));
        guitest::PumpEvents();
        tabs.InputTree()->SelectItem(tabs.InputItem(item));
        guitest::PumpEvents();
        if (frame_->CurrentForm() == nullptr || frame_->CurrentForm()->FormId() != formId)
            throw std::runtime_error("the item did not show its form");
        return *frame_->CurrentForm();
    }
    throw std::runtime_error("no input item leads to the form");
}

void FormWindow::UpdateViews() {
    frame_->DocManager().GetCurrentDocument()->UpdateAllViews();
    guitest::PumpEvents();
}

wxWindow* FormWindow::Control(int id) const {
    wxWindow* control = frame_->CurrentForm()->FindWindow(id);
    if (control == nullptr) throw std::runtime_error("no control " + std::to_string(id));
    return control;
}

void FormWindow::Click(int buttonId) {
    wxWindow* button = Control(buttonId);
    wxCommandEvent click(wxEVT_BUTTON, buttonId);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    guitest::PumpEvents();
}

wxString FormWindow::Text(int id) const {
    wxWindow* control = Control(id);
    // An edit's content is its value, not its label, so it is tried first.
    if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) return edit->GetValue();
    if (auto* label = dynamic_cast<wxStaticText*>(control)) return label->GetLabelText();
    return control->GetLabel();
}

void FormWindow::Picture(const std::string& name) {
    const char* folder = std::getenv("ZW_FORM_SCREENSHOTS");
    if (folder == nullptr) return;
    frame_->Raise();
    wxWindow* form = frame_->CurrentForm();
    form->Refresh();
    form->Update();
    guitest::PumpEvents();
    const wxSize size = form->GetClientSize();
    wxBitmap bitmap(size);
    wxMemoryDC memory(bitmap);
    wxClientDC screen(form);
    memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    // The bitmap must leave the memory DC before it is saved.
    memory.SelectObject(wxNullBitmap);
    bitmap.SaveFile(wxString::FromUTF8(std::string(folder) + "/" + name + ".png"), wxBITMAP_TYPE_PNG);
}

}  // namespace formtest
