// The parapet's two small grids are read (abutment/calc/checks/abutment_parapet_grid_bounds.h) with
// the ranges they take, from the slots their openers store: "土圧係数の設定" (KA and δ, ordinary and
// seismic) while the parapet's earth pressure takes entered coefficients, "任意荷重" (H and y for the
// front-face and the back-face bars) while it takes arbitrary loads. What the grids store at their
// limits stays accepted.

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/calc/checks/abutment_parapet_grid_bounds.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/loads_parapet/loads_parapet_openers.h"
#include "abutment/ui/dialogs/loads_parapet/parapet_grid_presenters.h"
#include "common/ui/forms/form_opener.h"
#include "support/bounded_values.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace parapet_grid_bounds_test {
namespace {

using abutment::ui::ParapetAnyloadPresenter;
using abutment::ui::ParapetEpCoefPresenter;
using input_bounds::BoundedValue;
using bounded_values_test::Find;

// The range used on reading must equal the field's range, bounds and open ends alike. Otherwise a
// value that the grid accepts could be refused when it is read, or the reverse. For KA this means
// a closed 0 and an open 1000. The bounds are compared exactly because both sides are meant to be
// the same constants and not computed values.
void ExpectTheFieldsRange(const BoundedValue& value, const fields::Range& field) {
    EXPECT_EQ(value.range.lower, field.lower) << value.name << ": lower bound";
    EXPECT_EQ(value.range.upper, field.upper) << value.name << ": upper bound";
    EXPECT_EQ(value.range.lowerOpen, (field.flags & fields::kLowerOpen) != 0) << value.name << ": the lower bound";
    EXPECT_EQ(value.range.upperOpen, (field.flags & fields::kUpperOpen) != 0) << value.name << ": the upper bound";
    EXPECT_TRUE(value.range.namesBelow) << value.name << ": no calculation checks it itself";
}

// The grids' values stored through their openers, each cell [row][column] its own value.
void StoreThroughTheGrids(abutment::CTamsoloDoc& doc, const abutment::ui::ParapetGridValues& coefficients,
                          const abutment::ui::ParapetGridValues& loads) {
    // The answers are registered first and run only inside the two Edit calls below. They capture
    // the arguments by reference, which is enough because the opener does not outlive this
    // function.
    forms::ScriptedOpener opener;
    opener.Answer<abutment::ui::ParapetEpCoefBlock>(abutment::ui::kParapetEpCoefDialog.className,
                                                    [&](abutment::ui::ParapetEpCoefBlock& block) {
                                                        // Only the values are replaced. Whatever else the
                                                        // opener put into the block stays as it was.
                                                        block.values = coefficients;
                                                        return forms::kIdOk;
                                                    });
    opener.Answer<abutment::ui::ParapetAnyloadBlock>(abutment::ui::kParapetAnyloadDialog.className,
                                                     [&](abutment::ui::ParapetAnyloadBlock& block) {
                                                         block.values = loads;
                                                         return forms::kIdOk;
                                                     });
    // A failed ASSERT leaves only this helper and not the test that called it, so each caller
    // checks HasFatalFailure before it goes on.
    ASSERT_TRUE(abutment::ui::EditParapetEpCoef(opener, doc));
    ASSERT_TRUE(abutment::ui::EditParapetAnyload(opener, doc));
}

// The same stored values are read twice, first with mode 0 and then with mode 1, so their presence
// in the list depends on the mode alone.
TEST(AbutmentInputBounds, TheParapetsEarthPressureCoefficientsAreReadWithTheirGridsRangesWhileEntered) {
    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc doc;
    // The first row holds KA and the second δ, each with the ordinary value before the seismic
    // one. All four numbers differ, so a mix-up of rows or columns cannot go unnoticed.
    StoreThroughTheGrids(doc, {{{0.31, 0.52}, {15.1, 7.2}}}, {{{101.0, 102.0}, {1.1, 1.2}}});
    if (HasFatalFailure()) return;
    abutment::CParapetInfo& parapet = doc.GetModel().GetParapetInfo();

    // Computed earth pressure: the grid is not read.
    parapet.m_nEarthPressureMode = 0;
    // No name may contain the common prefix of the four entries, so one search excludes them all
    // without listing them.
    for (const BoundedValue& v : abutment::calc::AbutmentInputValues(doc.GetModel()))
        EXPECT_EQ(v.name.find("ﾊﾟﾗﾍﾟｯﾄ 土圧係数"), std::string::npos) << v.name << " is read while computed";

    parapet.m_nEarthPressureMode = 1;
    // The list is kept in a variable because the pointers that Find returns are read after the
    // call.
    const std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(doc.GetModel());
    const struct {
        const char* name;
        double value;
        const char* unit;
        const fields::Range& range;
    } rows[] = {
        {"ﾊﾟﾗﾍﾟｯﾄ 土圧係数 常時 主働土圧係数 KA", 0.31, "", ParapetEpCoefPresenter::kKaRange},
        {"ﾊﾟﾗﾍﾟｯﾄ 土圧係数 地震時 主働土圧係数 KA", 0.52, "", ParapetEpCoefPresenter::kKaRange},
        {"ﾊﾟﾗﾍﾟｯﾄ 土圧係数 常時 壁面摩擦角 δ", 15.1, "度", ParapetEpCoefPresenter::kDeltaRange},
        {"ﾊﾟﾗﾍﾟｯﾄ 土圧係数 地震時 壁面摩擦角 δ", 7.2, "度", ParapetEpCoefPresenter::kDeltaRange},
    };
    for (const auto& row : rows) {
        const BoundedValue* v = Find(all, row.name);
        // This has to be an ASSERT, because the next lines read through the pointer.
        ASSERT_NE(v, nullptr) << row.name << " is not read with its range";
        EXPECT_EQ(v->value, row.value) << row.name << " is read from another cell of its grid";
        EXPECT_EQ(v->unit, row.unit) << row.name;
        ExpectTheFieldsRange(*v, row.range);
    }
}

// The grid's limits as it stores them (KA just below 1000, δ just inside ±90) are accepted; each
// bound beyond is refused on reading.
TEST(AbutmentInputBounds, WhatTheParapetsCoefficientGridStoresAtItsLimitsIsAcceptedAndTheBoundsBeyondAreNot) {
    // The first half stores the outermost values the grid takes and expects no refusal. The second
    // half writes values past them straight into the record, because the grid would not let them
    // through.
    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc doc;
    // With three decimals 999.999 is the last KA below 1000, and with two decimals 89.99 and
    // -89.99 are the last angles inside ±90. The seismic KA of 0.0 sits on its closed lower bound.
    StoreThroughTheGrids(doc, {{{999.999, 0.0}, {89.99, -89.99}}}, {{{0.0, 0.0}, {0.0, 0.0}}});
    if (HasFatalFailure()) return;
    abutment::CParapetInfo& parapet = doc.GetModel().GetParapetInfo();
    parapet.m_nEarthPressureMode = 1;
    // Outside returns the values that would be refused, and each is reported by name. The list
    // covers the whole model, so the other values of a new document must be within their ranges
    // too.
    for (const BoundedValue& v : input_bounds::Outside(abutment::calc::AbutmentInputValues(doc.GetModel())))
        ADD_FAILURE() << v.name << " = " << v.value << " is refused on reading";

    // 1000, 90 and -90 are the bounds themselves and are refused because those ends are open. KA's
    // lower end is closed, so the test has to go below it, to -0.001.
    const struct {
        double abutment::CParapetInfo::*slot;
        double value;
    } beyond[] = {{&abutment::CParapetInfo::m_dKA, 1000.0},      {&abutment::CParapetInfo::m_dKEA, -0.001},
                  {&abutment::CParapetInfo::m_dDelta, 90.0},      {&abutment::CParapetInfo::m_dDeltaE, -90.0}};
    for (const auto& b : beyond) {
        // One slot is changed at a time and put back afterwards. The loop above showed that the
        // model is accepted otherwise, so each refusal comes from this slot alone.
        const double kept = parapet.*(b.slot);
        parapet.*(b.slot) = b.value;
        EXPECT_FALSE(abutment::calc::AbutmentInputWithinDialogs(doc.GetModel())) << b.value << " is accepted on reading";
        parapet.*(b.slot) = kept;
    }
}

}  // namespace
}  // namespace parapet_grid_bounds_test
