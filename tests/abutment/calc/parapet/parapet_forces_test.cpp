// The parapet's design forces per face and situation, each term against
// tools/abutment_calc/parapet_forces.py on the small abutment's parapet; the sections at and above
// the parapet top and the seat top, the editions' approach-slab reaction, entered slab forces, the
// elements recorded in the check result, the report's accessors and the fall-prevention force.

#include "abutment/calc/parapet/parapet_forces.h"

#include "abutment/calc/blocks/block_records.h"
#include "abutment/calc/support/small_abutments.h"
#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_table.h"
#include "common/model/globals.h"
#include "common/model/loads/superload_quantity.h"
#include "common/rc/positions/rc_result_base.h"
#include "common/rc/rc_section_fixture.h"
#include "common/rc/section/rc_rectangle.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace abutment::calc::parapet_forces_tests {
namespace {

using test::ConfigureSmallParapet;
using test::MakeSmallAbutment;

// A new model root sets the globals from its options: SI units and the edition are set after it.
// edition < 0 keeps the model's own.
std::unique_ptr<CTarvoACalc> SmallParapet(bool approachSlab, int edition = -1) {
    auto model = MakeSmallAbutment({});
    ConfigureSmallParapet(*model, approachSlab);
    if (edition >= 0) g_CodeEdition = edition;
    return model;
}

struct ElementValues {
    int kind;
    double H, M;
    bool usesH;
};

void ExpectElement(const CForceTableRoot& table, const ElementValues& e) {
    SCOPED_TRACE(e.kind);
    const CForceTableElement* element = table.FindElement(e.kind);
    ASSERT_NE(element, nullptr);
    EXPECT_DOUBLE_EQ(element->m_dH, e.H);
    EXPECT_DOUBLE_EQ(element->m_dMy, e.M);
    EXPECT_EQ(element->m_bUseV, 0);
    EXPECT_EQ(element->m_bUseMx, 0);
    EXPECT_EQ(element->m_bUseH, e.usesH ? 1 : 0);
    EXPECT_EQ(element->m_bUseMy, 1);
}

// The run a check dialog makes on the model's own root of the face.
struct DesignRun {
    int ok = 0;
    CForceListRoot lists;
    CRcResultBase* result = nullptr;
};

void RunDesignForces(CTarvoACalc& model, int face, double a, DesignRun& run) {
    CParapetMomentRoot& root = model.GetParapetInfo().GetMomentRoot(face);
    run.ok = CalcParapetDesignForces(model, face, a, root, run.lists);
    run.result = root.GetResult(0, 0);
}

struct BackFaceCase {
    double a;
    double Sp, Mp, P, ME, MA, H, M;
};

TEST(ParapetDesignForces, BackFaceSumsTLoadEarthPressureAndArbitraryLoadPerSection) {
    test_support::GlobalsScope globals;
    for (const BackFaceCase& c : {BackFaceCase{0.0, 42.5, 33.3, 3.8, 1.5, 5.0, 51.3, 39.8},
                                  BackFaceCase{0.2, 39.1, 25.1, 2.7, 0.9, 4.0, 46.8, 30.0}}) {
        SCOPED_TRACE(c.a);
        auto model = SmallParapet(false);
        // An earlier run's results are dropped.
        CParapetMomentRoot& root = model->GetParapetInfo().GetMomentRoot(1);
        root.AddResult(root.CreateResult());
        DesignRun run;
        RunDesignForces(*model, 1, c.a, run);
        ASSERT_EQ(run.ok, 1);
        ASSERT_EQ(root.GetResultCount(), 1u);
        ASSERT_EQ(run.lists.GetCount(), 1u);
        const CForceList& total = *run.lists.GetAt(0);
        EXPECT_DOUBLE_EQ(total.m_dH, c.H);
        EXPECT_DOUBLE_EQ(total.m_dM, c.M);
        EXPECT_DOUBLE_EQ(total.m_dV, 0.0);
        EXPECT_EQ(total.m_nInertiaDirection, 0);
        EXPECT_DOUBLE_EQ(total.m_dCaseFactor, 1.0);

        CRcResultBase& result = *run.result;
        EXPECT_DOUBLE_EQ(result.GetMoment(), c.M);
        EXPECT_DOUBLE_EQ(result.GetShear(), c.H);
        EXPECT_DOUBLE_EQ(result.m_dAxialForce, 0.0);
        EXPECT_EQ(result.GetInertiaDirection(), 0);
        EXPECT_EQ(result.GetElementCount(false), 3u);
        ExpectElement(result, {ForceKind::TLoad, c.Sp, c.Mp, true});
        ExpectElement(result, {ForceKind::AbutmentEarthPressure, c.P, c.ME, true});
        ExpectElement(result, {ForceKind::Anyload, 5.0, c.MA, true});
        EXPECT_DOUBLE_EQ(result.GetTotal(ForceComponent::H), c.H);
        EXPECT_DOUBLE_EQ(result.GetTotal(ForceComponent::My), c.M);
        // The back arbitrary load listed as a horizontal concentrated load.
        ASSERT_EQ(result.GetAnyloadCount(), 1u);
        const CForceTableAnyloadInfo& entry = *result.GetAnyloadEntry(0);
        EXPECT_EQ(entry.m_nComponentMask, 224);
        EXPECT_DOUBLE_EQ(entry.m_dH, 5.0);
        EXPECT_DOUBLE_EQ(entry.m_dMy, c.MA);
    }
}

TEST(ParapetDesignForces, ComputedCoefficientIsTheParapetRecordsCoulombValue) {
    // φ 30°, δ = φ/3 on concrete, level backfill: KA 0.308 (the script's Coulomb value).
    test_support::GlobalsScope globals;
    auto model = SmallParapet(false, 2);
    model->GetParapetInfo().m_nEarthPressureMode = 0;
    CForceList force;
    CParapetTLoadTerm tLoad;
    CalcParapetTLoadForce(*model, force, 0.0, tLoad);
    EXPECT_DOUBLE_EQ(tLoad.KA, 0.308);
    EXPECT_DOUBLE_EQ(force.m_dH, 43.6);
    EXPECT_DOUBLE_EQ(force.m_dM, 34.1);
    CParapetEpTerm ep;
    CalcParapetEarthPressureForce(*model, 0, force, 0.0, ep);
    EXPECT_DOUBLE_EQ(ep.K, 0.308);
    EXPECT_DOUBLE_EQ(ep.delta, 10.0);
    EXPECT_DOUBLE_EQ(force.m_dH, 3.9);
    EXPECT_DOUBLE_EQ(force.m_dM, 1.6);
}

TEST(ParapetDesignForces, BackFaceWithApproachSlabIsTheSeismicSituation) {
    // Self weight 16.9 / 3.4 / 2.1, slab inertia RH 9.2 at yR 0.9 (8.3), KEA earth pressure under the
    // seat top (he 0.9) 3.6 / 1.1, arbitrary load 5.0 / 5.0: H 21.2, M 16.5.
    test_support::GlobalsScope globals;
    auto model = SmallParapet(true);
    DesignRun run;
    RunDesignForces(*model, 1, 0.0, run);
    ASSERT_EQ(run.ok, 1);
    const CForceList& total = *run.lists.GetAt(0);
    EXPECT_DOUBLE_EQ(total.m_dH, 21.2);
    EXPECT_DOUBLE_EQ(total.m_dM, 16.5);
    EXPECT_DOUBLE_EQ(total.m_dV, 0.0);
    EXPECT_EQ(total.m_nInertiaDirection, 1);
    EXPECT_DOUBLE_EQ(total.m_dCaseFactor, 1.5);
    CRcResultBase& result = *run.result;
    EXPECT_EQ(result.GetInertiaDirection(), 1);
    EXPECT_DOUBLE_EQ(result.m_dIncreaseFactor, 1.5);
    EXPECT_EQ(result.FindElement(ForceKind::TLoad), nullptr);
    ExpectElement(result, {ForceKind::Body, 3.4, 2.1, true});
    EXPECT_DOUBLE_EQ(result.FindElement(ForceKind::Body)->m_dV, 16.9);
    ExpectElement(result, {ForceKind::ApproachSlab, 9.2, 8.3, true});
    ExpectElement(result, {ForceKind::AbutmentEarthPressure, 3.6, 1.1, true});
    ExpectElement(result, {ForceKind::Anyload, 5.0, 5.0, true});
    EXPECT_DOUBLE_EQ(result.GetTotal(ForceComponent::H), 21.2);
    EXPECT_DOUBLE_EQ(result.GetTotal(ForceComponent::My), 16.5);
    EXPECT_DOUBLE_EQ(result.GetTotal(ForceComponent::V), 0.0);
}

struct SelfWeightCase {
    double a;
    int blocks;
    double V, H, M;
    double haunchWidth;  // of the triangle block (record 2)
};

TEST(ParapetSelfWeight, WeighsTheParapetSeatAndTheHaunchAboveTheSection) {
    // a 0: parapet 11.8, seat 2.9, whole haunch 2.2; a 0.5 cuts the haunch 0.2 under the seat: the
    // triangle 0.4 wide (1.0) and the rectangle 0.2 wide beside it (1.0).
    test_support::GlobalsScope globals;
    for (const SelfWeightCase& c : {SelfWeightCase{0.0, 3, 16.9, 3.4, 2.1, 0.6},
                                    SelfWeightCase{0.5, 4, 11.8, 2.4, 0.7, 0.4}}) {
        SCOPED_TRACE(c.a);
        auto model = SmallParapet(true);
        CForceList force;
        CalcParapetSelfWeightForce(*model, force, c.a);
        EXPECT_DOUBLE_EQ(force.m_dV, c.V);
        EXPECT_DOUBLE_EQ(force.m_dH, c.H);
        EXPECT_DOUBLE_EQ(force.m_dM, c.M);
        EXPECT_EQ(CountBodyBlocks(*model), c.blocks);
        CForceTotal haunch;
        ASSERT_TRUE(CopyBodyBlock(*model, 2, haunch));
        EXPECT_EQ(haunch.m_nShapeKind, BlockType::Triangle);
        EXPECT_DOUBLE_EQ(haunch.m_dDimensions[BlockDim::B], c.haunchWidth);
    }
}

struct SlabVerticalCase {
    int edition;
    int momentPosition;
    int frontRoot;  // 0 off, 1 on with its first front layer 60 mm from the face
    double R, lever, M;
};

TEST(ParapetApproachSlab, FrontFaceTakesTheSeatReactionByEditionAndLever) {
    // Rf = ½·(3.2 + 10)·3.5 = 23.1 per metre; before edition index 3 R = Rf + T (T a total, as the
    // older editions add it), from it R = Rf + T/(W/2). lx = BR + BP/2 or BR + BP − d1 (0.1 off).
    test_support::GlobalsScope globals;
    const SlabVerticalCase cases[] = {
        {2, 0, 0, 123.1, 0.8, -98.5},  {2, 1, 0, 123.1, 0.9, -110.8}, {2, 1, 1, 123.1, 0.94, -115.7},
        {3, 0, 0, 95.8, 0.8, -76.6},   {3, 1, 0, 95.8, 0.9, -86.2},   {4, 1, 1, 95.8, 0.94, -90.1},
    };
    for (const SlabVerticalCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edition << "/" << c.momentPosition << "/" << c.frontRoot);
        auto model = SmallParapet(true, c.edition);
        CParapetInfo& parapet = model->GetParapetInfo();
        parapet.m_nMomentPosition = c.momentPosition;
        if (c.frontRoot != 0) {
            auto section = std::make_unique<CRcRectangleSingle>(400.0, 1000.0, 0.0, 0.0);
            rc_test::AddLayer(*section, 0, 60.0, 2000.0);
            parapet.GetMomentRoot(0).GetBentBarArrangement()->SetSection(std::move(section));
            parapet.GetMomentRoot(0).SetEnabled(1, 0);
        }
        CForceList force;
        CCushionSlabTerm term;
        CalcParapetCushionSlabForce(*model, 0, force, 0.0, term);
        EXPECT_DOUBLE_EQ(term.Rf, 23.1);
        EXPECT_DOUBLE_EQ(term.R, c.R);
        EXPECT_DOUBLE_EQ(term.lever, c.lever);
        EXPECT_DOUBLE_EQ(force.m_dM, c.M);
        EXPECT_DOUBLE_EQ(force.m_dH, 0.0);
        EXPECT_DOUBLE_EQ(term.halfW, c.edition >= 3 ? 1.375 : 0.0);

        // The front face's run: the slab alone, its H switched off; the front arbitrary load acts
        // only at and below its height.
        parapet.m_nAnyloads = 0;
        DesignRun run;
        RunDesignForces(*model, 0, 0.0, run);
        ASSERT_EQ(run.ok, 1);
        EXPECT_DOUBLE_EQ(run.lists.GetAt(0)->m_dM, c.M);
        EXPECT_DOUBLE_EQ(run.lists.GetAt(0)->m_dH, 0.0);
        EXPECT_EQ(run.result->GetElementCount(false), 1u);
        ExpectElement(*run.result, {ForceKind::ApproachSlab, 0.0, c.M, false});
    }
}

