// The input check of the pile-foundation model (pile data, design ground surfaces, axial springs)
// and the level-2 check of the pile-head joint over stored level-2 results.

#include "common/model/globals.h"
#include "common/model/level2/moment_fai_curve.h"
#include "common/pile/model/safety_pile_info.h"
#include "common/pile/sections/pile_cast_in_place_rc.h"
#include "common/pile/sections/pile_kind.h"
#include "common/pile/si_with_steel_bars.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/level2/rc_level2_calc.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

namespace safety_pile_info_check_test {

// Runs the input check and the level-2 joint check of CSafetyPileInfo on models built in memory,
// and compares return values, stored results and shown messages. The fixtures build on each other:
// the first fills complete pile data, the second adds the finished-check flags and the
// moment-curvature lists, and the third switches the capacity to an RC circle. A test adds strata
// or level-2 results, spoils what it needs, runs the check and reads the answers back from the
// model, where the check writes them. A recording message service stands in for the message
// window, so texts can be compared as lists. The last two tests use no fixture and cover the joint
// method and the joint geometry.
std::unique_ptr<CStratumInfo> Stratum(double thickness, double e0, std::int32_t deType = 0) {
    auto stratum = std::make_unique<CStratumInfo>();
    stratum->m_dThickness = thickness;
    stratum->m_dE0 = e0;
    stratum->m_nDEType = deType;
    return stratum;
}

// Holds a model that is complete except for its strata. Each test hands over its own strata before
// CheckInput, because a model without them is refused.
class PileInputCheck : public pile_test::SIWithSteelBars {
protected:
    void SetUp() override {
        pile_test::SIWithSteelBars::SetUp();
        Complete(model);
    }
    // A model whose pile data are complete.
    static void Complete(CSafetyPileInfo& m) {
        m.AddSegment(std::make_unique<CPileCastInPlaceRC>());
        m.m_arrangement.m_nTotalPileCount = 6;
        m.m_embedmentLength = 12.0;
        m.m_diameter = 1000.0;
        m.m_area = 785398.0;
        m.m_inertia = 4.9e10;
        m.m_modulus = 25000.0;
        // The entered axial spring: the seismic states take it twice.
        m.m_computeKv = 0;
        m.m_kv[0] = 400000.0;
        // With rule 1 and factor 2.0, CheckInput itself fills m_kv[1] and m_kv[2] from the entered
        // value: 400000 × 2 = 800000. Until it has run, only m_kv[0] is set here.
        m.m_seismicKvRule = 1;
        m.m_seismicKvFactor = 2.0;
    }
    // Replaces the strata instead of adding to them, so a test can call it repeatedly on one
    // model. The model takes ownership, and any raw access to a stratum afterwards has to go
    // through GetStratum.
    static void SetStrata(CSafetyPileInfo& m, std::vector<std::unique_ptr<CStratumInfo>> strata) {
        m.ClearStrata();
        // The index passed is the current count, so each stratum is appended and the order from
        // top to bottom is that of the vector.
        for (auto& s : strata) m.SetStratum(std::move(s), static_cast<std::ptrdiff_t>(m.GetStratumCount()));
    }
    void SetStrata(std::vector<std::unique_ptr<CStratumInfo>> strata) { SetStrata(model, std::move(strata)); }
    // Returns the texts in the order shown. Comparing the whole list with a single text also
    // proves that no second message followed.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& r : messages.Shown()) texts.push_back(r.text);
        return texts;
    }

    CSafetyPileInfo model;
    platform::RecordingMessageService messages;
    // Declared after messages because it refers to it: members are destroyed in reverse order, so
    // the scope ends while the recorder still exists.
    platform::ScopedMessageService scope{messages};
};

