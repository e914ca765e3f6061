#pragma once
// The program opened on one of the report's fixture documents, from the command line, for the tests
// of the result pane: the user picks a node of the result tree and reads the pages the pane shows.

#include <string>

#include <gtest/gtest.h>
#include <wx/weakref.h>

#include "pier/ui/frame/view/main_frame_view.h"

class wxWindow;

namespace pier::ui {
class CDisplayViewFormView;
}

namespace result_pane_test {

class ResultPaneTest : public ::testing::Test {
protected:
    // `fixture` is the file's name under tests/fixtures/report without ".zwd".
    explicit ResultPaneTest(std::string fixture = "direct_si_ed4") : fixture_(std::move(fixture)) {}
    void SetUp() override;
    void TearDown() override;

    // The program started on the fixture document (SetUp does so), and closed (TearDown does so):
    // the user quits, the document unchanged.
    void OpenProgram();
    void CloseProgram();
    // Picks result item `item` in the result tree and returns the pane that shows it, painted.
    pier::ui::CDisplayViewFormView* ShowResultItem(int item);
    // Dark pixels of the page area as it paints itself: the report's ink.
    static int InkOf(wxWindow& area);

    // The fixture document's path.
    std::string DocumentPath() const;

    wxWeakRef<pier::CMainFrame> frame_;

private:
    std::string fixture_;
};

}  // namespace result_pane_test
