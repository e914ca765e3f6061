#pragma once
// CFDataCalcCase (form 260, item "荷重ケース"): the load cases of both directions on two display
// pages, "橋軸方向" and "橋軸直角方向"; "設定(&S)" opens "荷重ケースの設定" on clones of every case
// and, after OK, takes the dialog's cases as the new ones and records which calculations have a case
// with wind.

#include "pier/ui/forms/form_base.h"
#include "pier/ui/forms/loads/case_pages.h"

namespace pier::ui {

class CFDataCalcCase : public CFormBase {
public:
    static constexpr int kFormId = 260;
    static constexpr int kSettingsButton = 1456, kSheetPlaceholder = 1458, kCaseGrid = 1459;
    static constexpr int kClearMask = 0xFFF;

    explicit CFDataCalcCase(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override {
        if (!IsFirstDisplay()) Display();
    }
    void Display() override;
    void OnSettings();

    // Page 0 the bridge axis, 1 across it.
    const FormDisplay& Page(int direction) const { return m_pages[direction != 0 ? 1 : 0]; }

private:
    CasePages m_pages;
};

}  // namespace pier::ui
