// The four element dialogs of the cover page editor without windows: each field's bounds and
// message, what an accepted value does to the element (columns appended or dropped, the other side
// of a picture following the bitmap's pixel ratio), and the spread width out of use while the text
// is not spread.

#include "common/report/cover/text_element.h"
#include "common/report/cover/text_element_signet.h"
#include "common/report/fonts/use_font_info.h"
#include "common/ui/cover_editor/cover_element_presenters.h"
#include "common/ui/cover_editor/cover_font_choice.h"
#include "platform/core/message_service.h"
#include "../fields/fake_field_host.h"

#include <gtest/gtest.h>

namespace {

using namespace cover_editor;
using fields::FocusPlace;
using fields_test::FakeFieldHost;

class ElementDialogs : public ::testing::Test {
protected:
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& record : boxes.Shown()) texts.push_back(record.text);
        return texts;
    }
    // Types the value into the field and leaves it for another control: whether it passed.
    static bool Enter(FakeFieldHost& host, int id, const std::string& text) {
        host.Type(id, text);
        return host.LeaveTo(id, 1);
    }

    platform::RecordingMessageService boxes;
    platform::ScopedMessageService scope{boxes};
};

TEST_F(ElementDialogs, PictureSizeRefusesTheOpenBoundsAndTheOtherSideFollowsThePixelRatio) {
    FigureSizePresenter size;
    FakeFieldHost host(size.Fields());
    // A 400 x 200 pixel bitmap shown 30 x 80 mm: the ratio is the bitmap's, not the shown one's.
    size.CopyIn(30.0, 80.0, 400, 200);
    size.Fields().Open();
    EXPECT_EQ(host.texts[FigureSizePresenter::kIdWidth], "30.0");

    EXPECT_FALSE(Enter(host, FigureSizePresenter::kIdWidth, "300"));
    EXPECT_EQ(host.texts[FigureSizePresenter::kIdWidth], "30.0");  // the value held before shows again
    EXPECT_FALSE(Enter(host, FigureSizePresenter::kIdWidth, "0"));
    EXPECT_EQ(size.Width(), 30.0);

    // Width 100 of 400 x 200 pixels: height 100 x 200 / 400 = 50.0.
    EXPECT_TRUE(Enter(host, FigureSizePresenter::kIdWidth, "100"));
    EXPECT_DOUBLE_EQ(size.Height(), 50.0);
    EXPECT_EQ(host.texts[FigureSizePresenter::kIdHeight], "50.0");
    // 299.9 passes; the height that follows (149.95) is not checked against the bounds.
    EXPECT_TRUE(Enter(host, FigureSizePresenter::kIdWidth, "299.9"));
    EXPECT_DOUBLE_EQ(size.Height(), 149.95);
    // The height 250 gives the width 500, beyond 300 mm and still taken.
    EXPECT_TRUE(Enter(host, FigureSizePresenter::kIdHeight, "250"));
    EXPECT_DOUBLE_EQ(size.Width(), 500.0);

    const std::vector<std::string> expected(2, "0.0より大300.0より小の範囲で入力してください");
    EXPECT_EQ(Shown(), expected);
    EXPECT_TRUE(size.Fields().IsModified());
}

