#pragma once
// The three forms under "躯体の形状": a picture of the chosen shape, its words, and "設定(&S)", which
// opens the small picker of the shape. Each keeps its option values as members, taken from the body
// options at its initial update only; a confirmed change stores them in the body options, brings
// what depends on the shape up to date and invalidates every result (0x7fff). After the dialog,
// confirmed or not, the form is shown (and its picture drawn) again.
//
// The picture control shows the bitmap file that the display routine names (ShapeBitmapName).

#include <cstdint>
#include <string>

#include "pier/ui/forms/form_base.h"

namespace pier::ui {

// The file of shape bitmap `id` in the program's bitmaps folder.
std::string ShapeBitmapName(int id);

inline constexpr int kShapeClearMask = 0x7FFF;

// CFDataBodyDirect (form 169, "段差の方向"): where the footing steps down.
class CFDataBodyDirect : public CFormBase {
public:
    static constexpr int kFormId = 169;
    static constexpr int kSettingsButton = 1377, kPicture = 1268, kDirectionText = 1178;

    explicit CFDataBodyDirect(FormContext& context) : CFormBase(kFormId, context) {}
    void OnInitialUpdate() override;
    void Display() override;
    void OnSettings();
    // The picture and the word of a direction: 0 起点方向 (189), 1 左側方向 (187), 2 終点方向 (188),
    // any other 右側方向 (186).
    static int BitmapOf(int direction);
    static const char* WordOf(int direction);

private:
    std::int32_t m_direction = 0;
};

// CFDataBfBeamForm (form 452, "梁の形状"): the cap beam's top and its symmetry.
class CFDataBfBeamForm : public CFormBase {
public:
    static constexpr int kFormId = 452;
    static constexpr int kSettingsButton = 1377, kPicture = 1003, kTopShapeText = 1005, kSymmetryText = 1019;

    explicit CFDataBfBeamForm(FormContext& context) : CFormBase(kFormId, context) {}
    void OnInitialUpdate() override;
    void Display() override;
    void OnSettings();
    // Level top 141, protruding on the start side 144, on the end side (any other) 146.
    static int BitmapOf(int topShape);

private:
    std::int32_t m_topShape = 0;
    std::int32_t m_symmetric = 1;
};

// CFDataBfColumnForm (form 454, "柱の形状"): the column's section and whether it is hollow. A
// circular column takes the bridge-axis widths across the bridge axis too (L3 := B3, and of the
// hollow part LV := BV, LVA := BVA, LVB := BVB).
class CFDataBfColumnForm : public CFormBase {
public:
    static constexpr int kFormId = 454;
    static constexpr int kSettingsButton = 1377, kPicture = 1036, kSectionText = 1032, kHollowText = 1033;

    explicit CFDataBfColumnForm(FormContext& context) : CFormBase(kFormId, context) {}
    void OnInitialUpdate() override;
    void Display() override;
    void OnSettings();
    // Circular 152, rectangular 154.
    static int BitmapOf(int sectionShape) { return sectionShape == 1 ? 152 : 154; }

private:
    std::int32_t m_sectionShape = 0;
    std::int32_t m_hollow = 0;
};

// CFDataTarvoForm (form 163, "段差の形状"): one step or two.
class CFDataTarvoForm : public CFormBase {
public:
    static constexpr int kFormId = 163;
    static constexpr int kSettingsButton = 1377, kPicture = 1177, kStepCountText = 1149;

    explicit CFDataTarvoForm(FormContext& context) : CFormBase(kFormId, context) {}
    void OnInitialUpdate() override;
    void Display() override;
    void OnSettings();
    // Two steps 181, one step 178.
    static int BitmapOf(int stepCount) { return stepCount != 0 ? 181 : 178; }

private:
    std::int32_t m_stepCount = 0;
};

}  // namespace pier::ui
