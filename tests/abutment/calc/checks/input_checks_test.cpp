// The input checks before the abutment's calculations, with their messages, on a small abutment.
//
// The abutment: a one-step footing stepping along the bridge axis (step option 0, start side),
// 6 m long (top widths 2, 1, 3: the top rises 0.5 m over the middle 1 m from 1.0 m to 1.5 m) and
// 8 m wide; its underside flat for 4 m, then rising 0.5 m over 1 m and flat over the last 1 m.
// The wall in the middle (X = Y = 0): H = 8, HP = 2 (the seat at 6), BP = 0.5, BS = 1.5, so a
// wall of constant thickness is BW = 2 thick; LW = 6 across. Overhangs 2 m along the axis, 1 m
// across it.

#include "abutment/calc/checks/input_checks.h"
#include "abutment/calc/quantities/excavation_footing.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace abutment::calc {
namespace {

namespace P = StepProfile;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Everything the checks read, as the forms hand it to the model.
struct AbutmentInput {
    CTarvoBodyOption options;
    CTarvoFootingShape shape;
    CTarvoStructWall wall;
    std::array<double, 2> offsets{};
    std::array<double, CTarvoACalc::kUnitWeightCount> weights{24.5, 24.5, 10.0, 20.0, 11.0, 18.0,
                                                              9.0,  18.0, 18.0, 18.0, 9.0};
    SoilOnFootingBlock soil;
    int foundation = 0;

    AbutmentInput() {
        shape.m_dWidth = 8.0;
        shape.m_dTop[P::H1] = 1.0;
        shape.m_dTop[P::H2] = 0.5;
        shape.m_dTop[P::B1] = 2.0;
        shape.m_dTop[P::S1] = 1.0;
        shape.m_dTop[P::B2] = 3.0;
        shape.m_dBottom[P::H1] = 0.5;
        shape.m_dBottom[P::S1] = 1.0;
        shape.m_dBottom[P::B1] = 1.0;
        wall.m_dH = 8.0;
        wall.m_dHP = 2.0;
        wall.m_dBP = 0.5;
        wall.m_dBS = 1.5;
        wall.m_dBW = 2.0;
        wall.m_dLW = 6.0;
    }
    // A wall whose thickness varies: BW = 1.5 leaves a back overhang of 0.5; the width changes
    // 3 m below the top, the back part 1 m further down.
    AbutmentInput& Varying() {
        options.m_nWallThickness = 1;
        wall.m_dBW = 1.5;
        wall.m_dH1 = 3.0;
        wall.m_dH2 = 1.0;
        return *this;
    }
    // The footing steps across the axis (to the left): its 6 m run across, its 8 m along the axis.
    AbutmentInput& Across() {
        options.m_nStepPosition = 1;
        return *this;
    }

