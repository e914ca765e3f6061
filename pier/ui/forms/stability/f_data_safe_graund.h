#pragma once
// The ground-data forms of the stability of a direct foundation (item "地盤データ" under
// "安定計算"), one chosen by the ultimate-bearing-capacity methods and the code edition:
//
//   CFDataSafeGraund  (335) both methods 0 before the newest edition   dialog "CGroundDataDlg" (367)
//   CFDataSafeGraund2 (370) a method non-zero, none above 1             dialog "CGroundData373Dlg"
//   CFDataSafeGraund3 (376) a method above 1: also λ, μ, Ｃo, Ｂo         dialog "CGroundData377Dlg"
//   CFDataSafeGraund4 (637) both methods 0 in the newest edition:       dialog "CGroundData638Dlg"
//                           also λ, ν, μ, Ｃo, ｑo, Ｂo
//
// Each shows φ, Ｃ, tanφB and ＣB of the bearing ground, its extra values, and below them an
// embedded sheet of one read-only page per direction with the embedment depths h1 and h2 (the
// forms of the slope methods also the slope angle β and the front margin b, which apply on the
// step direction's page and, when a slope lies across the step, on the other page too). The
// settings button opens the form's dialog; OK takes the values back, marks the document modified
// and clears the stability results (637 also the level-1 footing results).

#include <array>
#include <cstdint>

#include "pier/ui/forms/form_base.h"

namespace pier::ui {

class CFDataSafeGraundBase : public CFormBase {
public:
    // The top block.
    static constexpr int kPhi = 1813, kC = 1814, kTanPhiB = 1815, kCB = 1816;
    static constexpr int kCUnit = 1810, kCBUnit = 1811;
    static constexpr int kSheetPlaceholder = 1807;
    // The extra values (376 and 637).
    static constexpr int kMu = 1820, kCo = 1823, kCoUnit = 1829, kBo = 1826;
    // The pages of the embedded sheet: h1, h2, and on the slope forms' pages β and b with their
    // labels (name and unit each).
    static constexpr int kH1 = 1679, kH2 = 1681, kBeta = 1682, kB = 1714;
    static constexpr std::array<int, 2> kBetaLabels{2066, 2069}, kBLabels{2068, 2070};

    // What distinguishes the four forms.
    enum class Extras { None, Slope377, SizeEffect638 };
    struct Variant {
        int formId;
        int settingsButton;
        forms::DialogKey dialog;
        bool slopePages;  // the pages show β and b
        Extras extras;
        std::int32_t clearMask;
    };

    void OnUpdate() override {
        if (!IsFirstDisplay()) Display();
    }
    // Unit captions, the top block, the extra values, then both pages (the bridge axis first).
    void Display() override;
    void OnSettings();

    const Variant& Kind() const { return m_variant; }
    // The page of a direction, 0 the bridge axis.
    const FormDisplay& Page(int direction) const { return m_pages[direction != 0 ? 1 : 0]; }
    // Whether β and b apply on the page of the direction.
    bool SlopeOnPage(int direction);

protected:
    CFDataSafeGraundBase(const Variant& variant, FormContext& context)
        : CFormBase(variant.formId, context), m_variant(variant) {}

private:
    void ShowExtras();

    Variant m_variant;
    std::array<FormDisplay, 2> m_pages;
};

class CFDataSafeGraund : public CFDataSafeGraundBase {
public:
    static constexpr int kFormId = 335, kSettingsButton = 1456;
    explicit CFDataSafeGraund(FormContext& context);
};

class CFDataSafeGraund2 : public CFDataSafeGraundBase {
public:
    static constexpr int kFormId = 370, kSettingsButton = 1377;
    explicit CFDataSafeGraund2(FormContext& context);
};

class CFDataSafeGraund3 : public CFDataSafeGraundBase {
public:
    static constexpr int kFormId = 376, kSettingsButton = 1377;
    static constexpr int kLambda = 1817;
    // "基礎の粘着力の基準値" and "Ｃo", disabled with Ｃo while C*, B* are fixed at 1.0.
    static constexpr int kCoLabel = 2062, kCoSymbol = 2064;
    explicit CFDataSafeGraund3(FormContext& context);
};

class CFDataSafeGraund4 : public CFDataSafeGraundBase {
public:
    static constexpr int kFormId = 637, kSettingsButton = 1377;
    static constexpr int kLambda = 1700, kNu = 1715, kQo = 1717, kQoUnit = 1719;
    explicit CFDataSafeGraund4(FormContext& context);
};

}  // namespace pier::ui
