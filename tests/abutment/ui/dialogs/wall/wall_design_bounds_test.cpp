// The wall's own design data is read (abutment/calc/checks/abutment_wall_design_bounds.h) with the
// ranges its dialogs take, from the slots they edit: each section change's decided anchorage hx and
// position, its changed bars (do, and the count or the pitch the section below does not compute), and
// each hoop range's start, count and spacing. Every value is set apart so that a value read from
// another section, face, layer or range shows. What the dialogs store at their limits stays accepted.

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/calc/checks/abutment_wall_design_bounds.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/ui/dialogs/wall/change_position_presenter.h"
#include "abutment/ui/dialogs/wall/changed_rebar_presenter.h"
#include "abutment/ui/dialogs/wall/wall_hoop_presenter.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/rc_section_fixture.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/ui/fields/fake_field_host.h"
#include "platform/core/message_service.h"
#include "support/bounded_values.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace wall_design_bounds_test {
namespace {

using abutment::CAbutTWallInfo;
using abutment::CWallMomentRoot;
using input_bounds::BoundedValue;
using bounded_values_test::Find;
using bounded_values_test::ExpectTheFieldsRange;

// A section `depth` deep and `width` wide (the section's unit) with the given layers' covers on face 0
// and face 1, each layer with its own count and pitch.
std::unique_ptr<CRcRectangleDbl> Section(double depth, double width, const std::vector<double>& back,
                                         const std::vector<double>& front, int countBase, double pitchBase) {
    auto section = std::make_unique<CRcRectangleDbl>(depth, width, 0.0, 0.0);
    int n = 0;
    for (int face = 0; face < 2; ++face)
        for (double cover : face == 0 ? back : front) {
            rc_test::AddLayer(*section, face, cover, 1000.0);
            CRcSteelBarInfo* layer = section->GetBarLayer(face, section->GetLayerCount(face) - 1);
            layer->SetBarCount(countBase + n);
            layer->SetSpacing(pitchBase + n);
            ++n;
        }
    return section;
}

// The wall base and two section changes (the first below a count-input base, the second above a
// pitch-input section), and three hoop ranges.
void MakeWall(CAbutTWallInfo& wall) {
    auto base = CAbutTWallInfo::CreateSectionRoot(0);
    base->GetBentBarArrangement()->SetSection(Section(1200.0, 1000.0, {91.0}, {92.0}, 1, 1.0));
    ASSERT_EQ(wall.SetSection(std::move(base), 0), 1);

    auto first = CAbutTWallInfo::CreateSectionRoot(1);
    first->GetBentBarArrangement()->SetSection(Section(1100.0, 1000.0, {101.0}, {102.0, 103.0}, 7, 111.0));
    first->GetBentBarArrangement()->m_dValues[0] = 2.5;
    first->GetBentBarArrangement()->m_nPitchInput = 1;  // the section above takes pitches
    first->GetChangeInfo()->m_dDecidedAnchorage = 3.25;
    ASSERT_EQ(wall.SetSection(std::move(first), 1), 1);

    auto second = CAbutTWallInfo::CreateSectionRoot(1);
    second->GetBentBarArrangement()->SetSection(Section(1000.0, 1000.0, {121.0, 122.0}, {123.0}, 17, 125.0));
    second->GetBentBarArrangement()->m_dValues[0] = 4.0;
    second->GetChangeInfo()->m_dDecidedAnchorage = 4.75;
    ASSERT_EQ(wall.SetSection(std::move(second), 2), 1);

    const struct {
        double start;
        int sets;
        double spacing;
    } ranges[] = {{0.0, 4, 300.0}, {2.0, 5, 250.0}, {4.5, 6, 200.0}};
    for (const auto& r : ranges) {
        auto range = std::make_unique<CRcShearStArrInfo>();
        range->m_dStoredValue = r.start;
        range->m_nSets = r.sets;
        range->m_dSpacing = r.spacing;
        wall.InsertShearBarRange(std::move(range), static_cast<std::ptrdiff_t>(wall.GetShearBarRangeCount()));
    }
}

TEST(AbutmentInputBounds, TheWallsSectionChangesAndHoopsAreReadWithTheirDialogsRangesFromTheSlotsTheyEdit) {
    test_support::GlobalsScope globals;
    abutment::CTarvoACalc model;
    g_UnitSystem = 1;
    MakeWall(model.GetWallInfo());
    if (HasFatalFailure()) return;
    const std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);

