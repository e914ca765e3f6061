// The level-2 result of one case: the event texts built from the analysis steps, the resultants and
// the largest pile-head moment of its rows, the diagram values of the row scan worked by hand, the
// joint answers kept in order of axial force, and the layouts of the result by version.

#include "common/pile/level2/lv2_moment_fai_root.h"
#include "common/pile/level2/lv2_pile_joint.h"
#include "common/pile/level2/lv2_pile_result.h"
#include "platform/core/archive.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lv2_pile_result_test {

using test_support::LeBytes;

// Builds one analysis step. The entries of `rows` go with event bits in the order 16, 32, 64, as
// the tests below use them. The two responses differ (11 and 22) so that a text shows which one it
// took, and the four values alternate in sign so that a text shows whether it kept the signs.
std::unique_ptr<CHePileStatusInfo> Step(std::int32_t bits, std::array<std::int32_t, 4> rows = {}) {
    auto step = std::make_unique<CHePileStatusInfo>();
    step->m_nBits = bits;
    step->m_nRows = rows;
    step->m_dStepValue = 0.5;
    step->m_dFirstResponse = 11.0;
    step->m_dSecondResponse = 22.0;
    step->m_dResponses = {-1.0, 2.0, -3.0, 4.0};
    return step;
}

// A comparable copy of the event number, kind and words of a text record, so that a whole list is
// checked with one `EXPECT_EQ`, order included. The step values are left out here and checked in a
// test of their own.
struct Text {
    std::int32_t event;
    std::int32_t kind;
    std::string text;
    bool operator==(const Text&) const = default;
};

std::vector<Text> Texts(const CLV2PileResultInfo& result) {
    std::vector<Text> texts;
    for (const auto& t : result.GetTexts()) texts.push_back({t->m_nEventNumber, t->m_nKind, t->m_strText});
    return texts;
}

// Event numbers count the steps that tell something, not the steps themselves. Step 0 tells
// nothing, so row 2 gets number 0; its repeat in the next step adds no text and uses no number.
// The two events of the fourth step share number 1, and the yielding of the foundation gets number
// 2.
TEST(LV2PileResultEventTexts, PileRowEventsAreToldOnceAtTheStepWhereTheRowFirstReachesThem) {
    CLV2PileResultInfo result;
    result.AddStep(Step(0));
    result.AddStep(Step(16, {2, 0, 0, 0}));
    result.AddStep(Step(16, {2, 0, 0, 0}));
    result.AddStep(Step(16 | 64, {3, 0, 3, 0}));
    result.AddStep(Step(2));
    result.AddStep(Step(4));  // after the foundation yielded: nothing
    ASSERT_EQ(result.BuildEventTexts(1), 1);
    const std::vector<Text> expected = {
        {0, 16, "2列の杭が押込み上限に達した"},
        {1, 16, "3列の杭が押込み上限に達した"},
        {1, 64, "3列の杭が降伏に達した"},
        {2, 2, "基礎が降伏した"},
    };
    EXPECT_EQ(Texts(result), expected);
}

