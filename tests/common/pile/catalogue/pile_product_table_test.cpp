// The pile and steel catalogue: the line layouts of PILE.TBL by section and table version with their
// SI conversions, the section bracketing of both files, the failures with their messages, the best
// match of a pile, and the tables the program ships.

#include "common/model/globals.h"
#include "common/pile/catalogue/pile_product_table.h"
#include "common/pile/catalogue/pile_product_table_scope.h"
#include "common/pile/sections/pile_pc.h"
#include "common/pile/sections/pile_precast_rc.h"
#include "common/pile/sections/pile_steel_pipe.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

namespace {

using pile_test::PileFixtureFolder;
using pile_test::PileProductTableScope;

// Gives each test its own catalogue in SI units, with the messages recorded instead of shown.
// Member order matters: scope holds on to messages, so messages is declared first and destroyed
// last. The globals guard is built before SetUp changes the unit system and gravity.
class PileCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        // 1 selects SI and 0 gravitational units. A test that wants the other system changes this
        // before it reads a table. Gravity is the factor applied to the force columns, for
        // instance 2.5 × 9.80665 = 24.516625.
        g_UnitSystem = 1;
        g_Gravity = 9.80665;
    }
    // Parses the text into the fixture's table and hands back the reader's verdict. Tests that
    // read several texts use a fresh table for each, because records and version stay in the
    // table.
    bool ReadPile(const std::string& text) {
        std::istringstream file(text);
        return table.ReadPileTable(file);
    }
    bool ReadMetal(const std::string& text) {
        std::istringstream file(text);
        return table.ReadMetalTable(file);
    }
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
    CPileProductTable table;
};

// Put in front of a text to select the version 2 layout. Without it a new table stays at version
// 0, which changes the meaning of the PHC columns.
constexpr const char* kVersion2 = "#VERSION\n2\n#END\n";

TEST_F(PileCatalogue, APcLineOfVersionTwoInSiUnits) {
    // Stress × 0.1, area × 100, second moment × 10⁴, modulus × 10³, force × g, length × 10; the
    // ring of 300 × 60 mm: π 60 × 240 = 45238.934 mm², π/64 (300⁴ − 180⁴) = 3.46078e8 mm⁴.
    ASSERT_TRUE(ReadPile(std::string(kVersion2) + "#PCPILE\n300 60 B 80 12.5 3.5 4.25 2.5 8.5\n#END\n"));
    CPcPileProduct p;
    // The getter copies the record out and returns 1, or returns 0 when the index is outside the
    // list. With one record both neighbours of index 0, 1 and -1, are refused below.
    ASSERT_EQ(table.GetPcPile(p, 0), 1);
    EXPECT_EQ(p.m_nClass, 1);
    EXPECT_EQ(p.m_dOuterDiameter, 300.0);
    EXPECT_EQ(p.m_dWallThickness, 60.0);
    EXPECT_DOUBLE_EQ(p.m_dStressValue, 8.0);
    EXPECT_DOUBLE_EQ(p.m_dAreaValue, 1250.0);
    EXPECT_DOUBLE_EQ(p.m_dInertiaValue, 35000.0);
    EXPECT_DOUBLE_EQ(p.m_dModulusValue, 4250.0);
    EXPECT_DOUBLE_EQ(p.m_dForceValue, 24.516625);
    EXPECT_DOUBLE_EQ(p.m_dLengthValue, 85.0);
    EXPECT_NEAR(p.m_dRingArea, 45238.934, 1e-3);
    // The inner diameter is 300 − 2 × 60 = 180 mm. The ring values come from diameter and wall
    // alone, not from the area and second moment columns of the line.
    EXPECT_NEAR(p.m_dRingInertia, 3.46077847e8, 1.0);
    EXPECT_EQ(table.GetPcPile(p, 1), 0);
    EXPECT_EQ(table.GetPcPile(p, -1), 0);
}

