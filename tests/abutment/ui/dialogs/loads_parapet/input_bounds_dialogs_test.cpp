// The ranges an abutment document's values are read with (abutment/calc/checks/abutment_input_bounds.h)
// are the ranges their dialogs take: the quantity data, the cost grid's unit prices, the pile
// arrangement's diameter (whose lower bound, 0, stands for a diameter not entered yet and is taken),
// the unit weights, the horizontal seismic coefficients and the members' materials.

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/earth/abut_ep_coef_presenter.h"
#include "abutment/ui/dialogs/loads/loads_layouts.h"
#include "abutment/ui/dialogs/loads_parapet/abutment_cost_grid.h"
#include "abutment/ui/dialogs/loads_parapet/parapet_presenters.h"
#include "abutment/ui/dialogs/loads_parapet/unit_weight_volume_openers.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/soil/earth_press_info.h"
#include "common/rc/materials/steel_bar_allow_info.h"
#include "common/ui/dialogs/earth/earth_press_force_grid.h"
#include "common/ui/dialogs/loads/anyload_form_presenter.h"
#include "common/ui/dialogs/loads/superload_sheet_presenter.h"
#include "common/ui/dialogs/materials/concrete_allow_presenter.h"
#include "common/ui/dialogs/materials/material_fields.h"
#include "common/ui/dialogs/materials/section_constant_presenter.h"
#include "common/ui/dialogs/piles/pile_arrangement_presenter.h"
#include "common/ui/dialogs/quantities/cost_calc_presenter.h"
#include "common/ui/dialogs/unit_weight_presenter.h"
#include "support/bounded_values.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

namespace {

using input_bounds::BoundedValue;
using bounded_values_test::Find;
using bounded_values_test::ExpectTheFieldsRange;

// Cuts the label at its last "(&", so a caption such as "幅(&B)" becomes "幅", the form the read
// values are named in. Text behind the mnemonic goes with it, earlier brackets stay, and a label
// without "(&" comes back unchanged. A bare "&" is not removed.
std::string WithoutMnemonic(std::string label) {
    const std::size_t at = label.rfind("(&");
    return at == std::string::npos ? label : label.substr(0, at);
}

// Takes the dialogs' own layouts as the expected side and looks up each entry by name in the
// values collected from the model. A caption changed in a layout but not in the names of the read
// values therefore fails as "not read with its range", even if the number behind it is right.
TEST(AbutmentInputBounds, EveryRangeIsTheRangeItsDialogTakes) {
    test_support::GlobalsScope globals;
    abutment::CTarvoACalc model;
    // Set before the values are collected, because the list is a snapshot: later changes to the
    // model do not reach it. The pile diameter looked up at the end is expected under this
    // foundation type.
    model.SetFoundationType(1);
    const std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);

    for (const VolumeDataField& field : abutment::ui::AbutmentVolumeDataLayout().fields) {
        const BoundedValue* value = Find(all, WithoutMnemonic(field.label));
        ASSERT_NE(value, nullptr) << field.label << " is not read with its range";
        EXPECT_EQ(value->range.lower, 0.0) << field.label;
        EXPECT_EQ(value->range.upper, field.upper) << field.label;
        // Both ends are closed, so 0 and the upper bound themselves are accepted values. Comparing
        // only the two numbers would not notice an end that had become open.
        EXPECT_FALSE(value->range.lowerOpen || value->range.upperOpen) << field.label;
    }

    // Every row of the grid, and no other price.
    const CostGridSpec grid = abutment::ui::AbutmentCostGrid();
    // Prices are checked both ways. The count alone would pass with one price under a wrong name,
    // and the lookups by group and part alone would pass with a price that no grid row has.
    int prices = 0;
    for (const BoundedValue& v : all) {
        // rfind with start position 0 can match only at the very beginning, so this is a "starts
        // with" test. The other tests here count by prefix in the same way.
        if (v.name.rfind("単価 ", 0) != 0) continue;
        ++prices;
        EXPECT_EQ(v.range.upper, CostCalcPresenter::kMaxPrice) << v.name;
        EXPECT_EQ(v.range.lower, 0.0) << v.name;
    }
    EXPECT_EQ(prices, static_cast<int>(grid.rows.size()));
    for (const CostRow& row : grid.rows)
        EXPECT_NE(Find(all, std::string("単価 ") + row.group + " " + row.part), nullptr) << row.group << " " << row.part;

