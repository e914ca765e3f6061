// Abutment documents of file versions 1.00 to 3.99 opened: the members those versions stored in
// other layouts or not at all, converted to today's model, and a document cut short refused
// without touching the one held.

#include "abutment/model/document/tamsolo_doc.h"

#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_table.h"
#include "common/model/globals.h"
#include "common/rc/positions/moment_check_position.h"
#include "common/rc/positions/shear_check_position.h"
#include "platform/core/message_service.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/pile/stability/safety_old_records.h"
#include "common/pile/stability/safety_results.h"
#include "common/report/format/print_form_info.h"
#include "common/rc/check/rc_shear_answer.h"
#include "platform/core/archive.h"
#include "support/globals_scope.h"
#include "support/unwound_frames.h"
#include "version2_document_bytes.h"
#include "version3_document_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

namespace abutment {
namespace {

using abutment_document_test::Pre200EarthRecords;
using abutment_document_test::Version2Document;
using abutment_document_test::Version2PrintData;
using abutment_document_test::Version3Document;
using Bytes = std::vector<std::uint8_t>;

// Writes the document through the same Serialize that reads it; a default-constructed archive
// collects what is written. The bytes serve as the measure of equality in the tests below: two
// documents that save to the same bytes agree in everything the saved format holds. The result is
// in the layout Serialize writes, not that of an older file opened before.
Bytes SaveDocument(CTamsoloDoc& doc) {
    platform::Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

// Reading too much of a file ends in ArchiveException, but reading too little would pass
// unnoticed, so the count of remaining bytes is checked here. It is an EXPECT, so a caller still
// goes on to its own checks of the members, which help to find where the reading went astray.
void OpenDocument(CTamsoloDoc& doc, const Bytes& bytes) {
    platform::Archive ar(bytes);
    doc.Serialize(ar);
    EXPECT_EQ(ar.Remaining(), 0u) << "bytes left after the document";
}

class TamsoloDocOldVersions : public ::testing::Test {
protected:
    // Members are constructed before the constructor's body runs, so the globals scope already
    // exists when the program global is set. Setting it in an initialiser of an earlier member
    // would put the change outside the scope's lifetime.
    TamsoloDocOldVersions() { g_AbutmentProgram = 1; }
    test_support::GlobalsScope globals;
};

// Opens the fixture with its defaults and checks the converted members against numbers the fixture
// holds. Where a value is copied from one record to another, the expected number is given as well,
// so that two records that are wrong in the same way do not pass for equal.
TEST_F(TamsoloDocOldVersions, AVersion3DocumentOpensWithItsMembersConverted) {
    const Version3Document file;
    CTamsoloDoc doc;
    OpenDocument(doc, file.Document());
    const CTarvoACalc& m = doc.GetModel();
    EXPECT_EQ(m.GetFileVersion(), 303);
    EXPECT_EQ(g_CodeEdition, 3);

    // Earth-pressure records 1 and 2 take their option ints from the options' legacy ints
    // {1, 0, 2, 1}: input method from the third (record 1) and fourth (record 2), the active and
    // passive rule from the first, record 1's load width 1 since the second is 0.
    const CEarthPressInfo& r1 = *m.GetEarthPressRecord(0);
    const CEarthPressInfo& r2 = *m.GetEarthPressRecord(1);
    EXPECT_EQ(r1.m_nInputMethod, 2);
    EXPECT_EQ(r1.m_nActivePassiveRule, 1);
    EXPECT_EQ(r1.m_nLoadWidthRule, 1);
    EXPECT_EQ(r1.m_dAlpha, 12.0);  // the soil block's α
    EXPECT_EQ(r2.m_nInputMethod, 1);
    EXPECT_EQ(r2.m_nActivePassiveRule, 1);
    // Records 3 and 4 follow 1 and 2, with their soils' unit weights.
    const struct {
        // The indices count from 0 while the comments number the records from 1: the pair 0, 2 is
        // record 1 copied to record 3, with block value 1.75 and unit weights 19.0 and 10.5; the
        // pair 1, 3 is record 2 copied to record 4.
        int from, to;
        double blockValue, alpha, weight, submerged;
    } pairs[] = {{0, 2, 1.75, 12.0, 19.0, 10.5}, {1, 3, 2.25, 4.0, 17.0, 8.5}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.to);
        const CEarthPressInfo& from = *m.GetEarthPressRecord(p.from);
        const CEarthPressInfo& to = *m.GetEarthPressRecord(p.to);
        // The rule is compared with the source record, not with a number, because it is itself a
        // converted value: for record 1 it was checked as 1 above, and record 3 must follow it.
        EXPECT_EQ(to.m_nLoadWidthRule, from.m_nLoadWidthRule);
        EXPECT_EQ(to.m_blocks[0].m_dValue1, p.blockValue);
        EXPECT_EQ(to.m_dAlpha, p.alpha);
        EXPECT_EQ(to.m_dGamma, p.weight);
        EXPECT_EQ(to.m_dGammaSubmerged, p.submerged);
    }
    // The wall and the parapet start as a new document's, seeded from the soil and its slopes.
    EXPECT_EQ(m.GetWallInfo().m_backfill.m_dAlpha, 12.0);
    // The same 12.0 and 19.0 that records 1 and 3 carry, so the wall's backfill agrees with the
    // earth-pressure records. The surcharge takes a slope of its own, 5.0, which differs from the
    // backfill's 12.0 so that a mix-up of the two would show.
    EXPECT_EQ(m.GetWallInfo().m_backfill.m_dGamma, 19.0);
    EXPECT_EQ(m.GetWallInfo().m_surcharge.m_dAlpha, 5.0);
    EXPECT_EQ(m.GetParapetInfo().m_earthPressure.m_dAlpha, 12.0);
    // The load case converted, the concentrated load placed from the footing's underside (−2.5).
    ASSERT_EQ(m.GetCalcCases().GetCalcCaseCount(0), 1);
    EXPECT_EQ(m.GetCalcCases().GetCalcCase(0, 0)->m_strName, "常時");
    CAnyloadInfo load;
    ASSERT_EQ(m.GetAnyload(load, 0), 1);
    // Entry 4 is the placed height and entry 0 a load value that must come through unchanged;
    // checking both shows that the conversion touches the position without shifting the other
    // entries.
    EXPECT_EQ(load.m_dValues[4], -2.5);
    EXPECT_EQ(load.m_dValues[0], 100.0);
    // The minimum-rebar rule from footing option 4; type I motions only at level 2.
    EXPECT_EQ(m.GetOptionRecord().m_nMinRebarRule, 2);
    EXPECT_EQ(m.GetEqCaseRoot().m_nMotionRule, 1);
}

// Both the head and the links are chapter numbers, so both go through the same renumbering: old 3
// becomes 7, old 6 becomes 8 and old 7 becomes 9. The end mark −1 stays −1, and a head of 8,
// outside the old chapters 0 to 7, becomes −1 too instead of pointing at some chapter of today's
// list.
TEST_F(TamsoloDocOldVersions, ThePrintOrderOfVersion3ChaptersMapsToTodaysTen) {
    const struct {
        std::int32_t head;
        std::int32_t expectedHead;
    } heads[] = {{3, 7}, {7, 9}, {-1, -1}, {0, 0}, {8, -1}};
    for (const auto& h : heads) {
        SCOPED_TRACE(h.head);
        Version3Document file;
        file.printHead = h.head;
        CTamsoloDoc doc;
        OpenDocument(doc, file.Document());
        const PrintOrder& order = doc.GetModel().GetPrintOrder();
        EXPECT_EQ(order.GetHead(), h.expectedHead);
        // Old chapter 0 linked to old 6 (quantities), old 3 (stability) to old 7 (cost).
        EXPECT_EQ(order.GetRecord(0)->m_nNext, 8);
        // The links do not depend on the head, so they are expected alike in each case. Followed
        // from chapter 0 they run 0 → 8, and from chapter 7 they run 7 → 9 → end; a link left in
        // the old numbering would show here as 6 or 7.
        EXPECT_EQ(order.GetRecord(7)->m_nNext, 9);
        EXPECT_EQ(order.GetRecord(9)->m_nNext, -1);
    }
}

TEST_F(TamsoloDocOldVersions, OnlyDocumentsFrom303KeepTheirReCheckFlag) {
    const struct {
        // 302 and 303 stand on both sides of the limit. For 399 both stored values are tried: 0
        // must stay 0 and 1 stay 1, which tells a flag that is really read from one that is merely
        // set to 1 for newer versions.
        std::int32_t version, stored, expected;
    } cases[] = {{300, 1, 0}, {301, 1, 0}, {302, 1, 0}, {303, 1, 1}, {399, 0, 0}, {399, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        Version3Document file;
        file.version = c.version;
        file.recheckFlag = c.stored;
        CTamsoloDoc doc;
        OpenDocument(doc, file.Document());
        // No footing shear state: the document's re-check after reading has nothing to reconcile
        // and sets the flag; the model's own reading is what the flag shows before it.
        CTarvoACalc model;
        platform::Archive modelAr(file.Model());
        // The model is read here without the document around it, so its version is set by hand,
        // and before Serialize, since the version decides how the bytes are taken. Reading the
        // model alone leaves out the re-check that the document makes afterwards.
        model.SetFileVersion(c.version);
        model.Serialize(modelAr);
        EXPECT_EQ(model.GetShearRecheckFlag(), c.expected);
        EXPECT_EQ(doc.GetModel().GetShearRecheckFlag(), 1);
    }
}

// An edited document followed by an older one holds what the older one opened fresh holds: no
// member the older file lacks keeps the edited document's value.
TEST_F(TamsoloDocOldVersions, AnOlderDocumentOpenedOverAnEditedOneEqualsItOpenedFresh) {
    const Bytes file = Version3Document{}.Document();
    CTamsoloDoc fresh;
    OpenDocument(fresh, file);
    // The expected bytes come from saving the freshly opened document, not from the file: the two
    // are in different layouts, and only a saved document can be compared with another saved one.
    const Bytes expected = SaveDocument(fresh);

    CTamsoloDoc edited;
    CTarvoACalc& m = edited.GetModel();
    m.GetWallInfo().m_backfill.m_dPhi = 41.0;
    m.GetParapetInfo().m_dHP = 2.4;
    m.GetPrintOrder().GetRecord(3)->m_nNext = 4;  // a chapter 3.xx had not
    CEarthPressInfo* third = m.GetEarthPressRecord(2);
    // Record 3 is filled from record 1 and the soil when an old document is opened. The edited
    // 27.0 stays in the saved bytes if that filling starts from the record as it was and not from
    // a new one.
    third->m_dPhi = 27.0;
    CTarvoSafetyDirectInfo direct;
    // The settings are copied first and one value is changed after, so that λ is the one
    // difference put into the direct-foundation record. The whole record is then set back into the
    // model.
    direct.CopyFrom(m.GetSafetyDirectRecord());
    direct.m_dLambda = 0.7;
    m.SetSafetyDirectInfo(direct);
    // The second reading goes into the same object, as when a user opens a file with another one
    // on the screen. A leftover of the five edits in the saved bytes would break the comparison
    // below.
    OpenDocument(edited, file);
    EXPECT_EQ(SaveDocument(edited), expected);
}

TEST_F(TamsoloDocOldVersions, AVersion3DocumentCutShortLeavesTheDocumentHeld) {
    for (std::int32_t version : {300, 302, 303}) {
        SCOPED_TRACE(version);
        Version3Document file;
        file.version = version;
        const Bytes bytes = file.Document();
        CTamsoloDoc doc;
        doc.GetHeader().SetText("開いている文書");
        CTarvoOptionInfo options;
        // The options differ from the file's on purpose: this fixture opens with code edition 3,
        // the held document has 1. If a reading that fails had already passed its options on to
        // the globals, the checks in the loop would see the change.
        options.m_nCodeEdition = 1;
        options.m_nUnitSystem = 0;
        options.m_dGravity = 9.8;
        doc.GetModel().SetOptionInfo(options);
        const Bytes before = SaveDocument(doc);
        // One held document takes the failed readings of all the lengths in turn. The lambda gives
        // the archive only the first bytes of the file; the ASSERTs return from the lambda and not
        // from the test, so the following lengths are still tried after a failure.
        test_support::ForEachLength(bytes.size(), [&](std::size_t length) {
            platform::Archive ar(std::span<const std::uint8_t>(bytes).first(length));
            EXPECT_THROW(doc.Serialize(ar), platform::ArchiveException) << "cut at " << length;
            ASSERT_EQ(g_CodeEdition, 1) << "cut at " << length;
            ASSERT_EQ(g_UnitSystem, 0) << "cut at " << length;
        });
        // Compared once after the whole series, so a small change left by a single failed reading,
        // or one that builds up over many of them, shows in the bytes.
        EXPECT_EQ(SaveDocument(doc), before);
    }
}

// Before 3.02 a switched-on shear position kept its tension bar ratio only with its results; the
// steps after reading give it the ratio of its first case.
TEST_F(TamsoloDocOldVersions, ShearPositionsOfDocumentsBefore302TakeTheirFirstCasesBarRatio) {
    // 301 and 302 are the two sides of the limit. From 302 on the expected ratio is 0.0, the value
    // the position was left with: the result's 0.85 must not be copied over a ratio that the file
    // itself could have held.
    const struct {
        std::int32_t version;
        double expected;
    } cases[] = {{300, 0.85}, {301, 0.85}, {302, 0.0}, {400, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        CTarvoACalc m;
        CShearCheckRoot& root = *m.GetShearCheckRoot(1, 0);
        auto position = std::make_unique<CRcShearPosition>();
        // The position makes its own result, so the result has the class that belongs to a shear
        // position; the dynamic_cast below relies on this. The result must be in place before the
        // ratio can be set on it.
        position->AddResult(position->CreateResult());
        position->SetEnabled(1, 0);
        auto* result = dynamic_cast<CRcShearAnswerInfo*>(position->GetResult(0, 1));
        ASSERT_NE(result, nullptr);
        result->m_dPt = 0.85;
        // The position is handed over with its result already filled in. After the move the local
        // pointer is null, so anything still to be set on the position has to come before this
        // line or go through the root.
        root.InsertPosition(std::move(position), -1);
        root.SetEnabled(1);
        // The list switched on, the calculation marked as done and the version set are the state a
        // reading would leave behind. The steps are then run directly, without a file, which lets
        // version 400 be tried by the same code.
        m.SetCalcDone(CTarvoACalc::kFootingShear, 1);
        m.SetFileVersion(c.version);
        m.RunPostLoadSteps();
        ASSERT_EQ(root.GetPositionCount(0), 1u);
        ASSERT_NE(root.GetPosition(0), nullptr);
        EXPECT_EQ(root.GetPosition(0)->GetBarRatio(), c.expected);
    }
}

// The stability case records of 3.xx become results of the document's foundation type; only a
// direct foundation is limited to type I motions at level 2.
TEST_F(TamsoloDocOldVersions, Version3StabilityRecordsBecomeResultsOfTheFoundationType) {
    for (std::int32_t foundation : {0, 1}) {
        SCOPED_TRACE(foundation);
        Version3Document file;
        // Both foundation types get the same two records, so the difference in the class of the
        // results comes from the type alone. Index 1 must be found and index 2 not, in both
        // directions, which fixes the count at the two records stored.
        file.foundationType = foundation;
        file.stabilityRecords = 2;
        CTamsoloDoc doc;
        OpenDocument(doc, file.Document());
        const CTarvoACalc& m = doc.GetModel();
        for (int direction : {0, 1}) {
            ASSERT_NE(m.FindSafetyResult(direction, 1), nullptr);
            EXPECT_EQ(m.FindSafetyResult(direction, 2), nullptr);
            // The comparison works both ways: for type 1 the result must be a pile result, and for
            // type 0 it must not be one. Checking only the first would let a reader pass that
            // makes pile results for every document.
            EXPECT_EQ(dynamic_cast<const CTarvoSafetyPileResult*>(m.FindSafetyResult(direction, 0)) != nullptr,
                      foundation == 1);
        }
        EXPECT_EQ(m.GetEqCaseRoot().m_nMotionRule, foundation == 0 ? 1 : 0);
    }
}

// Fills the print data with values unlike those expected after reading, so that a setting that was
// read, one that was reset and one that was left alone can be told apart. The line pitch, for
// example, goes in as 15.0 and must come out as 12.0. The version is set first because
// ReadOlderPrintData is called directly, without a document to supply it.
void MarkPrintDataBeforeReading(CTarvoACalc& model, std::int32_t version) {
    model.SetFileVersion(version);
    CPrintFormInfo& form = model.GetPrintForm();
    form.m_bodyFont.m_strFace = "ＭＳ ゴシック";
    form.m_bodyFont.m_nSize = 120;
    form.m_dLinePitch = 15.0;
    form.m_bCoverPage = 1;
    form.m_bContentsPages = 1;
    form.m_nFrameWidth = 5;
    form.m_headerFont.m_nSize = 90;
    // These three get the marks 73, 74 and 76 and the link 4. The old file has no chapters for
    // them, so finding the same numbers after reading proves that their records were not
    // overwritten.
    for (int chapter : {3, 4, 6}) {
        model.GetPrintOrder().GetRecord(chapter)->m_nReserved1 = 70 + chapter;
        model.GetPrintOrder().GetRecord(chapter)->m_nNext = 4;
    }
}

TEST_F(TamsoloDocOldVersions, TheSevenChaptersOfA2xxDocumentMapToTodaysTen) {
    const struct {
        std::int32_t version, head, expectedHead;
    } heads[] = {{206, 3, 7}, {206, 6, 9}, {299, 0, 0}, {207, 4, 5}, {150, 5, 8}, {100, 7, -1}, {206, -1, -1}};
    // The heads go through the same table as the records: old 3 → 7, 4 → 5, 5 → 8 and 6 → 9. Old
    // chapters end at 6 here, one fewer than in 3.xx, so a head of 7 has no counterpart and
    // becomes −1. The versions vary over the cases because the mapping is the same for all of
    // them.
    for (const auto& h : heads) {
        SCOPED_TRACE(testing::Message() << h.version << " head " << h.head);
        Version2PrintData file;
        file.head = h.head;
        CTarvoACalc model;
        MarkPrintDataBeforeReading(model, h.version);
        platform::Archive ar(file.Bytes2xx());
        model.ReadOlderPrintData(ar);
        EXPECT_EQ(ar.Remaining(), 0u);
        const PrintOrder& order = model.GetPrintOrder();
        EXPECT_EQ(order.GetHead(), h.expectedHead);
        // Today's chapter of each old one (old 0..6), by its marked record and its mapped link.
        const std::array<int, 7> today{0, 1, 2, 7, 5, 8, 9};
        // The position in the array is the old chapter, the value a chapter in today's numbering.
        // Old 0 linked to old 3, which is 7 today; old 3 linked to old 6, now 9; old 4 linked to
        // old 5, now 8.
        const std::array<std::int32_t, 7> todayNext{7, -1, -1, 9, 8, -1, -1};
        for (std::size_t old = 0; old < today.size(); ++old) {
            // The file marks the record of each old chapter with 100 plus its number, so the mark
            // tells where a record went: today's chapter 7 must hold 103, the record of old
            // chapter 3. A record moved without its link, or a link mapped without its record,
            // fails one of the two checks.
            EXPECT_EQ(order.GetRecord(today[old])->m_nReserved1, 100 + static_cast<std::int32_t>(old)) << old;
            EXPECT_EQ(order.GetRecord(today[old])->m_nNext, todayNext[old]) << old;
        }
        // Parapet, wall and level-2 footing had no chapter then: their records are kept.
        for (int chapter : {3, 4, 6}) {
            EXPECT_EQ(order.GetRecord(chapter)->m_nReserved1, 70 + chapter) << chapter;
            EXPECT_EQ(order.GetRecord(chapter)->m_nNext, 4) << chapter;
        }
    }
}

TEST_F(TamsoloDocOldVersions, TheOlderPageFormatFillsItsSettingsAndResetsTheLaterOnes) {
    CTarvoACalc model;
    // Needed before the reading: without the marks, a reset setting could equal the value a new
    // model starts with, and the checks at the end would pass even if nothing had been reset.
    MarkPrintDataBeforeReading(model, 206);
    platform::Archive ar(Version2PrintData{}.Bytes2xx());
    model.ReadOlderPrintData(ar);
    const CPrintFormInfo& form = model.GetPrintForm();
    EXPECT_EQ(form.m_bOddEven, 1);
    EXPECT_EQ(form.m_bPageNumbering, 0);
    EXPECT_EQ(form.m_nFirstPageNumber, 5);
    EXPECT_EQ(form.m_nPageNumberPosition, 1);
    EXPECT_EQ(form.GetPageNumberFormat(), "- ? -");
    EXPECT_EQ(form.m_bChapterNumbering, 0);
    EXPECT_EQ(form.m_nFirstChapterNumber, 3);
    EXPECT_EQ(form.GetChapterNumberFormat(), "第?章");
    EXPECT_EQ(form.m_dLeftMargin, 20.0);
    EXPECT_EQ(form.m_dRightMargin, 21.0);
    EXPECT_EQ(form.m_dTopMargin, 22.0);
    EXPECT_EQ(form.m_dBottomMargin, 23.0);
    EXPECT_EQ(form.m_nHeaderPosition, 2);
    EXPECT_EQ(form.m_nFooterPosition, 1);
    EXPECT_EQ(form.GetOddHeaderText(), "見出しA");
    EXPECT_EQ(form.GetEvenHeaderText(), "見出しB");
    EXPECT_EQ(form.GetOddFooterText(), "脚注C");
    EXPECT_EQ(form.GetEvenFooterText(), "脚注D");
    EXPECT_EQ(form.m_nFrameStyle, 2);
    // Settings the older layout did not have.
    EXPECT_EQ(form.m_nFrameWidth, 0);
    EXPECT_EQ(form.m_bodyFont.m_strFace, "ＭＳ 明朝");
    EXPECT_EQ(form.m_bodyFont.m_nSize, 100);
    EXPECT_EQ(form.m_dLinePitch, 12.0);
    EXPECT_EQ(form.m_bCoverPage, 0);
    EXPECT_EQ(form.m_bContentsPages, 0);
    // 90 is the size put in before reading, so this font is left as it was, unlike the body font
    // just above, which goes from 120 back to 100.
    EXPECT_EQ(form.m_headerFont.m_nSize, 90);
}

TEST_F(TamsoloDocOldVersions, OlderPrintDataCutShortAreRefused) {
    const Bytes bytes = Version2PrintData{}.Bytes2xx();
    test_support::ForEachLength(bytes.size(), [&](std::size_t length) {
        // A new model for each length, so that nothing an earlier failed reading left in the model
        // can help or hinder the next one.
        CTarvoACalc model;
        model.SetFileVersion(206);
        platform::Archive ar(std::span<const std::uint8_t>(bytes).first(length));
        EXPECT_THROW(model.ReadOlderPrintData(ar), platform::ArchiveException) << "cut at " << length;
    });
}

// Earth-pressure records 1 and 2 of a document before 2.00: two flags, then values in an order of
// their own (each value of the fixture is distinct, so a value put in the wrong place shows).
// A model whose records hold values the older layouts do not reach, with unit weights
// 8 to 11 (backfill, step-back soil) of 19, 10, 18, 9 and the given legacy options.
void PrepareForPre200Records(CTarvoACalc& model, std::int32_t legacyRule, std::int32_t legacyWidth) {
    model.SetFileVersion(150);
    CTarvoOptionInfo options;
    model.GetOptionInfo(options);
    // The last two legacy options are 0 while the records' input method is set to 1 below. The
    // test of the values uses this to see that the two readers leave the input method alone.
    options.m_nLegacy = {legacyRule, legacyWidth, 0, 0};
    model.SetOptionInfo(options);
    // The weights are fetched first and only four of them replaced, so the others keep the model's
    // values. Weights 8 to 11 are the entries 7 to 10, since the array counts from 0.
    std::array<double, CTarvoACalc::kUnitWeightCount> weights{};
    model.GetUnitWeights(weights);
    weights[7] = 19.0;
    weights[8] = 10.0;
    weights[9] = 18.0;
    weights[10] = 9.0;
    // The weights must be in the model before the records are read: the older records are given
    // their γ and γ' from here, 19.0 and 10.0 for record 1 and 18.0 and 9.0 for record 2.
    model.SetUnitWeights(weights);
    for (int index : {0, 1}) {
        CEarthPressInfo& record = *model.GetEarthPressRecord(index);
        record.m_nInputMethod = 1;
        record.m_dDeltaPassive = 4.0;
        record.m_dKh[1] = 0.33;
        // Only record 1 gets an α to be kept. Record 2 has its α in the older layout and is
        // expected to read 8.0, so its value is left as the model has it.
        record.m_dAlpha = index == 0 ? 6.0 : record.m_dAlpha;
        record.m_blocks[0].m_dValue1 = 2.75;
        // Only the second case (index 1) is filled. The older layout has values for the first case
        // alone, so 7.5 and 0.5 must still stand there after reading.
        for (CEpInputInfo& input : record.m_input) {
            input.m_dPv[1] = 7.5;
            input.m_dY[1] = 0.5;
        }
    }
}

TEST_F(TamsoloDocOldVersions, Pre200EarthPressureRecordsPutEachValueInItsPlace) {
    CTarvoACalc model;
    PrepareForPre200Records(model, 0, 0);
    const Pre200EarthRecords file;
    platform::Archive backfillBytes(file.Backfill());
    model.ReadPre200Backfill(backfillBytes);
    platform::Archive stepBackBytes(file.StepBack());
    model.ReadPre200StepBack(stepBackBytes);
    // No bytes may be left in either archive. With the values below all in their places, this
    // shows that the readers also take up those parts of the layout that no member receives.
    EXPECT_EQ(backfillBytes.Remaining(), 0u);
    EXPECT_EQ(stepBackBytes.Remaining(), 0u);

    const CEarthPressInfo& r1 = *model.GetEarthPressRecord(0);
    const CEarthPressInfo& r2 = *model.GetEarthPressRecord(1);
    // The names say which record and value failed, since the loop reports the same source line for
    // the whole table. Entries marked as kept expect the numbers PrepareForPre200Records put in;
    // the others expect the fixture's values or the model's unit weights.
    const struct {
        const char* name;
        double actual, expected;
    } values[] = {
        {"1 φ", r1.m_dPhi, 30.0}, {"1 c", r1.m_dC, 5.0}, {"1 q", r1.m_dQ, 10.0}, {"1 q seismic", r1.m_dQSeismic, 3.5},
        {"1 δ", r1.m_dDeltaActive, 20.0}, {"1 δ seismic", r1.m_dDeltaActiveSeismic, 15.0},
        {"1 kh", r1.m_dKh[0], 0.24}, {"1 KA", r1.m_dK[0][0], 0.31}, {"1 KEA", r1.m_dK[1][0], 0.52},
        {"1 γ", r1.m_dGamma, 19.0}, {"1 γ'", r1.m_dGammaSubmerged, 10.0},
        {"1 KH", r1.m_dKH[0], 0.28}, {"1 KV", r1.m_dKV[0], 0.11}, {"1 KH seismic", r1.m_dKH[1], 0.47},
        {"1 KV seismic", r1.m_dKV[1], 0.19}, {"1 α kept", r1.m_dAlpha, 6.0},
        {"1 block 1 kept", r1.m_blocks[0].m_dValue1, 2.75}, {"1 δ passive kept", r1.m_dDeltaPassive, 4.0},
        {"1 kh 2 kept", r1.m_dKh[1], 0.33},
        {"2 α", r2.m_dAlpha, 8.0}, {"2 H", r2.m_dH, 1.25}, {"2 block 1 value 2", r2.m_blocks[0].m_dValue2, 0.6},
        {"2 block 1 value 1 kept", r2.m_blocks[0].m_dValue1, 2.75}, {"2 φ", r2.m_dPhi, 35.0}, {"2 c", r2.m_dC, 2.0},
        {"2 q", r2.m_dQ, 9.0}, {"2 q seismic", r2.m_dQSeismic, 4.5}, {"2 δ", r2.m_dDeltaActive, 21.0},
        {"2 δ seismic", r2.m_dDeltaActiveSeismic, 16.0}, {"2 kh", r2.m_dKh[0], 0.18},
        {"2 KA", r2.m_dK[0][0], 0.29}, {"2 KEA", r2.m_dK[1][0], 0.45},
        {"2 γ", r2.m_dGamma, 18.0}, {"2 γ'", r2.m_dGammaSubmerged, 9.0},
    };
    for (const auto& v : values) EXPECT_EQ(v.actual, v.expected) << v.name;
    // Each group's set goes to both of its records' first case, height last; the second case keeps.
    const struct {
        const CEarthPressInfo* record;
        std::size_t input;
        double pv, ph, y;
    } inputs[] = {{&r1, 0, 3.3, 2.2, 1.1}, {&r1, 1, 3.3, 2.2, 1.1}, {&r1, 2, 6.6, 5.5, 4.4}, {&r1, 3, 6.6, 5.5, 4.4},
                  {&r2, 0, 7.3, 7.2, 7.1}, {&r2, 1, 7.3, 7.2, 7.1}, {&r2, 2, 8.3, 8.2, 8.1}, {&r2, 3, 8.3, 8.2, 8.1}};
    for (const auto& in : inputs) {
        SCOPED_TRACE(testing::Message() << (in.record == &r1 ? "record 1" : "record 2") << " input " << in.input);
        const CEpInputInfo& input = in.record->m_input[in.input];
        EXPECT_EQ(input.m_dPv[0], in.pv);
        EXPECT_EQ(input.m_dPh[0], in.ph);
        EXPECT_EQ(input.m_dY[0], in.y);
        EXPECT_EQ(input.m_dPv[1], 7.5);
        EXPECT_EQ(input.m_dY[1], 0.5);
    }
    // Still the 1 put in before, although the third and fourth legacy options are 0. When a whole
    // document is opened, the method is taken from those options in a later step.
    EXPECT_EQ(r1.m_nInputMethod, 1);
    EXPECT_EQ(r2.m_nInputMethod, 1);
}

// The two flags give the wall friction rule (flag b, an entered angle, before flag a); the
// backfill's load width follows the second legacy option, the step back face's is always 1; the
// first legacy option (the active/passive rule) is renumbered.
TEST_F(TamsoloDocOldVersions, Pre200FlagsAndLegacyOptionsGiveTheRecordsRules) {
    // Flag b wins over flag a: with both set the friction rule is 2, with a alone 1, with neither
    // 0, and a b of 7 counts as set like 1. The load width is 1 only when the legacy option is 0;
    // 1 and 4 both give 0. The legacy rule is turned round as 3 − n, so 0 → 3, 1 → 2, 2 → 1 and 3
    // → 0, and −1, outside that range, gives 0.
    const struct {
        std::int32_t a, b, legacyRule, legacyWidth;
        std::int32_t friction, backfillWidth, rule;
    } cases[] = {{0, 0, 0, 0, 0, 1, 3}, {1, 0, 1, 0, 1, 1, 2}, {0, 1, 2, 4, 2, 0, 1},
                 {1, 1, 3, 1, 2, 0, 0}, {0, 7, -1, 0, 2, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "a " << c.a << " b " << c.b << " legacy " << c.legacyRule);
        CTarvoACalc model;
        PrepareForPre200Records(model, c.legacyRule, c.legacyWidth);
        Pre200EarthRecords file;
        file.a = c.a;
        file.b = c.b;
        platform::Archive backfill(file.Backfill());
        model.ReadPre200Backfill(backfill);
        platform::Archive stepBack(file.StepBack());
        model.ReadPre200StepBack(stepBack);
        EXPECT_EQ(model.GetEarthPressRecord(0)->m_nWallFrictionRule, c.friction);
        EXPECT_EQ(model.GetEarthPressRecord(1)->m_nWallFrictionRule, c.friction);
        EXPECT_EQ(model.GetEarthPressRecord(0)->m_nLoadWidthRule, c.backfillWidth);
        EXPECT_EQ(model.GetEarthPressRecord(1)->m_nLoadWidthRule, 1);
        CTarvoOptionInfo options;
        model.GetOptionInfo(options);
        // Read from the model's options, not from a record: the renumbering changes the option
        // itself. It must happen once over the two readings, since turning 0 into 3 a second time
        // would give 0 again, so the first case fails if both readers do it.
        EXPECT_EQ(options.m_nLegacy[0], c.rule);
    }
}

TEST_F(TamsoloDocOldVersions, Pre200EarthPressureRecordsCutShortAreRefused) {
    const Pre200EarthRecords file;
    for (int record : {0, 1}) {
        const Bytes bytes = record == 0 ? file.Backfill() : file.StepBack();
        test_support::ForEachLength(bytes.size(), [&](std::size_t length) {
            // The model is not prepared with weights or options here, since a record cut short has
            // to be refused whatever the model holds. The conditional keeps both readers within
            // the single statement that EXPECT_THROW takes.
            CTarvoACalc model;
            platform::Archive ar(std::span<const std::uint8_t>(bytes).first(length));
            EXPECT_THROW(record == 0 ? model.ReadPre200Backfill(ar) : model.ReadPre200StepBack(ar),
                         platform::ArchiveException)
                << "record " << record + 1 << " cut at " << length;
        });
    }
}

// The direct-foundation settings of a document before 2.00: the options as 1..21 (20 from 1.00),
// the allowable values of the ordinary and the seismic case, 14 ground values as 101..114, and the
// slopes as 201..208.
Bytes Pre200DirectSettings(std::int32_t version) {
    // Each number written is its own place in the layout, so a value that lands in the wrong
    // member tells where it came from: a μ of 103 would be the third ground value. The casts make
    // the archive write doubles; without them the loops would write ints and the reader would lose
    // its place.
    platform::Archive ar;
    for (std::int32_t option = 1; option <= (version > 100 ? 21 : 20); ++option) ar << option;
    for (double value : {300.0, 1.5, 6.0, 3.0, 3.1, 450.0, 1.2, 3.0, 2.0, 2.1}) ar << value;
    for (int value = 101; value <= 114; ++value) ar << static_cast<double>(value);
    for (int value = 201; value <= 208; ++value) ar << static_cast<double>(value);
    return ar.Bytes();
}

TEST_F(TamsoloDocOldVersions, Pre200DirectFoundationSettingsPutEachValueInItsPlace) {
    for (std::int32_t version : {100, 101, 199}) {
        SCOPED_TRACE(version);
        CTarvoSafetyDirectInfo info;
        // Members the older layout lacks get values unlike the file's, to be found again
        // afterwards. The factor graph is the exception: it goes in as 0 and must come out as 1,
        // so it is set by the reading and not kept.
        info.m_nOption13 = 9;
        info.m_nFactorGraph = 0;
        info.m_dNu = -0.25;
        info.m_dQo = 2.5;
        info.m_dBearingWeight = 21.0;
        info.m_dBearingWeightSubmerged = 11.0;
        const Bytes bytes = Pre200DirectSettings(version);
        platform::Archive ar(bytes);
        info.ReadPre200Layout(ar, version);
        EXPECT_EQ(ar.Remaining(), 0u);
        // This list and the expected one below go in step, entry by entry. An entry added to one
        // must be added to the other at the same place, because the loop takes its length from the
        // expected list and uses the same index in both.
        const std::int32_t options[] = {
            info.m_nSlopePosition,     info.m_nBaseShape,          info.m_nLevelCapacityMethod,
            info.m_nSlopeCapacityMethod, info.m_nLevelOnSlopeMethod, info.m_nBearingFactorInput,
            info.m_nSlopeFactorGraph,  info.m_nStepBackSlope,      info.m_nSizeEffectFixed,
            info.m_nSlidingBaseWidth,  info.m_nLiveLoadRule,       info.m_nOption13,
            info.m_bSlopeAngleCorrection, info.m_bEmbedmentIncrease, info.m_bDeadLoadBuoyancy,
            info.m_bCrossEccentricity, info.m_bStepReactionCorrection, info.m_bStepSurfaceCheck,
            info.m_bDeadLoadOverload,  info.m_nOption21,           info.m_bRecalcEarthPressure,
            info.m_bBearingCapacityCheck, info.m_nFactorGraph};
        // Old options 1..11, the kept size-effect entry, old 12..20, old 21 (1 before 1.01), graph 1.
        const std::int32_t expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 9, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                         version > 100 ? 21 : 1, 1};
        // For example, index 10 is old option 11, index 11 the kept 9, and index 12 old option 12:
        // from the kept entry on, the old number equals the index. The last but one is where 1.00
        // differs, as its file ends at option 20 and the check then takes 1.
        for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(options[i], expected[i]) << "option " << i + 2;
        // The order here is that of the members, not of the file. 110, for instance, lies in the
        // file between the surcharge weight 109 and φ 111 but goes to a member listed further
        // down. The ground's own γ and γ' have no value in the file and keep 21.0 and 11.0.
        const struct {
            const char* name;
            double actual, expected;
        } values[] = {
            {"λ", info.m_dLambda, 101}, {"μ", info.m_dMu, 102}, {"ν kept", info.m_dNu, -0.25},
            {"Qo kept", info.m_dQo, 2.5}, {"Co", info.m_dCo, 103}, {"Bo", info.m_dBo, 104},
            {"C/Co", info.m_dCohesionRatio, 105}, {"surcharge γ", info.m_dSurchargeWeight, 108},
            {"surcharge γ'", info.m_dSurchargeWeightSubmerged, 109}, {"ground γ kept", info.m_dBearingWeight, 21.0},
            {"ground γ' kept", info.m_dBearingWeightSubmerged, 11.0}, {"φ", info.m_dPhi, 111}, {"c", info.m_dC, 112},
            {"tanφB", info.m_dTanPhiB, 113}, {"cB", info.m_dCB, 114}, {"value 16", info.m_dGroundValue40, 110},
            {"qa", info.m_ordinaryAllow.m_dQa, 300}, {"Fs", info.m_ordinaryAllow.m_dFs, 1.5},
            {"e", info.m_ordinaryAllow.m_dEccentricityDivisor, 6}, {"Fq", info.m_ordinaryAllow.m_dFq, 3},
            {"Fc", info.m_ordinaryAllow.m_dFc, 3.1}, {"qa seismic", info.m_seismicAllow.m_dQa, 450},
            {"Fs seismic", info.m_seismicAllow.m_dFs, 1.2}, {"Fc seismic", info.m_seismicAllow.m_dFc, 2.1},
            {"β 1", info.m_slopes[0].m_dBeta, 201}, {"H2 1", info.m_slopes[0].m_dH2, 204},
            {"β 2", info.m_slopes[1].m_dBeta, 205}, {"b 2", info.m_slopes[1].m_dB, 206},
            {"H2 2", info.m_slopes[1].m_dH2, 208},
        };
        for (const auto& v : values) EXPECT_EQ(v.actual, v.expected) << v.name;
    }
}

TEST_F(TamsoloDocOldVersions, Pre200DirectFoundationSettingsCutShortAreRefused) {
    // One version for each of the two lengths of the layout, with 20 and with 21 options. The
    // extra int moves the values after it, so each layout has its own places where a cut can fall.
    for (std::int32_t version : {100, 150}) {
        const Bytes bytes = Pre200DirectSettings(version);
        test_support::ForEachLength(bytes.size(), [&](std::size_t length) {
            CTarvoSafetyDirectInfo info;
            platform::Archive ar(std::span<const std::uint8_t>(bytes).first(length));
            EXPECT_THROW(info.ReadPre200Layout(ar, version), platform::ArchiveException)
                << version << " cut at " << length;
        });
    }
}

// Stability results of a document before 3.00: per direction, when its old count is above 0 and the
// direct foundation had been checked, an element count and that many old records (case indices
// firstCase, firstCase + 1, ...).
Bytes Pre300StabilityElements(std::size_t count, std::int32_t firstCase) {
    platform::Archive ar;
    // The records are left at their defaults except for the case index, which is enough to
    // recognise each one after reading: a count of 2 from 10 gives the records 10 and 11. The
    // count must be written before the records, as the reader needs it to know how many follow.
    std::vector<CTarvoSafeInfoOld> records(count);
    for (std::size_t i = 0; i < count; ++i) records[i].m_caseRecord.m_nCaseIndex = firstCase + static_cast<std::int32_t>(i);
    ar.WriteCount(count);
    SerializeSafeInfoOldArray(ar, records);
    return ar.Bytes();
}

TEST_F(TamsoloDocOldVersions, Pre300StabilityResultsAreReadOnlyForACheckedDirectFoundation) {
    const struct {
        // The counts are passed to the reader apart from the bytes. A count of 0 or −1 means that
        // the direction has nothing in the file, not even an element count, so with {0, 3} the
        // bytes begin directly with the second direction's three records.
        std::int32_t checked;
        std::array<std::int32_t, 2> counts;
        std::size_t stored0, stored1;  // records in the file
        std::size_t expected0, expected1;
    } cases[] = {{1, {2, 1}, 2, 1, 2, 1}, {1, {0, 3}, 0, 3, 0, 3}, {1, {-1, 0}, 0, 0, 0, 0},
                 {0, {2, 1}, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "checked " << c.checked << " counts " << c.counts[0] << "," << c.counts[1]);
        Bytes bytes;
        // The bytes are put together under the same conditions the reader must apply. A reader
        // that goes by the counts alone finds no bytes in the unchecked case and throws; one that
        // skips a stored direction leaves bytes over.
        if (c.counts[0] > 0 && c.checked != 0) bytes = Pre300StabilityElements(c.stored0, 10);
        if (c.counts[1] > 0 && c.checked != 0) {
            const Bytes across = Pre300StabilityElements(c.stored1, 20);
            bytes.insert(bytes.end(), across.begin(), across.end());
        }
        CTarvoACalc model;
        model.SetFileVersion(206);
        // The reader asks the model whether the stability check was done, so the state has to be
        // set before the reading and not after it.
        if (c.checked != 0) model.SetCalcDone(CTarvoACalc::kStability, 1);
        platform::Archive ar(bytes);
        model.ReadPre300StabilityResults(ar, c.counts);
        EXPECT_EQ(ar.Remaining(), 0u);
        const std::size_t expected[] = {c.expected0, c.expected1};
        for (int direction : {0, 1}) {
            ASSERT_EQ(static_cast<std::size_t>(model.GetSafetyResultCount(direction)), expected[direction]) << direction;
            for (std::size_t i = 0; i < expected[direction]; ++i) {
                const CTarvoSafetyBase* result = model.GetSafetyResult(direction, static_cast<std::ptrdiff_t>(i));
                ASSERT_NE(dynamic_cast<const CTarvoSafetyFoundResult*>(result), nullptr) << direction << " " << i;
                // Direction 0 starts at 10 and direction 1 at 20, so records swapped between the
                // directions would show, and the added i shows that they keep the order of the
                // file.
                EXPECT_EQ(result->GetCaseIndex(), (direction == 0 ? 10 : 20) + static_cast<std::int32_t>(i));
            }
        }
    }
}

TEST_F(TamsoloDocOldVersions, Pre300StabilityResultsCutShortAreRefused) {
    const Bytes bytes = Pre300StabilityElements(2, 0);
    test_support::ForEachLength(bytes.size(), [&](std::size_t length) {
        CTarvoACalc model;
        // Without this state the reader would leave the bytes alone and return normally, and the
        // expected exception would never come, however short the file was cut.
        model.SetCalcDone(CTarvoACalc::kStability, 1);
        platform::Archive ar(std::span<const std::uint8_t>(bytes).first(length));
        EXPECT_THROW(model.ReadPre300StabilityResults(ar, {2, 0}), platform::ArchiveException) << "cut at " << length;
    });
}

// --- Whole documents before 3.00 ---

// Every document layout before 3.00: 1.00 (20 direct-foundation options), 1.xx, 2.00 to 2.06 and
// 2.07 to 2.99, each with both footing lists and stability results stored.
constexpr std::int32_t kPre300Versions[] = {100, 150, 206, 250};

Version2Document Pre300File(std::int32_t version) {
    Version2Document file;
    file.version = version;
    return file;
}

// The conversions tried one by one above, now through the whole document. The versions on both
// sides of 2.00 share the checks; where the results differ, the expected value is chosen by
// version, as for the α of the backfill.
TEST_F(TamsoloDocOldVersions, DocumentsBefore300OpenWithTheirMembersConverted) {
    for (std::int32_t version : kPre300Versions) {
        SCOPED_TRACE(version);
        const Version2Document file = Pre300File(version);
        CTamsoloDoc doc;
        OpenDocument(doc, file.Document());
        const CTarvoACalc& m = doc.GetModel();
        EXPECT_EQ(m.GetFileVersion(), version);
        EXPECT_EQ(g_CodeEdition, 2);
        EXPECT_EQ(g_UnitSystem, 0);
        EXPECT_EQ(m.GetFoundationType(), 0);
        EXPECT_EQ(m.GetOptionRecord().m_nMinRebarRule, 2);  // from the third footing-option int
        // The soil block had no α before 2.00; records 1 and 3 take the block's α.
        const double alpha = version < 200 ? 0.0 : 12.0;
        EXPECT_EQ(m.GetSoilBlock().m_dAlpha, alpha);
        const CEarthPressInfo& r1 = *m.GetEarthPressRecord(0);
        const CEarthPressInfo& r2 = *m.GetEarthPressRecord(1);
        EXPECT_EQ(r1.m_dAlpha, alpha);
        EXPECT_EQ(r1.m_nInputMethod, 2);  // the third legacy int
        EXPECT_EQ(r2.m_nInputMethod, 1);  // the fourth
        // Before 2.00 the legacy active/passive rule 1 is renumbered 2 while reading record 1.
        EXPECT_EQ(r1.m_nActivePassiveRule, version < 200 ? 2 : 1);
        if (version < 200) {
            EXPECT_EQ(r1.m_nWallFrictionRule, 2);  // flag b set
            EXPECT_EQ(r1.m_dPhi, 30.0);
            EXPECT_EQ(r2.m_dAlpha, 8.0);           // the step back's α of the older layout
            EXPECT_EQ(r1.m_dGamma, 19.0);
            EXPECT_EQ(r2.m_dGammaSubmerged, 8.5);
        }
        const struct {
            int from, to;
            double alpha, weight, submerged;
        } pairs[] = {{0, 2, alpha, 19.0, 10.5}, {1, 3, version < 200 ? 8.0 : 4.0, 17.0, 8.5}};
        for (const auto& p : pairs) {
            SCOPED_TRACE(p.to);
            const CEarthPressInfo& from = *m.GetEarthPressRecord(p.from);
            const CEarthPressInfo& to = *m.GetEarthPressRecord(p.to);
            EXPECT_EQ(to.m_nLoadWidthRule, from.m_nLoadWidthRule);
            // The block value is compared with the source record because it depends on the layout
            // read, while the weights are the soil's and have the same numbers in each version.
            EXPECT_EQ(to.m_blocks[0].m_dValue1, from.m_blocks[0].m_dValue1);
            EXPECT_EQ(to.m_dAlpha, p.alpha);
            EXPECT_EQ(to.m_dGamma, p.weight);
            EXPECT_EQ(to.m_dGammaSubmerged, p.submerged);
        }
        ASSERT_EQ(m.GetCalcCases().GetCalcCaseCount(0), 1);
        EXPECT_EQ(m.GetCalcCases().GetCalcCase(0, 0)->m_strName, "常時");
        EXPECT_EQ(m.GetCalcCases().GetCalcCaseCount(1), 0);
        CAnyloadInfo load;
        ASSERT_EQ(m.GetAnyload(load, 0), 1);
        EXPECT_EQ(load.m_dValues[4], -2.5);  // from the footing's underside: −thickness
        EXPECT_EQ(m.GetEqCaseRoot().m_nMotionRule, 1);
        EXPECT_EQ(m.GetPrintOrder().GetHead(), 7);  // old chapter 3, stability
        // The 106 is the file's mark, 100 plus the old chapter number 6; it shows that the whole
        // record moved to today's chapter 9 and not only the links to it.
        EXPECT_EQ(m.GetPrintOrder().GetRecord(9)->m_nReserved1, 106);  // old chapter 6, cost
        // The three states of later versions are 0; the direct-foundation options of 1.00 had 20.
        for (int state = 6; state < 9; ++state) EXPECT_EQ(m.GetCalcState(state), 0) << state;
        if (version < 200) EXPECT_EQ(m.GetSafetyDirectRecord().m_bBearingCapacityCheck, version > 100 ? 0 : 1);  // the 21st int
        EXPECT_EQ(m.GetHorizontEnduranceInfo().m_data[0].m_nCaseIndex, -1);  // the class default
        EXPECT_EQ(m.GetShearRecheckFlag(), 1);  // no shear state: the re-check sets it silently
    }
}

// Whatever the old counts say, results are only read (and only stored) for a checked direct
// foundation.
TEST_F(TamsoloDocOldVersions, DocumentsBefore300LoadStabilityResultsOnlyWhenChecked) {
    for (std::int32_t checked : {1, 0}) {
        SCOPED_TRACE(checked);
        Version2Document file = Pre300File(250);
        // Entry 0 of the states is the stability check. The old counts stay at 2 and 1 in both
        // rounds, so with the state at 0 they promise records that the file does not contain.
        file.states[0] = checked;
        file.oldCounts = {2, 1};
        CTamsoloDoc doc;
        OpenDocument(doc, file.Document());
        const CTarvoACalc& m = doc.GetModel();
        EXPECT_EQ(m.GetSafetyResultCount(0), checked != 0 ? 2 : 0);
        EXPECT_EQ(m.GetSafetyResultCount(1), checked != 0 ? 1 : 0);
        if (checked != 0) EXPECT_NE(dynamic_cast<const CTarvoSafetyFoundResult*>(m.FindSafetyResult(0, 1)), nullptr);
    }
}

TEST_F(TamsoloDocOldVersions, ADocumentBefore300OpenedOverAnEditedOneEqualsItOpenedFresh) {
    // One version from each side of 2.00, because the two leave different values alone: the older
    // layout has no place for the passive wall friction or ν edited below, so these stay unless
    // the document starts from a new model.
    for (std::int32_t version : {150, 250}) {
        SCOPED_TRACE(version);
        const Bytes file = Pre300File(version).Document();
        CTamsoloDoc fresh;
        OpenDocument(fresh, file);
        const Bytes expected = SaveDocument(fresh);

        CTamsoloDoc edited;
        CTarvoACalc& m = edited.GetModel();
        m.GetWallInfo().m_backfill.m_dPhi = 41.0;
        m.GetPrintOrder().GetRecord(6)->m_nNext = 4;  // a chapter 2.xx had not
        m.GetEarthPressRecord(0)->m_dDeltaPassive = 9.0;  // a value the pre-2.00 layout leaves alone
        m.GetEarthPressRecord(2)->m_dPhi = 27.0;
        CTarvoSafetyDirectInfo direct;
        direct.CopyFrom(m.GetSafetyDirectRecord());
        direct.m_dNu = 0.7;  // kept by the pre-2.00 layout
        m.SetSafetyDirectInfo(direct);
        m.GetHorizontEnduranceInfo().m_data[0].m_nCaseIndex = 3;  // not stored before 3.00
        OpenDocument(edited, file);
        EXPECT_EQ(SaveDocument(edited), expected);
    }
}

// Each layout cut at every length: refused with the framework's exception, no question asked,
// the document held and the globals as they were.
TEST_F(TamsoloDocOldVersions, ADocumentBefore300CutShortLeavesTheDocumentHeld) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    for (std::int32_t version : kPre300Versions) {
        SCOPED_TRACE(version);
        Version2Document file = Pre300File(version);
        // Stability, bending and shear are marked as done so that the optional parts of the file
        // are written as well. With the states at 0 these parts would be missing and no cut could
        // fall within them.
        file.states = {1, 0, 1, 1, 0, 0};
        file.oldCounts = {1, 1};
        const Bytes bytes = file.Document();
        CTamsoloDoc doc;
        doc.GetHeader().SetText("開いている文書");
        CTarvoOptionInfo options;
        // Edition 4 and unit system 1 against the file's 2 and 0, so that a change of the globals
        // by a failed reading can be seen. They are set anew for each version, because the
        // complete file opened at the end of the loop brings its own options.
        options.m_nCodeEdition = 4;
        options.m_nUnitSystem = 1;
        options.m_dGravity = 9.80665;
        doc.GetModel().SetOptionInfo(options);
        const Bytes before = SaveDocument(doc);
        test_support::ForEachLength(bytes.size(), [&](std::size_t length) {
            platform::Archive ar(std::span<const std::uint8_t>(bytes).first(length));
            EXPECT_THROW(doc.Serialize(ar), platform::ArchiveException) << "cut at " << length;
            ASSERT_EQ(g_CodeEdition, 4) << "cut at " << length;
            ASSERT_EQ(g_UnitSystem, 1) << "cut at " << length;
        });
        EXPECT_EQ(SaveDocument(doc), before);
        // A question about the results belongs after a complete reading. One that appears for a
        // file that is then refused would ask the user about a document never opened.
        EXPECT_TRUE(messages.Shown().empty());
        // The whole file opens (the fixture is complete).
        CTamsoloDoc whole;
        OpenDocument(whole, bytes);
        // Whatever the complete opening showed is cleared, so that the check in the next round
        // sees only messages raised by the cut files.
        messages.Clear();
    }
}

// The recalculation after reading: stability forces of both directions, then each position of the
// switched-on level-1 lists afresh; the recalculated results hold a passive earth pressure.
class Pre300Recalculation : public PostLoadCalculations {
public:
    // Stands in for the calculations that run after loading. It notes which calls arrive and in
    // which order, and gives the recalculated results a force chosen by the test, so the test
    // decides whether a passive earth pressure is found. The steps that play no part in the
    // question are left empty.
    void RebuildSafetyCaseFlags(CTarvoACalc&) override {}
    void RefreshSafetyResultForces(CTarvoACalc&) override {}
    void BuildPileDrawElements(CTarvoACalc&) override {}
    void UpdateEarthPressCoefficients(CTarvoACalc&, int) override {}
    // The call is noted before the answer is given, so a failing direction appears in the list
    // too. With the default −1 neither direction 0 nor 1 fails.
    int CalcStabilityForces(CTarvoACalc&, int direction) override {
        stabilityCalls.push_back(direction);
        return direction == failingDirection ? 0 : 1;
    }
    int RecalcFootingPositionForces(CTarvoACalc& model, int shear, int section, int side,
                                    std::ptrdiff_t index) override {
        positionCalls.push_back({shear, section, side, static_cast<int>(index)});
        // The shear and moment lists are reached through their common base; the cast gives both
        // branches of the conditional one pointer type.
        CCheckPositionRoot* root = shear != 0 ? static_cast<CCheckPositionRoot*>(model.GetShearCheckRoot(section, side))
                                              : model.GetMomentCheckRoot(section, side);
        CRcPosition* position = root->GetPosition(index);
        for (std::size_t k = 0; k < position->GetResultCount(); ++k) {
            CRcResultBase* result = position->GetResult(static_cast<std::ptrdiff_t>(k), 0);
            // The forces are removed first so that the result afterwards holds just the one
            // element made here. Forces from the file left beside it could decide the question in
            // place of the value the test chose.
            result->RemoveAll();
            auto element = std::make_unique<CForceTableElement>();
            element->m_nKind = pressureKind;
            element->m_dV = pressureV;
            result->AddOrReplaceForce(std::move(element));
        }
        return 1;
    }
    int failingDirection = -1;
    std::int32_t pressureKind = ForceKind::StepEarthPressure;
    double pressureV = -12.5;
    std::vector<int> stabilityCalls;
    std::vector<std::array<int, 4>> positionCalls;
};

// Compared character by character with what is shown, including the half-width letters and the
// line breaks, so a change of the wording in the program has to be made here as well.
const char* const kPassiveQuestion =
    "Ver.2.06以前のﾌｰﾁﾝｸﾞの設計では,\n受働土圧による作用力を考慮していません\n未計算としますか";
const char* const kPassiveNote =
    "受働土圧を考慮した計算を行う場合は,ﾌｰﾁﾝｸﾞｵﾌﾟｼｮﾝ\n[作用力に関するｵﾌﾟｼｮﾝ-作用力に受働土圧を含めない]\nのﾁｪｯｸをはずして下さい";

TEST_F(TamsoloDocOldVersions, DocumentsBefore300AskWhetherResultsWithoutPassivePressureStay) {
    // The lists of A-A, upper bars, hold one position each. A-A is tested for a start-side
    // abutment (side 0) and beside a step at the end (position 2); an end-side abutment stepping
    // to the left tests B-B and D-D only.
    const struct {
        // The version decides which lists are asked about: shear in 206 and in 250, bending in 206
        // but no longer in 207. So with both passive, Yes on a 250 document gives bending 1 and
        // shear 0, while on a 206 document both become 0. No keeps the results and sets the
        // footing option to 1 instead; where nothing is asked, the option stays 0.
        const char* name;
        std::int32_t version;
        std::array<std::int32_t, 4> body;  // step count, step position, side, wall thickness
        std::int32_t bending, shear;        // states stored
        std::int32_t kind;
        double v;
        platform::MessageAnswer answer;
        bool asked;
        std::int32_t bendingAfter, shearAfter, field14;
    } cases[] = {
        {"shear passive, Yes drops the shear results", 250, {0, 1, 0, 0}, 1, 1, ForceKind::StepEarthPressure, -12.5,
         platform::MessageAnswer::Yes, true, 1, 0, 0},
        {"shear passive, No keeps them, passive left out", 250, {0, 1, 0, 0}, 1, 1, ForceKind::StepEarthPressure,
         -12.5, platform::MessageAnswer::No, true, 1, 1, 1},
        {"the abutment's own earth pressure counts too", 250, {0, 1, 0, 0}, 0, 1, ForceKind::AbutmentEarthPressure,
         -3.0, platform::MessageAnswer::Yes, true, 0, 0, 0},
        {"bending of 2.06 passive too, Yes drops both", 206, {0, 1, 0, 0}, 1, 1, ForceKind::StepEarthPressure, -12.5,
         platform::MessageAnswer::Yes, true, 0, 0, 0},
        {"bending of 2.06 alone", 206, {0, 1, 0, 0}, 1, 0, ForceKind::StepEarthPressure, -12.5,
         platform::MessageAnswer::No, true, 1, 0, 1},
        {"bending of 2.07 is not asked about", 207, {0, 1, 0, 0}, 1, 0, ForceKind::StepEarthPressure, -12.5,
         platform::MessageAnswer::Yes, false, 1, 0, 0},
        {"a pressure not below 0 is not passive", 250, {0, 1, 0, 0}, 1, 1, ForceKind::StepEarthPressure, 0.0,
         platform::MessageAnswer::Yes, false, 1, 1, 0},
        {"another kind is not an earth pressure", 250, {0, 1, 0, 0}, 1, 1, ForceKind::Backfill, -12.5,
         platform::MessageAnswer::Yes, false, 1, 1, 0},
        {"A-A beside the step at the end", 250, {0, 2, 1, 0}, 0, 1, ForceKind::StepEarthPressure, -12.5,
         platform::MessageAnswer::Yes, true, 0, 0, 0},
        {"end-side abutment stepping to the left: A-A untested", 250, {0, 1, 1, 0}, 1, 1,
         ForceKind::StepEarthPressure, -12.5, platform::MessageAnswer::Yes, false, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Version2Document file = Pre300File(c.version);
        file.body = c.body;
        file.states = {0, 0, c.bending, c.shear, 0, 0};
        platform::RecordingMessageService messages;
        // The answer must be ready before the document is opened, since the question comes up
        // within the reading itself.
        messages.Script(c.answer);
        platform::ScopedMessageService scope(messages);
        Pre300Recalculation recalculation;
        recalculation.pressureKind = c.kind;
        recalculation.pressureV = c.v;
        CTamsoloDoc doc;
        // Also set before opening, because the recalculation is part of the steps that follow the
        // reading; set later, it would not be called for this file.
        doc.SetPostLoadCalculations(&recalculation);
        OpenDocument(doc, file.Document());
        const CTarvoACalc& m = doc.GetModel();

        // Every stored position was recomputed: bending (0) and shear (1) of A-A, upper bars.
        std::vector<std::array<int, 4>> expectedCalls;
        // The order matters: the shear list is recomputed before the bending list. The entries are
        // shear or bending, section, side and index, so the first call for a file with both is 1,
        // 0, 0, 0. The calls are expected whether or not the question follows, because the
        // question depends on their results.
        if (c.shear != 0) expectedCalls.push_back({1, 0, 0, 0});
        if (c.bending != 0) expectedCalls.push_back({0, 0, 0, 0});
        EXPECT_EQ(recalculation.positionCalls, expectedCalls);
        EXPECT_TRUE(recalculation.stabilityCalls.empty());  // no stability state

        std::vector<std::string> expectedTexts;
        if (c.asked) expectedTexts.push_back(kPassiveQuestion);
        // The note on how to include the passive pressure follows only the answer No, as the
        // second message. After Yes the results are gone and a new calculation will be made
        // anyway.
        if (c.asked && c.answer == platform::MessageAnswer::No) expectedTexts.push_back(kPassiveNote);
        std::vector<std::string> texts;
        for (const auto& shown : messages.Shown()) texts.push_back(shown.text);
        EXPECT_EQ(texts, expectedTexts);
        if (c.asked) {
            EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Warning);
            EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::YesNo);
        }
        EXPECT_EQ(m.IsCalcDone(CTarvoACalc::kFootingBending, 0) != 0, c.bendingAfter != 0);
        EXPECT_EQ(m.IsCalcDone(CTarvoACalc::kFootingShear, 0) != 0, c.shearAfter != 0);
        // Dropping results means more than clearing the state: the positions leave the list as
        // well, so state and list are checked together. A case that keeps its shear results still
        // has the one position the file stored.
        EXPECT_EQ(m.GetShearCheckRoot(0, 0)->GetPositionCount(0), c.shearAfter != 0 ? 1u : 0u);
        EXPECT_EQ(m.GetMomentCheckRoot(0, 0)->GetPositionCount(0), c.bendingAfter != 0 ? 1u : 0u);
        if (c.shearAfter != 0) {
            // The kept results are the recalculated ones.
            const CRcResultBase* result = m.GetShearCheckRoot(0, 0)->GetPosition(0)->GetResult(0, 1);
            ASSERT_NE(result, nullptr);
            ASSERT_NE(result->FindElement(c.kind), nullptr);
            EXPECT_EQ(result->FindElement(c.kind)->m_dV, c.v);
        }
        EXPECT_EQ(m.GetFootingOptionRecord().Get(kFootPassiveEarthPressure), c.field14);
    }
}

TEST_F(TamsoloDocOldVersions, DocumentsBefore300RecomputeTheStabilityForcesOfBothDirections) {
    // A failure in direction 0 does not stop direction 1: both are called in each checked case,
    // and one message appears for the failure. The last case would fail if it were called, so an
    // empty list and no message show that an unchecked document is not recalculated at all.
    const struct {
        std::int32_t checked;
        int failing;
        std::vector<int> calls;
        std::size_t failures;
    } cases[] = {{1, -1, {0, 1}, 0}, {1, 0, {0, 1}, 1}, {1, 1, {0, 1}, 1}, {0, 0, {}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "checked " << c.checked << " failing " << c.failing);
        Version2Document file = Pre300File(206);
        file.states[0] = c.checked;
        file.oldCounts = {1, 1};
        platform::RecordingMessageService messages;
        platform::ScopedMessageService scope(messages);
        Pre300Recalculation recalculation;
        recalculation.failingDirection = c.failing;
        CTamsoloDoc doc;
        doc.SetPostLoadCalculations(&recalculation);
        OpenDocument(doc, file.Document());
        EXPECT_EQ(recalculation.stabilityCalls, c.calls);
        ASSERT_EQ(messages.Shown().size(), c.failures);
        if (c.failures > 0) {
            EXPECT_EQ(messages.Shown()[0].text, "底版中心の作用力の再計算に失敗しました");
            EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::Ok);
        }
        // Loading goes on: the document is the file's.
        EXPECT_EQ(doc.GetModel().GetFileVersion(), 206);
        EXPECT_EQ(doc.GetModel().GetFootingOptionRecord().Get(kFootPassiveEarthPressure), 0);
    }
}