// Each spoilt model must give return value 0 and exactly one message. Three cases break two items
// at once, for instance the pile count together with the area, and only the item that comes first
// in the checking order may be named.
TEST_F(PileInputCheck, EachMissingItemIsNamedAloneInItsOrder) {
    struct Case {
        const char* text;
        void (*spoil)(CSafetyPileInfo&);
    };
    const Case cases[] = {
        {"杭諸元が設定されていません", [](CSafetyPileInfo& m) { m.ResizeSegments(0); m.m_diameter = 0.0; }},
        {"杭本数が設定されていません", [](CSafetyPileInfo& m) { m.m_arrangement.m_nTotalPileCount = 0; m.m_area = 0.0; }},
        {"杭の根入れ長が設定されていません", [](CSafetyPileInfo& m) { m.m_embedmentLength = -1.0; }},
        {"杭径が設定されていません", [](CSafetyPileInfo& m) { m.m_diameter = 0.0; m.m_modulus = 0.0; }},
        {"杭の断面積が設定されていません", [](CSafetyPileInfo& m) { m.m_area = 0.0; }},
        {"杭の断面二次ﾓｰﾒﾝﾄが設定されていません", [](CSafetyPileInfo& m) { m.m_inertia = 0.0; }},
        {"杭の弾性係数が設定されていません", [](CSafetyPileInfo& m) { m.m_modulus = 0.0; }},
        {"地層ﾃﾞｰﾀが設定されていません", [](CSafetyPileInfo& m) { m.ClearStrata(); }},
        {"杭の軸方向ﾊﾞﾈ定数が設定されていません", [](CSafetyPileInfo& m) { m.m_kv[0] = 0.0; }},
    };
    for (const Case& c : cases) {
        // A new model for each case keeps the damage of one case from reaching the next.
        CSafetyPileInfo spoilt;
        Complete(spoilt);
        std::vector<std::unique_ptr<CStratumInfo>> strata;
        // One 20 m stratum with E0 and DE type 0 provides supporting ground for both kinds, so the
        // strata cause no message of their own.
        strata.push_back(Stratum(20.0, 14000.0));
        SetStrata(spoilt, std::move(strata));
        // The recorder is shared by the cases, so it is emptied before each check.
        messages.Clear();
        c.spoil(spoilt);
        EXPECT_EQ(spoilt.CheckInput(), 0) << c.text;
        EXPECT_EQ(Texts(), std::vector<std::string>{c.text});
    }
}

TEST_F(PileInputCheck, StrataWithoutSupportingGroundOfEitherKindAreMissing) {
    // E0 everywhere but only in DE type 4: the second kind has no supporting ground.
    std::vector<std::unique_ptr<CStratumInfo>> strata;
    // 10 m with a positive E0 is ample for the first kind, so the refusal comes from the second
    // kind alone. The text is the same as for a model with no strata at all.
    strata.push_back(Stratum(10.0, 14000.0, 4));
    SetStrata(std::move(strata));
    EXPECT_EQ(model.CheckInput(), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"地層ﾃﾞｰﾀが設定されていません"});
}

// The design ground is the top of the first unbroken run of supporting strata that together reach
// 3 m, and exactly 3 m is enough. In the last case the first kind adds 2 + 2 = 4 m and starts at
// stratum 0. For the second kind, stratum 1 breaks the run, the 2 m above it are dropped, and
// stratum 2 with its 4 m gives depth 2 + 2 = 4.
TEST_F(PileInputCheck, TheDesignGroundLiesAtTheFirstRunOfThreeMetres) {
    struct Case {
        std::vector<std::array<double, 3>> strata;  // thickness, E0, DE type
        // One entry per kind, stored at kind − 1. The value −1 means that no run was long enough;
        // the depth is then 0 and the input is still accepted.
        std::array<std::int32_t, 2> layers;
        std::array<double, 2> depths;
    };
    const Case cases[] = {
        // 2 m and 2 m of supporting ground separated by 1 m without: no run reaches 3 m.
        {{{2.0, 5000.0, 0}, {1.0, 0.0, 0}, {2.0, 5000.0, 0}}, {-1, -1}, {0.0, 0.0}},
        // Soft ground, then 1.5 + 1.5 m: the run starts at stratum 1.
        {{{2.5, 0.0, 0}, {1.5, 5000.0, 0}, {1.5, 8000.0, 0}}, {1, 1}, {2.5, 2.5}},
        // A stratum of DE type 4 belongs to the first kind's run but breaks the second's.
        {{{2.0, 5000.0, 0}, {2.0, 5000.0, 4}, {4.0, 5000.0, 0}}, {0, 2}, {0.0, 4.0}},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<CStratumInfo>> strata;
        for (const auto& s : c.strata) strata.push_back(Stratum(s[0], s[1], static_cast<std::int32_t>(s[2])));
        SetStrata(std::move(strata));
        messages.Clear();
        EXPECT_EQ(model.CheckInput(), 1);
        EXPECT_TRUE(messages.Shown().empty());
        for (const int kind : {1, 2}) {
            EXPECT_EQ(model.GetGroundLayer(kind, true, 0), c.layers[static_cast<std::size_t>(kind - 1)]);
            EXPECT_DOUBLE_EQ(model.GetGroundDepth(kind, true, 0), c.depths[static_cast<std::size_t>(kind - 1)]);
        }
    }
    // Filled by CheckInput during the cases above, from the entered 400000 and the factor 2.
    EXPECT_DOUBLE_EQ(model.m_kv[1], 800000.0);
    EXPECT_DOUBLE_EQ(model.m_kv[2], 800000.0);
}

