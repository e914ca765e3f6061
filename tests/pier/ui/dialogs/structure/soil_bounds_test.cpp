// The soil on the pier's footing, "上載土の設定", is read with the ranges of the sheet's fields, from
// the slot each field edits and only as its page enables it (the shape, the inertia choice); what the
// sheet stores at its limits is accepted and the bounds just beyond are not.

#include "common/model/document/input_bounds.h"
#include "common/model/soil/surcharge_soil.h"
#include "common/ui/fields/range_check.h"
#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/structure/soil_sheet_presenter.h"
#include "support/bounded_values.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace pier_soil_bounds_test {
namespace {

using input_bounds::BoundedValue;
using bounded_values_test::Find;
using pier::ui::SoilHeightPagePresenter;
using pier::ui::SoilInertiaPagePresenter;

// Uses EXPECT because ASSERT can't be used in a function that returns a value. A missing field is
// reported and an empty range returned, so the caller goes on without touching a null pointer.
fields::Range SpecOf(fields::FieldEditor& editor, int id) {
    const fields::FieldSpec* fieldSpec = editor.Spec(id);
    EXPECT_NE(fieldSpec, nullptr) << "field " << id;
    return fieldSpec != nullptr ? fieldSpec->range : fields::Range{};
}

// The bounds are compared exactly, without a tolerance, and the field's flag bits are turned into
// the two booleans of the value's range. An open bound on one side and a closed one on the other
// therefore fails even when the numbers agree.
void ExpectTheFieldsRange(const BoundedValue& value, const fields::Range& field) {
    EXPECT_EQ(value.range.lower, field.lower) << value.name << ": lower bound";
    EXPECT_EQ(value.range.upper, field.upper) << value.name << ": upper bound";
    EXPECT_EQ(value.range.lowerOpen, (field.flags & fields::kLowerOpen) != 0) << value.name << ": the lower bound";
    EXPECT_EQ(value.range.upperOpen, (field.flags & fields::kUpperOpen) != 0) << value.name << ": the upper bound";
    EXPECT_TRUE(value.range.namesBelow) << value.name << ": no calculation checks it, so a value below is named";
}

// Find looks values up by these names, so they must match the names from PierInputValues character
// for character; a changed name looks like a value that isn't read.
const char* const kHd = "上載土 上載土高 Hd";
const char* const kThetaD = "上載土 地表面の勾配 θd";
const char* const kHdLimit = "上載土 慣性力を考慮する上載土高 Hd'";

TEST(PierInputBounds, TheSurchargeSoilIsReadWithItsSheetsRangesAsItsPagesEnableIt) {
    // Declared before the model so that it is destroyed after it.
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    // A working copy: the changes below reach the model through SetSoilData alone.
    CTarvoSoilData soil = model.GetSoilData();
    // Every slot apart, so that a value read from another shows.
    soil.m_dHd = 2.25, soil.m_dThetaD = 15.5, soil.m_dHdLimit = 1.75, soil.m_dSpare = 9.5;
    SoilHeightPagePresenter height;
    SoilInertiaPagePresenter inertia;
    // The ranges are fetched once, ahead of the loop, and serve all seven states; the state
    // decides whether a value is read, not its range.
    const fields::Range hd = SpecOf(height.Fields(), SoilHeightPagePresenter::kIdHd);
    const fields::Range thetaD = SpecOf(height.Fields(), SoilHeightPagePresenter::kIdThetaD);
    const fields::Range hdLimit = SpecOf(inertia.Fields(), SoilInertiaPagePresenter::kIdHdLimit);
    // Of these states {0, 2} must read none of the three values although the inertia choice is the
    // limited one, {1, 2} reads all three, and {2, 2} reads Hd and Hd' but not θd.
    const struct {
        std::int32_t shape, inertia;
    } states[] = {{0, 0}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 2}};
    for (const auto& state : states) {
        SCOPED_TRACE("shape " + std::to_string(state.shape) + ", inertia " + std::to_string(state.inertia));
        soil.m_nShape = state.shape;
        soil.m_nSeismicInertia = state.inertia;
        // Must come before PierInputValues, which works from the model and not from the local
        // copy.
        model.SetSoilData(soil);
        // What the pages themselves enable in that state.
        height.SetShape(state.shape);
        // The inertia page needs the shape as well as its own choice, because both decide whether
        // the limit can be edited.
        inertia.SetShape(state.shape);
        inertia.SelectInertia(state.inertia);
        const std::vector<BoundedValue> all = pier::calc::PierInputValues(model);
        // Built anew for each state, since the first column is what the pages answer at this
        // moment.
        const struct {
            bool read;
            const char* name;
            double value;
            const char* unit;
            fields::Range range;
        } rows[] = {{height.HdEnabled(), kHd, 2.25, "m", hd},
                    {height.ThetaDEnabled(), kThetaD, 15.5, "度", thetaD},
                    {inertia.LimitEnabled(), kHdLimit, 1.75, "m", hdLimit}};
        for (const auto& r : rows) {
            const BoundedValue* v = Find(all, r.name);
            if (!r.read) {
                EXPECT_EQ(v, nullptr) << r.name << " is read while its page leaves it disabled";
                continue;
            }
            // Has to be an ASSERT: the lines after it dereference the pointer.
            ASSERT_NE(v, nullptr) << r.name << " is not read while its page edits it";
            EXPECT_EQ(v->value, r.value) << r.name << " is read from another slot";
            EXPECT_EQ(v->unit, r.unit) << r.name;
            ExpectTheFieldsRange(*v, r.range);
        }
    }
    // The enable rules the rows follow, written out: Hd with any soil, θd only on a slope, Hd' only
    // with soil and the limited inertia.
    height.SetShape(2);
    // The loop compares the pages with the reader and would pass if both made the same mistake;
    // these checks pin the pages to fixed answers.
    EXPECT_TRUE(height.HdEnabled());
    EXPECT_FALSE(height.ThetaDEnabled());
    inertia.SetShape(0);
    inertia.SelectInertia(2);
    EXPECT_FALSE(inertia.LimitEnabled());
}