TEST_F(PileCatalogue, ThePcLineInGravitationalUnitsStaysAsRead) {
    // The ring in cm: π 6 × 24 = 452.389 cm², π/64 (30⁴ − 18⁴) = 34607.78 cm⁴.
    g_UnitSystem = 0;
    // The same line as in the SI test, so the differences come from the unit system alone: stress
    // stays 80 instead of 8, and length 8.5 instead of 85.
    ASSERT_TRUE(ReadPile(std::string(kVersion2) + "#PCPILE\n300 60 B 80 12.5 3.5 4.25 2.5 8.5\n#END\n"));
    const CPcPileProduct& p = table.GetPcPiles().at(0);
    EXPECT_EQ(p.m_dStressValue, 80.0);
    EXPECT_EQ(p.m_dForceValue, 2.5);
    EXPECT_EQ(p.m_dLengthValue, 8.5);
    EXPECT_NEAR(p.m_dRingArea, 452.389, 1e-3);
    EXPECT_NEAR(p.m_dRingInertia, 34607.78, 1e-2);
}

TEST_F(PileCatalogue, PhcColumnsByTableVersion) {
    // The same eleven columns: version 2 reads the PC-steel area from column 5 and the section
    // values from 8 to 11; the older layout drops columns 5 and 6 and ends with the length.
    const std::string line = "600 90 B 80 20 7 0.9 1442 483427 16114 25\n";
    ASSERT_TRUE(ReadPile("#PHCPILE\n" + line + "#END\n"));
    EXPECT_EQ(table.GetVersion(), 0);
    const CPcPileProduct old = table.GetPhcPiles().at(0);
    EXPECT_DOUBLE_EQ(old.m_dPhcArea, 0.0);
    EXPECT_DOUBLE_EQ(old.m_dAreaValue, 90.0);         // column 7: 0.9 cm²
    EXPECT_DOUBLE_EQ(old.m_dForceValue, 16114.0 * 9.80665);  // column 10
    EXPECT_DOUBLE_EQ(old.m_dLengthValue, 250.0);      // column 11

    // A separate table, so that neither the records nor the version of the first read can
    // influence this one.
    CPileProductTable second;
    std::istringstream file(std::string(kVersion2) + "#PHCPILE\n" + line + "#END\n");
    ASSERT_TRUE(second.ReadPileTable(file));
    const CPcPileProduct& p = second.GetPhcPiles().at(0);
    EXPECT_DOUBLE_EQ(p.m_dPhcArea, 2000.0);
    // Column 6 holds 7 and column 7 holds 0.9, each × 10. The older layout took the same 0.9 as an
    // area and made it 90, so a wrong version yields plausible but wrong numbers, not a failure.
    EXPECT_DOUBLE_EQ(p.m_dLengthValue, 70.0);
    EXPECT_DOUBLE_EQ(p.m_dPhcLength, 9.0);
    EXPECT_DOUBLE_EQ(p.m_dAreaValue, 144200.0);
    EXPECT_DOUBLE_EQ(p.m_dInertiaValue, 4834270000.0);
    EXPECT_DOUBLE_EQ(p.m_dModulusValue, 16114000.0);
    EXPECT_DOUBLE_EQ(p.m_dForceValue, 25.0 * 9.80665);
}

