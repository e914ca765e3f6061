#pragma once
// What the summary of the last stability calculation shows below the calculation button of the
// stability calculation form: the embedded sheet "安定計算結果" (CFPSheetSafeResult) with one read-only
// page per direction (CPPageSafeResult, template 653; tab 0 the bridge axis, tab 1 across it):
//
//   1848 "計算ケース数"                the number of load cases
//   under "アウト数", the cases failing each check:
//   1843 "地盤反力に対する照査"        1844 "滑動に対する照査"         1845 "転倒に対する照査"
//   1846 "極限支持力に対する照査" (label 1841, only while that check is on)
//   1847 "段切り岩盤面に対する照査" (label 1842, only in the step direction while that check is on)
//
// All six are empty while the stability results are not valid (bit 0x400); a switched-off line is
// disabled and empty. A count is never shown unless the results are valid (a summary never computed
// holds -1, which shows nothing).
//
// The abutment's page has the ids of kAbutmentSafeResultSummary (count 1542, fail counts 1536 to
// 1540, labels 1530 to 1534).
//
// Opener contract (the form's redisplay): per page SetInputs(calculated, ultimate-bearing flag,
// stepped-face flag, counts), then ShowResults() on the bridge-axis page and then on the other.

#include <array>
#include <cstdint>
#include <string>

// What differs between the programs' pages: the ids of the case count, of the five fail counts and of
// their five labels (-1 for a label that has no id of its own).
struct SafeResultSummaryTable {
    int caseCountId;
    std::array<int, 5> failedIds;
    std::array<int, 5> labelIds;
};
inline constexpr SafeResultSummaryTable kPierSafeResultSummary{1848, {1843, 1844, 1845, 1846, 1847}, {-1, -1, -1, 1841, 1842}};
inline constexpr SafeResultSummaryTable kAbutmentSafeResultSummary{1542, {1536, 1537, 1538, 1539, 1540},
                                                                   {1530, 1531, 1532, 1533, 1534}};

class SafeResultSummaryPresenter {
public:
    // The pier's ids (kPierSafeResultSummary).
    static constexpr int kCaseCountId = 1848;
    // The fail counts in the order of Inputs::failed: ground reaction, sliding, overturning, ultimate
    // bearing, stepped rock face.
    static constexpr std::array<int, 5> kFailedIds{1843, 1844, 1845, 1846, 1847};
    static constexpr int kBearingLabelId = 1841;
    static constexpr int kStepFaceLabelId = 1842;
    static constexpr std::array<const char*, 5> kCheckLabels{"地盤反力に対する照査", "滑動に対する照査",
                                                             "転倒に対する照査", "極限支持力に対する照査",
                                                             "段切り岩盤面に対する照査"};
    static constexpr const char* kCaseCountLabel = "計算ケース数";
    static constexpr const char* kFailedHeading = "アウト数";

    struct Inputs {
        std::int32_t calculated = 0;       // the stability results are valid
        std::int32_t ultimateBearing = 0;  // that check applies
        std::int32_t stepFace = 0;         // that check applies in this direction
        std::int32_t caseCount = -1;
        std::array<std::int32_t, 5> failed{-1, -1, -1, -1, -1};
    };

    // What the six controls show, in the order 1848, 1843 .. 1847, and what is enabled.
    struct Shown {
        std::array<std::string, 6> texts;
        bool bearingEnabled = false;
        bool stepFaceEnabled = false;
    };

    void SetInputs(const Inputs& inputs) { inputs_ = inputs; }
    const Inputs& GetInputs() const { return inputs_; }
    Shown ShowResults() const;

private:
    Inputs inputs_;
};
