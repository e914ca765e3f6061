// More of the abutment's dialogs are read with the ranges their fields take, from the slots they
// store and only where they are in use: the parapet's "任意荷重" grid, the approach slab's two forms
// of "踏掛版による作用力", "橋台背面の過載荷重の設定" with its loaded width, the backfill's slope α, and
// the wall's options Ho, La and α. Each value is set apart so that one read from another slot shows.

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/calc/checks/abutment_load_option_bounds.h"
#include "abutment/calc/checks/abutment_parapet_grid_bounds.h"
#include "abutment/calc/checks/abutment_wall_design_bounds.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/footing/horizont_endurance.h"
#include "abutment/model/loads/overload_info.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/ui/dialogs/body/soil_sheet.h"
#include "abutment/ui/dialogs/earth/footing_level2_data_presenter.h"
#include "abutment/ui/dialogs/loads_parapet/approach_slab_presenters.h"
#include "abutment/ui/dialogs/loads_parapet/overload_presenters.h"
#include "abutment/ui/dialogs/loads_parapet/parapet_grid_presenters.h"
#include "abutment/ui/sheets/wall/wall_option_presenter.h"
#include "support/bounded_values.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace load_option_bounds_test {
namespace {

using input_bounds::BoundedValue;
using bounded_values_test::Find;
using bounded_values_test::ExpectTheFieldsRange;

// Fills a model with values that differ from one another, asks AbutmentInputValues for its list,
// and compares each named entry with the presenter that edits the same field. The ranges come from
// the presenters when the test runs, so the reading and the dialogs are held to each other and not
// to limits written here. The selectors that put a field in use are set before the list is read,
// and the list is read again after each change because it is a vector returned by value. Entries
// are found by their Japanese label, so the label itself is checked too.
struct Row {
    const char* name;
    double value;
    const char* unit;
    fields::Range range;
};

// Values are compared exactly because they pass from the model to the list without arithmetic. A
// missing row ends only this helper: ASSERT_NE returns from it, the rows after it go unchecked,
// and the calling test runs on.
void ExpectRows(const std::vector<BoundedValue>& all, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        const BoundedValue* v = Find(all, row.name);
        ASSERT_NE(v, nullptr) << row.name << " is not read with its range";
        EXPECT_EQ(v->value, row.value) << row.name << " is read from another slot";
        EXPECT_EQ(v->unit, row.unit) << row.name;
        ExpectTheFieldsRange(*v, row.range);
    }
}

void ExpectNone(const std::vector<BoundedValue>& all, const char* prefix) {
    // rfind with position 0 can match only at the start, so it gives 0 for a name that begins with
    // the prefix and npos for any other. An entry with the prefix further inside its name
    // therefore passes.
    for (const BoundedValue& v : all) EXPECT_NE(v.name.rfind(prefix, 0), 0u) << v.name << " is read while not in use";
}

// Returns a reference into the editor's own spec, so the presenter that owns the editor must
// outlive the use of the range. EXPECT_NE is used because ASSERT_NE cannot stand in a function
// that returns a value.
const fields::Range& SpecOf(fields::FieldEditor& editor, int id) {
    const fields::FieldSpec* fieldSpec = editor.Spec(id);
    EXPECT_NE(fieldSpec, nullptr) << "field " << id;
    // Static, so that the reference handed back for an unknown id stays valid after the return;
    // the caller then compares with an empty range and fails there as well, without following a
    // null pointer.
    static const fields::Range none{};
    return fieldSpec != nullptr ? fieldSpec->range : none;
}

