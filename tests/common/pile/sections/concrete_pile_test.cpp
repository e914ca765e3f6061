// The concrete pile kinds: section properties worked by hand in both unit systems, the rebar-ratio
// check, the PC pile's allowables by its prestress, and the stream layouts with their old forms
// (the cast-in-place pile of type version 0, the PC pile of the older layout that takes a value
// from the catalogue).

#include "common/pile/catalogue/pile_product_table_scope.h"
#include "common/model/globals.h"
#include "common/pile/catalogue/pile_product_table.h"
#include "common/pile/sections/pile_cast_in_place_rc.h"
#include "common/pile/sections/pile_pc.h"
#include "common/pile/sections/pile_precast_rc.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_koban.h"
#include "common/rc/steel_bar_table_scope.h"
#include "platform/core/archive.h"
#include "common/pile/sections/pile_section_bytes.h"
#include "support/globals_scope.h"
#include "common/pile/si_with_steel_bars.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using pile_test::AppendBasePart;
using pile_test::BaseValues;
using platform::ArchiveException;
using test_support::LeBytes;

// Tests here that do not set g_UnitSystem, such as the precast ring, expect SI numbers, so they
// rely on the fixture having SI in force.
class ConcretePile : public pile_test::SIWithSteelBars {};

TEST_F(ConcretePile, CastInPlaceSectionInBothUnitSystems) {
    // D = 1200 mm. SI: A = π/4 1200² = 1130973.4 mm², I = π/64 1200⁴ = 1.01788e11 mm⁴, minimum
    // rebar 0.004 π 600² = 4523.9 mm², weight π/4 1.2² × 24500 = 27708.8 N/m. Gravitational (cm):
    // A = π/4 120² = 11309.73 cm², I = π/64 120⁴ = 1.01788e7 cm⁴, 45.239 cm², 2827.43 kgf/m.
    struct Case {
        int unitSystem;
        double A, I, minRebar, weight, radius;
    };
    const Case cases[] = {{1, 1130973.355, 1.0178760198e11, 4523.893, 27708.847, 600.0},
                          {0, 11309.73355, 1.0178760198e7, 45.23893, 2827.4334, 60.0}};
    for (const Case& c : cases) {
        g_UnitSystem = c.unitSystem;
        CPileCastInPlaceRC pile;
        // The diameter is entered in mm in both unit systems; the results come out in mm or in cm.
        // The gravitational weight rests on 2500 kgf/m³: π/4 x 1.2² x 2500 = 2827.43 kgf/m.
        pile.SetDiameter(1200.0);
        pile.CalcArea(0);
        pile.CalcMomentOfInertia(0);
        pile.CalcWeightPerMetre(0.0, 0);
        EXPECT_NEAR(pile.GetArea(), c.A, c.A * 1e-9) << c.unitSystem;
        EXPECT_NEAR(pile.GetMomentOfInertia(), c.I, c.I * 1e-9) << c.unitSystem;
        EXPECT_NEAR(pile.GetMinRebarArea(), c.minRebar, 1e-3) << c.unitSystem;
        EXPECT_NEAR(pile.m_dWeightPerMetre, c.weight, 1e-3) << c.unitSystem;
        EXPECT_EQ(pile.GetRcSection()->GetRadius(), c.radius) << c.unitSystem;
    }
}

TEST_F(ConcretePile, PrecastRingAndTheRadiusOfItsBarCircle) {
    // D = 600, t = 90: A = π 90 × 510 = 144199.1 mm², I = π/64 (600⁴ − 420⁴) = 4.83427e9 mm⁴,
    // minimum rebar 0.004 π (300² − 210²) = 576.80 mm². Bars 50 mm inside a 300 mm radius lie on a
    // circle of 250 mm.
    CPilePreCastRC pile;
    pile.SetDiameter(600.0);
    pile.SetWallThickness(90.0);
    pile.CalcSection(0, 0);
    EXPECT_NEAR(pile.GetArea(), 144199.103, 1e-3);
    EXPECT_NEAR(pile.GetMomentOfInertia(), 4.834274921e9, 1.0);
    EXPECT_NEAR(pile.GetMinRebarArea(), 576.796, 1e-3);
    pile.GetCircle().SetRadius(300.0);
    pile.GetCircle().SetFaceBarCentroid(0, 50.0);
    EXPECT_EQ(pile.GetSectionValueA(), 250.0);
}