    const BoundedValue* diameter = Find(all, "杭径 D");
    ASSERT_NE(diameter, nullptr);
    EXPECT_EQ(diameter->range.upper, piles::kAbutmentPileArrangement.diameterUpper);
}

// Each edit of the unit-weight sheet (bound to a slot of the model's array) and of the
// seismic-coefficient sheet (the bridge axis at 2 × pair, across at 2 × pair + 1) is read with the
// sheet's range, under its page's and label's name, from the slot it edits.
TEST(AbutmentInputBounds, UnitWeightsAndSeismicCoefficientsAreReadWithTheirSheetsRanges) {
    test_support::GlobalsScope globals;
    abutment::CTarvoACalc model;
    std::array<double, abutment::CTarvoACalc::kUnitWeightCount> weights{};
    // Each slot gets its own number, 100, 101 and so on, and the seismic coefficients 1, 2 and so
    // on, so a value read from a neighbouring slot shows up as a wrong number instead of passing
    // by coincidence.
    for (std::size_t i = 0; i < weights.size(); ++i) weights[i] = 100.0 + static_cast<double>(i);
    model.SetUnitWeights(weights);
    std::array<double, abutment::CTarvoACalc::kSeismicCoefficientCount> kh{};
    for (std::size_t i = 0; i < kh.size(); ++i) kh[i] = 1.0 + static_cast<double>(i);
    model.SetSeismicCoefficients(kh);
    const std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);

    const auto& pages = abutment::ui::AbutmentUnitWeightLayout().pages;
    int weightRows = 0;
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (std::size_t r = 0; r < pages[p].rows.size(); ++r) {
            const UnitWeightRow& row = pages[p].rows[r];
            // The last argument is true only on the third page (p == 2) and there only for rows 1,
            // 3, 5 and so on. The name thus depends on the row's place as well as on its label:
            // moving or inserting a row on that page changes the names looked for.
            const std::string name = input_bounds::UnitWeightName(pages[p].tab, row.label, p == 2 && r % 2 == 1);
            const BoundedValue* value = Find(all, name);
            ASSERT_NE(value, nullptr) << name << " is not read with its range";
            ExpectTheFieldsRange(*value, UnitWeightSheetPresenter::kRange);
            // The row's position on its page is not its place in the array. The slot stored in the
            // layout row says which weight the edit changes, so the expected number is fetched
            // through it.
            EXPECT_EQ(value->value, weights[static_cast<std::size_t>(row.slot)]) << name << " is read from another slot";
            ++weightRows;
        }
    // The loops compare only what the layout lists, so a row dropped from the layout would go
    // unnoticed without this fixed number. Adding a row to the sheet means changing it here too.
    EXPECT_EQ(weightRows, 11);

    const KhSheetLayout& sheet = abutment_loads::kAbutmentKhSheetLayout;
    for (int direction = 0; direction < 2; ++direction)
        for (std::size_t pair = 0; pair < sheet.rows.size(); ++pair) {
            const std::string name = input_bounds::SeismicCoefficientName(direction, sheet.rows[pair].label);
            const BoundedValue* value = Find(all, name);
            ASSERT_NE(value, nullptr) << name << " is not read with its range";
            ExpectTheFieldsRange(*value, KhPagePresenter::kRange);
            // The two directions lie interleaved in the array. Pair 1 across the bridge is 1 × 2 +
            // 1 = slot 3, which was filled with 1 + 3 = 4.0; the same pair on the bridge axis is
            // slot 2 with 3.0.
            EXPECT_EQ(value->value, kh[pair * 2 + static_cast<std::size_t>(direction)])
                << name << " is read from another slot than pair " << pair << ", direction " << direction;
        }
}