TEST(ParapetApproachSlab, WithoutASlabTheFrontFaceCarriesNoSeatReaction) {
    // The slab's loads stay entered (w1 3.2, w2 10, L 3.5: Rf would be 23.1) but the slab is switched
    // off: no seat, so neither Rf nor the T-load's share reach the front face, in any edition, and
    // the front face's run records no approach-slab element (its moment 0, not −98.5 or −76.6).
    test_support::GlobalsScope globals;
    for (int edition : {2, 3, 4}) {
        SCOPED_TRACE(edition);
        auto model = SmallParapet(false, edition);
        model->GetParapetInfo().m_nAnyloads = 0;
        CForceList force;
        CCushionSlabTerm term;
        CalcParapetCushionSlabForce(*model, 0, force, 0.0, term);
        EXPECT_DOUBLE_EQ(term.R, 0.0) << "a parapet without an approach slab took a seat reaction";
        EXPECT_DOUBLE_EQ(force.m_dM, 0.0);
        DesignRun run;
        RunDesignForces(*model, 0, 0.0, run);
        ASSERT_EQ(run.ok, 1);
        EXPECT_EQ(run.result->FindElement(ForceKind::ApproachSlab), nullptr)
            << "the front face lists an approach-slab force without a slab";
        EXPECT_DOUBLE_EQ(run.result->GetMoment(), 0.0);
    }
}

