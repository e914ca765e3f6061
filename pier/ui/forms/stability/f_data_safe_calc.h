#pragma once
// CFDataSafeCalc (form 378, item "計算実行" under "安定計算" of a direct foundation): starts the
// stability calculation of the pier on its direct foundation and shows its summary on the two pages
// of the embedded result sheet "安定計算結果" (page 0 the bridge axis, page 1 across it).
//
// "計算実行": the input check of the stability calculation; the action forces of both directions
// (a failing direction shows its own message and nothing further happens); when the bearing-capacity
// factors are entered by the user, the factor sheet "支持力係数の設定" on copies of each direction's
// results and load cases (Cancel stops there: the forces stay, the document is not marked modified,
// the results shown stay the earlier ones); the document marked modified; the direct-foundation
// checks, whose failure sets both summaries to "not calculated" and says "安定計算に失敗しました";
// then both pages again.

#include <array>

#include "pier/ui/forms/form_base.h"
#include "pier/ui/forms/stability/safe_result_page.h"

namespace forms {
struct BearingFactorSheetBlock;
}

namespace pier::ui {

using forms::BearingFactorSheetBlock;

class CFDataSafeCalc : public CFormBase {
public:
    static constexpr int kFormId = 378;
    static constexpr int kCalculateButton = 1834, kSheetPlaceholder = 1836;
    static constexpr int kResultSheetCaption = 164;  // "安定計算結果"
    static constexpr const char* kFailed = "安定計算に失敗しました";

    explicit CFDataSafeCalc(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override {
        if (!IsFirstDisplay()) Display();
    }
    // Both pages' fields from the model, then each page refreshed (the bridge axis first).
    void Display() override;
    void OnCalculate();

    // The fields and the display of a page, 0 the bridge axis.
    const SafeResultPage& PageFields(int direction) const { return m_fields[Index(direction)]; }
    const FormDisplay& Page(int direction) const { return m_pages[Index(direction)]; }

private:
    static std::size_t Index(int direction) { return direction != 0 ? 1 : 0; }
    // The factor sheet's pages from the model; false when a result or load case below its count
    // cannot be read.
    bool FillFactorSheet(BearingFactorSheetBlock& block);
    // The entered factors: each result copy into the model's result of its index.
    void TakeEnteredFactors(const BearingFactorSheetBlock& block);

    std::array<SafeResultPage, 2> m_fields;
    std::array<FormDisplay, 2> m_pages;
};

}  // namespace pier::ui