TEST(AbutmentInputBounds, TheParapetsArbitraryLoadsAndApproachSlabAreReadWithTheirDialogsRangesWhereInUse) {
    test_support::GlobalsScope globals;
    abutment::CTarvoACalc model;
    // Set before the list is read, since each entry's unit follows it: 1 gives kN and kN/m2 here,
    // and 0 gives tf further down.
    g_UnitSystem = 1;
    abutment::CParapetInfo& p = model.GetParapetInfo();
    // Slot 0 is the load for the front reinforcement and slot 1 the one for the back. H is 11 and
    // 12 and y is 1.3 and 1.4, so swapped slots, or H read for y, would show.
    p.m_anyloads[0].m_dH = 11.0, p.m_anyloads[1].m_dH = 12.0, p.m_anyloads[0].m_dY = 1.3, p.m_anyloads[1].m_dY = 1.4;
    p.m_dLo = 5.1, p.m_dW1 = 5.2, p.m_dW2 = 5.3, p.m_dKh = 0.25, p.m_dRv = 101.0, p.m_dRh = 102.0;

    // Both selectors are off while the values above stay stored, so the absence of the entries can
    // come only from the selectors and not from empty fields.
    p.m_nAnyloads = 0;
    p.m_nApproachSlab = 0;
    std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);
    ExpectNone(all, "ﾊﾟﾗﾍﾟｯﾄ 任意荷重");
    ExpectNone(all, "踏掛版");

    p.m_nAnyloads = 1;
    p.m_nApproachSlab = 1;
    // 0 takes the slab's forces from its dimensions and weights, and 1 takes the entered reactions
    // Rv and Rh. Only the fields of the chosen form may be listed.
    p.m_nApproachSlabForces = 0;
    all = abutment::calc::AbutmentInputValues(model);
    // Only the field specs are wanted from this presenter, so it is neither given values nor
    // opened.
    abutment::ui::CushionSlabForcePresenter slab;
    ExpectRows(all, {{"ﾊﾟﾗﾍﾟｯﾄ 任意荷重 前面鉄筋計算用 作用力 H", 11.0, "kN", abutment::ui::ParapetAnyloadPresenter::kForceRange},
                     {"ﾊﾟﾗﾍﾟｯﾄ 任意荷重 背面鉄筋計算用 作用力 H", 12.0, "kN", abutment::ui::ParapetAnyloadPresenter::kForceRange},
                     {"ﾊﾟﾗﾍﾟｯﾄ 任意荷重 前面鉄筋計算用 作用位置 y", 1.3, "m", abutment::ui::ParapetAnyloadPresenter::kHeightRange},
                     {"ﾊﾟﾗﾍﾟｯﾄ 任意荷重 背面鉄筋計算用 作用位置 y", 1.4, "m", abutment::ui::ParapetAnyloadPresenter::kHeightRange},
                     {"踏掛版 踏掛版の長さ Lo", 5.1, "m", SpecOf(slab.Fields(), slab.kIdLo)},
                     {"踏掛版 舗装重量 w1", 5.2, "kN/m2", SpecOf(slab.Fields(), slab.kIdW1)},
                     {"踏掛版 踏掛版重量 w2", 5.3, "kN/m2", SpecOf(slab.Fields(), slab.kIdW2)},
                     {"踏掛版 踏掛版の設計水平震度 kh", 0.25, "", SpecOf(slab.Fields(), slab.kIdKh)}});
    EXPECT_EQ(Find(all, "踏掛版 受台に作用する鉛直反力 Rv"), nullptr) << "the entered reactions are not in use";

    p.m_nApproachSlabForces = 1;
    // The other unit system is tried along with the other form. The stored 101 and 102 are
    // expected back unchanged with the unit tf: switching the system changes the unit's name and
    // does not convert the number.
    g_UnitSystem = 0;
    all = abutment::calc::AbutmentInputValues(model);
    abutment::ui::CushionForceInputPresenter force;
    ExpectRows(all, {{"踏掛版 受台に作用する鉛直反力 Rv", 101.0, "tf", SpecOf(force.Fields(), force.kIdRv)},
                     {"踏掛版 踏掛版の慣性力 Rh", 102.0, "tf", SpecOf(force.Fields(), force.kIdRh)}});
    EXPECT_EQ(Find(all, "踏掛版 踏掛版の長さ Lo"), nullptr) << "the slab's dimensions are not in use";
}

