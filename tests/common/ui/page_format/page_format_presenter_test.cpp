// The page-format sheet without its windows: the minimum top and bottom margins worked out by hand,
// the margin page's refusals on OK with their texts, the number fields' ranges and messages, a
// pending field checked on OK whatever has the focus, enable rules and pictures, the cover editor's
// geometry and copy, the contents levels, the question of a changed cover page, and the copy in and
// back.

#include "../fields/fake_field_host.h"
#include "common/report/format/print_form_info.h"
#include "common/ui/page_format/page_format_sheet_presenter.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using fields_test::FakeFieldHost;

// Holds one whole sheet with its inputs, the format and the paper. A test adjusts those two first
// and then calls Open, which copies them into the pages; after that, changes to format or paper no
// longer matter to the sheet. Tests reach a page either by setting its members directly or by
// typing through a fake host, which runs the field checks.
class PageFormatSheet : public ::testing::Test {
protected:
    PageFormatSheet()
        : scope(messages),
          numbers(sheet.PageNumbers().Fields()),
          margins(sheet.Margins().Fields()),
          texts(sheet.HeaderFooter().Fields()),
          fonts(sheet.Fonts().Fields()) {
        // With all four texts empty, page numbers alone decide whether there is a header or a
        // footer, until a test adds a text.
        format.m_strHeaderOdd.clear();
        format.m_strHeaderEven.clear();
        format.m_strFooterOdd.clear();
        format.m_strFooterEven.clear();
        format.m_bPageNumbering = 1;
        // Positions 0 to 2 are at the top and count as a header, 3 to 5 are at the bottom and
        // count as a footer.
        format.m_nPageNumberPosition = 4;  // 下－中央
        format.m_headerFont.m_nSize = 100;  // 10 pt
        format.m_footerFont.m_nSize = 85;
        format.m_dHeaderDistance = 5.0;
        format.m_dFooterDistance = 2.0;
        paper.width = 210.0;
        paper.height = 297.0;
        paper.top = 10.0;
        paper.bottom = 8.0;
        paper.left = paper.right = 4.0;
    }
    // CopyIn comes first so that the fields open on the copied values. All six pages are opened,
    // because the sheet's OK covers pages the user never visited.
    void Open() {
        sheet.CopyIn(format, paper, "橋脚の設計");
        for (int tab = 0; tab < 6; ++tab) sheet.Page(tab).Fields().Open();
    }
    // Gives an empty string when nothing was shown, so a missing message fails a comparison
    // instead of calling back() on an empty vector.
    std::string LastText() const { return messages.Shown().empty() ? std::string() : messages.Shown().back().text; }

    // Members are built in the order declared here and destroyed in reverse: the recorder must
    // exist before the scope that installs it and outlive it.
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    CPrintFormInfo format;
    PaperMetrics paper;
    PageFormatSheetPresenter sheet;
    // Declared after the sheet, since each host is built on the fields of one of its pages.
    FakeFieldHost numbers, margins, texts, fonts;
};

