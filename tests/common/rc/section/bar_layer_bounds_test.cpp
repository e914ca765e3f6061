// The main-bar layers a section holds are read with their ranges, each from the layer the
// arrangement dialogs edit: every layout once (one-layout shapes without a face name, two or four
// faces named), the layers in use only, do, one bar's area and the pitch from their own slots; and
// unless every value is asked for, only those outside.

#include "common/rc/section/bar_layer_bounds.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_steel_bar_info.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using input_bounds::BoundedValue;

// Layer k of face f holds do 10f + k + 1, one bar's area 100 + 10f + k, the pitch 200 + 10f + k and
// As 300 + 10f + k,
// so that a value read from another face, layer or slot shows. A layer beyond the count in use
// holds values beyond every range.
void Fill(CRcBase& section, int faces, const std::vector<int>& layersInUse) {
    for (int face = 0; face < faces; ++face) {
        section.SetLayerCount(face, layersInUse[static_cast<std::size_t>(face)]);
        for (int k = 0; k < kMaxBarLayers; ++k) {
            CRcSteelBarInfo* layer = section.GetBarLayout(face)->GetLayer(k);
            if (layer == nullptr) continue;
            const bool inUse = k < layersInUse[static_cast<std::size_t>(face)];
            layer->SetCover(inUse ? 10.0 * face + k + 1 : 1e300);
            layer->SetBarArea(inUse ? 100.0 + 10.0 * face + k : 1e300);
            layer->SetSpacing(inUse ? 200.0 + 10.0 * face + k : 1e300);
            layer->SetLayerArea(inUse ? 300.0 + 10.0 * face + k : 1e300);
        }
    }
}

struct Row {
    std::string name;
    double value;
};

std::vector<Row> Rows(const std::vector<BoundedValue>& all) {
    std::vector<Row> rows;
    for (const BoundedValue& v : all) rows.push_back({v.name, v.value});
    return rows;
}

TEST(BarLayerBounds, EachLayerInUseOfEveryLayoutIsReadOnceFromItsOwnSlots) {
    const struct {
        const char* shape;
        std::unique_ptr<CRcBase> section;
        int faces;  // the layouts filled
        std::vector<int> layers;
        std::vector<Row> expected;
    } cases[] = {
        {"single-reinforced rectangle: one layout, no face name", std::make_unique<CRcRectangleSingle>(1000.0, 2000.0, 0.0, 0.0),
         1, {2},
         {{"M 1段 do", 1.0}, {"M 1段 鉄筋1本の断面積", 100.0}, {"M 1段 ﾋﾟｯﾁ", 200.0}, {"M 1段 As", 300.0},
          {"M 2段 do", 2.0}, {"M 2段 鉄筋1本の断面積", 101.0}, {"M 2段 ﾋﾟｯﾁ", 201.0}, {"M 2段 As", 301.0}}},
        {"double-reinforced rectangle: the upper and the lower face", std::make_unique<CRcRectangleDbl>(1000.0, 2000.0, 0.0, 0.0),
         2, {1, 2},
         {{"M 上側 1段 do", 1.0}, {"M 上側 1段 鉄筋1本の断面積", 100.0}, {"M 上側 1段 ﾋﾟｯﾁ", 200.0}, {"M 上側 1段 As", 300.0},
          {"M 下側 1段 do", 11.0}, {"M 下側 1段 鉄筋1本の断面積", 110.0}, {"M 下側 1段 ﾋﾟｯﾁ", 210.0}, {"M 下側 1段 As", 310.0},
          {"M 下側 2段 do", 12.0}, {"M 下側 2段 鉄筋1本の断面積", 111.0}, {"M 下側 2段 ﾋﾟｯﾁ", 211.0}, {"M 下側 2段 As", 311.0}}},
        {"column rectangle: four faces", std::make_unique<CRcRectangle>(1000.0, 2000.0, 0.0, 0.0),
         4, {1, 0, 1, 1},
         {{"M 上側 1段 do", 1.0}, {"M 上側 1段 鉄筋1本の断面積", 100.0}, {"M 上側 1段 ﾋﾟｯﾁ", 200.0}, {"M 上側 1段 As", 300.0},
          {"M 左側 1段 do", 21.0}, {"M 左側 1段 鉄筋1本の断面積", 120.0}, {"M 左側 1段 ﾋﾟｯﾁ", 220.0}, {"M 左側 1段 As", 320.0},
          {"M 右側 1段 do", 31.0}, {"M 右側 1段 鉄筋1本の断面積", 130.0}, {"M 右側 1段 ﾋﾟｯﾁ", 230.0}, {"M 右側 1段 As", 330.0}}},
        {"circle: one layout of rings", std::make_unique<CRcCircle>(600.0, 0.0),
         1, {1},
         {{"M 1段 do", 1.0}, {"M 1段 鉄筋1本の断面積", 100.0}, {"M 1段 ﾋﾟｯﾁ", 200.0}, {"M 1段 As", 300.0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        Fill(*c.section, c.faces, c.layers);
        std::vector<BoundedValue> all;
        bar_layer_bounds::AddBarLayers(*c.section, "M", 1, true, all);
        const std::vector<Row> rows = Rows(all);
        ASSERT_EQ(rows.size(), c.expected.size()) << "a layer is read that is not in use, twice, or not at all";
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].name, c.expected[i].name) << "row " << i << " is named after another face or layer";
            EXPECT_EQ(rows[i].value, c.expected[i].value)
                << rows[i].name << " is read from another face, layer or slot";
        }
        std::vector<BoundedValue> outside;
        bar_layer_bounds::AddBarLayers(*c.section, "M", 1, false, outside);
        EXPECT_TRUE(outside.empty()) << "values within their ranges are listed where only those outside are asked for";
    }
}

