// The model root's operations on the pier as a whole: the body options and what follows them, the
// foundation type, the footing done flags that follow the check lists, the level-1 footing lists
// in the stream, and the repairs of older documents that work on the stored footing results.

#include "pier/model/tarvo_pcalc.h"

#include "common/model/forces/force_kind.h"
#include "common/rc/check/rc_shear_answer.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarvo_pcalc_body_test {

using namespace pier;

// Switches the list on with one switched-on position holding one result, which the caller may fill.
template <class Position, class Root>
CRcResultBase& FillRoot(Root& root) {
    auto position = std::make_unique<Position>();
    position->AddResult(position->CreateResult());
    position->SetEnabled(1, 0);
    root.InsertPosition(std::move(position), -1);
    root.SetEnabled(1);
    return *root.GetPosition(0)->GetResult(0, 1);
}

std::vector<std::uint8_t> Bytes(CTarvoPCalc& model) {
    platform::Archive ar;
    model.Serialize(ar);
    return ar.Bytes();
}

class ModelRoot : public testing::Test {
protected:
    test_support::GlobalsScope restoreGlobals;
    CTarvoPCalc model;
};

// ---- body options ----

TEST_F(ModelRoot, BodyOptionsReachTheDimensionsTheBeamTheColumnAndTheStepEarthPressure) {
    CKhDirectionInfo across;
    across.m_dStepSoil = 0.35;
    ASSERT_TRUE(model.SetKhDirectionInfo(1, across));
    CPierShoeLoadPositionArr bearings;
    bearings.SetCount(2);
    model.SetShoeLoadPositions(bearings, 1);
    CTarvoFootingShape shape;
    shape.m_dTop = {1.0, 0.5, 0.4, 3.0, 2.0, 1.5, 0.5, 0.5};
    model.SetFootingShape(shape);

    CTarvoBodyOption options;
    options.m_nStepCount = 0;     // one step: the second step of the profile goes
    options.m_nStepPosition = 3;  // steps across the bridge axis
    options.m_nTopShape = 1;
    options.m_bSymmetric = 0;
    options.m_nColumnShape = 1;
    options.m_bHollow = 1;
    model.SetBodyOption(options);

    const CTarvoStructPier& dimensions = model.GetStructPier();
    EXPECT_EQ(dimensions.m_nTopShape, 1);
    EXPECT_EQ(dimensions.m_bSymmetric, 0);
    EXPECT_EQ(dimensions.m_nColumnShape, 1);
    EXPECT_EQ(dimensions.m_bHollow, 1);
    EXPECT_EQ(model.GetBeamInfo().m_bCircularColumn, 1);
    EXPECT_EQ(model.GetColumnInfo().m_nColumnShape, 1);
    // T = HA1 + HA2 and L = BA1 + BA2 + SA1 once the second step is gone.
    EXPECT_DOUBLE_EQ(model.GetFootingThickness(), 1.5);
    EXPECT_DOUBLE_EQ(model.GetFootingShapeRecord().m_dLength, 5.5);
    EXPECT_EQ(model.GetStepEarthPressRecord(0)->m_dKh[0], 0.35);
    EXPECT_EQ(model.GetColumnInfo().m_earthPress.m_dKh[0], 0.35);
    EXPECT_EQ(model.GetShoeLoadPositions(1).GetCount(), 2u) << "a raised beam top keeps its second line";

    options.m_nTopShape = 0;
    options.m_nColumnShape = 0;
    model.SetBodyOption(options);
    EXPECT_EQ(model.GetShoeLoadPositions(1).GetCount(), 0u);
    EXPECT_EQ(model.GetBeamInfo().m_bCircularColumn, 0);
}

// ---- foundation type ----

TEST_F(ModelRoot, AChangedFoundationTypeDiscardsTheStabilityResultsAndTheirCounts) {
    model.GetSafetyResult(0, 0);
    model.GetSafetyResult(1, 0);
    model.GetSafetyBasicInfo(0).m_nFailedSliding = 2;
    model.SetFoundationType(0);
    EXPECT_EQ(model.GetSafetyResultCount(0), 1) << "the same type keeps them";
    EXPECT_EQ(model.GetSafetyBasicInfo(0).m_nResultCount, 1);

    model.SetFoundationType(1);
    EXPECT_EQ(model.GetSafetyResultCount(0) + model.GetSafetyResultCount(1), 0);
    EXPECT_EQ(model.GetSafetyBasicInfo(0).m_nResultCount, -1);
    EXPECT_EQ(model.GetSafetyBasicInfo(0).m_nFailedSliding, -1);
    EXPECT_EQ(model.GetFoundationType(), 1);
}

// ---- footing done flags ----