// With entered kH, both kinds share one design ground. Rule 0 carries the 30 over unchanged and
// reports layer 0 at depth 0; rule 1 doubles it to 60 and reports stratum 1 at depth 1.0, below
// the 1 m stratum.
TEST_F(PileInputCheck, EnteredKhGivesTheSeismicKhAndOneGroundForBothKinds) {
    model.m_khInputMode = 1;
    struct Case {
        std::int32_t rule;
        std::int32_t layer;
        double seismicKh;
    };
    for (const Case c : {Case{0, 0, 30.0}, Case{1, 1, 60.0}}) {
        std::vector<std::unique_ptr<CStratumInfo>> strata;
        // Built anew for each rule, because SetStrata moves the strata away and CheckInput writes
        // the seismic kH into them.
        strata.push_back(Stratum(1.0, 0.0));
        strata.push_back(Stratum(5.0, 0.0));
        // Index 0 is the entered value and index 1 the seismic one derived from it. E0 is zero in
        // both strata, so this is the only ground value given. It is set here because the pointers
        // are moved into the model on the next line.
        strata[1]->m_dKH[0] = 30.0;
        SetStrata(std::move(strata));
        model.m_seismicKhRule = c.rule;
        EXPECT_EQ(model.CheckInput(), 1);
        EXPECT_DOUBLE_EQ(model.GetStratum(1)->m_dKH[1], c.seismicKh);
        EXPECT_EQ(model.GetGroundLayer(1, true, 0), c.layer);
        EXPECT_EQ(model.GetGroundLayer(2, true, 0), c.layer);
        EXPECT_DOUBLE_EQ(model.GetGroundDepth(2, true, 0), c.layer == 0 ? 0.0 : 1.0);
    }
}

TEST_F(PileInputCheck, ADesignGroundBelowTheEmbedmentIsRefusedWithItsOwnMessage) {
    std::vector<std::unique_ptr<CStratumInfo>> strata;
    // The soft stratum puts the design ground at 12.5 m, just below the embedment of 12.0 m. The 5
    // m stratum under it does form a valid run, so the strata do not count as missing.
    strata.push_back(Stratum(12.5, 0.0));
    strata.push_back(Stratum(5.0, 9000.0));
    SetStrata(std::move(strata));
    EXPECT_EQ(model.CheckInput(), 0);
    // ASSERT stops the test here when nothing was shown, so the element accesses below never read
    // an empty list.
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "耐震設計上の地盤面が杭根入れ部分にありません");
    EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Warning);
}

// ---- the level-2 joint check ----