    // The section changes: hx and the position each, nothing of the wall base.
    const struct {
        const char* name;
        double value;
        const char* unit;
    } heights[] = {{"竪壁 断面2 決定した定着位置 hx", 3.25, "m"},
                   {"竪壁 断面3 決定した定着位置 hx", 4.75, "m"},
                   {"竪壁 断面2 断面変化位置", 2.5, "m"},
                   {"竪壁 断面3 断面変化位置", 4.0, "m"},
                   {"竪壁 帯鉄筋 No.2 配筋範囲の始点", 2.0, "m"},
                   {"竪壁 帯鉄筋 No.3 配筋範囲の始点", 4.5, "m"}};
    for (const auto& h : heights) {
        const BoundedValue* v = Find(all, h.name);
        ASSERT_NE(v, nullptr) << h.name << " is not read with its range";
        EXPECT_EQ(v->value, h.value) << h.name << " is read from another section or range";
        EXPECT_EQ(v->unit, h.unit) << h.name;
        EXPECT_EQ(v->range.upper, input_bounds::kDimension.upper) << h.name << ": a height within the wall";
    }
    EXPECT_TRUE(Find(all, "竪壁 断面2 決定した定着位置 hx")->range.namesBelow) << "no calculation checks hx itself";
    // The base section's bars are the members' main bars; of its change data nothing exists to read.
    for (const BoundedValue& v : all)
        EXPECT_FALSE(v.name.rfind("竪壁 断面1 ", 0) == 0 &&
                     (v.name.find("定着位置") != std::string::npos || v.name.find("断面変化位置") != std::string::npos))
            << v.name;
    EXPECT_EQ(Find(all, "竪壁 帯鉄筋 No.1 配筋範囲の始点"), nullptr) << "the first range starts at the wall base";

    // The changed bars: section 2 (above a count-input base) by count, section 3 (above a
    // pitch-input section) by pitch; do up to the section's full depth, at least the dialog's half.
    const struct {
        const char* name;
        double value;
    } counts[] = {{"竪壁 断面2 背面側鉄筋 1段 本数", 7},
                  {"竪壁 断面2 前面側鉄筋 1段 本数", 8},
                  {"竪壁 断面2 前面側鉄筋 2段 本数", 9}},
      pitches[] = {{"竪壁 断面3 背面側鉄筋 1段 ﾋﾟｯﾁ", 125.0},
                   {"竪壁 断面3 背面側鉄筋 2段 ﾋﾟｯﾁ", 126.0},
                   {"竪壁 断面3 前面側鉄筋 1段 ﾋﾟｯﾁ", 127.0}},
      covers[] = {{"竪壁 断面2 背面側鉄筋 1段 do", 101.0}, {"竪壁 断面2 前面側鉄筋 1段 do", 102.0},
                  {"竪壁 断面2 前面側鉄筋 2段 do", 103.0}, {"竪壁 断面3 背面側鉄筋 1段 do", 121.0},
                  {"竪壁 断面3 背面側鉄筋 2段 do", 122.0}, {"竪壁 断面3 前面側鉄筋 1段 do", 123.0}};
    for (const auto& c : counts) {
        const BoundedValue* v = Find(all, c.name);
        ASSERT_NE(v, nullptr) << c.name << " is not read with its range";
        EXPECT_EQ(v->value, c.value) << c.name << " is read from another face or layer";
        ExpectTheFieldsRange(*v, abutment::ui::WallChangedRebarPresenter::kCountRange);
    }
    for (const auto& p : pitches) {
        const BoundedValue* v = Find(all, p.name);
        ASSERT_NE(v, nullptr) << p.name << " is not read with its range";
        EXPECT_EQ(v->value, p.value) << p.name << " is read from another face or layer";
        EXPECT_EQ(v->unit, "mm");
        EXPECT_EQ(v->range.upper, 1000.0) << p.name << ": the dialog's room, the section's width in mm";
    }
    for (const auto& c : covers) {
        const BoundedValue* v = Find(all, c.name);
        ASSERT_NE(v, nullptr) << c.name << " is not read with its range";
        EXPECT_EQ(v->value, c.value) << c.name << " is read from another face or layer";
        EXPECT_EQ(v->unit, "mm");
        EXPECT_EQ(v->range.lower, 0.0);
        const double depth = std::string(c.name).find("断面2") != std::string::npos ? 1100.0 : 1000.0;
        EXPECT_EQ(v->range.upper, depth) << c.name << ": the changed section's full depth";
        EXPECT_GE(v->range.upper, abutment::ui::WallChangedRebarPresenter::kDepthShare * depth);
    }
    EXPECT_EQ(Find(all, "竪壁 断面2 背面側鉄筋 1段 ﾋﾟｯﾁ"), nullptr) << "a count-input section's pitch is computed";
    EXPECT_EQ(Find(all, "竪壁 断面3 背面側鉄筋 1段 本数"), nullptr) << "a pitch-input section's count is computed";

