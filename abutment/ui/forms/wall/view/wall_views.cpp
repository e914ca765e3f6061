// The views of the wall's forms: the options (598) and the calculation range (790) as rows under
// their settings buttons, the bending check (623) as its section grid under "計算実行", and the
// shear check (624) with the placeholder of its embedded shear sheet.

#include <wx/sizer.h>

#include "abutment/ui/forms/view/form_registry.h"
#include "abutment/ui/forms/view/row_form_views.h"
#include "abutment/ui/forms/wall/wall_forms.h"
#include "common/ui/forms/view/form_controls.h"
#include "common/ui/forms/view/grid_pages.h"

namespace abutment::ui {

namespace {

// Value width in dialog units for all rows of the option view, numbers included, so that the
// fields line up.
constexpr int kWallWords = 130;

}  // namespace

// The ids in the rows are the ones CFDataWallOption::Display writes to; a changed id has to change
// in both places.
class CFDataWallOptionView : public CRowsFormView<CFDataWallOption, &CFDataWallOption::OnSettings> {
public:
    CFDataWallOptionView(wxWindow* parent, FormContext& context) : CRowsFormView(parent, context) {
        auto* rows = new wxBoxSizer(wxVERTICAL);
        // The rows here are texts except the last. Ho is a number, and its label (1777) and unit
        // (1582) have ids because Display switches them together with the value when the moment
        // method makes Ho inapplicable.
        rows->Add(MakeRowGroup(this, "一般",
                               {
                                   {"軸圧縮力による補正", 1599, "", wxID_ANY, wxID_ANY, false, kWallWords, true},
                                   {"d/1.15と橋脚高の比較", 1618, "", wxID_ANY, wxID_ANY, false, kWallWords, true},
                                   {"最小鉄筋量の照査範囲", 1600, "", wxID_ANY, wxID_ANY, false, kWallWords, true},
                                   {"Acminの算出方法", 1601, "", wxID_ANY, wxID_ANY, false, kWallWords, true},
                                   {"鉄筋応力度の照査位置", 1452, "", wxID_ANY, wxID_ANY, false, kWallWords, true},
                                   {"部材の状態", 1157, "", wxID_ANY, wxID_ANY, false, kWallWords, true},
                                   {"ﾓｰﾒﾝﾄ分布の計算方法", 1602, "", wxID_ANY, wxID_ANY, false, kWallWords, true},
                                   {"ﾓｰﾒﾝﾄ０位置　Ho", CFDataWallOption::kHo, "m", 1582, 1777, false, kWallWords},
                               }));
        // Only the overload row names its label (1315): Display greys that label and its value
        // while the overload behind the parapet is off, and the other three rows stay enabled.
        rows->Add(MakeRowGroup(this, "作用力",
                               {
                                   {"鉛直力による偏心ﾓｰﾒﾝﾄの取扱", 1603, "", wxID_ANY, wxID_ANY, false, kWallWords, true},
                                   {"任意荷重の偏心ﾓｰﾒﾝﾄの取扱", 1604, "", wxID_ANY, wxID_ANY, false, kWallWords, true},
                                   {"土圧の鉛直成分の取扱", 1616, "", wxID_ANY, wxID_ANY, false, kWallWords, true},
                                   {"ﾊﾟﾗﾍﾟｯﾄ天端の過載荷重の取扱", 1617, "", wxID_ANY, 1315, false, kWallWords, true},
                               }),
                  0, wxTOP, 6);
        // Every label has an id here, and the box itself has 1610, because Display enables or
        // greys the whole group by the code edition.
        rows->Add(MakeRowGroup(this, "断面変化",
                               {
                                   {"断面変化位置の算出方法", 1607, "", wxID_ANY, 1611, false, kWallWords, true},
                                   {"重ね継手長 la (φの倍数)", 1517, "", wxID_ANY, 1396, false, kWallWords},
                                   {"断面変化位置の取扱", 1608, "", wxID_ANY, 1583, false, kWallWords, true},
                                   {"圧接を行なう最小鉄筋径", 1609, "", wxID_ANY, 1612, false, kWallWords, true},
                                   {"σsaの低減係数 α", 1453, "", wxID_ANY, 1613, false, kWallWords},
                               },
                               1610),
                  0, wxTOP, 6);
        Place(rows, 1183);
        // Every word, value and enable state comes from the model at each display.
        KeepBetweenClicks();
    }
};

class CFDataWallCalcRangeView : public CRowsFormView<CFDataWallCalcRange, &CFDataWallCalcRange::OnSettings> {
public:
    CFDataWallCalcRangeView(wxWindow* parent, FormContext& context) : CRowsFormView(parent, context) {
        // No heading, so the single row stands without a box. The field is 160 wide because
        // Display can append the Hw value to the range name.
        Place(MakeRowGroup(this, nullptr,
                           {{"竪壁の計算範囲", CFDataWallCalcRange::kRange, "", wxID_ANY, wxID_ANY, false, 160, true}}),
              1183);
    }
};

class CFDataWallMomentCalcView : public CGridFormView<CFDataWallMomentCalc> {
public:
    // Asks for a grid of 170 by 80 dialog units instead of the base's 180 by 64; the base
    // constructor makes the grid and binds the calculate button.
    CFDataWallMomentCalcView(wxWindow* parent, FormContext& context) : CGridFormView(parent, context, 170, 80) {}
};

// Derives from the two bases directly, as its body is a set of pages and not the one grid of
// CGridFormView. FormFirst must stay ahead of FormView: bases are constructed in the order listed,
// and FormView is given m_form.
class CFDataWallShearCalcView : protected platform::FormFirst<CFDataWallShearCalc>, public forms::FormView {
public:
    CFDataWallShearCalcView(wxWindow* parent, FormContext& context) : FormFirst(context), FormView(parent, m_form) {
        // The shear sheet's pages are placed over the placeholder on the first display.
        forms::LayOutSheetUnderButton(*this, CFDataWallShearCalc::kSheetPlaceholder, 240, 140,
                                      CFDataWallShearCalc::kCalculateButton, "計算実行");
        BindButton(CFDataWallShearCalc::kCalculateButton, [this] { m_form.OnCalculate(); });
    }
    const forms::GridPages& Pages() const { return m_pages; }

private:
    // Pages are added in the order of kPageTabs, which fixes their indices: 0 for the results, 1
    // for the hoops. PlaceIn comes last, when all pages exist.
    void OnFirstDisplay() override {
        m_pages.Begin(*this);
        for (const char* tab : CFDataWallShearCalc::kPageTabs) m_pages.AddPage(tab, CFDataWallShearCalc::kPageGrid, 230, 120);
        m_pages.PlaceIn(*this, CFDataWallShearCalc::kSheetPlaceholder);
    }
    // Hands each page the display of the same index, so the tab order and the form's m_pages order
    // have to agree.
    void OnDisplayApplied() override {
        m_pages.ApplyEach([this](int i) -> const forms::FormDisplay& { return m_form.Page(i); });
    }
    forms::GridPages m_pages;
};

// The ids come from the form classes, which pass the same constants to CFormBase, so registration
// and form stay in step.
ZW_REGISTER_FORM(CFDataWallOption::kFormId, CFDataWallOptionView);
ZW_REGISTER_FORM(CFDataWallCalcRange::kFormId, CFDataWallCalcRangeView);
ZW_REGISTER_FORM(CFDataWallMomentCalc::kFormId, CFDataWallMomentCalcView);
ZW_REGISTER_FORM(CFDataWallShearCalc::kFormId, CFDataWallShearCalcView);

}  // namespace abutment::ui
