// Pile reactions taken over from documents of the pile-foundation program (written by the tests'
// own writer of that program's layout) and from the text exchange file: the reactions copied by
// level and head condition and converted between unit systems, the layout and case checks with their
// messages, the versions accepted, damaged files, and the program-wide settings and the pier's
// cases left as they were whenever the file is not taken over whole.

#include "common/model/globals.h"
#include "common/pile/catalogue/pile_product_table_scope.h"
#include "common/pile/import/pile_document_writer.h"
#include "common/pile/model/model_fixtures.h"
#include "common/pile/reactions/pile_react_info.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/steel_bar_table_scope.h"
#include "pier/model/tarvo_pcalc.h"
#include "platform/core/cp932.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "support/pile_document_reading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace tarvo_pcalc_pile_import_test {

namespace fs = std::filesystem;
using pier::CTarvoPCalc;

// The same six piles seen from both directions, two rows of three or three rows of two. Positions
// are in metres.
const std::vector<double> kRows0{-1.5, 1.5};        // three piles each
const std::vector<double> kRows1{-2.5, 0.0, 2.5};   // two piles each

// Level-1 values of a case by row and head condition: M, R, H.
double Level1Value(int caseIndex, int row, int condition, int k) {
    // The digits tell the origin of a value: case 1, row 1, condition 1 gives R = 500 + 1000 + 10
    // + 100 = 1610. A mix-up of case, row or head condition therefore shows as a different number.
    const double base[3] = {3.0, 500.0, 20.0};
    return base[k] + 1000.0 * caseIndex + 10.0 * row + 100.0 * condition;
}
// Level-2 values by case and row: M, N, H.
double Level2Value(int caseIndex, int row, int k) {
    // Other base values than for level 1, so that a reaction taken from the wrong level is
    // noticed. The axial force of case 1, row 0 is 1800.
    const double base[3] = {7.0, 800.0, 40.0};
    return base[k] + 1000.0 * caseIndex + 10.0 * row;
}

