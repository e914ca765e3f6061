// What the level-2 rebar setting dialogs of a circle (805), an oval (804) and a rounded rectangle
// (381) decide without their windows: their grids, the bounds of the counts, the layer and section
// areas worked by hand, the layer count, OK and Cancel, and that the opener takes the edited copy
// only on OK.

#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_koban.h"
#include "common/rc/steel_bar_table_scope.h"
#include "common/rc/materials/steel_bar_table.h"
#include "pier/ui/dialogs/column/rebar_setting_presenter.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using pier::RebarSettingPresenter;
using Kind = RebarSettingPresenter::Kind;

const fields::FocusPlace kOnSettingGrid{fields::FocusPlace::Control, 1525};
constexpr double kAreaD25 = 506.7;
constexpr double kAreaD19 = 286.5;

class RebarSetting : public ::testing::Test {
protected:
    RebarSetting() : scope(messages), table({}) {
        g_UnitSystem = 1;
        platform::SetDefaultCaption("Velquin");
        LoadSteelBarTable();
    }
    // A layer of the single layout: name, do and bar area.
    static void SetRing(CRcBase& section, int layer, double cover, double barArea) {
        CRcSteelBarInfo& bars = *section.GetBarLayer(0, layer);
        bars.SetBarName("D25");
        bars.SetCover(cover);
        bars.SetBarArea(barArea);
    }
    editgrid::Edit Commit(RebarSettingPresenter& dialog, int row, int col, const std::string& text) {
        editgrid::Edit edit{row, col, text, false};
        dialog.ValidateEdit(edit, kOnSettingGrid);
        return edit;
    }
    std::string LastText() const { return messages.Shown().empty() ? "" : messages.Shown().back().text; }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    rc_test::SteelBarTableScope table;
};

TEST_F(RebarSetting, EachShapeHasItsColumnsAndTheDerivedOnesAreCyan) {
    CRcCircle circle(600.0, 0.0);
    circle.SetLayerCount(0, 1);
    RebarSettingPresenter c(Kind::Circle);
    c.CopyIn(circle, "SD345");
    EXPECT_EQ(c.TemplateId(), 805);
    editgrid::StyledLayout grid = c.Grid();
    EXPECT_EQ(grid.rows, 4);
    EXPECT_EQ(grid.fixedRows, 1);
    EXPECT_EQ(grid.colWidths, (std::vector<int>{500, 800, 700, 800, 900, 1000}));
    EXPECT_EQ(grid.Text(0, 4), "ﾋﾟｯﾁ(mm)");
    EXPECT_EQ(grid.Text(0, 5), "As(mm2)");
    EXPECT_EQ(grid.BackOf(1, 4), editgrid::kCyan);
    EXPECT_EQ(grid.BackOf(1, 3), editgrid::kWhite);
    EXPECT_TRUE(c.CanEdit(1, 3));
    EXPECT_FALSE(c.CanEdit(1, 4));
    EXPECT_FALSE(c.CanEdit(2, 1));  // no second layer

    CRcVKoban oval(1600.0, 800.0, 0.0, 0.0);
    RebarSettingPresenter o(Kind::Oval);
    o.CopyIn(oval, "SD345");
    grid = o.Grid();
    EXPECT_EQ(o.TemplateId(), 804);
    EXPECT_EQ(grid.fixedRows, 2);
    EXPECT_EQ(grid.rows, 5);
    EXPECT_EQ(grid.Text(0, 3), "Ｒ部(半円分)");
    EXPECT_EQ(grid.Text(0, 4), "Ｒ部(半円分)");
    EXPECT_EQ(grid.Text(1, 3), "分割");
    EXPECT_EQ(grid.Text(0, 5), "直線部(片側分)");
    EXPECT_EQ(grid.Text(0, 0), "段数");  // a single column's heading in both heading rows
    EXPECT_EQ(grid.Text(1, 0), "段数");
    for (int col : {4, 6, 7}) EXPECT_EQ(grid.BackOf(2, col), editgrid::kCyan) << col;

    CRcRRectangle rounded(1200.0, 2000.0, 300.0, 0.0, 0.0, 0.0);
    RebarSettingPresenter r(Kind::Rounded);
    r.CopyIn(rounded, "SD345");
    grid = r.Grid();
    EXPECT_EQ(r.TemplateId(), 381);
    EXPECT_EQ(grid.cols, 10);
    EXPECT_EQ(grid.Text(0, 5), "水平部(片側分)");
    EXPECT_EQ(grid.Text(0, 7), "鉛直部(片側分)");
    EXPECT_EQ(grid.colWidths, (std::vector<int>{500, 800, 700, 800, 900, 800, 900, 800, 900, 1000}));
}

