// The ranges a pier document's values are read with (pier/calc/checks/pier_input_bounds.h) are the
// ranges their dialogs take: the quantity data, the cost grid's unit prices, the pile arrangement's
// diameter, the unit weights, the horizontal seismic coefficients, the members' materials and the rest
// of the table's rows. A dialog whose range changes without the table would name values the dialog
// accepts, or let through values it refuses.

#include "common/model/document/pile_row_bounds.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/rc/materials/steel_bar_allow_info.h"
#include "common/ui/dialogs/earth/earth_press_force_grid.h"
#include "common/ui/dialogs/ground/ground_data_presenter.h"
#include "common/ui/dialogs/kh_sheet_presenter.h"
#include "common/ui/dialogs/loads/anyload_form_presenter.h"
#include "common/ui/dialogs/loads/superload_sheet_presenter.h"
#include "common/ui/dialogs/materials/concrete_allow_presenter.h"
#include "common/ui/dialogs/materials/material_fields.h"
#include "common/ui/dialogs/materials/section_constant_presenter.h"
#include "common/ui/dialogs/piles/pile_arrangement_presenter.h"
#include "common/ui/dialogs/piles/pile_coordinate_presenter.h"
#include "common/ui/dialogs/quantities/cost_calc_presenter.h"
#include "common/ui/dialogs/quantities/volume_data_presenter.h"
#include "common/ui/dialogs/unit_weight_presenter.h"
#include "common/ui/fields/range_check.h"
#include "common/ui/option_sheets/water_level_presenter.h"
#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/ui/dialogs/quantities/pier_cost_grid.h"
#include "pier/model/tarvo_pcalc.h"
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

// "掘削余裕幅 ｄ(&D)" → "掘削余裕幅 ｄ".
std::string WithoutMnemonic(std::string label) {
    const std::size_t at = label.rfind("(&");
    return at == std::string::npos ? label : label.substr(0, at);
}

TEST(PierInputBounds, EveryRangeIsTheRangeItsDialogTakes) {
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    model.SetFoundationType(1);  // the pile arrangement's values count on piles
    // Each cost item's price apart (item index + 1000 yen), so that a row read from another item shows.
    for (std::size_t item = 0; item < model.GetVolume().m_dUnitPrice.size(); ++item)
        model.GetVolume().m_dUnitPrice[item] = 1000.0 + static_cast<double>(item);
    const std::vector<BoundedValue> all = pier::calc::PierInputValues(model);

    for (const VolumeDataField& field : VolumeDataPresenter::PierLayout().fields) {
        const BoundedValue* value = Find(all, WithoutMnemonic(field.label));
        ASSERT_NE(value, nullptr) << field.label << " is not read with its range";
        EXPECT_EQ(value->range.lower, 0.0) << field.label;
        EXPECT_EQ(value->range.upper, field.upper) << field.label;
        EXPECT_FALSE(value->range.lowerOpen || value->range.upperOpen) << field.label << ": the dialog takes both bounds";
    }

    int prices = 0;
    for (const BoundedValue& v : all) {
        if (v.name.rfind("単価 ", 0) != 0) continue;
        ++prices;
        EXPECT_EQ(v.range.lower, 0.0) << v.name;
        EXPECT_EQ(v.range.upper, CostCalcPresenter::kMaxPrice) << v.name;
        EXPECT_EQ(v.unit, "円");
    }
    EXPECT_EQ(prices, 9) << "a rectangular solid column prices nine rows of the grid";
    // Each row the grid prices is read, under its grid words, from its own item.
    for (const CostRow& row : pier::ui::PierCostGrid(true, false, true).rows) {
        if (!row.editable) continue;
        const std::string name = "単価 " + row.group + " " + row.part;
        const BoundedValue* price = Find(all, name);
        ASSERT_NE(price, nullptr) << name << " is not read with its range";
        EXPECT_EQ(price->value, 1000.0 + row.item)
            << name << " is read from the price of item " << static_cast<int>(price->value) - 1000 << ", not "
            << row.item;
    }

    const BoundedValue* diameter = Find(all, "杭径 D");
    ASSERT_NE(diameter, nullptr);
    EXPECT_EQ(diameter->range.upper, piles::kPierPileArrangement.diameterUpper);
    EXPECT_EQ(piles::kPierPileArrangement.diameterFlags, fields::kBothClosed);
    EXPECT_FALSE(diameter->range.lowerOpen || diameter->range.upperOpen);
    const BoundedValue* length = Find(all, "杭長");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length->range.upper, piles::PileArrangementPresenter::kMaxPileLength)
        << "the pile length is read with another upper bound than its field takes";
    EXPECT_EQ(length->range.lower, 0.0);
    EXPECT_FALSE(length->range.lowerOpen || length->range.upperOpen);
}

