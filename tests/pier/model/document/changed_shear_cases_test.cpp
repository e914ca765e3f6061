// The document's check after loading: the footing shear cases whose check target, shear span or Ss
// would change under today's rules are found from the moments at the column face and at the
// position, shown, and rechecked only when the user agrees; the document's check state records it.

#include "pier/model/document/velquin_doc.h"

#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/positions/shear_recalc_points.h"
#include "old_document_bytes.h"
#include "pier/model/calc_status_bits.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace changed_shear_cases_test {

using namespace pier;

// Moments of the cases at the column face (distance -1) and anywhere else, and a scripted answer.
class FakeRecheck : public FootingRecheck {
public:
    // Moment k becomes the k-th force list handed back, in step with the stored result of case k.
    std::vector<double> atFace, atPosition;
    bool fail = false;
    bool confirm = false;
    // One line per call, in the order made. Section, side and position run together without a
    // separator: "check L1 010" is section 0, side 1, position 0.
    std::vector<std::string> calls;
    // A copy of the positions taken when the question is asked, so it can be examined after the
    // list is gone. It stays empty when the user is not asked.
    std::vector<CShearCalcCheckPosition> shown;

    // A negative distance stands for the column face and picks atFace; any other distance picks
    // atPosition, whatever its value. The call is recorded before the failure switch is looked at,
    // so a failed request still counts as one call.
    bool CalcSectionCaseForces(CVelquinDoc&, int section, int side, double distance, int level1,
                               CForceListRoot& out) override {
        calls.push_back("forces " + std::to_string(section) + std::to_string(side) + (distance < 0.0 ? " face" : " at") +
                        " L" + std::to_string(level1 != 0 ? 1 : 2));
        // Fails before anything is added, so the caller gets an untouched list.
        if (fail) return false;
        for (double m : distance < 0.0 ? atFace : atPosition) {
            CForceList list;
            list.m_dM = m;
            out.AddForceList(list);
        }
        return true;
    }
    void CheckShearPositionLevel1(CVelquinDoc&, int section, int side, std::ptrdiff_t position) override {
        calls.push_back("check L1 " + std::to_string(section) + std::to_string(side) + std::to_string(position));
    }
    void CheckShearPositionLevel2(CVelquinDoc&, int section, int side, std::ptrdiff_t position) override {
        calls.push_back("check L2 " + std::to_string(section) + std::to_string(side) + std::to_string(position));
    }
    void CalcFootingSectionForces(CVelquinDoc&, int section, int side, std::ptrdiff_t position,
                                  CEqMomentCheckRoot&) override {
        calls.push_back("bending L2 " + std::to_string(section) + std::to_string(side) + std::to_string(position));
    }
    bool CalcStabilityForces(CTarvoPCalc&, int direction) override {
        calls.push_back("stability " + std::to_string(direction));
        return true;
    }
    // The recomputed level-1 shear forces carry step earth pressure of this V (0: none).
    double stepPressureV = 0.0;
    void CalcFootingForcesLevel1(CTarvoPCalc& model, int shear, int section, int side, int position, double,
                                 double) override {
        calls.push_back("section forces L1");
        // With the default V of 0, or for a call with shear 0, the results stay as they were read
        // and just the call is recorded.
        if (stepPressureV == 0.0 || shear == 0) return;
        // The element goes into the first stored result of the very position asked for, so that
        // position needs at least one result.
        CRcResultBase* result = model.GetShearCheckRoot(section, side)->GetPosition(position)->GetResult(0, 1);
        auto element = std::make_unique<CForceTableElement>();
        element->m_nKind = ForceKind::StepEarthPressure;
        element->m_dV = stepPressureV;
        result->AddOrReplaceForce(std::move(element));
    }
    void CalcFootingForcesLevel2(CTarvoPCalc&, int, int, int, int, double, double, double) override {
        calls.push_back("section forces L2");
    }
    // What reading derives besides; not recorded.
    void BuildLevel2Cases(CTarvoPCalc&) override {}
    void RecheckLevel2DirectCases(CTarvoPCalc&) override {}
    void RebuildCaseCombinations(CTarvoPCalc&) override {}
    void BuildPileDrawElements(CTarvoPCalc&) override {}
    void CalcStepEarthPressures(CTarvoPCalc&) override {}
    bool ConfirmChangedCases(const CShearCalcCheckRoot& list) override {
        shown = list.GetPositions();
        // The scripted answer stands for the user's OK (true) or Cancel (false).
        return confirm;
    }
};

