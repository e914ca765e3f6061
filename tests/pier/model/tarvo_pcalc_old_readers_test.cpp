// The model root's readers of older documents, each fed the bytes of its old layout at the file
// version that selects it: where every old value lands, which result classes the old records
// become, and the renumbering of the report's chapters.

#include "pier/model/tarvo_pcalc.h"

#include "pier/model/loads/calc_case_info.h"
#include "pier/model/loads/old_calc_case_info.h"
#include "pier/model/seismic/horizont_endurance_info.h"
#include "pier/model/stability/safety_old_records.h"
#include "platform/core/archive.h"
#include "support/globals_scope.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tarvo_pcalc_old_readers_test {

using namespace pier;
using test_support::LeBytes;
using test_support::StoreRecord;

// Fixture for the reader tests. A test builds the bytes of one old layout by hand, runs the
// model's reader over them at the version that selects that layout, and then looks at where the
// values ended up in the model.
class OldReaders : public testing::Test {
protected:
    // Runs one reader at the given file version over the bytes, which it must read to their end.
    void Read(int version, const LeBytes& bytes, const std::function<void(platform::Archive&)>& reader) {
        // The version has to be set before the reader runs, because the readers choose their
        // layout by the file version the model holds, not by anything in the bytes.
        model.SetFileVersion(version);
        platform::Archive ar(bytes);
        reader(ar);
        // A reader that takes one field too few would still fill the earlier fields correctly and
        // would only upset whatever follows in a real document. Demanding that nothing is left
        // catches this here.
        EXPECT_EQ(ar.Remaining(), 0u) << "bytes left at version " << version;
    }
    // Puts a record into the byte stream as its own serialization writes it, so records whose
    // layout has not changed need no hand-written bytes. It returns the same stream, which lets
    // calls be nested: the inner call appends first.
    template <class Record>
    static LeBytes& Append(LeBytes& b, Record& record) {
        for (std::uint8_t byte : StoreRecord(record)) b.U8(byte);
        return b;
    }

    // Members are built in declaration order and destroyed in reverse, so this scope is open
    // before the model is constructed and closes after the model is gone.
    test_support::GlobalsScope restoreGlobals;
    CTarvoPCalc model;
};

// ---- the first earth-pressure record behind the step ----