TEST_F(PileCatalogue, ClassLettersAndTheRcTypeFlag) {
    ASSERT_TRUE(ReadPile("#RCPILE\n"
                         "300 50 1 A D13 6 1.5 R 2\n"
                         "300 50 2 B D13 6 1.5 R 2\n"
                         "300 50 0 C D16 8 1.5 R 2\n"
                         "300 50 1 a D16 8 1.5 R 2\n"
                         "300 50 1 X D16 8 1.5 R 2\n"
                         "#END\n"));
    const auto& rc = table.GetRcPiles();
    ASSERT_EQ(rc.size(), 5u);
    // Of the numbers tried, only 1 gives flag 0; both 2 and 0 give flag 1. Class A is 0 and B is
    // 1, while C, the small a and the unknown X all end up as 2, so an unexpected letter is
    // accepted and does not fail the read.
    const int typeFlags[] = {0, 1, 1, 0, 0};
    const int classes[] = {0, 1, 2, 2, 2};
    for (std::size_t i = 0; i < rc.size(); ++i) {
        EXPECT_EQ(rc[i].m_nTypeFlag, typeFlags[i]) << i;
        EXPECT_EQ(rc[i].m_nClass, classes[i]) << i;
    }
    EXPECT_EQ(rc[2].m_strBarName, "D16");
    EXPECT_EQ(rc[2].m_nBarCount, 8);
    EXPECT_EQ(rc[2].m_dValue7, 1.5);
    EXPECT_EQ(rc[2].m_strText8, "R");
    EXPECT_DOUBLE_EQ(rc[2].m_dForceValue, 2.0 * 9.80665);
}

TEST_F(PileCatalogue, SkippedSectionsAndLinesOutsideSections) {
    // The second line would be a valid pile record inside #PCPILE. It stands before any section
    // and must be ignored, as must the free text within #BASIC. A section without lines is valid
    // too.
    ASSERT_TRUE(ReadPile("; a comment\n300 60 A 40 1 2 3 4 5\n#BASIC\nanything at all\n#END\n"
                         "#PCPILE\n#END\n"));
    EXPECT_TRUE(table.GetPcPiles().empty());
}

TEST_F(PileCatalogue, AMalformedPileTableFailsAndKeepsWhatCameBefore) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Left without #END on purpose: the cases append a bad line to the same open section, so the
    // failure comes after one record has been accepted.
    const std::string good = "#PCPILE\n300 60 A 40 1 2 3 4 5\n";
    // In the first case 8O ends in the letter O, so a parser that stopped at the first bad
    // character and kept the 8 would wrongly pass. Keywords must match exactly, including their
    // capitals.
    const Case cases[] = {
        {"a number that is not one", std::string(kVersion2) + good + "300 60 B 8O 1 2 3 4 5\n#END\n"},
        {"a short line", std::string(kVersion2) + good + "300 60 B 80 1 2 3 4\n#END\n"},
        {"a bar count that is no integer", "#RCPILE\n300 50 1 A D13 6.5 1.5 R 2\n#END\n"},
        {"a version that is no integer", "#VERSION\nPILE.TBL\n#END\n"},
        {"END with no open section", "#END\n"},
        {"a section inside a section", "#PCPILE\n#PHCPILE\n#END\n"},
        {"the file ends inside a section", "#PHCPILE\n"},
        {"a keyword nobody knows", "#PILES\n#END\n"},
        {"a keyword in small letters", "#phcpile\n#END\n"},
    };
    for (const Case& c : cases) {
        CPileProductTable fresh;
        std::istringstream file(c.text);
        EXPECT_FALSE(fresh.ReadPileTable(file)) << c.what;
        // Just the cases built on the good line have a record to keep. The reader adds records as
        // it goes and does not roll back on failure, so a caller must look at the result and not
        // at whether the list is empty.
        if (c.text.find(good) != std::string::npos) {
            EXPECT_EQ(fresh.GetPcPiles().size(), 1u) << c.what;
        }
    }
}

TEST_F(PileCatalogue, MetalLinesPairAcrossSectionsAndALastFirstLineIsDropped) {
    // A steel takes two lines: a name with eight values, then eight values without a name. The
    // wait for the second line survives #END, the skipped #VERSION section and the stray line
    // outside, so 11 to 18 complete SKK400. SKK490 then never gets its second line and is dropped,
    // yet the read succeeds.
    ASSERT_TRUE(ReadMetal("; steels\n#BEGIN\nSKK400 1 2 3 4 5 6 7 8\n#END\n#VERSION\n5\n#END\n"
                          "outside 1 2 3\n#BEGIN\n11 12 13 14 15 16 17 18\nSKK490 1 2 3 4 5 6 7 8\n#END\n"));
    ASSERT_EQ(table.GetMetals().size(), 1u);
    const CMetalTblInfo& steel = table.GetMetals()[0];
    EXPECT_EQ(steel.m_strName, "SKK400");
    EXPECT_EQ(steel.m_firstLine.GetAllow(7), 8.0);
    EXPECT_EQ(steel.m_secondLine.GetAllow(0), 11.0);
    EXPECT_EQ(steel.m_secondLine.GetAllow(7), 18.0);
}