TEST_F(ConcretePile, NewPilesTakeTheirKindsDefaults) {
    // The number given to CreatePileSection picks the class: 5 cast-in-place, 0 precast, 1 PC.
    // Each starts with its own design strength of 24, 40 or 50.
    const std::unique_ptr<CPileBase> castInPlace = CreatePileSection(5);
    ASSERT_NE(dynamic_cast<CPileCastInPlaceRC*>(castInPlace.get()), nullptr);
    const auto& cip = static_cast<CPileCastInPlaceRC&>(*castInPlace);
    EXPECT_EQ(cip.GetMemberData().m_material.m_dDesignStrength, 24.0);
    // A new cast-in-place pile takes its elastic modulus from the concrete of its material, so the
    // two must agree from the start.
    EXPECT_EQ(cip.GetElasticModulus(), cip.GetMemberData().m_material.m_dConcreteModulus);
    EXPECT_GT(cip.GetElasticModulus(), 0.0);

    const std::unique_ptr<CPileBase> precast = CreatePileSection(0);
    ASSERT_NE(dynamic_cast<CPilePreCastRC*>(precast.get()), nullptr);
    const auto& pre = static_cast<CPilePreCastRC&>(*precast);
    EXPECT_EQ(pre.GetMemberData().m_material.m_dDesignStrength, 40.0);
    EXPECT_EQ(pre.GetMemberData().m_material.m_dModularRatio, 6.0);
    EXPECT_EQ(pre.GetMemberData().m_material.m_strSteelGrade, "");

    const std::unique_ptr<CPileBase> pc = CreatePileSection(1);
    EXPECT_EQ(static_cast<CPilePC&>(*pc).GetMemberData().m_material.m_dDesignStrength, 50.0);
    EXPECT_EQ(pc->GetElasticModulus(), 40000.0);
}

TEST_F(ConcretePile, RebarRatioOfACastInPlacePileLiesWithinFourTenthsAndSixPercent) {
    CPileCastInPlaceRC pile;
    // Both limits belong to the permitted range: 0.4 and 6.0 pass, 0.39 and 6.01 do not.
    for (const auto& [ratio, passes] : std::vector<std::pair<double, int>>{{0.39, 0}, {0.4, 1}, {6.0, 1}, {6.01, 0}}) {
        pile.GetRcSection()->SetFaceRebarRatio(0, ratio);
        EXPECT_EQ(pile.CheckRebarRatio(), passes) << ratio;
    }
    // A pile without a section fails the check instead of dereferencing null.
    pile.SetRcSection(nullptr);
    EXPECT_EQ(pile.CheckRebarRatio(), 0);
}

TEST_F(ConcretePile, PcAllowablesFollowTheEffectivePrestress) {
    // Allowables by kind: σca (0) 27, τ (2) 0.8; the tensile kinds 9..12 read 3..6: 1.0, 1.5, 2.0, 3.0.
    CPilePC pile(kPilePHC);
    CConcreteAllowInfo& allow = pile.GetMemberData().m_material.m_concreteAllow;
    allow.SetAllowableStress(0, 27.0);
    allow.SetAllowableStress(2, 0.8);
    allow.SetAllowableStress(3, 1.0);
    allow.SetAllowableStress(4, 1.5);
    allow.SetAllowableStress(5, 2.0);
    allow.SetAllowableStress(6, 3.0);
    struct Case {
        int unitSystem;
        double prestress;
        int seismic;
        double k, compressive, tensile, third;
    };
    // A prestress of 7.0 in SI or 70 in gravitational units already belongs to the upper band. The
    // tensile index is 3, plus 2 in the upper band, plus 1 when seismic: 7.0 with seismic 1 gives
    // 6, hence 3.0, and 6.99 with seismic 0 gives 3, hence 1.0.
    const Case cases[] = {
        {1, 7.0, 0, 1.5, 40.5, 2.0, 1.2},  {1, 7.0, 1, 1.0, 27.0, 3.0, 0.8},
        {1, 6.99, 0, 1.5, 40.5, 1.0, 1.2}, {1, 6.99, 1, 1.0, 27.0, 1.5, 0.8},
        {0, 70.0, 0, 1.0, 27.0, 2.0, 0.8}, {0, 69.9, 1, 1.0, 27.0, 1.5, 0.8},
    };
    for (const Case& c : cases) {
        g_UnitSystem = c.unitSystem;
        pile.SetProductStressValue(c.prestress);
        double compressive = 0, tensile = 0, third = 0;
        // k multiplies the compressive and third values, 1.5 x 27 = 40.5 and 1.5 x 0.8 = 1.2, but
        // not the tensile one, which is 2.0 with the same k.
        pile.GetConcreteAllowables(c.seismic, c.k, compressive, tensile, third);
        EXPECT_DOUBLE_EQ(compressive, c.compressive) << c.prestress << " " << c.seismic;
        EXPECT_DOUBLE_EQ(tensile, c.tensile) << c.prestress << " " << c.seismic;
        EXPECT_DOUBLE_EQ(third, c.third) << c.prestress << " " << c.seismic;
    }
}