// The table's range is the field's: the same bounds, each refused or taken as the field's flags say.

// Each edit of the unit-weight sheet and of the seismic-coefficient sheet is read with the sheet's
// range, under the name of its page and label, and from the member the sheet edits (each value set
// apart, so that a row read from another member shows).
TEST(PierInputBounds, UnitWeightsAndSeismicCoefficientsAreReadWithTheirSheetsRanges) {
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    CUnitWeight weights;
    const auto& pages = UnitWeightSheetPresenter::PierLayout().pages;
    double mark = 100.0;
    for (const auto& page : pages)
        for (const auto& row : page.rows) weights.*row.member = ++mark;
    model.SetUnitWeight(weights);
    for (int direction = 0; direction < 2; ++direction) {
        CKhDirectionInfo kh;
        kh.m_dBeam = 10 * direction + 1.0, kh.m_dColumn = 10 * direction + 2.0, kh.m_dFooting = 10 * direction + 3.0;
        kh.m_dGround = 10 * direction + 4.0, kh.m_dSurcharge = 10 * direction + 5.0, kh.m_dStepSoil = 10 * direction + 6.0;
        ASSERT_TRUE(model.SetKhDirectionInfo(direction, kh));
    }
    const std::vector<BoundedValue> all = pier::calc::PierInputValues(model);

    int weightRows = 0;
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (std::size_t r = 0; r < pages[p].rows.size(); ++r) {
            const UnitWeightRow& row = pages[p].rows[r];
            // The soil page lists each soil wet, then submerged.
            const std::string name = input_bounds::UnitWeightName(pages[p].tab, row.label, p == 2 && r % 2 == 1);
            const BoundedValue* value = Find(all, name);
            ASSERT_NE(value, nullptr) << name << " is not read with its range";
            ExpectTheFieldsRange(*value, UnitWeightSheetPresenter::kRange);
            EXPECT_EQ(value->value, weights.*row.member) << name << " is read from another unit weight";
            ++weightRows;
        }
    EXPECT_EQ(weightRows, 10);

    for (int direction = 0; direction < 2; ++direction)
        for (std::size_t i = 0; i < kPierKhSheetLayout.rows.size(); ++i) {
            const std::string name = input_bounds::SeismicCoefficientName(direction, kPierKhSheetLayout.rows[i].label);
            const BoundedValue* value = Find(all, name);
            ASSERT_NE(value, nullptr) << name << " is not read with its range";
            ExpectTheFieldsRange(*value, KhPagePresenter::kRange);
            EXPECT_EQ(value->value, 10.0 * direction + static_cast<double>(i) + 1.0)
                << name << " is read from another coefficient (the sheet's order is the record's)";
        }
}

// Every member's σck and allowable stresses are read with the stress field's range, and n, Ec, Es
// and εcu with the section-constant fields' ranges.
TEST(PierInputBounds, EveryMembersMaterialIsReadWithItsDialogsRanges) {
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    model.GetColumnInfo().m_member.m_material.m_dDesignStrength = 31.0;
    const std::vector<BoundedValue> all = pier::calc::PierInputValues(model);
    for (const char* member : {"梁", "柱", "底版"}) {
        SCOPED_TRACE(member);
        const std::string prefix = std::string(member) + " ";
        int stresses = 0;
        for (const BoundedValue& v : all) {
            if (v.name.rfind(prefix, 0) != 0) continue;
            const std::string what = v.name.substr(prefix.size());
            if (what == "n") ExpectTheFieldsRange(v, SectionConstantPresenter::kModularRatioRange);
            else if (what == "Ec" || what == "Es") ExpectTheFieldsRange(v, SectionConstantPresenter::kModulusRange);
            else if (what == "εcu") ExpectTheFieldsRange(v, SectionConstantPresenter::kUltimateStrainRange);
            else {
                ExpectTheFieldsRange(v, materials::kStressRange);
                ++stresses;
            }
            EXPECT_FALSE(v.range.namesBelow) << v.name << ": a material not set is the calculation's to name";
        }
        // σck, the concrete dialog's allowables and the rebar dialog's.
        EXPECT_EQ(stresses, 1 + static_cast<int>(ConcreteAllowPresenter::kShownKinds.size()) + CSteelBarAllowInfo::kKindCount);
    }
    const BoundedValue* columnStrength = Find(all, "柱 σck");
    ASSERT_NE(columnStrength, nullptr);
    EXPECT_EQ(columnStrength->value, 31.0) << "the column's σck is read from another member";
}