TEST(BarLayerBounds, TheRangesHoldTheWidestSectionTheDialogsAllowAndNameWhatNoneLeaves) {
    // do: the column's rounded-rectangle dialog takes do below the smaller side, and a side
    // reaches 1000 m; every other dialog takes less (half the depth, the radius).
    EXPECT_EQ(bar_layer_bounds::CoverRange(1).upper, input_bounds::kDimension.upper * 1000.0) << "do in mm";
    EXPECT_EQ(bar_layer_bounds::CoverRange(0).upper, input_bounds::kDimension.upper * 100.0) << "do in cm";
    const struct {
        const char* what;
        input_bounds::Range range;
        double value;
        bool holds;
    } values[] = {
        {"do just below 1000 m", bar_layer_bounds::CoverRange(1), 999999.9, true},
        {"do of 0", bar_layer_bounds::CoverRange(1), 0.0, true},
        {"do below 0", bar_layer_bounds::CoverRange(1), -0.1, false},
        {"do of 1e300 cm", bar_layer_bounds::CoverRange(0), 1e300, false},
        {"D51 in mm2", bar_layer_bounds::BarAreaRange(1), 2027.0, true},
        {"D51 in cm2", bar_layer_bounds::BarAreaRange(0), 20.27, true},
        {"a bar of more than 1 m2 in cm2", bar_layer_bounds::BarAreaRange(0), 10000.1, false},
        {"a bar area that is not a number", bar_layer_bounds::BarAreaRange(1), std::nan(""), false},
        // The pitch of one bar on the ring of a round column of 1000 m: 2π·500 m.
        {"the longest pitch a ring holds", bar_layer_bounds::kPitch, 3141592.7, true},
        {"a pitch below 0 on a narrowed ring", bar_layer_bounds::kPitch, -1000.0, true},
        {"a pitch of 1e300 mm", bar_layer_bounds::kPitch, 1e300, false},
        {"a pitch of -1e300 mm", bar_layer_bounds::kPitch, -1e300, false},
        // The most bars a layer holds (four arcs of 30000) of the largest bar the table has, D51.
        {"120000 bars of D51 in mm2", bar_layer_bounds::LayerAreaRange(1), 120000 * 2027.0, true},
        {"a layer's As of 1e300 cm2", bar_layer_bounds::LayerAreaRange(0), 1e300, false},
    };
    for (const auto& v : values) EXPECT_EQ(v.range.Holds(v.value), v.holds) << v.what;
}

}  // namespace