// By hand: header 100 tenths of a point = 10 pt × 0.35277… mm = 3.5278 mm, + distance 5 + the
// printer's top 10 = 18.528 mm. The footer: 85 × 0.035277… = 2.9986 + 2 + 8 = 12.999 mm.
TEST_F(PageFormatSheet, MinimumMarginsCountTheHeaderAndFooterRoomsAboveThePrintersMargins) {
    Open();
    const struct {
        const char* what;
        int position;
        const char* headerText;
        const char* footerText;
        double top, bottom;
    } cases[] = {
        {"numbers at the bottom, no texts: top is the printer's alone", 4, "", "", 10.0, 12.999},
        {"numbers at 上－右端 (2) count as a header", 2, "", "", 18.528, 8.0},
        {"numbers at 下－左端 (3) count as a footer", 3, "", "", 10.0, 12.999},
        {"an even header text makes a header", 5, "", "", 10.0, 12.999},
        {"a footer text and top numbers: both", 0, "", "設計計算書", 18.528, 12.999},
    };
    // Position and footer text are set on two different pages, and the minimum appears on a third
    // only after RecomputeMinimumMargins. The expected values are rounded to three decimals, hence
    // the tolerance of half a thousandth.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sheet.PageNumbers().pageNumberPosition = c.position;
        sheet.HeaderFooter().footerOdd = c.footerText;
        sheet.RecomputeMinimumMargins();
        EXPECT_NEAR(sheet.Margins().minTop, c.top, 5e-4);
        EXPECT_NEAR(sheet.Margins().minBottom, c.bottom, 5e-4);
    }
    sheet.HeaderFooter().footerOdd.clear();
    sheet.PageNumbers().pageNumberPosition = 4;
    // The numbers are back at the bottom and the footer text is gone, so the 18.528 can come only
    // from the even header text: a text on even pages alone is enough to reserve the room.
    sheet.HeaderFooter().headerEven = "偶数ﾍｯﾀﾞ";
    sheet.RecomputeMinimumMargins();
    EXPECT_NEAR(sheet.Margins().minTop, 18.528, 5e-4);
    // Page numbers off: positions no longer count.
    sheet.HeaderFooter().headerEven.clear();
    sheet.PageNumbers().pageNumbering = 0;
    sheet.PageNumbers().pageNumberPosition = 1;
    sheet.RecomputeMinimumMargins();
    // No font size or distance enters the sum any more, so the results are exactly the printer's
    // 10 and 8.
    EXPECT_DOUBLE_EQ(sheet.Margins().minTop, 10.0);
    EXPECT_DOUBLE_EQ(sheet.Margins().minBottom, 8.0);
}

