#pragma once
// A stirrup design as a footing or beam check leaves it: grade SD345 with the real steel-bar table,
// the largest required area per unit length k1 = 0.5 and minimum k2 = 0.1 (cm²/cm in gravitational
// units), the smallest bar D13 and a spacing limit, and the position's arrangement on a rectangle
// 100 × 250 (H × B).

#include "common/model/globals.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/design/rc_shear_arrange_design.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/section/rc_rectangle.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace shear_test {

class StirrupDesignFixture : public ::testing::Test {
protected:
    explicit StirrupDesignFixture(std::int32_t unitSystem = 0) : scope(messages) {
        g_UnitSystem = unitSystem;
        platform::SetDefaultCaption("Velquin");
        EXPECT_EQ(LoadSteelBarTable(), 1);
        member.m_material.m_strSteelGrade = "SD345";
        design.m_pMember = &member;
        design.m_data.m_dMaxRequiredArea = 0.5;
        design.m_data.m_dMaxMinimumArea = 0.1;
        design.m_data.m_strStirrupBar = "D13";
        design.m_data.m_dSpacingLimit = 22.5;
        design.m_data.m_dTheta = 90.0;
        design.m_data.m_pArrangement = &arrangement;
        arrangement.SetSection(std::make_unique<CRcRectangleSingle>(100.0, 250.0, 0.0, 0.0));
    }
    std::string LastText() const { return messages.Shown().empty() ? std::string() : messages.Shown().back().text; }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    CRcMember member;
    CRcShearStArrInfo arrangement;
    CRcShearArrangeDesign design;
};

}  // namespace shear_test