TEST_F(OldReaders, BeforeVersion200TheStepEarthPressureComesFromItsOldLayout) {
    // (a, b) → wall-friction rule, and the old method renumbered into today's active/passive rule.
    const struct {
        // The second flag outranks the first: (0, 1) and (1, 1) both give rule 2, while (1, 0)
        // gives 1. Old methods 0, 1 and 2 become 3, 2 and 1, that is 3 minus the old number, and
        // the out-of-range 7 falls to 0.
        std::int32_t a, b, rule, oldMethod, activePassiveRule;
    } cases[] = {{0, 0, 0, 0, 3}, {1, 0, 1, 1, 2}, {0, 1, 2, 2, 1}, {1, 1, 2, 7, 0}};
    for (const auto& c : cases) {
        // Each turn starts again from new data, so that a value read in the turn before cannot
        // satisfy the checks of this one.
        model.InitNewData();
        CTarvoOptionInfo options;
        options.m_nOldEarthPressMethod = c.oldMethod;
        // The input method is not among the old bytes. The switch in the options supplies it,
        // hence the expected input method 1 below. The options must therefore be in the model
        // before the reader is called.
        options.m_nOldEarthPressSwitch = 1;
        model.SetOptionInfo(options);
        LeBytes b;
        // Common part of the record: the two flags, then α = 5, H = 3.5, the second value of the
        // first block = 0.7, φ = 30 and C = 2.
        b.I32(c.a).I32(c.b).F64(5.0).F64(3.5).F64(0.7).F64(30.0).F64(2.0);
        b.F64(10.0).F64(10.0).F64(0.9).F64(0.3);    // ordinary: q, δ, k (dropped), KA
        b.F64(5.0).F64(15.0).F64(0.15).F64(0.45);   // seismic: q, δ, kH, KEA
        b.F64(1.1).F64(20.0).F64(3.0);              // active: y, Ph, Pv
        b.F64(0.9).F64(40.0).F64(0.5);              // passive
        // 199 is the last version below the limit of 200, so it picks the old layout at its upper
        // edge.
        Read(199, b, [&](platform::Archive& ar) { model.ReadStepEarthPressure(ar); });

        const CEarthPressInfo& r = *model.GetStepEarthPressRecord(0);
        EXPECT_EQ(r.m_nWallFrictionRule, c.rule);
        EXPECT_EQ(r.m_nActivePassiveRule, c.activePassiveRule);
        EXPECT_EQ(r.m_nInputMethod, 1);
        EXPECT_EQ(r.m_dAlpha, 5.0);
        EXPECT_EQ(r.m_dH, 3.5);
        EXPECT_EQ(r.m_blocks[0].m_dValue2, 0.7);
        EXPECT_EQ(r.m_dPhi, 30.0);
        EXPECT_EQ(r.m_dC, 2.0);
        EXPECT_EQ(r.m_dQ, 10.0);
        EXPECT_EQ(r.m_dQSeismic, 5.0);
        EXPECT_EQ(r.m_dDeltaActive, 10.0);
        EXPECT_EQ(r.m_dDeltaActiveSeismic, 15.0);
        // The coefficient comes from the third value of the seismic group, 0.15. The value in the
        // same place of the ordinary group, 0.9, is the one that is dropped.
        EXPECT_EQ(r.m_dKh[0], 0.15);
        EXPECT_EQ(r.m_dK[CEarthPressInfo::kKA][0], 0.3);
        EXPECT_EQ(r.m_dK[CEarthPressInfo::kKEA][0], 0.45);
        // The old layout has a single active and a single passive triple, with no separate seismic
        // values. The reader has to write each triple to both the ordinary and the seismic input,
        // so both passes expect the same numbers.
        for (int seismic = 0; seismic < 2; ++seismic) {
            const CEpInputInfo& active = r.m_input[static_cast<std::size_t>(CEarthPressInfo::KindOf(0, seismic))];
            const CEpInputInfo& passive = r.m_input[static_cast<std::size_t>(CEarthPressInfo::KindOf(1, seismic))];
            EXPECT_EQ(active.m_dY[0], 1.1);
            EXPECT_EQ(active.m_dPh[0], 20.0);
            EXPECT_EQ(active.m_dPv[0], 3.0);
            EXPECT_EQ(passive.m_dY[0], 0.9);
            EXPECT_EQ(passive.m_dPh[0], 40.0);
            EXPECT_EQ(passive.m_dPv[0], 0.5);
            EXPECT_EQ(active.m_dPh[1], 0.0) << "the buoyancy column stays";
        }
        // The load width rule and the two soil weights have no place in the old bytes. The weights
        // must equal the step soil weights the model holds, so they are compared with the model
        // and not with fixed numbers.
        EXPECT_EQ(r.m_nLoadWidthRule, 1);
        EXPECT_EQ(r.m_dGamma, model.GetUnitWeight().m_dStepSoil);
        EXPECT_EQ(r.m_dGammaSubmerged, model.GetUnitWeight().m_dStepSoilSubmerged);
    }
}

// The same record bytes are read at 306 and 307, the two sides of the limit. At 306 the stored
// rule 2 and method 2 give way to the options' 1 and 0; at 307 they stand. The old method 1 is
// taken over unchanged here, whereas before version 200 the same 1 becomes rule 2.
TEST_F(OldReaders, Before307TheRuleAndInputMethodOfTheStepEarthPressureComeFromTheOptions) {
    CEarthPressInfo stored{0, 0, 10.0};
    stored.m_nActivePassiveRule = 2;
    stored.m_nInputMethod = 2;
    stored.m_dPhi = 35.0;
    for (const auto& [version, rule, method] : {std::tuple{306, 1, 0}, std::tuple{307, 2, 2}}) {
        model.InitNewData();
        CTarvoOptionInfo options;
        options.m_nOldEarthPressMethod = 1;
        options.m_nOldEarthPressSwitch = 0;
        // The options are set at 307 as well, which shows that from this version on they no longer
        // override what the record holds.
        model.SetOptionInfo(options);
        LeBytes b;
        Append(b, stored);
        Read(version, b, [&](platform::Archive& ar) { model.ReadStepEarthPressure(ar); });
        EXPECT_EQ(model.GetStepEarthPressRecord(0)->m_nActivePassiveRule, rule) << version;
        EXPECT_EQ(model.GetStepEarthPressRecord(0)->m_nInputMethod, method) << version;
        // φ comes from the record at both versions: the options replace the rule and the input
        // method, not the rest of the record.
        EXPECT_EQ(model.GetStepEarthPressRecord(0)->m_dPhi, 35.0) << version;
    }
}

// ---- load cases and arbitrary loads ----

CCalcCaseInfo OldCase(const char* name) {
    CCalcCaseInfo old;
    old.m_strName = name;
    // A distinct factor, looked up again after the conversion to show that more than the name is
    // carried over.
    old.m_dIncreaseFactor = 1.5;
    return old;
}

