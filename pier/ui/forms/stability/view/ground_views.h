#pragma once
// The views of the four ground-data forms (335, 370, 376, 637): the top block with its unit
// captions, the form's extra values, and below them the embedded sheet of one read-only page per
// direction (h1, h2; on the slope forms also β and b).

#include <array>

#include "pier/ui/forms/stability/f_data_safe_graund.h"
#include "pier/ui/forms/view/form_view.h"

class wxNotebook;
class wxPanel;

namespace forms {
class DisplaySheet;
}

namespace pier::ui {

using forms::DisplaySheet;

class GroundDataView : public FormView {
public:
    wxNotebook* Sheet() const;
    // The page of a direction.
    wxPanel* Page(int direction) const { return m_pages[direction != 0 ? 1 : 0]; }

protected:
    GroundDataView(wxWindow* parent, CFDataSafeGraundBase& form);
    // The controls, once the derived view's form exists.
    void Build();

private:
    void OnFirstDisplay() override;
    void OnDisplayApplied() override;

    CFDataSafeGraundBase& m_ground;
    DisplaySheet* m_sheet = nullptr;
    std::array<wxPanel*, 2> m_pages{};
};

class CFDataSafeGraundView : protected platform::FormFirst<CFDataSafeGraund>, public GroundDataView {
public:
    CFDataSafeGraundView(wxWindow* parent, FormContext& context);
    CFDataSafeGraund& Logic() { return m_form; }
};

class CFDataSafeGraund2View : protected platform::FormFirst<CFDataSafeGraund2>, public GroundDataView {
public:
    CFDataSafeGraund2View(wxWindow* parent, FormContext& context);
    CFDataSafeGraund2& Logic() { return m_form; }
};

class CFDataSafeGraund3View : protected platform::FormFirst<CFDataSafeGraund3>, public GroundDataView {
public:
    CFDataSafeGraund3View(wxWindow* parent, FormContext& context);
    CFDataSafeGraund3& Logic() { return m_form; }
};

class CFDataSafeGraund4View : protected platform::FormFirst<CFDataSafeGraund4>, public GroundDataView {
public:
    CFDataSafeGraund4View(wxWindow* parent, FormContext& context);
    CFDataSafeGraund4& Logic() { return m_form; }
};

}  // namespace pier::ui