TEST_F(ModelRoot, EachFootingFlagFollowsTheSwitchedOnPositionsOfItsLists) {
    const struct {
        int shear, level1, slab;
        std::int32_t bit;
    } flags[] = {{0, 1, 0, CalcBit::FootingMoment1},
                 {1, 1, 0, CalcBit::FootingShear1},
                 {0, 0, 0, CalcBit::FootingMoment2},
                 {1, 0, 0, CalcBit::FootingShear2},
                 {0, 0, 1, CalcBit::FootingSlab}};
    for (const auto& f : flags) {
        SCOPED_TRACE(f.bit);
        CTarvoPCalc m;
        // Nothing switched on: the flag is cleared though it was set.
        m.SetCalcDone(f.bit, 1);
        EXPECT_EQ(m.RefreshFootingDoneFlag(f.shear, f.level1, f.slab), 0);
        EXPECT_EQ(m.IsCalcDone(f.bit, 0), 0);
        // One position of the last list of the family (section 3, side 1) switched on.
        if (f.slab != 0)
            m.GetFootingSlabRoot(3)->SetEnabled(1, 0);
        else if (f.level1 != 0 && f.shear != 0)
            FillRoot<CRcShearPosition>(*m.GetShearCheckRoot(3, 1));
        else if (f.level1 != 0)
            FillRoot<CRcMomentPosition>(*m.GetMomentCheckRoot(3, 1));
        else if (f.shear != 0)
            FillRoot<CRcEqShearPosition>(*m.GetEqShearCheckRoot(3, 1));
        else
            FillRoot<CRcEqMomentPosition>(*m.GetEqMomentCheckRoot(3, 1));
        EXPECT_EQ(m.RefreshFootingDoneFlag(f.shear, f.level1, f.slab), f.bit);
        EXPECT_NE(m.IsCalcDone(f.bit, 0), 0);
        const std::int32_t footing = CalcBit::FootingMoment1 | CalcBit::FootingShear1 | CalcBit::FootingMoment2 |
                                      CalcBit::FootingShear2 | CalcBit::FootingSlab;
        EXPECT_EQ(m.IsCalcDone(footing & ~f.bit, 0), 0) << "no other footing flag";
    }
}

// ---- the level-1 footing lists in the stream ----

TEST_F(ModelRoot, TheLevelOneListsAreStoredOnlyWithTheirResults) {
    const std::vector<std::uint8_t> empty = Bytes(model);
    for (bool shear : {false, true}) {
        SCOPED_TRACE(shear);
        const std::int32_t bit = shear ? CalcBit::FootingShear1 : CalcBit::FootingMoment1;
        CTarvoPCalc m;
        if (shear)
            FillRoot<CRcShearPosition>(*m.GetShearCheckRoot(1, 0));
        else
            FillRoot<CRcMomentPosition>(*m.GetMomentCheckRoot(1, 0));

        // Done: the eight lists travel and come back with the position switched on.
        m.SetCalcDone(bit, 1);
        const std::vector<std::uint8_t> done = Bytes(m);
        EXPECT_GT(done.size(), empty.size());
        CTarvoPCalc reread;
        reread.SetFileVersion(411);
        platform::Archive in(done);
        reread.Serialize(in);
        EXPECT_EQ(in.Remaining(), 0u);
        EXPECT_NE(reread.IsCalcDone(bit, 0), 0);
        EXPECT_EQ(Bytes(reread), done);

        // Not done: nothing of them is written, and the lists held are reset as a reader would.
        CTarvoPCalc notDone;
        if (shear)
            FillRoot<CRcShearPosition>(*notDone.GetShearCheckRoot(1, 0));
        else
            FillRoot<CRcMomentPosition>(*notDone.GetMomentCheckRoot(1, 0));
        EXPECT_EQ(Bytes(notDone), empty);
        const CCheckPositionRoot* held = shear ? static_cast<const CCheckPositionRoot*>(notDone.GetShearCheckRoot(1, 0))
                                               : notDone.GetMomentCheckRoot(1, 0);
        EXPECT_EQ(held->m_nCalculated, 0);
        EXPECT_EQ(held->GetPosition(0)->GetResultCount(), 0u);
    }
}

// ---- repairs of older documents ----

TEST_F(ModelRoot, UpTo302TheShearPositionTakesValue40OfItsFirstCase) {
    for (bool flagSet : {true, false}) {
        CTarvoPCalc m;
        auto& first = dynamic_cast<CRcShearAnswerInfo&>(FillRoot<CRcShearPosition>(*m.GetShearCheckRoot(2, 1)));
        first.m_dPt = 0.85;
        // A switched-off position keeps its value.
        auto off = std::make_unique<CRcShearPosition>();
        off->m_dDistance = 5.0;
        off->AddResult(off->CreateResult());
        dynamic_cast<CRcShearAnswerInfo&>(*off->GetResult(0, 1)).m_dPt = 0.6;
        m.GetShearCheckRoot(2, 1)->InsertPosition(std::move(off), -1);
        if (flagSet) m.SetCalcDone(CalcBit::FootingShear1, 1);
        m.FixOldShearPositions();
        EXPECT_EQ(m.GetShearCheckRoot(2, 1)->GetPosition(0)->GetBarRatio(), flagSet ? 0.85 : 0.0);
        EXPECT_EQ(m.GetShearCheckRoot(2, 1)->GetPosition(1)->GetBarRatio(), 0.0);
    }
}

