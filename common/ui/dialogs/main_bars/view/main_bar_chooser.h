#pragma once
// The main-bar selection dialogs behind the arrangement design's seam (CRcArrangeChooser): a
// program installs them once at start-up, and every member check's CRcArrangeDesign::SelectArrangement
// then runs the selection dialog of its section's dialog kind over the program's main window:
//
//   kind 0, 2, 3  CRebarSelectDlg (415 / 383) → CRebarDecideDlg, CRebarDecide346Dlg, CRebarDecide347Dlg
//   kind 1        CRebarSelect720Dlg (720)    → CRebarDecide721Dlg
//   kind 4, 5, 6  the four-face selection (707, 718, 719), installed apart with SetFourFaceSelection;
//                 without one such a design ends as cancelled
//
// A selection ends with 1 when the user confirmed an arrangement in the decision dialog; the design
// then compacts and copies the layers, and on any other end puts its sections back.

#include "common/rc/design/rc_arrange_chooser.h"
#include "common/ui/dialogs/main_bars/view/main_bar_program.h"

#include <functional>

class MainBarChooser : public CRcArrangeChooser {
public:
    // Runs the selection of a four-face kind (4, 5 or 6) on the design: 1 when confirmed.
    using FourFaceSelection = std::function<int(int dialogKind, CRcArrangeDesign& design, const MainBarProgram& program)>;

    explicit MainBarChooser(const MainBarProgram& program) : program_(program) {}

    int RunSelection(int dialogKind, CRcArrangeDesign& design) override;
    void SetFourFaceSelection(FourFaceSelection selection) { fourFace_ = std::move(selection); }
    const MainBarProgram& Program() const { return program_; }

private:
    const MainBarProgram& program_;
    FourFaceSelection fourFace_;
};

// The program's chooser, made and installed behind the seam on the first call (the program's ids
// are those of that call); later calls give the same one.
MainBarChooser& InstallMainBarDialogs(const MainBarProgram& program);
