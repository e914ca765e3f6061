// The stirrups' and the column ties' rows read each value from its own slot (values set apart so
// that a swapped slot shows), and unless every value is asked for, a stirrup lists only what lies
// outside.

#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/check/shear_bar_bounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using input_bounds::BoundedValue;

double ValueOf(const std::vector<BoundedValue>& all, const std::string& name) {
    for (const BoundedValue& v : all)
        if (v.name == name) return v.value;
    ADD_FAILURE() << name << " is not read";
    return -1.0;
}

TEST(ShearBarBounds, EachStirrupAndTieValueIsReadFromItsOwnSlot) {
    CRcShearConfinedArrInfo ties;
    ties.m_nSets = 2;
    ties.m_dSpacing = 150.0;
    ties.m_dBarArea = 198.6;
    ties.m_dAw = 397.2;
    ties.m_nTieSets = 3;
    ties.m_dTieSpacing = 300.0;
    ties.m_dTieLength = 850.0;
    ties.m_dTieBarArea = 595.8;

    std::vector<BoundedValue> stirrups;
    shear_bar_bounds::AddStirrups(ties, "S", 1, true, stirrups);
    const struct {
        const char* name;
        double value;
    } stirrupRows[] = {{"S 組数", 2.0}, {"S 間隔", 150.0}, {"S 鉄筋1本の断面積", 198.6}, {"S Aw", 397.2}};
    ASSERT_EQ(stirrups.size(), std::size(stirrupRows));
    for (const auto& r : stirrupRows)
        EXPECT_EQ(ValueOf(stirrups, r.name), r.value) << r.name << " is read from another slot";

    std::vector<BoundedValue> hoops;
    shear_bar_bounds::AddHoopsAndTies(ties, "T", 1, hoops);
    const struct {
        const char* name;
        double value;
    } tieRows[] = {{"T 帯鉄筋 本数", 2.0},    {"T 帯鉄筋 間隔", 150.0},        {"T Aw", 397.2},
                   {"T 横拘束筋 本数", 3.0}, {"T 横拘束筋 間隔", 300.0}, {"T 横拘束筋 有効長 d", 850.0},
                   {"T Ah", 595.8}};
    ASSERT_EQ(hoops.size(), std::size(tieRows));
    for (const auto& r : tieRows) EXPECT_EQ(ValueOf(hoops, r.name), r.value) << r.name << " is read from another slot";
    EXPECT_TRUE(input_bounds::WithinDialogs(hoops));

    std::vector<BoundedValue> outside;
    shear_bar_bounds::AddStirrups(ties, "S", 1, false, outside);
    EXPECT_TRUE(outside.empty()) << "stirrups within their ranges are listed where only those outside are asked for";
    ties.m_dSpacing = 0.0;  // not laid yet: the shear check meets it
    shear_bar_bounds::AddStirrups(ties, "S", 1, false, outside);
    EXPECT_TRUE(outside.empty()) << "a spacing of 0 (bars not laid yet) is named";
    ties.m_dSpacing = 1000.5;  // in cm, above the 1000 cm the dialog takes
    shear_bar_bounds::AddStirrups(ties, "S", 0, false, outside);
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_EQ(outside[0].name, "S 間隔");
}

}  // namespace
