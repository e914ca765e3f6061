#pragma once
// "せん断力に対する照査" of one shear check position of the cap beam (../beam_shear_table.h): dialog
// 739 (editions before H8.12) and 749 (H8.12 and H14.3), the table in grid 1525 and "閉じる". The
// opener writes the inputs before ShowModal; what they point to must outlive the dialog.
//
//     CBeamShearTableDlg dialog(parent);
//     dialog.m_nDeepBeam = 1;
//     dialog.m_pPosition = &position;
//     dialog.m_pCaseNames = &names;
//     dialog.ShowModal();

#include "pier/ui/results/beam/beam_shear_table.h"

#include <wx/dialog.h>

namespace platform {
class FlexGrid;
}

namespace pier {

class CBeamShearTableDlgBase : public wxDialog, public BeamShearTableInputs {
public:
    static constexpr const char* kCaption = "せん断力に対する照査";
    static constexpr int kGridId = 1525;

    platform::FlexGrid& Grid() const { return *m_grid; }
    // The table as the dialog shows it (built when it opened).
    const results::ResultTable& Shown() const { return m_shown; }

protected:
    CBeamShearTableDlgBase(wxWindow* parent, bool reduced);

private:
    bool TransferDataToWindow() override;

    bool m_reduced;
    platform::FlexGrid* m_grid = nullptr;
    results::ResultTable m_shown;
};

// 739.
class CBeamShearTableDlg : public CBeamShearTableDlgBase {
public:
    explicit CBeamShearTableDlg(wxWindow* parent) : CBeamShearTableDlgBase(parent, false) {}
};

// 749.
class CBeamShearTableReducedDlg : public CBeamShearTableDlgBase {
public:
    explicit CBeamShearTableReducedDlg(wxWindow* parent) : CBeamShearTableDlgBase(parent, true) {}
};

}  // namespace pier
