#pragma once
// "地盤ﾃﾞｰﾀ": the ground-data dialogs (CGroundDataDlg, CGroundData373Dlg, CGroundData377Dlg,
// CGroundData638Dlg) of both programs, on their own ids (GroundDataIds): the picture of the ground,
// the soil constants beside it and the per-direction sheet below, over the hidden frame.
// ../ground_data_presenter.h has what they decide; RunGroundDataDialog is what a program registers.

#include "common/ui/dialogs/ground/ground_data_presenter.h"
#include "common/ui/fields/view/field_dialog.h"

#include <array>

class CMarkupStatic;
class CPSheetSafeGraundBase;
class wxRadioButton;

namespace ground_dialogs {

class CGroundDataDlg : protected platform::PresenterFirst<GroundDataPresenter>, public fields::FieldDialog {
public:
    CGroundDataDlg(wxWindow* parent, GroundDataPresenter::Variant variant, const GroundDataIds& ids);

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

// Opens the dialog of the variant on the block, the stress fields in the unit system given; on OK the
// block takes the dialog's values and those of its pages. True on OK.
bool RunGroundDataDialog(wxWindow* parent, GroundDataPresenter::Variant variant, const GroundDataIds& ids,
                         GroundDataBlock& block, std::int32_t unitSystem);

}  // namespace ground_dialogs
