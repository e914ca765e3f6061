#pragma once
// Both programs' main window as a user meets it: its title and File menu, and what New, Open, Exit
// and a document named on the command line do. The cases (main_window_cases.cpp) are the same for
// both; each program's GUI suite runs them on its own program (pier/ and abutment/
// main_window_test.cpp), as each program registers its classes under names the other's share.

#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <wx/arrstr.h>
#include <wx/docview.h>
#include <wx/weakref.h>

#include "platform/ui/documents/sdi_doc_manager.h"
#include "platform/ui/documents/sdi_frame.h"

namespace guitest {

struct MenuItem {
    int id;
    const char* label;
    bool enabled;
};

// What the main window of one program shows.
struct Program {
    const char* name;
    std::function<platform::SdiFrame*(const wxArrayString&)> start;
    const char* appTitle;
    const char* windowTitle;
    wxClassInfo* documentClass;
    std::vector<const char*> menus;
    std::vector<MenuItem> fileMenu;
};

class MainWindow : public ::testing::TestWithParam<Program> {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::SdiDocManager& Manager() { return frame_->DocManager(); }
    wxDocument* Document() { return Manager().GetCurrentDocument(); }
    wxString Untitled() const;

    // What a click on a menu item does: the frame runs the item's command (if it is enabled).
    bool Choose(int command) { return frame_->ProcessCommand(command); }
    // The program closed and started again; as at a first start, with no window size kept in the
    // user's settings, where asked.
    void Restart(bool asFirstStart);

    wxWeakRef<platform::SdiFrame> frame_;
};

// The name of a case's program in the test's name.
inline std::string ProgramName(const ::testing::TestParamInfo<Program>& info) { return info.param.name; }

}  // namespace guitest
