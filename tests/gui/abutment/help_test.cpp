// The abutment program's help: F1 in the main window asks the help viewer for the topic of the form
// in the form pane, the Help menu's "ﾄﾋﾟｯｸの検索(&H)" opens the book's index, a missing book is told;
// and the book the build puts beside the program (tamsolo.chm) has a page for every form the input
// tree can show, which the toolkit's help window shows.

#include <gtest/gtest.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/notebook.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "abutment/app/main_frame.h"
#include "abutment/app/tamsolo_program.h"
#include "abutment/ui/frame/input_dispatch.h"
#include "abutment/ui/frame/tree_items.h"
#include "abutment/ui/frame/view/tab_frame_view.h"
#include "common/ui/forms/form_opener.h"
#include "common/ui/forms/view/form_view.h"
#include "common/ui/frame/help_router.h"
#include "common/ui/frame/view/html_help_viewer.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/core/message_service.h"
#include "platform/core/program_folder.h"
#include "platform/ui/wx_text.h"
#include "support/globals_scope.h"

namespace {

namespace fs = std::filesystem;

// The stand-in help viewer: the context ids it knows, and what it was asked.
class TamsoloHelpRecorder : public mainframe::HelpViewer {
public:
    bool DisplayContext(const fs::path&, std::uint32_t id) override {
        asked.push_back(id);
        return known.count(id) != 0;
    }
    void DisplayContents(const fs::path&) override { others.push_back("contents"); }
    void DisplayIndex(const fs::path&) override { others.push_back("index"); }
    void DisplaySearch(const fs::path&) override { others.push_back("search"); }
    std::set<std::uint32_t> known;
    std::vector<std::uint32_t> asked;
    std::vector<std::string> others;
};

class TamsoloHelp : public ::testing::Test {
protected:
    void SetUp() override {
        book_ = fs::temp_directory_path() / ("zw-tamsolo-book-" + std::to_string(::getpid()) + ".chm");
        std::ofstream(book_) << "book";
        wxArrayString args;
        args.push_back("tamsolo");
        frame_ = abutment::StartProgram(args);
        ASSERT_TRUE(frame_);
        frame_->SetFormOpener(&opener_);
        frame_->SetHelpViewer(&viewer_);
        frame_->SetHelpFilePath(book_);
        frame_->Raise();
        guitest::PumpEvents();
    }
    void TearDown() override {
        if (frame_) {
            if (wxDocument* doc = frame_->DocManager().GetCurrentDocument()) doc->Modify(false);
            frame_->SetHelpViewer(nullptr);
            frame_->SetFormOpener(nullptr);
            frame_->Close(true);
        }
        guitest::PumpEvents();
        fs::remove(book_);
    }
    void SelectInput(int item) {
        abutment::ui::CMainTabFrame& tabs = *frame_->TabFrame();
        if (tabs.Tabs()->GetSelection() != 0) tabs.Tabs()->SetSelection(0);
        tabs.InputTree()->SelectItem(tabs.InputItem(item));
        guitest::PumpEvents();
    }
    void PressKey(int key) {
        wxUIActionSimulator sim;
        sim.Char(key);
        for (int i = 0; i < 5; ++i) {
            guitest::PumpEvents();
            wxMilliSleep(10);
        }
    }

    test_support::GlobalsScope globals_;
    fs::path book_;
    wxWeakRef<abutment::CMainFrame> frame_;
    forms::CancellingOpener opener_;
    TamsoloHelpRecorder viewer_;
};

// F1 pressed in the input tree: the topic of the form the pane shows, asked for by its id (the low
// 16 bits of id + 0x20000), for a settings form, a calculation form and the empty form of a folder.
TEST_F(TamsoloHelp, F1ShowsTheTopicOfTheFormInTheFormPane) {
    struct Case {
        int item;
        int formId;
    };
    const Case cases[] = {{9, 134}, {78, 416}, {0, 142}};
    for (const Case& c : cases) {
        SelectInput(c.item);
        ASSERT_EQ(frame_->CurrentFormId(), c.formId) << "item " << c.item;
        viewer_.asked.clear();
        viewer_.known = {static_cast<std::uint32_t>(c.formId)};
        frame_->TabFrame()->InputTree()->SetFocus();
        guitest::PumpEvents();
        PressKey(WXK_F1);
        EXPECT_EQ(viewer_.asked, (std::vector<std::uint32_t>{static_cast<std::uint32_t>(c.formId)})) << "item " << c.item;
    }
    EXPECT_TRUE(viewer_.others.empty());

    // The Help menu's "ﾄﾋﾟｯｸの検索(&H)" opens the book's index.
    ASSERT_TRUE(frame_->ProcessCommand(wxID_HELP_CONTENTS));
    EXPECT_EQ(viewer_.others, (std::vector<std::string>{"index"}));
}

// A book that is not there, or that has no topic for the form, is told in the help routine's
// message; the viewer is not asked for a missing book.
TEST_F(TamsoloHelp, AMissingBookOrAnUnknownTopicIsTold) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    SelectInput(9);
    frame_->SetHelpFilePath("/nowhere/tamsolo.chm");
    frame_->OnHelp();
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Not Exist Html Help File\n\n   File Path [ /nowhere/tamsolo.chm ]");
    EXPECT_TRUE(viewer_.asked.empty());