    // The hoops: every range's count and spacing with the dialog's ranges.
    const struct {
        int no;
        double sets, spacing;
    } hoops[] = {{1, 4, 300.0}, {2, 5, 250.0}, {3, 6, 200.0}};
    for (const auto& h : hoops) {
        const std::string name = "竪壁 帯鉄筋 No." + std::to_string(h.no) + " ";
        const BoundedValue* count = Find(all, name + "本数");
        const BoundedValue* spacing = Find(all, name + "間隔");
        ASSERT_NE(count, nullptr) << name << "本数 is not read with its range";
        ASSERT_NE(spacing, nullptr) << name << "間隔 is not read with its range";
        EXPECT_EQ(count->value, h.sets) << name << "本数 is read from another range";
        EXPECT_EQ(spacing->value, h.spacing) << name << "間隔 is read from another range";
        EXPECT_EQ(spacing->unit, "mm");
        ExpectTheFieldsRange(*count, abutment::ui::WallHoopPresenter::kCountRange);
        ExpectTheFieldsRange(*spacing, abutment::ui::WallHoopPresenter::kSpacingRange);
    }
    EXPECT_TRUE(abutment::calc::AbutmentInputWithinDialogs(model));
}

// In gravitational units the section's lengths are in cm: do up to the depth in cm, the pitch (mm in
// both systems) up to the width in cm times ten, the hoop spacing in cm.
TEST(AbutmentInputBounds, TheWallsChangedBarsAndHoopsAreReadInTheSectionsUnits) {
    test_support::GlobalsScope globals;
    abutment::CTarvoACalc model;
    g_UnitSystem = 0;  // gravitational units (a new model takes the program's default)
    MakeWall(model.GetWallInfo());
    if (HasFatalFailure()) return;
    const std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);
    const BoundedValue* cover = Find(all, "竪壁 断面2 背面側鉄筋 1段 do");
    const BoundedValue* pitch = Find(all, "竪壁 断面3 背面側鉄筋 1段 ﾋﾟｯﾁ");
    const BoundedValue* spacing = Find(all, "竪壁 帯鉄筋 No.1 間隔");
    ASSERT_NE(cover, nullptr);
    ASSERT_NE(pitch, nullptr);
    ASSERT_NE(spacing, nullptr);
    EXPECT_EQ(cover->unit, "cm");
    EXPECT_EQ(pitch->unit, "mm");
    EXPECT_EQ(pitch->range.upper, 10000.0) << "a width of 1000 cm is 10000 mm of room";
    EXPECT_EQ(spacing->unit, "cm");
    // A depth that is no length a dimension allows bounds do by 1000 m (100000 cm).
    EXPECT_EQ(abutment::calc::WallChangedCoverRange(1e300, 0).upper, 100000.0);
    EXPECT_EQ(abutment::calc::WallChangedCoverRange(-5.0, 1).upper, 1000000.0);
    EXPECT_EQ(abutment::calc::WallChangedPitchRange(std::numeric_limits<double>::quiet_NaN(), 1).upper, 1000000.0);
}

// A changed layer's pitch is read from the dialog's smallest pitch up to the width; 0, a layer the
// dialog cleared, is accepted, and one below the smallest (which the dialog refuses) is named.
TEST(AbutmentInputBounds, AChangedLayersPitchIsReadFromTheDialogsSmallestAndAClearedLayerIsAccepted) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    abutment::CTarvoACalc model;
    MakeWall(model.GetWallInfo());
    if (HasFatalFailure()) return;
    CRcSteelBarInfo& layer = *model.GetWallInfo().GetSectionArrangement(2)->GetSection()->GetBarLayer(0, 0);
    const std::string name = "竪壁 断面3 背面側鉄筋 1段 ﾋﾟｯﾁ";
    const struct {
        double pitch;
        bool within;
    } rows[] = {{1000.0, true}, {1.0, true}, {0.0, true}, {0.99, false}, {1e-300, false}, {-1.0, false}};
    for (const auto& row : rows) {
        layer.SetSpacing(row.pitch);
        const std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);
        const BoundedValue* v = Find(all, name);
        ASSERT_NE(v, nullptr) << name << " is not read";
        EXPECT_EQ(v->value, row.pitch) << name << " is read from another slot";
        EXPECT_EQ(v->range.Holds(v->value), row.within)
            << "a changed layer's pitch of " << row.pitch << " mm is " << (row.within ? "refused" : "accepted")
            << " on reading; the dialog takes 0 or 1 to the width";
        if (row.pitch != 0.0) ExpectTheFieldsRange(*v, abutment::ui::WallChangedRebarPresenter::SmallestPitchOnwards(1000.0));
    }
}