class Level2JointCheck : public PileInputCheck {
protected:
    // Brings the model to the point where CheckLevel2Joint can run: method B, level 2 done and the
    // level-1 joint check done. Tests then change one of these or add results.
    void SetUp() override {
        PileInputCheck::SetUp();
        model.m_pileKind = kPileSteelPipe;
        model.m_level2SettingsG[1] = 1;  // the joint by the moment-curvature relation
        model.m_joint.m_nJointMethod = CPileJointInfo::kMethodB;
        model.SetLevel2Done(1);
        model.SetJointCheckDone(1);
        model.m_level2Joint.m_nModeYielded = 1;
        model.m_level2Joint.m_nModeNotYielded = 1;
        // Capacity of state 2 (mode 1) for key 3: 250; the largest yield moment of lists 1, 2: 300.
        auto capacities = std::make_unique<CMomentFaiInputInfo>();
        // The first key must equal m_nSettings4[2] of a result and the second is the state. The
        // second curve shares key 3 but has state 0 and another moment, so a wrong choice of state
        // shows up as 180 instead of 250.
        capacities->m_curves.push_back(Curve(3, 2, 250.0));
        capacities->m_curves.push_back(Curve(3, 0, 180.0));
        model.m_momentCurvature[0].AddInfo(0, std::move(capacities));
        auto yields = std::make_unique<CMomentFaiInputInfo>();
        yields->m_curves.push_back(Curve(0, 0, 120.0));
        // The yield moments are reduced to their largest, max(120, 300) = 300. The larger one
        // stands last, so taking just the first curve would be noticed.
        yields->m_curves.push_back(Curve(0, 1, 300.0));
        model.m_momentCurvature[0].AddInfo(2, std::move(yields));
    }
    // Sets point 1 alone; its moment is the one the check reports as capacity or yield moment.
    static std::unique_ptr<CMomentFaiCurveBase> Curve(std::int32_t key1, std::int32_t key2, double yieldMoment) {
        auto curve = std::make_unique<CMomentFaiCurveTriLinear>();
        curve->m_nKey1 = key1;
        curve->m_nKey2 = key2;
        curve->SetPoint(1, yieldMoment, 0.002);
        return curve;
    }
    // Appends a result with a single row to list 0, so the largest head moment of the case is the
    // absolute value of headMoment. With present false the result is stored but marked as having
    // no analysis.
    void AddResult(double headMoment, bool present = true) {
        auto result = std::make_unique<CLV2PileResultInfo>();
        result->m_nPresent = present ? 1 : 0;
        // Selects the capacity curves with first key 3 from SetUp. A key without a curve ends the
        // whole check.
        result->m_nSettings4[2] = 3;
        auto row = std::make_unique<CHePileColumnInfo>();
        row->m_dHeadMoment = headMoment;
        row->m_nRowNumber = 0;
        result->AddRow(std::move(row));
        model.AddLevel2Result(0, std::move(result));
    }
};

TEST_F(Level2JointCheck, PreconditionsAreNamedAndLeaveTheCheckUndone) {
    AddResult(100.0);
    struct Case {
        const char* text;
        void (*spoil)(CSafetyPileInfo&);
    };
    const Case cases[] = {
        {"杭頭結合部が方法Ｂではありません", [](CSafetyPileInfo& m) { m.m_joint.m_nJointMethod = CPileJointInfo::kMethodA; }},
        {"基礎の照査(ﾚﾍﾞﾙ2地震時)が終了していません", [](CSafetyPileInfo& m) { m.SetLevel2Done(0); }},
        {"杭頭結合部の照査(ﾚﾍﾞﾙ1地震時)が終了していません", [](CSafetyPileInfo& m) { m.SetJointCheckDone(0); }},
    };
    for (const Case& c : cases) {
        // The cases share one model, so the three preconditions are restored before one of them is
        // broken.
        model.m_joint.m_nJointMethod = CPileJointInfo::kMethodB;
        model.SetLevel2Done(1);
        model.SetJointCheckDone(1);
        // Starts from "done", so the 0 expected below proves that a refused check withdraws an
        // earlier outcome.
        model.m_level2Joint.m_nCheckDone = 1;
        messages.Clear();
        c.spoil(model);
        EXPECT_EQ(model.CheckLevel2Joint(), 0) << c.text;
        EXPECT_EQ(Texts(), std::vector<std::string>{c.text});
        EXPECT_EQ(model.m_level2Joint.m_nCheckDone, 0);
    }
}