TEST(ParapetApproachSlab, GravitationalUnitsReadTheBarsInCentimetresAndKeepTwoDecimals) {
    // T 10 tf, cover 6 cm: lx = 0.6 + 0.4 − 0.06 = 0.94, R = 23.1 + 10 = 33.1, M = −31.114 → −31.11;
    // the device's width b = LW·100 = 400 cm.
    test_support::GlobalsScope globals;
    auto model = SmallParapet(true, 2);
    g_UnitSystem = 0;
    CParapetInfo& parapet = model->GetParapetInfo();
    parapet.m_tLoad.m_dT = 10.0;
    parapet.m_nMomentPosition = 1;
    auto section = std::make_unique<CRcRectangleSingle>(40.0, 100.0, 0.0, 0.0);
    rc_test::AddLayer(*section, 0, 6.0, 20.0);
    parapet.GetMomentRoot(0).GetBentBarArrangement()->SetSection(std::move(section));
    parapet.GetMomentRoot(0).SetEnabled(1, 0);
    CForceList force;
    CCushionSlabTerm term;
    CalcParapetCushionSlabForce(*model, 0, force, 0.0, term);
    EXPECT_DOUBLE_EQ(term.lever, 0.94);
    EXPECT_DOUBLE_EQ(term.R, 33.1);
    EXPECT_DOUBLE_EQ(force.m_dM, -31.11);

    g_CodeEdition = 3;
    parapet.m_nDevice = 1;
    parapet.m_nDeviceForceMode = 1;
    CFallingBridgeResult out;
    CalcFallingBridgeForce(*model, out);
    EXPECT_DOUBLE_EQ(out.m_dB, 400.0);
}

