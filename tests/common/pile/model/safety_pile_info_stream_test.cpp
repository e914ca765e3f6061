// The stream of the pile-foundation model: version 25 in the layout's order, written back byte for
// byte after reading, refused when cut short; files of older versions with the values their
// versions lack, and the model brought up to date after loading them.

#include "common/model/globals.h"
#include "common/model/level2/moment_fai_holders.h"
#include "common/pile/model/model_fixtures.h"
#include "common/pile/model/model_stream_writer.h"
#include "common/pile/model/safety_pile_info.h"
#include "common/pile/sections/pile_cast_in_place_rc.h"
#include "common/pile/sections/pile_steel_pipe.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "common/pile/si_with_steel_bars.h"
#include "support/pile_document_reading.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace safety_pile_info_stream_test {

using pile_test::OldModelFields;

std::vector<std::uint8_t> Written(CSafetyPileInfo& model, std::int32_t version, const OldModelFields& old = {}) {
    platform::Archive ar;
    pile_test::WriteModelVersion(ar, model, version, old);
    return ar.Bytes();
}

class ModelStream : public pile_test::SIWithSteelBars {
protected:
    void SetUp() override {
        SIWithSteelBars::SetUp();
        g_pileAnalysisKind = 1;
        g_CodeEdition = 4;
    }
    std::unique_ptr<CSafetyPileInfo> Read(const std::vector<std::uint8_t>& bytes) {
        auto model = std::make_unique<CSafetyPileInfo>();
        test_support::LoadRecord(*model, bytes);
        return model;
    }

    test_support::PileDocumentReadingScope pileDocument;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scopedMessages{messages};
};

// A model with a value in every part of its stream that a reader could misplace.
std::unique_ptr<CSafetyPileInfo> PopulatedModel() {
    auto m = std::make_unique<CSafetyPileInfo>();
    pile_test::MakeGrid(m->m_arrangement, {-1.5, 1.5}, {-2.5, 0.0, 2.5}, 1000.0);
    m->m_lateralFlow.ResetGroups(2);
    m->m_nLevel1Done = 1;
    auto result = pile_test::Level1Result(m->m_arrangement, 0, [](int row, int c, int k) { return 10.0 * row + c + 0.1 * k; });
    result->m_nSpringState = 1;
    CPilePosition record;
    m->m_arrangement.GetRow(0, 0, record);
    result->AddSpringRoot(0, record);
    m->AddResult(0, std::move(result));
    m->m_level2Done = 1;
    m->AddLevel2Result(1, pile_test::Level2Result(m->m_arrangement, 1, [](int row, int k) { return row + 0.5 * k; }));
    m->m_title = "試験杭";
    m->m_headConditions = 2;
    m->m_diameter = 1000.0;
    m->m_kv = {4.0e5, 8.0e5, 8.0e5};
    m->m_documentSettings[10] = 7;
    m->m_level2SettingsO[5] = 3;
    m->m_level2Switches[1][0][1] = 0;
    m->m_groundDepthAlt2[1] = 2.5;
    m->m_kvExtraFlags[1] = 1;
    m->m_lateralFlowMode = 1;
    m->m_lowerDisplacement = 2.0;
    m->m_allowable[2].m_dValues = {1.0, 2.0, 3.0};
    auto stratum = std::make_unique<CStratumInfo>();
    stratum->m_dThickness = 10.0;
    stratum->m_dE0 = 2800.0;
    m->SetStratum(std::move(stratum), 0);
    for (double thickness : {4.0, 6.0}) {
        auto piece = std::make_unique<CFormedStratumInfo>();
        piece->m_dThickness = thickness;
        piece->m_states[1].kH = 30.0 + thickness;
        m->SetFormedStratum(std::move(piece), static_cast<std::ptrdiff_t>(m->GetFormedStratumCount()));
    }
    auto segment = std::make_unique<CPileST>();
    segment->SetDiameter(1000.0);
    m->AddSegment(std::move(segment));
    m->ResizeStirrups(1);
    m->m_hasBoringLog = 1;
    m->m_boringLog = std::make_unique<CBoringLogInfo>();
    m->m_boringLog->m_strTitle = "No.1";
    // What loading sets anew from other members.
    m->m_level2Topic.m_dPlasticityRatioLimit = m->m_spacingLimit.m_dValues[CLV2PileDistancePrasticLimit::kPlasticityRatio];
    return m;
}