TEST_F(PageFormatSheet, TheMarginPageRefusesOkInTheOrderOfItsChecks) {
    format.m_nPageNumberPosition = 1;  // 上－中央: a header of 18.528 mm
    Open();
    // Each case breaks one check and satisfies the others. Width: 210 - 40 - 30.5 = 139.5, below
    // 140. Height: 297 - 100 - 67.5 = 129.5, below 130. In the third, 18.5 is below the unrounded
    // minimum of 18.528, although the message rounds both to 18.5. In the last, 7.9 is below the
    // printer's 8.0, as no footer adds to it.
    const struct {
        double top, bottom, left, right;
        const char* message;
    } cases[] = {
        {30.0, 30.0, 40.0, 30.5, "横方向の印刷可能範囲が小さすぎます\n現在値:139.5mm\n最小値:140.0mm(以上)"},
        {100.0, 67.5, 30.0, 30.0, "縦方向の印刷可能範囲が小さすぎます\n現在値:129.5mm\n最小値:130.0mm(以上)"},
        {18.5, 30.0, 30.0, 30.0, "ﾍﾟｰｼﾞ番号/ﾍｯﾀﾞを考慮した上ﾏｰｼﾞﾝが小さすぎます\n現在値:18.5mm\n最小値:18.5mm(以上)"},
        {30.0, 7.9, 30.0, 30.0, "ﾍﾟｰｼﾞ番号/ﾌｯﾀを考慮した下ﾏｰｼﾞﾝが小さすぎます\n現在値:7.9mm\n最小値:8.0mm(以上)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The values go straight into the page, so no typed text is pending and OnOk gets as far
        // as the margin page's own checks.
        MarginPage& page = sheet.Margins();
        page.top = c.top;
        page.bottom = c.bottom;
        page.left = c.left;
        page.right = c.right;
        EXPECT_FALSE(sheet.Sheet().OnOk());
        EXPECT_EQ(sheet.Sheet().FailedPage(), 1);
        EXPECT_EQ(LastText(), c.message);
        EXPECT_EQ(messages.Shown().back().icon, platform::MessageIcon::Warning);
    }
    // 18.6 clears 18.528, and a bottom of 8.0 equals its minimum: the limit itself is accepted.
    // Left and right keep the 30.0 of the last case.
    sheet.Margins().top = 18.6;
    sheet.Margins().bottom = 8.0;
    EXPECT_TRUE(sheet.Sheet().OnOk());
}

// Without a printer (10000 mm paper, margins -1) only the header and footer checks can fail, and
// every margin down to -1.0 is taken.
TEST_F(PageFormatSheet, WithoutAPrinterMarginsDownToMinusOneAreTaken) {
    paper = PaperMetrics();
    // Numbers at the bottom leave the top minimum at the paper's -1, so a top margin of -1 can
    // pass OK. The footer needs 2.9986 + 2 - 1, about 4.0 mm, which is why the bottom is set to
    // 5.0 further down.
    format.m_nPageNumberPosition = 4;
    Open();
    margins.Type(MarginPage::kIdTop, "-1");
    EXPECT_TRUE(margins.LeaveTo(MarginPage::kIdTop, MarginPage::kIdBottom));
    margins.Type(MarginPage::kIdLeft, "-1.1");
    EXPECT_FALSE(margins.LeaveTo(MarginPage::kIdLeft, MarginPage::kIdRight));
    EXPECT_EQ(LastText(), "-1.0 から 1000.0 の範囲で入力してください");
    // Replaces the refused text, which would otherwise still be pending and stop OnOk. This one is
    // never left; OnOk itself takes it over.
    margins.Type(MarginPage::kIdLeft, "999.9");
    sheet.Margins().bottom = 5.0;
    EXPECT_TRUE(sheet.Sheet().OnOk()) << LastText();
    EXPECT_DOUBLE_EQ(sheet.Margins().top, -1.0);
}

TEST_F(PageFormatSheet, NumberFieldsKeepTheirRangesAndMessages) {
    Open();
    // First page number: -10 ≤ n < 10000, the value stored first.
    const struct {
        const char* typed;
        bool passes;
    } firsts[] = {{"9999", true}, {"-10", true}, {"10000", false}, {"-11", false}};
    for (const auto& c : firsts) {
        SCOPED_TRACE(c.typed);
        numbers.Type(PageNumberPage::kIdFirstPage, c.typed);
        EXPECT_EQ(numbers.LeaveTo(PageNumberPage::kIdFirstPage, PageNumberPage::kIdFirstChapter), c.passes);
    }
    EXPECT_EQ(LastText(), "-10 から 10000 の範囲で入力してください");
    // The refused number stays in the page and in the edit because this field stores before it
    // checks. Code reading firstPageNumber after a refusal must expect a value out of range; the
    // line pitch below behaves the other way round.
    EXPECT_EQ(sheet.PageNumbers().firstPageNumber, -11);
    EXPECT_EQ(numbers.texts[PageNumberPage::kIdFirstPage], "-11");

    // Line pitch: 3.0 and 30.0 taken; 2.9 refused before it is stored, the old value shows again.
    EXPECT_EQ(fonts.texts[FontPage::kIdLinePitch], "12.0");
    // Both limits are accepted. 30.0 comes last and so is the old value that the refused 2.9 falls
    // back to.
    for (const char* typed : {"3.0", "30.0"}) {
        fonts.Type(FontPage::kIdLinePitch, typed);
        EXPECT_TRUE(fonts.LeaveTo(FontPage::kIdLinePitch, 1260));
    }
    fonts.Type(FontPage::kIdLinePitch, "2.9");
    EXPECT_FALSE(fonts.LeaveTo(FontPage::kIdLinePitch, 1260));
    EXPECT_EQ(LastText(), "3.0以上30.0以下の範囲で入力してください");
    EXPECT_EQ(sheet.Fonts().linePitch, 30.0);
    EXPECT_EQ(fonts.texts[FontPage::kIdLinePitch], "30.0");

    // A header distance typed and then Cancel clicked: no message.
    const std::size_t before = messages.Shown().size();
    texts.Type(HeaderFooterPage::kIdHeaderDistance, "100.1");
    // 100.1 is above the limit of 100.0, but focus moving to the Cancel button skips the check, so
    // the user isn't held back by a value about to be thrown away. It isn't stored either: the
    // distance remains 5.0.
    EXPECT_TRUE(texts.Leave(HeaderFooterPage::kIdHeaderDistance, {fields::FocusPlace::CancelButton, 2}));
    EXPECT_TRUE(sheet.Sheet().OnCancel(2));
    EXPECT_EQ(messages.Shown().size(), before);
    EXPECT_EQ(sheet.HeaderFooter().headerDistance, 5.0);
}

TEST_F(PageFormatSheet, SixPagesWithTheHeaderAndFontPagesOwnIndices) {
    ASSERT_EQ(sheet.Sheet().PageCount(), 6);
    EXPECT_EQ(sheet.HeaderFooter().OwnIndex(), 2);
    EXPECT_EQ(sheet.Fonts().OwnIndex(), 4);
    // Compares addresses: both ways of reaching a page must give the same object, or values set
    // through the presenter would be missed by the sheet's OK.
    for (int tab = 0; tab < 6; ++tab) EXPECT_EQ(&sheet.Sheet().Page(tab), &sheet.Page(tab));
    EXPECT_STREQ(PageFormatSheetPresenter::kTabs[2], "ﾍｯﾀﾞ/ﾌｯﾀ");
    EXPECT_STREQ(PageFormatSheetPresenter::kTabs[4], "ﾌｫﾝﾄ");
}

TEST_F(PageFormatSheet, TheCoverEditorGetsTheGeometryAsItStandsAndAChangedCoverAsksOnCancel) {
    format.m_nFrameStyle = 2;
    Open();
    sheet.Margins().top = 25.0;
    sheet.Margins().right = 12.5;
    sheet.Frame().frameStyle = 1;
    // Copies what the margin and frame pages hold now, without waiting for OK. The two margins not
    // touched here still equal the format's.
    sheet.PassPageGeometry();
    const CoverContentsPage& cover = sheet.CoverContents();
    EXPECT_EQ(cover.frameStyle, 1);
    EXPECT_EQ(cover.top, 25.0);
    EXPECT_EQ(cover.bottom, format.m_dBottomMargin);
    EXPECT_EQ(cover.left, format.m_dLeftMargin);
    EXPECT_EQ(cover.right, 12.5);

    // Tab 5 is the cover/contents page. Receiving the geometry must not mark it as changed, or
    // every Cancel would ask.
    EXPECT_TRUE(sheet.Sheet().OnCancel(5)) << "unchanged: no question";
    EXPECT_TRUE(messages.Shown().empty());
    sheet.CoverContents().SetChanged();
    // No means the changes are kept, so OnCancel returns false and the sheet stays open.
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(sheet.Sheet().OnCancel(5));
    EXPECT_EQ(LastText(), "変更を無効にしてよろしいですか");
}

TEST_F(PageFormatSheet, EveryValueGoesInAndComesBackAfterOk) {
    format.m_strHeaderOdd = "ﾍｯﾀﾞ奇数";
    format.m_strFooterEven = "ﾌｯﾀ偶数";
    format.m_nFrameWidth = 7;
    format.m_dLinePitch = 14.0;
    // Empties the list first, so that the two records added next are at index 0 and 1.
    format.RemoveAllContentsLevels();
    format.AddContentsLevel(CContentsLevelInfo(2, 3));
    format.AddContentsLevel(CContentsLevelInfo(0, 0));
    Open();
    EXPECT_EQ(sheet.CoverContents().cover.m_strTitleText, "橋脚の設計");
    EXPECT_EQ(sheet.HeaderFooter().headerOdd, "ﾍｯﾀﾞ奇数");
    sheet.Frame().frameWidth = 9;
    sheet.Fonts().bodyFont.m_nSize = 105;
    sheet.CoverContents().contentsLevels[0].m_nDisplayLevel = 1;
    sheet.PageNumbers().pageNumberPattern = "- ? -";
    ASSERT_TRUE(sheet.Sheet().OnOk()) << LastText();
    // Starts with the format's own values, so the new frame width, body font size and number
    // pattern can only have come from the sheet through CopyBack.
    CPrintFormInfo back(format);
    sheet.CopyBack(back);
    EXPECT_EQ(back.m_nFrameWidth, 9);
    EXPECT_EQ(back.m_bodyFont.m_nSize, 105);
    EXPECT_EQ(back.GetPageNumberFormat(), "- ? -");
    EXPECT_EQ(back.GetOddHeaderText(), "ﾍｯﾀﾞ奇数");
    EXPECT_EQ(back.GetEvenFooterText(), "ﾌｯﾀ偶数");
    EXPECT_EQ(back.m_dLinePitch, 14.0);
    ASSERT_EQ(back.GetContentsLevels().size(), 2u);
    // Went in as (2, 3); the edit lowered the display level and left the deepest level alone.
    EXPECT_EQ(back.GetContentsLevels()[0], CContentsLevelInfo(1, 3));
    EXPECT_EQ(back.GetContentsLevels()[1], CContentsLevelInfo(0, 0));
    EXPECT_EQ(back.m_coverElements.m_strTitleText, "橋脚の設計");
}

}  // namespace

