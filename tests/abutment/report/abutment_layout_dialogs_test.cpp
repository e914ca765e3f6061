// The abutment's report layout dialogs without their windows: the print order (dialog 378) on the
// abutment's ten chapters, the contents levels (dialog 710) and the cover page's element dialogs
// (745, 744, 649), through the presenters both programs share, under the abutment's identifiers.

#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/chapters/report_tables.h"
#include "common/model/globals.h"
#include "common/report/cover/text_element.h"
#include "common/report/cover/text_element_signet.h"
#include "common/ui/cover_editor/cover_element_presenters.h"
#include "common/ui/dialogs/print_order/print_order_presenter.h"
#include "common/ui/page_format/contents_level_presenter.h"
#include "common/ui/fields/fake_field_host.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace abutment_layout_dialogs_test {

std::string ShortTitle(int chapter) { return abutment::GetReportChapterName(chapter, 0); }
std::string LongTitle(int chapter) { return abutment::GetReportChapterName(chapter, 1); }

class AbutmentDialogs : public testing::Test {
protected:
    AbutmentDialogs() : saved_(g_AbutmentProgram) { g_AbutmentProgram = 1; }
    ~AbutmentDialogs() override { g_AbutmentProgram = saved_; }

    static std::vector<std::uint8_t> Stored(PrintOrder& order) {
        platform::Archive ar;
        order.Serialize(ar);
        return ar.Bytes();
    }

private:
    std::int32_t saved_;
};

TEST_F(AbutmentDialogs, PrintOrder378ListsTheOrderOfCheckingAndOffersNoKindForQuantitiesAndCost) {
    const PrintOrderPresenter::DialogIds& ids = PrintOrderPresenter::ProgramIds();
    EXPECT_EQ(ids.dialog, 378);
    EXPECT_EQ(ids.chapters, (std::vector<int>{1608, 1609, 1615, 1616, 1617, 1611, 1614, 1610, 1612, 1613}));
    EXPECT_EQ((std::vector<int>{ids.kindGroup, ids.summary, ids.detail, ids.list}),
              (std::vector<int>{1630, 1085, 1606, 1629}));

    abutment::CTarvoACalc model;
    PrintOrder& saved = model.GetPrintOrder();
    const std::vector<std::uint8_t> before = Stored(saved);
    PrintOrderPresenter dialog(&ShortTitle);
    dialog.CopyIn(saved);
    EXPECT_TRUE(dialog.ListLines().empty()) << "a new document lists nothing";
    EXPECT_EQ(dialog.CheckText(5), "ﾌｰﾁﾝｸﾞの設計(ﾚﾍﾞﾙ1地震)");

    dialog.OnChapterCheck(3, true);  // 胸壁の設計
    dialog.OnChapterCheck(0, true);  // 入力ﾃﾞｰﾀ
    EXPECT_EQ(dialog.ListLines(), (std::vector<std::string>{"(1)胸壁の設計", "(2)入力ﾃﾞｰﾀ"}));
    for (int chapter : {8, 9, 5}) dialog.OnChapterCheck(chapter, true);
    EXPECT_EQ(dialog.SelectedChapter(), -1) << "a check leaves no row selected";
    EXPECT_FALSE(dialog.PrintKindEnabled());

    const struct {
        int line, chapter;
        bool enabled;
        int kind;
    } rows[] = {{0, 3, true, 1}, {2, 8, false, 0}, {3, 9, false, 0}, {4, 5, true, 1}};
    for (const auto& row : rows) {
        dialog.OnSelchangePrintList(row.line);
        EXPECT_EQ(dialog.SelectedChapter(), row.chapter) << row.line;
        EXPECT_EQ(dialog.PrintKindEnabled(), row.enabled) << "1630, 1085, 1606 on row " << row.line;
        EXPECT_EQ(dialog.PrintKind(), row.kind) << row.line;
    }
    dialog.OnSelchangePrintList(4);
    dialog.OnSummaryPrint();

    // The head unchecked, then a middle one: the neighbours join.
    dialog.OnChapterCheck(3, false);
    dialog.OnChapterCheck(9, false);
    EXPECT_EQ(dialog.Result().Chapters(), (std::vector<int>{0, 8, 5}));
    EXPECT_EQ(dialog.ListLines(),
              (std::vector<std::string>{"(1)入力ﾃﾞｰﾀ", "(2)数量計算", "(3)ﾌｰﾁﾝｸﾞの設計(ﾚﾍﾞﾙ1地震)"}));

    // Cancel: the document's order is as it was; OK: its head and ten records are the dialog's.
    EXPECT_EQ(Stored(saved), before);
    saved = dialog.Result();
    EXPECT_EQ(saved.GetChapterCount(), 10);
    EXPECT_EQ(saved.GetHead(), 0);
    EXPECT_EQ(saved.IsDetailed(5), 0);
    EXPECT_EQ(Stored(saved).size(), 4u + 10 * 6 * 4) << "the head and ten records of six ints";
}

