// Printed details an engineer reads across: the saved abutments (saved_abutments.h) with every
// calculation run again as the menus run it, and each printed value checked against what it labels,
// worked by hand where it is a number:
//   - the parapet's shear table prints the bars' allowable σsa the check of each case took;
//   - a footing shear case the check leaves out prints its case's moment (not 0.0) beside the "-";
//   - a wall face that no case puts in tension prints "-" for its governing case;
//   - no printed number is a negative zero ("-0.0");
//   - the footing's minimum-rebar block prints Mc = σbt·Zc of its printed σbt.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/chapters/footing/footing_level1_chapter.h"
#include "abutment/report/chapters/parapet/parapet_chapter.h"
#include "abutment/report/chapters/wall/wall_chapter.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/report/pages/print_page_manage_root.h"
#include "tests/abutment/report/fixtures/saved/saved_abutments.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "tests/abutment/report/support/grabbed_tables.h"
#include "tests/abutment/report/support/printed_report.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace abutment_printed_details_test {
namespace {

using saved_abutments::Fixture;
using Grab = report_test::GrabbedTables;

constexpr int kParapet = 3, kWall = 4, kFootingLevel1 = 5;

std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

class PrintedDetails : public testing::Test {
protected:
    PrintedDetails() : surface(graphics::MapMode::Text, 600) {}

    // The saved abutment changed as its dialogs store a change, every calculation run again.
    void Open(Fixture fixture, const std::function<void(abutment::CTarvoACalc&)>& change = nullptr) {
        ASSERT_TRUE(saved_abutments::Open(fixture, document));
        if (change) change(document.GetModel());
        std::string why;
        ASSERT_TRUE(saved_abutments::Recalculate(document, &why)) << why;
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
    }
    abutment::CTarvoACalc& Model() { return document.GetModel(); }