TEST_F(ModelStream, Version25IsWrittenInTheLayoutsOrderAndReadBackByteForByte) {
    auto model = PopulatedModel();
    const std::vector<std::uint8_t> expected = Written(*model, 25);
    EXPECT_EQ(test_support::StoreRecord(*model), expected);

    auto read = Read(expected);
    EXPECT_EQ(test_support::StoreRecord(*read), expected);
    EXPECT_EQ(read->m_title, "試験杭");
    EXPECT_EQ(read->GetResultCount(0), 1u);
    EXPECT_EQ(read->GetLevel2ResultCount(1), 1u);
    ASSERT_NE(read->m_boringLog, nullptr);
    EXPECT_EQ(read->m_boringLog->m_strTitle, "No.1");
    EXPECT_EQ(read->m_lateralFlow.GetGroupCount(), 2u) << "one lateral-flow group per axis-0 row";
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ModelStream, AModelCutShortAnywhereIsRefused) {
    auto model = PopulatedModel();
    model->ClearLevel2Results();
    model->ClearResults(-1);
    test_support::ExpectEveryTruncationRefused<CSafetyPileInfo>(Written(*model, 25));
}

TEST_F(ModelStream, ABoringLogFlagWithoutALogIsWrittenAsNoLog) {
    CSafetyPileInfo flagged;
    flagged.m_hasBoringLog = 1;
    CSafetyPileInfo plain;
    EXPECT_EQ(test_support::StoreRecord(flagged), test_support::StoreRecord(plain));
}

TEST_F(ModelStream, TheLevel2TopicTakesThePlasticityLimitOfTheSpacingLimitsAfterLoading) {
    CSafetyPileInfo model;
    model.m_level2Topic.m_dPlasticityRatioLimit = 9.0;
    model.m_spacingLimit.m_dValues[CLV2PileDistancePrasticLimit::kPlasticityRatio] = 3.5;
    EXPECT_EQ(Read(Written(model, 25))->m_level2Topic.m_dPlasticityRatioLimit, 3.5);
}

// Version 0 has no third allowable block: the reduced state takes the seismic state's values.
TEST_F(ModelStream, AVersion0ModelTakesTheSeismicAllowablesForTheReducedState) {
    CSafetyPileInfo model;
    model.m_allowable[1].m_dValues = {50.0, 60.0, 70.0};
    model.m_allowable[2].m_dValues = {1.0, 1.0, 1.0};
    model.m_value3144 = 4.0;
    auto read = Read(Written(model, 0));
    EXPECT_EQ(read->m_allowable[2].m_dValues, (std::array<double, 3>{50.0, 60.0, 70.0}));
    EXPECT_EQ(read->m_value3144, 0.0);
    EXPECT_EQ(Read(Written(model, 1))->m_allowable[2].m_dValues[0], 1.0) << "version 1 holds the third block";
}

// Version 1 has no level-2 data: the settings keep their defaults, the results are empty and the
// level-2 base data are prepared from the section and the pile layout.
TEST_F(ModelStream, AVersion1ModelHasNoLevel2DataAndPreparesIt) {
    CSafetyPileInfo model;
    pile_test::MakeGrid(model.m_arrangement, {-1.5, 1.5}, {-1.0, 1.0}, 1000.0);
    model.SetArrangementValue0(100.0);
    model.SetArrangementValue1(100.0);
    model.m_diameter = 1000.0;
    model.m_khInputMode = 1;
    model.m_level2SettingB = 5;                                        // not in a version-1 file
    model.AddLevel2Result(0, std::make_unique<CLV2PileResultInfo>());  // not in a version-1 file

    auto read = Read(Written(model, 1));
    EXPECT_EQ(read->m_level2SettingB, 1);
    EXPECT_EQ(read->GetLevel2ResultCount(0), 0u);
    EXPECT_EQ(read->m_level2FrontResistance.m_nKind, 1) << "follows the kH input mode";
    EXPECT_EQ(read->m_level2Base.m_factors.m_dDiameter, 1.0);
    EXPECT_EQ(read->m_level2Base.m_joint.m_dDiameterValue, 2.5);
    // π × 0.5² m² × 24.5 kN/m³ × 1000 = 19242.255
    EXPECT_NEAR(read->m_level2Base.m_joint.m_dPileWeight, 19242.255, 0.001);
    // Along axis 0 the piles of a row stand 2.0 apart, diagonal neighbours √(3² + 2²) = 3.606;
    // along axis 1 the piles of a row stand 3.0 apart (the pair 2.0 apart lies in one line).
    EXPECT_DOUBLE_EQ(read->m_level2Base.m_factors.m_dSpacingLength[0], 2.0);
    EXPECT_DOUBLE_EQ(read->m_level2Base.m_factors.m_dSpacingLength[1], 3.0);
    EXPECT_DOUBLE_EQ(read->m_level2Base.m_factors.m_dSpacingRatio[1], 3.0);
}