TEST_F(AbutmentDialogs, ContentsLevels710ListTheTenLongNamesAndLockTheChaptersWithoutLevels) {
    const ContentsLevelPresenter::DialogIds& ids = ContentsLevelPresenter::ProgramIds();
    EXPECT_EQ(ids.dialog, 710);
    EXPECT_STREQ(ids.caption, "目次ﾚﾍﾞﾙの設定");
    EXPECT_EQ(ids.grid, 1376);

    abutment::CTarvoACalc model;
    std::vector<CContentsLevelInfo> levels = model.GetPrintForm().GetContentsLevels();
    ContentsLevelPresenter dialog(levels, &LongTitle);
    const editgrid::StyledLayout layout = dialog.Layout();
    EXPECT_EQ(layout.rows, 11);
    std::vector<std::string> titles;
    for (const auto& cell : layout.cells)
        if (cell.col == 0 && cell.row > 0) titles.push_back(cell.text);
    ASSERT_EQ(titles.size(), 10u);
    EXPECT_EQ(titles[0], "入力データ");
    EXPECT_EQ(titles[6], "フーチングの設計(レベル２地震動)");
    EXPECT_EQ(titles[9], "概算工費");

    std::string list;
    for (int chapter = 0; chapter < 10; ++chapter) {
        const bool locked = chapter <= 1 || chapter >= 8;
        EXPECT_EQ(layout.BackOf(chapter + 1, 0), locked ? 0xFFFF00 : editgrid::kWhite) << chapter;
        EXPECT_EQ(layout.BackOf(chapter + 1, 1), locked ? 0xFFFF00 : editgrid::kWhite) << chapter;
        EXPECT_EQ(dialog.BeforeEdit(chapter + 1, 1, list), !locked) << chapter;
    }
    ASSERT_TRUE(dialog.BeforeEdit(3, 1, list)) << "底版中心作用力 offers levels 0 and 1";
    EXPECT_EQ(list, ContentsLevelPresenter::LevelList(CContentsLevelInfo(1, 1)));
    dialog.AfterEdit(3, 0);
    dialog.OnOk();
    EXPECT_EQ(levels[2].m_nDisplayLevel, 0);
    EXPECT_EQ(levels[0], CContentsLevelInfo(0, 0));
}

TEST_F(AbutmentDialogs, CoverElementDialogsKeepTheirBoundsUnderTheAbutmentsIds) {
    using namespace cover_editor;
    platform::RecordingMessageService boxes;
    platform::ScopedMessageService scope{boxes};
    const auto enter = [](fields_test::FakeFieldHost& host, int id, const std::string& text) {
        host.Type(id, text);
        return host.LeaveTo(id, 1);
    };
    const CoverDialogIds& ids = ProgramCoverDialogIds();
    EXPECT_EQ((std::vector<int>{ids.sizeDialog, ids.stampDialog, ids.textDialog, ids.positionDialog, ids.editorDialog,
                                ids.editorMenu}),
              (std::vector<int>{745, 744, 649, 247, 698, 103}));

    // 745: 150 mm wide of a 400 × 200 pixel picture is 150 × 200 / 400 = 75.0 mm high, in 1634.
    FigureSizePresenter size;
    fields_test::FakeFieldHost sizeHost(size.Fields());
    size.CopyIn(30.0, 15.0, 400, 200);
    size.Fields().Open();
    EXPECT_TRUE(enter(sizeHost, 2176, "150"));
    EXPECT_EQ(sizeHost.texts[1634], "75.0");
    EXPECT_FALSE(enter(sizeHost, 2176, "300"));
    EXPECT_TRUE(enter(sizeHost, 2176, "299.9"));
    EXPECT_DOUBLE_EQ(size.Width(), 299.9);

    // 744: eleven frames refused, ten taken; the width field is 1635.
    CTextElementSignet frame;
    StampFramePresenter stamp;
    fields_test::FakeFieldHost stampHost(stamp.Fields());
    stamp.CopyIn(&frame);
    stamp.Fields().Open();
    EXPECT_EQ(stampHost.texts[1635], "14.0");
    EXPECT_FALSE(enter(stampHost, 1725, "11"));
    EXPECT_TRUE(enter(stampHost, 1725, "10"));
    EXPECT_EQ(frame.GetColumnCount(), 10u);

    // 649: unchecking 1967 takes the width 1968 out of use and shows twenty asterisks in it.
    CTextElement text;
    TextItemPresenter item;
    fields_test::FakeFieldHost textHost(item.Fields());
    item.CopyIn(&text, 210.0, 1);
    item.Fields().Open();
    item.UpdateSpreadControls();
    EXPECT_EQ(textHost.texts[1968], "10.0");
    item.SetSpread(false);
    EXPECT_EQ(textHost.texts[1968], "********************");

    std::vector<std::string> shown;
    for (const auto& record : boxes.Shown()) shown.push_back(record.text);
    EXPECT_EQ(shown, (std::vector<std::string>{"0.0より大300.0より小の範囲で入力してください",
                                               "1以上10以下の範囲で入力してください"}));
}

}  // namespace abutment_layout_dialogs_test