    // Paginates chapter `index` and prints every page of it into grab.
    void PrintChapter(int index) {
        const auto observe = [&](report::TableObserver* o) {
            if (index == kParapet) {
                auto& parapet = *dynamic_cast<abutment::ParapetChapter*>(report.Chapter(kParapet));
                parapet.Sections().SetObserver(o);
                parapet.Sections().ShearTables().SetObserver(o);
                parapet.Sections().BendingTables().SetObserver(o);
            } else if (index == kWall) {
                dynamic_cast<abutment::WallChapter*>(report.Chapter(kWall))->SetObserver(o);
            } else {
                dynamic_cast<abutment::FootingLevel1Chapter*>(report.Chapter(kFootingLevel1))->SetObserver(o);
            }
        };
        document.SetOutputMode(abutment::CTamsoloDoc::kOutputPrinting);
        ASSERT_TRUE(report.Context().Page().SetupPrintMetrics(surface, Model().GetPrintForm(), nullptr));
        CPrintPageManageRoot& pages = report.Context().Pages();
        pages.SetPrintSetActive(true);
        pages.RemoveAllPages();
        pages.RemoveAllContents();
        pages.m_nChapterCounter = index + 1;
        observe(&grab);
        ASSERT_TRUE(report.Chapter(index)->Paginate(&surface));
        grab = Grab{};
        for (int n = 0; n < pages.GetPageCount(); ++n) {
            CPrintPageManageInfo record;
            pages.GetPage(n, record);
            EXPECT_TRUE(report.Chapter(index)->PrintPage(surface, record));
        }
        observe(nullptr);
    }
public:
    // The row of a grabbed table whose cells hold `symbol`, or null.
    static const std::vector<std::string>* RowOf(const Grab::Grid& table, const std::string& symbol) {
        for (const auto& row : table)
            for (std::size_t c = 0; c < std::min<std::size_t>(row.size(), 4); ++c)
                if (row[c] == symbol) return &row;
        return nullptr;
    }

protected:
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface;
    abutment::CTamsoloDoc document;
    abutment::AbutmentReport report{document};
    Grab grab;
};

// An approach slab on a seat behind the parapet, as the parapet's sheets store it: the front face is
// then checked in the ordinary case and the back face in the seismic one.
void ApproachSlabOnASeat(abutment::CTarvoACalc& m) {
    abutment::CParapetInfo& p = m.GetParapetInfo();
    p.m_nApproachSlab = 1;
    p.m_nApproachSlabForces = 0;
    p.m_dHR1 = 0.4;
    p.m_dHR2 = 0.2;
    p.m_dHR3 = 0.2;
    p.m_dBR = 0.4;
    p.m_dLo = 5.0;
    p.m_dL = 3.5;
    p.m_dW1 = 5.0;
    p.m_dW2 = 10.0;
}

// The parapet's shear table prints, in the σsa row of every checked case, the bars' allowable that
// case's check took (SD345): ordinary 180 × 1.0 = 180.000 N/mm²; seismic (the back face with an
// approach slab) 200 × 1.5 = 300.000 N/mm². Never 0.000.
std::vector<std::string> PrintedParapetSigmaSa(const Grab& grab) {
    std::vector<std::string> printed;
    for (const Grab::Grid& table : grab.tables) {
        const auto* sa = PrintedDetails::RowOf(table, "@RD[σ][sa]");
        const auto* tauM = PrintedDetails::RowOf(table, "@RD[τ][m]");
        if (sa == nullptr || tauM == nullptr) continue;  // not a shear case table
        for (std::size_t c = 4; c < sa->size(); ++c)
            if (Trimmed((*sa)[c]) != "-") printed.push_back(Trimmed((*sa)[c]));
    }
    return printed;
}

TEST_F(PrintedDetails, TheParapetsShearTablePrintsTheBarsAllowableOfItsOrdinaryCase) {
    Open(Fixture::StartDirect);
    PrintChapter(kParapet);
    EXPECT_EQ(PrintedParapetSigmaSa(grab), (std::vector<std::string>{"180.000"}))
        << "the back face's shear table does not print the σsa 180 × 1.0 its ordinary case took";
}

TEST_F(PrintedDetails, TheParapetsShearTablePrintsTheBarsAllowableOfItsSeismicCase) {
    Open(Fixture::StartDirect, ApproachSlabOnASeat);
    PrintChapter(kParapet);
    EXPECT_EQ(PrintedParapetSigmaSa(grab), (std::vector<std::string>{"180.000", "300.000"}))
        << "with an approach slab the front face (ordinary, 180 × 1.0) and the back face (seismic, 200 × 1.5) "
           "do not print the σsa their checks took";
}

// Every column of a footing shear case table prints the moment of its case at the position, the
// total M of the case's force summary printed above the table: a case the check leaves out (its
// moment at the wall face puts the other side's bars in tension) too, beside its other rows' "-"
// (it printed 0.0 there).
TEST_F(PrintedDetails, AFootingShearCaseLeftOutPrintsTheMomentOfItsForceSummary) {
    Open(Fixture::StartPiles);
    PrintChapter(kFootingLevel1);
    std::vector<std::string> summaryMoments;  // the "合 計" rows' M since the last shear table
    int leftOut = 0, checked = 0;
    for (const Grab::Grid& table : grab.tables) {
        const auto* m = RowOf(table, "Ｍ");
        const auto* tauM = RowOf(table, "@RD[τ][m]");
        if (m == nullptr || tauM == nullptr) {
            for (const auto& row : table)
                if (!row.empty() && row.size() >= 3 && Trimmed(row[0]).find("合") == 0 &&
                    Trimmed(row[0]).find("計") != std::string::npos)
                    summaryMoments.push_back(Trimmed(row.back()));
            continue;
        }
        const std::size_t cases = m->size() - 4;
        if (summaryMoments.size() >= cases) {
            const std::vector<std::string> own(summaryMoments.end() - static_cast<std::ptrdiff_t>(cases),
                                               summaryMoments.end());
            for (std::size_t c = 0; c < cases; ++c) {
                const bool left = Trimmed((*tauM)[c + 4]) == "-";
                (left ? leftOut : checked) += 1;
                EXPECT_EQ(Trimmed((*m)[c + 4]), own[c])
                    << (left ? "a shear case left out" : "a checked shear case") << " prints M " << (*m)[c + 4]
                    << ", not its case's total moment " << own[c] << " printed in the forces above";
            }
        }
        summaryMoments.clear();
    }
    EXPECT_GT(leftOut, 0) << "the pile abutment's level-1 shear tables leave no case out";
    EXPECT_GT(checked, 0);
}

// A wall face whose bars no case puts in tension (the pile abutment's front face) has no governing
// case: its line over the bending and the shear overview reads "[竪壁前面側]  -  ｹｰｽ : -", not a row
// of asterisks; the back face names its case.
TEST_F(PrintedDetails, AWallFaceWithoutAGoverningCasePrintsADash) {
    Open(Fixture::StartPiles);
    PrintChapter(kWall);
    int overviews = 0;
    for (const Grab::Grid& table : grab.tables) {
        if (table.size() != 2 || table[0].size() != 5 || table[0][0] != "竪壁基部作用力") continue;
        ++overviews;
        EXPECT_EQ(table[0][1], "[竪壁前面側]");
        EXPECT_EQ(table[0][2], " -  ｹｰｽ");
        EXPECT_EQ(table[0][4], "-") << "the front face without a governing case prints \"" << table[0][4] << "\"";
        EXPECT_EQ(table[1][1], "[竪壁背面側]");
        EXPECT_EQ(table[1][2].find("ｹｰｽ") != std::string::npos && table[1][2] != " -  ｹｰｽ", true)
            << "the back face's governing case is not named: " << table[1][2];
    }
    EXPECT_EQ(overviews, 2) << "the bending and the shear overview each print the governing cases";
}

// No number of the pile abutments' whole reports prints as a negative zero: a pile reaction's moment
// of −0.03 kN·m, or −(0.0 × 4) for the pile heads' moments, prints "0.0" (36 cells printed "-0.0").
TEST_F(PrintedDetails, NoPrintedNumberIsANegativeZero) {
    const std::regex negativeZero(R"((^|[^0-9.])-0(\.0+)?(e[+-]?[0-9]+)?([^0-9.]|$))");
    for (const Fixture fixture : {Fixture::StartPiles, Fixture::EndPiles, Fixture::StartDirect}) {
        SCOPED_TRACE(saved_abutments::FixtureName(fixture));
        abutment::CTamsoloDoc whole;
        ASSERT_TRUE(saved_abutments::Open(fixture, whole));
        const report_test::PrintedReport printed = report_test::PrintWholeReport(whole);
        ASSERT_TRUE(printed.printed);
        int found = 0;
        for (const auto& [chapter, texts] : printed.chapters)
            for (const std::string& text : texts.texts)
                if (std::regex_search(text, negativeZero) && ++found <= 5)
                    ADD_FAILURE() << "chapter " << chapter << " prints a negative zero: \"" << text << "\"";
        EXPECT_EQ(found, 0) << "texts printing a negative zero";
    }
}

// The footing's minimum-rebar block at the wall face of start_direct prints σbt, Zc and Mc; Mc is
// the printed σbt times the printed Zc: σbt = 0.23·24^(2/3) = 1.9137 → 1.914 N/mm², the footing
// 11.0 m wide and 1.5 m thick: Zc = 11.0·1.5²/6 = 4.1250 m³, Mc = 1.914·4.1250·1000 = 7895.25
// → 7895.3 kN·m (printed 7893.9 of the unrounded σbt before).
TEST_F(PrintedDetails, TheFootingsCrackingMomentIsThePrintedStrengthTimesTheModulus) {
    Open(Fixture::StartDirect);
    PrintChapter(kFootingLevel1);
    int blocks = 0;
    for (const Grab::Grid& table : grab.tables) {
        const auto *mc = RowOf(table, "@RD[Ｍ][c]"), *bt = RowOf(table, "@RD[σ][bt]"), *zc = RowOf(table, "@RD[Ｚ][c]");
        if (mc == nullptr || bt == nullptr || zc == nullptr) continue;
        for (std::size_t c = 4; c < mc->size(); ++c) {
            if (Trimmed((*mc)[c]) == "-" || Trimmed((*zc)[c]) != "4.1250") continue;
            ++blocks;
            EXPECT_EQ(Trimmed((*bt)[c]), "1.914") << "σbt = 0.23·24^(2/3)";
            EXPECT_EQ(Trimmed((*mc)[c]), "7895.3") << "Mc is not the printed σbt 1.914 × Zc 4.1250 = 7895.3 kN·m";
        }
    }
    EXPECT_GT(blocks, 0) << "no minimum-rebar block of the 1.5 m footing section printed";
}

}  // namespace
}  // namespace abutment_printed_details_test