// Sorts the values of each member by what follows its name and holds each to the range of the
// dialog that edits it. A last lookup then proves that the wall's strength comes from the wall's
// own material.
TEST(AbutmentInputBounds, EveryMembersMaterialIsReadWithItsDialogsRanges) {
    test_support::GlobalsScope globals;
    abutment::CTarvoACalc model;
    // Only the wall gets this strength. The footing and the parapet keep what a new model holds,
    // so a σck taken from one of them would not give 31.0 unless that were their default.
    model.GetWallInfo().m_member.m_material.m_dDesignStrength = 31.0;
    const std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);
    for (const char* member : {"ﾊﾟﾗﾍﾟｯﾄ", "竪壁", "底版"}) {
        SCOPED_TRACE(member);
        // The trailing blank belongs to the prefix: it keeps names such as "竪壁設計用土圧 常時 …" out,
        // which begin with the same characters as the wall's materials but are earth pressures.
        const std::string prefix = std::string(member) + " ";
        int stresses = 0;
        for (const BoundedValue& v : all) {
            if (v.name.rfind(prefix, 0) != 0) continue;
            const std::string what = v.name.substr(prefix.size());
            // The four section constants are recognised by their exact names. Whatever else
            // carries the member's prefix falls through to the last branch, where it must have the
            // stress range and is counted, so an unexpected value is caught by its range or by the
            // count below.
            if (what == "n") ExpectTheFieldsRange(v, SectionConstantPresenter::kModularRatioRange);
            else if (what == "Ec" || what == "Es") ExpectTheFieldsRange(v, SectionConstantPresenter::kModulusRange);
            else if (what == "εcu") ExpectTheFieldsRange(v, SectionConstantPresenter::kUltimateStrainRange);
            else {
                ExpectTheFieldsRange(v, materials::kStressRange);
                ++stresses;
            }
            EXPECT_FALSE(v.range.namesBelow) << v.name << ": a material not set is the calculation's to name";
        }
        // One for σck, which is not among the four names singled out above, then the concrete
        // allowables the dialog shows and one for each kind of steel bar allowable. Hidden
        // concrete kinds must not be read, or the count comes out too high.
        EXPECT_EQ(stresses, 1 + static_cast<int>(ConcreteAllowPresenter::kShownKinds.size()) + CSteelBarAllowInfo::kKindCount);
    }
    const BoundedValue* wallStrength = Find(all, "竪壁 σck");
    ASSERT_NE(wallStrength, nullptr);
    EXPECT_EQ(wallStrength->value, 31.0) << "the wall's σck is read from another member";
}