// A damaged document before 3.00: every byte of the model part set to 0xFF in turn (counts and
// states grown huge or negative, doubles turned NaN) either opens or is refused with the
// framework's exception; never anything else.
TEST_F(TamsoloDocOldVersions, ADamagedDocumentBefore300OpensOrIsRefused) {
    // Messages raised by a damaged file that still opens go to the recorder, so nothing waits for
    // an answer during the many readings.
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    for (std::int32_t version : {150, 250}) {
        SCOPED_TRACE(version);
        Version2Document file = Pre300File(version);
        file.states = {1, 0, 1, 1, 0, 0};
        file.oldCounts = {1, 1};
        const Bytes bytes = file.Document();
        // The model is the last part of the document's bytes, so its start follows from the two
        // sizes. For a document of 1000 bytes with a model of 900, the loop would run from 100 to
        // 999.
        const std::size_t modelStart = bytes.size() - file.Model().size();
        for (std::size_t i = modelStart; i < bytes.size(); ++i) {
            // The damage is done on a new copy each time, so exactly one byte differs from the
            // good file, and a new document takes it, unaffected by the rounds before.
            Bytes damaged = bytes;
            damaged[i] = 0xFF;
            CTamsoloDoc doc;
            platform::Archive ar(damaged);
            try {
                // There is no check on the outcome because both endings are allowed. The catch
                // names one exception type only: another one, such as a failed allocation for a
                // huge count, leaves the test body and is reported by the test framework as a
                // failure.
                doc.Serialize(ar);
            } catch (const platform::ArchiveException&) {
            }
        }
    }
}

}  // namespace
}  // namespace abutment