    void ApplyTo(CTarvoACalc& model) const {
        model.SetBodyOption(options);
        model.SetFootingShape(shape);
        model.SetStructWall(wall);
        model.SetWallOffsets(offsets);  // re-derives the wall values as the forms do
        model.SetUnitWeights(weights);
        model.SetSoilOnFooting(soil);
        model.SetFoundationType(foundation);
    }
};

class InputChecks : public ::testing::Test {
protected:
    std::string LastMessage() const { return messages.Shown().empty() ? "" : messages.Shown().back().text; }
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
};

TEST_F(InputChecks, TheSmallAbutmentsPass) {
    for (const AbutmentInput& input : {AbutmentInput{}, AbutmentInput{}.Varying(), AbutmentInput{}.Across(),
                                       AbutmentInput{}.Across().Varying()}) {
        CTarvoACalc model;
        input.ApplyTo(model);
        EXPECT_EQ(CheckStabilityInput(model), 1) << LastMessage();
        EXPECT_EQ(CheckBodyGeometry(model), 1) << LastMessage();
    }
    EXPECT_TRUE(messages.Shown().empty());
}

// Every check in the order the program makes them; each case breaks one rule (and, where the
// order matters, a later one too) and gets that rule's message alone, as a warning with the
// program's title, and the answer 0.
TEST_F(InputChecks, EachFailureShowsItsOneWarningInTheCheckingOrder) {
    const struct {
        const char* rule;
        void (*change)(AbutmentInput&);
        const char* message;
    } cases[] = {
        {"wall concrete below 0, water too",
         [](AbutmentInput& a) { a.weights[0] = -1.0; a.weights[2] = -1.0; }, "竪壁部:単位重量の値が不正です"},
        {"footing concrete 0", [](AbutmentInput& a) { a.weights[1] = 0.0; }, "底版部:単位重量の値が不正です"},
        {"water not a number", [](AbutmentInput& a) { a.weights[2] = kNaN; }, "水:単位重量の値が不正です"},
        {"bearing ground submerged", [](AbutmentInput& a) { a.weights[4] = -0.1; }, "支持地盤:単位重量の値が不正です"},
        {"surcharge soil", [](AbutmentInput& a) { a.weights[5] = -1.0; a.weights[8] = -1.0; },
         "上載土:単位重量の値が不正です"},
        {"backfill submerged", [](AbutmentInput& a) { a.weights[8] = -1.0; }, "裏込め土:単位重量の値が不正です"},
        {"step-back soil submerged not a number", [](AbutmentInput& a) { a.weights[10] = kNaN; },
         "段差背面土圧用:単位重量の値が不正です"},
        // Level ground 0.4 m above the lowest underside, where the underside has risen 0.5 m.
        {"sloping surcharge's line below the underside, wall too wide",
         [](AbutmentInput& a) { a.soil.m_nShape = 1; a.soil.m_dHd = 0.4; a.wall.m_dLW = 9.0; },
         "掘削ﾗｲﾝがﾌｰﾁﾝｸﾞ下面と交差します"},
        {"underside steps 0.0001 longer than the footing",
         [](AbutmentInput& a) { a.shape.m_dBottom[P::B1] = 5.0001; a.shape.m_dTop[P::H1] = 0.0; },
         "底版底面の段差部の幅が底版全幅以上となっています"},
        {"toe height 0", [](AbutmentInput& a) { a.shape.m_dTop[P::H1] = 0.0; },
         "つま先１段目の底版先端の高さを設定してください"},
        {"underside step above the top", [](AbutmentInput& a) { a.shape.m_dBottom[P::H1] = 1.6; },
         "底版底面の段差部が高すぎます"},
        {"width across 0", [](AbutmentInput& a) { a.shape.m_dWidth = 0.0; }, "段差方向の幅を設定してください"},
        {"a top slope running backwards",
         [](AbutmentInput& a) { a.shape.m_dTop[P::S1] = -1.0; a.shape.m_dTop[P::B2] = 5.0; },
         "底版の段差寸法が不正です"},
        {"an underside rise over a negative run",
         [](AbutmentInput& a) { a.shape.m_dBottom[P::S1] = -0.5; }, "底版の段差寸法が不正です"},
        {"varying wall without back overhang, too wide",
         [](AbutmentInput& a) { a.Varying().wall.m_dBW = 2.0; a.wall.m_dLW = 9.0; },
         "橋軸方向の竪壁幅が小さいか沓座／ﾊﾟﾗﾍﾟｯﾄ幅が大き過ぎます"},
        {"wall thickness 0", [](AbutmentInput& a) { a.Varying().wall.m_dBW = 0.0; }, "橋軸方向の竪壁幅が小さ過ぎます"},
        {"wall 0.0002 thicker than the footing",
         [](AbutmentInput& a) { a.Varying().wall.m_dBS = 6.0; a.wall.m_dBW = 6.0002; a.wall.m_dLW = 0.0; },
         "橋軸方向の竪壁幅が大き過ぎます"},
        // A constant wall's BW is BP + BS, as its dimension dialog sets it: a mistyped BP of 8.0
        // (0.5 meant) gives 8.0 + 1.5 = 9.5 m over the footing's 6 m, and the message names BP and BS.
        {"constant wall from a mistyped BP",
         [](AbutmentInput& a) { a.wall.m_dBP = 8.0; a.wall.m_dBW = a.wall.m_dBP + a.wall.m_dBS; a.wall.m_dLW = 0.0; },
         "橋軸方向の竪壁幅が大き過ぎます\n(BW = BP + BS = 8.000 + 1.500 = 9.500 m > 底版幅 6.000 m)\n"
         "ﾊﾟﾗﾍﾟｯﾄ幅 BP、沓座幅 BS を見直してください"},
        {"wall length 0", [](AbutmentInput& a) { a.wall.m_dLW = 0.0; }, "直角方向の竪壁幅が小さ過ぎます"},
        {"wall 0.0002 longer than the footing", [](AbutmentInput& a) { a.wall.m_dLW = 8.0002; },
         "直角方向の竪壁幅が大き過ぎます"},
        {"width change above the seat", [](AbutmentInput& a) { a.Varying().wall.m_dHP = 3.5; },
         "竪壁幅の変化位置は沓座以下に設定してください"},
        // Back face of the parapet: X + 3 − 0.75 − 0.5 = −0.15 for X = −1.9.
        {"parapet beyond the footing's back edge", [](AbutmentInput& a) { a.Varying().offsets[0] = -1.9; },
         "ﾊﾟﾗﾍﾟｯﾄ部が底版幅から突出しています"},
        // Across: the top at the wall's far face (x = 3 + 3 = 6) is 1.5, the seat at 3.4 − 2.
        {"seat below the footing top (across)", [](AbutmentInput& a) { a.Across().wall.m_dH = 3.4; },
         "沓座の位置が低すぎます"},
        // Stepping right the narrow wall (LW = 1, Y = 1) has its far face at x = 3 + 1 + 0.5, on the
        // top's 1.5 (stepping left at 2.5, on 1.25: it passes below).
        {"seat below the footing top (across, stepping right)",
         [](AbutmentInput& a) {
             a.Across().options.m_nStepPosition = 3;
             a.wall.m_dLW = 1.0;
             a.offsets[1] = 1.0;
             a.wall.m_dH = 3.4;
         },
         "沓座の位置が低すぎます"},
        {"back part's change below the footing top (across)",
         [](AbutmentInput& a) { a.Across().Varying().wall.m_dH2 = 4.0; }, "背面部の変化位置が底版部に掛かっています"},
        {"wall top below the footing top", [](AbutmentInput& a) { a.wall.m_dH = 1.4; a.wall.m_dHP = 0.0; },
         "ﾊﾟﾗﾍﾟｯﾄ天端高は底版天端高以上にしてください"},
        // Along: the top under the wall's front face (x = 4) is 1.5, the seat at 3.2 − 2.
        {"seat below the footing top (along)", [](AbutmentInput& a) { a.wall.m_dH = 3.2; },
         "沓座の位置が低すぎます"},
        // The top under the parapet's back face (x = 3 − 1.25 = 1.75) is 1.0, the change at 8 − 7.5.
        {"back overhang into the footing", [](AbutmentInput& a) { a.Varying().wall.m_dH1 = 7.5; },
         "背面部の張り出し部が底版と交差します"},
        // The parapet's back face lies on the end side of an end-side abutment (x = 3 + 1.25) and
        // where the profile starts at the end (x = 3 + 1.25): the top there is 1.5, the change at
        // 8 − 6.8 = 1.2 (a start-side abutment stepping from the start passes below, the back
        // part's foot at x = 2.25 on 1.125).
        {"back overhang into the footing (end-side abutment)",
         [](AbutmentInput& a) { a.Varying().wall.m_dH1 = 6.8; a.wall.m_dH2 = 0.0; a.options.m_nAbutmentSide = 1; },
         "背面部の張り出し部が底版と交差します"},
        {"back overhang into the footing (stepping from the end)",
         [](AbutmentInput& a) { a.Varying().wall.m_dH1 = 6.8; a.wall.m_dH2 = 0.0; a.options.m_nStepPosition = 2; },
         "背面部の張り出し部が底版と交差します"},
        // An end-side abutment: the parapet's back face at X + 0.75 + 0.5 = 3.15 for X = 1.9.
        {"parapet beyond the footing's back edge (end-side abutment)",
         [](AbutmentInput& a) { a.Varying().offsets[0] = 1.9; a.options.m_nAbutmentSide = 1; },
         "ﾊﾟﾗﾍﾟｯﾄ部が底版幅から突出しています"},
        {"wall off the footing across", [](AbutmentInput& a) { a.offsets[1] = 1.5; },
         "竪壁の位置が不正です\n竪壁中心位置または寸法を訂正して下さい"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        messages.Clear();
        AbutmentInput input;
        c.change(input);
        CTarvoACalc model;
        input.ApplyTo(model);
        EXPECT_EQ(CheckStabilityInput(model), 0);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, c.message);
        EXPECT_EQ(messages.Shown()[0].caption, "Tamsolo for Windows");
        EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Warning);
        EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::Ok);
    }
}