TEST_F(RebarSetting, TheCountsHaveTheirLowerBoundsPerDialog) {
    CRcCircle circle(600.0, 0.0);
    circle.SetLayerCount(0, 1);
    SetRing(circle, 0, 100.0, kAreaD25);
    circle.GetBarLayer(0, 0)->SetBarCount(8);
    RebarSettingPresenter c(Kind::Circle);
    c.CopyIn(circle, "SD345");
    editgrid::Edit refused = Commit(c, 1, 3, "3");
    EXPECT_TRUE(refused.cancel);
    EXPECT_EQ(refused.text, "8");
    EXPECT_EQ(LastText(), "4以上30000以下 の範囲で入力してください");
    EXPECT_EQ(messages.Shown().back().caption, "配筋の設定");
    EXPECT_FALSE(Commit(c, 1, 3, "4").cancel);
    // Four bars on a circle of radius 600 − 100: pitch 2π·500/4, area 4 bars.
    EXPECT_NEAR(circle.GetBarLayer(0, 0)->GetSpacing(), 2 * std::numbers::pi * 500.0 / 4.0, 1e-9);
    EXPECT_NEAR(circle.GetFaceBarArea(0), 4 * kAreaD25, 1e-9);

    CRcHKoban oval(800.0, 1600.0, 0.0, 0.0);
    oval.SetLayerCount(0, 1);
    SetRing(oval, 0, 100.0, kAreaD25);
    RebarSettingPresenter o(Kind::Oval);
    o.CopyIn(oval, "SD345");
    EXPECT_TRUE(Commit(o, 2, 3, "1").cancel);
    EXPECT_EQ(LastText(), "2以上30000以下 の範囲で入力してください");
    EXPECT_FALSE(Commit(o, 2, 3, "2").cancel);

    CRcRRectangle rounded(1200.0, 2000.0, 300.0, 0.0, 0.0, 0.0);
    rounded.SetLayerCount(0, 1);
    SetRing(rounded, 0, 100.0, kAreaD25);
    RebarSettingPresenter r(Kind::Rounded);
    r.CopyIn(rounded, "SD345");
    EXPECT_FALSE(Commit(r, 2, 3, "0").cancel);
    EXPECT_EQ(messages.Shown().size(), 2u);
    EXPECT_TRUE(Commit(r, 2, 7, "30001").cancel);
    EXPECT_EQ(LastText(), "0以上30000以下 の範囲で入力してください");
    // do from 0 up to the smaller outer size, open.
    EXPECT_TRUE(Commit(r, 2, 1, "1200").cancel);
    EXPECT_EQ(LastText(), "0.0以上1200.0より小 の範囲で入力してください");
}

// Horizontal oval, D25 (506.7): 4 divisions per half circle carry 3 bars each, two half circles
// 6 bars = 3040.2; 3 horizontal divisions carry 4 bars each side, 2 × 2026.8: 7093.8 in all.
// Rounded rectangle: 1 division per quarter circle carries no bar, yet the horizontal part with
// 0 divisions carries 1 bar (its end) and the vertical one with 2 divisions 3: 2 × (506.7 + 1520.1).
TEST_F(RebarSetting, TheLayerAndSectionAreasAreThoseWorkedByHand) {
    CRcHKoban oval(800.0, 1600.0, 0.0, 0.0);
    oval.SetLayerCount(0, 1);
    SetRing(oval, 0, 100.0, kAreaD25);
    RebarSettingPresenter o(Kind::Oval);
    o.CopyIn(oval, "SD345");
    Commit(o, 2, 3, "4");
    Commit(o, 2, 5, "3");
    const auto& ring = *dynamic_cast<CRcSteelBarKobanInfo*>(oval.GetBarLayer(0, 0));
    EXPECT_EQ(ring.m_nArcBars, 8);
    EXPECT_EQ(ring.m_nHorizontalBars, 3);
    EXPECT_NEAR(ring.m_dAllArcsArea, 3040.2, 1e-9);
    EXPECT_NEAR(ring.m_dOneHorizontalArea, 2026.8, 1e-9);
    EXPECT_NEAR(ring.GetLayerArea(), 7093.8, 1e-9);
    EXPECT_NEAR(oval.GetFaceBarArea(0), 7093.8, 1e-9);
    EXPECT_EQ(o.Grid().Text(2, 7), "7093.8");

    CRcRRectangle rounded(1200.0, 2000.0, 300.0, 0.0, 0.0, 0.0);
    rounded.SetLayerCount(0, 2);
    SetRing(rounded, 0, 100.0, kAreaD25);
    SetRing(rounded, 1, 200.0, kAreaD19);
    RebarSettingPresenter r(Kind::Rounded);
    r.CopyIn(rounded, "SD345");
    Commit(r, 2, 7, "2");   // vertical: 3 bars, even without corner divisions
    const auto& first = *dynamic_cast<CRcSteelBarKobanInfo*>(rounded.GetBarLayer(0, 0));
    EXPECT_NEAR(first.GetLayerArea(), 2 * 3 * kAreaD25, 1e-9);  // no corner: no horizontal bar
    Commit(r, 2, 3, "1");
    EXPECT_EQ(first.m_nArcBars, 4);
    EXPECT_NEAR(first.m_dAllArcsArea, 0.0, 1e-12);
    EXPECT_NEAR(first.GetLayerArea(), 2 * (506.7 + 1520.1), 1e-9);
    Commit(r, 3, 3, "3");  // the second layer: 2 bars on each of 4 corners, 1 on each straight part
    const double second = 4 * 2 * kAreaD19 + 2 * (kAreaD19 + kAreaD19);
    EXPECT_NEAR(rounded.GetFaceBarArea(0), 2 * (506.7 + 1520.1) + second, 1e-9);
}