// A switched-on shear position at the distance, with the force point 1.5 and one stored result per case.
template <class Root>
CRcShearPosition& AddPosition(Root& root, std::size_t cases, double distance = 0.0) {
    auto position = root.CreatePosition();
    // Taken before the position is moved into the root. The move hands over ownership, not the
    // object, so the reference returned at the end stays usable as long as the root keeps the
    // position.
    auto* shear = dynamic_cast<CRcShearPosition*>(position.get());
    shear->m_dY = 1.5;
    shear->m_dDistance = distance;
    for (std::size_t k = 0; k < cases; ++k) {
        std::unique_ptr<CRcResultBase> result = position->CreateResult();
        // Results are numbered from 0 in the order added, matching the order of the moments in
        // FakeRecheck.
        result->SetCaseIndex(static_cast<std::int32_t>(k));
        result->SetCalculated(1);
        position->AddResult(std::move(result));
    }
    position->SetEnabled(1, 0);
    root.InsertPosition(std::move(position), -1);
    root.SetEnabled(1);
    return *shear;
}

CRcShearAnswerInfo& ResultOf(CRcShearPosition& position, std::ptrdiff_t k) {
    // The cast to a reference throws if the result is of another class, so a wrong list ends the
    // test here and not with a misleading value later.
    return dynamic_cast<CRcShearAnswerInfo&>(*position.GetResult(k, 1));
}

// Reads the whole option record, changes one entry and sets the record back, so the other options
// keep what was loaded.
void SetOption(CTarvoPCalc& model, FootingOptionId option, std::int32_t value) {
    CFootingOption options;
    model.GetFootingOption(options);
    options.Set(option, value);
    model.SetFootingOption(options);
}

// The model of a stored document with the check state given (the document's own step not run),
// its level-1 footing shear marked done, the shear-span correction on, and the recheck installed.
void Prepare(CVelquinDoc& doc, FakeRecheck& recheck, std::int32_t state = 0) {
    // Bytes() below gives the model root's stream without the document header. The file version
    // the reader depends on is therefore set on the model by hand before Serialize.
    pier_document_test::OldPierDocument stored(411);
    stored.postLoadState = state;
    const std::vector<std::uint8_t> bytes = stored.Bytes();
    platform::Archive ar(bytes);
    doc.GetModel().SetFileVersion(411);
    doc.GetModel().Serialize(ar);
    // Installed after the loading, so reading adds nothing to the recorded calls. The document is
    // given the address, so the recheck has to outlive it.
    doc.SetFootingRecheck(&recheck);
    // Set after the loading, because the stored flags are 0 and would overwrite it.
    doc.GetModel().SetCalcDone(CalcBit::FootingShear1, 1);
    SetOption(doc.GetModel(), kFootShearSpanCorrection, 1);
}

class ChangedShearCases : public testing::Test {
protected:
    ChangedShearCases() {
        // The members below already exist when this body runs, so the scope that restores the
        // globals is in place before the edition is changed.
        g_CodeEdition = 4;
        Prepare(doc, recheck);
    }
    CTarvoPCalc& model() { return doc.GetModel(); }

    // The order of these three members matters: the globals scope is built first and destroyed
    // last, and the recheck outlives the document that points to it.
    test_support::GlobalsScope restoreGlobals;
    FakeRecheck recheck;
    CVelquinDoc doc;
};