TEST_F(PileCatalogue, AMalformedMetalTableFails) {
    // The two lines of a pair are checked separately: the first needs a name and eight numbers,
    // the second eight numbers. Unlike a missing second line, a line with too few values fails the
    // read.
    const char* cases[] = {
        "#END\n",
        "#BEGIN\n#BEGIN\n#END\n",
        "#BEGIN\nSKK400 1 2 3 4 5 6 7\n#END\n",
        "#BEGIN\nSKK400 1 2 3 4 5 6 7 8\n1 2 3 4 5 6 7\n#END\n",
        "#BEGIN\nSKK400 1 2 3 4 5 6 7 x\n#END\n",
        "#BEGIN\n",
        "#STEEL\n#END\n",
    };
    for (const char* text : cases) {
        CPileProductTable fresh;
        std::istringstream file(text);
        EXPECT_FALSE(fresh.ReadMetalTable(file)) << text;
    }
}

TEST_F(PileCatalogue, FindPileReachesTheDeepestLevelOfTheChain) {
    // The stress column of 80 is stored as 8.0 in SI units, and the search compares with that
    // stored value. The zero columns play no part in it.
    ASSERT_TRUE(ReadPile(std::string(kVersion2) +
                         "#PHCPILE\n"
                         "600 100 B 80 0 0 0 0 0 0 0\n"
                         "600 90 A 40 0 0 0 0 0 0 0\n"
                         "600 90 B 80 0 0 0 0 0 0 0\n"
                         "700 100 B 80 0 0 0 0 0 0 0\n"
                         "#END\n"));
    struct Case {
        double D, t;
        int productClass;
        double stress;
        int index;
    };
    // The links are tried in the order diameter, wall, class, stress, and the first record at the
    // deepest level reached wins. For 600, 90, class 1 and stress 10.0 no stress fits, so the
    // class level decides and gives index 2.
    const Case cases[] = {
        {600, 90, 1, 8.0, 2},   // every link
        {600, 90, 1, 10.0, 2},  // diameter, wall and class
        {600, 90, 2, 10.0, 1},  // diameter and wall: the first such record
        {600, 80, 1, 8.0, 0},   // diameter only
        {700, 100, 1, 8.0, 3},
        {800, 100, 1, 8.0, 0},  // nothing matches
    };
    for (const Case& c : cases) {
        CPilePC pile(kPilePHC);
        pile.SetDiameter(c.D);
        pile.SetWallThickness(c.t);
        pile.SetProductClass(c.productClass);
        pile.SetProductStressValue(c.stress);
        EXPECT_EQ(table.FindPile(pile), c.index) << c.D << " " << c.t << " " << c.productClass << " " << c.stress;
    }
    CPilePC pc(kPilePC);  // the PC list is empty
    pc.SetDiameter(600.0);
    // Index 0 is also the answer for an empty list or a pile that matches nothing, so it proves
    // neither a match nor that a record exists. A pile type without a product list gives -1
    // instead.
    EXPECT_EQ(table.FindPile(pc), 0);
    CPileST steel;
    EXPECT_EQ(table.FindPile(steel), -1);
}

