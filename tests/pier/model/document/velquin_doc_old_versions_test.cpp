// Pier documents of older program versions, built from the layout of their version: each is read to
// its end with the conversions its version needs, and written back in today's layout; what a new
// document holds and where it stands in the stream; and that nothing of the document open before,
// nor the data the format has no place for, reaches a document read.

#include "pier/model/document/velquin_doc.h"

#include "common/model/globals.h"
#include "old_document_bytes.h"
#include "pier/model/calc_status_bits.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "support/unwound_frames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velquin_doc_old_versions_test {

using namespace pier;
using pier_document_test::OldAnyload;
using pier_document_test::OldPierDocument;

// Serialize runs in both directions: an archive made without bytes collects what is written, and
// one made from bytes is read. That is why the document is passed as non-const even for saving.
std::vector<std::uint8_t> Save(CVelquinDoc& doc) {
    platform::Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

// Takes the model's part alone, without what the document adds around it. It is the counterpart of
// OldPierDocument::Bytes(), while Open and Save work on whole documents as Document() builds them.
std::vector<std::uint8_t> ModelBytes(CTarvoPCalc& model) {
    platform::Archive ar;
    model.Serialize(ar);
    return ar.Bytes();
}

// The check for leftover bytes belongs to every read: a conversion that skips a field of an old
// layout could otherwise give plausible values and go unnoticed. It is an EXPECT, so the calling
// test carries on and still reports its own differences.
void Open(CVelquinDoc& doc, const std::vector<std::uint8_t>& bytes) {
    platform::Archive ar(bytes);
    doc.Serialize(ar);
    EXPECT_EQ(ar.Remaining(), 0u) << "bytes left after the document";
}

class OldDocuments : public testing::Test {
protected:
    // Building a model and reading a document both set the global unit system, code edition and
    // gravity, and some tests assign them directly. Without the restore, one test's values would
    // reach the next.
    test_support::GlobalsScope restoreGlobals;
    platform::RecordingMessageService messages;
    // Must stay below the recorder: members are destroyed in reverse order, so the redirection
    // ends before the object it refers to is gone.
    platform::ScopedMessageService useMessages{messages};
};

// ---- a new document and today's layout ----

TEST_F(OldDocuments, ANewDocumentWritesTheValuesOfANewDocumentInTheFilesOrder) {
    CTarvoPCalc model;
    EXPECT_EQ(ModelBytes(model), OldPierDocument::NewDocument().Bytes());
}

TEST_F(OldDocuments, ANewDocumentHoldsItsDefaults) {
    // All three globals start at values other than the defaults, so the expectations below hold
    // only if building the model sets them.
    g_UnitSystem = 0;
    g_CodeEdition = 1;
    g_Gravity = 9.8;
    CTarvoPCalc model;
    EXPECT_EQ(g_UnitSystem, 1);
    EXPECT_EQ(g_CodeEdition, 4);
    EXPECT_EQ(g_Gravity, 9.80665);
    EXPECT_EQ(model.GetFoundationType(), 0);
    EXPECT_EQ(model.GetPostLoadState(), 3);
    EXPECT_EQ(model.GetFootingShapeRecord().m_dWidth, 1.0);
    // A head of -1 means an empty chain: no chapter is chosen for printing in a new document.
    EXPECT_EQ(model.GetPrintOrder().GetHead(), -1);
    EXPECT_EQ(model.GetCalcCaseCount(0) + model.GetCalcCaseCount(1), 0u);
    CAnyloadInfo load;
    // With no loads in the list, index 0 is already out of range, and GetAnyload reports this by
    // returning false.
    EXPECT_FALSE(model.GetAnyload(load, 0));
    EXPECT_EQ(model.GetSafetyResultCount(0) + model.GetSafetyResultCount(1), 0);
    for (int chapter = 0; chapter <= 10; ++chapter) {
        // Chapters 9 and 10 are the exception, with both detail flags off; the other nine start
        // with both on.
        const bool summary = chapter == 9 || chapter == 10;
        EXPECT_EQ(model.GetPrintOrder().GetRecord(chapter)->m_bDetail, summary ? 0 : 1) << chapter;
        EXPECT_EQ(model.GetPrintOrder().GetRecord(chapter)->m_bDetailChoice, summary ? 0 : 1) << chapter;
    }
    // The two earth-pressure records behind the step differ in their rule and their kh only.
    CEarthPressInfo first = *model.GetStepEarthPressRecord(0);
    const CEarthPressInfo& second = *model.GetStepEarthPressRecord(1);
    EXPECT_EQ(first.m_nActivePassiveRule, 0);
    EXPECT_EQ(second.m_nActivePassiveRule, 1);
    EXPECT_EQ(first.m_dKh[0], 0.2);
    // The copy is given the second record's rule and kh, the two known differences. Comparing the
    // serialized bytes then covers every stored field at once, including any that is added to
    // Serialize later.
    first.m_nActivePassiveRule = 1;
    first.m_dKh[0] = second.m_dKh[0];
    // A copy is needed because the record obtained from the model is const and Serialize, which
    // also reads, is not called on a const object.
    CEarthPressInfo secondCopy = second;
    platform::Archive a, b;
    first.Serialize(a);
    secondCopy.Serialize(b);
    EXPECT_EQ(a.Bytes(), b.Bytes());
}

TEST_F(OldDocuments, TodaysLayoutReadAndWrittenGivesTheSameBytes) {
    OldPierDocument stored = OldPierDocument::NewDocument();
    stored.axisCases = {"常時", "地震時"};
    stored.anyloads = {OldAnyload{3, 1, 0, {10.0, 0.0, 0.0, 1.0, 2.0}}};
    stored.stabilityResults = 2;
    stored.printHead = 2;
    // The index is a chapter and the value the chapter after it, with -1 as the end. From head 2
    // the chain goes to printNext[2] = 7, then printNext[7] = 0, then printNext[0] = -1, which
    // gives the chapters 2, 7, 0 expected below.
    stored.printNext = {-1, -1, 7, -1, -1, -1, -1, 0};
    const std::vector<std::uint8_t> bytes = stored.Bytes();
    CTarvoPCalc model;
    // The model is read here without its document, so the version by which it chooses the layout
    // has to be set by hand before Serialize.
    model.SetFileVersion(411);
    platform::Archive ar(bytes);
    model.Serialize(ar);
    EXPECT_EQ(ar.Remaining(), 0u);
    EXPECT_EQ(model.GetCalcCaseCount(0), 2u);
    EXPECT_EQ(model.GetSafetyResultCount(1), 2);
    EXPECT_EQ(model.GetPrintOrder().Chapters(), (std::vector<int>{2, 7, 0}));
    // Holds only because the stored document is already in the 4.11 layout; older versions are
    // compared by saving twice instead.
    EXPECT_EQ(ModelBytes(model), bytes);
}

// ---- every older version ----

TEST_F(OldDocuments, EveryOlderVersionIsReadToItsEndAndWrittenBackInTodaysLayout) {
    const struct {
        int version;
        // Read as 0 up to 3.02, else as stored (2); the search for changed footing shear cases
        // then finds nothing and adds bit 0.
        std::int32_t postLoadState;
        std::int32_t foundationType;   // not stored before 2.10
    } cases[] = {{199, 1, 0}, {205, 1, 0}, {250, 1, 1}, {300, 1, 1}, {302, 1, 1},
                 {305, 3, 1}, {306, 3, 1}, {400, 3, 1}, {410, 3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        OldPierDocument stored(c.version);
        // Edition 2, unit system 0, gravity 9.8 and foundation type 1 all differ from the defaults
        // of a new document (4, 1, 9.80665 and 0), so a field that is skipped on reading shows up.
        stored.codeEdition = 2;
        stored.unitSystem = 0;
        stored.gravity = 9.8;
        stored.foundationType = 1;
        // Bit 0 added to the stored 2 gives the 3 expected from 3.05 on; added to the 0 read for
        // older versions it gives 1.
        stored.postLoadState = 2;
        stored.axisCases = {"常時"};
        g_UnitSystem = 1;
        CVelquinDoc doc;
        Open(doc, stored.Document());
        const CTarvoPCalc& model = doc.GetModel();
        EXPECT_EQ(model.GetFileVersion(), c.version);
        EXPECT_EQ(model.GetPostLoadState(), c.postLoadState);
        EXPECT_EQ(model.GetFoundationType(), c.foundationType);
        // Has to be an ASSERT, as the next line dereferences the pointer to the first case.
        ASSERT_EQ(model.GetCalcCaseCount(0), 1u);
        EXPECT_EQ(model.GetCalcCase(0, 0)->m_strName, "常時");
        // The globals follow the document's options.
        EXPECT_EQ(g_UnitSystem, 0);
        EXPECT_EQ(g_CodeEdition, 2);
        EXPECT_EQ(g_Gravity, 9.8);
        // Written back as 4.11, it reads back the same.
        const auto saved = Save(doc);
        // The saved bytes cannot be compared with the stored ones, whose layout is older. Saving,
        // reopening and saving again must give the same bytes, which also shows that the
        // conversions are not applied a second time to a document already in today's layout.
        CVelquinDoc reopened;
        Open(reopened, saved);
        EXPECT_EQ(Save(reopened), saved);
    }
}

TEST_F(OldDocuments, ADocumentBefore200TakesItsOldEarthPressureMethodAndDirectResults) {
    OldPierDocument stored(199);
    stored.oldEarthPressMethod = 0;  // 0 then meant what rule 3 means today
    stored.directStability = 1;
    stored.stabilityResults = 2;
    stored.printHead = 3;
    // The stored chain is 3, then 0. Old chapter 3 is number 8 today and 0 keeps its number, hence
    // the 8, 0 expected below.
    stored.printNext = {-1, -1, -1, 0};
    CVelquinDoc doc;
    Open(doc, stored.Document());
    const CTarvoPCalc& model = doc.GetModel();
    EXPECT_EQ(model.GetStepEarthPressRecord(0)->m_nActivePassiveRule, 3);
    for (int direction = 0; direction < 2; ++direction) {
        // Looked up by index 1 below, so the test must stop here if fewer than two results were
        // read.
        ASSERT_EQ(model.GetSafetyResultCount(direction), 2);
        EXPECT_EQ(model.FindSafetyResult(direction, 1)->GetFoundationType(), 0);
    }
    EXPECT_EQ(model.GetPrintOrder().Chapters(), (std::vector<int>{8, 0}));
    EXPECT_EQ(model.GetPrintForm().m_dLeftMargin, 25.0);
    // The level-2 weights of both motion types and both records.
    for (int d = 0; d < 2; ++d)
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(doc.GetModel().GetLevel2SuperWeight(d, i).m_dWU, (std::array<double, 2>{100.0 * (d + 1), 100.0 * (d + 1)}));
}

TEST_F(OldDocuments, A400DocumentTakesTheDefaultsOfWhatItLacksAndRenumbersItsChapters) {
    OldPierDocument stored(400);
    stored.anyloads = {OldAnyload{3, 0, 0, {100.0, 0.0, 0.0, 1.0, 0.0}},   // vertical concentrated
                       OldAnyload{3, 2, 0, {50.0, 0.0, 0.0, 1.0, 0.7}},    // concentrated moment
                       OldAnyload{3, 4, 0, {0.0, 5.0, 6.0, 2.5, 3.0}},     // vertical on the column
                       OldAnyload{3, 1, 0, {20.0, 0.0, 0.0, 1.5, 0.4}}};   // horizontal: kept
    stored.printHead = 3;
    // Old 3 becomes 8, old 5 becomes 7 and 0 stays, so the order of the chain is kept while its
    // numbers change.
    stored.printNext = {-1, -1, -1, 5, -1, 0};  // old chain 3 → 5 → 0
    CVelquinDoc doc;
    // Switched off before the read, so the 1 expected for chapter 4 further down must be put there
    // by the read and cannot be left over from building the document.
    doc.GetModel().GetPrintOrder().GetRecord(4)->m_bDetail = 0;  // of the document held before
    Open(doc, stored.Document());
    const CTarvoPCalc& model = doc.GetModel();

    // The footing is 2.0 thick: the fifth value of the concentrated loads becomes -2.0.
    const double expected[][5] = {{100.0, 0.0, 0.0, 1.0, -2.0},
                                  {50.0, 0.0, 0.0, 1.0, -2.0},
                                  {0.0, 5.0, 6.0, 0.0, 3.0},
                                  {20.0, 0.0, 0.0, 1.5, 0.4}};
    // Kinds 0 and 2 lose their stored fifth value (0.0 and 0.7) to minus the footing thickness.
    // Kind 4 has its fourth value set from 2.5 to 0.0 and keeps the 3.0 after it. Kind 1 must come
    // through unchanged.
    for (std::ptrdiff_t i = 0; i < 4; ++i) {
        CAnyloadInfo load;
        ASSERT_TRUE(model.GetAnyload(load, i));
        for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(load.m_dValues[k], expected[i][k]) << i << " value " << k;
    }
    EXPECT_EQ(model.GetPrintOrder().Chapters(), (std::vector<int>{8, 7, 0}));
    for (int chapter : {3, 4, 5}) EXPECT_EQ(model.GetPrintOrder().GetRecord(chapter)->m_bDetail, 1) << chapter;
    // Supplies the default contents levels without repeating them here. Building it also sets the
    // globals to a new document's values, so a check of the globals as read from the document
    // would have to stand above this line.
    const CTarvoPCalc fresh;
    EXPECT_EQ(model.GetPrintForm().GetContentsLevels(), fresh.GetPrintForm().GetContentsLevels());
    CFootingOption options;
    model.GetFootingOption(options);
    EXPECT_EQ(options.Get(kFootColumnLevel2Data), 0);
    EXPECT_EQ(model.GetShoeLoadPositions(0).GetCount() + model.GetShoeLoadPositions(1).GetCount(), 0u);
    EXPECT_EQ(model.GetBeamInfo().m_bCircularColumn, 0);
    // The soil weight is not a fixed default: it must equal the step soil weight of the same
    // document. The kh of 0.2 on the next line is the value a new document has in its first step
    // record.
    EXPECT_EQ(model.GetColumnInfo().m_earthPress.m_dGamma, model.GetUnitWeight().m_dStepSoil);
    EXPECT_EQ(model.GetColumnInfo().m_earthPress.m_dKh[0], 0.2);
}

TEST_F(OldDocuments, LevelTwoWeightsOfA305DocumentAndOfA250Document) {
    for (int version : {305, 250}) {
        SCOPED_TRACE(version);
        CVelquinDoc doc;
        Open(doc, OldPierDocument(version).Document());
        CTarvoPCalc& model = doc.GetModel();
        for (int d = 0; d < 2; ++d) {
            const auto& first = model.GetLevel2SuperWeight(d, 0);
            const auto& second = model.GetLevel2SuperWeight(d, 1);
            EXPECT_EQ(first.m_dWU, second.m_dWU);
            // The first value is 100 for d = 0 and 200 for d = 1 in both versions, so weights
            // swapped between the two would be noticed.
            EXPECT_EQ(first.m_dWU[0], 100.0 * (d + 1));
            // Before 3.05 one value served both motion types.
            EXPECT_EQ(first.m_dWU[1] == first.m_dWU[0], version < 305);
        }
    }
}

TEST_F(OldDocuments, Before307TheFirstStepEarthPressureTakesTheOldOptionSettings) {
    // The record is stored with rule and method 2 and the old settings with 1, so the result tells
    // which source was used: 306 must give 1 and 1, 307 must keep 2 and 2.
    for (const auto& [version, rule, method] : {std::tuple{306, 1, 1}, std::tuple{307, 2, 2}}) {
        SCOPED_TRACE(version);
        OldPierDocument stored(version);
        stored.stepEarthPress.m_nActivePassiveRule = 2;
        stored.stepEarthPress.m_nInputMethod = 2;
        stored.oldEarthPressMethod = 1;
        stored.oldEarthPressSwitch = 1;
        CVelquinDoc doc;
        Open(doc, stored.Document());
        EXPECT_EQ(doc.GetModel().GetStepEarthPressRecord(0)->m_nActivePassiveRule, rule);
        EXPECT_EQ(doc.GetModel().GetStepEarthPressRecord(0)->m_nInputMethod, method);
    }
}

TEST_F(OldDocuments, StabilityResultsBefore304AreOfTheFoundationTheirVersionKnew) {
    const struct {
        int version;
        std::int32_t resultType;
    } cases[] = {{250, 0}, {300, 1}, {302, 1}, {304, 0}};  // 3.04 on: as stored
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        OldPierDocument stored(c.version);
        // The foundation type is 1 in all four cases, yet results of 250 and 304 must have type 0.
        // A conversion that gave every result the document's own foundation type would therefore
        // fail.
        stored.foundationType = 1;
        stored.stabilityResults = 1;
        CVelquinDoc doc;
        Open(doc, stored.Document());
        ASSERT_EQ(doc.GetModel().GetSafetyResultCount(0), 1);
        EXPECT_EQ(doc.GetModel().FindSafetyResult(0, 0)->GetFoundationType(), c.resultType);
        // The summary counts read with the basic data stay.
        EXPECT_EQ(doc.GetModel().GetSafetyBasicInfo(0).m_nResultCount, 1);
    }
}

TEST_F(OldDocuments, TheSummaryCountsReadWithTheBasicDataOutliveTheEmptyingOfTheResultLists) {
    // The result lists of the document held are emptied after the basic data are read; the
    // counts of the stored summary (two results, each failing every check) must stay.
    for (int version : {411, 306}) {
        SCOPED_TRACE(version);
        OldPierDocument stored(version);
        stored.stabilityResults = 2;
        stored.summaryCount = 2;
        CVelquinDoc doc;
        Open(doc, stored.Document());
        for (int direction = 0; direction < 2; ++direction) {
            const CTarvoSafetyBasicInfo& basic = doc.GetModel().GetSafetyBasicInfo(direction);
            EXPECT_EQ(doc.GetModel().GetSafetyResultCount(direction), 2);
            for (std::int32_t count : {basic.m_nResultCount, basic.m_nFailedReaction, basic.m_nFailedSliding,
                                       basic.m_nFailedEccentricity, basic.m_nFailedBearing, basic.m_nFailedStepSurface})
                EXPECT_EQ(count, 2);
        }
    }
}

TEST_F(OldDocuments, TheFootingFlagsFollowTheListsAfterReading) {
    OldPierDocument stored(302);
    // The three footing calculations are stored as done, so the cleared flags below come from the
    // read and not from the stored values. Stability is stored as done too and must stay so.
    stored.footingMoment2 = 1;
    stored.footingShear2 = 1;
    stored.slab = 1;
    stored.directStability = 1;
    CVelquinDoc doc;
    Open(doc, stored.Document());
    const CTarvoPCalc& model = doc.GetModel();
    // No position of the stored lists is switched on: the flags are cleared.
    EXPECT_EQ(model.IsCalcDone(CalcBit::FootingMoment2 | CalcBit::FootingShear2 | CalcBit::FootingSlab, 0), 0);
    EXPECT_NE(model.IsCalcDone(CalcBit::Stability, 0), 0);
    // Read as 0; no shear results, so the search for changed cases finds nothing: bit 0.
    EXPECT_EQ(model.GetPostLoadState(), 1);
}

TEST_F(OldDocuments, AnArbitraryLoadReassignedOnReadingIsReported) {
    // The message needs both a document up to 4.00 and a load of version 1. The last case
    // separates the two: the load of a 4.01 document must still end as FootingOnly, but silently.
    const struct {
        int version;
        std::int32_t loadVersion;
        bool reported;
    } cases[] = {{300, 1, true}, {400, 1, true}, {400, 2, false}, {401, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " load version " << c.loadVersion);
        // The recorder belongs to the fixture and is shared by all the cases; without clearing it,
        // a message of an earlier case would be counted in the next.
        messages.Clear();
        OldPierDocument stored(c.version);
        stored.anyloads = {OldAnyload{c.loadVersion, 5, 2, {0.0, 1.0, 1.0, 0.0, 2.0}}};
        CVelquinDoc doc;
        Open(doc, stored.Document());
        CAnyloadInfo load;
        ASSERT_TRUE(doc.GetModel().GetAnyload(load, 0));
        if (c.loadVersion <= 1) {
            EXPECT_EQ(load.m_nTarget, AnyloadTarget::FootingOnly);
        }
        if (!c.reported) {
            EXPECT_TRUE(messages.Shown().empty());
            continue;
        }
        // Exactly one message may appear, and the ASSERT protects the access to element 0 below.
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text,
                  "ﾌｰﾁﾝｸﾞ設計用任意荷重の割当てが\n正しく割当てられていませんでした\n正しく設定しなおしましたので\n再計算してください");
        EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::Ok);
    }
}