// Collects the names of one direction's cases in list order, so a test can compare count, order
// and content in one step. On the way it checks that each case has today's class.
std::vector<std::string> CaseNames(const CTarvoPCalc& model, int direction) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < model.GetCalcCaseCount(direction); ++i) {
        const CTarvoCalcCaseBase* c = model.GetCalcCase(direction, static_cast<std::ptrdiff_t>(i));
        EXPECT_NE(dynamic_cast<const CTarvoCalcCaseInfo*>(c), nullptr);
        names.push_back(c->m_strName);
    }
    return names;
}

// Three layouts of the same two lists, bridge axis first and then across. The cases A, B and C
// come from old records and must be converted; D is already of today's class and is read as it is.
TEST_F(OldReaders, OldLoadCasesOfEachLayoutBecomeTodaysCases) {
    CCalcCaseInfo a = OldCase("A"), b = OldCase("B"), c = OldCase("C");
    CTarvoCalcCaseInfo current;
    current.m_strName = "D";

    // Before 3.00: an unused int, the count and the records with no class.
    LeBytes v250;
    // Both directions have their own unused int and count. The 99 stands in the place of the
    // unused int, so a reader that took it for the count would go wrong at once.
    Append(Append(v250.I32(99).U16(2), a), b);
    Append(v250.I32(99).U16(1), c);
    // 3.00 to 3.03: object lists of the old case class.
    LeBytes v300;
    // An object list names a class the first time one of its objects appears and afterwards refers
    // to it by its index, here 1. The second list uses the same index, since the class table runs
    // through the whole archive and does not start anew with each list.
    Append(Append(v300.U16(2).NewClass(1, "CCalcCaseInfo"), a).OldClass(1), b);
    Append(v300.U16(1).OldClass(1), c);
    // 3.04 to 4.10: object lists of today's case class.
    LeBytes v304;
    Append(v304.U16(1).NewClass(0, "CTarvoCalcCaseInfo"), current);
    // An empty list is just its count of zero, with no class entry.
    v304.U16(0);

    const struct {
        int version;
        const LeBytes& bytes;
        std::vector<std::string> axis, across;
    } layouts[] = {{250, v250, {"A", "B"}, {"C"}}, {300, v300, {"A", "B"}, {"C"}}, {304, v304, {"D"}, {}}};
    for (const auto& layout : layouts) {
        // A case left in the second direction before each read. At 304 that list is empty in the
        // file, so the expected empty result holds only if the reader clears the cases held and
        // does not add to them.
        model.AddCalcCase(1, std::make_unique<CTarvoCalcCaseInfo>());
        Read(layout.version, layout.bytes, [&](platform::Archive& ar) { model.ReadOldCalcCases(ar); });
        EXPECT_EQ(CaseNames(model, 0), layout.axis) << layout.version;
        EXPECT_EQ(CaseNames(model, 1), layout.across) << layout.version;
    }
    // The converted case keeps the old case's fields.
    Read(250, v250, [&](platform::Archive& ar) { model.ReadOldCalcCases(ar); });
    // Index 1 of the bridge axis is B, the second record, so the factor was read from the right
    // place and not merely from the start of the list.
    EXPECT_EQ(model.GetCalcCase(0, 1)->m_dIncreaseFactor, 1.5);
}

// A count is checked against the bytes left before objects are made for it. Without that, a
// damaged count of 65534 would create cases in bulk before the reader noticed the end of the data.
TEST_F(OldReaders, AnOldCaseCountBeyondTheFileIsRefusedBeforeAnythingIsMade) {
    LeBytes b;
    // The unused int, then the count 0xFFFE = 65534, then 300 bytes, far too few for so many
    // records. In the MFC count format 0xFFFF announces a longer count, so 0xFFFE is the largest
    // that the 16-bit word can state by itself.
    b.I32(0).U16(0xFFFE).Zeros(300);
    // The version is set directly and the Read helper is not used, as it expects the bytes to be
    // read to their end, which a refused document does not do.
    model.SetFileVersion(250);
    platform::Archive ar(b);
    try {
        model.ReadOldCalcCases(ar);
        // Reached only if the reader returns without throwing. The try block takes the place of
        // EXPECT_THROW because the cause inside the exception is checked too.
        ADD_FAILURE() << "accepted";
    } catch (const platform::ArchiveException& e) {
        EXPECT_EQ(e.cause(), platform::ArchiveException::Cause::EndOfFile);
    }
}