TEST(AbutmentInputBounds, TheOverloadAndTheBackfillSlopeAreReadWithTheirDialogsRanges) {
    test_support::GlobalsScope globals;
    abutment::CTarvoACalc model;
    g_UnitSystem = 1;
    abutment::COverloadInfo overload;
    // The record is edited as a local copy and reaches the model through SetOverload, so each
    // later change to it needs another SetOverload before the list is read. The backfill's record
    // below works in the same way.
    model.GetOverload(overload);
    // X is negative on purpose: the centre may lie on either side of the origin, unlike the
    // intensities and the width, which start at 0.
    overload.m_dQ = 10.5, overload.m_dQE = 5.5, overload.m_dL = 7.5, overload.m_dX = -1.5;
    // Rule 0 loads the wall's full width. L and X keep their values of 7.5 and -1.5 in the record
    // but must not be listed until the rule is 1.
    overload.m_nWidthRule = 0;
    model.SetOverload(overload);
    abutment::SoilOnFootingBlock soil;
    model.GetSoilOnFooting(soil);
    soil.m_dAlpha = 12.5;
    model.SetSoilOnFooting(soil);

    std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);
    abutment::ui::OverloadPresenter dialog;
    abutment::ui::OverloadWidthPresenter width;
    abutment::ui::BackfillSlopePage slope;
    ExpectRows(all, {{"過載荷重 ｑ 常時", 10.5, "kN/m2", SpecOf(dialog.Fields(), dialog.kIdOrdinary)},
                     {"過載荷重 ｑ 地震時", 5.5, "kN/m2", SpecOf(dialog.Fields(), dialog.kIdSeismic)},
                     {"裏込め土の勾配 α", 12.5, "度", SpecOf(slope.Fields(), slope.kIdAlpha)}});
    EXPECT_EQ(Find(all, "過載荷重 橋軸直角方向載荷幅 L"), nullptr) << "the wall's full width is loaded";

    overload.m_nWidthRule = 1;
    model.SetOverload(overload);
    all = abutment::calc::AbutmentInputValues(model);
    ExpectRows(all, {{"過載荷重 橋軸直角方向載荷幅 L", 7.5, "m", SpecOf(width.Fields(), width.kIdWidth)},
                     {"過載荷重 載荷幅の中心 X", -1.5, "m", SpecOf(width.Fields(), width.kIdCentre)}});
}

// The surcharge soil's Hd (with soil), θd (a constant slope) and Hd' (inertia limited), each read as
// the sheet's pages enable it, with their fields' ranges.
TEST(AbutmentInputBounds, TheSurchargeSoilIsReadWithItsSheetsRangesAsItsPagesEnableIt) {
    test_support::GlobalsScope globals;
    abutment::CTarvoACalc model;
    abutment::SoilOnFootingBlock soil;
    model.GetSoilOnFooting(soil);
    soil.m_dHd = 2.25, soil.m_dThetaD = 15.5, soil.m_dHdLimit = 1.75;
    abutment::ui::AbutSoilHeightPage height;
    abutment::ui::AbutSoilInertiaPage inertia;
    // The ranges are taken once, ahead of the loop, and serve every shape. They refer into the two
    // pages, which live to the end of the test.
    const fields::Range& hd = SpecOf(height.Fields(), height.Ids().hd);
    const fields::Range& thetaD = SpecOf(height.Fields(), height.Ids().thetaD);
    const fields::Range& hdLimit = SpecOf(inertia.Fields(), inertia.Ids().hdLimit);
    // Shape 0 has no soil, shape 1 a constant slope and shape 2 soil without θd; inertia 2 is the
    // limited one. The first row pairs shape 0 with inertia 2 to show that the limit needs soil as
    // well, and the second has soil but inertia 0, so Hd and θd are read without Hd'.
    const struct {
        std::int32_t shape, inertia;
        bool hd, thetaD, limit;
    } states[] = {{0, 2, false, false, false}, {1, 0, true, true, false}, {2, 2, true, false, true}, {1, 2, true, true, true}};
    for (const auto& state : states) {
        soil.m_nShape = state.shape;
        soil.m_nInertia = state.inertia;
        model.SetSoilOnFooting(soil);
        // The pages get the same shape and inertia as the model. The pages' enabled states and the
        // list are then both checked against one row of the table, so neither can drift from the
        // other unnoticed.
        height.SetShape(state.shape);
        inertia.SetShape(state.shape);
        inertia.SelectInertia(state.inertia);
        EXPECT_EQ(height.HdEnabled(), state.hd) << "shape " << state.shape;
        EXPECT_EQ(height.ThetaDEnabled(), state.thetaD) << "shape " << state.shape;
        EXPECT_EQ(inertia.LimitEnabled(), state.limit) << "shape " << state.shape << ", inertia " << state.inertia;
        const std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);
        const struct {
            bool read;
            Row row;
        } rows[] = {{state.hd, {"上載土 上載土高 Hd", 2.25, "m", hd}},
                    {state.thetaD, {"上載土 地表面の勾配 θd", 15.5, "度", thetaD}},
                    {state.limit, {"上載土 慣性力を考慮する上載土高 Hd'", 1.75, "m", hdLimit}}};
        for (const auto& r : rows) {
            // ExpectRows knows only the field's name, so the trace adds the shape and inertia
            // under which it failed.
            SCOPED_TRACE(std::string("shape ") + std::to_string(state.shape) + ", inertia " + std::to_string(state.inertia));
            if (r.read)
                ExpectRows(all, {r.row});
            else
                EXPECT_EQ(Find(all, r.row.name), nullptr) << r.row.name << " is read while its page leaves it";
        }
    }
}