// What the dialogs store at their limits is accepted on reading: hx just below the bridge seat of a
// 1000 m wall, do just below half the depth, a count of 30000, a pitch of the whole width, a hoop
// count of 9999 and a spacing just below 1000000.
TEST(AbutmentInputBounds, WhatTheWallsDialogsStoreAtTheirLimitsIsAccepted) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    platform::RecordingMessageService recorder;
    platform::ScopedMessageService scoped(recorder);
    abutment::CTarvoACalc model;
    CAbutTWallInfo& wall = model.GetWallInfo();
    MakeWall(wall);
    if (HasFatalFailure()) return;

    // hx typed in "断面変化位置の設定" of section 2.
    abutment::ui::WallChangePositionPresenter position;
    abutment::ui::WallChangePositionPresenter::Input input;
    input.previousAnchorage = 0.0;
    input.seatHeight = 1000.0;
    position.CopyIn(333, input, *wall.GetMomentRoot(1)->GetChangeInfo());
    position.SetConfirmRunner([](anchorage::AnchorPositionPresenter&) { return true; });
    fields_test::FakeFieldHost positionHost{position.Fields()};
    position.Fields().Open();
    positionHost.Type(abutment::ui::WallChangePositionPresenter::kIdHx, "999.999");
    ASSERT_TRUE(position.OnOk()) << (recorder.Shown().empty() ? "" : recorder.Shown().back().text);
    EXPECT_DOUBLE_EQ(wall.GetMomentRoot(1)->GetChangeInfo()->m_dDecidedAnchorage, 999.999);

    // The changed bars of section 2 (count input) and section 3 (pitch input).
    abutment::ui::WallChangedRebarPresenter counts;
    counts.CopyIn({"背面", "前面"}, "SD345", *wall.GetSectionArrangement(1), *wall.GetSectionArrangement(0), 1);
    ASSERT_TRUE(counts.EditDepth(0, 1, 549.9));  // below 1100 / 2
    ASSERT_TRUE(counts.EditCount(1, 1, 30000.0));
    abutment::ui::WallChangedRebarPresenter pitches;
    pitches.CopyIn({"背面", "前面"}, "SD345", *wall.GetSectionArrangement(2), *wall.GetSectionArrangement(1), 1);
    ASSERT_TRUE(pitches.EditPitch(0, 1, 1000.0));
    ASSERT_TRUE(pitches.EditDepth(1, 1, 499.9));

    // A hoop range edited in "帯鉄筋の修正".
    abutment::ui::WallHoopPresenter hoop;
    abutment::ui::WallHoopPresenter::Setup setup;
    setup.grade = "SD345";
    setup.lower = 2.0;
    setup.upper = 1000.0;
    setup.end = 999.0;
    fields_test::FakeFieldHost hoopHost{hoop.Fields()};
    hoop.CopyIn(setup, *wall.GetShearBarRange(2));
    hoop.Fields().Open();
    hoopHost.Type(abutment::ui::WallHoopPresenter::kIdCount, "9999");
    ASSERT_TRUE(hoopHost.LeaveTo(abutment::ui::WallHoopPresenter::kIdCount, abutment::ui::WallHoopPresenter::kIdSpacing));
    hoopHost.Type(abutment::ui::WallHoopPresenter::kIdSpacing, "999999.9");
    ASSERT_TRUE(hoopHost.LeaveTo(abutment::ui::WallHoopPresenter::kIdSpacing, abutment::ui::WallHoopPresenter::kIdStart));
    hoopHost.Type(abutment::ui::WallHoopPresenter::kIdStart, "998.5");
    ASSERT_TRUE(hoop.OnOk()) << (recorder.Shown().empty() ? "" : recorder.Shown().back().text);
    EXPECT_EQ(wall.GetShearBarRange(2)->m_nSets, 9999);

    const std::vector<BoundedValue> outside = input_bounds::Outside(abutment::calc::AbutmentInputValues(model));
    for (const BoundedValue& v : outside) ADD_FAILURE() << v.name << " = " << v.value << " is refused on reading";
}

}  // namespace
}  // namespace wall_design_bounds_test
