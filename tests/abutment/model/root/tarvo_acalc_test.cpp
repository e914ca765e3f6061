// The abutment's model root: a new document's values, the document's member order, storing and
// reading every member back to the same bytes, the steps after reading, the calculation states,
// and a damaged document that still reads without a read outside its members.

#include "abutment/model/root/tarvo_acalc.h"

#include "abutment/model/footing/footing_option.h"

#include "common/model/globals.h"
#include "platform/core/archive.h"
#include "support/globals_scope.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <span>
#include <memory>
#include <string>
#include <vector>

namespace abutment {

using Bytes = std::vector<std::uint8_t>;

// Fills every stored member of a model with values other than a new document's.
struct TarvoACalcTestAccess {
    struct Shape {
        int foundation = 0;  // 0 direct, 1 piles
        int steps = 1;       // 1 or 2
    };

    static void Fill(CTarvoACalc& m, Shape shape) {
        m.m_nCalcState = {1, 1, 1, 1, 1, 1, 1, 1, 1};
        m.m_optionInfo.m_nCodeEdition = 2;
        m.m_optionInfo.m_nUnitSystem = 0;
        m.m_optionInfo.m_dGravity = 9.8;
        m.m_optionInfo.m_nLegacy = {1, 2, 3, 4};
        m.m_optionInfo.m_nMinRebarRule = 3;
        m.m_nFoundationType = shape.foundation;
        m.m_nShearRecheckFlag = 0;
        m.m_bodyOption.m_nReserved = 7;
        m.m_bodyOption.m_nStepCount = shape.steps - 1;
        m.m_bodyOption.m_nStepPosition = 3;
        m.m_bodyOption.m_nAbutmentSide = 1;
        m.m_bodyOption.m_nWallThickness = 1;
        for (std::size_t i = 0; i < m.m_dUnitWeights.size(); ++i) m.m_dUnitWeights[i] = 15.0 + 0.25 * double(i);
        for (std::size_t i = 0; i < m.m_dSeismicCoefficients.size(); ++i)
            m.m_dSeismicCoefficients[i] = 0.1 + 0.01 * double(i);
        m.m_soil = {1, 0, 1.5, 12.0, 2, 0.75, 8.0, 1};
        for (std::size_t i = 0; i < m.m_soilSegments.size(); ++i)
            m.m_soilSegments[i] = {int(i % 2), 0.5 * double(i), 1.0, 2.0 + double(i), 3.0};
        m.m_waterLevel[0].m_dHw = 1.25;
        m.m_waterLevel[1].m_nBuoyancy = 1;
        for (std::size_t i = 0; i < m.m_earthPress.size(); ++i) m.m_earthPress[i].m_dPhi = 30.0 + double(i);
        m.m_overload.m_dQ = 12.0;
        m.m_overload.m_dQE = 5.0;
        for (int direction : {0, 1}) {
            auto c = std::make_unique<CTarvoCalcCaseInfo>();
            c->m_strName = direction == 0 ? "常時" : "地震時";
            c->m_nStabilitySituation = direction;
            m.m_calcCases.AddCalcCase(direction, std::move(c));
        }
        m.m_calcCases.AddCalcCase(1, std::make_unique<CTarvoCalcCaseInfo>());
        m.m_superloadMethod[1].m_dX = 0.4;
        CAnyloadInfo load;
        load.m_nLoadForm = 2;
        load.m_dValues = {1, 2, 3, 4, 5, 6};
        m.m_anyloads.AddAnyload(load);
        m.m_dWallOffset = {0.3, -0.2};
        m.m_structWall.m_dH = 9.0;
        m.m_structWall.m_dBW = 2.0;
        m.m_structWall.m_dLW = 10.0;
        m.m_footingShape.m_dThickness = shape.steps == 2 ? 3.0 : 2.0;
        m.m_footingShape.m_dLength = 6.0;
        m.m_footingShape.m_dWidth = 11.0;
        m.m_footingShape.m_dTop = {1.0, 1.0, shape.steps == 2 ? 1.0 : 0.0, 2.0, shape.steps == 2 ? 2.0 : 3.0,
                                   shape.steps == 2 ? 1.0 : 0.0, 1.0, 0.0};
        m.m_footingShape.m_dBottom = {0.5, 0.0, 0.0, 1.0, 0.0, 0.0, 0.5, 0.0};
        m.m_safetyDirectInfo.m_dPhi = 35.0;
        for (CTarvoSafetyBasicInfo& basic : m.m_safetyBasicInfo) {
            basic.m_nResultCount = 2;
            basic.m_nFailedReaction = 1;
            basic.m_nBaseShape = 2;
            basic.m_dB = 6.0;
            basic.m_dWidthAcross = 11.0;
            basic.m_dStepHeight = 0.5;
            basic.m_dLowestBaseWidth = 4.5;
        }
        m.m_wallInfo.m_nCompareHeight = 0;
        m.m_wallInfo.m_backfill.m_dPhi = 33.0;
        m.m_parapetInfo.m_dHP = 1.8;
        m.m_footingOption.Set(kFootShearSpanCorrection, 1);
        m.m_footingMember.m_dAllowReduction = 0.1;
        m.m_horizontEndurance.m_data[1].m_nCaseIndex = 0;
        m.m_volume.m_dUnitPrice[0] = 15000.0;
        m.m_pileArrangement.m_strTitle = "杭配置";
        m.m_pileArrangement.SetRowCount(0, 3);
        m.m_pileArrangement.SetRowCount(1, 2);
        m.m_pileArrangement.CountPiles();
        m.m_eqCaseRoot.m_nSideRule = 2;
        if (shape.foundation != 0) {
            for (int direction : {0, 1}) {
                m.m_safetyResults[std::size_t(direction)].push_back(std::make_unique<CTarvoSafetyPileResult>());
                m.m_eqCaseRoot.AddTail(direction, std::make_unique<CTarvoSafetyLV2PileResult>());
            }
        } else {
            for (int direction : {0, 1})
                m.m_safetyResults[std::size_t(direction)].push_back(std::make_unique<CTarvoSafetyFoundResult>());
        }
        // One switched-on position in one root of each kind keeps the footing states through reading.
        SwitchOn<CRcMomentPosition>(m.m_momentRoots[3]);
        SwitchOn<CRcShearPosition>(m.m_shearRoots[6]);
        if (shape.foundation != 0) {
            SwitchOn<CRcEqMomentPosition>(m.m_eqMomentRoots[1]);
            SwitchOn<CRcEqShearPosition>(m.m_eqShearRoots[2]);
        } else {
            // A direct foundation has no level-2 footing checks.
            m.m_nCalcState[CTarvoACalc::kStateFootingEqBending] = 0;
            m.m_nCalcState[CTarvoACalc::kStateFootingEqShear] = 0;
        }
        m.m_printForm.m_nFirstPageNumber = 3;
        m.m_printOrder.Select(4);
        m.m_printOrder.Select(1);
        // As the footing form leaves it: the totals and the wall heights derived from the profile,
        // the pile rows spanning the footing.
        m.UpdateFootingShape();
        m.FitPileArrangementToFooting();
    }