TEST_F(ChangedShearCases, TheSignsAtTheFaceAndAtThePositionDecideTargetAndSpan) {
    // Upper side (0) takes M >= 0, lower side (1) M <= 0. mark 2 "○", 1 "×".
    const struct {
        int side;
        // m0 is the moment at the face, which decides today; mp is the one at the position, which
        // decided before. Row 1: the upper side did not take -1.0 but takes 1.0, so the case
        // becomes a target, mark 2. Row 3 is the reverse, mark 1. In row 5 both are taken but 1.0
        // and 2.0 differ, so only the span changes.
        double m0, mp;
        // A moment of 0.0 belongs to both sides, as the rows with 0.0 show. A difference of
        // 0.00005 counts as none, and a case taken at neither place gives no entry even when its
        // moments differ.
        std::int32_t mark, span;  // -1 mark: no entry
    } cases[] = {{0, 1.0, -1.0, 2, 0}, {0, 0.0, -1.0, 2, 0}, {0, -1.0, 1.0, 1, 0}, {0, -1.0, 0.0, 1, 0},
                 {0, 1.0, 2.0, 0, 1},  {0, 1.0, 1.00005, -1, 0}, {0, -1.0, -2.0, -1, 0},
                 {1, 1.0, -1.0, 1, 0}, {1, 1.0, 0.0, 1, 0},  {1, -1.0, 1.0, 2, 0}, {1, 0.0, 1.0, 2, 0},
                 {1, -1.0, -2.0, 0, 1}, {1, 1.0, 2.0, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " M " << c.m0 << " → " << c.mp);
        FakeRecheck fake;
        fake.atFace = {c.m0};
        fake.atPosition = {c.mp};
        // A new document for each row, since positions added to a shared one would pile up. It is
        // declared after its recheck and so is destroyed before it.
        CVelquinDoc local;
        Prepare(local, fake);
        AddPosition(*local.GetModel().GetShearCheckRoot(2, c.side), 1);
        CShearCalcCheckRoot list;
        // The list is filled before the question is asked, so the entries can be examined although
        // the declined search returns 0.
        EXPECT_EQ(local.FindChangedShearCases(list), 0);  // the fake declines
        if (c.mark < 0) {
            EXPECT_EQ(list.GetPointCount(), 0u);
            continue;
        }
        ASSERT_EQ(list.GetPositions().size(), 1u);
        const CShearCalcCheckPosition& entry = list.GetPositions()[0];
        EXPECT_EQ(entry.m_nSection, 2);
        EXPECT_EQ(entry.m_nSide, c.side);
        EXPECT_EQ(entry.m_nPosition, 0);
        EXPECT_EQ(entry.m_nLevel1, 1);
        ASSERT_EQ(entry.m_points.size(), 1u);
        EXPECT_EQ(entry.m_points[0].m_nTargetChange, c.mark);
        EXPECT_EQ(entry.m_points[0].m_nSpanChange, c.span);
    }
}

TEST_F(ChangedShearCases, TheSpanIsLeftAloneForAPileFoundationAndWithoutTheCorrection) {
    // Each pair takes away one condition for the span change: first a pile foundation with the
    // correction on, then another foundation with it off.
    for (const auto& [pile, correction] : {std::pair{1, 1}, std::pair{0, 0}}) {
        SCOPED_TRACE(testing::Message() << "pile " << pile << " correction " << correction);
        CVelquinDoc local;
        Prepare(local, recheck);
        recheck.atFace = {1.0};
        // Moments 1.0 and 2.0 on side 0 are the row of the table above that does list a span
        // change, so an empty list here comes from the foundation or the option.
        recheck.atPosition = {2.0};
        local.GetModel().SetFoundationType(pile);
        SetOption(local.GetModel(), kFootShearSpanCorrection, correction);
        AddPosition(*local.GetModel().GetShearCheckRoot(0, 0), 1);
        CShearCalcCheckRoot list;
        local.FindChangedShearCases(list);
        EXPECT_EQ(list.GetPointCount(), 0u);
    }
}

TEST_F(ChangedShearCases, SsOfArrangedBarsCountsWhereDOver115ExceedsTheShearSpan) {
    // d = 1.15: d / 1.15 = 1.0. A span of 0.8 lies below it, one of 1.2 above; a required-bar rule
    // with the span (span limit 1) never changed.
    const struct {
        double span;
        std::int32_t spanLimit;
        std::int32_t ss;
    } cases[] = {{0.8, 0, 1}, {1.2, 0, 0}, {0.8, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "a " << c.span << " limit " << c.spanLimit);
        CVelquinDoc local;
        Prepare(local, recheck);
        recheck.atFace = {1.0};
        recheck.atPosition = {1.0};  // same sign, same moment: nothing but Ss
        // Side 1 does not take a moment of 1.0, so the case is a target neither before nor now;
        // its Ss is compared all the same.
        CRcShearPosition& position = AddPosition(*local.GetModel().GetShearCheckRoot(1, 1), 1);
        position.m_nBarsArranged = 1;
        position.m_dD = 1.15;
        // The compared span is the one stored in the result, not one worked out from the
        // position's distance.
        ResultOf(position, 0).m_dA = c.span;
        ResultOf(position, 0).m_nSpanLimit = c.spanLimit;
        CShearCalcCheckRoot list;
        local.FindChangedShearCases(list);
        // Has to stop the test on a mismatch, because the entry is indexed next and an empty list
        // has none.
        ASSERT_EQ(list.GetPointCount(), static_cast<std::size_t>(c.ss));
        if (c.ss != 0) {
            EXPECT_EQ(list.GetPositions()[0].m_points[0].m_nSsChange, 1);
        }
    }
}

