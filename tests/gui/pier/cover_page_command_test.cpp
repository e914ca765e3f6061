// The cover layout editor as the page-format sheet's cover/contents page opens it ("詳細..." of the
// cover), through the program's opener seam: the page's cover and geometry reach the editor, the
// default cover is built for the paper, Cancel hands nothing back and OK the edited layout.

#include "common/report/cover/text_element.h"
#include "common/ui/cover_editor/view/cover_page_dlg.h"
#include "common/ui/page_format/view/page_format_sheet.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/sheets/sheet_commands.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace {

using namespace pier::ui;

class CoverPageCommand : public ::testing::Test {
protected:
    test_support::GlobalsScope globals;
    guitest::OpenerRun run;
};

TEST_F(CoverPageCommand, TheSheetsSeamOpensTheEditorOnTheCoverAndItsOkHandsTheLayoutBack) {
    // What the cover/contents page hands the seam: its cover (not laid out yet) and the geometry.
    CoverEditorBlock block;
    block.elements.m_strTitleText = "橋脚の設計";
    block.frameStyle = 1;
    block.top = block.bottom = block.left = block.right = 30.0;
    forms::WxFormOpener opener(nullptr);
    int answer = 0;
    std::size_t seen = 0;
    std::int32_t styleSeen = -1;
    ASSERT_TRUE(run.Run([&] { answer = forms::OpenDialog(opener, kCoverPageDialog, block); }, [&](wxDialog& d) {
        auto& editor = dynamic_cast<cover_editor::CCoverPageDlg&>(d);
        seen = editor.Editor().Elements().Elements().size();
        styleSeen = editor.Editor().FrameStyle();
        guitest::Click(*d.FindWindow(wxID_CANCEL));  // nothing changed: closes without a question
    }));
    EXPECT_EQ(answer, forms::kIdCancel);
    EXPECT_EQ(seen, 4u);  // the default cover, built for the paper as the editor opened
    EXPECT_EQ(styleSeen, 1);
    EXPECT_EQ(block.elements.m_bBuilt, 0);
    EXPECT_TRUE(block.elements.Elements().empty());
    EXPECT_TRUE(run.Messages().empty());

    ASSERT_TRUE(run.Run([&] { answer = forms::OpenDialog(opener, kCoverPageDialog, block); },
                        [&](wxDialog& d) { guitest::Click(*d.FindWindow(wxID_OK)); }));
    EXPECT_EQ(answer, forms::kIdOk);
    EXPECT_EQ(block.elements.m_bBuilt, 1);
    ASSERT_EQ(block.elements.Elements().size(), 4u);
    EXPECT_EQ(static_cast<const CTextElement&>(*block.elements.Elements()[3]).m_strText, "橋脚の設計");
}

}  // namespace