// A level-1 shear result at section/side with a step earth-pressure element of V.
void AddStepPressureResult(CTarvoPCalc& model, int section, int side, double v) {
    CRcResultBase& result = FillRoot<CRcShearPosition>(*model.GetShearCheckRoot(section, side));
    auto element = std::make_unique<CForceTableElement>();
    element->m_nKind = ForceKind::StepEarthPressure;
    element->m_dV = v;
    result.AddOrReplaceForce(std::move(element));
}

TEST_F(ModelRoot, PassiveStepPressureCountsOnlyAtTheSectionOnTheStepSide) {
    // Step position → section on the step side: 0 → 1, 1 → 3, 2 → 0, 3 → 2.
    const int stepSide[] = {1, 3, 0, 2};
    for (std::int32_t position = 0; position < 4; ++position) {
        SCOPED_TRACE(position);
        CTarvoPCalc m;
        CTarvoBodyOption options;
        options.m_nStepPosition = position;
        m.SetBodyOption(options);
        for (int section = 0; section < 4; ++section) AddStepPressureResult(m, section, 0, -1.0);
        for (int section = 0; section < 4; ++section)
            EXPECT_EQ(m.IsStepPressurePassive(1, section, 0, 0, 1), section == stepSide[position] ? 1 : 0) << section;
    }
    CTarvoPCalc m;
    AddStepPressureResult(m, 1, 0, 2.0);
    EXPECT_EQ(m.IsStepPressurePassive(1, 1, 0, 0, 1), 0) << "active pressure";
    EXPECT_EQ(m.IsStepPressurePassive(1, 1, 0, 3, 1), 0) << "no such position";
}

TEST_F(ModelRoot, ADocumentBefore209AsksWhetherResultsWithoutPassivePressureStay) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService use(messages);
    const char* question = "Ver.2.08以前のﾌｰﾁﾝｸﾞの設計では,\n受働土圧による作用力を考慮していません\n未計算としますか";
    const char* hint = "受働土圧を考慮した計算を行う場合は,ﾌｰﾁﾝｸﾞｵﾌﾟｼｮﾝ\n[作用力に関するｵﾌﾟｼｮﾝ-作用力に受働土圧を含めない]\nのﾁｪｯｸをはずして下さい";
    const struct {
        int version;
        platform::MessageAnswer answer;
        bool asked;
        std::int32_t passiveLeftOut;
        bool shearDone;
    } cases[] = {{205, platform::MessageAnswer::Yes, true, 0, false},
                 {205, platform::MessageAnswer::No, true, 1, true},
                 {250, platform::MessageAnswer::Yes, false, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << (c.answer == platform::MessageAnswer::Yes ? " yes" : " no"));
        messages.Clear();
        messages.Script(c.answer);
        CTarvoPCalc m;
        AddStepPressureResult(m, 1, 0, -3.0);  // the step lies at the start: section 1
        m.SetCalcDone(CalcBit::FootingShear1, 1);
        m.SetFileVersion(c.version);
        m.RecalcOldFootingForces();
        CFootingOption options;
        m.GetFootingOption(options);
        EXPECT_EQ(options.Get(kFootPassiveLeftOut), c.passiveLeftOut);
        EXPECT_EQ(m.IsCalcDone(CalcBit::FootingShear1, 0) != 0, c.shearDone);
        if (!c.asked) {
            EXPECT_TRUE(messages.Shown().empty());
            continue;
        }
        ASSERT_GE(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, question);
        EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::YesNo);
        EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Warning);
        if (c.answer == platform::MessageAnswer::No) {
            ASSERT_EQ(messages.Shown().size(), 2u);
            EXPECT_EQ(messages.Shown()[1].text, hint);
            EXPECT_EQ(messages.Shown()[1].icon, platform::MessageIcon::Information);
        } else {
            EXPECT_EQ(messages.Shown().size(), 1u);
        }
    }
}

TEST_F(ModelRoot, TheCapBeamCasesCarryALoadPerBearingOfEachLine) {
    // Three bearings on line 1, two on line 2; a level beam top has one bearing line.
    for (const auto& [topShape, line2] : {std::pair{1, 2u}, std::pair{0, 0u}}) {
        SCOPED_TRACE(topShape);
        CTarvoPCalc m;
        CTarvoBodyOption options;
        options.m_nTopShape = topShape;
        m.SetBodyOption(options);
        CPierShoeLoadPositionArr bearings;
        bearings.SetCount(3);
        m.SetShoeLoadPositions(bearings, 0);
        bearings.SetCount(2);
        m.SetShoeLoadPositions(bearings, 1);
        m.GetBeamInfo().AddCalcCase(std::make_unique<CBeamCalcCaseInfo>(), 1);
        m.SyncBeamShoeLoadCounts();
        const auto* beamCase = dynamic_cast<const CBeamCalcCaseInfo*>(m.GetBeamInfo().GetCalcCase(1, 0));
        ASSERT_NE(beamCase, nullptr);
        EXPECT_EQ(beamCase->GetShoeLoadCount(0), 3u);
        EXPECT_EQ(beamCase->GetShoeLoadCount(1), line2);
    }
}

}  // namespace tarvo_pcalc_body_test