// Ho where the moment method takes it; La and α where the edition designs section changes. La's
// upper bound is the sheet's, or the automatic value where the member's allowables give more.
TEST(AbutmentInputBounds, TheWallsOptionsAreReadWithTheirSheetsRangesWhereTheSheetEditsThem) {
    test_support::GlobalsScope globals;
    abutment::CTarvoACalc model;
    // In this edition the wall's section change is designed, so La and α are listed; the last step
    // of the test moves to an edition where they are not.
    g_CodeEdition = 2;
    abutment::CAbutTWallInfo& wall = model.GetWallInfo();
    wall.m_nMomentMethod = 0;
    wall.m_dZeroMomentHeight = 1.25;
    wall.m_member.m_dLapLength = 35.0;
    wall.m_member.m_dAllowReduction = 0.75;
    std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);
    EXPECT_EQ(Find(all, "竪壁 ﾓｰﾒﾝﾄ０位置 Ho"), nullptr) << "the stepwise method takes no Ho";

    abutment::ui::WallOptionValues values;
    abutment::ui::WallOptionForcePage forcePage(values);
    abutment::ui::WallOptionChangePage changePage(values);
    // Methods 1 and 2 both take Ho; of the methods tried here only 0, the stepwise one, leaves it
    // out.
    for (int method : {1, 2}) {
        wall.m_nMomentMethod = method;
        all = abutment::calc::AbutmentInputValues(model);
        ExpectRows(all, {{"竪壁 ﾓｰﾒﾝﾄ０位置 Ho", 1.25, "m", SpecOf(forcePage.Fields(), forcePage.kIdHo)}});
    }
    // Both pointers lead into the list filled by the loop's last pass. They dangle once the list
    // is assigned again below, so they must not be used after that.
    const BoundedValue* la = Find(all, "竪壁 重ね継手長 La");
    const BoundedValue* alpha = Find(all, "竪壁 σsaの低減係数 α");
    ASSERT_NE(la, nullptr) << "La is not read with its range";
    ASSERT_NE(alpha, nullptr) << "α is not read with its range";
    EXPECT_EQ(la->value, 35.0);
    EXPECT_EQ(alpha->value, 0.75);
    const fields::Range& laField = SpecOf(changePage.Fields(), changePage.kIdLapLength);
    const fields::Range& alphaField = SpecOf(changePage.Fields(), changePage.kIdAlpha);
    // The bounds are compared one at a time and not through ExpectTheFieldsRange, because La's
    // entry keeps the field's lower bound but leaves namesBelow unset.
    EXPECT_EQ(la->range.lower, laField.lower);
    EXPECT_EQ(la->range.upper, laField.upper);
    EXPECT_FALSE(la->range.namesBelow) << "the automatic La may lie below 20";
    EXPECT_EQ(alpha->range.upper, alphaField.upper);
    EXPECT_EQ(alpha->range.lower, alphaField.lower) << "α's lower bound";

    // An automatic La above 1000 (a bond stress of 0.01 against σsa 180: 5·⌈180 / 0.04 / 5⌉ = 4500).
    wall.m_member.m_material.m_concreteAllow.SetAllowableStress(kConcreteBondDeformed, 0.01);
    // 0.04 is four times the bond stress, and the length is rounded up to a multiple of 5: 180 /
    // 0.04 is 4500, already 900 fives, so nothing is added.
    wall.m_member.m_material.m_rebarAllow.SetValue(kSteelAllowLapAnchorage, 180.0);
    wall.m_member.m_material.m_nBarKind = 0;
    // The stored length equals the automatic one and so sits exactly on the raised upper bound.
    // The entry must count as inside, though 4500 is far beyond the sheet's 1000.
    wall.m_member.m_dLapLength = 4500.0;
    all = abutment::calc::AbutmentInputValues(model);
    ASSERT_NE(Find(all, "竪壁 重ね継手長 La"), nullptr);
    EXPECT_EQ(Find(all, "竪壁 重ね継手長 La")->range.upper, 4500.0);
    EXPECT_TRUE(input_bounds::Outside({*Find(all, "竪壁 重ね継手長 La")}).empty());

    g_CodeEdition = abutment::calc::kWallFirstFixedSectionEdition;
    all = abutment::calc::AbutmentInputValues(model);
    EXPECT_EQ(Find(all, "竪壁 重ね継手長 La"), nullptr) << "this edition designs no section change";
    EXPECT_EQ(Find(all, "竪壁 σsaの低減係数 α"), nullptr);
}