// The superstructure reactions are read with the grid's range, the columns it shows for each
// direction's input method (V-H-M on the bridge axis, all six; V-X-H-Y across, the three forces),
// and the action position under V-X-H-Y with the position fields' ranges.
TEST(AbutmentInputBounds, SuperstructureReactionsAreReadAsTheirSheetShowsThem) {
    test_support::GlobalsScope globals;
    abutment::CTarvoACalc model;
    for (int direction = 0; direction < 2; ++direction) {
        abutment::CSuperloadMethod method;
        // Fetched, changed and written back, so that only the input method differs from what the
        // model holds. The direction's number serves as the method as well: 0 on the bridge axis,
        // 1 across.
        model.GetSuperloadMethod(method, direction);
        method.m_nInputMethod = direction;
        model.SetSuperloadMethod(method, direction);
        auto c = std::make_unique<abutment::CTarvoCalcCaseInfo>();
        c->m_strName = "常時";
        // The number tells direction and quantity apart: quantity 2 across the bridge is 1000 + 2
        // + 1 = 1003. The added 1 keeps the first quantity on the bridge axis from being 0, which
        // a reaction never filled in could also show.
        for (int quantity = 0; quantity < SuperloadQuantity::Count; ++quantity)
            c->m_superload.SetValue(quantity, 1000.0 * direction + quantity + 1.0);
        // The case passes to the model here, so its name and reactions are filled in first and c
        // is not used afterwards.
        model.GetCalcCases().AddCalcCase(direction, std::move(c));
    }
    const std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);

    for (int direction = 0; direction < 2; ++direction) {
        // The prefix ends with the opening bracket, so "ケース1(" cannot also match a case 10 or 11,
        // while the case's name and the quantity stay open.
        const std::string caseOne = std::string("上部工反力 ") + (direction == 0 ? "橋軸方向" : "橋軸直角方向") + " ケース1(";
        int read = 0;
        for (const BoundedValue& v : all) read += v.name.rfind(caseOne, 0) == 0;
        // The loop variable is both the direction and the input method chosen for it above, so the
        // columns asked for are those of that method. If the set-up paired them differently, this
        // call would need the method instead.
        const auto columns = load_dialogs::SuperloadColumnsOf(direction);
        EXPECT_EQ(read, static_cast<int>(columns.size()))
            << "direction " << direction << ": the reactions read are not the columns the grid shows";
        for (const load_dialogs::SuperloadColumn& column : columns) {
            // The case is passed by its index from 0, while the name shows it counted from 1, as
            // in the prefix above.
            const std::string name = input_bounds::SuperloadReactionName(direction, 0, "常時", column.quantity);
            const BoundedValue* value = Find(all, name);
            ASSERT_NE(value, nullptr) << name << " is not read with its range";
            EXPECT_EQ(value->range.lower, -load_dialogs::SuperloadPagePresenter::kReactionLimit) << name;
            EXPECT_EQ(value->range.upper, load_dialogs::SuperloadPagePresenter::kReactionLimit) << name;
            EXPECT_FALSE(value->range.lowerOpen || value->range.upperOpen) << name;
            EXPECT_EQ(value->value, 1000.0 * direction + column.quantity + 1.0) << name << " is read from another quantity";
        }
    }
    const BoundedValue* x = Find(all, "上部工反力 橋軸直角方向 作用位置 Ｘ");
    const BoundedValue* y = Find(all, "上部工反力 橋軸直角方向 作用位置 Ｙ");
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    ExpectTheFieldsRange(*x, load_dialogs::SuperloadPagePresenter::kXRange);
    ExpectTheFieldsRange(*y, load_dialogs::SuperloadPagePresenter::kYRange);
    // The position must be missing on the bridge axis, not merely unchecked: a position left over
    // from another method would otherwise be refused although the calculation makes no use of it.
    EXPECT_EQ(Find(all, "上部工反力 橋軸方向 作用位置 Ｘ"), nullptr) << "the position is read under V-H-M, which does not use it";
}

// The parapet's seat and its T-load are read with their dialogs' ranges; a, b and W only without an
// approach slab, where the T-load dialog edits them.
TEST(AbutmentInputBounds, TheParapetsSeatAndTLoadAreReadWithTheirDialogsRanges) {
    test_support::GlobalsScope globals;
    abutment::CTarvoACalc model;
    // A reference into the model, not a copy. The change to the approach slab further down
    // therefore reaches the next collection without handing the parapet back.
    abutment::CParapetInfo& parapet = model.GetParapetInfo();
    parapet.m_dHR1 = 0.1, parapet.m_dHR2 = 0.2, parapet.m_dHR3 = 0.3, parapet.m_dBR = 0.4;
    parapet.m_tLoad.m_dT = 100.0, parapet.m_tLoad.m_dA = 0.2, parapet.m_tLoad.m_dB = 0.5, parapet.m_tLoad.m_dW = 2.75;
    parapet.m_nApproachSlab = 0;
    const std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);
    using abutment::ui::ParapetSeatPresenter;
    using abutment::ui::ParapetTLoadPresenter;
    const struct {
        const char* name;
        double value;
        const fields::Range& range;
    } rows[] = {{"受台部 ＨR1", 0.1, ParapetSeatPresenter::kSeatRange},  {"受台部 ＨR2", 0.2, ParapetSeatPresenter::kSeatRange},
                {"受台部 ＨR3", 0.3, ParapetSeatPresenter::kSeatRange},  {"受台部 ＢR", 0.4, ParapetSeatPresenter::kSeatRange},
                {"Ｔ荷重 T", 100.0, ParapetTLoadPresenter::kTRange},     {"Ｔ荷重 a", 0.2, ParapetTLoadPresenter::kAbwRange},
                {"Ｔ荷重 b", 0.5, ParapetTLoadPresenter::kAbwRange},     {"Ｔ荷重 W", 2.75, ParapetTLoadPresenter::kAbwRange}};
    for (const auto& row : rows) {
        const BoundedValue* value = Find(all, row.name);
        ASSERT_NE(value, nullptr) << row.name << " is not read with its range";
        EXPECT_EQ(value->value, row.value) << row.name << " is read from another value";
        ExpectTheFieldsRange(*value, row.range);
    }
    // The flag tells whether the range check itself reports a value below the range. Here it must
    // be off, because the parapet check reports a side of 0 or less, and one mistake would
    // otherwise be named twice.
    EXPECT_FALSE(Find(all, "Ｔ荷重 a")->range.namesBelow) << "a side not entered yet is the parapet check's to name";
    parapet.m_nApproachSlab = 1;
    // This list is a temporary that ends with the statement. The pointer found in it may be
    // compared with null, as here, but not kept or read from later; the checks above that read a
    // value hold their list in a variable.
    EXPECT_EQ(Find(abutment::calc::AbutmentInputValues(model), "Ｔ荷重 W"), nullptr)
        << "W is read with an approach slab, where the dialog neither edits nor checks it";
}