TEST_F(RebarSetting, TheSameCoverChangesNothingAndCancelAsksOnlyAfterAChange) {
    CRcCircle circle(600.0, 0.0);
    circle.SetLayerCount(0, 1);
    SetRing(circle, 0, 100.0, kAreaD25);
    RebarSettingPresenter dialog(Kind::Circle);
    dialog.CopyIn(circle, "SD345");
    Commit(dialog, 1, 1, "100.0");
    EXPECT_FALSE(dialog.IsChanged());
    EXPECT_TRUE(dialog.OnCancel());
    EXPECT_TRUE(messages.Shown().empty());
    Commit(dialog, 1, 1, "90");
    EXPECT_EQ(circle.GetBarLayer(0, 0)->GetCover(), 90.0);
    EXPECT_TRUE(dialog.IsChanged());
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(dialog.OnCancel());
    EXPECT_EQ(LastText(), "変更を無効にしてよろしいですか");
}

// The total follows the layers in use: with two layers of 8 bars and one taken away, the second's
// bars no longer count; with no bars left in use OK refuses.
TEST_F(RebarSetting, ALayerCountChangeSumsTheTotalOverTheLayersInUse) {
    CRcCircle circle(600.0, 0.0);
    circle.SetLayerCount(0, 2);
    SetRing(circle, 0, 100.0, kAreaD25);
    SetRing(circle, 1, 200.0, kAreaD19);
    RebarSettingPresenter dialog(Kind::Circle);
    dialog.CopyIn(circle, "SD345");
    Commit(dialog, 1, 3, "8");
    Commit(dialog, 2, 3, "8");
    EXPECT_NEAR(circle.GetFaceBarArea(0), 8 * (kAreaD25 + kAreaD19), 1e-9);
    dialog.SetLayerCount(1);
    EXPECT_NEAR(circle.GetFaceBarArea(0), 8 * kAreaD25, 1e-9);
    EXPECT_EQ(circle.GetLayerCount(0), 1);
    EXPECT_EQ(dialog.Grid().Text(2, 3), "");
    EXPECT_TRUE(dialog.OnOk());
    dialog.SetLayerCount(0);
    EXPECT_FALSE(dialog.OnOk());
    EXPECT_EQ(LastText(), "鉄筋が設定されていません");
    EXPECT_EQ(messages.Shown().back().icon, platform::MessageIcon::None);
}

TEST_F(RebarSetting, TheOpenerTakesTheEditedCopyOnlyOnOk) {
    std::unique_ptr<CRcBase> section = std::make_unique<CRcCircle>(600.0, 0.0);
    section->SetLayerCount(0, 1);
    SetRing(*section, 0, 100.0, kAreaD25);
    const CRcBase* original = section.get();
    auto edit = [this](bool ok) {
        return [this, ok](RebarSettingPresenter& dialog) {
            Commit(dialog, 1, 3, "12");
            return ok;
        };
    };
    EXPECT_FALSE(RebarSettingPresenter::EditSection(section, "SD345", edit(false)));
    EXPECT_EQ(section.get(), original);
    EXPECT_EQ(section->GetBarLayer(0, 0)->GetBarCount(), 0);
    EXPECT_TRUE(RebarSettingPresenter::EditSection(section, "SD345", edit(true)));
    EXPECT_NE(section.get(), original);
    EXPECT_EQ(section->GetBarLayer(0, 0)->GetBarCount(), 12);
    EXPECT_NEAR(section->GetFaceBarArea(0), 12 * kAreaD25, 1e-9);

    std::unique_ptr<CRcBase> rectangle = CreateRcSection(kRcRectangle);
    EXPECT_FALSE(RebarSettingPresenter::EditSection(rectangle, "SD345", edit(true)));
}

}  // namespace
