#pragma once
// The views of the column forms: level 1 (options 667, height of the inertia force 711, calculation
// range 790, bending 666, shear 668) and level 2 (options 799, superstructure inertia 798, seismic
// classes 731 and 732, natural period 800, equivalent coefficients 730, calculation 797). The
// material forms' views are in ../../materials/view.

#include <array>

#include "pier/ui/forms/column/f_data_column_checks.h"
#include "pier/ui/forms/column/f_data_column_heights.h"
#include "pier/ui/forms/column/f_data_column_lv2_area.h"
#include "pier/ui/forms/column/f_data_column_lv2_eq_info.h"
#include "pier/ui/forms/column/f_data_column_lv2_grids.h"
#include "pier/ui/forms/column/f_data_column_lv2_option.h"
#include "pier/ui/forms/column/f_data_column_option.h"
#include "pier/ui/forms/view/form_view.h"
#include "pier/ui/forms/view/grid_pages.h"

class wxNotebook;
class wxPanel;

namespace platform {
class FlexGrid;
}

namespace forms {
class DisplaySheet;
}

namespace pier::ui {

using forms::DisplaySheet;

// The grid 1525 of a form under its button, with an optional note under the grid.
platform::FlexGrid* LayOutGridForm(wxWindow& view, int buttonId, const char* caption, int widthDu, int heightDu,
                                   const char* note);

// A form whose view holds the form's logic and, where it has one, its summary grid.
template <class FormClass>
class CColumnFormView : protected platform::FormFirst<FormClass>, public FormView {
protected:
    using platform::FormFirst<FormClass>::m_form;

public:
    FormClass& Logic() { return m_form; }
    platform::FlexGrid* Grid() const { return m_grid; }

protected:
    CColumnFormView(wxWindow* parent, FormContext& context) : platform::FormFirst<FormClass>(context), FormView(parent, m_form){}
    // The form's summary grid (1525, widthDu × heightDu dialog units, a note under it) under its
    // button ("設定(&S)" or "計算実行").
    void LayOutGrid(int buttonId, const char* caption, int widthDu, int heightDu, const char* note = nullptr) {
        m_grid = LayOutGridForm(*this, buttonId, caption, widthDu, heightDu, note);
        SetSummaryGrid(m_grid);
    }

    platform::FlexGrid* m_grid = nullptr;
};

class CFDataColumnOptionView : public CColumnFormView<CFDataColumnOption> {
public:
    CFDataColumnOptionView(wxWindow* parent, FormContext& context);
};

class CFDataColumnSuperloadPositionView : public CColumnFormView<CFDataColumnSuperloadPosition> {
public:
    CFDataColumnSuperloadPositionView(wxWindow* parent, FormContext& context);
};

class CFDataColumnCalcRangeView : public CColumnFormView<CFDataColumnCalcRange> {
public:
    CFDataColumnCalcRangeView(wxWindow* parent, FormContext& context);
};

class CFDataColumnMomentCalcView : public CColumnFormView<CFDataColumnMomentCalc> {
public:
    CFDataColumnMomentCalcView(wxWindow* parent, FormContext& context);
};

class CFDataColumnShearCalcView : public CColumnFormView<CFDataColumnShearCalc> {
public:
    CFDataColumnShearCalcView(wxWindow* parent, FormContext& context);
    const GridPages& Pages() const { return m_pages; }

private:
    void OnFirstDisplay() override;
    void OnDisplayApplied() override;
    GridPages m_pages;
};

class CFDataColumnLV2OptionView : public CColumnFormView<CFDataColumnLV2Option> {
public:
    CFDataColumnLV2OptionView(wxWindow* parent, FormContext& context);
};

class CFDataColumnLV2EqInfoView : public CColumnFormView<CFDataColumnLV2EqInfo> {
public:
    CFDataColumnLV2EqInfoView(wxWindow* parent, FormContext& context);
    // The direction pages and, per direction, the type tabs with both types' values (made now if they
    // were not yet: a click makes the second type's values when its tab first comes to the front).
    wxNotebook* Sheet() const;
    wxNotebook* TypeSheet(int direction);
    // Whether a direction's type tabs are made: the second direction's wait for its tab.
    bool HasTypeSheet(int direction) const { return m_typeSheets[direction != 0 ? 1 : 0] != nullptr; }

private:
    void OnFirstDisplay() override;
    void OnDisplayApplied() override;
    // The type tabs of a direction over its page's placeholder; a type's values on its tab.
    void MakeTypeSheet(std::size_t direction);
    void FillTypePage(std::size_t direction, std::size_t type);

    DisplaySheet* m_sheet = nullptr;
    std::array<wxPanel*, 2> m_pages{};
    std::array<DisplaySheet*, 2> m_typeSheets{};
    std::array<std::array<wxPanel*, 2>, 2> m_typePages{};
    std::array<std::array<bool, 2>, 2> m_typeFilled{};
};

class CFDataColumnLV2AreaGraundOldView : public CColumnFormView<CFDataColumnLV2AreaGraundOld> {
public:
    CFDataColumnLV2AreaGraundOldView(wxWindow* parent, FormContext& context);
};

class CFDataColumnLV2AreaGraundView : public CColumnFormView<CFDataColumnLV2AreaGraund> {
public:
    CFDataColumnLV2AreaGraundView(wxWindow* parent, FormContext& context);
};

class CFDataColumnLV2TEView : public CColumnFormView<CFDataColumnLV2TE> {
public:
    CFDataColumnLV2TEView(wxWindow* parent, FormContext& context);
};

class CFDataColumnLV2KHEView : public CColumnFormView<CFDataColumnLV2KHE> {
public:
    CFDataColumnLV2KHEView(wxWindow* parent, FormContext& context);
};

class CFDataColumnLV2CalcView : public CColumnFormView<CFDataColumnLV2Calc> {
public:
    CFDataColumnLV2CalcView(wxWindow* parent, FormContext& context);
};

}  // namespace pier::ui
