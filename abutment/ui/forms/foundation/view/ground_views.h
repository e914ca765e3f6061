#pragma once
// The views of the ground-data forms (305, 337, 343, 637): the ground values over the read-only
// sheet of the two directions' embedment (and slope) values, the settings button beside it; and of
// the pile-arrangement form (488): count, title and diameter over one row grid per axis.

#include <array>

#include "abutment/ui/forms/foundation/ground_forms.h"
#include "abutment/ui/forms/view/row_form_views.h"
#include "common/ui/forms/view/form_controls.h"
#include "common/ui/option_sheets/stability/safe_ground_presenter.h"

namespace platform {
class FlexGrid;
}

namespace abutment::ui {

class CGroundFormView : public forms::FormView {
public:
    // The edits of the abutment's direction pages (335, 341).
    static constexpr int kH1 = kAbutmentSafeGroundIds.h1, kH2 = kAbutmentSafeGroundIds.h2,
                         kBeta = kAbutmentSafeGroundIds.beta, kB = kAbutmentSafeGroundIds.b;

    CGroundFormView(wxWindow* parent, CFDataSafeGraundBase& form);
    wxWindow* Page(int direction) const { return m_pages[direction != 0 ? 1 : 0]; }

protected:
    void Build();
    void OnFirstDisplay() override;
    void OnDisplayApplied() override;

private:
    CFDataSafeGraundBase& m_ground;
    forms::DisplaySheet* m_sheet = nullptr;
    std::array<wxWindow*, 2> m_pages{};
};

template <class TForm>
class CGroundView : protected platform::FormFirst<TForm>, public CGroundFormView {
public:
    CGroundView(wxWindow* parent, FormContext& context)
        : platform::FormFirst<TForm>(context), CGroundFormView(parent, this->m_form) {
        Build();
    }
};

class CFDataSafeGraundView : public CGroundView<CFDataSafeGraund> {
public:
    using CGroundView::CGroundView;
};
class CFDataSafeGraund2View : public CGroundView<CFDataSafeGraund2> {
public:
    using CGroundView::CGroundView;
};
class CFDataSafeGraund3View : public CGroundView<CFDataSafeGraund3> {
public:
    using CGroundView::CGroundView;
};
class CFDataSafeGraund4View : public CGroundView<CFDataSafeGraund4> {
public:
    using CGroundView::CGroundView;
};

class CFDataSafetyPileArrangementView
    : public CRowsFormView<CFDataSafetyPileArrangement, &CFDataSafetyPileArrangement::OnSettings> {
public:
    CFDataSafetyPileArrangementView(wxWindow* parent, FormContext& context);
    platform::FlexGrid* RowGrid(int axis) const { return m_grids[axis != 0 ? 1 : 0]; }

protected:
    void OnDisplayApplied() override;

private:
    std::array<platform::FlexGrid*, 2> m_grids{};
};

}  // namespace abutment::ui