TEST(ParapetApproachSlab, EnteredForcesAreSpreadOverTheWidth) {
    // Rv 100 / LW 4 = 25.0, R = 25.0 + 100/1.375 = 97.7 at lx 0.8; Rh 36 / 4 = 9.0 at yR 0.9 and 0.4.
    test_support::GlobalsScope globals;
    auto model = SmallParapet(true, 3);
    model->GetParapetInfo().m_nApproachSlabForces = 1;
    CForceList force;
    CCushionSlabTerm term;
    CalcParapetCushionSlabForce(*model, 0, force, 0.0, term);
    EXPECT_DOUBLE_EQ(term.Rf, 25.0);
    EXPECT_DOUBLE_EQ(term.R, 97.7);
    EXPECT_DOUBLE_EQ(force.m_dM, -78.2);
    for (const auto& [a, M] : {std::pair{0.0, 8.1}, std::pair{0.5, 3.6}}) {
        CalcParapetCushionSlabForce(*model, 1, force, a, term);
        EXPECT_DOUBLE_EQ(force.m_dH, 9.0);
        EXPECT_DOUBLE_EQ(force.m_dM, M);
    }
    // Computed: RH = 2·kH·Rf = 9.2 at yR 0.4.
    model->GetParapetInfo().m_nApproachSlabForces = 0;
    CalcParapetCushionSlabForce(*model, 1, force, 0.5, term);
    EXPECT_DOUBLE_EQ(force.m_dH, 9.2);
    EXPECT_DOUBLE_EQ(force.m_dM, 3.7);
}