// The coefficients of "土圧係数の設定" are read with its range from the record and state it edits,
// only where "土圧の設定" offers them (level 1, behind the abutment) and only while they are the
// record's method; computed coefficients, and those of the other records, are left alone.
TEST(AbutmentInputBounds, TheEnteredEarthPressureCoefficientsAreReadWithTheirDialogsRange) {
    test_support::GlobalsScope globals;
    abutment::CTarvoACalc model;
    using abutment::calc::GetEarthPressInfo;
    namespace member = abutment::calc::EarthPressMember;
    // The third argument chooses the place, 1 behind the abutment and 0 behind the step, and the
    // last one the level. The expected names below follow from this: "橋台背面土圧" for footing,
    // "竪壁設計用土圧" for wall and "段差背面土圧" for step.
    CEarthPressInfo& footing = GetEarthPressInfo(model, member::Footing, 1, 1);
    CEarthPressInfo& wall = GetEarthPressInfo(model, member::Wall, 1, 1);
    CEarthPressInfo& step = GetEarthPressInfo(model, member::Footing, 0, 1);
    // Method 2 means entered coefficients, 1 entered forces and 0 computed ones. The step gets
    // method 2 as well, so its coefficients are left out because of its place and not because of
    // its method.
    for (CEarthPressInfo* record : {&footing, &wall, &step}) record->m_nInputMethod = 2;
    // The first element of each pair is "常時", the second "地震時". All eight numbers differ, so a
    // mix-up of record, state or direction shows.
    footing.m_dKH = {0.11, 0.12}, footing.m_dKV = {0.13, 0.14};
    wall.m_dKH = {0.21, 0.22}, wall.m_dKV = {0.23, 0.24};
    step.m_dKH = {5000.0, 5000.0}, step.m_dKV = {5000.0, 5000.0};
    const std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);
    const struct {
        const char* name;
        double value;
    } rows[] = {{"橋台背面土圧 常時 水平土圧係数 ＫH", 0.11},   {"橋台背面土圧 地震時 水平土圧係数 ＫH", 0.12},
                {"橋台背面土圧 常時 鉛直土圧係数 ＫV", 0.13},   {"橋台背面土圧 地震時 鉛直土圧係数 ＫV", 0.14},
                {"竪壁設計用土圧 常時 水平土圧係数 ＫH", 0.21}, {"竪壁設計用土圧 地震時 水平土圧係数 ＫH", 0.22},
                {"竪壁設計用土圧 常時 鉛直土圧係数 ＫV", 0.23}, {"竪壁設計用土圧 地震時 鉛直土圧係数 ＫV", 0.24}};
    int read = 0;
    for (const BoundedValue& v : all)
        if (v.name.find("土圧係数") != std::string::npos) ++read;
    // Two records × two states × ＫH and ＫV make 8. If the step were read too, its four
    // coefficients would bring the count to 12.
    EXPECT_EQ(read, 8) << "only the two level-1 records behind the abutment take entered coefficients";
    for (const auto& row : rows) {
        const BoundedValue* value = Find(all, row.name);
        ASSERT_NE(value, nullptr) << row.name << " is not read with its range";
        EXPECT_EQ(value->value, row.value) << row.name << " is read from another record or state";
        ExpectTheFieldsRange(*value, abutment::ui::AbutEpCoefPresenter::kRange);
        // Here the flag must be on: no later check reports a negative coefficient, so the range
        // check has to do it.
        EXPECT_TRUE(value->range.namesBelow) << row.name << ": no calculation names a coefficient below 0";
    }
    footing.m_nInputMethod = 0;
    EXPECT_EQ(Find(abutment::calc::AbutmentInputValues(model), "橋台背面土圧 常時 水平土圧係数 ＫH"), nullptr)
        << "a coefficient the calculation computes is read with the entered range";
}

