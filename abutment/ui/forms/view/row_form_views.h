#pragma once
// The views that most of the abutment's settings and check forms share: rows of label, value and
// unit under the form's button (a settings form), or the summary grid under "計算実行" (a check
// form). A view names its rows; the form's display routine fills them by their control ids.

#include <initializer_list>
#include <span>

#include <wx/window.h>

#include "abutment/ui/forms/form_base.h"
#include "common/ui/forms/view/form_view.h"
#include "platform/core/built_first.h"

class wxSizer;

namespace platform {
class FlexGrid;
}

namespace abutment::ui {

// One row of a form: a label (its id where the form greys it), the value control, and the unit
// (a markup caption when markupUnit: the unit texts of the stress kinds carry markup).
struct FormRow {
    const char* label;
    int valueId;
    const char* unit = "";
    int unitId = wxID_ANY;
    int labelId = wxID_ANY;
    bool markupUnit = false;
    int width = 44;       // dialog units of the value
    bool word = false;    // a text, left-aligned
    // The symbol beside the label, a control of its own where the form changes or greys it.
    const char* symbol = nullptr;
    int symbolId = wxID_ANY;
};

// A group of rows under a heading (no heading: plain rows), as a sizer on parent.
wxSizer* MakeRowGroup(wxWindow* parent, const char* heading, std::initializer_list<FormRow> rows, int groupId = wxID_ANY);

// The rows under the settings button (and topRight, a unit caption for instance, beside the button).
void LayOutRowsUnderButton(wxWindow& form, wxSizer* rows, int buttonId, const char* caption = "設定(&S)",
                           wxWindow* topRight = nullptr);
// The summary grid (widthDu × heightDu at least) under the button; the grid.
platform::FlexGrid* LayOutGridUnderButton(wxWindow& form, int gridId, int buttonId, int widthDu, int heightDu);

// A settings form of rows: Handler is the form's button handler.
template <class TForm, auto Handler>
class CRowsFormView : protected platform::FormFirst<TForm>, public forms::FormView {
protected:
    using platform::FormFirst<TForm>::m_form;

public:
    template <class... Args>
    CRowsFormView(wxWindow* parent, FormContext& context, Args&&... args)
        : platform::FormFirst<TForm>(context, std::forward<Args>(args)...), FormView(parent, m_form) {}
    TForm& Logic() { return m_form; }

protected:
    void Place(wxSizer* rows, int buttonId, const char* caption = "設定(&S)", wxWindow* topRight = nullptr) {
        LayOutRowsUnderButton(*this, rows, buttonId, caption, topRight);
        BindButton(buttonId, [this] { (m_form.*Handler)(); });
    }
};

// A check form: the summary grid under "計算実行".
template <class TForm>
class CGridFormView : protected platform::FormFirst<TForm>, public forms::FormView {
protected:
    using platform::FormFirst<TForm>::m_form;

public:
    CGridFormView(wxWindow* parent, FormContext& context, int widthDu = 180, int heightDu = 64)
        : platform::FormFirst<TForm>(context), FormView(parent, m_form) {
        m_grid = LayOutGridUnderButton(*this, TForm::kGrid, TForm::kCalculateButton, widthDu, heightDu);
        SetSummaryGrid(m_grid);
        BindButton(TForm::kCalculateButton, [this] { m_form.OnCalculate(); });
    }
    TForm& Logic() { return m_form; }
    platform::FlexGrid* Grid() const { return m_grid; }

private:
    platform::FlexGrid* m_grid = nullptr;
};

}  // namespace abutment::ui
