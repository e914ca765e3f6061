#pragma once
// "断面の適用範囲の設定" (dialog 803): where a level-2 check section of the column starts and ends
// (m above the column base, "%10.3f" in either unit system), when a section's range is changed
// ("修正(&I)...") or a section is added ("追加(&A)...") in the column's level-2 check dialog.
// The section at the column base starts at "柱基部" and the last one ends at "梁下端": those ends
// are shown as words and cannot be edited.
//
// Opener contract: CopyIn(input); run; on OK read Bottom() and Top(). For a change the opener passes
// add false, the neighbouring sections' positions as the limits and the section's own bottom and top;
// for an addition add true (the count grows by one) and the proposed range of the new section.
//
// Checks: on leaving a field, the bottom must lie above the lower limit and below the top, the top
// above the bottom and below the upper limit, every bound open ("0.500より大 , 2.500より小 の範囲で
// 入力してください"). OK then reports the first of "範囲上端は、範囲下端より上に設定してください",
// "範囲下端が、設定の下限以下になっています", "範囲上端が、設定の上限以上になっています".

#include "common/ui/fields/field_editor.h"

#include <string>

namespace pier {

class SectionRangePresenter {
public:
    static constexpr int kTemplateId = 803;
    static constexpr const char* kCaption = "断面の適用範囲の設定";
    static constexpr int kIdLabel = 1475;
    static constexpr int kIdBottom = 1473;
    static constexpr int kIdTop = 1474;
    static constexpr const char* kBottomLabel = "範囲下端位置(&B)";
    static constexpr const char* kTopLabel = "範囲上端位置(&T)";
    static constexpr const char* kBaseWord = "柱基部";
    static constexpr const char* kBeamBottomWord = "梁下端";
    static constexpr const char* kTopNotAboveBottom = "範囲上端は、範囲下端より上に設定してください";
    static constexpr const char* kBottomAtLowerLimit = "範囲下端が、設定の下限以下になっています";
    static constexpr const char* kTopAtUpperLimit = "範囲上端が、設定の上限以上になっています";

    struct Input {
        bool add = true;
        int sectionCount = 0;
        int sectionIndex = 0;   // 0: the section at the column base; k: the one at the k-th change
        double lowerLimit = 0.0;
        double upperLimit = 0.0;
        double bottom = 0.0;
        double top = 0.0;
    };

    SectionRangePresenter();
    SectionRangePresenter(const SectionRangePresenter&) = delete;
    SectionRangePresenter& operator=(const SectionRangePresenter&) = delete;

    void CopyIn(const Input& input);
    fields::FieldEditor& Fields() { return fields_; }

    std::string LabelText() const;  // "断面 : 柱基部" or "断面 : 第 %d 断面変化位置"
    bool BottomEditable() const { return bottomEditable_; }
    bool TopEditable() const { return topEditable_; }
    int SectionCount() const { return sectionCount_; }
    // Once the fields are shown: an end that cannot be edited shows its word and is never checked.
    void AfterOpen();
    // The two positions bound each other: called whenever either field's text changes, so that a
    // check uses the other position as it stands.
    void RefreshRanges();

    bool OnOk();

    double Bottom() const { return bottom_; }
    double Top() const { return top_; }

private:
    Input input_;
    int sectionCount_ = 0;
    double bottom_ = 0.0;
    double top_ = 0.0;
    bool bottomEditable_ = true;
    bool topEditable_ = true;
    fields::FieldEditor fields_;
};

}  // namespace pier