TEST_F(ChangedShearCases, Level2ComparesWithTheSignItsResultsStored) {
    // Prepare marked level 1 as done; the marks are swapped so that the search has just level 2 to
    // look at.
    model().SetCalcDone(CalcBit::FootingShear1, 0);
    model().SetCalcDone(CalcBit::FootingShear2, 1);
    CRcShearPosition& position = AddPosition(*model().GetEqShearCheckRoot(3, 0), 2);
    ResultOf(position, 0).m_dSignValue = -1.0;  // face 1.0: becomes a target
    ResultOf(position, 1).m_dSignValue = 1.0;   // face 1.0: unchanged
    // Equal to the moment at the face, so this case has no span change either and stays off the
    // list.
    ResultOf(position, 1).m_dMo = 1.0;
    recheck.atFace = {1.0, 1.0};
    CShearCalcCheckRoot list;
    doc.FindChangedShearCases(list);
    // Level 2 asks for the face moments only. The earlier side of each case comes from the sign
    // stored in its result, so no request at the position follows.
    EXPECT_EQ(recheck.calls, (std::vector<std::string>{"forces 30 face L2"}));
    ASSERT_EQ(list.GetPointCount(), 1u);
    EXPECT_EQ(list.GetPositions()[0].m_nLevel1, 0);
    EXPECT_EQ(list.GetPositions()[0].m_points[0].m_nResultIndex, 0);
    EXPECT_EQ(list.GetPositions()[0].m_points[0].m_nTargetChange, 2);
}

TEST_F(ChangedShearCases, OkRechecksEachListedCaseAndMarksTheDocumentDone) {
    AddPosition(*model().GetShearCheckRoot(0, 1), 2);
    recheck.atFace = {1.0, 1.0};
    // Case 0 goes from taken (-1.0 at the position) to not taken (1.0 at the face). Case 1 has 1.0
    // at both places and is taken at neither, so one point is listed, not two.
    recheck.atPosition = {-1.0, 1.0};  // case 0 stops being a target of the lower side
    recheck.confirm = true;
    doc.CheckOldFileResults(doc.GetHeader());
    ASSERT_EQ(recheck.shown.size(), 1u);
    EXPECT_EQ(recheck.shown[0].m_points.size(), 1u);
    // The recheck is asked for by position, not by case: position 0 is checked once, after both
    // force requests.
    EXPECT_EQ(recheck.calls,
              (std::vector<std::string>{"forces 01 face L1", "forces 01 at L1", "check L1 010"}));
    // Bits 0 and 1 together: searched, and confirmed by the user. With this state the search does
    // not run again.
    EXPECT_EQ(model().GetPostLoadState(), 3);
}

TEST_F(ChangedShearCases, CancelChangesNothingAndTheSearchRunsAgainNextTime) {
    CRcShearPosition& position = AddPosition(*model().GetShearCheckRoot(0, 1), 1);
    // A value the fake does not produce, so any recalculation or reset of the result would show
    // below.
    ResultOf(position, 0).SetShear(12.5);
    recheck.atFace = {1.0};
    recheck.atPosition = {-1.0};
    recheck.confirm = false;
    doc.CheckOldFileResults(doc.GetHeader());
    EXPECT_EQ(recheck.shown.size(), 1u);
    EXPECT_EQ(recheck.calls, (std::vector<std::string>{"forces 01 face L1", "forces 01 at L1"}));
    // Not even bit 0 is set after Cancel, and the shear calculation stays marked as done.
    EXPECT_EQ(model().GetPostLoadState(), 0);
    EXPECT_EQ(ResultOf(position, 0).GetShear(), 12.5);
    EXPECT_NE(model().IsCalcDone(CalcBit::FootingShear1, 0), 0);
}