// The last step gives texts of kind 8 and kind 0 although its bits are 0, so these two come from
// its place at the end of the list and from the missing yield bit, not from bits of their own.
TEST(LV2PileResultEventTexts, TheLastStepTellsTheDesignCoefficientAndWhetherTheFoundationYielded) {
    CLV2PileResultInfo result;
    result.AddStep(Step(0));
    ASSERT_EQ(result.BuildEventTexts(1), 1);
    EXPECT_EQ(Texts(result), (std::vector<Text>{{0, 8, "設計水平震度に達した"}, {0, 0, "基礎は降伏に達していない"}}));

    // A second step whose push-in row 0 equals the first step's row 0: no push-in text.
    result.AddStep(Step(4 | 16 | 2, {0, 0, 0, 0}));
    // Building again replaces the earlier texts: three are expected, not five. The first step is
    // no longer the last one and falls silent. The order within a step is 4, 8, 2, which is not
    // the order of the bit values.
    ASSERT_EQ(result.BuildEventTexts(2), 1);
    EXPECT_EQ(Texts(result), (std::vector<Text>{{0, 4, "αi･ｋhcがｋhpに達する"},
                                                {0, 8, "設計水平震度に達した"},
                                                {0, 2, "基礎が降伏した"}}))
        << "the first step told nothing, so the second keeps event number 0";

    // The first step has no earlier step to compare its rows with, so its push-in bit is told even
    // for row 0. The record without words still uses event number 0, which moves the last step's
    // texts to number 1.
    CLV2PileResultInfo first;
    first.AddStep(Step(16, {0, 0, 0, 0}));
    first.AddStep(Step(0));
    ASSERT_EQ(first.BuildEventTexts(1), 1);
    EXPECT_EQ(Texts(first), (std::vector<Text>{{0, 16, ""}, {1, 8, "設計水平震度に達した"},
                                               {1, 0, "基礎は降伏に達していない"}}))
        << "a push-in row of 0 at the first step gives a text record without words";
}

TEST(LV2PileResultEventTexts, ATextTakesTheValuesOfItsStepByStructureKind) {
    for (const std::int32_t kind : {1, 2}) {
        CLV2PileResultInfo result;
        // Bit 32 reads the second entry, hence row 5 in the text. This step is also the last one,
        // but its row event comes before the closing texts, so index 0 finds it.
        result.AddStep(Step(32, {0, 5, 0, 0}));
        ASSERT_EQ(result.BuildEventTexts(kind), 1);
        const CLV2SafetyTopicInfo& text = *result.GetTexts()[0];
        EXPECT_EQ(text.m_strText, "5列の杭が引抜き上限に達した");
        EXPECT_EQ(text.m_dStepValue, 0.5);
        EXPECT_EQ(text.m_dResponse, kind == 1 ? 11.0 : 22.0);
        // The step holds −1, 2, −3, 4, so the text takes the magnitudes and drops the signs.
        EXPECT_EQ(text.m_dResponses, (std::array<double, 4>{1.0, 2.0, 3.0, 4.0}));
    }
    // Row 0 means that no row is named and leaves the text empty. For another row, the number and
    // its fixed words go in front and the phrase follows unchanged.
    CLV2SafetyTopicInfo plastic;
    plastic.FormatRowText(0, "杭体が塑性化した");
    EXPECT_TRUE(plastic.m_strText.empty());
    plastic.FormatRowText(12, "杭体が塑性化した");
    EXPECT_EQ(plastic.m_strText, "12列の杭が杭体が塑性化した");
}

// The forces and the moment are values per pile, and the resultants multiply them by `piles`. The
// head end moment is not set here, so tests that need it assign it before they hand the row over.
std::unique_ptr<CHePileColumnInfo> Row(std::int32_t number, std::int32_t piles, double position, double axial,
                                      double horizontal, double headMoment) {
    auto row = std::make_unique<CHePileColumnInfo>();
    row->m_nRowNumber = number;
    row->m_nPileCount = piles;
    row->m_dPosition = position;
    row->m_dAxialForce = axial;
    row->m_dHorizontalForce = horizontal;
    row->m_dHeadMoment = headMoment;
    return row;
}

// Rows (n, N, H, M, x): (2, 100, 10, 5, 1.5) and (3, 50, −4, −2, −1):
// V = 100·2 + 50·3 = 350; H = −(10·2) − (−4·3) = −8;
// M = (−5 − 1.5·100)·2 + (2 + 1·50)·3 = −310 + 156 = −154.
TEST(LV2PileResultInfo, ResultantsOfTheRowsPileHeadForces) {
    CLV2PileResultInfo result;
    result.AddRow(Row(1, 2, 1.5, 100.0, 10.0, 5.0));
    result.AddRow(Row(2, 3, -1.0, 50.0, -4.0, -2.0));
    result.ComputeResultants();
    // The inputs, products and sums have exact binary values, so comparing the doubles with `==`
    // is sound here. Values such as 0.1 would call for a tolerance.
    EXPECT_EQ(result.m_dResultants, (std::array<double, 3>{350.0, -8.0, -154.0}));
}