// The forces of "土圧力の設定" (per unit width) are read with its range where they are the record's
// method, behind the step as behind the abutment, at level 2 only on the footing's own level-2 records.
TEST(AbutmentInputBounds, TheEnteredEarthPressureForcesAreReadWithTheirTablesRange) {
    test_support::GlobalsScope globals;
    // The expected units depend on this global: with 1 the forces are named in kN/m. It is set
    // before the model is created and the values are collected.
    g_UnitSystem = 1;
    abutment::CTarvoACalc model;
    using abutment::calc::GetEarthPressInfo;
    namespace member = abutment::calc::EarthPressMember;
    CEarthPressInfo& step = GetEarthPressInfo(model, member::Footing, 0, 1);
    step.m_nInputMethod = 1;
    // The record keeps one table of forces per kind, and this kind comes back under "地震時". Within
    // the table the first element of each pair is "浮力無視" and the second "浮力考慮", so ph = {3, 4}
    // gives 4.0 with buoyancy.
    CEpInputInfo& seismic = step.m_input[static_cast<std::size_t>(CEarthPressInfo::KindOf(0, 1))];
    seismic.m_dPv = {1.0, 2.0}, seismic.m_dPh = {3.0, 4.0}, seismic.m_dY = {5.0, 6.0};
    const std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);
    // Forces may act either way, so their range is symmetrical about 0, while a height starts at
    // 0.
    const fields::Range force{-EarthPressForceGrid::kLineForceBound, EarthPressForceGrid::kLineForceBound,
                              fields::kBothClosed};
    const fields::Range height{0.0, EarthPressForceGrid::kHeightBound, fields::kBothClosed};
    const struct {
        const char* name;
        double value;
        const fields::Range& range;
        const char* unit;
    } rows[] = {{"段差背面土圧 地震時 浮力無視 pv", 1.0, force, "kN/m"},
                {"段差背面土圧 地震時 浮力考慮 ph", 4.0, force, "kN/m"},
                {"段差背面土圧 地震時 浮力考慮 y", 6.0, height, "m"}};
    for (const auto& row : rows) {
        const BoundedValue* value = Find(all, row.name);
        ASSERT_NE(value, nullptr) << row.name << " is not read with its range";
        EXPECT_EQ(value->value, row.value) << row.name << " is read from another column of the table";
        EXPECT_EQ(value->unit, row.unit) << row.name;
        ExpectTheFieldsRange(*value, row.range);
    }
    int read = 0;
    // The computed records' own inputs (the coefficient sheets' "一般", "常時", "地震時") are read as well;
    // only the entered forces count here.
    const auto computedInput = [](const std::string& name) {
        // Matched as parts of the name, so one entry covers variants such as "壁面摩擦角δ(主働土圧) φpeak".
        // A new input of the computed records has to be added here, or it is counted as an entered
        // force.
        for (const char* label : {"せん断抵抗角 φ", "粘着力 Ｃ", "なす角 α", "土圧作用高さ Ｈ", "土圧下端高さ Ｈo",
                                  "壁面摩擦角δ", "過載荷重強度ｑ"})
            if (name.find(label) != std::string::npos) return true;
        return false;
    };
    for (const BoundedValue& v : all)
        if (v.name.find("土圧 ") != std::string::npos && !computedInput(v.name)) ++read;
    // Two states × without and with buoyancy × pv, ph and y make 12. A second reading of the same
    // record for level 2 would double it to 24.
    EXPECT_EQ(read, 12) << "one table of forces; the level-2 footing reads the same record and is not read twice";
}