// Fixture with both sides of an import: the pier model with its reaction tables, and a
// pile-foundation model that is written to a temporary file. As set up here the two match, and a
// test changes just the detail it is about.
class PileReactionImport : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings of the pier document. An import reads a file with settings of its own, and
        // the tests compare against these values to see that they are put back.
        g_UnitSystem = 1;
        g_CodeEdition = 3;
        g_Gravity = 9.81;
        ASSERT_EQ(LoadSteelBarTable(), 1);
        pier::CTarvoPileArrangement& pier = calc.GetPileArrangement();
        pier.SetRowCount(0, 2);
        pier.SetRowCount(1, 3);
        pier.ResetLayout();
        for (int i = 0; i < 2; ++i) pier.SetRowPosition(0, i, kRows0[static_cast<std::size_t>(i)]);
        for (int i = 0; i < 3; ++i) pier.SetRowPosition(1, i, kRows1[static_cast<std::size_t>(i)]);
        pier.m_dDiameter = 1.0;
        for (int d = 0; d < 2; ++d) {
            // Two cases along the bridge axis and one across it. The file's results must have the
            // same numbers per direction or the import is refused.
            tables[static_cast<std::size_t>(d)].resize(d == 0 ? 2 : 1);
            for (CPileReactRoot& table : tables[static_cast<std::size_t>(d)]) {
                // Gives the table the rows and piles of the pier's layout in this direction; the
                // loops below then fill the places it has made.
                table.MatchArrangement(&pier, d);
                // Every pile starts with -1 in all three components, a mark by which the tests
                // recognise a pile the import did not touch.
                for (int row = 0; row < table.GetRowCount(); ++row)
                    for (int pile = 0; pile < table.GetReactCount(row); ++pile) table.SetReact(row, pile, Reaction(-1.0, -1.0, -1.0));
            }
        }
        pile_test::MakeGrid(model.m_arrangement, kRows0, kRows1, 1000.0);
        // An inclination that the pier's own rows are not given above. Finding 10 there after an
        // import shows that it came from the file.
        model.m_arrangement.GetRows(0).m_rows[1].m_dInclination = 10.0;
        // The pile program holds the diameter in millimetres and the pier in metres, so 1000 here
        // matches 1.0 above.
        model.m_diameter = 1000.0;
        // Both levels are marked as computed. With the flag of the requested level at 0 the import
        // stops with a message before it copies anything.
        model.m_nLevel1Done = 1;
        model.m_level2Done = 1;
        for (int d = 0; d < 2; ++d) {
            for (int c = 0; c < (d == 0 ? 2 : 1); ++c) {
                // The results of each case follow the value functions above. The case number is
                // captured by value, as the callback gets only row, condition and component.
                model.AddResult(d, pile_test::Level1Result(model.m_arrangement, d, [c](int row, int condition, int k) {
                    return Level1Value(c, row, condition, k);
                }));
                model.AddLevel2Result(d, pile_test::Level2Result(model.m_arrangement, d, [c](int row, int k) {
                    return Level2Value(c, row, k);
                }));
            }
        }
        // The members were made before the steel-bar table was loaded, which they would have found.
        messages.Clear();
    }
    // Runs after failed assertions too. Removing a file that was never written is not an error, so
    // tests need not have created one.
    void TearDown() override { fs::remove(file); }

    // Takes its arguments in the order R, H, M, unlike the value functions, whose component index
    // runs M, R, H at level 1.
    static CPileReactInfo Reaction(double r, double h, double m) {
        CPileReactInfo reaction;
        reaction.m_dR = r;
        reaction.m_dH = h;
        reaction.m_dM = m;
        return reaction;
    }
    // Fetches one pile's reaction and reports a failure if the table has no such place, so a wrong
    // index does not pass as a reaction of zeros.
    CPileReactInfo At(int direction, int caseIndex, int row, int pile) const {
        CPileReactInfo out;
        EXPECT_EQ(tables[static_cast<std::size_t>(direction)][static_cast<std::size_t>(caseIndex)].GetReact(row, pile, out), 1);
        return out;
    }
    // Hands out pointers into the fixture's own tables. They stay valid as long as the vectors are
    // not resized, which after SetUp does not happen.
    PileReactionCases Cases(int direction) {
        PileReactionCases cases;
        for (CPileReactRoot& table : tables[static_cast<std::size_t>(direction)]) cases.push_back(&table);
        return cases;
    }
    void WriteDocument(const pile_test::PileDocumentFields& fields = {}) {
        // The serialization looks at a program-wide flag to choose the pile program's layout. The
        // scope sets it for the writing and ends with this function, so the import itself starts
        // with the flag off.
        test_support::PileDocumentReadingScope writing;
        pile_test::WriteFile(file, pile_test::PileDocumentBytes(model, fields));
    }
    // Text files are Shift-JIS.
    void WriteText(const std::string& text) {
        const std::string bytes = platform::Utf8ToCp932(text);
        pile_test::WriteFile(file, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }
    // Runs an import with the tables of both directions. The source argument decides how the file
    // is read; its name ends the same for documents and text files.
    int Import(int source, int level2, int sameRow = 0) {
        return calc.ImportPileReactions(source, file.string(), level2, sameRow, Cases(0), Cases(1));
    }
    // What the cases and the pier's layout hold, to see that a refused file changed nothing.
    std::string Snapshot() {
        // Serializes the tables and the layout into one string. Comparing two such strings finds a
        // change in any stored field, including those no test names.
        platform::Archive ar;
        for (auto& list : tables)
            for (CPileReactRoot& table : list) table.Serialize(ar);
        calc.GetPileArrangement().Serialize(ar);
        return std::string(ar.Bytes().begin(), ar.Bytes().end());
    }
    std::string Frame(const std::string& text, const std::string& title = "杭基礎の試算") const {
        // The frame around most messages: file path, title line, an empty line and the text. The
        // title is the one read from the file, so messages raised before it is known do not have
        // this frame.
        return file.string() + "\nﾌｧｲﾙ表題 :" + title + "\n\n" + text;
    }

    // The order of the members matters. The scopes for settings, steel bars and messages come
    // before the model objects, so they are in force while those are constructed and are released
    // after them.
    test_support::GlobalsScope globals;
    rc_test::SteelBarTableScope steelBars{{}};
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scopedMessages{messages};
    // Process id and test name are part of the file name, so tests running at the same time do not
    // overwrite each other's file.
    fs::path file = fs::temp_directory_path() /
                    ("pile_import_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".zwd");
    CTarvoPCalc calc;
    std::array<std::vector<CPileReactRoot>, 2> tables;
    CSafetyPileInfo model;
};

TEST_F(PileReactionImport, Level1ReactionsOfTheRigidHeadAreCopiedToEveryPileWithTheRowsInclinations) {
    WriteDocument();
    ASSERT_EQ(Import(CTarvoPCalc::kImportPileDocument, 0), 1);
    // A successful import shows nothing. A message that does appear is reported with its text,
    // which tells more than a wrong count would.
    for (const auto& m : messages.Shown()) ADD_FAILURE() << m.text;
    for (int d = 0; d < 2; ++d) {
        for (int c = 0; c < (d == 0 ? 2 : 1); ++c) {
            for (int row = 0; row < (d == 0 ? 2 : 3); ++row) {
                for (int pile = 0; pile < (d == 0 ? 3 : 2); ++pile) {
                    const CPileReactInfo r = At(d, c, row, pile);
                    // Component 1 is R, 2 is H and 0 is M, for head condition 0, the rigid head.
                    // The file has one value per row, and each pile of the row must receive it.
                    EXPECT_EQ(r.m_dR, Level1Value(c, row, 0, 1)) << d << c << row << pile;
                    EXPECT_EQ(r.m_dH, -Level1Value(c, row, 0, 2)) << "the horizontal reaction negated";
                    EXPECT_EQ(r.m_dM, Level1Value(c, row, 0, 0));
                }
            }
        }
    }
    // The inclination is taken over from the file, while the row positions stay those of the
    // pier's layout.
    EXPECT_EQ(calc.GetPileArrangement().GetRowInclination(0, 1), 10.0);
    EXPECT_EQ(calc.GetPileArrangement().GetRowPosition(0, 1), 1.5) << "the rows themselves stay";
    EXPECT_EQ(g_UnitSystem, 1);
    EXPECT_EQ(g_CodeEdition, 3) << "the pier document's edition, not the file's";
    EXPECT_EQ(g_Gravity, 9.81);
    // The flag must be off again, since it also governs how a later save of the pier document is
    // written.
    EXPECT_EQ(PileDocumentReading, 0);
}

TEST_F(PileReactionImport, AHingedOnlyModelGivesTheHingedHeadAndSameRowSetsTheFirstPileOnly) {
    // With this setting the values of head condition 1 are expected: for case 1, row 1 that is R =
    // 1610 and M = 1113.
    model.m_headConditions = 2;
    WriteDocument();
    // The last argument asks for the same reaction in a whole row. The import then sets the first
    // pile and leaves the others with the mark -1.
    ASSERT_EQ(Import(CTarvoPCalc::kImportPileDocument, 0, 1), 1);
    EXPECT_EQ(At(0, 1, 1, 0).m_dR, Level1Value(1, 1, 1, 1));
    EXPECT_EQ(At(0, 1, 1, 0).m_dM, Level1Value(1, 1, 1, 0));
    EXPECT_EQ(At(0, 1, 1, 1).m_dR, -1.0) << "the other piles of the row are left to the dialog";
}

TEST_F(PileReactionImport, Level2ReactionsAreTheAxialForcesNegatedHorizontalForcesAndHeadMomentsOfTheRows) {
    WriteDocument();
    ASSERT_EQ(Import(CTarvoPCalc::kImportPileDocument, 1), 1);
    // Row 2 across the axis in case 0: N = 820 becomes R, H = 60 becomes -60, and M = 27. The sign
    // of H is turned as at level 1.
    const CPileReactInfo r = At(1, 0, 2, 1);
    EXPECT_EQ(r.m_dR, Level2Value(0, 2, 1));
    EXPECT_EQ(r.m_dH, -Level2Value(0, 2, 2));
    EXPECT_EQ(r.m_dM, Level2Value(0, 2, 0));
    EXPECT_EQ(At(0, 1, 0, 2).m_dR, Level2Value(1, 0, 1));
}

// Reactions of a document in the other unit system are converted with this document's gravity:
// 500 tf × 9.81 = 4905 kN; 500 kN / 9.81 = 50.968 tf.
TEST_F(PileReactionImport, ReactionsAreConvertedIntoThisDocumentsUnitSystem) {
    struct Case {
        std::int32_t fileUnits, pierUnits;
        double factor;
    };
    // Both directions of the conversion, and equal units, where the factor must be exactly 1. The
    // tables are not reset in between; each import overwrites them.
    for (const Case c : {Case{0, 1, 9.81}, Case{1, 0, 1.0 / 9.81}, Case{0, 0, 1.0}}) {
        g_UnitSystem = c.pierUnits;
        pile_test::PileDocumentFields fields;
        fields.unitSystem = c.fileUnits;
        WriteDocument(fields);
        ASSERT_EQ(Import(CTarvoPCalc::kImportPileDocument, 0), 1);
        EXPECT_DOUBLE_EQ(At(0, 0, 0, 0).m_dR, 500.0 * c.factor) << c.fileUnits << " → " << c.pierUnits;
        // The moment takes the same factor as the force, since the length unit is the metre in
        // both systems: 3 × 9.81 = 29.43.
        EXPECT_DOUBLE_EQ(At(0, 0, 0, 0).m_dM, 3.0 * c.factor);
        EXPECT_EQ(g_UnitSystem, c.pierUnits);
    }
}

// Reading the file loads the pile catalogue in the file's units; the design then goes on with the
// catalogue in its own, whether the file was taken over or refused half way.
TEST_F(PileReactionImport, ThePileCatalogueIsInThisDocumentsUnitsAgainAfterTheImport) {
    pile_test::PileProductTableScope catalogue;  // the program's own folder
    for (const std::int32_t pierUnits : {1, 0}) {
        // The unit system is set before the catalogue is loaded, because the loaded values depend
        // on it. The area read next is thus the one in the pier's units.
        g_UnitSystem = pierUnits;
        ASSERT_NE(LoadPileProductTable(), 0);
        ASSERT_FALSE(thePileProductTable.GetPhcPiles().empty());
        const double area = thePileProductTable.GetPhcPiles()[0].m_dAreaValue;  // a hundredfold in SI
        // With an area of zero the two unit systems could not be told apart, and the comparison at
        // the end would prove nothing.
        ASSERT_NE(area, 0.0);
        pile_test::PileDocumentFields fields;
        // The system the pier does not use, so that reading the file does load a catalogue with
        // other values.
        fields.unitSystem = 1 - pierUnits;
        WriteDocument(fields);
        const std::uintmax_t whole = fs::file_size(file);
        // First the whole file, then the same file cut by its last 8 bytes. The order matters, as
        // the cut cannot be undone by enlarging the file again.
        for (const std::uintmax_t size : {whole, whole - 8}) {
            fs::resize_file(file, size);
            // The result is left aside on purpose: the catalogue must be right again both after a
            // success and after a failure.
            Import(CTarvoPCalc::kImportPileDocument, 0);
            EXPECT_EQ(thePileProductTable.GetPhcPiles()[0].m_dAreaValue, area) << pierUnits << ", " << size << " bytes";
        }
    }
}

// Every refusal shows one message and changes neither the cases nor the pier's rows.
TEST_F(PileReactionImport, ALayoutOrCasesThatDoNotMatchAreReportedAndNothingChanges) {
    // A case changes one detail of an otherwise matching model, picks the level to import and
    // names the exact message expected.
    struct Case {
        const char* name;
        std::function<void(CSafetyPileInfo&)> damage;
        int level2;
        std::string message;
    };
    const std::string mismatch = "次のﾃﾞｰﾀが一致しません\n";
    // In the messages the first value is the pier's and the second the file's, and rows count from
    // 1. The case without level-2 results sets the computed flag again after clearing them, so
    // that the count is what gets refused and not a missing calculation.
    const Case cases[] = {
        {"diameter", [](CSafetyPileInfo& m) { m.m_diameter = 1100.0; }, 0, mismatch + "杭径 : 1.000 m(元ﾃﾞｰﾀ) ≠ 1.100 m(入力ﾃﾞｰﾀ)"},
        {"rows", [](CSafetyPileInfo& m) { pile_test::MakeGrid(m.m_arrangement, {-1.5, 0.0, 1.5}, kRows1, 1000.0); }, 0,
         mismatch + "橋軸方向杭列数 : 2(元ﾃﾞｰﾀ) ≠ 3(入力ﾃﾞｰﾀ)"},
        {"position", [](CSafetyPileInfo& m) { m.m_arrangement.GetRows(0).m_rows[1].m_dPosition = 1.6; }, 0,
         mismatch + "橋軸方向 2列 : 1.500[3本](元ﾃﾞｰﾀ) ≠ 1.600[3本](入力ﾃﾞｰﾀ)"},
        {"pile count", [](CSafetyPileInfo& m) { m.m_arrangement.GetRows(1).m_rows[0].m_nPileCount = 1; }, 0,
         mismatch + "橋軸直角方向 1列 : -2.500[2本](元ﾃﾞｰﾀ) ≠ -2.500[1本](入力ﾃﾞｰﾀ)"},
        {"level-1 cases", [](CSafetyPileInfo& m) { m.AddResult(1, std::make_unique<CSafetyPileResult>()); }, 0,
         mismatch + "橋軸直角方向ｹｰｽ数 : 1(元ﾃﾞｰﾀ) ≠ 2(入力ﾃﾞｰﾀ)"},
        {"level-2 cases", [](CSafetyPileInfo& m) { m.ClearLevel2Results(); m.m_level2Done = 1; }, 1,
         mismatch + "橋軸方向ｹｰｽ数 : 2(元ﾃﾞｰﾀ) ≠ 0(入力ﾃﾞｰﾀ)"},
        {"level 1 not computed", [](CSafetyPileInfo& m) { m.m_nLevel1Done = 0; }, 0, "ﾚﾍﾞﾙ1地震時(震度法)が未計算です"},
        {"level 2 not computed", [](CSafetyPileInfo& m) { m.m_level2Done = 0; }, 1, "ﾚﾍﾞﾙ2地震時が未計算です"},
    };
    const std::string before = Snapshot();
    for (const Case& c : cases) {
        // A fresh copy for each case, so one change does not add to the next. It gets as many
        // level-2 results as the model has, with 1.0 throughout, because layout, flags and counts
        // decide here and not the reactions.
        CSafetyPileInfo damaged;
        damaged.CopyFrom(model);
        for (int d = 0; d < 2; ++d)
            for (std::size_t i = 0; i < model.GetLevel2ResultCount(d); ++i)
                damaged.AddLevel2Result(d, pile_test::Level2Result(model.m_arrangement, d, [](int, int) { return 1.0; }));
        c.damage(damaged);
        {
            test_support::PileDocumentReadingScope writing;
            pile_test::WriteFile(file, pile_test::PileDocumentBytes(damaged));
        }
        messages.Clear();
        EXPECT_EQ(Import(CTarvoPCalc::kImportPileDocument, c.level2), 0) << c.name;
        // Exactly one message: the first mismatch ends the check, and no general failure message
        // follows it.
        ASSERT_EQ(messages.Shown().size(), 1u) << c.name;
        EXPECT_EQ(messages.Shown()[0].text, Frame(c.message)) << c.name;
        EXPECT_EQ(Snapshot(), before) << c.name;
    }
}

TEST_F(PileReactionImport, PositionsWithinATenthOfAMillimetreMatch) {
    // 2.50005 m is 0.05 mm away from the pier's 2.5 and still counts as the same row. 2.50015 is
    // 0.15 mm away and is refused, so the limit lies between the two.
    model.m_arrangement.GetRows(1).m_rows[2].m_dPosition = 2.50005;
    WriteDocument();
    EXPECT_EQ(Import(CTarvoPCalc::kImportPileDocument, 0), 1);
    model.m_arrangement.GetRows(1).m_rows[2].m_dPosition = 2.50015;
    WriteDocument();
    EXPECT_EQ(Import(CTarvoPCalc::kImportPileDocument, 0), 0) << "0.15 mm apart";
}

TEST_F(PileReactionImport, DocumentsOfVersion101AreReadAndNewerOrForeignOnesRefused) {
    struct Case {
        std::int32_t major, minor, product, sub;
        int expected;
        const char* message;
    };
    // The major number decides first: 2.0 is newer than 1.1 although its minor number is smaller.
    // A different product code or sub code makes the file foreign even if its version fits.
    for (const Case c : {Case{1, 1, 1201, 104, 1, nullptr}, Case{1, 0, 1201, 104, 1, nullptr},
                         Case{1, 2, 1201, 104, 0, "現在お使いの製品より新しいﾊﾞｰｼﾞｮﾝで作成されたﾃﾞｰﾀです"},
                         Case{2, 0, 1201, 104, 0, "現在お使いの製品より新しいﾊﾞｰｼﾞｮﾝで作成されたﾃﾞｰﾀです"},
                         Case{1, 1, 1101, 104, 0, "Pelmoraﾃﾞｰﾀﾌｧｲﾙではありません"},
                         Case{1, 1, 1201, 151, 0, "Pelmoraﾃﾞｰﾀﾌｧｲﾙではありません"}}) {
        pile_test::PileDocumentFields fields;
        fields.major = c.major;
        fields.minor = c.minor;
        fields.productCode = c.product;
        fields.subCode = c.sub;
        WriteDocument(fields);
        messages.Clear();
        EXPECT_EQ(Import(CTarvoPCalc::kImportPileDocument, 0), c.expected) << c.major << "." << c.minor;
        if (c.message == nullptr) {
            EXPECT_TRUE(messages.Shown().empty());
        } else {
            ASSERT_EQ(messages.Shown().size(), 1u);
            // These messages stand alone, without the file path and the title.
            EXPECT_EQ(messages.Shown()[0].text, c.message);
        }
    }
}

// A damaged document ends in the reader's message; the program-wide settings, the pile-document
// flag (which would otherwise make every later save of the pier document use the pile program's
// short layout), the cases and the rows are as before.
TEST_F(PileReactionImport, ADamagedDocumentLeavesTheSettingsTheFlagAndTheCasesAsTheyWere) {
    pile_test::PileDocumentFields fields;
    // Units and edition differ from the pier's 1 and 3. If reading stopped half way and left the
    // file's settings in place, the checks below would see it.
    fields.unitSystem = 0;
    fields.edition = 1;
    std::vector<std::uint8_t> whole;
    {
        test_support::PileDocumentReadingScope writing;
        whole = pile_test::PileDocumentBytes(model, fields);
    }
    const std::string before = Snapshot();
    std::vector<std::vector<std::uint8_t>> damaged;
    // Cuts the document at steps of a ninth of its length, so that the reading breaks off in
    // different parts of the document.
    for (std::size_t cut = 40; cut < whole.size(); cut += whole.size() / 9) damaged.emplace_back(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    // A further kind of damage: the length is right, but one class name is spoilt, so the reader
    // meets an object of a class it does not know.
    auto foreignClass = whole;
    const std::string name = "CSafetyPileResult";
    auto at = std::search(foreignClass.begin(), foreignClass.end(), name.begin(), name.end());
    // The search has to succeed before the next line writes through the iterator; writing at the
    // end position would be undefined.
    ASSERT_NE(at, foreignClass.end());
    *at = 'X';
    damaged.push_back(foreignClass);
    for (const auto& bytes : damaged) {
        pile_test::WriteFile(file, bytes);
        messages.Clear();
        EXPECT_EQ(Import(CTarvoPCalc::kImportPileDocument, 0), 0) << bytes.size();
        ASSERT_EQ(messages.Shown().size(), 1u) << bytes.size();
        // Compares the start of the message. rfind with position 0 can match only at the very
        // beginning, and what follows the fixed text may vary with the kind of damage.
        EXPECT_EQ(messages.Shown()[0].text.rfind(file.string() + "\nﾃﾞｰﾀﾌｧｲﾙの読み込みに失敗しました\n", 0), 0u)
            << messages.Shown()[0].text;
        EXPECT_EQ(PileDocumentReading, 0);
        EXPECT_EQ(g_UnitSystem, 1);
        EXPECT_EQ(g_CodeEdition, 3);
        EXPECT_EQ(g_Gravity, 9.81);
        EXPECT_EQ(Snapshot(), before);
    }
}

// A level-2 row that stands for more piles than the case's row holds fails the copy in the second
// direction: the failure is shown, and the first direction's cases, already copied, are not kept.
TEST_F(PileReactionImport, AFileThatFailsHalfWayIsReportedAndNotTakenOverAtAll) {
    // The result row claims 5 piles while row 1 across the axis has 2. The arrangement itself is
    // unchanged, so the layout checks pass and the error comes up during the copying.
    model.GetLevel2Result(1, 0)->GetRow(1)->m_nPileCount = 5;
    WriteDocument();
    const std::string before = Snapshot();
    EXPECT_EQ(Import(CTarvoPCalc::kImportPileDocument, 1), 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, Frame("ﾃﾞｰﾀの取り込みに失敗しました"));
    // By this point the bridge-axis cases had been copied. An unchanged snapshot means the import
    // does not leave such a partial result in the tables.
    EXPECT_EQ(Snapshot(), before);
}

// The text exchange file of the layout above: rows of the bridge axis with three piles, across it
// with two; two cases along the bridge axis and one across.
std::string TextHeader(const std::string& firstLine = "FILE PILE 1 extra") {
    // Lines in order: mark, title, diameter, row counts, one line per row with position, pile
    // count and an optional inclination, and last the case counts. Commas, tabs and blanks are
    // mixed to show that each of them separates numbers.
    return firstLine + "\r\n橋脚P1\r\n1.0\r\n2, 3\r\n-1.5, 3\r\n1.5\t3\t10.0\r\n-2.5 2\r\n0 2\r\n2.5 2\r\n2 1\r\n";
}
// One line for the whole row.
std::string RowOf(int piles, double r) {
    // The first number is how many reaction lines the row has. The line itself holds the pile
    // count, R, H = 2.5 and M = -3.5.
    return "1\n" + std::to_string(piles) + ", " + std::to_string(r) + ", 2.5, -3.5\n";
}
std::string TextReactions() {
    std::string s;
    // Each bridge-axis case has one line for its whole first row and two lines for its second: one
    // pile with 200, then two piles with 201.
    for (int c = 0; c < 2; ++c) s += RowOf(3, 100.0 + c) + "2\n1 200 1 2\n2 201 1 2\n";
    for (int row = 0; row < 3; ++row) s += RowOf(2, 300.0 + row);
    return s;
}

TEST_F(PileReactionImport, ATextFileSetsEachReactionLineOnAsManyPilesAsItCounts) {
    WriteText(TextHeader() + TextReactions());
    ASSERT_EQ(Import(CTarvoPCalc::kImportTextFile, 0), 1);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(At(0, 1, 0, 2).m_dR, 101.0);
    // A document's horizontal reaction is negated on import; the one in a text file is not.
    EXPECT_EQ(At(0, 1, 0, 2).m_dH, 2.5) << "taken as written";
    // Within a row the lines go on where the last one stopped: pile 0 gets 200, and piles 1 and 2
    // get 201.
    EXPECT_EQ(At(0, 0, 1, 0).m_dR, 200.0);
    EXPECT_EQ(At(0, 0, 1, 2).m_dR, 201.0);
    EXPECT_EQ(At(1, 0, 2, 1).m_dM, -3.5);
    // The 10.0 at the end of the second row's line in the header, taken over as it is from a
    // document.
    EXPECT_EQ(calc.GetPileArrangement().GetRowInclination(0, 1), 10.0);
}

TEST_F(PileReactionImport, WithTheSameReactionPerRowFurtherLinesAreCountedButNotApplied) {
    WriteText(TextHeader() + TextReactions());
    ASSERT_EQ(Import(CTarvoPCalc::kImportTextFile, 0, 1), 1);
    EXPECT_EQ(At(0, 0, 1, 0).m_dR, 200.0);
    // The second line would have put 201 on piles 1 and 2. It still counts towards the three piles
    // the row needs, or the import would have failed.
    EXPECT_EQ(At(0, 0, 1, 1).m_dR, -1.0);
    EXPECT_EQ(At(0, 0, 1, 2).m_dR, -1.0);
}

TEST_F(PileReactionImport, TextFilesThatCannotBeTakenOverAreReportedAndChangeNothing) {
    const std::string failed = "ﾃﾞｰﾀの取り込みに失敗しました";
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> shown;
    };
    // A wrong first line is reported without a title, as none has been read. A wrong or missing
    // reaction line gives two messages, the exact place and then the general failure, while a
    // wrong number of cases gives one. In the fourth case 2 + 2 = 4 piles meet a row of 3.
    const Case cases[] = {
        {"first line", TextHeader("FILE PILE 2") + TextReactions(), {file.string() + "\n杭反力ﾃﾞｰﾀﾌｧｲﾙではありません"}},
        {"empty file", "", {file.string() + "\n杭反力ﾃﾞｰﾀﾌｧｲﾙではありません"}},
        {"row line without its count", "FILE PILE 1\ntitle\n1.0\n2 3\n-1.5\n", {Frame(failed, "title")}},
        {"more piles than the row", TextHeader() + "2\n2 1 1 1\n2 1 1 1\n",
         {Frame("次のﾃﾞｰﾀが一致しません\n橋軸方向 1 ｹｰｽ 1 列 : 3(元ﾃﾞｰﾀ) ≠ 4(入力ﾃﾞｰﾀ)", "橋脚P1"), Frame(failed, "橋脚P1")}},
        {"fewer piles than the row", TextHeader() + "1\n2 1 1 1\n",
         {Frame("次のﾃﾞｰﾀが一致しません\n橋軸方向 1 ｹｰｽ 1 列 : 3(元ﾃﾞｰﾀ) ≠ 2(入力ﾃﾞｰﾀ)", "橋脚P1"), Frame(failed, "橋脚P1")}},
        {"missing line", TextHeader() + TextReactions().substr(0, TextReactions().rfind("1\n2,")),
         {Frame("次のﾃﾞｰﾀが不足しています\n橋軸直角方向 1 ｹｰｽ 3 列", "橋脚P1"), Frame(failed, "橋脚P1")}},
        {"reaction line without its numbers", TextHeader() + "1\n3 1 1\n", {Frame(failed, "橋脚P1")}},
        {"case count", "FILE PILE 1\n橋脚P1\n1.0\n2 3\n-1.5 3\n1.5 3\n-2.5 2\n0 2\n2.5 2\n3 1\n",
         {Frame("次のﾃﾞｰﾀが一致しません\n橋軸方向ｹｰｽ数 : 2(元ﾃﾞｰﾀ) ≠ 3(入力ﾃﾞｰﾀ)", "橋脚P1")}},
    };
    const std::string before = Snapshot();
    for (const Case& c : cases) {
        WriteText(c.text);
        messages.Clear();
        EXPECT_EQ(Import(CTarvoPCalc::kImportTextFile, 0), 0) << c.name;
        // The texts are compared as a whole list, so a missing, an extra or a misplaced message
        // fails the case.
        std::vector<std::string> shown;
        for (const auto& record : messages.Shown()) shown.push_back(record.text);
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(Snapshot(), before) << c.name;
    }
}

}  // namespace tarvo_pcalc_pile_import_test
