#pragma once
// "地盤ﾃﾞｰﾀ": the ground-data dialogs 367, 373, 377 and 638 (CGroundDataDlg, CGroundData373Dlg,
// CGroundData377Dlg, CGroundData638Dlg): the picture of the ground, the soil constants beside it and
// the per-direction sheet below, over frame 1807. ../ground_data_presenter.h has what they decide.
//
//     CGroundDataDlg dialog(parent, GroundDataPresenter::Variant::Slope373);
//     dialog.Presenter().CopyIn(block, unitSystem);
//     CopyGroundPagesIn(dialog.Sheet().Presenter(), block);
//     if (dialog.ShowModal() == wxID_OK) { dialog.Presenter().StoreInto(block);
//                                           StoreGroundPages(dialog.Sheet().Presenter(), block); }

#include "common/ui/fields/view/field_dialog.h"
#include "pier/ui/dialogs/ground/ground_data_presenter.h"

#include <array>

class CMarkupStatic;
class CPSheetSafeGraundBase;
class wxRadioButton;

namespace pier::ui {

class CGroundDataDlg : protected platform::PresenterFirst<GroundDataPresenter>, public fields::FieldDialog {
public:
    CGroundDataDlg(wxWindow* parent, GroundDataPresenter::Variant variant);

    GroundDataPresenter& Presenter() { return m_presenter; }
    CPSheetSafeGraundBase& Sheet() { return *m_sheet; }

private:
    bool TransferDataToWindow() override;
    void AfterOpen() override;
    bool CheckOnOk() override;
    void UpdateInputState();
    void AddRow(wxSizer& grid, int id, const char* label, const char* symbol, int unitId, const char* unit,
                int labelId = wxID_ANY, int symbolId = wxID_ANY);

    CPSheetSafeGraundBase* m_sheet = nullptr;
    std::vector<CMarkupStatic*> m_stressUnits;
    std::array<wxRadioButton*, 2> m_sizeModes{};
};

}  // namespace pier::ui
