#pragma once
// The column of the level-2 tests (SI): a pier 10 m high whose cap beam has no depth, so that the
// column is 10 m high too; dead loads that the tests work by hand (a weight at the column top, a
// weight per metre of column, the reference case's superstructure reaction and its moment), and
// for the runs a solid 1500 × 1200 mm column section with 8 D32 on each of the faces across the
// bending and 5 D32 on the others, confined by D16 ties at 150 mm.

#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/level2/column_rectangle_section.h"
#include "common/rc/level2/rc_section_level2_rectangle.h"
#include "common/rc/materials/steel_bar_allow_info.h"
#include "common/rc/section/rc_steel_bar_position.h"
#include "pier/calc/column/column_fixture.h"
#include "pier/calc/column/level2/column_level2_check.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/structure/tarvo_struct_pier.h"

#include <atomic>
#include <memory>
#include <vector>

namespace column_level2_test {

// V(z) = top + perMetre·(Hc − z) of the body, + reaction (with reactions) for case indices ≥ 0;
// M(z) = caseMoment for case indices ≥ 0 with reactions, else 0.
struct StubLoads : pier::calc::ColumnLevel2Loads {
    double Hc = 10.0;
    double top = 1000.0;
    double perMetre = 200.0;
    double reaction = 2000.0;
    double caseMoment = 0.0;
    // At the base, falling linearly to 0 at the top; H and M in the step direction only.
    double earthV = 0.0, earthH = 0.0, earthM = 0.0;
    int stepDirection = 0;
    std::size_t cases = 3;
    int failAt = -1;  // a case index whose loads cannot be read

    std::size_t CaseCount(int) const override { return cases; }
    bool IsStepDirection(int direction) const override { return direction == stepDirection; }
    int DeadLoadsAt(int, int caseIndex, double z, int, int withReactions, double& V, double& M) override {
        if (caseIndex == failAt && caseIndex >= 0) return 0;
        V = top + perMetre * (Hc - z);
        M = 0.0;
        if (caseIndex >= 0 && withReactions != 0) {
            V += reaction;
            M += caseMoment;
        }
        return 1;
    }
    void StepEarthPressureAt(int direction, int, int, double z, double& V, double& H, double& M) override {
        const double w = (Hc - z) / Hc;
        V = earthV * w;
        const bool step = IsStepDirection(direction);
        H = step ? earthH * w : 0.0;
        M = step ? earthM * w : 0.0;
    }
};

// The column's outline of the level-1 tests, 10 m high: 1.5 m along the bridge axis and 1.2 m
// across it, which the RC section of the column takes as its height 1500 (its depth in the
// bridge-axis direction) and width 1200.
inline pier::CTarvoStructPier Pier() { return column_test::Pier(); }

// The level-2 column section; without side bars only the two faces across the bending direction 0
// hold bars.
inline std::unique_ptr<CRcSectionLevel2Rectangle> Section(bool sideBars = true) {
    return ColumnRectangle1500x1200(sideBars);
}

// D16 ties at 150 mm over 1000 mm, and D19 diagonal bars (two legs, 573 mm²) at 150 mm at 90°.
inline std::unique_ptr<CRcShearConfinedArrInfo> Ties(double height) {
    auto ties = std::make_unique<CRcShearConfinedArrInfo>();
    ties->m_dStoredValue = height;
    ties->m_dTieBarArea = 198.6;
    ties->m_dTieSpacing = 150.0;
    ties->m_dTieLength = 1000.0;
    ties->CalcVolumetricRatio();
    ties->m_dTheta = 90.0;
    ties->m_dAw = 573.0;
    ties->m_dSpacing = 150.0;
    return ties;
}

// σck 24, Ec 25000, Es 200000, σsy 345, τc 0.35 (τa1 0.23 for the older editions).
inline void GiveMaterial(pier::CPierColumnInfo& column) {
    CRcMaterial& m = column.m_member.m_material;
    m.m_dDesignStrength = 24.0;
    m.m_dConcreteModulus = 25000.0;
    m.m_dSteelModulus = 200000.0;
    m.m_dModularRatio = 15.0;
    m.m_dUltimateStrain = 0.0035;
    m.m_rebarAllow.SetValue(kSteelAllowYield, 345.0);
    m.m_concreteAllow.SetAllowableStress(kConcreteShearTauC, 0.35);
    m.m_concreteAllow.SetAllowableStress(kConcreteShearTauA1, 0.23);
}

// The column of the runs: one level-2 section, ties in both directions, the superstructure weight
// 5000 kN acting 1.5 m above the pier top for both motion types.
inline void GiveColumn(pier::CPierColumnInfo& column, bool sideBars = true) {
    GiveMaterial(column);
    auto record = std::make_unique<pier::CColumnSteelArrangeInfoLevel2>();
    record->SetSection(Section(sideBars));
    column.AddLevel2Section(std::move(record));
    for (int d = 0; d < 2; ++d) {
        column.InsertLevel2Tie(d, Ties(0.0), -1);
        column.m_superWeight[static_cast<std::size_t>(d)].m_nDeadLoadCase = 0;
        column.m_superWeight[static_cast<std::size_t>(d)].m_dWU = {5000.0, 5000.0};
        column.m_superWeight[static_cast<std::size_t>(d)].m_dHU = {1.5, 1.5};
        column.GetLevel2Direction(d)->m_dT = {0.8, 0.8};
    }
    column.m_eqBasic.m_nDivisions = 20;
}

// A second level-2 section from the height up with a tenth of the bars (79.42 mm² a bar): it
// yields there before the base does.
inline void AddWeakerSectionFrom(pier::CPierColumnInfo& column, double height) {
    auto upper = std::make_unique<pier::CColumnSteelArrangeInfoLevel2>();
    auto section = Section();
    for (int face = 0; face < 4; ++face) {
        auto* layout = static_cast<CRcSteelBarRectangleLevel2*>(section->GetBarLayout(face));
        CRcSteelBarSuitePosition* layer = layout->GetLayer(0);
        layer->SetBarArea(79.42);
        layer->SetLayerArea(79.42 * layer->GetBarCount());
        layout->SetProvidedArea(layer->GetLayerArea());
    }
    upper->m_dStartHeight = height;
    upper->SetSection(std::move(section));
    column.AddLevel2Section(std::move(upper));
}

}  // namespace column_level2_test