struct TopEdgeCase {
    const char* name;
    bool slab;
    double a;
    double gammaC;
    double tLoadH, epH, slabVerticalM, slabInertiaH, weightV;
};

TEST(ParapetSections, AtTheParapetTopAndAboveTheSeatTopTermsDropOut) {
    // h = 0.0001 (a 1.1999): no T-load (h > 0.0001 needed) but a self weight (h ≥ 0.0001), seen with
    // γc 1e6: 0.0001·0.4·1e6 = 40.0. With the slab a section above the seat top (a 1.0, h 0.2 < HR1
    // 0.3) has no earth pressure, no slab force and only the parapet's weight 0.2·0.4·24.5 = 2.0; at
    // the seat top the slab acts (its inertia without lever) and the seat is not yet cut.
    test_support::GlobalsScope globals;
    const TopEdgeCase cases[] = {
        {"top", false, 1.2, 24.5, 0.0, 0.0, 0.0, 0.0, 0.0},
        {"top tolerance", false, 1.1999, 1.0e6, 0.0, 0.0, 0.0, 0.0, 40.0},
        {"above the seat top", true, 1.0, 24.5, 15.1, 0.0, 0.0, 0.0, 2.0},
        {"at the seat top", true, 0.9, 24.5, 20.0, 0.0, -98.5, 9.2, 2.9},
    };
    for (const TopEdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = SmallParapet(c.slab, 2);
        std::array<double, CTarvoACalc::kUnitWeightCount> weights{};
        model->GetUnitWeights(weights);
        weights[CTarvoACalc::kWeightWallConcrete] = c.gammaC;
        model->SetUnitWeights(weights);
        CForceList force;
        CParapetTLoadTerm tLoad;
        CalcParapetTLoadForce(*model, force, c.a, tLoad);
        EXPECT_DOUBLE_EQ(force.m_dH, c.tLoadH);
        CParapetEpTerm ep;
        CalcParapetEarthPressureForce(*model, 1, force, c.a, ep);
        EXPECT_DOUBLE_EQ(force.m_dH, c.epH);
        CCushionSlabTerm slab;
        CalcParapetCushionSlabForce(*model, 0, force, c.a, slab);
        EXPECT_DOUBLE_EQ(force.m_dM, c.slabVerticalM);
        CalcParapetCushionSlabForce(*model, 1, force, c.a, slab);
        EXPECT_DOUBLE_EQ(force.m_dH, c.slabInertiaH);
        CalcParapetSelfWeightForce(*model, force, c.a);
        EXPECT_DOUBLE_EQ(force.m_dV, c.weightV);
    }
}

TEST(ParapetSections, TLoadAndEarthPressureElementsStayWhenZero) {
    // At the parapet top the back face records kinds 6 and 7 with nothing in them; with the slab the
    // self weight and the slab (nothing either) are left out, the earth pressure kept.
    test_support::GlobalsScope globals;
    for (bool slab : {false, true}) {
        SCOPED_TRACE(slab);
        auto model = SmallParapet(slab);
        model->GetParapetInfo().m_nAnyloads = 0;
        DesignRun run;
        RunDesignForces(*model, 1, 1.2, run);
        ASSERT_EQ(run.ok, 1);
        const CRcResultBase& result = *run.result;
        std::vector<int> kinds;
        for (std::size_t i = 0; i < result.GetElementCount(true); ++i)
            kinds.push_back(result.GetElement(static_cast<std::ptrdiff_t>(i), true)->m_nKind);
        const std::vector<int> expected = slab ? std::vector<int>{ForceKind::AbutmentEarthPressure}
                                               : std::vector<int>{ForceKind::TLoad, ForceKind::AbutmentEarthPressure};
        EXPECT_EQ(kinds, expected);
        EXPECT_DOUBLE_EQ(result.GetTotal(ForceComponent::H), 0.0);
        EXPECT_EQ(result.GetAnyloadCount(), 0u);
    }
}

