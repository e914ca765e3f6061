#pragma once
// "フーチング部の構造寸法の設定" of both programs (one step or two): the picture of the section, the
// top's and the underside's dimensions, LF with its note, the read-only totals 全高 and 全幅, and the
// explanation box, on the program's table of ids. Every accepted value is already in the document
// when the dialog closes. A program's dialog owns its presenter and hands it in.

#include "common/ui/dialogs/structure/footing_dimension_presenter.h"
#include "common/ui/fields/view/field_dialog.h"

namespace structure_dialogs {

class FootingDimensionDlg : public fields::FieldDialog {
public:
    FootingDimensionDlg(wxWindow* parent, FootingDimensionPresenter& presenter);

private:
    bool TransferDataToWindow() override;
    void AfterOpen() override { ShowTotals(); }
    void ShowTotals();

    FootingDimensionPresenter& m_footing;
};

}  // namespace structure_dialogs
