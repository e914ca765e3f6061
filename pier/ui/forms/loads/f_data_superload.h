#pragma once
// CFDataSuperload (form 261, item "上部工反力"): the superstructure reactions of every stability load
// case, one display page per direction: how they are entered, the bearing coordinates and a grid of
// the reactions per bearing ("支承１", and "支承２" when the beam top protrudes). "設定(&S)" opens
// "上部工反力の設定".

#include <array>

#include "pier/ui/forms/form_base.h"

namespace pier::ui {

class CFDataSuperload : public CFormBase {
public:
    static constexpr int kFormId = 261;
    static constexpr int kSettingsButton = 1456, kSheetPlaceholder = 1472, kGrid = 1525;
    // Page controls.
    static constexpr int kMethodText = 1474;
    static constexpr int kX1 = 1475, kY1 = 1477, kX2 = 1479, kY2 = 1481;
    static constexpr std::array<int, 4> kBearing1Labels{1054, 1061, 1065, 1069};  // labels and units
    static constexpr std::array<int, 4> kBearing2Labels{1047, 1072, 1972, 1057};
    static constexpr int kClearMask = 0xFFF;

    // A page's display copy of its direction.
    struct PageState {
        int singleBearing = 1;
        int lastCaseCount = 0;
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        int method = 0;
    };

    explicit CFDataSuperload(FormContext& context) : CFormBase(kFormId, context) {}
    void OnInitialUpdate() override;
    void OnUpdate() override {
        if (!IsFirstDisplay()) Display();
    }
    // Both pages' texts and grids.
    void Display() override;
    void OnSettings();

    const FormDisplay& Page(int direction) const { return m_pages[direction != 0 ? 1 : 0]; }
    const PageState& State(int direction) const { return m_states[direction != 0 ? 1 : 0]; }

private:
    void ShowTexts(int direction);
    void SetupGrid(int direction);
    void FillGrid(int direction);

    std::array<FormDisplay, 2> m_pages;
    std::array<PageState, 2> m_states;
};

}  // namespace pier::ui