TEST(LV2PileResultInfo, TheLargestPileHeadMomentKeepsItsSignAndTheFirstRowOnTies) {
    CLV2PileResultInfo result;
    // Starting from 7 shows that the call writes the row even when the result has none: it must
    // come back as −1 with a moment of 0.
    std::int32_t row = 7;
    EXPECT_EQ(result.GetLargestHeadMoment(row), 0.0);
    EXPECT_EQ(row, -1);
    result.AddRow(Row(4, 1, 0.0, 0.0, 0.0, -30.0));
    result.AddRow(Row(5, 1, 0.0, 0.0, 0.0, 30.0));
    result.AddRow(Row(6, 1, 0.0, 0.0, 0.0, 20.0));
    // Rows 4 and 5 tie at a magnitude of 30. A later row must be strictly larger to take over, so
    // −30 stays, sign included. The row handed back is the row number 4, not the list index 0.
    EXPECT_EQ(result.GetLargestHeadMoment(row), -30.0);
    EXPECT_EQ(row, 4);
}

// The members are listed in the order in which the braces of the row scan test fill them; the last
// three numbers there are plastic, mark and curve. Changing the order here would silently change
// the meaning of those lists.
struct MemberValues {
    double length, moment, factor, topRatio, bottomRatio, bottomMoment;
    int plastic, mark, curve;
};

std::unique_ptr<CHePileMemberInfo> Member(const MemberValues& v) {
    auto member = std::make_unique<CHePileMemberInfo>();
    member->m_dLength = v.length;
    member->m_dMemberMoment = v.moment;
    member->m_dMomentFactor = v.factor;
    member->m_dTopRatio = v.topRatio;
    member->m_dBottomRatio = v.bottomRatio;
    member->m_dBottomMoment = v.bottomMoment;
    member->m_nPlastic = v.plastic;
    member->m_nMark = v.mark;
    member->m_nCurveIndex = v.curve;
    return member;
}

// One holder in list 0 with a bi-linear curve (yield moment 500) and a tri-linear one (800).
void AddCurves(CLV2PileMomentFaiRoot& root) {
    auto holder = std::make_unique<CLV2PileMomentFaiInfo>();
    auto bi = std::make_unique<CMomentFaiCurveBiLinear>();
    // The yield moment sits at point 0 of the bi-linear curve but at point 1 of the tri-linear
    // one. A member's curve index counts within the holder: 0 leads to 500, 1 to 800, and 2 finds
    // no curve.
    bi->SetPoint(0, 500.0, 0.001);
    auto tri = std::make_unique<CMomentFaiCurveTriLinear>();
    tri->SetPoint(1, 800.0, 0.002);
    holder->m_curves.push_back(std::move(bi));
    holder->m_curves.push_back(std::move(tri));
    root.AddInfo(0, std::move(holder));
}

