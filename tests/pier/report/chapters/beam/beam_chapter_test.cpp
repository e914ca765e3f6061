// Chapter 3 "梁の設計" on the fixtures: its sections and (beam, direction) blocks, their pages and
// records, the contents entries, the result-pane items, and how the switches of the cap beam (bending
// and shear checks per beam and direction, detail print, the level-2 check, the edition) shape it.

#include "pier/report/chapters/steps/step_chapter_run.h"

#include "common/model/globals.h"
#include "common/report/format/contents_level_info.h"
#include "common/report/layout/page_device.h"
#include "common/report/layout/report_page.h"
#include "common/report/pages/print_page_manage_root.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/report/chapters/beam/beam_chapter.h"
#include "pier/report/pier_report_context.h"

#include <algorithm>
#include <regex>

namespace report_test {
namespace {

using report_fixtures::Fixture;

std::unique_ptr<report::ChapterWriter> MakeBeam(pier::PierReportContext& context) {
    return std::make_unique<pier::BeamChapter>(context);
}

// Headings of every level, "1-2-1-1 .鉛直方向の設計" included.
std::vector<std::string> AllHeadings(const std::vector<PrintedPage>& pages) {
    static const std::regex heading(R"(^[0-9]+(-[0-9]+){0,3} \..+|^§.+)");
    std::vector<std::string> found;
    for (const PrintedPage& page : pages)
        for (const std::string& text : page.texts)
            if (std::regex_match(text, heading)) found.push_back(text);
    return found;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}
int CountOf(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

class BeamChapterTest : public testing::Test {
public:
    void Open(Fixture fixture) {
        run = std::make_unique<StepChapterRun>(fixture);
        g_CodeEdition = 4;
    }
    pier::CTarvoPCalc& Model() { return run->Model(); }
    pier::CPierBeamInfo& Beam() { return Model().GetBeamInfo(); }
    bool Print() {
        std::string failure;
        const bool ok = run->Run(MakeBeam, pages, failure);
        headings = AllHeadings(pages);
        texts = AllTexts(pages);
        return ok;
    }
    // The result pane with item `item` current.
    bool PrintItem(int item) {
        run->bench.document.SetOutputMode(pier::CVelquinDoc::kOutputResultPane);
        run->bench.context.SetCurrentResultItem(item);
        return Print();
    }
    std::vector<CContentsInfo> Contents() {
        std::vector<CContentsInfo> all;
        CPrintPageManageRoot& root = run->bench.context.Pages();
        for (int i = 0; i < root.GetContentsCount(); ++i) {
            CContentsInfo c;
            root.GetContents(i, c);
            all.push_back(c);
        }
        return all;
    }
    std::vector<std::string> ContentTitles() {
        std::vector<std::string> titles;
        for (const CContentsInfo& c : Contents()) titles.push_back(std::to_string(c.m_nLevel) + ":" + c.m_strTitle);
        return titles;
    }
    // Pages whose record opens at (section, beam, direction, item).
    int PagesAt(int section, int beam, int direction, int item) {
        int n = 0;
        for (const PrintedPage& p : pages)
            if (p.record.m_nStartSection == section && p.record.Position(3) == beam &&
                p.record.Position(4) == direction && p.record.Position(5) / 1000 == item)
                ++n;
        return n;
    }

    std::unique_ptr<StepChapterRun> run;
    std::vector<PrintedPage> pages;
    std::vector<std::string> headings, texts;
};

TEST_F(BeamChapterTest, EveryBlockOpensItsPageUnderItsHeadingsAndContents) {
    Open(Fixture::DirectSi4);
    ASSERT_TRUE(Print());
    EXPECT_EQ(headings, (std::vector<std::string>{
                            "§1.梁の設計", "1-1 .設計条件", "1-2 .曲げモーメントに対する照査", "1-2-1 .左側の梁",
                            "1-2-1-1 .鉛直方向の設計", "1-2-1-2 .水平方向の設計",
                            "1-2-1-3 .レベル２地震時に対する照査(水平方向)", "1-2-2 .右側の梁",
                            "1-2-2-1 .鉛直方向の設計", "1-2-2-2 .水平方向の設計",
                            "1-2-2-3 .レベル２地震時に対する照査(水平方向)", "1-3 .せん断力に対する照査",
                            "1-3-1 .左側の梁", "1-3-1-1 .鉛直方向の設計", "1-3-1-2 .水平方向の設計",
                            "1-3-1-3 .レベル２地震時に対する照査(水平方向)", "1-3-2 .右側の梁",
                            "1-3-2-1 .鉛直方向の設計", "1-3-2-2 .水平方向の設計",
                            "1-3-2-3 .レベル２地震時に対する照査(水平方向)"}));
    // The chapter, each (beam, direction) block and the level-2 check begin a page; the first page
    // of a block carries section, beam, direction and item in its record.
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages[0].record.m_nStartSection, 0);
    for (int beam = 0; beam < 2; ++beam)
        for (int direction = 0; direction < 2; ++direction) {
            SCOPED_TRACE(beam * 2 + direction);
            EXPECT_EQ(PagesAt(1, beam, direction, 0), 1);  // self weight, part 0
            EXPECT_EQ(PagesAt(2, beam, direction, 0), 1);  // shear positions
        }
    EXPECT_EQ(PagesAt(1, 0, 1, 6), 1);  // the level-2 check of each beam
    EXPECT_EQ(PagesAt(1, 1, 1, 6), 1);
    const std::regex blockHeading(R"(^1-[23][ -].*)");
    for (const PrintedPage& p : pages) {
        const bool blockStart = p.record.m_nStartSection > 0 && p.record.Position(5) == 0;
        if (blockStart) {
            EXPECT_TRUE(std::regex_match(p.texts.front(), blockHeading)) << p.texts.front();
        }
    }
    EXPECT_EQ(ContentTitles(), (std::vector<std::string>{
                                   "0:梁の設計", "1:設計条件", "1:曲げモーメントに対する照査", "2:左側の梁", "3:鉛直方向",
                                   "3:水平方向", "2:右側の梁", "3:鉛直方向", "3:水平方向", "1:せん断力に対する照査",
                                   "2:左側の梁", "3:鉛直方向", "3:水平方向", "2:右側の梁", "3:鉛直方向",
                                   "3:水平方向"}));
    // An entry stands on the page its heading prints on.
    for (const CContentsInfo& c : Contents()) {
        if (c.m_strTitle == "せん断力に対する照査") {
            EXPECT_TRUE(PageHas(pages[static_cast<std::size_t>(c.m_nPageNumber - 1)], "1-3 .せん断力に対する照査"));
        }
    }
}

TEST_F(BeamChapterTest, ContentsGoAsDeepAsThePageFormatSays) {
    Open(Fixture::DirectSi4);
    CPrintFormInfo& format = Model().GetPrintForm();
    format.RemoveAllContentsLevels();
    for (int chapter = 0; chapter <= 3; ++chapter) format.AddContentsLevel(CContentsLevelInfo(1, 3));
    run->bench.context.Page().Format() = format;
    ASSERT_TRUE(Print());
    EXPECT_EQ(ContentTitles(), (std::vector<std::string>{"0:梁の設計", "1:設計条件", "1:曲げモーメントに対する照査",
                                                         "1:せん断力に対する照査"}));
}

// One case of the switches: what it changes and what then must hold.
struct SwitchCase {
    const char* name;
    std::function<void(BeamChapterTest&)> set;
    std::function<void(BeamChapterTest&)> check;
};

TEST_F(BeamChapterTest, SwitchesShapeTheChapter) {
    const std::vector<SwitchCase> cases = {
        {"no bending check: the shear section follows the conditions as section 2",
         [](BeamChapterTest& t) {
             for (int b = 0; b < 2; ++b) t.Beam().SetMomentEnabled(b, 0, 0);
         },
         [](BeamChapterTest& t) {
             EXPECT_FALSE(Has(t.headings, "1-2 .曲げモーメントに対する照査"));
             EXPECT_TRUE(Has(t.headings, "1-2 .せん断力に対する照査"));
             EXPECT_FALSE(Has(t.ContentTitles(), "1:曲げモーメントに対する照査"));
         }},
        {"only the right beam is checked: its heading takes number 1",
         [](BeamChapterTest& t) { t.Beam().SetMomentEnabled(0, 0, 0); },
         [](BeamChapterTest& t) {
             EXPECT_TRUE(Has(t.headings, "1-2-1 .右側の梁"));
             EXPECT_FALSE(Has(t.headings, "1-2-1 .左側の梁"));
             EXPECT_EQ(t.PagesAt(1, 0, 0, 0), 0);
         }},
        {"summary print: section data and checks only, the level-2 check from its section data",
         [](BeamChapterTest& t) { t.run->SetDetail(3, false); },
         [](BeamChapterTest& t) {
             EXPECT_EQ(CountOf(t.texts, "(1)躯体自重による作用力"), 0);
             EXPECT_EQ(CountOf(t.texts, "(1)応力計算結果"), 0);
             EXPECT_EQ(t.PagesAt(1, 0, 0, 3), 1);
             EXPECT_EQ(t.PagesAt(1, 0, 1, 9), 1);
             EXPECT_TRUE(Has(t.headings, "1-2-1-3 .レベル２地震時に対する照査(水平方向)"));
             EXPECT_TRUE(Has(t.headings, "1-2-1-1 .鉛直方向の設計"));
         }},
        {"no horizontal bending check: no level-2 items",
         [](BeamChapterTest& t) {
             for (int b = 0; b < 2; ++b) t.Beam().SetMomentEnabled(b, 1, 0);
         },
         [](BeamChapterTest& t) {
             EXPECT_FALSE(Has(t.headings, "1-2-1-3 .レベル２地震時に対する照査(水平方向)"));
             EXPECT_FALSE(Has(t.headings, "1-2-1-2 .水平方向の設計"));
         }},
        {"editions before H8: no correction factors",
         [](BeamChapterTest& t) {
             g_CodeEdition = 2;
             t.Beam().m_bLevel2 = 0;
         },
         [](BeamChapterTest& t) { EXPECT_EQ(CountOf(t.texts, "■補正係数"), 0); }},
        {"from H8 each direction has its correction factors",
         [](BeamChapterTest&) {},
         [](BeamChapterTest& t) { EXPECT_GE(CountOf(t.texts, "■補正係数"), 4); }},
        {"shear switched on but not calculated: no shear section and no entry",
         [](BeamChapterTest& t) { t.Model().SetCalcDone(0x2, 0); },
         [](BeamChapterTest& t) {
             EXPECT_FALSE(Has(t.headings, "1-3 .せん断力に対する照査"));
             EXPECT_FALSE(Has(t.ContentTitles(), "1:せん断力に対する照査"));
             for (const PrintedPage& p : t.pages) EXPECT_LT(p.record.m_nStartSection, 2);
         }},
        {"a direction without load cases: no force tables, results or correction factors",
         [](BeamChapterTest& t) {
             t.Beam().m_cases[1].RemoveAllCases();
             t.Beam().m_bLevel2 = 0;
             // A direction without cases has no results.
             for (int b = 0; b < 2; ++b) {
                 t.Beam().GetMomentRoot(b, 1)->DeleteResults();
                 for (std::size_t i = 0; i < t.Beam().GetShearRoot(b, 1)->GetCount(); ++i)
                     t.Beam().GetShearRoot(b, 1)->GetItem(static_cast<std::ptrdiff_t>(i))->DeleteResults();
             }
         },
         [](BeamChapterTest& t) {
             EXPECT_EQ(t.PagesAt(1, 0, 1, 2), 0);
             EXPECT_EQ(t.PagesAt(2, 0, 1, 3), 0);
             EXPECT_EQ(CountOf(t.texts, "■補正係数"), 2);
         }},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(Fixture::DirectSi4);
        c.set(*this);
        ASSERT_TRUE(Print());
        c.check(*this);
    }
    g_CodeEdition = 4;
}

TEST_F(BeamChapterTest, ResultPaneItemsShowTheirSections) {
    Open(Fixture::DirectSi4);
    ASSERT_TRUE(PrintItem(18));
    EXPECT_EQ(headings, (std::vector<std::string>{"§1.梁の設計", "1-1 .設計条件"}));
    // The right beam's block alone, under its beam heading (the section heading goes with the left
    // beam's first block).
    ASSERT_TRUE(PrintItem(22));
    EXPECT_EQ(headings.front(), "1-2-2 .右側の梁");
    EXPECT_FALSE(Has(headings, "1-2-1 .左側の梁"));
    ASSERT_TRUE(PrintItem(23));
    EXPECT_EQ(headings.front(), "1-3 .せん断力に対する照査");
    EXPECT_TRUE(Has(headings, "1-3-1 .左側の梁"));
    for (const CContentsInfo& c : Contents()) EXPECT_EQ(c.m_nResultItem, 23);

    // Without bending checks the pane keeps the shear section's number 3; the left beam's bending
    // items fail.
    Open(Fixture::DirectSi4);
    Beam().SetMomentEnabled(0, 0, 0);
    EXPECT_FALSE(PrintItem(19));
    EXPECT_FALSE(PrintItem(21));
    ASSERT_TRUE(PrintItem(22));
    EXPECT_TRUE(Has(headings, "1-2-2 .右側の梁"));
    Beam().SetMomentEnabled(1, 0, 0);
    ASSERT_TRUE(PrintItem(24));
    EXPECT_EQ(headings.front(), "1-3-2 .右側の梁");
}

TEST_F(BeamChapterTest, ResultPaneDrawsWhatPrintDrawsForTheSameBlocks) {
    // Print pages of (section, beam), then the pane's pages of the item that shows them.
    struct ItemCase {
        int item;
        int section;
        int beam;
    };
    for (const ItemCase& c : {ItemCase{18, 0, -1}, ItemCase{21, 1, 0}, ItemCase{22, 1, 1}, ItemCase{23, 2, 0},
                              ItemCase{24, 2, 1}}) {
        SCOPED_TRACE(c.item);
        Open(Fixture::DirectSi4);
        ASSERT_TRUE(Print());
        std::vector<std::vector<std::string>> printed;
        for (const PrintedPage& p : pages)
            if (p.record.m_nStartSection == c.section && (c.beam < 0 || p.record.Position(3) == c.beam))
                printed.push_back(p.texts);
        ASSERT_FALSE(printed.empty());
        ASSERT_TRUE(PrintItem(c.item));
        std::vector<std::vector<std::string>> shown;
        for (const PrintedPage& p : pages) shown.push_back(p.texts);
        // The pane's first page of the conditions opens with the chapter title, as print does.
        EXPECT_EQ(shown, printed);
    }
}

}  // namespace
}  // namespace report_test

namespace report_test {
namespace {

// On a short page body the blocks split into many more pages, each resumed from its record: every
// heading still prints once, in order, and every page prints something.
TEST(BeamChapterShortPaper, ShortPagesResumeFromTheirRecords) {
    StepChapterRun run(Fixture::DirectSi4);
    // A body about 120 mm high on A4.
    run.Model().GetPrintForm().m_dTopMargin = 80.0;
    run.Model().GetPrintForm().m_dBottomMargin = 80.0;
    run.bench.StartRun();
    std::vector<PrintedPage> pages;
    std::string failure;
    ASSERT_TRUE(run.Run(MakeBeam, pages, failure)) << failure;
    StepChapterRun tall(Fixture::DirectSi4, 2000.0);
    std::vector<PrintedPage> one;
    ASSERT_TRUE(tall.Run(MakeBeam, one, failure)) << failure;
    EXPECT_GT(pages.size(), one.size());
    EXPECT_EQ(AllHeadings(pages), AllHeadings(one));
    for (const PrintedPage& p : pages) EXPECT_FALSE(p.texts.empty()) << p.record.m_nStartSection;
}

}  // namespace
}  // namespace report_test
