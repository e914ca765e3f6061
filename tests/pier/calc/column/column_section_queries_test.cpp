// The bar-count questions of the column report on the check sections of one column.

#include "common/rc/level2/rc_section_level2_rectangle.h"
#include "common/rc/level2/rc_section_level2_rzero_rectangle.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_rounded_rectangle.h"
#include "pier/calc/column/column_section_queries.h"
#include "pier/calc/print/column_report_queries.h"
#include "pier/model/column/level2/column_level2_sections.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/structure/tarvo_struct_pier.h"
#include "pier/model/tarvo_pcalc.h"
#include "common/model/globals.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace pier::calc {
namespace {

// Gives face 0 of the section layers of the bar counts given (face 1 one layer of 5 bars).
void SetLayers(CRcBase& rc, std::initializer_list<int> counts) {
    if (CRcSteelBarDan* layout = rc.GetBarLayout(0)) {
        layout->SetLayerCount(static_cast<int>(counts.size()));
        int i = 0;
        for (int n : counts) layout->GetLayer(i++)->SetBarCount(n);
    }
    if (CRcSteelBarDan* layout = rc.GetBarLayout(1); layout != nullptr && rc.HasFourFaces() != 0) {
        layout->SetLayerCount(1);
        layout->GetLayer(0)->SetBarCount(5);
    }
}

class ColumnSectionQueries : public ::testing::Test {
protected:
    void Add(std::unique_ptr<CRcBase> rc) {
        SetLayers(*rc, {8, 12, 10});
        auto section = CPierColumnInfo::CreateSection(0);
        section->GetBentRecord()->SetSection(std::move(rc));
        model.GetColumnInfo().AddSection(std::move(section));
    }
    CTarvoPCalc model;
};

TEST_F(ColumnSectionQueries, OnlyFaceByFaceSectionsAnswerTheirMostBarsInALayer) {
    Add(std::make_unique<CRcRectangle>(1500.0, 1200.0, 0.0, 0.0));
    Add(std::make_unique<CRcCircle>(1000.0, 0.0));
    Add(std::make_unique<CRcRRectZero>(1500.0, 1200.0, 300.0, 0.0, 0.0, 0.0));
    struct Case {
        int section, face, kind27, most;
    };
    for (const Case& c : {Case{0, 0, 1, 12}, Case{0, 1, 1, 5}, Case{0, 3, 1, 0}, Case{0, 4, 1, 0}, Case{1, 0, 0, 0},
                          Case{2, 0, 1, 12}, Case{3, 0, 0, 0}, Case{-1, 0, 0, 0}}) {
        EXPECT_EQ(IsColumnSectionKind27(model, c.section), c.kind27) << c.section;
        EXPECT_EQ(GetColumnSectionMaxItem(model, c.section, c.face), c.most) << c.section << " face " << c.face;
    }
}

// The level-2 sections: the bars of a layered section are placed one by one, and its bar-position
// table has as many rows as the fullest layer of the face.
TEST_F(ColumnSectionQueries, Level2SectionsAnswerByTheirOwnShapeAndLayers) {
    const auto addLevel2 = [&](std::unique_ptr<CRcBase> rc) {
        SetLayers(*rc, {8, 12, 10});
        if (CRcSteelBarDan* lower = rc->GetBarLayout(1); lower != nullptr && lower->GetLayerCount() == 0) {
            lower->SetLayerCount(1);
            lower->GetLayer(0)->SetBarCount(5);
        }
        auto record = std::make_unique<CColumnSteelArrangeInfoLevel2>();
        record->SetSection(std::move(rc));
        model.GetColumnInfo().AddLevel2Section(std::move(record));
    };
    addLevel2(std::make_unique<CRcSectionLevel2Rectangle>(1500.0, 1200.0, 0.0, 0.0));
    addLevel2(std::make_unique<CRcCircle>(1000.0, 0.0));
    addLevel2(std::make_unique<CRcSectionLevel2RZeroRectangle>(1500.0, 1200.0, 300.0, 0.0, 0.0, 0.0));
    // A record without a section.
    model.GetColumnInfo().AddLevel2Section(std::make_unique<CColumnSteelArrangeInfoLevel2>());
    // The level-1 check sections are not asked: none is held.
    ASSERT_EQ(IsColumnSectionKind27(model, 0), 0);
    struct Case {
        int section, face, layered, rows;
    };
    for (const Case& c : {Case{0, 0, 1, 12}, Case{0, 1, 1, 5}, Case{0, 2, 1, 0}, Case{0, 4, 1, 0}, Case{0, -1, 1, 0},
                          Case{1, 0, 0, 0}, Case{2, 0, 1, 12}, Case{2, 1, 1, 5}, Case{3, 0, 0, 0}, Case{4, 0, 0, 0},
                          Case{-1, 0, 0, 0}}) {
        EXPECT_EQ(IsLevel2LayerSection(model, c.section), c.layered) << c.section;
        EXPECT_EQ(GetLevel2BarRowCount(model, c.section, c.face), c.rows) << c.section << " face " << c.face;
    }
}

TEST(ColumnFaceIndex, FacesOneToThreeStandAndAnyOtherIndexIsFaceZero) {
    for (const auto& [face, clamped] :
         std::initializer_list<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {7, 0}, {-1, 0}})
        EXPECT_EQ(ClampFaceIndex(face), clamped) << face;
}

// A stored section takes the structure's outline at its height: the column 1.5 m along the bridge
// axis and 1.2 m across gives H 1500 (the depth along the bridge axis) and B 1200 (SI, mm). A section
// stored turned (1200 × 1500), or of another width, is named with both outlines, level 1 and level 2
// alike; one that agrees is not.
TEST_F(ColumnSectionQueries, ASectionOffTheStructuresOutlineIsNamed) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    CTarvoStructPier pier;
    pier.m_dColumnHeight = 10.0;
    pier.m_dB3 = 1.5;
    pier.m_dL3 = 1.2;
    CPierColumnInfo& column = model.GetColumnInfo();
    Add(std::make_unique<CRcRectangle>(1500.0, 1200.0, 0.0, 0.0));
    EXPECT_TRUE(ColumnSectionsOffStructure(pier, column).empty());

    Add(std::make_unique<CRcRectangle>(1200.0, 1500.0, 0.0, 0.0));
    column.GetSection(1, 1)->SetStartHeight(2.5);
    auto level2 = std::make_unique<CColumnSteelArrangeInfoLevel2>();
    level2->SetSection(std::make_unique<CRcSectionLevel2Rectangle>(1500.0, 1000.0, 0.0, 0.0));
    column.AddLevel2Section(std::move(level2));
    const std::vector<std::string> messages = ColumnSectionsOffStructure(pier, column);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "柱(ﾚﾍﾞﾙ1地震時)の照査断面(柱基部から 2.500 m)の寸法(H = 1200.0, B = 1500.0)が"
                           "構造寸法(H = 1500.0, B = 1200.0)と一致しません");
    EXPECT_EQ(messages[1], "柱(ﾚﾍﾞﾙ2地震時)の照査断面(柱基部から 0.000 m)の寸法(H = 1500.0, B = 1000.0)が"
                           "構造寸法(H = 1500.0, B = 1200.0)と一致しません");
}

}  // namespace
}  // namespace pier::calc