TEST(ParapetSections, ArbitraryLoadActsOnlyAtAndBelowItsHeight) {
    // Front load H 8 at yA 0.5: at a 0.5 RA 2.0 with no lever; above it nothing, and a table's
    // earlier entries go.
    test_support::GlobalsScope globals;
    auto model = SmallParapet(false);
    CForceTableRoot table;
    CForceList force;
    CParapetAnyloadTerm term;
    EXPECT_EQ(CalcParapetAnyloadForce(*model, &table, 0, force, 0.5, term), 1);
    EXPECT_DOUBLE_EQ(force.m_dH, 2.0);
    EXPECT_DOUBLE_EQ(force.m_dM, 0.0);
    EXPECT_EQ(table.GetAnyloadCount(), 1u);
    EXPECT_EQ(CalcParapetAnyloadForce(*model, &table, 0, force, 0.6, term), 0);
    EXPECT_DOUBLE_EQ(force.m_dH, 0.0);
    EXPECT_EQ(table.GetAnyloadCount(), 0u);
    model->GetParapetInfo().m_nAnyloads = 0;
    EXPECT_EQ(CalcParapetAnyloadForce(*model, nullptr, 1, force, 0.0, term), 0);
}

TEST(ParapetSections, ZeroWidthsGiveNoForceInsteadOfInfinity) {
    test_support::GlobalsScope globals;
    auto model = SmallParapet(true, 3);
    CTarvoStructWall wall;
    model->GetStructWall(wall);
    wall.m_dLW = 0.0;
    model->SetStructWall(wall);
    CParapetInfo& parapet = model->GetParapetInfo();
    parapet.m_nApproachSlabForces = 1;
    parapet.m_tLoad.m_dW = 0.0;
    parapet.m_tLoad.m_dA = 0.0;
    parapet.m_dHR3 = 0.0;
    CForceList force;
    CParapetTLoadTerm tLoad;
    CalcParapetTLoadForce(*model, force, 0.0, tLoad);
    EXPECT_DOUBLE_EQ(force.m_dH, 0.0);
    EXPECT_DOUBLE_EQ(force.m_dM, 0.0);
    CCushionSlabTerm slab;
    CalcParapetCushionSlabForce(*model, 0, force, 0.0, slab);
    EXPECT_DOUBLE_EQ(force.m_dM, 0.0);
    CalcParapetCushionSlabForce(*model, 1, force, 0.0, slab);
    EXPECT_DOUBLE_EQ(force.m_dH, 0.0);
    CParapetAnyloadTerm anyload;
    CalcParapetAnyloadForce(*model, nullptr, 1, force, 0.0, anyload);
    EXPECT_DOUBLE_EQ(force.m_dH, 0.0);
    CalcParapetSelfWeightForce(*model, force, 0.0);
    EXPECT_TRUE(std::isfinite(force.m_dM));
    EXPECT_DOUBLE_EQ(force.m_dV, 14.7);  // parapet 11.8 and seat 2.9, no haunch
}

TEST(ParapetRecording, RefusesOtherKindsAndFailsWithoutAResult) {
    CForceTableRoot table;
    CForceList force;
    force.m_dH = 1.0;
    force.m_dM = 2.0;
    EXPECT_EQ(AddParapetForceElement(0, &table, ForceKind::Backfill, force), 0);
    EXPECT_EQ(AddParapetForceElement(0, nullptr, ForceKind::Body, force), 1);
    EXPECT_EQ(AddParapetForceElement(0, &table, ForceKind::Anyload, force), 1);
    force.m_dM = 3.0;
    EXPECT_EQ(AddParapetForceElement(0, &table, ForceKind::Anyload, force), 1);
    ASSERT_EQ(table.GetElementCount(true), 1u);
    EXPECT_DOUBLE_EQ(table.FindElement(ForceKind::Anyload)->m_dMy, 3.0);

    // A root that makes no result: the run fails (the dialog then reports it).
    auto model = SmallParapet(false);
    CRcResultRootBase root;
    CForceListRoot lists;
    EXPECT_EQ(CalcParapetDesignForces(*model, 1, 0.0, root, lists), 0);
}