// The superstructure reactions are read with the grid's range, the columns it shows for each
// direction's input method on each bearing line (V-H-M on the bridge axis, all six; V-X-H-Y across,
// the three forces, the hidden moments left out), and the bearings' positions under V-X-H-Y with
// the position fields' ranges.
TEST(PierInputBounds, SuperstructureReactionsAreReadAsTheirSheetShowsThem) {
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    pier::CTarvoBodyOption body;
    model.GetBodyOption(body);
    body.m_nTopShape = 1;  // two bearing lines
    model.SetBodyOption(body);
    for (int direction = 0; direction < 2; ++direction) {
        pier::CSuperloadMethod method;
        model.GetSuperloadMethod(method, direction);
        method.m_nInputMethod = direction;  // the bridge axis V-H-M, across V-X-H-Y
        ASSERT_TRUE(model.SetSuperloadMethod(method, direction));
        auto c = std::make_unique<pier::CTarvoCalcCaseInfo>();
        c->m_strName = "常時";
        for (int line = 0; line < 2; ++line)
            for (int quantity = 0; quantity < SuperloadQuantity::Count; ++quantity)
                c->m_superload.SetValue(quantity, line, 1000.0 * direction + 100.0 * line + quantity + 1.0);
        ASSERT_TRUE(model.AddCalcCase(direction, std::move(c)));
    }
    const std::vector<BoundedValue> all = pier::calc::PierInputValues(model);

    for (int direction = 0; direction < 2; ++direction) {
        const std::string caseOne = std::string("上部工反力 ") + (direction == 0 ? "橋軸方向" : "橋軸直角方向") + " ケース1(";
        int read = 0;
        for (const BoundedValue& v : all) read += v.name.rfind(caseOne, 0) == 0;
        const auto columns = load_dialogs::SuperloadColumnsOf(direction);
        EXPECT_EQ(read, static_cast<int>(columns.size()) * 2)
            << "direction " << direction << ": the reactions read are not the columns the grid shows on two lines";
        for (int line = 0; line < 2; ++line)
            for (const load_dialogs::SuperloadColumn& column : columns) {
                const std::string name = input_bounds::SuperloadReactionName(direction, 0, "常時", column.quantity, line);
                const BoundedValue* value = Find(all, name);
                ASSERT_NE(value, nullptr) << name << " is not read with its range";
                EXPECT_EQ(value->range.lower, -load_dialogs::SuperloadPagePresenter::kReactionLimit) << name;
                EXPECT_EQ(value->range.upper, load_dialogs::SuperloadPagePresenter::kReactionLimit) << name;
                EXPECT_FALSE(value->range.lowerOpen || value->range.upperOpen) << name << ": the grid takes both bounds";
                EXPECT_EQ(value->value, 1000.0 * direction + 100.0 * line + column.quantity + 1.0)
                    << name << " is read from another quantity or line";
            }
    }
    for (const char* position : {"支承1 Ｘ", "支承2 Ｘ", "支承1 Ｙ", "支承2 Ｙ"}) {
        const BoundedValue* value = Find(all, std::string("上部工反力 橋軸直角方向 ") + position);
        ASSERT_NE(value, nullptr) << position << " under V-X-H-Y is not read with its range";
        const bool x = std::string(position).find("Ｘ") != std::string::npos;
        ExpectTheFieldsRange(*value, x ? load_dialogs::SuperloadPagePresenter::kXRange
                                       : load_dialogs::SuperloadPagePresenter::kYRange);
        EXPECT_EQ(Find(all, std::string("上部工反力 橋軸方向 ") + position), nullptr)
            << position << " is read under V-H-M, which does not use it";
    }
}