// The limits at their edges: what lies within them passes without a word.
TEST_F(InputChecks, EdgesThatPass) {
    const struct {
        const char* rule;
        void (*change)(AbutmentInput&);
    } cases[] = {
        {"every weight but the footing concrete's 0",
         [](AbutmentInput& a) { a.weights.fill(0.0); a.weights[1] = 24.5; }},
        {"underside steps exactly as long as the footing", [](AbutmentInput& a) { a.shape.m_dBottom[P::B1] = 5.0; }},
        {"wall 0.00005 thicker than the footing",
         [](AbutmentInput& a) { a.wall.m_dBS = 5.50005; }},  // BW = BS + BP = 6.00005
        {"wall 0.00005 longer than the footing", [](AbutmentInput& a) { a.wall.m_dLW = 8.00005; }},
        {"underside step as high as the top", [](AbutmentInput& a) { a.shape.m_dBottom[P::H1] = 1.5; }},
        {"a vertical rise on top and below",
         [](AbutmentInput& a) { a.shape.m_dTop[P::S1] = 0.0; a.shape.m_dTop[P::B2] = 4.0; a.shape.m_dBottom[P::S1] = 0.0; }},
        {"flat top and underside", [](AbutmentInput& a) {
             a.shape.m_dTop[P::H2] = a.shape.m_dTop[P::S1] = 0.0;
             a.shape.m_dTop[P::B2] = 4.0;
             a.shape.m_dBottom = {};
         }},
        {"narrow wall's far face on the top's slope (across, stepping left)",
         [](AbutmentInput& a) {
             a.Across().wall.m_dLW = 1.0;
             a.offsets[1] = 1.0;
             a.wall.m_dH = 3.4;
         }},
        {"back overhang over the toe's 1.0 (start side)", [](AbutmentInput& a) { a.Varying().wall.m_dH1 = 6.8; a.wall.m_dH2 = 0.0; }},
        {"back overhang over the toe's 1.0 (end side stepping from the end)",
         [](AbutmentInput& a) {
             a.Varying().wall.m_dH1 = 6.8; a.wall.m_dH2 = 0.0;
             a.options.m_nAbutmentSide = 1;
             a.options.m_nStepPosition = 2;
         }},
        {"wall on the far edge across", [](AbutmentInput& a) { a.offsets[1] = 1.0; }},
        {"level ground line 0.5 m up over the sloping surcharge",
         [](AbutmentInput& a) { a.soil.m_nShape = 1; a.soil.m_dHd = 0.5; }},
        {"constant-height surcharge below the underside's rise",
         [](AbutmentInput& a) { a.soil.m_nShape = 2; a.soil.m_dHd = 0.4; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        messages.Clear();
        AbutmentInput input;
        c.change(input);
        CTarvoACalc model;
        input.ApplyTo(model);
        EXPECT_EQ(CheckStabilityInput(model), 1);
        EXPECT_EQ(LastMessage(), "");
    }
}

// A footing whose second step was entered and which then became a one-step footing: the second
// step's values broke the width rule of the two-step footing (underside 1 + 1 + 2 + 4.5 = 8.5 m
// against the top's 2 + 1 + 3 + 1 + 1 = 8 m) but count for nothing now, and are 0 afterwards.
TEST_F(InputChecks, AOneStepFootingDropsItsSecondStep) {
    AbutmentInput input;
    input.options.m_nStepCount = 1;
    input.shape.m_dTop[P::H3] = 0.3;
    input.shape.m_dTop[P::S2] = 1.0;
    input.shape.m_dTop[P::B3] = 1.0;
    input.shape.m_dBottom[P::H2] = 1.2;
    input.shape.m_dBottom[P::S2] = 2.0;
    input.shape.m_dBottom[P::B2] = 4.5;
    CTarvoACalc model;
    input.ApplyTo(model);
    EXPECT_EQ(CheckBodyGeometry(model), 0) << "as a two-step footing its underside is too long";
    EXPECT_EQ(LastMessage(), "底版底面の段差部の幅が底版全幅以上となっています");

    CTarvoBodyOption oneStep = input.options;
    oneStep.m_nStepCount = 0;
    model.SetBodyOption(oneStep);
    EXPECT_EQ(CheckBodyGeometry(model), 1) << LastMessage();
    const CTarvoFootingShape& shape = model.GetFootingShapeRecord();
    for (int i : {P::H3, P::S2, P::B3}) EXPECT_EQ(shape.m_dTop[static_cast<std::size_t>(i)], 0.0) << i;
    for (int i : {P::H2, P::S2, P::B2}) EXPECT_EQ(shape.m_dBottom[static_cast<std::size_t>(i)], 0.0) << i;
    EXPECT_DOUBLE_EQ(shape.m_dLength, 6.0);
    EXPECT_DOUBLE_EQ(shape.m_dThickness, 1.5);
}

// The surcharge's ground line y(x) = Hd + tan θ·(x − w) above the lowest underside, w the wall
// centre on the profile, checked at x = 0 (not for piles) and where the underside's rise ends
// (x = 5, 0.5 m up). Worked by hand: tan(−10°) = −0.176327, tan 20° = 0.363970.
//   w = 3, θ = −10°: y(5) = Hd − 0.352654: Hd 0.85 → 0.497 cuts, Hd 0.86 → 0.507 clear.
//   θ = 20°, Hd = 1.0: y(0) = 1 − 3·0.363970 = −0.092 cuts (direct), piles go on: y(5) = 1.728.
//   Across, Y = 1: w = 3 − 1 = 2 stepping left, 3 + 1 = 4 stepping right; θ = −10°, Hd = 0.86:
//   y(5) = 0.86 − 0.528981 = 0.331 cuts, 0.86 − 0.176327 = 0.684 clear.
TEST(SurchargeExcavationLine, CutsTheUndersideWhereItRunsBelowIt) {
    const struct {
        int stepPosition;
        double offsetY, hd, theta;
        int foundation;
        double expected;
    } cases[] = {
        {0, 0.0, 0.85, -10.0, 0, -1.0}, {0, 0.0, 0.86, -10.0, 0, 1.0}, {0, 0.0, 1.0, 20.0, 0, -1.0},
        {0, 0.0, 1.0, 20.0, 1, 1.0},    {0, 0.0, 0.4, 0.0, 1, -1.0},   {1, 1.0, 0.86, -10.0, 0, -1.0},
        {3, 1.0, 0.86, -10.0, 0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "step " << c.stepPosition << " Hd " << c.hd << " θ " << c.theta
                                          << " foundation " << c.foundation);
        AbutmentInput input;
        input.options.m_nStepPosition = c.stepPosition;
        input.offsets[1] = c.offsetY;
        input.soil.m_nShape = 1;
        input.soil.m_dHd = c.hd;
        input.soil.m_dThetaD = c.theta;
        input.foundation = c.foundation;
        CTarvoACalc model;
        input.ApplyTo(model);
        EXPECT_EQ(CheckSurchargeExcavationLine(model), c.expected);
    }
}

}  // namespace
}  // namespace abutment::calc
