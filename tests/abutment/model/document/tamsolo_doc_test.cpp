// The abutment document's stream: the header and the model root behind it, which documents it
// refuses, that an open replaces every member of the document held, that a refused or damaged
// document leaves the one held and the globals as they were, and the footing-shear re-check after
// reading.

#include "abutment/model/document/tamsolo_doc.h"

#include "abutment/model/loads/calc_case_info.h"
#include "common/model/globals.h"
#include "common/pile/stability/safety_results.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "support/le_bytes.h"
#include "support/unwound_frames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace abutment {
namespace {

using test_support::LeBytes;
using Bytes = std::vector<std::uint8_t>;

// The document stores and loads through the same Serialize. The archive's constructor picks the
// way: without bytes, as here, it stores, and over a span, as in Open, it reads. The parameter
// cannot be const because Serialize takes the document as changeable.
Bytes Save(CTamsoloDoc& doc) {
    platform::Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

// Suits only documents that should be accepted. An exception from Serialize passes straight to the
// caller, so tests of refused input build their own archive. The check for leftover bytes catches
// a reader that stops early, which would otherwise look like a success.
void Open(CTamsoloDoc& doc, std::span<const std::uint8_t> bytes) {
    platform::Archive ar(bytes);
    doc.Serialize(ar);
    EXPECT_EQ(ar.Remaining(), 0u) << "bytes left after the document";
}

// The header of a document: the name in a 24-byte field, the version, the codes, an empty title.
LeBytes Header(std::string_view name, std::int32_t major, std::int32_t minor, std::int32_t product,
               std::int32_t sub) {
    LeBytes b;
    // The name must fit its field: 24 - name.size() is unsigned and would wrap for a longer one.
    // "FT_ZWTARVOABUT" has 14 characters and gets 10 zeros. The final zero byte is the length of
    // the empty title, which a test may overwrite to add a title.
    b.Raw(name).Zeros(24 - name.size()).I32(major).I32(minor).I32(product).I32(sub).U8(0);
    return b;
}

// A header followed by the stream of a new model root.
Bytes DocumentBytes(const LeBytes& header) {
    // The model is serialized directly, not through a document, so comparing with Save shows that
    // the document puts exactly its header before the model and nothing after it.
    CTarvoACalc model;
    platform::Archive ar;
    model.Serialize(ar);
    Bytes bytes = header.bytes();
    bytes.insert(bytes.end(), ar.Bytes().begin(), ar.Bytes().end());
    return bytes;
}

// A document edited in several members, under gravitational units and the H6 edition.
void Edit(CTamsoloDoc& doc, std::string title = "○○橋 A1橋台") {
    doc.GetHeader().SetText(std::move(title));
    CTarvoACalc& m = doc.GetModel();
    // These options must differ from those of a new document, which leaves edition 4, unit system
    // 1 and gravity 9.80665 in the globals. The tests tell from 2, 0 and 9.8 whether the globals
    // still belong to the edited document.
    CTarvoOptionInfo options;
    options.m_nCodeEdition = 2;
    options.m_nUnitSystem = 0;
    options.m_dGravity = 9.8;
    m.SetOptionInfo(options);
    auto calcCase = std::make_unique<CTarvoCalcCaseInfo>();
    calcCase->m_strName = "地震時";
    m.GetCalcCases().AddCalcCase(1, std::move(calcCase));
    CAnyloadInfo load;
    load.m_nLoadForm = 4;
    load.m_dValues = {1, 2, 3, 4, 5, 6};
    m.AddAnyload(load);
    m.GetFootingOptionRecord().Set(kFootPassiveEarthPressure, 1);
    m.GetPrintOrder().Select(7);
    m.SetShearRecheckFlag(0);
    // The stream does not carry these indices: a document saved with them opens with -1 in all
    // five. Setting them here lets a test see that opening or renewing a document resets them.
    doc.SelectionIndices() = {1, 2, 3, 4, 0};
}

class TamsoloDocTest : public ::testing::Test {
protected:
    // The scope member is constructed before this body runs, so the assignment already falls
    // within the scope.
    TamsoloDocTest() { g_AbutmentProgram = 1; }
    test_support::GlobalsScope globals;
};

TEST_F(TamsoloDocTest, ANewDocumentBeginsWithTheAbutmentHeaderAndTheModelRoot) {
    CTamsoloDoc doc;
    EXPECT_EQ(Save(doc), DocumentBytes(Header("FT_ZWTARVOABUT", 4, 6, 1101, 251)));
    EXPECT_EQ(doc.SelectionIndices(), (std::array<std::int32_t, 5>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(doc.m_nStructView, (std::array<std::int32_t, 2>{2, 0}));
    EXPECT_EQ(doc.GetOutputMode(), 0);
    EXPECT_EQ(doc.m_nEarthPressForm, (std::array<std::int32_t, 3>{0, -1, 1}));
    EXPECT_FALSE(doc.IsModified());

    // A new document after an edited one: no title, a new model, the globals of a new document.
    Edit(doc);
    // Edit left edition 2 and unit system 0 in the globals, so the 4 and 1 expected below cannot
    // be leftovers of the edit.
    doc.OnNewDocument();
    EXPECT_EQ(Save(doc), DocumentBytes(Header("FT_ZWTARVOABUT", 4, 6, 1101, 251)));
    EXPECT_EQ(doc.SelectionIndices()[0], -1);
    EXPECT_EQ(g_UnitSystem, 1);
    EXPECT_EQ(g_CodeEdition, 4);
}

// Saved, opened into a document edited otherwise, saved again: the same bytes, every member of the
// document held replaced, the globals those of the document read.
TEST_F(TamsoloDocTest, OpeningReplacesTheDocumentHeldAndSavesBackToTheSameBytes) {
    // The two passes prove different things. Saving a new document and reading it over an edited
    // one shows that the globals and the members are replaced by defaults. Saving an edited one
    // shows that its title, load case and options survive the trip.
    for (bool edited : {false, true}) {
        SCOPED_TRACE(edited ? "edited" : "new");
        CTamsoloDoc doc;
        if (edited) Edit(doc);
        // The flag must be 1 for the bytes to match. With 0, reading would start the footing-shear
        // re-check, which sets the flag to 1 even when there is nothing to check, and the second
        // save would differ from the first.
        doc.GetModel().SetShearRecheckFlag(1);
        const Bytes saved = Save(doc);

        CTamsoloDoc reopened;
        Edit(reopened, "前の文書");
        // A value that the saved document does not set. If reading merged instead of replacing,
        // the 7 would remain.
        reopened.GetModel().GetFootingOptionRecord().Set(kFootMemberDimensions, 7);
        Open(reopened, saved);
        EXPECT_EQ(Save(reopened), saved);
        EXPECT_EQ(reopened.SelectionIndices(), (std::array<std::int32_t, 5>{-1, -1, -1, -1, -1}));
        EXPECT_EQ(reopened.GetHeader().GetText(), edited ? "○○橋 A1橋台" : "");
        EXPECT_EQ(reopened.GetModel().GetCalcCases().GetCalcCaseCount(1), edited ? 1 : 0);
        EXPECT_EQ(reopened.GetModel().GetFootingOptionRecord().Get(kFootMemberDimensions),
                  doc.GetModel().GetFootingOptionRecord().Get(kFootMemberDimensions));
        EXPECT_EQ(g_UnitSystem, edited ? 0 : 1);
        EXPECT_EQ(g_CodeEdition, edited ? 2 : 4);
        EXPECT_EQ(g_Gravity, edited ? 9.8 : 9.80665);
    }
}

TEST_F(TamsoloDocTest, RefusesForeignAndNewerDocumentsWithTheirMessages) {
    // The texts are compared exactly, half-width katakana included. The first says that the file
    // is not a data file of this product, the second that the data was made by a newer version
    // than the one in use.
    constexpr const char* kForeign = "本製品のﾃﾞｰﾀﾌｧｲﾙではありません";
    constexpr const char* kNewer = "現在お使いの製品より新しいﾊﾞｰｼﾞｮﾝで作成されたﾃﾞｰﾀです";
    // The codes decide whose document it is, not the name alone: an unknown name with codes 1101
    // and 251 is accepted, while our name with sub code 151 is foreign. The pier document is 4.11,
    // newer than 4.06, yet gets the foreign message, so that answer takes precedence over the
    // version. The largest int32 as major version is there because major * 100 + minor, the form
    // of the model's file version, would overflow.
    const struct {
        const char* what;
        LeBytes header;
        const char* message;  // null: accepted
    } cases[] = {
        {"this version", Header("FT_ZWTARVOABUT", 4, 6, 1101, 251), nullptr},
        {"4.00", Header("FT_ZWTARVOABUT", 4, 0, 1101, 251), nullptr},
        {"another name, our codes", Header("FT_SOMETHINGELSE", 4, 6, 1101, 251), nullptr},
        {"4.07", Header("FT_ZWTARVOABUT", 4, 7, 1101, 251), kNewer},
        {"5.00", Header("FT_ZWTARVOABUT", 5, 0, 1101, 251), kNewer},
        {"a version beyond int32", Header("FT_ZWTARVOABUT", 0x7FFFFFFF, 99, 1101, 251), kNewer},
        {"a pier document", Header("FT_ZWTARVOPIER", 4, 11, 1101, 151), kForeign},
        {"the pier's codes under our name", Header("FT_ZWTARVOABUT", 4, 6, 1101, 151), kForeign},
        {"another product", Header("FT_ZWTARVOABUT", 4, 6, 1102, 251), kForeign},
        {"another sub code", Header("FT_ZWTARVOABUT", 4, 6, 1101, 252), kForeign},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes bytes = DocumentBytes(c.header);
        // A fresh recorder for each case, so the count of messages below belongs to this case
        // alone.
        platform::RecordingMessageService messages;
        platform::ScopedMessageService use(messages);
        CTamsoloDoc doc;
        Edit(doc);
        // Taken after Edit and before reading, this is the state a refused document must leave
        // behind.
        const Bytes before = Save(doc);
        platform::Archive ar(bytes);
        if (c.message == nullptr) {
            doc.Serialize(ar);
            EXPECT_TRUE(messages.Shown().empty());
            EXPECT_EQ(ar.Remaining(), 0u);
            // The stream holds a new model with edition 4, so this shows that the 2 set by Edit
            // was replaced.
            EXPECT_EQ(g_CodeEdition, 4);
            continue;
        }
        // A refusal shows its one message first and then throws the reported kind of exception. A
        // document cut short ends in ArchiveException without a message, as a later test expects.
        EXPECT_THROW(doc.Serialize(ar), platform::ReportedArchiveException);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, c.message);
        EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::Ok);
        EXPECT_EQ(Save(doc), before) << "the document held is untouched";
        EXPECT_EQ(g_CodeEdition, 2);
        EXPECT_EQ(g_UnitSystem, 0);
    }
}

TEST_F(TamsoloDocTest, StoringWritesVersion406UnderTheNameAndTitleRead) {
    Bytes file = Header("FT_SOMETHINGELSE", 4, 0, 1101, 251).bytes();
    // The last header byte is the title's length. It goes from 0 to 2, and the two characters must
    // follow at once, before the model's bytes.
    file[file.size() - 1] = 2;  // the title "AB"
    file.push_back('A');
    file.push_back('B');
    // Kept apart from the file because the same bytes are needed twice. A new model's stream
    // serves under 4.00 and 4.06 alike, so the input and the expected output differ only in the
    // header's minor version.
    const Bytes model = [] {
        CTarvoACalc fresh;
        platform::Archive ar;
        fresh.Serialize(ar);
        return ar.Bytes();
    }();
    file.insert(file.end(), model.begin(), model.end());

    CTamsoloDoc doc;
    Open(doc, file);
    // The model keeps the version of the file it was read from, as major * 100 + minor: 4 * 100 +
    // 0 = 400. Storing still writes 4.06, and the header held reports minor version 6 afterwards.
    EXPECT_EQ(doc.GetModel().GetFileVersion(), 400);
    Bytes expected = Header("FT_SOMETHINGELSE", 4, 6, 1101, 251).bytes();
    expected.back() = 2;
    expected.push_back('A');
    expected.push_back('B');
    expected.insert(expected.end(), model.begin(), model.end());
    EXPECT_EQ(Save(doc), expected);
    EXPECT_EQ(doc.GetHeader().GetMinorVersion(), 6);
}

// Cut at every byte, a document is refused: the document held, its globals and its header stay.
TEST_F(TamsoloDocTest, ADocumentCutShortLeavesTheDocumentHeldAndTheGlobalsAsTheyWere) {
    CTamsoloDoc written;
    Edit(written, "読み込む文書");
    CTarvoOptionInfo options;
    // Edition 3 and gravity 9.81 differ from the 2 and 9.8 of the document held, so options
    // applied from a partly read file would show in the globals.
    options.m_nCodeEdition = 3;
    options.m_dGravity = 9.81;
    written.GetModel().SetOptionInfo(options);
    const Bytes file = Save(written);

    CTamsoloDoc doc;
    // This edit must come after the one of the written document, because the globals follow the
    // options set last and have to be those of the document held when the cuts begin.
    Edit(doc);
    const Bytes before = Save(doc);
    platform::RecordingMessageService messages;
    platform::ScopedMessageService use(messages);
    // The lengths must stay below the full size, since the whole file would be read without an
    // exception. The same document takes every cut, so a change left by one of them would still be
    // there in the final comparison.
    test_support::ForEachLength(file.size(), [&](std::size_t length) {
        platform::Archive ar(std::span<const std::uint8_t>(file).first(length));
        EXPECT_THROW(doc.Serialize(ar), platform::ArchiveException) << "cut at " << length;
        // Inside a lambda a failed ASSERT returns from the lambda only. The remaining checks of
        // this length are skipped, but the test function itself goes on.
        ASSERT_EQ(g_CodeEdition, 2) << "cut at " << length;
        ASSERT_EQ(g_UnitSystem, 0) << "cut at " << length;
        ASSERT_EQ(g_Gravity, 9.8) << "cut at " << length;
        ASSERT_EQ(doc.GetHeader().GetText(), "○○橋 A1橋台") << "cut at " << length;
    });
    EXPECT_EQ(Save(doc), before);
    EXPECT_TRUE(messages.Shown().empty());
}

// The re-check after reading: which documents reach the listing, and what its outcome leaves in
// the re-check flag.
class ScriptedRecheck : public FootingShearRecheck {
public:
    explicit ScriptedRecheck(Outcome outcome) : outcome_(outcome) {}
    // Counts the call and returns the scripted outcome without touching the document, so a change
    // of the flag seen by the test is the document's own work.
    Outcome ListAndRerun(CTamsoloDoc&) override {
        ++calls;
        return outcome_;
    }
    int calls = 0;

private:
    Outcome outcome_;
};

template <class Position, class Root>
void SwitchOnOnePosition(Root& root) {
    // Both the position and its root are switched on, and the position holds one result, so the
    // check looks like one that has been calculated. The root takes the position over by move.
    auto position = std::make_unique<Position>();
    position->AddResult(position->CreateResult());
    position->SetEnabled(1, 0);
    root.InsertPosition(std::move(position), -1);
    root.SetEnabled(1);
}

TEST_F(TamsoloDocTest, TheReCheckRunsOnlyWhereTheShearSpanRuleCanChangeAStoredCheck) {
    using Outcome = FootingShearRecheck::Outcome;
    // The listing runs only with flag 0 and a stored check that the rule can affect. With X off,
    // level 1 or level 2 of piles is enough, whatever the edition. With X on, the edition must be
    // H14 (4), and level 1 also needs the span correction, while level 2 of piles does not.
    const struct {
        const char* what;
        int flag;         // stored re-check flag
        int edition;
        int x, y;         // footing-option fields 8 and 9
        bool level1, level2, pile;
        // Rows that do not reach the listing still script Cancelled. Had it been asked, the flag
        // would stay 0, so the expected 1 confirms that it was not.
        Outcome outcome;  // of the listing, when it runs
        bool listed;      // the listing runs
        // Becomes 1 when there is nothing to check, nothing changed or the re-run is done. It
        // stays 0 after a cancel or a failed force run, so the question comes up again at the next
        // opening.
        int flagAfter;
        // The answer of RecheckFootingShear: 0 for a failed force run only. A cancel answers 1 and
        // can be told from success by the flag.
        int result;
    } cases[] = {
        {"flag 1: nothing runs", 1, 4, 0, 0, true, false, false, Outcome::Cancelled, false, 1, 1},
        {"flag 0, no footing shear state", 0, 4, 0, 0, false, false, false, Outcome::Cancelled, false, 1, 1},
        {"X on under H8", 0, 3, 1, 1, true, false, false, Outcome::Cancelled, false, 1, 1},
        {"X on, H14, no span correction", 0, 4, 1, 0, true, false, false, Outcome::Cancelled, false, 1, 1},
        {"X on, H14, span correction", 0, 4, 1, 1, true, false, false, Outcome::NothingChanged, true, 1, 1},
        {"X off, level 1, re-run", 0, 2, 0, 0, true, false, false, Outcome::Rerun, true, 1, 1},
        {"X off, level 1, cancelled", 0, 4, 0, 1, true, false, false, Outcome::Cancelled, true, 0, 1},
        {"X off, level 1, a force run fails", 0, 4, 0, 0, true, false, false, Outcome::ForceRunFailed, true, 0, 0},
        {"X on, H14, level 2 of piles", 0, 4, 1, 0, false, true, true, Outcome::Rerun, true, 1, 1},
        {"X off, level 2 of piles under S55", 0, 0, 0, 0, false, true, true, Outcome::Cancelled, true, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTamsoloDoc written;
        CTarvoACalc& m = written.GetModel();
        CTarvoOptionInfo options;
        options.m_nCodeEdition = c.edition;
        m.SetOptionInfo(options);
        m.SetFoundationType(c.pile ? 1 : 0);
        m.GetFootingOptionRecord().Set(kFootShearDirectionMoment, c.x);
        m.GetFootingOptionRecord().Set(kFootShearSpanCorrection, c.y);
        if (c.level1) {
            SwitchOnOnePosition<CRcShearPosition>(*m.GetShearCheckRoot(2, 1));
            m.SetCalcDone(CTarvoACalc::kFootingShear, 1);
        }
        if (c.level2) {
            SwitchOnOnePosition<CRcEqShearPosition>(*m.GetEqShearCheckRoot(1, 0));
            m.SetCalcDone(CTarvoACalc::kFootingEqShear, 1);
        }
        m.SetShearRecheckFlag(c.flag);
        const Bytes file = Save(written);

        // Declared before the document so that it outlives it, since the document is given only a
        // pointer.
        ScriptedRecheck recheck(c.outcome);
        CTamsoloDoc doc;
        // Has to be set before Open, because the re-check runs as part of reading.
        doc.SetFootingShearRecheck(&recheck);
        Open(doc, file);
        // Counted before the direct call further down, which can reach the listing a second time.
        EXPECT_EQ(recheck.calls, c.listed ? 1 : 0);
        EXPECT_EQ(doc.GetModel().GetShearRecheckFlag(), c.flagAfter);
        // The stored checks stay whatever the outcome.
        EXPECT_EQ(doc.GetModel().IsCalcDone(CTarvoACalc::kFootingShear, 0) != 0, c.level1);
        // Run again directly, the answer tells a failed force run.
        doc.GetModel().SetShearRecheckFlag(0);
        EXPECT_EQ(doc.RecheckFootingShear(), c.result);
    }
}

// --- What the report prints ---

std::unique_ptr<CTarvoSafetyBase> FoundResult(std::int32_t print, std::int32_t stepFaces = 0) {
    auto result = std::make_unique<CTarvoSafetyFoundResult>();
    result->m_caseRecord.m_nPrintSetting = print;
    result->m_checkRecord.m_nStepFaceCount = stepFaces;
    return result;
}

TEST_F(TamsoloDocTest, StabilityResultsAndChaptersPrintByTheirFlagsAndAllInFullInThePreview) {
    CTamsoloDoc doc;
    CTarvoACalc& m = doc.GetModel();
    // The print settings 0, 1 and 2 equal the indices of the results, so the expected states {0,
    // 1, 2} can be read off directly.
    m.AddSafetyResult(FoundResult(0), 0);
    m.AddSafetyResult(FoundResult(1), 0);
    m.AddSafetyResult(FoundResult(2), 0);
    // Across: one result printed by none.
    m.AddSafetyResult(FoundResult(0), 1);
    // The preview raises every stored result to 2, even the one set to 0, but index 3 lies past
    // the list and stays 0. The first printed result along the axis therefore moves from index 1
    // to index 0.
    const struct {
        std::int32_t mode;
        std::array<std::int32_t, 4> states;  // results 0..2 of the bridge axis, then index 3 (none)
        std::int32_t anyAxis, anyAcross, firstAxis, firstAcross;
        std::int32_t quantities, cost, chapter10;  // IsOutputItemOn
    } cases[] = {
        {CTamsoloDoc::kOutputNormal, {0, 1, 2, 0}, 1, 0, 1, 0, 0, 0, 0},
        {CTamsoloDoc::kOutputPrinting, {0, 1, 2, 0}, 1, 0, 1, 0, 0, 0, 0},
        {CTamsoloDoc::kOutputPreview, {2, 2, 2, 0}, 1, 1, 0, 0, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        doc.SetOutputMode(c.mode);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(doc.GetSafetyResultPrintState(0, i), c.states[std::size_t(i)]) << i;
        EXPECT_EQ(doc.IsAnySafetyResultPrinted(0), c.anyAxis);
        // Must be asked before the first index is used: across, that index is 0 both when nothing
        // prints and when the only result does.
        EXPECT_EQ(doc.IsAnySafetyResultPrinted(1), c.anyAcross);
        EXPECT_EQ(doc.GetFirstPrintedSafetyResult(0), c.firstAxis);
        EXPECT_EQ(doc.GetFirstPrintedSafetyResult(1), c.firstAcross);  // none printed: the last index
        // A new document prints the quantities and cost chapters in summary.
        EXPECT_EQ(doc.IsOutputItemOn(8), c.quantities);
        EXPECT_EQ(doc.IsOutputItemOn(9), c.cost);
        EXPECT_EQ(doc.IsOutputItemOn(10), c.chapter10);
    }
    // SetOutputMode returns the mode it replaces, here the preview left by the last case.
    EXPECT_EQ(doc.SetOutputMode(0), CTamsoloDoc::kOutputPreview);

    // Without results a direction prints none, in the preview too.
    CTamsoloDoc empty;
    for (std::int32_t mode : {0, 2}) {
        empty.SetOutputMode(mode);
        EXPECT_EQ(empty.IsAnySafetyResultPrinted(0), 0) << mode;
        EXPECT_EQ(empty.GetSafetyResultPrintState(1, 0), 0) << mode;
    }
}

template <class Position, class Root>
void AddPosition(Root& root, bool on, std::int32_t print) {
    auto position = std::make_unique<Position>();
    position->AddResult(position->CreateResult());
    // A position left off still gets its result and print mode, so only the switch can keep it
    // from printing.
    if (on) position->SetEnabled(1, 0);
    position->m_nPrintMode = print;
    root.InsertPosition(std::move(position), -1);
    root.SetEnabled(1);
}

TEST_F(TamsoloDocTest, ASwitchedOffCheckPositionNeverPrints) {
    CTamsoloDoc doc;
    CTarvoACalc& m = doc.GetModel();
    // Level-1 shear C-C upper: position 0 on and printed in summary, position 1 off but marked
    // detailed. Level-2 bending B-B lower: position 0 on, not printed.
    AddPosition<CRcShearPosition>(*m.GetShearCheckRoot(2, 0), true, 1);
    AddPosition<CRcShearPosition>(*m.GetShearCheckRoot(2, 0), false, 2);
    AddPosition<CRcEqMomentPosition>(*m.GetEqMomentCheckRoot(1, 1), true, 0);
    // The preview lifts shear position 0 from 1 to 2 and the bending position from 0 to 2. Shear
    // position 1 stays 0 although it is marked 2, because it is off, and position 2 does not
    // exist.
    const struct {
        std::int32_t mode;
        std::int32_t shear0, shear1, shear2, eqBending0;  // GetCheckPrintState
        std::int32_t shearRoot, eqBendingRoot;            // IsAnyCheckPositionPrintable
        std::int32_t anyShear1, anyBending2, anyBending1; // IsAnyFootingCheckPrintable
    } cases[] = {
        {CTamsoloDoc::kOutputNormal, 1, 0, 0, 0, 1, 0, 1, 0, 0},
        {CTamsoloDoc::kOutputPreview, 2, 0, 0, 2, 1, 1, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        doc.SetOutputMode(c.mode);
        // The arguments are the kind (1 shear, 0 bending), the two indices of the root, the
        // position, and the level (1 for level 1, 0 for level 2). The two queries below drop the
        // position, and then the root as well.
        EXPECT_EQ(doc.GetCheckPrintState(1, 2, 0, 0, 1), c.shear0);
        EXPECT_EQ(doc.GetCheckPrintState(1, 2, 0, 1, 1), c.shear1);
        EXPECT_EQ(doc.GetCheckPrintState(1, 2, 0, 2, 1), c.shear2);
        EXPECT_EQ(doc.GetCheckPrintState(0, 1, 1, 0, 0), c.eqBending0);
        EXPECT_EQ(doc.IsAnyCheckPositionPrintable(1, 2, 0, 1), c.shearRoot);
        EXPECT_EQ(doc.IsAnyCheckPositionPrintable(0, 1, 1, 0), c.eqBendingRoot);
        EXPECT_EQ(doc.IsAnyFootingCheckPrintable(1, 1), c.anyShear1);
        EXPECT_EQ(doc.IsAnyFootingCheckPrintable(0, 0), c.anyBending2);
        EXPECT_EQ(doc.IsAnyFootingCheckPrintable(0, 1), c.anyBending1);
        // Roots and positions outside the lists.
        EXPECT_EQ(doc.GetCheckPrintState(1, 2, 0, -1, 1), 0);
        EXPECT_EQ(doc.GetCheckPrintState(0, 2, 0, 0, 0), 0);  // level 2 has sections 0 and 1
        EXPECT_EQ(doc.IsAnyCheckPositionPrintable(1, 4, 0, 1), 0);
    }
}

TEST_F(TamsoloDocTest, TheRockFacesPrintOnlyInTheStepDirectionOfADirectFoundation) {
    // The answer is 1 only when the check is on, the foundation is direct, a rock face is recorded
    // and the direction is that of the steps. It is a flag, not a count: two faces across the axis
    // still give {0, 1}.
    const struct {
        const char* what;
        int stepPosition;  // body option: 0 steps along the bridge axis, 1 across it
        bool checkOn, pile;
        std::int32_t stepFaces;
        std::array<std::int32_t, 2> expected;  // directions 0, 1
    } cases[] = {
        {"steps along the axis", 0, true, false, 1, {1, 0}},
        {"steps across the axis", 1, true, false, 2, {0, 1}},
        {"check off", 0, false, false, 1, {0, 0}},
        {"no rock face recorded", 0, true, false, 0, {0, 0}},
        {"pile foundation", 0, true, true, 1, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTamsoloDoc doc;
        CTarvoACalc& m = doc.GetModel();
        CTarvoBodyOption body;
        body.m_nStepPosition = c.stepPosition;
        m.SetBodyOption(body);
        CTarvoSafetyDirectInfo direct;
        // Starts from the model's own record so that only the step surface check changes.
        direct.CopyFrom(m.GetSafetyDirectRecord());
        direct.m_bStepSurfaceCheck = c.checkOn ? 1 : 0;
        m.SetSafetyDirectInfo(direct);
        m.SetFoundationType(c.pile ? 1 : 0);
        // Both directions get the same result, so a difference between the two answers can come
        // only from the step position.
        for (int direction : {0, 1}) {
            if (c.pile)
                m.AddSafetyResult(std::make_unique<CTarvoSafetyPileResult>(), direction);
            else
                m.AddSafetyResult(FoundResult(1, c.stepFaces), direction);
        }
        EXPECT_EQ(doc.HasRockFaceCheck(0), c.expected[0]);
        EXPECT_EQ(doc.HasRockFaceCheck(1), c.expected[1]);
    }
}

TEST_F(TamsoloDocTest, SeismicCoefficientsOfOneDirectionAreEveryOtherOfTheModelsTwelve) {
    CTamsoloDoc doc;
    // A new document: 0.2 for every pair but the surcharge soil's 0.0 (pair 4).
    std::array<double, 6> axis{};
    doc.GetSeismicCoefficients(axis, 0);
    EXPECT_EQ(axis, (std::array<double, 6>{0.2, 0.2, 0.2, 0.0, 0.2, 0.2}));
    doc.SetSeismicCoefficients({0.11, 0.12, 0.13, 0.14, 0.15, 0.16}, 1);
    std::array<double, 12> all{};
    doc.GetModel().GetSeismicCoefficients(all);
    // The model interleaves the directions: pair i of direction d sits at 2 * i + d. The fourth
    // value across, 0.14, lands at 2 * 3 + 1 = 7, and the even places keep the values along the
    // axis, 0.0 for the surcharge soil included. Exact comparison works because the values are
    // copied, not calculated.
    EXPECT_EQ(all, (std::array<double, 12>{0.2, 0.11, 0.2, 0.12, 0.2, 0.13, 0.0, 0.14, 0.2, 0.15, 0.2, 0.16}));
    std::array<double, 6> across{};
    doc.GetSeismicCoefficients(across, 7);  // any direction but 0 is the one across
    EXPECT_EQ(across, (std::array<double, 6>{0.11, 0.12, 0.13, 0.14, 0.15, 0.16}));
}

}  // namespace
}  // namespace abutment