// khcG of the footing's level-2 data while the footing option asks for it (the dialog's own rule), from
// the record of the bridge axis; 0, a record the dialog never opened on, stays accepted.
TEST(AbutmentInputBounds, TheFootingsLevel2KhcGIsReadWithItsDialogsRangeWhereTheOptionAsksForIt) {
    test_support::GlobalsScope globals;
    abutment::CTarvoACalc model;
    abutment::CHorizontEnduranceData& data = model.GetHorizontEnduranceInfo().m_data[0];
    data.SetValue(abutment::CHorizontEnduranceData::kKhcGRow, 0, 0.35);
    data.SetValue(abutment::CHorizontEnduranceData::kKhcGRow, 1, 0.45);
    // The other direction's record gets a value of its own, so that 0.55 in the list would give
    // away a reading from the wrong record.
    model.GetHorizontEnduranceInfo().m_data[1].SetValue(abutment::CHorizontEnduranceData::kKhcGRow, 0, 0.55);
    // Walks the options 0 to 3 and expects khcG for exactly one of them, both from the dialog's
    // rule and from the list.
    for (int option = 0; option <= 3; ++option) {
        model.GetFootingOptionRecord().Set(abutment::kFootLevel2EarthPressure, option);
        const bool asked = abutment::ui::FootingLevel2AsksKhcG(option);
        EXPECT_EQ(asked, option == abutment::calc::kFootingLevel2OwnEarthData) << "option " << option;
        const std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);
        if (!asked) {
            ExpectNone(all, "ﾚﾍﾞﾙ2地震動時ﾃﾞｰﾀ");
            continue;
        }
        abutment::ui::FootingLevel2DataBlock block;
        block.khcGOpen = 1;
        abutment::ui::FootingLevel2DataPresenter dialog(block);
        // Type I's field supplies the range that both types' entries are compared with.
        const fields::Range& field = SpecOf(dialog.Fields(), dialog.kKhcGType1Id);
        for (const auto& [name, value] : {std::pair{"ﾚﾍﾞﾙ2地震動時ﾃﾞｰﾀ 設計水平震度 khcG ﾀｲﾌﾟⅠ", 0.35},
                                          std::pair{"ﾚﾍﾞﾙ2地震動時ﾃﾞｰﾀ 設計水平震度 khcG ﾀｲﾌﾟⅡ", 0.45}}) {
            const BoundedValue* v = Find(all, name);
            ASSERT_NE(v, nullptr) << name << " is not read with its range";
            EXPECT_EQ(v->value, value) << name << " is read from another type or direction";
            // The lower end is compared by its number alone, since the entry has to include it
            // whatever the field's own flag says; the open or closed upper end must match the
            // field.
            EXPECT_EQ(v->range.lower, field.lower) << name;
            EXPECT_EQ(v->range.upper, field.upper) << name;
            EXPECT_EQ(v->range.upperOpen, (field.flags & fields::kUpperOpen) != 0) << name;
            EXPECT_FALSE(v->range.lowerOpen) << name << ": 0 is a record the dialog never opened on";
        }
    }
    data.SetValue(abutment::CHorizontEnduranceData::kKhcGRow, 1, 0.0);
    // This judges the model's whole input, so it also needs the untouched values of a new model to
    // lie within their ranges. The option still holds 3 from the loop's last pass.
    EXPECT_TRUE(abutment::calc::AbutmentInputWithinDialogs(model));
    data.SetValue(abutment::CHorizontEnduranceData::kKhcGRow, 1, 100.0);
    EXPECT_FALSE(abutment::calc::AbutmentInputWithinDialogs(model)) << "khcG 100 is accepted on reading";
}

}  // namespace
}  // namespace load_option_bounds_test