TEST_F(ChangedShearCases, TheCheckStateDecidesWhetherTheSearchRuns) {
    const struct {
        const char* what;
        std::int32_t stateBefore;
        bool fail;
        std::int32_t stateAfter;
        // Two calls are one request at the face and one at the position for the single stored
        // position. A failure ends the search after the first, and a confirmed state makes none.
        std::size_t forceCalls;
    } cases[] = {
        {"nothing changed: bit 0 only, searched again next time", 0, false, 1, 2},
        {"bit 0 alone does not stop the search", 1, false, 1, 2},
        {"confirmed before: no search", 3, false, 3, 0},
        {"a failed force calculation leaves the state", 0, true, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeRecheck fake;
        // The same moment at both places, so that a search which runs to its end finds nothing to
        // list.
        fake.atFace = fake.atPosition = {1.0};
        fake.fail = c.fail;
        CVelquinDoc local;
        Prepare(local, fake, c.stateBefore);
        AddPosition(*local.GetModel().GetShearCheckRoot(0, 0), 1);
        local.CheckOldFileResults(local.GetHeader());
        EXPECT_EQ(local.GetModel().GetPostLoadState(), c.stateAfter);
        EXPECT_EQ(fake.calls.size(), c.forceCalls);
        // An empty list is not shown, so the user is asked only when there is something to decide.
        EXPECT_TRUE(fake.shown.empty());
    }
}

TEST_F(ChangedShearCases, ADocumentBefore300HasItsLevel2FootingResultsRecomputed) {
    model().SetCalcDone(CalcBit::FootingShear1 | CalcBit::FootingShear2 | CalcBit::FootingMoment2, 1);
    // Prepare set this flag and the mask above set it again; clearing it leaves the two level-2
    // calculations as the ones marked done.
    model().SetCalcDone(CalcBit::FootingShear1, 0);
    AddPosition(*model().GetEqShearCheckRoot(1, 1), 1);
    // A second position in the same list, so that the recomputation has to go through positions 0
    // and 1.
    AddPosition(*model().GetEqShearCheckRoot(1, 1), 1, 2.0);
    // This position holds no result, and its bending is still expected to be recomputed.
    model().GetEqMomentCheckRoot(2, 0)->InsertPosition(std::make_unique<CRcEqMomentPosition>(), -1);
    model().GetEqMomentCheckRoot(2, 0)->SetEnabled(1);
    recheck.atFace = {1.0};
    CZWIDInfo old = doc.GetHeader();
    for (const auto& [major, rerun] : {std::pair{2, true}, std::pair{3, false}}) {
        SCOPED_TRACE(major);
        recheck.calls.clear();
        // Only the version changes, to 2.50 and then 3.50; the format name and codes are carried
        // over from the document's own header.
        old = CZWIDInfo(old.GetFormatName(), old.GetProductCode(), old.GetSubCode(), major, 50);
        doc.CheckOldFileResults(old);
        const std::vector<std::string> level2 = {"check L2 110", "check L2 111", "bending L2 200"};
        // The search for changed cases may add its own calls after the recomputation, so just the
        // first three are compared. The minimum keeps the range inside the vector when fewer were
        // made.
        const std::vector<std::string> before(recheck.calls.begin(),
                                              recheck.calls.begin() + std::min<std::size_t>(3, recheck.calls.size()));
        EXPECT_EQ(before == level2, rerun);
    }
}

TEST(ChangedShearCasesOnOpening, OkRechecksTheCaseAndCancelLeavesTheDocumentAsStored) {
    // The stored level-2 case of the upper side had M < 0 at its position; at the column face it
    // is 1.0: under today's rule it becomes a check target.
    test_support::GlobalsScope restoreGlobals;
    for (bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "OK" : "Cancel");
        pier_document_test::OldPierDocument stored(411);
        stored.postLoadState = 0;
        stored.footingShear2 = 1;
        // Any value other than 0 makes the stored document hold a switched-on level-2 shear
        // position in section 0, side 0, with one checked case of this sign.
        stored.level2ShearSign = -1.0;
        FakeRecheck recheck;
        recheck.atFace = {1.0};
        recheck.confirm = confirm;
        CVelquinDoc doc;
        // Installed before reading, because here the search runs inside the document's own
        // Serialize.
        doc.SetFootingRecheck(&recheck);
        const std::vector<std::uint8_t> bytes = stored.Document();
        platform::Archive ar(bytes);
        doc.Serialize(ar);
        ASSERT_EQ(recheck.shown.size(), 1u);
        EXPECT_EQ(recheck.shown[0].m_points[0].m_nTargetChange, 2);
        // One request for the face moments comes in both runs; the recheck of section 0, side 0,
        // position 0 is added only after OK.
        std::vector<std::string> expected = {"forces 00 face L2"};
        if (confirm) expected.push_back("check L2 000");
        EXPECT_EQ(recheck.calls, expected);
        EXPECT_EQ(doc.GetModel().GetPostLoadState(), confirm ? 3 : 0);
        // The done mark stays in both runs: after OK the case was rechecked, after Cancel its
        // stored result is kept.
        EXPECT_NE(doc.GetModel().IsCalcDone(CalcBit::FootingShear2, 0), 0);
    }
}