    template <class Position, class Root>
    static void SwitchOn(Root& root) {
        auto position = std::make_unique<Position>();
        position->AddResult(position->CreateResult());
        position->SetEnabled(1, 0);
        root.InsertPosition(std::move(position), -1);
        root.SetEnabled(1);
    }

    static CTarvoSafetyBasicInfo& Basic(CTarvoACalc& m, int direction) {
        return m.m_safetyBasicInfo[std::size_t(direction)];
    }
    static std::int32_t& State(CTarvoACalc& m, int index) { return m.m_nCalcState[std::size_t(index)]; }
    static std::int32_t& FoundationType(CTarvoACalc& m) { return m.m_nFoundationType; }
    static CTarvoOptionInfo& Options(CTarvoACalc& m) { return m.m_optionInfo; }
    static CTarvoBodyOption& Body(CTarvoACalc& m) { return m.m_bodyOption; }
    static CTarvoFootingShape& Footing(CTarvoACalc& m) { return m.m_footingShape; }
    static const std::array<double, 11>& UnitWeights(const CTarvoACalc& m) { return m.m_dUnitWeights; }
    static const std::array<double, 12>& Coefficients(const CTarvoACalc& m) { return m.m_dSeismicCoefficients; }
    static const COverloadInfo& Overload(const CTarvoACalc& m) { return m.m_overload; }
    static const CSuperloadMethod& Superload(const CTarvoACalc& m, int d) {
        return m.m_superloadMethod[std::size_t(d)];
    }
};

namespace {

using Access = TarvoACalcTestAccess;

Bytes Store(CTarvoACalc& model) {
    platform::Archive ar;
    model.Serialize(ar);
    return ar.Bytes();
}

// The offset of the first byte that differs, or the shorter size.
std::size_t FirstDifference(const Bytes& a, const Bytes& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return i;
}

void Load(CTarvoACalc& model, const Bytes& bytes, std::int32_t version = 406) {
    platform::Archive ar(bytes);
    model.SetFileVersion(version);
    model.Serialize(ar);
    EXPECT_EQ(ar.Remaining(), 0u) << "bytes left after the model";
}

// The abutment program's layouts for every test of this file.
class AbutmentModelRoot : public ::testing::Test {
protected:
    AbutmentModelRoot() { g_AbutmentProgram = 1; }
    test_support::GlobalsScope globals;
};

// What a new document holds, against the values of the document format.
TEST_F(AbutmentModelRoot, ANewModelHoldsTheDocumentDefaults) {
    g_UnitSystem = 0;
    g_CodeEdition = 1;
    CTarvoACalc m;
    EXPECT_EQ(m.GetFileVersion(), 0);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(m.GetCalcState(i), 0) << i;
    EXPECT_EQ(m.GetOptionRecord().m_nCodeEdition, 4);
    EXPECT_EQ(m.GetOptionRecord().m_nUnitSystem, 1);
    EXPECT_EQ(m.GetOptionRecord().m_dGravity, 9.80665);
    EXPECT_EQ(m.GetOptionRecord().m_nVersion, 1);
    EXPECT_EQ(g_UnitSystem, 1);
    EXPECT_EQ(g_CodeEdition, 4);
    EXPECT_EQ(m.GetFoundationType(), 0);
    EXPECT_EQ(m.GetShearRecheckFlag(), 1);
    EXPECT_EQ(m.GetBodyOptionRecord(), CTarvoBodyOption{});
    const std::array<double, 11> weights{24.5, 24.5, 10.0, 20.0, 11.0, 18.0, 9.0, 18.0, 18.0, 18.0, 9.0};
    EXPECT_EQ(Access::UnitWeights(m), weights);
    const std::array<double, 12> kh{0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.0, 0.0, 0.2, 0.2, 0.2, 0.2};
    EXPECT_EQ(Access::Coefficients(m), kh);
    EXPECT_EQ(m.GetSoilBlock(), (SoilOnFootingBlock{0, 2, 0.0, 0.0, 0, 0.0, 0.0, 0}));
    for (const SoilSegment& segment : m.GetSoilSegments()) EXPECT_EQ(segment, SoilSegment{});

    // Earth pressure: ints 2 to 6 after the version, the seismic coefficient and the soil weights.
    const struct {
        int activePassive, friction, loadWidth;
        double kh, gamma, gammaSubmerged;
    } records[] = {{0, 0, 0, 0.2, 18.0, 18.0}, {0, 1, 1, 0.0, 18.0, 9.0}, {1, 0, 0, 0.0, 18.0, 18.0},
                   {1, 1, 1, 0.0, 18.0, 9.0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("earth-pressure record " + std::to_string(i + 1));
        const CEarthPressInfo& r = *m.GetEarthPressRecord(i);
        EXPECT_EQ(r.m_nActivePassiveRule, records[i].activePassive);
        EXPECT_EQ(r.m_nWallFrictionRule, records[i].friction);
        EXPECT_EQ(r.m_nLoadWidthRule, records[i].loadWidth);
        EXPECT_EQ(r.m_bWaterOrdinary, 1);
        EXPECT_EQ(r.m_bWaterSeismic, 1);
        EXPECT_EQ(r.m_dKh[0], records[i].kh);
        EXPECT_EQ(r.m_dGamma, records[i].gamma);
        EXPECT_EQ(r.m_dGammaSubmerged, records[i].gammaSubmerged);
        EXPECT_EQ(r.m_dQ, 10.0);
    }
    EXPECT_EQ(m.GetEarthPressRecord(4), nullptr);
    EXPECT_EQ(m.GetEarthPressRecord(-1), nullptr);
    EXPECT_EQ(Access::Overload(m).m_dQ, 10.0);
    EXPECT_EQ(Access::Overload(m).m_dQE, 0.0);
    EXPECT_EQ(Access::Superload(m, 0).m_nInputMethod, CSuperloadMethod::kInputVXHY);
    EXPECT_EQ(Access::Superload(m, 1).m_nInputMethod, CSuperloadMethod::kInputVHM);
    EXPECT_EQ(m.GetCalcCases().GetCalcCaseCount(0) + m.GetCalcCases().GetCalcCaseCount(1), 0);
    EXPECT_EQ(m.GetAnyloadList().GetCount(), 0u);
    EXPECT_EQ(m.GetFootingShapeRecord().m_dWidth, 1.0);
    EXPECT_EQ(m.GetFootingShapeRecord().m_dLength, 0.0);
    for (int direction : {0, 1}) {
        const CTarvoSafetyBasicInfo& basic = Access::Basic(m, direction);
        for (std::int32_t count : {basic.m_nResultCount, basic.m_nFailedReaction, basic.m_nFailedSliding,
                                   basic.m_nFailedEccentricity, basic.m_nFailedBearing, basic.m_nFailedStepSurface})
            EXPECT_EQ(count, -1);
    }
    // Seeding: the wall's backfill (pair 5, backfill weights), its surcharge soil (pair 4, surcharge
    // weights), the parapet's backfill; the footing member is a beam member.
    EXPECT_EQ(m.GetWallInfo().m_backfill.m_dKh[0], 0.2);
    EXPECT_EQ(m.GetWallInfo().m_backfill.m_dGammaSubmerged, 18.0);
    EXPECT_EQ(m.GetWallInfo().m_surcharge.m_dKh[0], 0.0);
    EXPECT_EQ(m.GetWallInfo().m_surcharge.m_dGamma, 18.0);
    EXPECT_EQ(m.GetWallInfo().m_surcharge.m_dGammaSubmerged, 9.0);
    EXPECT_EQ(m.GetParapetInfo().m_earthPressure.m_dKh[0], 0.2);
    EXPECT_EQ(m.GetParapetInfo().m_earthPressure.m_dGamma, 18.0);
    EXPECT_EQ(m.GetFootingMemberRecord().m_nMinRebarRange, 1);
    // The print order: ten chapters, quantities and cost in summary without the choice.
    EXPECT_EQ(m.GetPrintOrder().GetHead(), -1);
    EXPECT_EQ(m.GetPrintOrder().GetChapterCount(), 10);
    for (int chapter = 0; chapter < 10; ++chapter) {
        const bool summary = chapter == 8 || chapter == 9;
        EXPECT_EQ(m.GetPrintOrder().GetRecord(chapter)->m_bDetail, summary ? 0 : 1) << chapter;
        EXPECT_EQ(m.GetPrintOrder().GetRecord(chapter)->m_bDetailChoice, summary ? 0 : 1) << chapter;
    }
    EXPECT_EQ(m.GetPrintOrder().GetRecord(10), nullptr);
    const std::vector<std::int32_t> levels{0, 0, 1, 2, 2, 2, 2, 2, 0, 0};
    ASSERT_EQ(m.GetPrintForm().GetContentsLevels().size(), levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ(m.GetPrintForm().GetContentsLevels()[i].m_nDisplayLevel, levels[i]) << i;
}

// The members stand in the file in the order of the document format: the new document's stream is
// its members' own layouts laid end to end in that order.
TEST_F(AbutmentModelRoot, ANewDocumentStoresItsMembersInTheFileOrder) {
    CTarvoACalc m;
    platform::Archive expected;
    for (int i = 0; i < 9; ++i) expected << std::int32_t{0};
    CTarvoOptionInfo options;
    options.Serialize(expected);
    expected << std::int32_t{0} << std::int32_t{1};
    CTarvoBodyOption body;
    body.Serialize(expected);
    for (double w : {24.5, 24.5, 10.0, 20.0, 11.0, 18.0, 9.0, 18.0, 18.0, 18.0, 9.0}) expected << w;
    for (double kh : {0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.0, 0.0, 0.2, 0.2, 0.2, 0.2}) expected << kh;
    expected << std::int32_t{0} << std::int32_t{2} << 0.0 << 0.0 << std::int32_t{0} << 0.0 << 0.0 << std::int32_t{0};
    for (int s = 0; s < 4; ++s) expected << std::int32_t{0} << 0.0 << 0.0 << 0.0 << 0.0;
    for (int i = 0; i < 2; ++i) CWaterLevelInfo().Serialize(expected);
    for (int i = 0; i < 4; ++i) m.GetEarthPressRecord(i)->Serialize(expected);
    COverloadInfo overload;
    overload.m_dQ = 10.0;
    overload.Serialize(expected);
    expected << std::uint16_t{0} << std::uint16_t{0};  // two empty case lists
    CSuperloadMethod axis;
    axis.m_nInputMethod = 1;
    axis.Serialize(expected);
    CSuperloadMethod().Serialize(expected);
    CAnyloadList().Serialize(expected);
    expected << 0.0 << 0.0;
    CTarvoStructWall().Serialize(expected);
    expected << 0.0 << 0.0 << 1.0;
    for (int i = 0; i < 16; ++i) expected << 0.0;
    CTarvoSafetyDirectInfo().Serialize(expected);
    for (int direction = 0; direction < 2; ++direction) {
        for (int i = 0; i < 6; ++i) expected << std::int32_t{-1};
        expected << std::int32_t{0} << 0.0 << 0.0 << 0.0 << 0.0;
    }
    m.GetWallInfo().Serialize(expected);  // the wall before the parapet
    m.GetParapetInfo().Serialize(expected);
    CFootingOption().Serialize(expected);
    m.GetFootingMemberRecord().Serialize(expected);
    CHorizontEnduranceInfo().Serialize(expected);
    CTarvoVolume().Serialize(expected);
    CPileArrangement piles;  // spanning the footing: length 0 along the bridge axis, LF 1.0 across
    piles.SetAxisLength(1, 1.0);
    piles.Serialize(expected);
    CEqCaseRoot().Serialize(expected);
    expected << std::uint16_t{0} << std::uint16_t{0};  // two empty result lists
    // No level-1 roots without their states; the eight level-2 roots always.
    for (int i = 0; i < 4; ++i) CEqMomentCheckRoot().Serialize(expected);
    for (int i = 0; i < 4; ++i) CEqShearCheckRoot().Serialize(expected);
    m.GetPrintForm().Serialize(expected);
    expected << std::int32_t{-1};
    for (int chapter = 0; chapter < 10; ++chapter) m.GetPrintOrder().GetRecord(chapter)->Serialize(expected);
    EXPECT_EQ(Store(m), expected.Bytes());
}

// Every fixture stores, reads back and stores again to the same bytes; the footing states survive
// with their switched-on positions.
TEST_F(AbutmentModelRoot, EveryMemberReadsBackToTheSameBytes) {
    const struct {
        const char* name;
        bool fill;
        Access::Shape shape;
    } fixtures[] = {
        {"new document", false, {}},
        {"direct foundation, one step", true, {0, 1}},
        {"direct foundation, two steps", true, {0, 2}},
        {"pile foundation, one step", true, {1, 1}},
        {"pile foundation, two steps", true, {1, 2}},
    };
    for (const auto& fixture : fixtures) {
        SCOPED_TRACE(fixture.name);
        CTarvoACalc stored;
        if (fixture.fill) Access::Fill(stored, fixture.shape);
        const Bytes first = Store(stored);
        // A document is read into the model left by the one before.
        CTarvoACalc read;
        Access::Fill(read, {1 - fixture.shape.foundation, 3 - fixture.shape.steps});
        Load(read, first);
        const Bytes second = Store(read);
        EXPECT_EQ(second, first) << "first difference at " << FirstDifference(second, first) << " of "
                                 << first.size();
        if (!fixture.fill) continue;
        const bool pile = fixture.shape.foundation != 0;
        EXPECT_EQ(read.GetCalcCases().GetCalcCaseCount(1), 2);
        EXPECT_EQ(read.GetCalcCases().GetCalcCase(0, 0)->m_strName, "常時");
        EXPECT_NE(read.IsCalcDone(CTarvoACalc::kFootingBending, 0), 0);
        EXPECT_NE(read.IsCalcDone(CTarvoACalc::kFootingShear, 0), 0);
        // A direct foundation keeps no level-2 footing checks.
        EXPECT_EQ(read.IsCalcDone(CTarvoACalc::kFootingEqBending, 0) != 0, pile);
        EXPECT_EQ(read.GetEqMomentCheckRoot(0, 1)->GetPositionCount(0), pile ? 1u : 0u);
        EXPECT_EQ(read.GetEqShearCheckRoot(1, 0)->GetPositionCount(0), pile ? 1u : 0u);
        EXPECT_EQ(read.FindSafetyResult(1, 0) != nullptr, true);
        EXPECT_EQ(read.FindSafetyResult(1, 1), nullptr);
        EXPECT_EQ(dynamic_cast<const CTarvoSafetyPileResult*>(read.FindSafetyResult(0, 0)) != nullptr, pile);
        EXPECT_EQ(read.GetPrintOrder().Chapters(), (std::vector<int>{4, 1}));
    }
}

// What the steps after reading leave: the pile rows span the footing by the step direction, a
// footing state without a switched-on position is cleared with its roots, the globals follow the
// options, and the derived-data calculations run in their order.
class StepRecorder : public PostLoadCalculations {
public:
    void RebuildSafetyCaseFlags(CTarvoACalc&) override { calls.push_back("case flags"); }
    void RefreshSafetyResultForces(CTarvoACalc&) override { calls.push_back("result forces"); }
    void BuildPileDrawElements(CTarvoACalc& m) override {
        calls.push_back("pile drawing");
        lengths = {m.GetPileArrangement().GetAxisLength(0), m.GetPileArrangement().GetAxisLength(1)};
    }
    void UpdateEarthPressCoefficients(CTarvoACalc&, int selection) override {
        calls.push_back("earth pressure " + std::to_string(selection));
    }
    std::vector<std::string> calls;
    std::array<double, 2> lengths{};
};

TEST_F(AbutmentModelRoot, ReadingFitsThePileRowsToTheFootingWhateverTheFileHeld) {
    // Footing: total width 6.0 in the step direction, LF 11.0 across it.
    const struct {
        int stepOption;
        double axis, across;
    } cases[] = {{0, 6.0, 11.0}, {1, 11.0, 6.0}, {2, 6.0, 11.0}, {3, 11.0, 6.0}, {9, 11.0, 6.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("step option " + std::to_string(c.stepOption));
        CTarvoACalc stored;
        Access::Fill(stored, {1, 1});
        Access::Body(stored).m_nStepPosition = c.stepOption;
        stored.GetPileArrangement().SetAxisLength(0, 99.0);
        stored.GetPileArrangement().SetAxisLength(1, 77.0);
        CTarvoACalc read;
        StepRecorder recorder;
        read.SetPostLoadCalculations(&recorder);
        Load(read, Store(stored));
        EXPECT_EQ(read.GetPileArrangement().GetAxisLength(0), c.axis);
        EXPECT_EQ(read.GetPileArrangement().GetAxisLength(1), c.across);
        // The drawing is built from the fitted rows.
        EXPECT_EQ(recorder.lengths, (std::array<double, 2>{c.axis, c.across}));
        EXPECT_EQ(recorder.calls, (std::vector<std::string>{"case flags", "result forces", "pile drawing"}));
    }
}

TEST_F(AbutmentModelRoot, AStateWithoutASwitchedOnPositionEndsClearedWithEmptyRoots) {
    CTarvoACalc stored;
    Access::Fill(stored, {1, 2});
    // A position that is there but switched off keeps no state.
    stored.GetMomentCheckRoot(1, 1)->GetPosition(0)->SetEnabled(0, 1);
    Access::State(stored, CTarvoACalc::kStateQuantities) = 0;
    CTarvoACalc read;
    Load(read, Store(stored));
    EXPECT_EQ(read.GetCalcState(CTarvoACalc::kStateFootingBending), 0);
    for (int section = 0; section < 4; ++section)
        for (int side : {0, 1}) EXPECT_EQ(read.GetMomentCheckRoot(section, side)->GetPositionCount(0), 0u);
    // The other kinds keep theirs; a state the file left 0 stays 0.
    EXPECT_EQ(read.GetCalcState(CTarvoACalc::kStateFootingShear), 1);
    EXPECT_EQ(read.GetCalcState(CTarvoACalc::kStateFootingEqShear), 1);
    EXPECT_EQ(read.GetCalcState(CTarvoACalc::kStateQuantities), 0);
    // Stored again, the file holds no level-1 bending roots.
    const Bytes again = Store(read);
    CTarvoACalc reread;
    Load(reread, again);
    EXPECT_EQ(Store(reread), again);
}

// A list a reader drops (tarvo_acalc_load.cpp: a direct foundation's level-2 lists, every family
// none of whose positions is switched on) is written as that reader keeps it, so that the file reads
// back to the bytes it was written with; the open model keeps what it holds (a print placed the
// positions, or the engineer has not calculated them yet).
TEST_F(AbutmentModelRoot, AListAReaderDropsIsWrittenAsDroppedAndTheModelKeepsIt) {
    const struct {
        const char* what;
        int foundation;
        int shear;
        int level1;
        bool switchOff;  // the family's positions all switched off (else one placed, not calculated)
    } cases[] = {
        {"a direct foundation's level-2 bending list, placed by a print", 0, 0, 0, false},
        {"a direct foundation's level-2 shear list, placed by a print", 0, 1, 0, false},
        {"a pile foundation's level-2 bending lists, all switched off", 1, 0, 0, true},
        {"a pile foundation's level-2 shear list, placed and not calculated", 1, 1, 0, false},
        {"level-1 bending lists with the state set and all switched off", 1, 0, 1, true},
        {"level-1 shear lists with the state set and all switched off", 0, 1, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTarvoACalc model;
        Access::Fill(model, {c.foundation, 1});
        if (c.switchOff) {
            model.ForEachFootingCheckRoot(c.shear, c.level1, [](CCheckPositionRoot& root) {
                for (std::size_t i = 0; i < root.GetPositionCount(0); ++i)
                    root.GetPosition(static_cast<std::ptrdiff_t>(i))->SetEnabled(0, 1);
            });
        } else {
            auto placed = c.shear != 0 ? std::unique_ptr<CRcPosition>(std::make_unique<CRcEqShearPosition>())
                                       : std::unique_ptr<CRcPosition>(std::make_unique<CRcEqMomentPosition>());
            CCheckPositionRoot& root = *model.GetFootingCheckRoot(c.shear, 1, 0, c.level1);
            model.ForEachFootingCheckRoot(c.shear, c.level1, [](CCheckPositionRoot& r) { r.DeleteAllPositions(); });
            root.InsertPosition(std::move(placed), -1);
        }
        std::size_t held = 0;
        model.ForEachFootingCheckRoot(c.shear, c.level1, [&](const CCheckPositionRoot& r) { held += r.GetPositionCount(0); });
        ASSERT_GT(held, 0u);

        const Bytes written = Store(model);
        CTarvoACalc read;
        Load(read, written);
        const Bytes again = Store(read);
        EXPECT_EQ(FirstDifference(again, written), written.size())
            << "the file does not read back to its own bytes (sizes " << written.size() << ", " << again.size() << ")";
        EXPECT_FALSE(read.AnyFootingCheckRootOn(c.shear, c.level1));
        std::size_t kept = 0;
        model.ForEachFootingCheckRoot(c.shear, c.level1, [&](const CCheckPositionRoot& r) { kept += r.GetPositionCount(0); });
        EXPECT_EQ(kept, held) << "storing took positions out of the open model";
    }
}

TEST_F(AbutmentModelRoot, ReadingSetsTheGlobalsFromTheOptions) {
    CTarvoACalc stored;
    Access::Fill(stored, {0, 1});  // gravitational units, edition 2, g 9.8
    const Bytes bytes = Store(stored);
    CTarvoACalc read;  // a new model sets SI and edition 4
    ASSERT_EQ(g_UnitSystem, 1);
    Load(read, bytes);
    EXPECT_EQ(g_UnitSystem, 0);
    EXPECT_EQ(g_CodeEdition, 2);
    EXPECT_EQ(g_Gravity, 9.8);
    read.Reset();
    EXPECT_EQ(g_UnitSystem, 1);
    EXPECT_EQ(g_CodeEdition, 4);
    EXPECT_EQ(g_Gravity, 9.80665);
}

// The rule of the program options' page "最小鉄筋量" is the one every member checks and prints
// with: storing the options hands it to the footing's, the parapet's and the wall's material, and the
// footing options' own rule word (where files before 4.00 kept it) no longer decides anything.
TEST_F(AbutmentModelRoot, StoringTheOptionsHandsTheMinimumRebarRuleToEveryMember) {
    struct RuleCase {
        int programRule;
        int footingRule;  // a different word in the footing options, left as it was
    };
    for (const RuleCase& c : {RuleCase{2, 0}, RuleCase{0, 3}, RuleCase{4, 1}, RuleCase{1, 4}, RuleCase{3, 2}}) {
        SCOPED_TRACE(testing::Message() << "program rule " << c.programRule << ", footing word " << c.footingRule);
        CTarvoACalc m;
        m.GetFootingOptionRecord().Set(kFootMinRebarRule, c.footingRule);
        m.GetFootingOptionRecord().Set(kFootMemberState, 1);
        CTarvoOptionInfo options;
        m.GetOptionInfo(options);
        options.m_nMinRebarRule = c.programRule;
        m.SetOptionInfo(options);
        EXPECT_EQ(m.GetFootingMemberRecord().m_material.m_nMinRebarStandard, c.programRule) << "footing";
        EXPECT_EQ(m.GetParapetInfo().m_member.m_material.m_nMinRebarStandard, c.programRule) << "parapet";
        EXPECT_EQ(m.GetWallInfo().m_member.m_material.m_nMinRebarStandard, c.programRule) << "wall";
        EXPECT_EQ(m.GetFootingMemberRecord().m_material.m_nEnvironment, 1) << "the footing options' member state";
        EXPECT_EQ(m.GetFootingOptionRecord().Get(kFootMinRebarRule), c.footingRule);
        // Setting the footing options again keeps the program's rule in the footing's material.
        m.SyncFootingMaterial();
        EXPECT_EQ(m.GetFootingMemberRecord().m_material.m_nMinRebarStandard, c.programRule);
    }
}

// The calculation states, case by case.
TEST_F(AbutmentModelRoot, CalculationStatesAnswerByTheirMaskAndFoundation) {
    using M = CTarvoACalc;
    const struct {
        const char* name;
        int foundation;
        std::vector<std::pair<int, std::int32_t>> states;  // (state index, value) before
        std::int32_t mask, anyFoundation;
        std::int32_t expected;
    } cases[] = {
        {"ground reaction on piles without its int", 1, {}, M::kGroundReaction, 0, 1},
        {"ground reaction of a direct foundation", 0, {}, M::kGroundReaction, 0, 0},
        {"ground reaction set", 0, {{M::kStateGroundReaction, 3}}, M::kGroundReaction, 0, 3},
        {"stability on piles reads the pile int", 1, {{M::kStatePileStability, 1}}, M::kStability, 0, 1},
        {"stability on piles, any foundation, reads the direct int", 1, {{M::kStatePileStability, 1}},
         M::kStability, 1, 0},
        {"direct int read on piles", 1, {{M::kStateDirectStability, 5}}, M::kStability, 1, 5},
        {"direct foundation ignores the pile int", 0, {{M::kStatePileStability, 1}}, M::kStability, 0, 0},
        {"any bit of a mask", 0, {{M::kStateCost, 1}}, M::kQuantities | M::kCost, 0, 1},
        {"bits outside the groups", 0, {{M::kStateCost, 1}}, 0x10 | 0x2000, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTarvoACalc m;
        Access::FoundationType(m) = c.foundation;
        for (auto [index, value] : c.states) Access::State(m, index) = value;
        EXPECT_EQ(m.IsCalcDone(c.mask, c.anyFoundation), c.expected);
    }

    // Setting stability marks the int of the foundation type only.
    CTarvoACalc piles;
    Access::FoundationType(piles) = 1;
    piles.SetCalcDone(M::kStability, 1);
    EXPECT_EQ(piles.GetCalcState(M::kStateDirectStability), 0);
    EXPECT_EQ(piles.GetCalcState(M::kStatePileStability), 1);
    piles.SetCalcDone(M::kStability, 0);
    EXPECT_EQ(piles.GetCalcState(M::kStatePileStability), 0);
    // The wall's and parapet's groups live in their records.
    piles.SetCalcDone(M::kWallShear | M::kParapetBending, 1);
    EXPECT_EQ(piles.GetWallInfo().IsShearDone(), 1);
    EXPECT_EQ(piles.GetParapetInfo().m_nMomentDone, 1);
    EXPECT_EQ(piles.IsCalcDone(M::kWallShear, 0), 1);
    piles.ClearCalcDone(M::kWallShear | M::kParapetBending);
    EXPECT_EQ(piles.IsCalcDone(M::kWallShear | M::kParapetBending, 0), 0);
    EXPECT_EQ(piles.GetCalcState(-1), 0);
    EXPECT_EQ(piles.GetCalcState(9), 0);
}

TEST_F(AbutmentModelRoot, ClearingLevel1BendingEmptiesEveryRootSoTheStoreWritesNone) {
    CTarvoACalc m;
    Access::Fill(m, {0, 1});
    const std::size_t withRoots = Store(m).size();
    m.ClearCalcDone(CTarvoACalc::kFootingBending);
    EXPECT_EQ(m.IsCalcDone(CTarvoACalc::kFootingBending, 0), 0);
    for (int section = 0; section < 4; ++section)
        for (int side : {0, 1}) EXPECT_EQ(m.GetMomentCheckRoot(section, side)->GetPositionCount(0), 0u);
    // The eight bending roots are no longer in the stream, the shear roots still are.
    const Bytes without = Store(m);
    EXPECT_LT(without.size(), withRoots);
    EXPECT_NE(m.IsCalcDone(CTarvoACalc::kFootingShear, 0), 0);
    CTarvoACalc read;
    Load(read, without);
    EXPECT_EQ(Store(read), without);
}

TEST_F(AbutmentModelRoot, OptionsOfVersion0GetRule0AndAreStoredAsVersion1) {
    test_support::LeBytes version0;
    version0.I32(0).I32(3).I32(0).F64(9.8).I32(1).I32(2).I32(3).I32(4);
    CTarvoOptionInfo options;
    options.m_nMinRebarRule = 4;
    test_support::LoadRecord(options, version0);
    EXPECT_EQ(options.m_nMinRebarRule, 0);
    EXPECT_EQ(options.m_nVersion, 1);
    EXPECT_EQ(options.m_nLegacy, (std::array<std::int32_t, 4>{1, 2, 3, 4}));
    test_support::LeBytes version1;
    version1.I32(1).I32(3).I32(0).F64(9.8).I32(1).I32(2).I32(3).I32(4).I32(0);
    EXPECT_EQ(test_support::StoreRecord(options), version1.bytes());
    test_support::ExpectEveryTruncationRefused<CTarvoOptionInfo>(version1);

    // The body options: five ints, the first added with 4.00.
    test_support::LeBytes body;
    body.I32(9).I32(1).I32(2).I32(1).I32(1);
    CTarvoBodyOption read;
    test_support::LoadRecord(read, body);
    CTarvoBodyOption expected;
    expected.m_nReserved = 9;
    expected.m_nStepCount = 1;
    expected.m_nStepPosition = 2;
    expected.m_nAbutmentSide = 1;
    expected.m_nWallThickness = 1;
    EXPECT_EQ(read, expected);
    EXPECT_EQ(test_support::StoreRecord(read), body.bytes());

    // Documents before 3.00: options without a version, the legacy ints before the unit system.
    test_support::LeBytes oldOptions;
    oldOptions.I32(2).I32(5).I32(6).I32(7).I32(8).I32(0).F64(9.81);
    CTarvoOptionInfo old;
    old.m_nMinRebarRule = 2;
    platform::Archive oldAr(oldOptions);
    old.ReadOld(oldAr);
    EXPECT_EQ(oldAr.Remaining(), 0u);
    EXPECT_EQ(old.m_nCodeEdition, 2);
    EXPECT_EQ(old.m_nLegacy, (std::array<std::int32_t, 4>{5, 6, 7, 8}));
    EXPECT_EQ(old.m_nUnitSystem, 0);
    EXPECT_EQ(old.m_dGravity, 9.81);
    EXPECT_EQ(old.m_nMinRebarRule, 0);
    EXPECT_EQ(old.m_nVersion, 1);
    // Documents before 4.00: the body options without their first int.
    test_support::LeBytes oldBody;
    oldBody.I32(1).I32(3).I32(0).I32(1);
    platform::Archive oldBodyAr(oldBody);
    read.ReadOld(oldBodyAr);
    EXPECT_EQ(oldBodyAr.Remaining(), 0u);
    EXPECT_EQ(read.m_nReserved, 0);
    EXPECT_EQ(read.m_nStepCount, 1);
    EXPECT_EQ(read.m_nStepPosition, 3);
    EXPECT_EQ(read.m_nWallThickness, 1);
}

// A new document after an edited one equals the new document of a fresh process, stability
// summaries included (their widths, step height and base shape too).
TEST_F(AbutmentModelRoot, ANewDocumentAfterAnEditedOneEqualsAFreshOne) {
    const Bytes fresh = [] {
        CTarvoACalc m;
        return Store(m);
    }();
    CTarvoACalc m;
    Access::Fill(m, {1, 2});
    Access::Basic(m, 1).m_dStepHeight = 1.5;
    Load(m, Store(m));  // an opened document
    m.Reset();
    EXPECT_EQ(Access::Basic(m, 0).m_dB, 0.0);
    EXPECT_EQ(Access::Basic(m, 1).m_dStepHeight, 0.0);
    EXPECT_EQ(Access::Basic(m, 1).m_nBaseShape, 0);
    EXPECT_EQ(m.GetFileVersion(), 0);
    EXPECT_EQ(Store(m), fresh);
    EXPECT_EQ(g_UnitSystem, 1);
}

// Option ints out of their ranges reach no table or array beyond its end: the document reads, the
// bounded accessors answer their fallbacks, and storing keeps the values as read.
TEST_F(AbutmentModelRoot, OutOfRangeOptionIntsReadWithoutAReadOutOfBounds) {
    CTarvoACalc stored;
    Access::Fill(stored, {1, 2});
    Bytes bytes = Store(stored);
    const auto put = [&bytes](std::size_t offset, std::int32_t value) { std::memcpy(&bytes[offset], &value, 4); };
    // Offsets in the layout: nine states (0), options (36: edition 40, units 44, rule 72), foundation
    // type 76, re-check flag 80, body options 84..103, weights 104, coefficients 192, soil block 288.
    put(0, 42);
    put(32, -7);
    put(40, 17);
    put(44, 5);
    put(72, 99);
    put(76, 3);
    put(88, 6);      // step count
    put(92, 7);      // step position
    put(96, -3);     // abutment side
    put(100, 5);     // wall thickness type
    put(288, 8);     // surcharge shape
    put(292, 7);     // range considered
    put(312, 9);     // inertia option
    CTarvoACalc read;
    StepRecorder recorder;
    read.SetPostLoadCalculations(&recorder);
    Load(read, bytes);
    EXPECT_EQ(Store(read), bytes);
    EXPECT_EQ(read.GetStepDirection(), 1);  // an option outside 0..3 counts as 1
    EXPECT_EQ(read.GetPileArrangement().GetAxisLength(0), 11.0);
    EXPECT_EQ(read.GetCalcState(0), 42);
    EXPECT_EQ(read.IsCalcDone(CTarvoACalc::kGroundReaction, 0), 1);  // type 3 counts as piles
    EXPECT_EQ(read.GetMomentCheckRoot(4, 0), nullptr);
    EXPECT_EQ(read.GetMomentCheckRoot(0, 2), nullptr);
    EXPECT_EQ(read.GetShearCheckRoot(-1, 0), nullptr);
    EXPECT_EQ(read.GetEqMomentCheckRoot(2, 0), nullptr);
    EXPECT_EQ(read.GetEqShearCheckRoot(0, -1), nullptr);
    EXPECT_EQ(read.FindSafetyResult(0, 1), nullptr);
    EXPECT_EQ(read.FindSafetyResult(7, -1), nullptr);
    EXPECT_EQ(read.GetPrintOrder().GetRecord(10), nullptr);
}

// The framework creates the model by its class name; the class record is versionable with schema 1.
TEST_F(AbutmentModelRoot, TheRunTimeClassCreatesANewModel) {
    const platform::RuntimeClass* record = platform::RuntimeClass::Find("CTarvoACalc");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsVersionable());
    EXPECT_EQ(record->schema & 0xFFFFu, 1u);
    std::unique_ptr<platform::PersistentObject> created = record->create();
    auto* model = dynamic_cast<CTarvoACalc*>(created.get());
    ASSERT_NE(model, nullptr);
    CTarvoACalc fresh;
    EXPECT_EQ(Store(*model), Store(fresh));
}

TEST_F(AbutmentModelRoot, ADocumentCutShortOrOfAnOlderLayoutIsRefused) {
    CTarvoACalc stored;
    Access::Fill(stored, {1, 2});
    const Bytes bytes = Store(stored);
    for (std::size_t length = 0; length < bytes.size(); length += 97) {
        CTarvoACalc read;
        platform::Archive ar(std::span<const std::uint8_t>(bytes).first(length));
        read.SetFileVersion(406);
        EXPECT_THROW(read.Serialize(ar), platform::ArchiveException) << "cut at " << length;
    }
    // The stream of today's layout does not fit the layout of 2.99 it is read by: refused, never
    // misread.
    CTarvoACalc read;
    platform::Archive ar(bytes);
    read.SetFileVersion(299);
    EXPECT_THROW(read.Serialize(ar), platform::ArchiveException);
}

}  // namespace
}  // namespace abutment
