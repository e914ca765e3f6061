#pragma once
// The cap beam's loads, each form with a display-only sheet of one page per kind or bearing line
// and "設定(&S)" that opens the editable sheet or dialog on copies:
//  - CFDataBeamCalcCase (672, "梁設計用荷重ケース"): the cases of both kinds ("鉛直方向",
//    "水平方向"); after OK the dialog's cases replace the model's, the wind usage of the cap beam
//    follows the horizontal cases, every case's bearing loads are sized to the bearings.
//  - CFDataBeamMakeShoePosition (747, "支承位置"): the bearing lines "支承１" and "支承２" (line 2 in
//    use only while the beam top is not level); after OK the lines in use go back and every case's
//    bearing loads follow their bearing counts (no loads on line 2 of a level beam top).
//  - CFDataBeamMakeSuperload (673, "上部工反力"): the case names of both kinds; "表示" on a page
//    shows the bearing reactions of the chosen case read-only; after OK the edited cases replace the
//    model's.
// Each clears the cap-beam results (0x3) and marks the document modified after OK. A case that
// cannot be read or cloned ends the settings handler before anything opens.

#include <array>
#include <cstdint>

#include "pier/ui/forms/form_base.h"
#include "pier/ui/forms/form_display.h"

namespace pier::ui {

// The pages of the embedded sheet: what each shows.
class CBeamPagedForm : public CFormBase {
public:
    static constexpr int kSettingsButton = 1377;
    static constexpr std::int32_t kClearMask = 0x3;

    using CFormBase::CFormBase;
    // Updates before the first display are ignored (the sheet does not exist yet).
    void OnUpdate() override {
        if (!IsFirstDisplay()) Display();
    }
    const FormDisplay& Page(int index) const { return m_pages[index != 0 ? 1 : 0]; }

protected:
    FormDisplay& PageOut(int index) { return m_pages[index != 0 ? 1 : 0]; }

private:
    std::array<FormDisplay, 2> m_pages;
};

class CFDataBeamCalcCase : public CBeamPagedForm {
public:
    static constexpr int kFormId = 672;
    static constexpr int kSheetPlaceholder = 1458;
    explicit CFDataBeamCalcCase(FormContext& context) : CBeamPagedForm(kFormId, context) {}
    void Display() override;
    void OnSettings();
};

class CFDataBeamMakeShoePosition : public CBeamPagedForm {
public:
    static constexpr int kFormId = 747;
    static constexpr int kSheetPlaceholder = 1523;
    explicit CFDataBeamMakeShoePosition(FormContext& context) : CBeamPagedForm(kFormId, context) {}
    void Display() override;
    void OnSettings();
    // Whether bearing line 2 is in use: the beam top is not level.
    bool SecondLineInUse();
};

class CFDataBeamMakeSuperload : public CBeamPagedForm {
public:
    static constexpr int kFormId = 673;
    static constexpr int kSheetPlaceholder = 1458;
    explicit CFDataBeamMakeSuperload(FormContext& context) : CBeamPagedForm(kFormId, context) {}
    void Display() override;
    void OnSettings();
    // "表示" of the page of the kind: the bearing reactions of its case caseIndex, read-only;
    // nothing for a row that holds no case.
    void OnShowCase(int kind, int caseIndex);
};

}  // namespace pier::ui