TEST_F(OldReaders, ArbitraryLoadsBefore300StandBehindAnUnusedIntAndReplaceTheLoadsHeld) {
    CAnyloadList list;
    CAnyloadInfo load;
    load.m_strName = "Load";
    list.AddAnyload(load);
    for (int version : {299, 300}) {
        // The model holds a load before each read, and in the second turn also the one read in the
        // first. Index 1 must be missing afterwards, which shows that the list is replaced and not
        // extended.
        model.AddAnyload(CAnyloadInfo());
        LeBytes b;
        // The int stands in front of the list only below 300. Its value of -5 would make no sense
        // as a count, so mistaking one layout for the other cannot pass unnoticed.
        if (version < 300) b.I32(-5);
        Append(b, list);
        Read(version, b, [&](platform::Archive& ar) { model.ReadAnyloads(ar); });
        CAnyloadInfo read;
        ASSERT_TRUE(model.GetAnyload(read, 0)) << version;
        EXPECT_EQ(read.m_strName, "Load");
        EXPECT_FALSE(model.GetAnyload(read, 1)) << version;
    }
}

// ---- stability input and level-2 superstructure weights ----

TEST_F(OldReaders, DirectFoundationDataBefore200TakeTheirOldPlaces) {
    // A reference into the model, so the checks after the read see the new values without fetching
    // the record again.
    CTarvoSafetyDirectInfo& data = model.GetSafetyDirectInfo();
    // Fields the old layout lacks keep these.
    data.m_nOption13 = 77;
    data.m_dNu = -0.7;
    data.m_dQo = 7.0;
    data.m_dSurchargeWeight = 17.0;
    data.m_dSurchargeWeightSubmerged = 7.5;
    data.m_dGamma = 0.9;
    LeBytes b;
    // The options are numbered 100 to 119 by their old position, so a wrong value in a check also
    // tells which old field landed there.
    for (std::int32_t o = 0; o < 20; ++o) b.I32(100 + o);
    // Ten values in two groups of five, ordinary and then seismic. Each starts with the allowable
    // Qa and ends with Fc: 610 to 3.2, then 910 to 2.2.
    for (double v : {610.0, 1.6, 6.5, 3.1, 3.2, 910.0, 1.3, 3.5, 2.1, 2.2}) b.F64(v);
    // As with the options, 1000 + g tells the old position: 1007 is g7. The jump from 1004 to 1007
    // in the checks below is the two dropped values, g5 and g6.
    for (int g = 0; g < 14; ++g) b.F64(1000.0 + g);
    // Two slopes of four values each, β first and H2 last: 10 to 1.5 for the first slope and 20 to
    // 1.6 for the second.
    for (double v : {10.0, 1.0, 0.5, 1.5, 20.0, 2.0, 0.6, 1.6}) b.F64(v);
    Read(199, b, [&](platform::Archive& ar) { model.ReadDirectFoundationData(ar); });

    // Fields 2 to 12 take o0 to o10, 14 to 20 take o11 to o17, 22 and 23 take o18 and o19.
    const std::int32_t ints[] = {data.m_nSlopePosition, data.m_nBaseShape, data.m_nLevelCapacityMethod,
                                 data.m_nSlopeCapacityMethod, data.m_nLevelOnSlopeMethod, data.m_nBearingFactorInput,
                                 data.m_nSlopeFactorGraph, data.m_nStepBackSlope, data.m_nSizeEffectFixed,
                                 data.m_nSlidingBaseWidth, data.m_nLiveLoadRule, data.m_bSlopeAngleCorrection,
                                 data.m_bEmbedmentIncrease, data.m_bDeadLoadBuoyancy, data.m_bCrossEccentricity,
                                 data.m_bStepReactionCorrection, data.m_bStepSurfaceCheck, data.m_bDeadLoadOverload,
                                 data.m_bRecalcEarthPressure, data.m_bBearingCapacityCheck};
    // The array lists today's fields in the order of the old options, so the index o is the old
    // position and 100 + o the value written there.
    for (std::size_t o = 0; o < std::size(ints); ++o) EXPECT_EQ(ints[o], 100 + static_cast<int>(o)) << "o" << o;
    // Today's field 13 lies between the places of o10 and o11. It must keep its 77, as a reader
    // that filled the fields without a gap would put 111 here.
    EXPECT_EQ(data.m_nOption13, 77);
    // Neither of these two is in the bytes, and both must be 1 after an old document is read.
    EXPECT_EQ(data.m_nOption21, 1);
    EXPECT_EQ(data.m_nFactorGraph, 1);
    EXPECT_EQ(data.m_ordinaryAllow.m_dQa, 610.0);
    EXPECT_EQ(data.m_ordinaryAllow.m_dFc, 3.2);
    EXPECT_EQ(data.m_seismicAllow.m_dQa, 910.0);
    EXPECT_EQ(data.m_seismicAllow.m_dEccentricityDivisor, 3.5);
    EXPECT_EQ(data.m_seismicAllow.m_dFc, 2.2);
    // g0..g13: λ, μ, Co, Bo, cohesion ratio, two dropped, the bearing pair, the further value, φ, C,
    // tan φB, C_B.
    EXPECT_EQ(data.m_dLambda, 1000.0);
    EXPECT_EQ(data.m_dMu, 1001.0);
    EXPECT_EQ(data.m_dCo, 1002.0);
    EXPECT_EQ(data.m_dBo, 1003.0);
    EXPECT_EQ(data.m_dCohesionRatio, 1004.0);
    EXPECT_EQ(data.m_dBearingWeight, 1007.0);
    EXPECT_EQ(data.m_dBearingWeightSubmerged, 1008.0);
    EXPECT_EQ(data.m_dGroundValue40, 1009.0);
    EXPECT_EQ(data.m_dPhi, 1010.0);
    EXPECT_EQ(data.m_dC, 1011.0);
    EXPECT_EQ(data.m_dTanPhiB, 1012.0);
    EXPECT_EQ(data.m_dCB, 1013.0);
    // From here on the values set before the read. The old layout has no place for them, so the
    // reader must leave them alone and not reset them.
    EXPECT_EQ(data.m_dNu, -0.7);
    EXPECT_EQ(data.m_dQo, 7.0);
    EXPECT_EQ(data.m_dSurchargeWeight, 17.0);
    EXPECT_EQ(data.m_dSurchargeWeightSubmerged, 7.5);
    EXPECT_EQ(data.m_dGamma, 0.9);
    EXPECT_EQ(data.m_slopes[0].m_dBeta, 10.0);
    EXPECT_EQ(data.m_slopes[0].m_dH2, 1.5);
    EXPECT_EQ(data.m_slopes[1].m_dBeta, 20.0);
    EXPECT_EQ(data.m_slopes[1].m_dH2, 1.6);
}

