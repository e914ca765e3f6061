#pragma once
// The ground-data forms of a direct foundation (item "地盤データ"), one chosen by the two ultimate
// bearing-capacity methods and the edition (input_dispatch.cpp), and the pile-arrangement form of a
// pile foundation (item "杭径／杭配置"):
//
//   CFDataSafeGraund  305  φ, c, tanφB, cB                  button 1293  dialog 334  clears 0x600
//   CFDataSafeGraund2 337  as 305, pages with β and b        button 1183  dialog 340  clears 0x600
//   CFDataSafeGraund3 343  also λ, μ, Co, Bo                  button 1183  dialog 344  clears 0x600
//   CFDataSafeGraund4 637  also λ, υ, μ (or "-1/3"), qo       button 1183  dialog 638  clears 0x7E0
//   CFDataSafetyPileArrangement 488  pile count, title, one row grid per axis        clears 0x1E0
//
// A ground form shows its values above an embedded sheet of two read-only pages, one per direction
// ("橋軸方向", "橋軸直角方向"), with the embedment depths h1, h2 and, on the pages of 337 and 343, the
// slope angle β and front margin b, whose group applies on the page of the step direction and, when
// a slope lies across the step, on the other page too. The settings dialog edits copies; OK takes
// the values back, marks the document modified and clears the form's mask (stability_openers.h).

#include <array>
#include <cstdint>

#include "abutment/ui/forms/form_base.h"

namespace abutment::ui {

// What one read-only page of the embedded sheet shows.
struct GroundPageValues {
    const char* caption = "";
    std::int32_t editable = 0;
    double beta = 0.0, b = 0.0, h1 = 0.0, h2 = 0.0;
    // The pages of 337 and 343: the slope group (β, b) applies.
    std::int32_t slopeGroup = 0;
};

class CFDataSafeGraundBase : public CFormBase {
public:
    static constexpr int kPhi = 1517, kC = 1518, kTanPhiB = 1519, kCB = 1520;
    static constexpr int kLambda = 1521, kMu = 1522, kCo = 1523, kBo = 1524, kNu = 1528, kQo = 1529;
    static constexpr int kCoCaption = 1725, kCoSymbol = 1726;
    static constexpr int kSheetPlaceholder = 1514;

    enum class Extras { None, Reference343, SizeEffect637 };
    struct Variant {
        int formId;
        int settingsButton;
        int dialogTemplate;
        std::array<int, 4> unitCaptions;  // 0 ends the list
        bool slopePages;
        Extras extras;
    };

    void OnInitialUpdate() override;
    void OnUpdate() override {
        if (!IsFirstDisplay()) Display();
    }
    void Display() override;
    void OnSettings();

    const Variant& Kind() const { return m_variant; }
    // The page of a direction (0 the bridge axis).
    const GroundPageValues& Page(int direction) const { return m_pages[direction != 0 ? 1 : 0]; }

protected:
    CFDataSafeGraundBase(FormContext& context, const Variant& variant)
        : CFormBase(variant.formId, context), m_variant(variant) {}

private:
    void FillPages();

    Variant m_variant;
    std::array<GroundPageValues, 2> m_pages;
};

class CFDataSafeGraund : public CFDataSafeGraundBase {
public:
    static constexpr int kFormId = 305;
    explicit CFDataSafeGraund(FormContext& context)
        : CFDataSafeGraundBase(context, {kFormId, 1293, 334, {1516, 1515, 0, 0}, false, Extras::None}) {}
};

class CFDataSafeGraund2 : public CFDataSafeGraundBase {
public:
    static constexpr int kFormId = 337;
    explicit CFDataSafeGraund2(FormContext& context)
        : CFDataSafeGraundBase(context, {kFormId, 1183, 340, {1516, 1515, 0, 0}, true, Extras::None}) {}
};

class CFDataSafeGraund3 : public CFDataSafeGraundBase {
public:
    static constexpr int kFormId = 343;
    explicit CFDataSafeGraund3(FormContext& context)
        : CFDataSafeGraundBase(context, {kFormId, 1183, 344, {1525, 1516, 1515, 0}, true, Extras::Reference343}) {}
};

class CFDataSafeGraund4 : public CFDataSafeGraundBase {
public:
    static constexpr int kFormId = 637;
    explicit CFDataSafeGraund4(FormContext& context)
        : CFDataSafeGraundBase(context, {kFormId, 1183, 638, {1515, 1530, 1525, 1516}, false, Extras::SizeEffect637}) {}
};

class CFDataSafetyPileArrangement : public CFormBase {
public:
    static constexpr int kFormId = 488;
    static constexpr int kTotalCount = 1409, kTitle = 1399, kDiameter = 2021;
    static constexpr int kAxisGrid = 1404, kAcrossGrid = 1405, kSettingsButton = 1183;

    explicit CFDataSafetyPileArrangement(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    // Refused with "ﾌｰﾁﾝｸﾞ底面幅が設定されていません" while the footing has no base width.
    void OnSettings();

    // The row grid of an axis (0 the bridge axis).
    const forms::GridCells& RowGrid(int axis) const { return m_grids[axis != 0 ? 1 : 0]; }

private:
    std::array<forms::GridCells, 2> m_grids;
};

}  // namespace abutment::ui