TEST_F(ElementDialogs, SealFrameCountsOneToTenAndAcceptedValuesChangeTheFrame) {
    CTextElementSignet frame;  // four 14 mm columns, "設計" first
    frame.SetColumnTitle(1, "照査");
    StampFramePresenter dialog;
    FakeFieldHost host(dialog.Fields());
    dialog.CopyIn(&frame);
    dialog.Fields().Open();
    EXPECT_EQ(host.texts[StampFramePresenter::kIdCount], "4");
    EXPECT_EQ(host.texts[StampFramePresenter::kIdWidth], "14.0");

    EXPECT_FALSE(Enter(host, StampFramePresenter::kIdCount, "11"));
    EXPECT_FALSE(Enter(host, StampFramePresenter::kIdCount, "0"));
    EXPECT_EQ(frame.GetColumnCount(), 4u);
    EXPECT_FALSE(dialog.TakeGridChanged());

    // 4 -> 6: two more untitled columns as wide as the first; the grid is filled again.
    EXPECT_TRUE(Enter(host, StampFramePresenter::kIdCount, "6"));
    EXPECT_TRUE(dialog.TakeGridChanged());
    ASSERT_EQ(frame.GetColumnCount(), 6u);
    const auto rows = dialog.GridRows();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].title, "設計");
    EXPECT_EQ(rows[1].title, "照査");
    EXPECT_EQ(rows[5].number, "6");
    EXPECT_EQ(rows[4].title, "");
    EXPECT_EQ(rows[5].title, "");
    CTextSignetInfo added;
    ASSERT_EQ(frame.GetColumn(5, added), 1);
    EXPECT_EQ(added.m_dWidth, 14.0);
    EXPECT_DOUBLE_EQ(frame.m_dTotalWidth, 6 * 14.0);

    EXPECT_TRUE(Enter(host, StampFramePresenter::kIdCount, "1"));
    EXPECT_TRUE(Enter(host, StampFramePresenter::kIdCount, "10"));
    EXPECT_EQ(frame.GetColumnCount(), 10u);

    // Widths 3.0 to 50.0 mm, each accepted width on every column: total 10 x 50.0.
    EXPECT_FALSE(Enter(host, StampFramePresenter::kIdWidth, "50.1"));
    EXPECT_TRUE(Enter(host, StampFramePresenter::kIdWidth, "50.0"));
    EXPECT_DOUBLE_EQ(frame.m_dTotalWidth, 500.0);
    EXPECT_FALSE(Enter(host, StampFramePresenter::kIdTitleHeight, "2.9"));
    EXPECT_TRUE(Enter(host, StampFramePresenter::kIdSealHeight, "3"));
    EXPECT_EQ(frame.m_dSealHeight, 3.0);
    EXPECT_EQ(frame.m_dTitleHeight, 7.0);

    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           "1以上10以下の範囲で入力してください", "1以上10以下の範囲で入力してください",
                           "3.0以上50.0以下の範囲で入力してください", "3.0以上50.0以下の範囲で入力してください"}));
}

TEST_F(ElementDialogs, SealFrameTitleEditAloneLetsCancelCloseWithoutAsking) {
    CTextElementSignet frame;
    StampFramePresenter dialog;
    FakeFieldHost host(dialog.Fields());
    dialog.CopyIn(&frame);
    dialog.Fields().Open();
    EXPECT_FALSE(StampFramePresenter::CanEditCell(0, 1));  // the header row
    EXPECT_FALSE(StampFramePresenter::CanEditCell(2, 0));  // the numbers
    ASSERT_TRUE(StampFramePresenter::CanEditCell(2, 1));
    dialog.TakeTitle(2, "審査");
    EXPECT_EQ(frame.GetColumnTitle(1), "審査");
    EXPECT_TRUE(dialog.Fields().OnCancel());
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ElementDialogs, TextSpreadWidthRunsFromTenMillimetresToThePaperWidthWhileSpread) {
    CTextElement text;
    text.m_strText = "橋梁設計";
    TextItemPresenter dialog;
    FakeFieldHost host(dialog.Fields());
    dialog.CopyIn(&text, 210.0, 1);
    dialog.Fields().Open();
    dialog.UpdateSpreadControls();
    EXPECT_EQ(host.texts[TextItemPresenter::kIdSpreadWidth], "10.0");

    EXPECT_TRUE(Enter(host, TextItemPresenter::kIdSpreadWidth, "210.0"));
    EXPECT_EQ(text.m_dSpreadWidth, 210.0);
    EXPECT_FALSE(Enter(host, TextItemPresenter::kIdSpreadWidth, "210.1"));
    EXPECT_FALSE(Enter(host, TextItemPresenter::kIdSpreadWidth, "9.9"));
    EXPECT_EQ(text.m_dSpreadWidth, 210.0);
    const std::vector<std::string> expected(2, "10.0以上210.0以下の範囲で入力してください");
    EXPECT_EQ(Shown(), expected);

    // A bad value typed, then the box cleared: asterisks, and OK closes without a check.
    host.Type(TextItemPresenter::kIdSpreadWidth, "5");
    dialog.SetSpread(false);
    EXPECT_FALSE(dialog.SpreadEnabled());
    EXPECT_EQ(host.texts[TextItemPresenter::kIdSpreadWidth], TextItemPresenter::kPlaceholder);
    EXPECT_TRUE(dialog.OnOk());
    EXPECT_EQ(dialog.Spread(), 0);
    EXPECT_EQ(text.m_dSpreadWidth, 210.0);
    EXPECT_EQ(boxes.Shown().size(), 2u);
    // Ticked again: the width that stands shows.
    dialog.SetSpread(true);
    EXPECT_EQ(host.texts[TextItemPresenter::kIdSpreadWidth], "210.0");
}