// Builds a weight record that is told apart by its WU pair. The first element of each pair belongs
// to motion type one and the second to type two; the other values are fixed.
CEqLV2SuperStructWeightInfo Weight(double wu, double typeTwoWU) {
    CEqLV2SuperStructWeightInfo w;
    w.m_nDeadLoadCase = 1;
    w.m_strCaseName = "D";
    w.m_dWU = {wu, typeTwoWU};
    w.m_dHU = {1.0, 2.0};
    w.m_dKhcF = {0.7, 0.8};
    return w;
}

TEST_F(OldReaders, LevelTwoSuperstructureWeightsOfEachLayout) {
    // Looks the record up on each use, so the blocks below always see what the latest read left in
    // the model.
    auto weight = [&](int d, int i) -> const CEqLV2SuperStructWeightInfo& { return model.GetLevel2SuperWeight(d, i); };
    // 4.07 on: four records of their own.
    {
        // Stored direction by direction: (0,0), (0,1), (1,0), (1,1). Weight(5, 6), the third, is
        // therefore the first record of the second direction.
        std::array<CEqLV2SuperStructWeightInfo, 4> stored{Weight(1, 2), Weight(3, 4), Weight(5, 6), Weight(7, 8)};
        LeBytes b;
        for (auto& w : stored) Append(b, w);
        Read(407, b, [&](platform::Archive& ar) { model.ReadLevel2SuperWeights(ar); });
        EXPECT_EQ(weight(0, 1).m_dWU, (std::array<double, 2>{3, 4}));
        EXPECT_EQ(weight(1, 0).m_dWU, (std::array<double, 2>{5, 6}));
        EXPECT_EQ(weight(1, 1).m_dWU, (std::array<double, 2>{7, 8}));
    }
    // 3.05 to 4.06: one record per direction, the second a copy of it.
    {
        // One record per direction: 10/20 must appear at both indices of direction 0, and 30/40 at
        // both indices of direction 1.
        CEqLV2SuperStructWeightInfo first = Weight(10, 20), second = Weight(30, 40);
        LeBytes b;
        Append(Append(b, first), second);
        Read(305, b, [&](platform::Archive& ar) { model.ReadLevel2SuperWeights(ar); });
        EXPECT_EQ(weight(0, 0).m_dWU, (std::array<double, 2>{10, 20}));
        EXPECT_EQ(weight(0, 1).m_dWU, (std::array<double, 2>{10, 20}));
        EXPECT_EQ(weight(1, 1).m_dWU, (std::array<double, 2>{30, 40}));
        EXPECT_EQ(weight(1, 1).m_dKhcF, (std::array<double, 2>{0.7, 0.8}));
    }
    // 2.00 to 3.04: the horizontal-capacity record; both motion types alike, Me 0.
    {
        CHorizontEnduranceInfo old;
        // The old record has single numbers where today's has a pair per motion type, so 100
        // becomes {100, 100}. It is indexed by direction, and both of today's records of that
        // direction are filled from it.
        old.m_data[0].m_dWU = 100.0;
        old.m_data[0].m_dKhcF = 0.6;
        old.m_data[1].m_dWU = 200.0;
        old.m_data[1].m_strCaseName = "X";
        // Me is not in the old record. A value other than zero is set first, so that the expected
        // zeros prove that the reader clears it.
        model.GetLevel2SuperWeight(1, 0).m_dMe = {9.0, 9.0};
        LeBytes b;
        Append(b, old);
        Read(250, b, [&](platform::Archive& ar) { model.ReadLevel2SuperWeights(ar); });
        EXPECT_EQ(weight(0, 0).m_dWU, (std::array<double, 2>{100, 100}));
        EXPECT_EQ(weight(0, 1).m_dKhcF, (std::array<double, 2>{0.6, 0.6}));
        EXPECT_EQ(weight(1, 1).m_dWU, (std::array<double, 2>{200, 200}));
        EXPECT_EQ(weight(1, 0).m_dMe, (std::array<double, 2>{0, 0}));
        EXPECT_EQ(weight(1, 1).m_strCaseName, "X");
    }
}