namespace {

// The page-number page's check boxes take their number fields out of use: a refused value typed
// before the box was cleared goes back to the last accepted one and never reaches OK.
TEST_F(PageFormatSheet, UncheckedNumberingTakesItsFieldsOutOfUse) {
    format.m_bPageNumbering = 1;
    format.m_bChapterNumbering = 1;
    format.m_nFirstPageNumber = 3;
    Open();
    PageNumberPage& page = sheet.PageNumbers();
    // Brings the fields in line with the two check boxes as loaded; SetPageNumbering and
    // SetChapterNumbering later do so for their own box.
    page.UpdateFieldsInUse();
    EXPECT_TRUE(page.PageNumberControlsEnabled());
    EXPECT_TRUE(page.ChapterControlsEnabled());

    // Typed but not left, so 20000 is still pending when the box is cleared. Taking the field out
    // of use drops it and the page is back at the 3 it was opened with.
    numbers.Type(PageNumberPage::kIdFirstPage, "20000");
    page.SetPageNumbering(false);
    EXPECT_FALSE(page.PageNumberControlsEnabled());
    EXPECT_FALSE(sheet.PageNumbers().Fields().IsFieldInUse(PageNumberPage::kIdFirstPage));
    // The two boxes are independent: the chapter field remains in use until its own box is
    // cleared.
    EXPECT_TRUE(sheet.PageNumbers().Fields().IsFieldInUse(PageNumberPage::kIdFirstChapter));
    EXPECT_EQ(page.firstPageNumber, 3);
    page.SetChapterNumbering(false);
    EXPECT_FALSE(page.ChapterControlsEnabled());
    EXPECT_FALSE(sheet.PageNumbers().Fields().IsFieldInUse(PageNumberPage::kIdFirstChapter));
    EXPECT_TRUE(sheet.Sheet().OnOk()) << LastText();
    EXPECT_TRUE(messages.Shown().empty());

    // The spins move the shown number by one within -10..10000.
    EXPECT_EQ(PageNumberPage::Spun(1, +1), 2);
    // Steps past either end stay at that end and do not wrap round.
    EXPECT_EQ(PageNumberPage::Spun(-10, -1), -10);
    EXPECT_EQ(PageNumberPage::Spun(9999, +1), 10000) << "the spin reaches 10000; the edit's check refuses it";
    EXPECT_EQ(PageNumberPage::Spun(10000, +1), 10000);
}

TEST_F(PageFormatSheet, TheMarginHintsAndPicturesFollowThePrinterAndTheFocus) {
    paper.top = 5.0;
    paper.bottom = 4.23;
    paper.left = -1.0;
    Open();
    MarginPage& page = sheet.Margins();
    // The hint is the printer's margin to one decimal (4.23 reads 4.2), not the minimum OK checks.
    // At the bottom that minimum also counts the footer: 2.9986 + 2 + 4.23, about 9.2 mm.
    EXPECT_EQ(page.HintText(MarginPage::kIdTop), "(≧5.0)");
    EXPECT_EQ(page.HintText(MarginPage::kIdBottom), "(≧4.2)");
    EXPECT_EQ(page.HintText(MarginPage::kIdLeft), "(≧-1.0)");
    EXPECT_EQ(page.HintText(MarginPage::kIdRight), "(≧4.0)");

    EXPECT_EQ(page.PictureId(), 439) << "the top margin before any edit had the focus";
    const struct {
        int focused, picture;
    } cases[] = {{MarginPage::kIdBottom, 442}, {MarginPage::kIdLeft, 440}, {MarginPage::kIdRight, 441},
                 {MarginPage::kIdTop, 439}, {1941, 439}};
    // The focused control chooses the picture. The last id belongs to none of the four margin
    // edits and gives the top margin's picture.
    for (const auto& c : cases) {
        page.OnMarginFocused(c.focused);
        EXPECT_EQ(page.PictureId(), c.picture) << c.focused;
        EXPECT_EQ(MarginPage::PictureFile(c.picture), "bitmaps/page_format_" + std::to_string(c.picture) + ".png");
    }
    // A margin below the printer's edge is refused as it is left.
    margins.Type(MarginPage::kIdTop, "4.9");
    // Leaving the edit checks against the printer's margin, the same 5.0 as in the hint; the
    // header and footer minimum is left to OK.
    EXPECT_FALSE(margins.LeaveTo(MarginPage::kIdTop, MarginPage::kIdBottom));
    EXPECT_EQ(LastText(), "5.0 から 1000.0 の範囲で入力してください");
}

TEST_F(PageFormatSheet, TheFramePictureFollowsTheStyleAndTheWidthStaysWithinItsSpin) {
    Open();
    FramePage& page = sheet.Frame();
    const struct {
        int style, picture;
    } cases[] = {{0, 449}, {1, 447}, {2, 445}};
    for (const auto& c : cases) {
        page.ChooseStyle(c.style);
        EXPECT_EQ(page.frameStyle, c.style);
        EXPECT_EQ(page.PictureId(), c.picture);
    }
    page.frameStyle = 7;  // a stored style beyond 2 draws a box
    EXPECT_EQ(page.PictureId(), 445);
    // SetWidth pulls a value outside 0 to 100 to the nearer limit: 101 becomes 100 and -1 becomes
    // 0.
    page.SetWidth(101);
    EXPECT_EQ(page.frameWidth, 100);
    page.SetWidth(-1);
    EXPECT_EQ(page.frameWidth, 0);
}

// A distance typed and confirmed with OK at once (the focus never left the edit) is checked like
// every other page's pending field: refused, the sheet stays open on the header/footer page with
// the old value; a good one reaches the page.
TEST_F(PageFormatSheet, OkChecksAPendingDistanceWhateverHasTheFocus) {
    Open();
    // No LeaveTo follows, so the text is pending and OnOk is the first to check it.
    texts.Type(HeaderFooterPage::kIdHeaderDistance, "100.1");
    EXPECT_FALSE(sheet.Sheet().OnOk());
    EXPECT_EQ(sheet.Sheet().FailedPage(), 2);
    EXPECT_EQ(LastText(), "0.0以上100.0以下の範囲で入力してください");
    // This field checks before it stores, so the page keeps 5.0 and the edit shows it again.
    // Nothing is left pending there to block the next OK.
    EXPECT_EQ(sheet.HeaderFooter().headerDistance, 5.0);
    EXPECT_EQ(texts.texts[HeaderFooterPage::kIdHeaderDistance], "5.0");

    texts.Type(HeaderFooterPage::kIdFooterDistance, "12.5");
    EXPECT_TRUE(sheet.Sheet().OnOk()) << LastText();
    EXPECT_EQ(sheet.HeaderFooter().footerDistance, 12.5);
    // The line pitch likewise.
    PageFormatSheetPresenter other;
    // A second sheet needs its own host, attached before its pages open. Its messages still arrive
    // in the fixture's recorder through the scope.
    FakeFieldHost pitch(other.Fonts().Fields());
    other.CopyIn(format, paper, "");
    for (int tab = 0; tab < 6; ++tab) other.Page(tab).Fields().Open();
    pitch.Type(FontPage::kIdLinePitch, "30.1");
    EXPECT_FALSE(other.Sheet().OnOk());
    EXPECT_EQ(other.Sheet().FailedPage(), 4);
    EXPECT_EQ(LastText(), "3.0以上30.0以下の範囲で入力してください");
}

// Only the cover/contents page asks on Cancel: a value accepted on an edit page is given up silently.
TEST_F(PageFormatSheet, CancelAsksOnlyAfterTheCoverOrTheContentsLevelsChanged) {
    Open();
    // Accepted when left, so the page now differs from the format; even so, OnCancel asks nothing
    // with any of the first five tabs in front.
    numbers.Type(PageNumberPage::kIdFirstPage, "5");
    EXPECT_TRUE(numbers.LeaveTo(PageNumberPage::kIdFirstPage, PageNumberPage::kIdFirstChapter));
    for (int tab = 0; tab < 5; ++tab) EXPECT_TRUE(sheet.Sheet().OnCancel(tab)) << tab;
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PageFormatSheet, TheCoverEditorWorksOnACopyAndTheContentsLevelsInPlace) {
    format.m_nFrameStyle = 1;
    Open();
    CoverContentsPage& page = sheet.CoverContents();
    sheet.Margins().left = 22.5;
    // Optional, so that an editor that was never called can be told from one that got a default
    // block.
    std::optional<CoverEditorBlock> seen;
    // Cancelled: nothing comes back, nothing changed.
    EXPECT_FALSE(page.EditCover([&](CoverEditorBlock& block) {
        // Taken before the callback alters the block, so it shows what the page handed over. The
        // change on the next line is lost because the callback returns false.
        seen = block;
        block.elements.m_bBuilt = 1;
        return false;
    }));
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->frameStyle, 1);
    // The test never calls PassPageGeometry: EditCover itself must bring the margins up to date
    // before the editor sees them.
    EXPECT_EQ(seen->left, 22.5) << "the margins as they stand on the margin page";
    EXPECT_EQ(seen->top, format.m_dTopMargin);
    EXPECT_EQ(seen->elements.m_strTitleText, "橋脚の設計");
    EXPECT_EQ(page.cover.m_bBuilt, 0);
    EXPECT_FALSE(page.IsChanged());
    // An empty callback has to be caught before it is called; EditCover then returns false as if
    // cancelled.
    EXPECT_FALSE(page.EditCover({})) << "no editor: nothing opens";