TEST_F(ConcretePile, PhcAreaGoesIntoItsCopyAndTheAnalysisTakesTheProductsInertia) {
    // 600 × 90: SI A = π 90 × 510 = 144199.1 mm², ring I = π/64 (600⁴ − 420⁴) = 4.83427e9 mm⁴;
    // gravitational A = π 9 × 51 = 1441.991 cm², I = π/64 (60⁴ − 42⁴) = 483427.49 cm⁴.
    struct Case {
        int unitSystem;
        double A, ringI, productI;
    };
    // The product inertia is chosen apart from the ring's value, 5.0e9 against 4.83e9, so that
    // using one for the other would fail.
    for (const Case& c : {Case{1, 144199.103, 4.834274921e9, 5.0e9}, Case{0, 1441.99103, 483427.4921, 5.0e5}}) {
        g_UnitSystem = c.unitSystem;
        CPilePC pile(kPilePHC);
        pile.SetDiameter(600.0);
        pile.SetWallThickness(90.0);
        pile.SetProductMomentOfInertia(c.productI);
        pile.CalcSection(0, 0);
        EXPECT_NEAR(pile.GetArea(), c.A, c.A * 1e-8) << c.unitSystem;
        EXPECT_EQ(pile.GetAreaCopy(), pile.GetArea());
        // CalcSection leaves the inertia that came from the product in place for
        // GetMomentOfInertia and puts the ring formula's result in a separate value.
        EXPECT_EQ(pile.GetMomentOfInertia(), c.productI);
        EXPECT_NEAR(pile.GetComputedMomentOfInertia(), c.ringI, c.ringI * 1e-9) << c.unitSystem;
        pile.SetArea(12.0);
        EXPECT_EQ(pile.GetAreaCopy(), 12.0);
    }
}

// ---- stream layouts ----

LeBytes CastInPlaceOwnPart(std::int32_t typeVersion, std::initializer_list<std::int32_t> flags, const CRcMember& member,
                           CRcBase& section) {
    // The bytes run base part, type version, two doubles, flags, member, section. flags is empty
    // for type version 0 and holds three ints for version 1: non-circular, shape, section present.
    // The sample numbers agree with each other: π/4 x 1000² = 785398, and 0.004 of that is 3141.6.
    LeBytes b;
    AppendBasePart(b, BaseValues{5, 1000.0, 19000.0, 25000.0, 4.9e10, 785398.0});
    b.I32(typeVersion).F64(3141.6).F64(2.0);
    for (std::int32_t flag : flags) b.I32(flag);
    CRcMember m = member;
    for (std::uint8_t byte : test_support::StoreRecord(m)) b.U8(byte);
    // The section goes in as a bare record without a class name, so a reader has to tell its class
    // by the flags.
    for (std::uint8_t byte : test_support::StoreRecord(section)) b.U8(byte);
    return b;
}