TEST_F(Level2JointCheck, AMomentEqualToTheCapacityPassesAndALargerOneFails) {
    AddResult(-250.0);     // |M| = capacity 250 of state 2
    AddResult(250.0001);   // just above
    AddResult(900.0, false);  // no analysis: not checked, passes
    // The return value says that the check was carried out, not that the joint passes: it is 1
    // here although the second case fails.
    ASSERT_EQ(model.CheckLevel2Joint(), 1);
    EXPECT_TRUE(messages.Shown().empty());
    const auto* equal = model.GetLevel2Result(0, 0);
    EXPECT_DOUBLE_EQ(equal->m_jointResult.m_dCapacity, 250.0);
    EXPECT_DOUBLE_EQ(equal->m_jointResult.m_dLargestHeadMoment, 250.0);
    EXPECT_DOUBLE_EQ(equal->m_jointResult.m_dYieldedMoment, 300.0);
    EXPECT_DOUBLE_EQ(equal->m_jointResult.m_dAxialForce, 0.0);  // state 2 takes no axial force
    EXPECT_EQ(equal->m_jointResult.m_nPasses, 1);
    EXPECT_EQ(model.GetLevel2Result(0, 1)->m_jointResult.m_nPasses, 0);
    // Its 900 is far above the capacity of 250, so this pass comes solely from the missing
    // analysis. It is not counted among the failed cases either.
    EXPECT_EQ(model.GetLevel2Result(0, 2)->m_jointResult.m_nPasses, 1);
    EXPECT_EQ(model.m_level2Joint.m_nFailedCases[0], 1);
    EXPECT_EQ(model.m_level2Joint.m_nFailedCases[1], 0);
    EXPECT_EQ(model.m_level2Joint.m_nCheckDone, 1);
}

// In mode 0 the axial force is the case's vertical force divided by the pile count and rounded to
// one decimal. The state now comes from the joint setting, so the capacity is the 180 of state 0
// instead of the 250 of state 2, and the head moment of 170 still passes.
TEST_F(Level2JointCheck, ModeZeroTakesTheAxialForcePerPileAndTheStateOfTheJointSetting) {
    model.m_level2Joint.m_nModeNotYielded = 0;
    g_pileAnalysisKind = 1;
    AddResult(170.0);
    CLV2PileResultInfo* result = model.GetLevel2Result(0, 0);
    result->m_dValues15[8] = 1000.0;  // the case's vertical force: 1000 / 6 piles = 166.666… → 166.7
    ASSERT_EQ(model.CheckLevel2Joint(), 1);
    EXPECT_DOUBLE_EQ(result->m_jointResult.m_dAxialForce, 166.7);
    EXPECT_DOUBLE_EQ(result->m_jointResult.m_dCapacity, 180.0);  // state 0: joint setting 0
    EXPECT_EQ(result->m_jointResult.m_nPasses, 1);
}

// Key 7 matches no stored curve. Unlike a broken precondition, this returns 0 silently, so a
// caller cannot count on a message after every failure.
TEST_F(Level2JointCheck, AMissingCapacityCurveEndsTheCheckWithoutAMessage) {
    AddResult(100.0);
    model.GetLevel2Result(0, 0)->m_nSettings4[2] = 7;
    EXPECT_EQ(model.CheckLevel2Joint(), 0);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(model.m_level2Joint.m_nCheckDone, 0);
}

// The RC branch: the pile head as a confined RC circle, its ultimate moment under each result's
// axial force is the capacity (the ultimate point itself is checked against a fibre integration
// with the RC section library).
class Level2JointAsRc : public Level2JointCheck {
protected:
    // Setting 0 takes the capacity from the RC section instead of the curves, which remain in the
    // model from the base SetUp. The section needs its material, its bar layer and its ties.
    void SetUp() override {
        Level2JointCheck::SetUp();
        model.m_level2SettingsG[1] = 0;
        CRcMaterial& m = model.m_joint.m_member.m_material;
        m.m_dDesignStrength = 24.0;
        m.m_dConcreteModulus = 25000.0;
        m.m_dSteelModulus = 200000.0;
        m.m_dUltimateStrain = 0.0035;
        m.m_rebarAllow.SetValue(kSteelAllowYield, 345.0);
        CRcCircle& circle = model.m_joint.m_section;
        circle = CRcCircle(600.0, 0.0);
        // The layers have to exist before GetBarLayer can return one to fill.
        circle.SetLayerCount(0, 1);
        CRcSteelBarInfo* layer = circle.GetBarLayer(0, 0);
        layer->SetCover(100.0);
        layer->SetBarArea(506.7);
        layer->SetBarCount(24);
        model.m_headSection.m_nStressStrainLaw = 1;
        // The same three tie values are typed again in the direct calculation further down;
        // changing one place alone makes the capacities differ.
        model.m_level2Base.m_joint.m_dTieBarArea = 126.7;
        model.m_level2Base.m_joint.m_dTieSpacing = 150.0;
        model.m_level2Base.m_joint.m_dTieLength = 1000.0;
        model.m_level2Joint.m_nModeNotYielded = 0;  // the axial force of the case per pile
        g_pileAnalysisKind = 1;
    }
    // Adds a result and then sets its total vertical force. New results go to the end, so the last
    // index is the one just added. The check divides the force by 6 piles: 12000 gives 2000 per
    // pile.
    void AddCaseWithVertical(double headMoment, double vertical) {
        AddResult(headMoment);
        auto* r = model.GetLevel2Result(0, static_cast<std::ptrdiff_t>(model.GetLevel2ResultCount(0)) - 1);
        r->m_dValues15[8] = vertical;
    }
};