// On piles every row of each direction is read, its inclination with the row dialog's range and its
// coordinate within the widest footing base the dimension dialogs allow (the row dialog's −W/2 to
// W/2 for W up to 1000 m), and the number of rows with the arrangement dialog's.
TEST(PierInputBounds, PileRowsAreReadWithTheirDialogsRanges) {
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    model.SetFoundationType(1);
    pier::CTarvoPileArrangement& piles = model.GetPileArrangement();
    piles.SetRowCount(0, 3);
    piles.SetRowCount(1, 2);
    for (int axis = 0; axis < 2; ++axis)
        for (int row = 0; row < piles.GetRowCount(axis); ++row) {
            piles.SetRowPosition(axis, row, 10.0 * axis + row + 0.5);
            piles.SetRowInclination(axis, row, 20.0 * axis + row + 1.0);
        }
    const std::vector<BoundedValue> all = pier::calc::PierInputValues(model);
    for (int axis = 0; axis < 2; ++axis) {
        const std::string direction = axis == 0 ? "橋軸方向" : "橋軸直角方向";
        const BoundedValue* count = Find(all, "杭列数 " + direction);
        ASSERT_NE(count, nullptr) << direction << ": the number of rows is not read with its range";
        EXPECT_EQ(count->value, piles.GetRowCount(axis));
        EXPECT_EQ(count->range.upper, piles::PileArrangementPresenter::kMaxRows);
        EXPECT_EQ(count->range.lower, 1.0);
        EXPECT_FALSE(count->range.namesBelow) << "a pile foundation without rows is the pile calculations' to name";
        for (int row = 0; row < piles.GetRowCount(axis); ++row) {
            const std::string name = "杭列 " + direction + " 第" + std::to_string(row + 1) + "列 ";
            const BoundedValue* position = Find(all, name + "座標");
            const BoundedValue* inclination = Find(all, name + "斜角");
            ASSERT_NE(position, nullptr) << name << "座標 is not read with its range";
            ASSERT_NE(inclination, nullptr) << name << "斜角 is not read with its range";
            EXPECT_EQ(position->value, 10.0 * axis + row + 0.5) << name << "座標 is read from another row";
            EXPECT_EQ(inclination->value, 20.0 * axis + row + 1.0) << name << "斜角 is read from another row";
            ExpectTheFieldsRange(*inclination, piles::PileCoordinatePresenter::kInclinationRange);
            EXPECT_EQ(position->range.upper, input_bounds::kDimension.upper / 2.0) << "half the widest footing";
            EXPECT_EQ(position->range.lower, -input_bounds::kDimension.upper / 2.0);
        }
    }
    model.SetFoundationType(0);
    EXPECT_EQ(Find(pier::calc::PierInputValues(model), "杭列数 橋軸方向"), nullptr)
        << "a direct foundation's stored pile rows are read";
}

// The water level of each situation is read with the sheet's range where buoyancy is taken, and not
// read without it (the sheet then neither edits nor checks Ｈw).
TEST(PierInputBounds, TheWaterLevelIsReadWithItsSheetsRangeWhereBuoyancyIsTaken) {
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    CWaterLevelInfo seismic;
    seismic.m_nBuoyancy = 1;
    seismic.m_dHw = 2.5;
    model.SetWaterLevel(seismic, 1);
    CWaterLevelInfo ordinary;
    ordinary.m_nBuoyancy = 0;
    ordinary.m_dHw = 1e300;  // kept as it stands, out of use
    model.SetWaterLevel(ordinary, 0);
    const std::vector<BoundedValue> all = pier::calc::PierInputValues(model);
    const BoundedValue* hw = Find(all, "水位高 Ｈw(地震時)");
    ASSERT_NE(hw, nullptr) << "the seismic water level is not read with its range";
    EXPECT_EQ(hw->value, 2.5);
    ExpectTheFieldsRange(*hw, WaterLevelPagePresenter::kHwRange);
    EXPECT_EQ(Find(all, "水位高 Ｈw(常時)"), nullptr) << "a water level out of use without buoyancy is read";
}

// A direct foundation's soil constants are read with the "地盤ﾃﾞｰﾀ" dialog's ranges, each from 0.
TEST(PierInputBounds, TheSoilConstantsOfADirectFoundationAreReadWithTheirDialogsRanges) {
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    model.SetFoundationType(0);
    CTarvoSafetyDirectInfo& ground = model.GetSafetyDirectInfo();
    ground.m_dPhi = 31.0, ground.m_dC = 2.0, ground.m_dTanPhiB = 0.55, ground.m_dCB = 3.0;
    const std::vector<BoundedValue> all = pier::calc::PierInputValues(model);
    using ground_dialogs::GroundDataPresenter;
    const struct {
        const char* name;
        double value, upper;
    } rows[] = {{"支持地盤の内部摩擦角 φ", 31.0, GroundDataPresenter::kMaxPhi},
                {"支持地盤の粘着力 Ｃ", 2.0, GroundDataPresenter::kMaxStress},
                {"地盤と基礎底面の摩擦係数 tanφB", 0.55, GroundDataPresenter::kMaxTanPhiB},
                {"基礎底面の粘着力 ＣB", 3.0, GroundDataPresenter::kMaxStress}};
    for (const auto& row : rows) {
        const BoundedValue* value = Find(all, row.name);
        ASSERT_NE(value, nullptr) << row.name << " is not read with its range";
        EXPECT_EQ(value->value, row.value) << row.name << " is read from another constant";
        EXPECT_EQ(value->range.lower, 0.0) << row.name;
        EXPECT_EQ(value->range.upper, row.upper) << row.name;
        EXPECT_FALSE(value->range.lowerOpen || value->range.upperOpen) << row.name << ": the dialog takes both bounds";
    }
    model.SetFoundationType(1);
    EXPECT_EQ(Find(pier::calc::PierInputValues(model), rows[0].name), nullptr)
        << "a pile foundation's unused ground data is read";
}