TEST_F(PileCatalogue, FindPileOfAnRcPileComparesItsFirstBarLayer) {
    ASSERT_TRUE(ReadPile("#RCPILE\n"
                         "400 65 1 A D13 8 0 x 0\n"
                         "400 65 1 A D16 8 0 x 0\n"
                         "400 65 1 A D16 10 0 x 0\n"
                         "#END\n"));
    // The links after diameter and wall are the type flag and class, then bar name, then bar
    // count. D16 with 10 bars reaches record 2; with 12 bars the count fails and the first D16
    // record, 1, is taken.
    CPilePreCastRC pile;
    pile.SetDiameter(400.0);
    pile.SetWallThickness(65.0);
    pile.SetProductValues(0, 0);
    pile.GetCircle().SetLayerCount(0, 1);
    pile.GetCircle().SetLayerBarName(0, "D16");
    pile.GetCircle().SetLayerBarCount(0, 10);
    EXPECT_EQ(table.FindPile(pile), 2);
    pile.GetCircle().SetLayerBarCount(0, 12);
    EXPECT_EQ(table.FindPile(pile), 1);
    pile.SetProductValues(1, 0);  // type flag differs: diameter and wall only
    EXPECT_EQ(table.FindPile(pile), 0);
}

// ---- loading the files ----

class PileCatalogueLoad : public PileCatalogue {};

TEST_F(PileCatalogueLoad, AVersionAbsentKeepsThePreviousOne) {
    PileProductTableScope scope(PileFixtureFolder("version2"));
    ASSERT_EQ(LoadPileProductTable(), 1);
    EXPECT_EQ(thePileProductTable.GetVersion(), 2);
    // The folder is switched directly because a second scope would empty the catalogue and with it
    // the version this test expects to survive.
    platform::OverrideProgramDataFolder(PileFixtureFolder("no_version"));
    ASSERT_EQ(LoadPileProductTable(), 1);
    EXPECT_EQ(thePileProductTable.GetVersion(), 2);
    ASSERT_EQ(thePileProductTable.GetPhcPiles().size(), 1u);  // the first load's records are gone
    // The older layout leaves this area at 0, so a value other than 0 shows which layout was used.
    EXPECT_DOUBLE_EQ(thePileProductTable.GetPhcPiles()[0].m_dPhcArea, 3000.0);  // read as version 2
    EXPECT_EQ(thePileProductTable.GetMetals().size(), 1u);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PileCatalogueLoad, FailuresShowTheirMessageAndCaption) {
    struct Case {
        const char* folder;
        const char* text;
        const char* caption;
        std::size_t phcKept, metalsKept;  // what was read before the failure stays
    };
    // The texts are compared exactly, including their mix of half-width and full-width kana, so
    // they must not be normalised. The pile table is loaded before the steel table, which is why
    // failures of the latter leave one PHC record.
    const Case cases[] = {
        {"no_such_folder", "PILE.TBLのｵｰﾌﾟﾝに失敗しました", "杭データテーブルの作成", 0, 0},
        {"no_metal", "METAL.TBLのｵｰﾌﾟﾝに失敗しました", "構造用鋼材データテーブルの作成", 1, 0},
        {"metal_end_at_top", "構造用鋼材ﾃﾞｰﾀﾘｽﾄの作成に失敗しました", "構造用鋼材データテーブルの作成", 1, 1},
        {"bad_number", "杭ﾃﾞｰﾀﾘｽﾄの作成に失敗しました", "杭データテーブルの作成", 1, 0},
    };
    for (const Case& c : cases) {
        // Built anew in each round, so the counts below start from an empty catalogue. The message
        // recorder belongs to the fixture and lives through all rounds, hence the Clear.
        PileProductTableScope scope(PileFixtureFolder(c.folder));
        messages.Clear();
        EXPECT_EQ(LoadPileProductTable(), 0) << c.folder;
        ASSERT_EQ(messages.Shown().size(), 1u) << c.folder;
        EXPECT_EQ(messages.Shown()[0].text, c.text);
        EXPECT_EQ(messages.Shown()[0].caption, c.caption);
        EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Warning);
        EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::Ok);
        EXPECT_EQ(thePileProductTable.GetPhcPiles().size(), c.phcKept) << c.folder;
        EXPECT_EQ(thePileProductTable.GetMetals().size(), c.metalsKept) << c.folder;
    }
}