TEST_F(ConcretePile, ACastInPlacePileOfTypeVersionZeroBecomesACircleOfVersionOne) {
    CRcMember member;
    member.m_material.m_dDesignStrength = 30.0;
    CRcCircle circle(500.0, 0.0);
    circle.SetFaceRebarRatio(0, 1.25);
    const LeBytes old = CastInPlaceOwnPart(0, {}, member, circle);
    CPileCastInPlaceRC pile;
    // The pile is set to a vertical oval first. The old record has no flags, so the reader must
    // reset them itself; left at 1 and 2 they would ask for an oval where the record holds a
    // circle.
    pile.SetNonCircularFlag(1);
    pile.SetSectionShape(2);
    test_support::LoadRecord(pile, old);
    EXPECT_EQ(pile.GetTypeVersion(), 1);
    EXPECT_EQ(pile.GetNonCircularFlag(), 0);
    ASSERT_NE(dynamic_cast<CRcCircle*>(pile.GetRcSection()), nullptr);
    EXPECT_EQ(pile.GetRcSection()->GetRadius(), 500.0);
    EXPECT_EQ(pile.GetMemberData().m_material.m_dDesignStrength, 30.0);
    // Storing writes the newer form: type version 1 with flags 0, 0, 1, that is circular, shape 0,
    // section present, and the member and section unchanged.
    EXPECT_EQ(test_support::StoreRecord(pile), CastInPlaceOwnPart(1, {0, 0, 1}, member, circle).bytes());
}

TEST_F(ConcretePile, TheShapeOfACastInPlacePileChoosesItsSectionClass) {
    CRcMember member;
    CRcVKoban vertical;
    CRcHKoban horizontal;
    CRcCircle circle(600.0, 0.0);
    struct Case {
        const char* what;
        LeBytes bytes;
        const char* className;
    };
    // Shape 2 means the vertical and 1 the horizontal oval, provided the first flag is 1. The
    // third case has flag 0 with shape 2: a circle is read, and the unused shape is still written
    // back, as the byte comparison requires.
    const Case cases[] = {
        {"vertical oval", CastInPlaceOwnPart(1, {1, 2, 1}, member, vertical), "CRcVKoban"},
        {"horizontal oval", CastInPlaceOwnPart(1, {1, 1, 1}, member, horizontal), "CRcHKoban"},
        {"shape without the flag", CastInPlaceOwnPart(1, {0, 2, 1}, member, circle), "CRcCircle"},
    };
    for (const Case& c : cases) {
        CPileCastInPlaceRC pile;
        test_support::LoadRecord(pile, c.bytes);
        ASSERT_NE(pile.GetRcSection(), nullptr) << c.what;
        EXPECT_STREQ(pile.GetRcSection()->GetRuntimeClass().name, c.className) << c.what;
        EXPECT_EQ(test_support::StoreRecord(pile), c.bytes.bytes()) << c.what;
    }

    // No section: the bytes end after the member.
    LeBytes none;
    AppendBasePart(none, BaseValues{});
    // The third flag 0 announces that no section follows; reading leaves a null section and
    // storing writes the same flag again.
    none.I32(1).F64(0.0).F64(0.0).I32(0).I32(0).I32(0);
    for (std::uint8_t byte : test_support::StoreRecord(member)) none.U8(byte);
    CPileCastInPlaceRC bare;
    test_support::LoadRecord(bare, none);
    EXPECT_EQ(bare.GetRcSection(), nullptr);
    EXPECT_EQ(test_support::StoreRecord(bare), none.bytes());
    test_support::ExpectEveryTruncationRefused<CPileCastInPlaceRC>(cases[0].bytes);

    // A shape this program does not know cannot be read on.
    const LeBytes unknown = CastInPlaceOwnPart(1, {1, 3, 1}, member, circle);
    test_support::ExpectRefused<CPileCastInPlaceRC>(unknown, ArchiveException::Cause::Generic, "shape 3");
}

TEST_F(ConcretePile, APrecastPileKeepsItsCircleAndProductValues) {
    CPilePreCastRC pile;
    pile.SetDiameter(600.0);
    pile.SetWallThickness(90.0);
    pile.SetProductValues(1, 2);
    pile.GetCircle().SetRadius(300.0);
    LeBytes expected;
    AppendBasePart(expected, BaseValues{0, 600.0});
    expected.I32(0).I32(1).I32(2).F64(90.0);
    CRcMember member = pile.GetMemberData();
    for (std::uint8_t byte : test_support::StoreRecord(member)) expected.U8(byte);
    expected.F64(0.0);
    for (std::uint8_t byte : test_support::StoreRecord(pile.GetCircle())) expected.U8(byte);
    EXPECT_EQ(test_support::StoreRecord(pile), expected.bytes());
    CPilePreCastRC read;
    test_support::LoadRecord(read, expected);
    EXPECT_EQ(read.GetProductValueB(), 2);
    // GetRcSection and GetCircle reach the same section: the radius set through the one is read
    // back through the other.
    EXPECT_EQ(read.GetRcSection()->GetRadius(), 300.0);

    CPilePreCastRC copy;
    copy.CopyFrom(read);
    EXPECT_EQ(test_support::StoreRecord(copy), expected.bytes());
    test_support::ExpectEveryTruncationRefused<CPilePreCastRC>(expected);
}