TEST_F(ModelStream, AnOldModelWithAnImplausiblyLargeLayoutIsRefused) {
    CSafetyPileInfo model;
    std::vector<double> many(65), some(64);
    for (std::size_t i = 0; i < many.size(); ++i) many[i] = static_cast<double>(i);
    for (std::size_t i = 0; i < some.size(); ++i) some[i] = static_cast<double>(i);
    pile_test::MakeGrid(model.m_arrangement, many, some, 1000.0);
    test_support::ExpectRefused<CSafetyPileInfo>(Written(model, 1), platform::ArchiveException::Cause::Generic);
    EXPECT_EQ(Read(Written(model, 2))->m_arrangement.GetRowCount(0), 65) << "a newer file needs no search";
}

// The level-2 settings C, D and E: from version 13 as stored, in versions 10 to 12 C as a flag, and
// before that C = E = 1 and D = 1 unless the model is the pile program's own structure.
TEST_F(ModelStream, Level2SettingsOfOlderVersionsTakeTheirOldFormsAndDefaults) {
    struct Case {
        std::int32_t version;
        std::int32_t analysisKind;
        std::int32_t c, d, e, f, h1, k;
    };
    for (const Case c : {Case{13, 1, 0, 6, 7, 8, 9, 3}, Case{12, 1, 1, 4, 5, 8, 9, 3}, Case{9, 1, 1, 0, 1, 1, 0, 3},
                         Case{9, 0, 1, 1, 1, 1, 0, 3}, Case{6, 1, 1, 0, 1, 1, 0, 0}}) {
        g_pileAnalysisKind = c.analysisKind;
        CSafetyPileInfo model;
        model.m_level2SettingC = 0;
        model.m_level2SettingD = 6;
        model.m_level2SettingE = 7;
        model.m_level2SettingF = 8;
        model.m_level2SettingsH[1] = 9;
        model.m_level2SettingK = 3;
        OldModelFields old;
        old.level2CDE = {5, 4, 5};
        auto read = Read(Written(model, c.version, old));
        EXPECT_EQ(read->m_level2SettingC, c.c) << "version " << c.version;
        EXPECT_EQ(read->m_level2SettingD, c.d) << "version " << c.version;
        EXPECT_EQ(read->m_level2SettingE, c.e) << "version " << c.version;
        EXPECT_EQ(read->m_level2SettingF, c.f) << "version " << c.version;
        EXPECT_EQ(read->m_level2SettingsH[1], c.h1) << "version " << c.version;
        EXPECT_EQ(read->m_level2SettingK, c.k) << "version " << c.version;
    }
}