    // OK: the edited layout comes back and the page counts as changed.
    EXPECT_TRUE(page.EditCover([](CoverEditorBlock& block) {
        block.elements.m_bBuilt = 1;
        return true;
    }));
    EXPECT_EQ(page.cover.m_bBuilt, 1);
    EXPECT_TRUE(page.IsChanged());

    for (int chapter = 0; chapter < 11; ++chapter) format.AddContentsLevel(CContentsLevelInfo(3, 3));
    // The first sheet's cover page already counts as changed, so a new one is needed to see the
    // flag start at false.
    PageFormatSheetPresenter other;
    other.CopyIn(format, paper, "");
    CoverContentsPage& levels = other.CoverContents();
    // Taken from the page rather than assumed to be 11, as the format may hold records from before
    // the loop.
    const std::size_t count = levels.contentsLevels.size();
    EXPECT_FALSE(levels.EditContentsLevels([](std::vector<CContentsLevelInfo>&) { return false; }));
    EXPECT_FALSE(levels.IsChanged());
    EXPECT_TRUE(levels.EditContentsLevels([](std::vector<CContentsLevelInfo>& list) {
        // The list is the page's own and not a copy as with the cover, so a callback must leave it
        // untouched when it returns false: nothing would undo its edits. at() throws if record 3
        // is missing.
        list.at(3).m_nDisplayLevel = 0;
        return true;
    }));
    EXPECT_TRUE(levels.IsChanged());
    ASSERT_EQ(levels.contentsLevels.size(), count);
    EXPECT_EQ(levels.contentsLevels[3].m_nDisplayLevel, 0);
}

}  // namespace