// Before version 200 the file holds a case number and no name. The number counts from 0, so 1
// means the second case, and the name is looked up among the cases already in the model. If there
// is no such case, the name held before stays.
TEST_F(OldReaders, LevelTwoWeightsBefore200NameTheirCaseWhenItExists) {
    auto axisCase = std::make_unique<CTarvoCalcCaseInfo>();
    axisCase->m_strName = "first";
    model.AddCalcCase(0, std::move(axisCase));
    auto second = std::make_unique<CTarvoCalcCaseInfo>();
    second->m_strName = "second";
    model.AddCalcCase(0, std::move(second));
    for (int d = 0; d < 2; ++d) {
        // Values to compare with afterwards: the name stays where the case is missing, HU stays as
        // the layout has none, and KhcG is set to zero.
        CEqLV2SuperStructWeightInfo& w = model.GetLevel2SuperWeight(d, 0);
        w.m_strCaseName = "kept";
        w.m_dHU = {1.5, 2.5};
        w.m_dKhcG = {0.3, 0.3};
    }
    LeBytes b;
    b.I32(1).F64(500.0).F64(1).F64(2).F64(3).F64(4).F64(5);  // case 1 of the bridge axis exists
    b.I32(1).F64(600.0).F64(1).F64(2).F64(3).F64(4).F64(5);  // the perpendicular list is empty
    Read(199, b, [&](platform::Archive& ar) { model.ReadLevel2SuperWeights(ar); });
    const auto& axis = model.GetLevel2SuperWeight(0, 0);
    EXPECT_EQ(axis.m_nDeadLoadCase, 1);
    EXPECT_EQ(axis.m_strCaseName, "second");
    EXPECT_EQ(axis.m_dWU, (std::array<double, 2>{500, 500}));
    EXPECT_EQ(axis.m_dHU, (std::array<double, 2>{1.5, 2.5}));
    EXPECT_EQ(axis.m_dKhcG, (std::array<double, 2>{0, 0}));
    // The second record of the direction follows the first, including the name found through the
    // case number.
    EXPECT_EQ(model.GetLevel2SuperWeight(0, 1).m_strCaseName, "second");
    EXPECT_EQ(model.GetLevel2SuperWeight(1, 0).m_strCaseName, "kept");
    EXPECT_EQ(model.GetLevel2SuperWeight(1, 1).m_dWU, (std::array<double, 2>{600, 600}));
}

// ---- stability results before 3.04 ----