// Version 15: no soil-cement strengths, the old length flag, the old section block without design
// values; the axial springs of valid level-1 results are computed again, and the pile rows of a
// result without horizontal springs get them from the analysis layers.
TEST_F(ModelStream, AVersion15ModelGetsItsDefaultsAxialSpringsAndHorizontalSprings) {
    CSafetyPileInfo model;
    pile_test::MakeGrid(model.m_arrangement, {-1.5, 1.5}, {0.0}, 1000.0);
    model.m_nLevel1Done = 1;
    model.m_computeKv = 1;
    model.m_embedmentLength = 20.0;
    model.m_diameter = 1000.0;
    model.m_area = 785398.0;
    model.m_kv = {1.0, 1.0, 1.0};
    model.m_soilCementStrengthClay = 0.5;
    model.m_kvDiameter = 900.0;
    model.m_bearing.SetCheckDone(1);
    auto segment = std::make_unique<CPileCastInPlaceRC>();
    segment->SetDiameter(1000.0);
    segment->SetElasticModulus(25000.0);
    segment->SetArea(785398.1633974483);
    model.AddSegment(std::move(segment));
    for (double thickness : {4.0, 16.0}) {
        auto piece = std::make_unique<CFormedStratumInfo>();
        piece->m_dThickness = thickness;
        piece->m_states[2].kH = 100.0 + thickness;
        model.SetFormedStratum(std::move(piece), static_cast<std::ptrdiff_t>(model.GetFormedStratumCount()));
    }
    auto result = pile_test::Level1Result(model.m_arrangement, 0, [](int, int, int) { return 0.0; });
    result->m_nSpringState = 2;
    CPilePosition row0;
    model.m_arrangement.GetRow(0, 0, row0);
    result->AddSpringRoot(0, row0);
    model.AddResult(0, std::move(result));
    CPileBane reducedState;
    reducedState.GetBase(1).m_dK = {5.0, 0.0, 0.0, 0.0};
    OldModelFields old;
    old.kvLengthFlag = 1;
    old.springs[2] = &reducedState;
    model.m_kvLengthMode = 0;
    model.m_kvLengthInput = 20.0;

    auto read = Read(Written(model, 15, old));
    EXPECT_EQ(read->m_kvLengthMode, 2);
    EXPECT_EQ(read->m_soilCementStrength, 1.0);
    EXPECT_EQ(read->m_soilCementStrengthSand, 1.0);
    EXPECT_EQ(read->m_soilCementStrengthClay, 0.75);
    EXPECT_EQ(read->m_soilCementValue, 21.0);
    EXPECT_EQ(read->m_designDiameter, 1000.0);
    EXPECT_EQ(read->m_designArea, 785398.0);
    EXPECT_EQ(read->IsBearingCheckDone(), 0) << "the bearing data are reset";

    // Computed again (mode 2: L = entered 20 m − protrusion 0): cast in place, edition H14,
    // a = 0.031·(20000/1000) − 0.15 = 0.47; Kv = 0.47 × 25000 N/mm² × 785398.16 mm² / 20000 mm
    // = 461421.4 → 461421 kN/m, the seismic states the same (no seismic factor).
    EXPECT_EQ(read->m_kv[0], 461421.0);
    EXPECT_EQ(read->m_kv[2], 461421.0);
    EXPECT_EQ(read->m_kvDiameter, 1000.0);

    const auto* pile = dynamic_cast<const CSafetyPileResult*>(read->GetResult(0, 0));
    ASSERT_NE(pile, nullptr);
    ASSERT_EQ(pile->GetSpringRootCount(), 2u);
    const CPileHorizontSpringRoot* built = pile->FindSpringRootByRow(1);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->m_dPosition, 1.5);
    ASSERT_EQ(built->GetLayerCount(), 2u);
    EXPECT_EQ(built->GetLayer(1)->m_dTopDepth, 4.0);
    EXPECT_EQ(built->GetLayer(1)->m_dSprings[0], 116.0) << "kH of the result's spring state 2";
    EXPECT_EQ(built->GetLayer(1)->m_dSprings[1], 116.0);
    EXPECT_EQ(pile->FindSpringRootByRow(0)->GetLayerCount(), 0u) << "a row that had springs keeps them";

    EXPECT_EQ(read->m_springs.GetInfoCount(), 1u);
    const CPileBaneBase* hinged = read->m_springs.GetSpringBase(0, 2, 1);
    ASSERT_NE(hinged, nullptr);
    EXPECT_EQ(hinged->m_dK[0], 5.0);
}

// Version 20 holds the footing front resistance in the level-2 record's form, one int and one
// double after the group switches, no lower displacement, lateral flow or sixth O setting, and
// the stiffness matrices in their old form.
TEST_F(ModelStream, AVersion20ModelConvertsItsFrontResistanceAndLacksTheLaterFields) {
    CSafetyPileInfo model;
    model.m_level2FrontResistance.m_dValues[CResistFootingFrontInfo::kE0] = 2800.0;  // written as the old record
    model.m_level2FrontResistance.m_directions[1].m_dBH = 3.5;
    model.m_groupEffect = 1;
    model.m_refDisplacement = 12.0;
    model.m_lowerDisplacement = 4.0;
    model.m_lateralFlowMode = 2;
    model.m_level2SettingsO[5] = 6;
    model.m_stiffness.m_matrices[1][2][1].Resize(3, 3);
    model.m_stiffness.m_matrices[1][2][1].SetAt(2, 2, 8.0);

    auto read = Read(Written(model, 20));
    EXPECT_EQ(read->m_frontResistance.m_dE0, 2800.0);
    EXPECT_EQ(read->m_frontResistance.m_directions[1].m_dBH, 3.5);
    EXPECT_EQ(read->m_groupEffect, 1);
    EXPECT_EQ(read->m_refDisplacement, 12.0);
    EXPECT_EQ(read->m_lowerDisplacement, 1.0);
    EXPECT_EQ(read->m_lateralFlowMode, 0);
    EXPECT_EQ(read->m_level2SettingsO[5], 0);
    EXPECT_EQ(read->m_stiffness.m_matrices[1][2][1].GetAt(2, 2), 8.0);

    auto current = Read(Written(model, 25));
    EXPECT_EQ(current->m_frontResistance.m_dE0, 0.0) << "version 25 holds the record itself";
}