// The fall-prevention device's values are read with its dialog's ranges where the device is
// installed, each from the member the dialog edits, and only those its options open.
TEST(AbutmentInputBounds, TheFallPreventionDevicesValuesAreReadWithItsDialogsRanges) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 3;
    abutment::CTarvoACalc model;
    abutment::CParapetInfo& p = model.GetParapetInfo();
    p.m_nDevice = 1;
    // Each of the three options opens one field: the shape opens the width Ｂ, the force mode ＨF
    // and the punching mode Ｓｐ. The second half of the test sets them to 0 and expects exactly
    // these three to disappear.
    p.m_nBufferShape = 1, p.m_nDeviceForceMode = 1, p.m_nPunchingForceMode = 1;
    p.m_dBufferH = 0.1, p.m_dBufferB = 0.2, p.m_dLs = 0.3, p.m_dHF = 400.0, p.m_dY = 0.5, p.m_dSp = 600.0;
    using abutment::ui::FallingBridgeUnitPresenter;
    const struct {
        const char* name;
        double value;
        const fields::Range& range;
        const char* unit;
    } rows[] = {{"落橋防止構造 緩衝材の縦幅 Ｈ", 0.1, FallingBridgeUnitPresenter::kLengthRange, "m"},
                {"落橋防止構造 緩衝材の横幅 Ｂ", 0.2, FallingBridgeUnitPresenter::kLengthRange, "m"},
                {"落橋防止構造 最外端間の鋼材間隔 Ｌ", 0.3, FallingBridgeUnitPresenter::kLengthRange, "m"},
                {"落橋防止構造の設計に用いる地震力 ＨF", 400.0, FallingBridgeUnitPresenter::kForceRange, "kN"},
                {"落橋防止構造 橋座面からの作用位置 y", 0.5, FallingBridgeUnitPresenter::kLengthRange, "m"},
                {"落橋防止構造 設計押抜きせん断力 Ｓｐ", 600.0, FallingBridgeUnitPresenter::kForceRange, "kN"}};
    {
        const std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);
        for (const auto& row : rows) {
            const BoundedValue* value = Find(all, row.name);
            ASSERT_NE(value, nullptr) << row.name << " is not read with its range";
            EXPECT_EQ(value->value, row.value) << row.name << " is read from another member";
            EXPECT_EQ(value->unit, row.unit) << row.name;
            ExpectTheFieldsRange(*value, row.range);
        }
        // The two flags differ on purpose: a spacing below 0 has no other check to report it,
        // whereas a missing buffer size is left to the device check.
        EXPECT_TRUE(Find(all, "落橋防止構造 最外端間の鋼材間隔 Ｌ")->range.namesBelow) << "no check names L below 0";
        EXPECT_FALSE(Find(all, "落橋防止構造 緩衝材の縦幅 Ｈ")->range.namesBelow)
            << "a buffer not entered is the device check's to name";
    }
    // The options that close fields: a circular buffer (D, no B), HF set automatically, Sp from n.
    p.m_nBufferShape = 0, p.m_nDeviceForceMode = 0, p.m_nPunchingForceMode = 0;
    {
        const std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);
        // Finding the diameter first proves that the device is still read, so the missing names
        // below come from the closed options and not from an empty list.
        ASSERT_NE(Find(all, "落橋防止構造 緩衝材の直径 Ｄ"), nullptr);
        for (const char* closed : {"落橋防止構造 緩衝材の横幅 Ｂ", "落橋防止構造の設計に用いる地震力 ＨF",
                                   "落橋防止構造 設計押抜きせん断力 Ｓｐ"})
            EXPECT_EQ(Find(all, closed), nullptr) << closed << " is read where the dialog neither edits nor checks it";
    }
    p.m_nDevice = 0;
    EXPECT_EQ(Find(abutment::calc::AbutmentInputValues(model), "落橋防止構造 橋座面からの作用位置 y"), nullptr)
        << "the device's values are read without a device";
}