TEST_F(OldDocuments, AnOldDocumentCutAnywhereEndsInTheEndOfFileError) {
    for (int version : {199, 205, 300}) {
        OldPierDocument stored(version);
        stored.directStability = 1;
        // Sets the old list only where its layout exists: 199 and 205 get it, 300 does not.
        stored.footingShear1 = version < 300 ? 1 : 0;  // a level-1 shear list of the old layout
        stored.stabilityResults = 1;
        stored.axisCases = {"常時"};
        const std::vector<std::uint8_t> bytes = stored.Document();
        // One document takes all the cut reads of a version, so each read starts from whatever the
        // failed one before left behind and must still end in the same error.
        CVelquinDoc doc;
        test_support::ForEachLength(bytes.size(), [&](std::size_t length) {
            platform::Archive ar(std::span<const std::uint8_t>(bytes).first(length));
            try {
                doc.Serialize(ar);
                // Reached only if Serialize returned normally, which means that a shortened
                // document was taken as complete.
                ADD_FAILURE() << version << " cut at " << length << " was accepted";
            } catch (const platform::ArchiveException& e) {
                // A failing ASSERT leaves only the lambda, not the test. The HasFatalFailure check
                // after the loop over the lengths is what keeps the next version from running.
                ASSERT_EQ(e.cause(), platform::ArchiveException::Cause::EndOfFile) << version << " cut at " << length;
            }
        });
        if (HasFatalFailure()) return;
    }
}

