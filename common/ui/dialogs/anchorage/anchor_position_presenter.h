#pragma once
// "定着位置決定の確認" (dialog 788 in the pier program, 336 in the abutment program): the last word
// on an anchorage position before a section change is made: the position hx and the distance left
// from it to the beam bottom (the pier) or to the bridge seat (the abutment), both in m ("%10.3f").
// OK confirms, "ｷｬﾝｾﾙ" goes back to the dialog that asked, with its value kept.
//
// Opener contract: CopyIn(position, remaining distance); run; wxID_OK confirms.

#include <string>

namespace anchorage {

struct AnchorPositionIds {
    int templateId = 788;
    int position = 1711;
    int remaining = 1709;
    const char* remainingLabel = "定着位置～梁下端 残り距離";
    const char* heading = nullptr;  // a line above the values, where the template has one
};

// The pier's dialog 788 and the abutment's dialog 336.
inline constexpr AnchorPositionIds kPierAnchorPosition{788, 1711, 1709, "定着位置～梁下端 残り距離"};
inline constexpr AnchorPositionIds kAbutmentAnchorPosition{336, 1639, 1638, "定着位置～橋座 残り距離",
                                                          "定着位置を次の通りとします。"};

class AnchorPositionPresenter {
public:
    static constexpr const char* kCaption = "定着位置決定の確認";
    static constexpr const char* kPositionLabel = "定着位置 hx";
    static constexpr const char* kCancelLabel = "ｷｬﾝｾﾙ";

    explicit AnchorPositionPresenter(const AnchorPositionIds& ids = kPierAnchorPosition) : ids_(ids) {}

    void CopyIn(double position, double remaining) {
        position_ = position;
        remaining_ = remaining;
    }
    const AnchorPositionIds& Ids() const { return ids_; }
    double Position() const { return position_; }
    double Remaining() const { return remaining_; }
    std::string PositionText() const;
    std::string RemainingText() const;

private:
    AnchorPositionIds ids_;
    double position_ = 0.0;
    double remaining_ = 0.0;
};

}  // namespace anchorage