TEST_F(OldReaders, OldStabilityResultsBecomeResultsOfTheFoundationTheirVersionKnew) {
    CTarvoSafeInfoOld oldest;
    CTarvoSafetyInfo info;
    CTarvoSafetyInfoV3 v3;
    LeBytes v200, v210, v300;
    // Oldest layout: a count and bare records with no class entries. The two later ones are object
    // lists, where the second object refers to the class named by the first.
    Append(Append(v200.U16(2), oldest), oldest);
    Append(v210.U16(1).NewClass(0, "CTarvoSafetyInfo"), info);
    Append(Append(v300.U16(2).NewClass(0, "CTarvoSafetyInfoV3"), v3).OldClass(1), v3);
    const struct {
        int version;
        const LeBytes& bytes;
        std::function<void(platform::Archive&)> read;
        std::int32_t foundationType, resultType, count;
    } cases[] = {
        {199, v200, [&](platform::Archive& ar) { model.ReadSafetyResultsV200(ar, 1); }, 1, 0, 2},
        {250, v210, [&](platform::Archive& ar) { model.ReadSafetyResultsV210(ar, 1); }, 1, 0, 1},
        {300, v300, [&](platform::Archive& ar) { model.ReadSafetyResultsV300(ar, 1); }, 0, 0, 2},
        {300, v300, [&](platform::Archive& ar) { model.ReadSafetyResultsV300(ar, 1); }, 1, 1, 2},
    };
    // The results from the two older layouts have type 0 even though the model is set to
    // foundation type 1. For version 300 the same bytes give type 0 or 1, following the model's
    // setting, so that setting must be in place before the results are read.
    for (const auto& c : cases) {
        // The model is shared by the turns, so the results of the last one are removed before
        // counting those of the next.
        model.RemoveSafetyResults();
        model.SetFoundationType(c.foundationType);
        Read(c.version, c.bytes, c.read);
        // An assertion that ends the test, since the loop below fetches results by index up to
        // this count.
        ASSERT_EQ(model.GetSafetyResultCount(1), c.count) << c.version;
        EXPECT_EQ(model.GetSafetyResultCount(0), 0);
        // The count is also kept in the basic data of the direction and must agree with the number
        // of results held.
        EXPECT_EQ(model.GetSafetyBasicInfo(1).m_nResultCount, c.count);
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(model.GetSafetyResult(1, i)->GetFoundationType(), c.resultType) << c.version;
    }
}

TEST_F(OldReaders, AnOldStabilityResultCountBeyondTheFileIsRefused) {
    LeBytes b;
    // A count of 65534 with 64 bytes behind it. The reader has to throw and must not go on
    // creating results.
    b.U16(0xFFFE).Zeros(64);
    model.SetFileVersion(199);
    platform::Archive ar(b);
    EXPECT_THROW(model.ReadSafetyResultsV200(ar, 0), platform::ArchiveException);
}

// ---- page format and print order ----

TEST_F(OldReaders, OldChaptersAreRenumbered) {
    // The entry for a chapter is at index chapter + 1, as the list starts with -1, the end of a
    // chain. Old 3, 4, 5, 6 and 7 become 8, 6, 7, 9 and 10. Numbers from 8 on stay, so 3 and 8
    // both give 8.
    const int expected[] = {-1, 0, 1, 2, 8, 6, 7, 9, 10, 8, 9, 10};
    for (int chapter = -1; chapter <= 10; ++chapter)
        EXPECT_EQ(CTarvoPCalc::MapOldChapter(chapter), expected[chapter + 1]) << chapter;
}

// One print-order record: six ints, of which the tests vary the selection flag, the next chapter
// and the detail flag. A next of -1 ends the chain.
LeBytes& AppendItem(LeBytes& b, std::int32_t selected, std::int32_t next, std::int32_t detail) {
    return b.I32(0).I32(selected).I32(1).I32(next).I32(0).I32(detail);
}

TEST_F(OldReaders, Before401EightChaptersAreReadInTheOldNumbering) {
    // Chapters 3, 4 and 5 of today's numbering have no record in such a file.
    for (int chapter : {3, 4, 5}) model.GetPrintOrder().GetRecord(chapter)->m_bDetail = 7;
    CPrintFormInfo form;
    form.m_dTopMargin = 21.0;
    LeBytes b;
    // The int behind the page format is the head of the chain, in the old numbering like the links
    // in the records.
    Append(b, form).I32(3);  // old chain 3 → 0 → 4
    for (int old = 0; old < 8; ++old) {
        const std::int32_t next = old == 3 ? 0 : old == 0 ? 4 : -1;
        // Chapter 6 alone gets detail 0, so its renumbered record can be recognised below.
        AppendItem(b, old == 0 || old == 3 || old == 4 ? 1 : 0, next, old == 6 ? 0 : 1);
    }
    Read(400, b, [&](platform::Archive& ar) { model.ReadPrintSettings(ar); });
    EXPECT_EQ(model.GetPrintForm().m_dTopMargin, 21.0);
    EXPECT_EQ(model.GetPrintOrder().GetHead(), 8);
    // Old 3 → 0 → 4 turns into 8 → 0 → 6. Head, record places and links all have to be renumbered;
    // leaving out one of them would break the chain.
    EXPECT_EQ(model.GetPrintOrder().Chapters(), (std::vector<int>{8, 0, 6}));
    EXPECT_EQ(model.GetPrintOrder().GetRecord(8)->m_nNext, 0);
    EXPECT_EQ(model.GetPrintOrder().GetRecord(9)->m_bDetail, 0) << "old chapter 6";
    for (int chapter : {3, 4, 5}) EXPECT_EQ(model.GetPrintOrder().GetRecord(chapter)->m_bDetail, 7) << chapter;
}

