#pragma once
// A test fixture in SI units with the steel-bar table beside the tests loaded; the unit system, the
// edition, the gravity and the table are restored when the test ends.

#include "common/model/globals.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/steel_bar_table_scope.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pile_test {

class SIWithSteelBars : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        ASSERT_EQ(LoadSteelBarTable(), 1);
    }
    test_support::GlobalsScope globals;
    rc_test::SteelBarTableScope steelBars{{}};
};

}  // namespace pile_test