    frame_->SetHelpFilePath(book_);
    frame_->OnHelp();
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[1].text,
              "Error Context ID\n\n   File Path [ " + book_.string() + " ]\n  ContextID [0x20000 + 0x0086(134)]");
}

// Every form that the input tree's dispatch can show, in any design state, the report preview and
// the frame itself have a page in the book beside the program; a form's page opens in the toolkit's
// help window under the form's title.
TEST_F(TamsoloHelp, TheBookBesideTheProgramHasAPageForEveryForm) {
    const fs::path book = platform::ProgramPath().parent_path() / "tamsolo.chm";
    ASSERT_TRUE(fs::exists(book)) << book;
    mainframe::WxHtmlHelpViewer viewer(frame_, "tamsolo.hhp");
    ASSERT_TRUE(viewer.Load(book));

    std::set<int> forms = {abutment::ui::kTamsoloPreviewFormId};
    const abutment::ui::FormVariantCache noCache{-1, -1, -1};
    abutment::ui::DispatchState s;
    for (s.foundationType = 0; s.foundationType < 2; ++s.foundationType)
        for (s.edition = 0; s.edition <= 4; ++s.edition)
            for (s.stepCount = 0; s.stepCount < 2; ++s.stepCount)
                for (int flags = 0; flags < 1 << 9; ++flags) {
                    s.wallShape = flags & 1;
                    s.parapetEarthPressure = (flags >> 1) & 1;
                    s.approachSlab = (flags >> 2) & 1;
                    s.approachSlabForces = (flags >> 3) & 1;
                    s.fallPreventionDevice = (flags >> 4) & 1;
                    s.parapetAnyloads = (flags >> 5) & 1;
                    s.stepEarthPressureLevel1 = s.stepEarthPressureLevel2 = (flags >> 6) & 1;
                    s.bearingMethods = {(flags >> 7) & 1 ? 2 : 0, (flags >> 8) & 1 ? 2 : 0};
                    for (int item = 0; item < abutment::ui::kInputItemCount; ++item)
                        forms.insert(abutment::ui::DispatchInputItem(item, s, noCache).formId);
                }
    EXPECT_GE(forms.size(), 60u);
    for (int form : forms) {
        EXPECT_EQ(viewer.PageOf(static_cast<std::uint32_t>(form)), "form_" + std::to_string(form) + ".html") << form;
        EXPECT_EQ(viewer.PageOf(0x50000u | static_cast<std::uint32_t>(form)), "form_" + std::to_string(form) + ".html")
            << form;
    }
    EXPECT_EQ(viewer.PageOf(abutment::CMainFrame::kMainFrameResourceId), "index.html");
    EXPECT_EQ(viewer.PageOf(85), "") << "not the pier's frame";

    ASSERT_TRUE(viewer.DisplayContext(book, 134));
    guitest::PumpEvents();
    wxHtmlHelpWindow* window = viewer.Controller()->GetHelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetHtmlWindow()->GetOpenedPageTitle(), U("表題"));
    EXPECT_TRUE(wxGetTopLevelParent(window)->IsShown());
    guitest::SaveShot(*wxGetTopLevelParent(window), "tamsolo_help_book_form_134");
    wxGetTopLevelParent(window)->Close(true);
    guitest::PumpEvents();
}

}  // namespace