TEST(ChangedShearCasesOnOpening, TheCalculationsAreLentToTheModelWhileADocumentBefore300IsRead) {
    test_support::GlobalsScope restoreGlobals;
    for (const auto& [version, rerun] : {std::pair{250, true}, std::pair{300, false}}) {
        SCOPED_TRACE(version);
        pier_document_test::OldPierDocument stored(version);
        // Marks the stability calculation as done in the file, so there is something to recompute
        // for the older version.
        stored.directStability = 1;
        FakeRecheck recheck;
        CVelquinDoc doc;
        doc.SetFootingRecheck(&recheck);
        const std::vector<std::uint8_t> bytes = stored.Document();
        platform::Archive ar(bytes);
        doc.Serialize(ar);
        // For 2.50 the two directions must be the only calls, in this order. For 3.00 it is enough
        // that the calls differ from that.
        EXPECT_EQ(recheck.calls == (std::vector<std::string>{"stability 0", "stability 1"}), rerun);
    }
}

TEST(ChangedShearCasesOnOpening, A205DocumentWhoseRecomputedShearTakesPassivePressureAsksAboutIt) {
    // The recomputed forces of the level-1 shear position on the step side carry passive step
    // pressure (V < 0); 2.05 did not count it. Yes: the level-1 shear results are marked not done;
    // No: they stay, with passive pressure left out of the actions, and a hint follows.
    test_support::GlobalsScope restoreGlobals;
    for (const auto answer : {platform::MessageAnswer::Yes, platform::MessageAnswer::No}) {
        const bool yes = answer == platform::MessageAnswer::Yes;
        SCOPED_TRACE(yes ? "Yes" : "No");
        platform::RecordingMessageService messages;
        // Declared after the recorder, so it is taken down while the recorder still exists.
        platform::ScopedMessageService use(messages);
        // The answer has to be scripted before the document is read, since the question comes up
        // during Serialize.
        messages.Script(answer);
        pier_document_test::OldPierDocument stored(205);
        // In a 2.05 stream this also writes the level-1 shear lists, with one switched-on position
        // and one result in section 1, side 0; the recheck puts its force there.
        stored.footingShear1 = 1;
        FakeRecheck recheck;
        recheck.stepPressureV = -4.0;
        CVelquinDoc doc;
        doc.SetFootingRecheck(&recheck);
        const std::vector<std::uint8_t> bytes = stored.Document();
        platform::Archive ar(bytes);
        doc.Serialize(ar);
        // The older layout has been read to its last byte, so no member was skipped or taken with
        // a wrong size.
        EXPECT_EQ(ar.Remaining(), 0u);
        ASSERT_GE(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text,
                  "Ver.2.08以前のﾌｰﾁﾝｸﾞの設計では,\n受働土圧による作用力を考慮していません\n未計算としますか");
        // Yes ends with the question alone; after No the hint is the second message.
        EXPECT_EQ(messages.Shown().size(), yes ? 1u : 2u);
        CFootingOption options;
        doc.GetModel().GetFootingOption(options);
        // The two answers exclude each other: Yes leaves the option at 0 and clears the done mark,
        // No sets the option to 1 and keeps the mark.
        EXPECT_EQ(options.Get(kFootPassiveLeftOut), yes ? 0 : 1);
        EXPECT_EQ(doc.GetModel().IsCalcDone(CalcBit::FootingShear1, 0) != 0, !yes);
    }
}

}  // namespace changed_shear_cases_test