// At each field's bounds the sheet's values pass; a step beyond either, a NaN or 1e300 is named.
TEST(PierInputBounds, WhatTheSoilSheetStoresAtItsLimitsIsAcceptedAndTheValuesBeyondAreNot) {
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    SoilHeightPagePresenter height;
    SoilInertiaPagePresenter inertia;
    // The pointer to member lets one loop write whichever slot the row is about.
    const struct {
        const char* name;
        fields::Range range;
        double CTarvoSoilData::*slot;
    } fieldsOf[] = {{kHd, SpecOf(height.Fields(), SoilHeightPagePresenter::kIdHd), &CTarvoSoilData::m_dHd},
                    {kThetaD, SpecOf(height.Fields(), SoilHeightPagePresenter::kIdThetaD), &CTarvoSoilData::m_dThetaD},
                    {kHdLimit, SpecOf(inertia.Fields(), SoilInertiaPagePresenter::kIdHdLimit),
                     &CTarvoSoilData::m_dHdLimit}};
    for (const auto& f : fieldsOf) {
        const double lo = f.range.lower, hi = f.range.upper;
        const struct {
            double value;
            // std::nextafter gives the neighbouring double, the smallest step there is: above 1.0
            // it is 1.0 + 2^-52. Such a step must already be refused, so a tolerance in the check
            // would show. NaN has its own row because it compares false with both bounds, and a
            // plain "below or above" test would let it pass.
            bool accepted;
        } values[] = {{lo, true},
                      {hi, true},
                      {std::nextafter(lo, -1e308), false},
                      {std::nextafter(hi, 1e308), false},
                      {std::nan(""), false},
                      {1e300, false}};
        for (const auto& v : values) {
            CTarvoSoilData soil = model.GetSoilData();
            // Shape 1 with inertia 2 is the state in which all three values are read; in another
            // state the slot under test could be skipped and a bad value would go unnoticed.
            soil.m_nShape = 1;
            soil.m_nSeismicInertia = 2;
            // The two slots not under test need values within their own ranges, otherwise they
            // would be named as well and the count of one would fail.
            soil.m_dHd = soil.m_dThetaD = soil.m_dHdLimit = 1.0;
            soil.*f.slot = v.value;
            model.SetSoilData(soil);
            // This looks at all input values of the model, not just the soil's, so an accepted
            // value needs the rest of the default model to lie within its bounds too.
            const std::vector<BoundedValue> outside = input_bounds::Outside(pier::calc::PierInputValues(model));
            if (v.accepted) {
                EXPECT_TRUE(outside.empty()) << f.name << " = " << v.value << " is refused at the sheet's bound"
                                             << (outside.empty() ? "" : ": " + outside.front().name);
            } else {
                // Exactly one entry is expected, and stopping here keeps front() from being called
                // on an empty list.
                ASSERT_EQ(outside.size(), 1u) << f.name << " = " << v.value << " beyond the sheet's range is not named";
                EXPECT_EQ(outside.front().name, f.name) << "another value is named for " << f.name;
            }
        }
    }
}

}  // namespace
}  // namespace pier_soil_bounds_test