// Row 1 (head moment −40, head end moment 30), reference depth 3:
//  member 0 (length 1): |−50| > 40 → largest −50 at 1.0; top 0.5·30 = 15 (point 0), bottom 0.5·60 = 30
//    (point 1); yield 500.
//  member 1 (length 2, plastic, marked): 45 is not above 50; ratios 0.9 and 1.4 stay below 30; depth
//    3 = the reference depth → point 2; yield 800.
//  member 2 (length 1.5): |−70| → largest −70 at 4.5; 0.5·20 and 0.5·10 below 30.
//  The plastic member 1 moves the critical point to its bottom, point 2; the largest ratio is 1.4.
// Row 2 (head moment 10, head end moment 8, no plastic member):
//  member 0 (length 2): −15 → largest at 2.0; top 1·8 = 8 (point 0), bottom 1·4 = 4.
//  member 1 (length 1): 12 is not above 15; top 1·4, bottom 1·20 = 20 → point 2; depth 3 → point 2.
TEST(LV2PileResultInfo, RowScanWorkedByHand) {
    CLV2PileMomentFaiRoot curves;
    AddCurves(curves);
    CLV2PileResultInfo result;
    auto first = Row(1, 2, 0.0, 0.0, 0.0, -40.0);
    first->m_dHeadEndMoment = 30.0;
    first->AddMember(Member({1.0, -50.0, 0.5, 0.2, 0.3, 60.0, 0, 0, 0}));
    // This one member decides several results of row 1: its curve 1 gives the yield moment 800,
    // its bottom ratio the 1.4, its mark the row mark, and its plastic flag the critical point.
    first->AddMember(Member({2.0, 45.0, 0.5, 0.9, 1.4, 20.0, 1, 1, 1}));
    first->AddMember(Member({1.5, -70.0, 0.5, 0.1, 0.05, 10.0, 0, 0, 0}));
    auto second = Row(2, 2, 0.0, 0.0, 0.0, 10.0);
    second->m_dHeadEndMoment = 8.0;
    // No member of this row is marked, so the row mark of 1 expected below can come from nothing
    // but this field. In row 1 it comes from a member instead.
    second->m_nMark = 1;
    second->AddMember(Member({2.0, -15.0, 1.0, 0.1, 0.2, 4.0, 0, 0, 0}));
    second->AddMember(Member({1.0, 12.0, 1.0, 0.3, 0.1, 20.0, 0, 0, 0}));
    // `AddRow` takes over the row, so `first` and `second` are empty from here on, and the results
    // have to be read through `GetRow`.
    result.AddRow(std::move(first));
    result.AddRow(std::move(second));
    ASSERT_EQ(result.ScanRowExtremes(curves, 3.0), 1);

    const CHePileColumnInfo& r1 = *result.GetRow(0);
    EXPECT_EQ(r1.m_nReferencePoint, 2);
    EXPECT_EQ(r1.m_nCriticalPoint, 2);
    EXPECT_EQ(r1.m_dLargestYield, 800.0);
    EXPECT_EQ(r1.m_dLargestMemberMoment, -70.0);
    EXPECT_EQ(r1.m_dLargestMomentDepth, 4.5);
    EXPECT_EQ(r1.m_dLargestEndRatio, 1.4);
    EXPECT_EQ(r1.m_nRowMark, 1);
    const CHePileColumnInfo& r2 = *result.GetRow(1);
    EXPECT_EQ(r2.m_nReferencePoint, 2);
    EXPECT_EQ(r2.m_nCriticalPoint, 2);
    EXPECT_EQ(r2.m_dLargestYield, 500.0);
    EXPECT_EQ(r2.m_dLargestMemberMoment, -15.0);
    EXPECT_EQ(r2.m_dLargestMomentDepth, 2.0);
    // Here 0.3 is the top ratio of the second member, while the 1.4 of row 1 is a bottom ratio, so
    // the two rows together show that both ends are compared.
    EXPECT_EQ(r2.m_dLargestEndRatio, 0.3);
    EXPECT_EQ(r2.m_nRowMark, 1) << "the row's own mark";

    // The reference depth at the bottom of the first member gives point 0.
    ASSERT_EQ(result.ScanRowExtremes(curves, 2.0), 1);
    // The scan at depth 3.0 left point 2 in this same row, so the 0 also shows that a new scan
    // overwrites the earlier value.
    EXPECT_EQ(result.GetRow(1)->m_nReferencePoint, 0);

    // The holder has curves 0 and 1, so index 2 is the first one without a curve. One such member
    // is enough to make the whole scan return 0.
    result.GetRow(1)->GetMember(1)->m_nCurveIndex = 2;
    EXPECT_EQ(result.ScanRowExtremes(curves, 0.0), 0) << "a member whose curve is missing";
}

// The moment is twice the axial force, so an answer can be recognised by its moment after sorting:
// 200 belongs to 100.
std::unique_ptr<CRcSegmentAnswerInfo> Answer(double n) {
    auto answer = std::make_unique<CRcSegmentAnswerInfo>();
    answer->m_dN = n;
    answer->m_dM = n * 2.0;
    return answer;
}