TEST_F(Level2JointAsRc, TieDataThatIsMissingIsRefused) {
    AddCaseWithVertical(100.0, 6000.0);
    // Only the length is cleared, so one missing tie value is enough for the refusal.
    model.m_level2Base.m_joint.m_dTieLength = 0.0;
    EXPECT_EQ(model.CheckLevel2Joint(), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"杭頭結合部の横拘束筋ﾃﾞｰﾀが不正です"});
}

TEST_F(Level2JointAsRc, TheUltimateMomentUnderEachAxialForceIsTheCapacity) {
    AddCaseWithVertical(100.0, 12000.0);  // 2000 kN per pile
    AddCaseWithVertical(1e6, 6000.0);     // 1000 kN per pile; fails
    ASSERT_EQ(model.CheckLevel2Joint(), 1) << (Texts().empty() ? "" : Texts()[0]);
    // The same section computed directly.
    auto ultimate = [this](double n) {
        CRcSegmentBase segment;
        // Works on a copy, so loading the material leaves the head section of the model untouched.
        segment.Copy(model.m_headSection);
        EXPECT_EQ(CRcLevel2Calc::LoadMaterial(model.m_joint.m_member.m_material, segment), 1);
        CRcShearConfinedArrInfo ties;
        ties.m_dTieBarArea = 126.7;
        ties.m_dTieSpacing = 150.0;
        ties.m_dTieLength = 1000.0;
        // Needs the bar area, spacing and length set above, and has to run before the concrete
        // model is set up with these ties.
        ties.CalcVolumetricRatio();
        CRcLevel2Calc calc;
        // The calculator holds plain pointers to the section and the ties. Both outlive it: the
        // section belongs to the model and the ties are declared before it.
        calc.m_pSection = &model.m_joint.m_section;
        calc.m_nShapeKind = model.m_joint.m_section.GetShapeKind();
        calc.m_pTies = &ties;
        calc.m_dN = n;
        CRcSegmentStressData data;
        CRcSegmentAnswerInfo answer;
        // Prepares data, which the ultimate point then uses, so the order is fixed. EXPECT is used
        // because ASSERT cannot appear in a function that returns a value.
        EXPECT_EQ(calc.SetupConcreteModel(segment, data), 1);
        EXPECT_EQ(calc.CalcUltimatePoint(segment, data, answer, 0), 1);
        return answer.m_dM;
    };
    const auto& first = model.GetLevel2Result(0, 0)->m_jointResult;
    const auto& second = model.GetLevel2Result(0, 1)->m_jointResult;
    EXPECT_DOUBLE_EQ(first.m_dAxialForce, 2000.0);
    // Both sides use the same section library, so agreement shows that the check passes on the
    // right material, ties and axial force, not that the moment itself is correct.
    EXPECT_DOUBLE_EQ(first.m_dCapacity, ultimate(2000.0));
    EXPECT_DOUBLE_EQ(second.m_dCapacity, ultimate(1000.0));
    // Rules out that the comparisons above agree merely because both sides are zero.
    EXPECT_GT(first.m_dCapacity, 0.0);
    EXPECT_EQ(first.m_nPasses, 1);
    EXPECT_EQ(second.m_nPasses, 0);
    // The answers are kept in ascending order of the axial force.
    ASSERT_EQ(model.m_level2Joint.GetAnswerCount(), 2u);
    // The 2000 kN case was added first, so this order comes from sorting and not from insertion.
    EXPECT_DOUBLE_EQ(model.m_level2Joint.GetAnswer(0)->m_dN, 1000.0);
    EXPECT_DOUBLE_EQ(model.m_level2Joint.GetAnswer(1)->m_dN, 2000.0);
    EXPECT_EQ(model.m_level2Joint.m_nFailedCases[0], 1);
}