TEST_F(OldReaders, AnOldPrintOrderThatRunsInACircleIsADamagedDocument) {
    CPrintFormInfo form;
    LeBytes b;
    Append(b, form).I32(0);
    // Chapters 0 and 3 point at each other. Following such a chain would never come to an end, so
    // the reader must detect the circle and throw.
    for (int old = 0; old < 8; ++old) AppendItem(b, 1, old == 0 ? 3 : old == 3 ? 0 : -1, 1);
    model.SetFileVersion(400);
    platform::Archive ar(b);
    EXPECT_THROW(model.ReadPrintSettings(ar), platform::ArchiveException);
}

TEST_F(OldReaders, ThePageFormatBefore209HoldsThePrintOrderHead) {
    // Three values the old page format does not hold, set to something unusual. The checks at the
    // end expect fixed values in their place, so the reader resets them and does not keep what was
    // there.
    model.GetPrintForm().m_dLinePitch = 15.0;
    model.GetPrintForm().m_nFrameWidth = 3;
    model.GetPrintForm().m_bodyFont = CUseFontInfo("Other", 120);
    LeBytes b;
    // The head of the print order stands second, inside the page format, and not behind it as in
    // the later layouts. Old chapter 4 must come out as head 6.
    b.I32(1).I32(4);                 // odd/even, head (old chapter 4)
    b.I32(0).I32(5).I32(2);          // page numbering, first page, position
    b.ShortString("P-?");
    b.I32(0).I32(3);                 // chapter numbering, first chapter
    b.ShortString("#?");
    b.F64(11.0).F64(12.0).F64(13.0).F64(14.0);
    b.I32(2).I32(1);                 // header and footer positions
    b.ShortString("h1").ShortString("h2").ShortString("f1").ShortString("f2");
    b.I32(2);                        // frame style
    for (int old = 0; old < 8; ++old) AppendItem(b, old == 4 ? 1 : 0, -1, 1);
    Read(208, b, [&](platform::Archive& ar) { model.ReadPrintSettings(ar); });

    const CPrintFormInfo& f = model.GetPrintForm();
    EXPECT_EQ(model.GetPrintOrder().GetHead(), 6);
    EXPECT_EQ(f.m_bOddEven, 1);
    EXPECT_EQ(f.m_bPageNumbering, 0);
    EXPECT_EQ(f.m_nFirstPageNumber, 5);
    EXPECT_EQ(f.m_nPageNumberPosition, 2);
    EXPECT_EQ(f.GetPageNumberFormat(), "P-?");
    EXPECT_EQ(f.m_bChapterNumbering, 0);
    EXPECT_EQ(f.m_nFirstChapterNumber, 3);
    EXPECT_EQ(f.GetChapterNumberFormat(), "#?");
    EXPECT_EQ(f.m_dLeftMargin, 11.0);
    EXPECT_EQ(f.m_dBottomMargin, 14.0);
    EXPECT_EQ(f.m_nHeaderPosition, 2);
    EXPECT_EQ(f.m_nFooterPosition, 1);
    EXPECT_EQ(f.GetOddHeaderText(), "h1");
    EXPECT_EQ(f.GetEvenHeaderText(), "h2");
    EXPECT_EQ(f.GetOddFooterText(), "f1");
    EXPECT_EQ(f.GetEvenFooterText(), "f2");
    EXPECT_EQ(f.m_nFrameStyle, 2);
    // From here on settings without a place in the old bytes: frame width 3 has become 0, the body
    // font and the line pitch have fixed values again, and the cover and contents pages are off.
    EXPECT_EQ(f.m_nFrameWidth, 0);
    EXPECT_EQ(f.m_bodyFont, CUseFontInfo("ＭＳ 明朝", 100));
    EXPECT_EQ(f.m_dLinePitch, 12.0);
    EXPECT_EQ(f.m_bCoverPage, 0);
    EXPECT_EQ(f.m_bContentsPages, 0);
}

TEST_F(OldReaders, From401ThePrintSettingsAreTheirOwnRecords) {
    CPrintFormInfo form;
    form.m_dRightMargin = 22.0;
    PrintOrder order;
    // Chapter 4 would become 6 under the old renumbering. The order must come back equal to the
    // one stored, so nothing is renumbered from 401 on.
    order.Select(4);
    order.Select(10);
    LeBytes b;
    Append(Append(b, form), order);
    Read(401, b, [&](platform::Archive& ar) { model.ReadPrintSettings(ar); });
    EXPECT_EQ(model.GetPrintForm().m_dRightMargin, 22.0);
    EXPECT_EQ(model.GetPrintOrder(), order);
}

}  // namespace tarvo_pcalc_old_readers_test