// Every row an arbitrary load's form shows is read with the range the form dialog gives that row,
// from the slot the row edits, under the load's number and name; the rows a form hides are not read.
TEST(AbutmentInputBounds, TheArbitraryLoadsAreReadWithTheirFormDialogsRanges) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    abutment::CTarvoACalc model;
    for (int form = 0; form < 6; ++form) {
        CAnyloadInfo load;
        load.m_strName = "荷重" + std::to_string(form);
        load.m_nLoadForm = form;
        // Tens give the form and units the slot: form 3, slot 2 holds 32. The numbers stay
        // distinct as long as a load has no more than ten slots.
        for (std::size_t slot = 0; slot < load.m_dValues.size(); ++slot)
            load.m_dValues[slot] = 10.0 * form + static_cast<double>(slot);
        model.AddAnyload(load);
    }
    const std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);
    int read = 0;
    for (const BoundedValue& v : all)
        if (v.name.rfind("任意荷重 ", 0) == 0) ++read;
    // The number of rows per form, from form 0 to form 5, 21 in all. It is written out instead of
    // asked from the presenter, so a row that appears or vanishes in both the dialog and the
    // reading is still noticed.
    EXPECT_EQ(read, 3 + 2 + 3 + 4 + 5 + 4) << "the rows the six forms show";
    for (int form = 0; form < 6; ++form) {
        CAnyloadInfo load;
        // The loads were added in the order of their forms, so the form's number is also the
        // load's index.
        ASSERT_TRUE(model.GetAnyload(load, form));
        load_dialogs::AnyloadFormPresenter dialog(1);
        // The load is copied in before the dialog opens, and only then are its rows asked for,
        // since which rows are shown and how they are captioned depends on the load's form.
        dialog.CopyIn(load);
        dialog.Open();
        for (int row = 0; row < load_dialogs::AnyloadFormPresenter::kRows; ++row) {
            if (!dialog.RowShown(row)) continue;
            // The number counts from 1 but the load's own name was built from the form, so form 4
            // is "No.5(荷重4)".
            const std::string name = "任意荷重 No." + std::to_string(form + 1) + "(荷重" + std::to_string(form) + ") " +
                                     dialog.RowCaption(row);
            const BoundedValue* value = Find(all, name);
            ASSERT_NE(value, nullptr) << name << " is not read with its range";
            // A row's place in the dialog is not its slot in the load: each form maps its rows to
            // slots in its own way, and the expected value has to follow that mapping.
            const int slot = load_dialogs::AnyloadFormPresenter::SlotOf(form, row);
            EXPECT_EQ(value->value, 10.0 * form + slot) << name << " is read from another slot";
            const fields::FieldSpec* field =
                dialog.Fields().Spec(load_dialogs::AnyloadFormPresenter::kEditIds[static_cast<std::size_t>(row)]);
            ASSERT_NE(field, nullptr);
            ExpectTheFieldsRange(*value, field->range);
        }
    }
    // Worked out from the form dialog's rows: form 4 (鉛直分布-2) edits Ｘ in slot 5, Ｙ2 from 0.
    const BoundedValue* x = Find(all, "任意荷重 No.5(荷重4) Ｘ");
    ASSERT_NE(x, nullptr);
    // 10 × 4 + 5 = 45. The loop above takes its slot from SlotOf, so an error there shared by the
    // reading would pass it; this number does not depend on SlotOf.
    EXPECT_EQ(x->value, 45.0);
    EXPECT_EQ(x->unit, "m");
    EXPECT_EQ(Find(all, "任意荷重 No.5(荷重4) Ｙ2")->range.lower, 0.0);
    EXPECT_FALSE(Find(all, "任意荷重 No.5(荷重4) Ｙ2")->range.namesBelow) << "a load laid backwards is refused";
    EXPECT_EQ(Find(all, "任意荷重 No.4(荷重3) Ｗ1")->unit, "kN/m");
}

}  // namespace
