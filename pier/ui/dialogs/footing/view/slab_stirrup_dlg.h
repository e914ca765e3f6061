#pragma once
// "ｽﾀｰﾗｯﾌﾟの配筋" of a footing slab position, read-only: dialog 337 (the bars entered for the slab)
// and dialog 339 (the same summary and the bars of its three faces in a grid). OK closes.

#include "pier/ui/dialogs/footing/slab_stirrup_presenter.h"

#include <wx/dialog.h>

namespace platform {
class FlexGrid;
}

namespace pier {

class CStirrupArrangeDlg : public wxDialog {
public:
    // withFaces: dialog 339; else 337. The opener calls Presenter().Show before ShowModal.
    explicit CStirrupArrangeDlg(wxWindow* parent, bool withFaces = false);
    SlabStirrupPresenter& Presenter() { return m_presenter; }
    platform::FlexGrid* Grid() { return m_grid; }

private:
    bool TransferDataToWindow() override;
    void FillGrid();

    SlabStirrupPresenter m_presenter;
    platform::FlexGrid* m_grid = nullptr;
};

class CStirrupArrange339Dlg : public CStirrupArrangeDlg {
public:
    explicit CStirrupArrange339Dlg(wxWindow* parent) : CStirrupArrangeDlg(parent, true) {}
};

}  // namespace pier