// Files of version 3 or older show the bending-moment figure from row values made after loading:
// the first present result whose member names no curve stops the scan with one message, and
// loading goes on.
TEST_F(ModelStream, AFailedScanOfAnOldLevel2ResultIsReportedOnceAndLoadingGoesOn) {
    CSafetyPileInfo model;
    model.m_level2Done = 1;
    auto broken = std::make_unique<CLV2PileResultInfo>();
    broken->m_nPresent = 1;
    auto row = std::make_unique<CHePileColumnInfo>();
    row->AddMember(std::make_unique<CHePileMemberInfo>());
    broken->AddRow(std::move(row));
    model.AddLevel2Result(0, std::move(broken));
    auto later = std::make_unique<CLV2PileResultInfo>();
    later->m_nPresent = 1;
    later->AddRow(std::make_unique<CHePileColumnInfo>());
    model.AddLevel2Result(1, std::move(later));

    auto read = Read(Written(model, 3));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "曲げﾓｰﾒﾝﾄ-水平地盤反力度図表示用ﾃﾞｰﾀの作成に失敗しました");
    EXPECT_EQ(read->GetLevel2Result(1, 0)->GetRow(0)->m_nReferencePoint, -1) << "no result scanned after the failure";
    messages.Clear();
    auto newer = Read(Written(model, 4));
    EXPECT_TRUE(messages.Shown().empty()) << "newer files hold the row values";
}

// Files of version 4 or older lack the response factor of a level-2 result: it becomes the second
// correction factor of the level-2 base data (2/3 by default), and the factored value that factor
// times the tenth value: 2/3 × 12.345 = 8.23.
TEST_F(ModelStream, OldLevel2ResponsesTakeTheCorrectionFactorOfTheBaseData) {
    CSafetyPileInfo model;
    for (std::int32_t factorSwitch : {1, 0}) {
        auto result = std::make_unique<CLV2PileResultInfo>();
        result->m_nPresent = 1;
        result->m_nFactorSwitch = factorSwitch;
        result->m_dValues15[9] = 12.345;
        model.AddLevel2Result(0, std::move(result));
    }
    auto read = Read(Written(model, 4));
    EXPECT_DOUBLE_EQ(read->GetLevel2Result(0, 0)->m_response.m_dFactor, 2.0 / 3.0);
    EXPECT_EQ(read->GetLevel2Result(0, 0)->m_response.m_dFactoredValue, 8.23);
    EXPECT_EQ(read->GetLevel2Result(0, 1)->m_response.m_dFactor, 0.0) << "without the factor switch";
    EXPECT_EQ(Read(Written(model, 5))->GetLevel2Result(0, 0)->m_response.m_dFactor, 0.0) << "version 5 holds it";
}

// The two level-2 states after loading: 1 and 1 unless the model is the pile program's structure;
// then from the switches of the first and second kind, with -1 for the first state when the first
// stratum's two level-2 soil kinds differ.
TEST_F(ModelStream, TheLevel2StatesFollowTheSwitchesAndTheFirstStratum) {
    struct Case {
        std::int32_t analysisKind;
        bool firstOn, secondOn, kindsDiffer;
        std::int32_t a, b;
    };
    for (const Case c : {Case{0, true, true, true, 1, 1}, Case{1, false, true, false, 1, 1}, Case{1, true, false, true, 0, 0},
                         Case{1, true, true, false, 1, -1}, Case{1, true, true, true, -1, -1}}) {
        g_pileAnalysisKind = c.analysisKind;
        CSafetyPileInfo model;
        for (auto& pair : model.m_level2Switches)
            for (auto& switches : pair) switches[0] = switches[1] = 0;
        model.m_level2Switches[1][0][0] = c.firstOn ? 1 : 0;
        model.m_level2Switches[0][1][1] = c.secondOn ? 1 : 0;
        auto stratum = std::make_unique<CStratumInfo>();
        stratum->m_nLevel2DEType = {1, c.kindsDiffer ? 2 : 1};
        model.SetStratum(std::move(stratum), 0);
        auto read = Read(Written(model, 25));
        EXPECT_EQ(read->m_level2StateA, c.a) << c.analysisKind << c.firstOn << c.secondOn << c.kindsDiffer;
        EXPECT_EQ(read->m_level2StateB, c.b) << c.analysisKind << c.firstOn << c.secondOn << c.kindsDiffer;
    }
}

}  // namespace safety_pile_info_stream_test