TEST(ParapetReport, AccessorsTakeTheHalfHeightSectionOrTheRoot) {
    // Half the member height BP 0.4: a 0.2, where the T-load is 39.1 / 25.1; at the root 42.5 / 33.3.
    test_support::GlobalsScope globals;
    auto model = SmallParapet(false);
    CParapetInfo& parapet = model->GetParapetInfo();
    CParapetTLoadTerm term;
    for (const auto& [position, atRoot, a, Sp] :
         {std::tuple{0, 0, 0.2, 39.1}, std::tuple{0, 1, 0.0, 42.5}, std::tuple{1, 0, 0.0, 42.5}}) {
        parapet.m_nShearPosition = position;
        EXPECT_DOUBLE_EQ(GetParapetReportSectionHeight(*model, atRoot), a);
        GetParapetTLoadTerm(*model, term, atRoot);
        EXPECT_DOUBLE_EQ(term.Sp, Sp);
    }
    CParapetAnyloadTerm anyload;
    EXPECT_EQ(GetParapetAnyloadTerm(*model, 1, anyload, 1), 1);
    EXPECT_DOUBLE_EQ(anyload.MA, 5.0);

    DesignRun run;
    RunDesignForces(*model, 1, 0.0, run);
    EXPECT_EQ(ParapetResultHasForceKind(*model, 1, ForceKind::TLoad, 1), 1);
    EXPECT_EQ(ParapetResultHasForceKind(*model, 1, ForceKind::ApproachSlab, 1), 0);
    EXPECT_EQ(ParapetResultHasForceKind(*model, 1, ForceKind::TLoad, 0), 0);
}

struct DeviceCase {
    int edition;
    int device;
    int mode;
    double Rd, HF, Mo;
};

TEST(ParapetFallPrevention, DesignForceIsOneAndAHalfTimesTheDeadLoadReaction) {
    // Rd 1234.4: HF = 1.5·Rd = 1851.6, Mo = HF·0.45 = 833.2; entered HF 500: Mo 225.0.
    test_support::GlobalsScope globals;
    const DeviceCase cases[] = {
        {3, 1, 0, 1234.4, 1851.6, 833.2},
        {4, 1, 1, 0.0, 500.0, 225.0},
        {2, 1, 0, -1.0, -1.0, 0.0},  // older editions: nothing but Mo cleared
        {3, 0, 0, -1.0, -1.0, 0.0},
    };
    for (const DeviceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edition << "/" << c.device << "/" << c.mode);
        auto model = SmallParapet(false, c.edition);
        auto first = std::make_unique<CTarvoCalcCaseInfo>();
        first->m_superload.SetValue(SuperloadQuantity::DeadLoadV, 1234.4);
        model->GetCalcCases().AddCalcCase(0, std::move(first));
        CParapetInfo& parapet = model->GetParapetInfo();
        parapet.m_nDevice = c.device;
        parapet.m_nDeviceForceMode = c.mode;
        parapet.m_dHF = 500.0;
        parapet.m_dY = 0.45;
        parapet.m_member.m_material.m_dDesignStrength = 24.0;
        parapet.m_member.m_material.m_rebarAllow.SetValue(kSteelAllowYield, 345.0);
        CFallingBridgeResult out;
        out.m_dRd = out.m_dHF = -1.0;
        out.m_dMo = 99.0;
        out.m_nAllOk = 1;
        EXPECT_EQ(CalcFallingBridgeForce(*model, out), 1);
        EXPECT_DOUBLE_EQ(out.m_dRd, c.Rd);
        EXPECT_DOUBLE_EQ(out.m_dHF, c.HF);
        EXPECT_DOUBLE_EQ(out.m_dMo, c.Mo);
        EXPECT_EQ(out.m_nAllOk, 0);
        if (c.HF >= 0.0) {
            EXPECT_DOUBLE_EQ(out.m_dSigmaCk, 24.0);
            EXPECT_DOUBLE_EQ(out.m_dSigmaSy, 345.0);
            EXPECT_DOUBLE_EQ(out.m_dB, 4000.0);
        }
        parapet.GetMomentRoot(1).SetEnabled(1, 0);
        EXPECT_EQ(IsFallPreventionBendingOn(*model), c.edition > 2 && c.device != 0 ? 1 : 0);
    }
}

}  // namespace
}  // namespace abutment::calc::parapet_forces_tests