// The forces entered in "土圧力を入力する" are read with their table's ranges (the column's table for the
// column's records, the table per unit width for the stability's and footing's), from the column of
// their situation and buoyancy; only while the record's method is the entered forces, and the
// footing's level-2 record only where it is a record of its own.
TEST(PierInputBounds, EnteredStepEarthPressureForcesAreReadWithTheirTablesRanges) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    pier::CTarvoPCalc model;
    using pier::calc::GetStepEarthPressInfo;
    namespace member = pier::calc::StepPressureMember;
    CEarthPressInfo& column1 = *GetStepEarthPressInfo(model, member::Column, 1);
    CEarthPressInfo& column2 = *GetStepEarthPressInfo(model, member::Column, 0);
    CEarthPressInfo& footing1 = *GetStepEarthPressInfo(model, member::Footing, 1);
    for (CEarthPressInfo* record : {&column1, &footing1}) {
        record->m_nInputMethod = 1;
        // Each value set apart: situation s (0 ordinary, 1 seismic), buoyancy b, Pv 1, Ph 2, y 3.
        for (int situation = 0; situation < 2; ++situation) {
            CEpInputInfo& input = record->m_input[static_cast<std::size_t>(CEarthPressInfo::KindOf(0, situation))];
            for (std::size_t b = 0; b < 2; ++b) {
                const double base = 100.0 * situation + 10.0 * static_cast<double>(b);
                input.m_dPv[b] = base + 1.0, input.m_dPh[b] = base + 2.0, input.m_dY[b] = base + 3.0;
            }
        }
    }
    column1.m_dH = 7.5;
    column2.m_nInputMethod = 0;
    column2.m_input[0].m_dPv[0] = 5e7;  // not read: the level-2 coefficients are computed

    const std::vector<BoundedValue> all = pier::calc::PierInputValues(model);
    const fields::Range columnForce{-EarthPressForceGrid::kColumnForceBound, EarthPressForceGrid::kColumnForceBound,
                                    fields::kBothClosed};
    const fields::Range lineForce{-EarthPressForceGrid::kLineForceBound, EarthPressForceGrid::kLineForceBound,
                                  fields::kBothClosed};
    const fields::Range height{0.0, EarthPressForceGrid::kHeightBound, fields::kBothClosed};
    const struct {
        const char* name;
        double value;
        const fields::Range& range;
        const char* unit;
    } rows[] = {{"柱の設計用段差背面土圧(ﾚﾍﾞﾙ1) 常時 浮力無視 Pv", 1.0, columnForce, "kN"},
                {"柱の設計用段差背面土圧(ﾚﾍﾞﾙ1) 常時 浮力考慮 Ph", 12.0, columnForce, "kN"},
                {"柱の設計用段差背面土圧(ﾚﾍﾞﾙ1) 地震時 浮力無視 y", 103.0, height, "m"},
                {"柱の設計用段差背面土圧(ﾚﾍﾞﾙ1) 土圧作用上端高 H", 7.5, height, "m"},
                {"段差背面土圧 常時 浮力考慮 pv", 11.0, lineForce, "kN/m"},
                {"段差背面土圧 地震時 浮力無視 ph", 102.0, lineForce, "kN/m"},
                {"段差背面土圧 地震時 浮力考慮 y", 113.0, height, "m"}};
    for (const auto& row : rows) {
        const BoundedValue* value = Find(all, row.name);
        ASSERT_NE(value, nullptr) << row.name << " is not read with its range";
        EXPECT_EQ(value->value, row.value) << row.name << " is read from another column of the table";
        EXPECT_EQ(value->unit, row.unit) << row.name;
        ExpectTheFieldsRange(*value, row.range);
    }
    int read = 0;
    // The computed records' own inputs (the coefficient sheet's "一般", "常時", "地震時") are read as well;
    // only the entered forces count here.
    const auto computedInput = [](const std::string& name) {
        for (const char* label : {"せん断抵抗角 φ", "粘着力 Ｃ", "なす角 α", "土圧作用高さ Ｈ", "土圧下端高さ Ｈo",
                                  "壁面摩擦角δ", "過載荷重強度ｑ", " 作用幅"})
            if (name.find(label) != std::string::npos) return true;
        return false;
    };
    for (const BoundedValue& v : all)
        if ((v.name.rfind("段差背面土圧 ", 0) == 0 || v.name.find("段差背面土圧(ﾚﾍﾞﾙ") != std::string::npos) &&
            !computedInput(v.name))
            ++read;
    EXPECT_EQ(read, 12 + 1 + 12) << "the column's level-1 table with H and the footing's level-1 table, nothing else";

    // The footing's own level-2 data, entered: read under its level-2 name, with the ground motions.
    pier::CFootingOption options;
    model.GetFootingOption(options);
    options.Set(pier::kFootLevel2EarthPressure, 3);
    model.SetFootingOption(options);
    CEarthPressInfo& footing2 = *GetStepEarthPressInfo(model, member::Footing, 0);
    ASSERT_NE(&footing2, &footing1);
    footing2.m_nInputMethod = 1;
    footing2.m_input[static_cast<std::size_t>(CEarthPressInfo::KindOf(0, 1))].m_dPh[1] = 42.0;
    const std::vector<BoundedValue> separate = pier::calc::PierInputValues(model);
    const BoundedValue* typeTwo = Find(separate, "フーチングの設計用段差背面土圧(ﾚﾍﾞﾙ2) ﾀｲﾌﾟⅡ地震動 浮力考慮 ph");
    ASSERT_NE(typeTwo, nullptr) << "the footing's own level-2 forces are not read";
    EXPECT_EQ(typeTwo->value, 42.0);
    ExpectTheFieldsRange(*typeTwo, lineForce);
}