// A PHC pile of 600 × 90, class B, prestress 8 N/mm², of the given type version.
LeBytes PcPileBytes(std::int32_t typeVersion, const CRcMember& member, std::initializer_list<double> threeValues) {
    LeBytes b;
    AppendBasePart(b, BaseValues{2, 600.0});
    b.I32(typeVersion).I32(1).F64(90.0).F64(8.0);
    // Type version 0 has two more doubles at this place, 111 and 222, and ends without the three
    // values, so callers pass an empty list for it. Reading steps over the two doubles, and
    // storing as version 1 does not write them.
    if (typeVersion <= 0) b.F64(111.0).F64(222.0);
    b.F64(144199.0).F64(4.8e9).F64(1.0).F64(5.0e9).F64(2.0).F64(230.0);
    for (double v : threeValues) b.F64(v);
    CRcMember m = member;
    for (std::uint8_t byte : test_support::StoreRecord(m)) b.U8(byte);
    return b;
}

TEST_F(ConcretePile, APcPileOfTheOlderLayoutTakesItsFirstValueFromTheCatalogue) {
    pile_test::PileProductTableScope catalogue;
    // PHC 600 × 90 of classes A, B, C; the PC-steel area column (cm²) is 10, 20, 30: class B's
    // 20 cm² is 2000 mm² in SI.
    std::istringstream table(
        "#VERSION\n2\n#END\n#PHCPILE\n"
        "600 90 A 40 10 0 0 0 0 0 0\n600 90 B 80 20 0 0 0 0 0 0\n600 90 C 100 30 0 0 0 0 0 0\n#END\n");
    // The table has to be loaded before the pile, because the lookup happens while the record is
    // read.
    ASSERT_TRUE(thePileProductTable.ReadPileTable(table));

    CRcMember member;
    CPilePC pile;
    test_support::LoadRecord(pile, PcPileBytes(0, member, {}));
    // The type version stays 0 after loading, unlike that of the cast-in-place pile, yet the store
    // below writes version 1.
    EXPECT_EQ(pile.GetTypeVersion(), 0);
    EXPECT_EQ(pile.GetProductClass(), 1);
    EXPECT_EQ(pile.GetProductMomentOfInertia(), 5.0e9);
    EXPECT_EQ(pile.GetSectionValueA(), 230.0);
    // Diameter 600, thickness 90 and class 1 lead to row B, whose 20 cm² x 100 = 2000 mm². Row A
    // or C would give 1000 or 3000.
    EXPECT_EQ(pile.GetThreeValues()[0], 2000.0);
    EXPECT_EQ(test_support::StoreRecord(pile), PcPileBytes(1, member, {2000.0, 0.0, 0.0}).bytes());

    CPilePC current;
    // A version 1 record brings its own three values. Its first stays 7.0 although the catalogue
    // in force would give 2000 for the same pile.
    const LeBytes currentBytes = PcPileBytes(1, member, {7.0, 8.0, 9.0});
    test_support::LoadRecord(current, currentBytes);
    EXPECT_EQ(current.GetThreeValues()[2], 9.0);
    EXPECT_EQ(test_support::StoreRecord(current), currentBytes.bytes());
    test_support::ExpectEveryTruncationRefused<CPilePC>(currentBytes);
}

TEST_F(ConcretePile, AnOldPcPileWithoutACatalogueEntryKeepsZero) {
    pile_test::PileProductTableScope catalogue;
    CPilePC pile;
    // No table is read here, so the lookup finds nothing; the load still succeeds and the first
    // value is 0.
    test_support::LoadRecord(pile, PcPileBytes(0, CRcMember{}, {}));
    EXPECT_EQ(pile.GetThreeValues()[0], 0.0);
}

}  // namespace