TEST(LV2SafetyPileJointInfo, AnswersAreKeptInAscendingAxialForceWithoutDuplicates) {
    CLV2SafetyPileJointInfo joint;
    EXPECT_EQ(joint.InsertAnswer(Answer(100.0)), 1);
    // This overload gets a reference to an answer that is destroyed at the end of the statement,
    // so the joint has to keep a copy of its own. The check of the keys below reads that copy.
    EXPECT_EQ(joint.InsertAnswer(*Answer(50.0)), 1);
    // It differs from 100 by 0.00005, which counts as the same axial force. The moment −1 would
    // give it away if it replaced the first answer. Dropping it is no failure: the insertion still
    // returns 1.
    auto duplicate = Answer(100.00005);
    duplicate->m_dM = -1.0;
    EXPECT_EQ(joint.InsertAnswer(std::move(duplicate)), 1);
    EXPECT_EQ(joint.InsertAnswer(Answer(75.0)), 1);
    std::vector<double> keys;
    for (std::size_t i = 0; i < joint.GetAnswerCount(); ++i) keys.push_back(joint.GetAnswer(static_cast<int>(i))->m_dN);
    EXPECT_EQ(keys, (std::vector<double>{50.0, 75.0, 100.0}));
    EXPECT_EQ(joint.GetAnswer(2)->m_dM, 200.0) << "the duplicate was dropped";
    EXPECT_EQ(joint.GetAnswer(3), nullptr);

    CLV2SafetyPileJointInfo copy;
    // An answer already in the target shows that copying replaces the list: three answers are
    // expected afterwards, not four. The differing pointers below show that the answers themselves
    // are copied, so neither joint depends on the other's lifetime.
    copy.InsertAnswer(Answer(1.0));
    copy.CopyFrom(joint);
    EXPECT_EQ(copy.GetAnswerCount(), 3u);
    EXPECT_NE(copy.GetAnswer(0), joint.GetAnswer(0));
}

TEST(LV2SafetyPileJointInfo, OlderRecordsHoldTheirAnswersInPlace) {
    const std::vector<std::uint8_t> state = test_support::StoreRecord(*std::make_unique<CRcSegmentStressData>());
    const auto answerBytes = [](double n, std::int32_t valid) {
        CRcSegmentAnswerInfo answer;
        answer.m_dN = n;
        answer.m_nValid = valid;
        return test_support::StoreRecord(answer);
    };
    const auto build = [&](std::int32_t version, const std::vector<std::vector<std::uint8_t>>& answers,
                           std::int32_t modeYielded = 0) {
        LeBytes head;
        head.I32(version).I32(1);
        // Version 0 has no mode fields. From version 1 on, the default pair is 0 and 2, which
        // differs from the 1 that a version 0 record gets, so stored and filled-in modes cannot be
        // confused.
        if (version >= 1) head.I32(modeYielded).I32(modeYielded == 1 ? 1 : 2);
        head.I32(3).I32(4);
        std::vector<std::uint8_t> bytes = head.bytes();
        bytes.insert(bytes.end(), state.begin(), state.end());
        for (const auto& a : answers) bytes.insert(bytes.end(), a.begin(), a.end());
        return bytes;
    };
    CLV2SafetyPileJointInfo joint;
    // Version 1 holds three answers one after the other, without a count or class names. Of 90, 10
    // and 30, the 10 is marked as not valid and dropped; the others are sorted to 30, 90.
    test_support::LoadRecord(joint, build(1, {answerBytes(90.0, 1), answerBytes(10.0, 0), answerBytes(30.0, 1)}));
    EXPECT_EQ(joint.m_nModeYielded, 0);
    EXPECT_EQ(joint.m_nModeNotYielded, 2);
    EXPECT_EQ(joint.m_nFailedCases[1], 4);
    ASSERT_EQ(joint.GetAnswerCount(), 2u) << "the answer without a result is left out";
    EXPECT_EQ(joint.GetAnswer(0)->m_dN, 30.0);

    // Version 0 holds a single answer, which is kept although it is marked as not valid. The joint
    // is used again on purpose: the count of 1 shows that loading clears the answers of the
    // previous record.
    test_support::LoadRecord(joint, build(0, {answerBytes(10.0, 0)}));
    EXPECT_EQ(joint.m_nModeYielded, 1);
    ASSERT_EQ(joint.GetAnswerCount(), 1u);
    EXPECT_EQ(joint.GetAnswer(0)->m_dN, 10.0);

    // The current layout holds a counted list instead: the count, the class name before the first
    // object, then the body. Storing the joint loaded from version 0 must give these bytes, with
    // both modes at 1.
    LeBytes list;
    list.U16(1).NewClass(0, "CRcSegmentAnswerInfo");
    std::vector<std::uint8_t> current = build(2, {}, 1);
    current.insert(current.end(), list.bytes().begin(), list.bytes().end());
    const auto body = answerBytes(10.0, 0);
    current.insert(current.end(), body.begin(), body.end());
    EXPECT_EQ(test_support::StoreRecord(joint), current);
    test_support::ExpectEveryTruncationRefused<CLV2SafetyPileJointInfo>(current);
}