TEST_F(ElementDialogs, TextTypedGoesIntoTheElementAndCountsAsAChange) {
    CTextElement text;
    text.m_strText = "表題";
    TextItemPresenter dialog;
    FakeFieldHost host(dialog.Fields());
    dialog.CopyIn(&text, 297.0, 0);
    dialog.Fields().Open();
    dialog.ChangeText("表題");
    EXPECT_FALSE(dialog.Fields().IsModified());
    dialog.ChangeText("表題２");
    EXPECT_EQ(text.m_strText, "表題２");
    EXPECT_TRUE(dialog.Fields().IsModified());
    boxes.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(dialog.Fields().OnCancel());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "変更を無効にしてよろしいですか");
}

TEST_F(ElementDialogs, PositionRunsFromZeroToThePaperAndLeavingForCancelSaysNothing) {
    ItemPositionPresenter position;
    FakeFieldHost host(position.Fields());
    position.CopyIn(12.0, 34.0, 210.0, 297.0);
    position.Fields().Open();
    struct Case {
        int id;
        const char* typed;
        bool passes;
    };
    const Case cases[] = {
        {ItemPositionPresenter::kIdX, "0.0", true},    {ItemPositionPresenter::kIdX, "210.0", true},
        {ItemPositionPresenter::kIdX, "-0.1", false},  {ItemPositionPresenter::kIdX, "210.1", false},
        {ItemPositionPresenter::kIdY, "297.0", true},  {ItemPositionPresenter::kIdY, "297.1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Enter(host, c.id, c.typed), c.passes);
    }
    EXPECT_EQ(position.X(), 210.0);
    EXPECT_EQ(position.Y(), 297.0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0.0以上210.0以下の範囲で入力してください",
                                                 "0.0以上210.0以下の範囲で入力してください",
                                                 "0.0以上297.0以下の範囲で入力してください"}));

    boxes.Clear();
    host.Type(ItemPositionPresenter::kIdX, "250");
    EXPECT_TRUE(host.Leave(ItemPositionPresenter::kIdX, {FocusPlace::CancelButton, 2}));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST(CoverFontChoice, SizesAreHeldWithinSixToAHundredPointsAndStoredInTenths) {
    struct Case {
        double points;
        std::int32_t stored;
    };
    for (const Case c : {Case{12.0, 120}, Case{10.5, 105}, Case{6.0, 60}, Case{100.0, 1000}, Case{3.0, 60},
                         Case{144.0, 1000}}) {
        CUseFontInfo record;
        ChosenCoverFont chosen = CoverFontToChoose(record);
        chosen.font.points = c.points;
        chosen.underline = true;
        chosen.colour = 0x0000FF;
        TakeChosenCoverFont(record, chosen);
        EXPECT_EQ(record.m_nSize, c.stored) << c.points;
        // The installed face that stood in for "ＭＳ 明朝", confirmed, leaves the stored name.
        EXPECT_EQ(record.m_strFace, "ＭＳ 明朝");
        EXPECT_EQ(record.m_bUnderline, 1);
        EXPECT_EQ(record.m_bStrikeOut, 0);
        EXPECT_EQ(record.m_nColour, 0x0000FF);
    }
    CUseFontInfo record;
    record.m_nSize = 300;
    record.m_bStrikeOut = 1;
    const ChosenCoverFont shown = CoverFontToChoose(record);
    EXPECT_DOUBLE_EQ(shown.font.points, 30.0);
    EXPECT_TRUE(shown.strikeOut);
    ChosenCoverFont other = shown;
    other.font.face = "IPAGothic";
    TakeChosenCoverFont(record, other);
    EXPECT_EQ(record.m_strFace, "IPAGothic");
    EXPECT_EQ(record.m_bStrikeOut, 1);
}

}  // namespace