// ---- what does not travel with a document ----

TEST_F(OldDocuments, NothingOfTheDocumentHeldReachesAnOlderDocumentRead) {
    CVelquinDoc doc;
    CTarvoPCalc& held = doc.GetModel();
    // The wind option, a slab and three chapter records are changed in the document held. Each
    // must be back at a new document's value after the read, although nothing else resets them in
    // between.
    held.GetWindForceInfo().SetOption(0, 1);
    held.GetFootingSlabRoot(2)->SetEnabled(1, 0);
    for (int chapter : {3, 4, 5}) held.GetPrintOrder().GetRecord(chapter)->m_bDetail = 0;
    Open(doc, OldPierDocument(250).Document());
    const CTarvoPCalc& model = doc.GetModel();
    const CTarvoPCalc fresh;
    EXPECT_EQ(model.GetWindForceInfo().m_nOption0, 0);
    // All four slabs are checked, though only slab 2 was switched on.
    for (int slab = 0; slab < 4; ++slab) EXPECT_EQ(model.GetFootingSlabFlag(slab), 0) << slab;
    EXPECT_EQ(model.IsCalcDone(CalcBit::FootingSlab, 0), 0);
    for (int chapter : {3, 4, 5})
        EXPECT_EQ(*model.GetPrintOrder().GetRecord(chapter), *fresh.GetPrintOrder().GetRecord(chapter)) << chapter;
}

TEST_F(OldDocuments, WindAndBridgeSeatDataAreNotStored) {
    CVelquinDoc plain;
    // The bytes of an untouched document serve as the reference: if the wind or seat data were
    // written, the second save would differ from it in length or content.
    const auto without = Save(plain);
    CVelquinDoc doc;
    doc.GetModel().GetWindForceInfo().SetOption(0, 1);
    doc.GetModel().GetShoeSeatInfo().m_nLineRule = 1;
    doc.GetModel().GetShoeSeatInfo().SetDone(1);
    EXPECT_EQ(Save(doc), without);
    CVelquinDoc reopened;
    Open(reopened, without);
    EXPECT_EQ(reopened.GetModel().GetWindForceInfo().m_nOption0, 0);
    EXPECT_EQ(reopened.GetModel().GetShoeSeatInfo().m_bDone, 0);
}

}  // namespace velquin_doc_old_versions_test
