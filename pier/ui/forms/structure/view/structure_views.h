#pragma once
// The views of the body-shape forms (169, 452, 454, 163) and of the body-dimension forms (324,
// 325, 455, 326, 344).

#include "pier/ui/forms/structure/dimension_forms.h"
#include "pier/ui/forms/structure/shape_forms.h"
#include "pier/ui/forms/view/form_view.h"

namespace pier::ui {

// A shape form: its picture, its words and its settings button.
template <class TForm>
class ShapeFormView : protected platform::FormFirst<TForm>, public FormView {
protected:
    using platform::FormFirst<TForm>::m_form;

public:
    ShapeFormView(wxWindow* parent, FormContext& context);
    TForm& Logic() { return m_form; }
};

using CFDataBodyDirectView = ShapeFormView<CFDataBodyDirect>;
using CFDataBfBeamFormView = ShapeFormView<CFDataBfBeamForm>;
using CFDataBfColumnFormView = ShapeFormView<CFDataBfColumnForm>;
using CFDataTarvoFormView = ShapeFormView<CFDataTarvoForm>;

// A dimension form: its rows of label, value and "m", and its settings button.
template <class TForm>
class DimensionFormView : protected platform::FormFirst<TForm>, public FormView {
protected:
    using platform::FormFirst<TForm>::m_form;

public:
    DimensionFormView(wxWindow* parent, FormContext& context);
    TForm& Logic() { return m_form; }

protected:
    // A box whose rows the shape hides all (the hollow part across the bridge, of a circle) is
    // hidden with them: empty, it would be laid out lower than its own title.
    void OnDisplayApplied() override;
};

using CFDataBodyStructPosView = DimensionFormView<CFDataBodyStructPos>;
using CFDataBodyStructColumnView = DimensionFormView<CFDataBodyStructColumn>;
using CFDataStructColumn2View = DimensionFormView<CFDataStructColumn2>;
using CFDataBodyStructFootingView = DimensionFormView<CFDataBodyStructFooting>;
using CFDataStructFooting2View = DimensionFormView<CFDataStructFooting2>;

}  // namespace pier::ui