TEST_F(PileCatalogueLoad, TheShippedTablesHoldTheStandardsValues) {
    PileProductTableScope scope;  // the program's own folder, where the build copies the tables
    ASSERT_EQ(LoadPileProductTable(), 1);
    EXPECT_EQ(thePileProductTable.GetVersion(), 2);

    // PHC piles of 300 to 1200 mm in classes A, B, C with the effective prestress 4, 8, 10 N/mm²;
    // the section columns are the concrete ring's own, here recomputed: A = π t (D − t),
    // I = π/64 (D⁴ − (D − 2t)⁴), Z = I / (D/2) (the table rounds to 0.1 cm², 1 cm⁴ and 1 cm³).
    const auto& phc = thePileProductTable.GetPhcPiles();
    ASSERT_EQ(phc.size(), 36u);
    const double prestress[] = {4.0, 8.0, 10.0};
    for (std::size_t i = 0; i < phc.size(); ++i) {
        const CPcPileProduct& p = phc[i];
        // The records must stay in triples A, B, C for each size: class and prestress are both
        // checked by position, i modulo 3.
        EXPECT_EQ(p.m_nClass, static_cast<int>(i % 3)) << i;
        EXPECT_DOUBLE_EQ(p.m_dStressValue, prestress[i % 3]) << i;
        const double D = p.m_dOuterDiameter, t = p.m_dWallThickness, d = D - 2.0 * t;
        const double area = std::numbers::pi * t * (D - t);
        const double inertia = std::numbers::pi / 64.0 * (D * D * D * D - d * d * d * d);
        // The tolerances are half the rounding step in mm: 0.1 cm² is 10 mm², 1 cm⁴ is 10⁴ mm⁴ and
        // 1 cm³ is 1000 mm³. For 300 × 60 the area 45238.9 mm² rounds to 45240, which is 1.1 off.
        EXPECT_NEAR(p.m_dAreaValue, area, 5.0) << D;
        EXPECT_NEAR(p.m_dInertiaValue, inertia, 5000.0) << D;
        EXPECT_NEAR(p.m_dModulusValue, inertia / (D / 2.0), 500.0) << D;
    }
    EXPECT_EQ(phc.front().m_dOuterDiameter, 300.0);
    EXPECT_EQ(phc.front().m_dWallThickness, 60.0);
    EXPECT_EQ(phc.back().m_dOuterDiameter, 1200.0);
    EXPECT_EQ(phc.back().m_dWallThickness, 150.0);

    // SKK400 and SKK490: 140 / 185 N/mm² in tension, compression and bending, 80 / 105 in shear.
    const auto& metals = thePileProductTable.GetMetals();
    ASSERT_EQ(metals.size(), 2u);
    const struct {
        const char* name;
        double normal, shear, normalGravitational, shearGravitational;
    } steels[] = {{"SKK400", 140, 80, 1400, 800}, {"SKK490", 185, 105, 1900, 1100}};
    for (std::size_t s = 0; s < 2; ++s) {
        EXPECT_EQ(metals[s].m_strName, steels[s].name);
        for (int i = 0; i < 8; ++i) {
            // Entries 5 and 7 are the shear stresses, the other six the normal ones. The first
            // line of a steel holds the gravitational values and the second the SI values; 1900
            // beside 185 shows that one line cannot be scaled exactly from the other.
            const bool shear = i == 5 || i == 7;
            EXPECT_EQ(metals[s].m_secondLine.GetAllow(i), shear ? steels[s].shear : steels[s].normal) << i;
            EXPECT_EQ(metals[s].m_firstLine.GetAllow(i),
                      shear ? steels[s].shearGravitational : steels[s].normalGravitational) << i;
        }
    }
    EXPECT_TRUE(messages.Shown().empty());
}

}  // namespace
