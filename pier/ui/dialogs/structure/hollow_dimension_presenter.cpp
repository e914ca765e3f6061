/*
 * Holds a working copy of the hollow's dimensions, edited in place through fields bound to its
 * members. CopyIn loads the copy and sets which fields are in use for the column shape; an
 * accepted value then calls the listener, if there is one. The explanation lines are worked out
 * afresh from the current values on each request.
 */
#include "pier/ui/dialogs/structure/hollow_dimension_presenter.h"

#include "pier/ui/dialogs/structure/explanation_text.h"

namespace pier::ui {

HollowDimensionPresenter::HollowDimensionPresenter() {
    const std::pair<int, double*> members[] = {
        {kIdYV, &hollow_.yv},   {kIdHV, &hollow_.hv},   {kIdHVA, &hollow_.hva}, {kIdHVB, &hollow_.hvb},
        {kIdBV, &hollow_.bv},   {kIdBVA, &hollow_.bva}, {kIdBVB, &hollow_.bvb}, {kIdLV, &hollow_.lv},
        {kIdLVA, &hollow_.lva}, {kIdLVB, &hollow_.lvb},
    };
    for (const auto& [id, member] : members) fields_.AddField(DimensionFieldSpec(id), *member);
    // The listener is looked up at each call, so it may be set after construction or left empty.
    fields_.SetOnAccepted([this](int) {
        if (changed_) changed_();
    });
}

void HollowDimensionPresenter::CopyIn(int topShape, int columnShape, const HollowDimensions& hollow) {
    topShape_ = topShape;
    columnShape_ = columnShape;
    // Assigned member by member into the same object, so the members given to the fields in the
    // constructor stay the ones edited.
    hollow_ = hollow;
    // Set in both directions: a rectangle copied in after a circle brings the three fields back
    // into use.
    for (const int id : {int(kIdLV), int(kIdLVA), int(kIdLVB)}) fields_.SetFieldInUse(id, !IsCircle());
}

std::vector<DimensionField> HollowDimensionPresenter::Rows() const {
    const bool circle = IsCircle();
    return {
        {kIdYV, "YV", 0},
        {kIdHV, "HV", 0},
        {kIdHVA, "HVA", 0},
        {kIdHVB, "HVB", 0},
        {kIdBV, circle ? "DV" : "BV", 1},
        {kIdBVA, circle ? "DVA" : "BVA", 1},
        {kIdBVB, circle ? "DVB" : "BVB", 1},
        {kIdLV, "LV", 2},
        {kIdLVA, "LVA", 2},
        {kIdLVB, "LVB", 2},
    };
}

std::vector<std::string> HollowDimensionPresenter::ExplanationLines() const {
    const HollowDimensions& v = hollow_;
    const bool circle = IsCircle();
    std::vector<std::string> lines;
    if (v.hv <= 0.0) lines.emplace_back("中空部全高(HV)が設定されていません。");
    // Equality passes: tapers of 1.5 and 2.5 fill a height of 4.0 exactly, while 1.5 and 2.6 are
    // reported.
    if (v.hva + v.hvb > v.hv)
        lines.emplace_back("上下のﾃｰﾊﾟｰ部の高さ(HVA+HVB)が全体の中空部高(HV)より大きくなっています。");
    if (v.bv <= 0.0)
        lines.emplace_back(circle ? "中空部幅(DV)が設定されていません。" : "橋軸方向中空部幅(BV)が設定されていません。");
    if (v.bva > v.bv)
        lines.emplace_back(circle ? "上端の幅(DVA)が最大幅(DV)より大きくなっています。"
                                  : "上端の幅(BVA)が最大幅(BV)より大きくなっています。");
    if (v.bvb > v.bv)
        lines.emplace_back(circle ? "下端の幅(DVB)が最大幅(DV)より大きくなっています。"
                                  : "下端の幅(BVB)が最大幅(BV)より大きくなっています。");
    // A circle's across-axis values are hidden, so a line about them would name something the user
    // cannot correct.
    if (!circle) {
        if (v.lv <= 0.0) lines.emplace_back("直角方向中空部幅(LV)が設定されていません。");
        if (v.lva > v.lv) lines.emplace_back("上端の幅(LVA)が最大幅(LV)より大きくなっています。");
        if (v.lvb > v.lv) lines.emplace_back("下端の幅(LVB)が最大幅(LV)より大きくなっています。");
    }
    return lines;
}

std::string HollowDimensionPresenter::ExplanationText() const { return JoinExplanation(ExplanationLines()); }

int HollowDimensionPresenter::PictureId() const {
    static constexpr int kRectangle[3] = {229, 232, 226};
    static constexpr int kCircle[3] = {234, 227, 228};
    // A shape outside 0 to 2 falls back to 0, which keeps the index inside both arrays; shape 2
    // gives 226 or, for a circle, 228.
    const int top = topShape_ >= 0 && topShape_ <= 2 ? topShape_ : 0;
    return IsCircle() ? kCircle[top] : kRectangle[top];
}

}  // namespace pier::ui