// Every row an arbitrary load's form shows is read with the range the form dialog gives that row,
// from the slot the row edits, under the load's number and name; the rows a form hides are not read.
TEST(PierInputBounds, TheArbitraryLoadsAreReadWithTheirFormDialogsRanges) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    pier::CTarvoPCalc model;
    for (int form = 0; form < 6; ++form) {
        CAnyloadInfo load;
        load.m_strName = "荷重" + std::to_string(form);
        load.m_nLoadForm = form;
        for (std::size_t slot = 0; slot < load.m_dValues.size(); ++slot)
            load.m_dValues[slot] = 10.0 * form + static_cast<double>(slot);
        model.AddAnyload(load);
    }
    const std::vector<BoundedValue> all = pier::calc::PierInputValues(model);
    int read = 0;
    for (const BoundedValue& v : all)
        if (v.name.rfind("任意荷重 ", 0) == 0) ++read;
    EXPECT_EQ(read, 3 + 2 + 3 + 4 + 5 + 4) << "the rows the six forms show";
    for (int form = 0; form < 6; ++form) {
        CAnyloadInfo load;
        ASSERT_TRUE(model.GetAnyload(load, form));
        load_dialogs::AnyloadFormPresenter dialog(1);
        dialog.CopyIn(load);
        dialog.Open();
        for (int row = 0; row < load_dialogs::AnyloadFormPresenter::kRows; ++row) {
            if (!dialog.RowShown(row)) continue;
            const std::string name = "任意荷重 No." + std::to_string(form + 1) + "(荷重" + std::to_string(form) + ") " +
                                     dialog.RowCaption(row);
            const BoundedValue* value = Find(all, name);
            ASSERT_NE(value, nullptr) << name << " is not read with its range";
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
    EXPECT_EQ(x->value, 45.0);
    EXPECT_EQ(x->unit, "m");
    EXPECT_EQ(Find(all, "任意荷重 No.5(荷重4) Ｙ2")->range.lower, 0.0);
    EXPECT_FALSE(Find(all, "任意荷重 No.5(荷重4) Ｙ2")->range.namesBelow) << "a load laid backwards is refused";
    EXPECT_EQ(Find(all, "任意荷重 No.4(荷重3) Ｗ1")->unit, "kN/m");
}

}  // namespace