// The fields of a result through field 14, of the given version: present 1, factor switch as given.
LeBytes ResultHead(std::int32_t version, std::int32_t factorSwitch) {
    // The version and 13 more integers take 56 bytes, and the 17 doubles follow. The test of the
    // old results computes a byte position from this, so adding a field here shifts that position
    // too.
    LeBytes b;
    b.I32(version).I32(1).I32(2).I32(0).I32(0).I32(0).I32(0);
    b.I32(0).I32(0).I32(0).I32(0).I32(0).I32(factorSwitch).I32(0);
    for (int n = 1; n <= 17; ++n) b.F64(n);  // value n = n
    return b;
}

std::vector<std::uint8_t> Concat(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The case state, pile data, response (third value 10 as the tenth result value, fourth 44) and
// shear check in their current layouts.
std::vector<std::uint8_t> CaseRecords() {
    CHePileStatusInfo state;
    state.m_nBits = CHePileStatusInfo::kFoundationYielded;
    CHePileData data;
    CHePileResponceResult response;
    // This equals the tenth double of `ResultHead`. Old results are upgraded differently depending
    // on whether these two agree, and 44 is the value that shows up when they do not.
    response.m_dValues[2] = 10.0;
    response.m_dValues[3] = 44.0;
    CHePileShearResult shear;
    std::vector<std::uint8_t> bytes = test_support::StoreRecord(state);
    bytes = Concat(bytes, test_support::StoreRecord(data));
    bytes = Concat(bytes, test_support::StoreRecord(response));
    return Concat(bytes, test_support::StoreRecord(shear));
}

// Two rows, for the resultants: (n 2, x 1.5, N 100, H 10, M 5) and (n 3, x −1, N 50, H −4, M −2).
LeBytes RowList() {
    LeBytes b;
    b.U16(2);
    const double rows[2][5] = {{2, 1.5, 100.0, 10.0, 5.0}, {3, -1.0, 50.0, -4.0, -2.0}};
    for (int i = 0; i < 2; ++i) {
        // The first object of a class carries the class name; later ones refer back to it by
        // index. Both forms are needed for two rows.
        if (i == 0)
            b.NewClass(0, "CHePileColumnInfo");
        else
            b.OldClass(1);
        b.I32(3).I32(0).I32(i + 1).I32(0).I32(0).I32(0).I32(static_cast<std::int32_t>(rows[i][0]));
        // The stream order differs from the column order of the table: position, head moment,
        // axial force, horizontal force, that is columns 1, 4, 2 and 3.
        b.F64(rows[i][1]).Zeros(3 * 8).F64(rows[i][4]).Zeros(2 * 8).F64(0.0).F64(0.0).F64(rows[i][2]).F64(rows[i][3]);
        b.Zeros(2 * 8).Zeros(3 * 8).I32(-1).I32(-1).Zeros(4 * 8).I32(0).Zeros(3 * 8);
        b.I32(0).Zeros(5 * 8).U16(0);
    }
    return b;
}

TEST(LV2PileResultInfoStream, TheCurrentLayout) {
    LeBytes head = ResultHead(11, 0);
    // Most values from here on equal their field number, such as 38 to 62, so a field read from
    // the wrong place shows up as a wrong number.
    head.I32(1).F64(2.0).F64(3.0).I32(4).F64(5.0).F64(6.0).F64(38.0).F64(39.0);
    for (int n = 40; n <= 56; ++n) head.F64(n);
    head.F64(57.0).F64(58.0).F64(59.0).F64(60.0).I32(61).I32(62);
    std::vector<std::uint8_t> bytes = Concat(head.bytes(), CaseRecords());
    LeBytes tail;
    tail.I32(0).I32(1).I32(0).F64(5.0).F64(6.0).Zeros(3 * 8).F64(7.0).F64(8.0);  // the joint result
    const LeBytes rows = RowList();
    tail.Raw(std::string_view(reinterpret_cast<const char*>(rows.bytes().data()), rows.bytes().size()));
    tail.U16(0);                                                                  // steps
    tail.U16(1).NewClass(0, "CLV2SafetyTopicInfo").I32(0).I32(0).I32(2).Zeros(6 * 8).ShortString("");
    tail.U16(1).NewClass(0, "CHePileVariance").I32(0).Zeros(3 * 8);              // the fourth list
    bytes = Concat(bytes, tail.bytes());

    CLV2PileResultInfo result;
    test_support::LoadRecord(result, bytes);
    // The rows in this stream would give 350, −8 and −154, so 58, 59 and 60 can come from nothing
    // but the stored fields.
    EXPECT_EQ(result.m_dResultants, (std::array<double, 3>{58.0, 59.0, 60.0})) << "stored, not recomputed";
    EXPECT_EQ(result.m_nFourthIndexes[1], 62);
    EXPECT_EQ(result.m_dValues40[16], 56.0);
    EXPECT_EQ(result.m_jointResult.m_dLargestHeadMoment, 8.0);
    EXPECT_EQ(result.m_jointResult.GetGoverningMoment(), 8.0);
    EXPECT_EQ(result.IsFoundationYielded(), 1);
    EXPECT_EQ(result.GetRowCount(), 2u);
    EXPECT_EQ(result.GetTexts().size(), 1u);
    EXPECT_EQ(result.m_nTextsToRebuild, 0);
    EXPECT_EQ(test_support::StoreRecord(result), bytes);
    test_support::ExpectEveryTruncationRefused<CLV2PileResultInfo>(bytes);

    // Clearing the list also resets the stored 61 to −1, the value that results from before this
    // list get on loading.
    result.ClearFourthList();
    EXPECT_EQ(result.m_nFourthIndexes[0], -1);
}

TEST(LV2PileResultInfoStream, AVersionTenResultHoldsOneFurtherIntBeforeItsRecords) {
    LeBytes head = ResultHead(10, 0);
    head.I32(0).Zeros(2 * 8).I32(0).Zeros(2 * 8).Zeros(2 * 8).Zeros(17 * 8).Zeros(8).Zeros(3 * 8).I32(-1).I32(-1);
    head.I32(12345);  // read and dropped
    std::vector<std::uint8_t> bytes = Concat(head.bytes(), CaseRecords());
    LeBytes tail;
    tail.I32(0).I32(0).I32(0).Zeros(7 * 8).U16(0).U16(0).U16(0).U16(0);
    bytes = Concat(bytes, tail.bytes());
    CLV2PileResultInfo result;
    test_support::LoadRecord(result, bytes);
    // Loading raises the version to the current one. If the extra integer were not consumed, the
    // records after it would be read four bytes too early.
    EXPECT_EQ(result.m_nVersion, 11);
    EXPECT_EQ(result.IsFoundationYielded(), 1) << "the case state follows the dropped int";
    test_support::ExpectEveryTruncationRefused<CLV2PileResultInfo>(bytes);
}

TEST(LV2PileResultInfoStream, OldResultsGetTheirDerivedValuesUpgradedResponseAndResultants) {
    // Version 0: no texts (present, so they are to be rebuilt), no fields from version 3 on.
    for (const std::int32_t tenth : {10, 11}) {
        LeBytes head = ResultHead(0, 1);
        std::vector<std::uint8_t> bytes = head.bytes();
        // The doubles start at byte 56, so this is the highest byte of the tenth one. Flipping its
        // lowest bit turns 0x40 into 0x41 and 10.0 into 655360.0, which no longer matches the
        // response value 10.
        if (tenth != 10) bytes[4 + 13 * 4 + 9 * 8 + 7] ^= 0x01;  // the tenth value no longer 10
        bytes = Concat(bytes, CaseRecords());
        const LeBytes rows = RowList();
        bytes = Concat(bytes, rows.bytes());
        LeBytes steps;
        steps.U16(0);
        bytes = Concat(bytes, steps.bytes());

        CLV2PileResultInfo result;
        test_support::LoadRecord(result, bytes);
        EXPECT_EQ(result.m_nTextsToRebuild, 1);
        EXPECT_TRUE(result.GetTexts().empty());
        EXPECT_EQ(result.m_dDerived38, 9.0 - 2.0 - 4.0 - 3.0);
        EXPECT_EQ(result.m_nFourthIndexes[0], -1);
        EXPECT_EQ(result.m_dResultants, (std::array<double, 3>{350.0, -8.0, -154.0}));
        // With equal values the switch of the old head is kept, with a factor of 1 and −1 as the
        // factored value. Otherwise the stored switch 1 is overruled by 0, the factor becomes −1,
        // and the response's fourth value 44 is taken over.
        if (tenth == 10) {
            EXPECT_EQ(result.m_response.m_nSwitch, 1);
            EXPECT_EQ(result.m_response.m_dFactor, 1.0);
            EXPECT_EQ(result.m_response.m_dFactoredValue, -1.0);
        } else {
            EXPECT_EQ(result.m_response.m_nSwitch, 0);
            EXPECT_EQ(result.m_response.m_dFactor, -1.0);
            EXPECT_EQ(result.m_response.m_dFactoredValue, 44.0);
        }
        test_support::ExpectEveryTruncationRefused<CLV2PileResultInfo>(bytes);
    }
}

TEST(LV2PileResultInfoStream, AVersionSixResultComputesItsResultantsFromItsRows) {
    LeBytes head = ResultHead(6, 0);
    // This head ends with field 57. Fields 58 to 60 are absent, which is why the resultants have
    // to come from the rows.
    head.I32(0).Zeros(2 * 8).I32(0).Zeros(2 * 8).F64(38.0).F64(39.0).Zeros(17 * 8).F64(57.0);
    std::vector<std::uint8_t> bytes = Concat(head.bytes(), CaseRecords());
    bytes = Concat(bytes, RowList().bytes());
    LeBytes tail;
    tail.U16(0).U16(0);
    bytes = Concat(bytes, tail.bytes());
    CLV2PileResultInfo result;
    test_support::LoadRecord(result, bytes);
    // The stored value is taken as it is. Deriving it from the head, as for version 0, would give
    // 9 − 2 − 4 − 3 = 0.
    EXPECT_EQ(result.m_dDerived38, 38.0);
    EXPECT_EQ(result.m_dValue57, 57.0);
    EXPECT_EQ(result.m_dResultants, (std::array<double, 3>{350.0, -8.0, -154.0}));
    // The text list is empty but present in this version, so nothing is to be rebuilt, unlike in
    // version 0, where the list is absent.
    EXPECT_EQ(result.m_nTextsToRebuild, 0);
}

}  // namespace lv2_pile_result_test