// ---- the joint geometry after an analysis ----

TEST(JointMethodFlag, MethodBForCastInPlacePilesAndShallowHeads) {
    struct Case {
        std::int32_t kind;
        double embedment;
        std::int32_t method;
    };
    // 0.0008 × 1000 mm = 0.8 m.
    for (const Case c : {Case{kPileCastInPlaceRC, 2.0, CPileJointInfo::kMethodB},
                         Case{kPileSteelPipe, 0.5, CPileJointInfo::kMethodB},
                         Case{kPileSteelPipe, 0.8, CPileJointInfo::kMethodA},
                         Case{kPileSteelPipe, 1.0, CPileJointInfo::kMethodA}}) {
        CSafetyPileInfo model;
        model.m_pileKind = c.kind;
        model.m_diameter = 1000.0;
        model.m_headEmbedment = c.embedment;
        // Cast-in-place piles get method B at any embedment, here even at 2.0 m. For steel pipe
        // the limit is strict: 0.5 m gives B, while exactly 0.8 m already gives A.
        model.UpdateJointMethodFlag();
        EXPECT_EQ(model.m_joint.m_nJointMethod, c.method) << c.kind << " " << c.embedment;
    }
}

TEST(JointGeometry, OuterRowsTheirPositionsAndTheEndPilesOfEachDirection) {
    // Axis 0: three rows at x = -2, 0, 2, the last without piles; axis 1: one row at y = 1.5 with
    // piles at the crossings with rows 0 and 1.
    CSafetyPileInfo model;
    model.m_diameter = 1200.0;
    model.m_headEmbedment = 0.1;
    model.m_joint.m_nJointValue2 = 0;
    auto& rows0 = model.m_arrangement.GetRows(0).m_rows;
    auto& rows1 = model.m_arrangement.GetRows(1).m_rows;
    rows0.resize(3);
    for (std::size_t i = 0; i < 3; ++i) {
        rows0[i].m_dPosition = -2.0 + 2.0 * static_cast<double>(i);
        // Row 2 keeps its position but has no pile, so the outer rows must be 0 and 1 and not 0
        // and 2.
        rows0[i].m_nPileCount = i < 2 ? 1 : 0;
    }
    rows1.resize(1);
    rows1[0].m_dPosition = 1.5;
    rows1[0].m_nPileCount = 2;
    // The presence map is reset after both axes have their rows and before any pile is marked.
    model.m_arrangement.ResetBitmap(1);
    model.m_arrangement.SetPilePresent(0, 0, true);
    model.m_arrangement.SetPilePresent(1, 0, true);
    model.UpdateJointGeometry();
    const CPileJointInfo& joint = model.m_joint;
    EXPECT_EQ(joint.m_nRowIndexes[0], (std::array<std::int32_t, 2>{0, 1}));
    // Axis 1 has a single row, so there is no second outer row and its index is −1.
    EXPECT_EQ(joint.m_nRowIndexes[1], (std::array<std::int32_t, 2>{0, -1}));
    EXPECT_EQ(joint.m_dDirectionValues[2][0], (std::array<double, 2>{-2.0, 0.0}));
    EXPECT_EQ(joint.m_dDirectionValues[2][1][0], 1.5);
    // Row 0 of axis 1 has its first pile at x = -2 and its last at 0; direction 1 lists (last, first).
    EXPECT_EQ(joint.m_dRowEndPositions[1][0], (std::array<double, 2>{0.0, -2.0}));
    // Row 0 of axis 0 crosses a single row, at y = 1.5, so its first and last pile are the same
    // one.
    EXPECT_EQ(joint.m_dRowEndPositions[0][0], (std::array<double, 2>{1.5, 1.5}));
    EXPECT_EQ(joint.m_nStressPerElement, (std::array<std::int32_t, 2>{2, 1}));
    EXPECT_DOUBLE_EQ(joint.m_dSecondGroup[0], 0.1);
    EXPECT_DOUBLE_EQ(joint.m_dSecondGroup[1], 1.2);
    EXPECT_DOUBLE_EQ(joint.m_dFirstGroup[0], 0.2 + 1.2);
    EXPECT_EQ(joint.m_nJointMethod, CPileJointInfo::kMethodB);  // 0.96 m > 0.1 m
}

}  // namespace safety_pile_info_check_test
