#pragma once
// What the cap-beam load-case dialog (620) needs of the cap-beam case sheet it embeds
// (CPSheetBeamCalcCase with its vertical and horizontal CPPageBeamCalcCase pages): the sheet's window,
// each page's own working list of cases, its current row, refilling its rows, and the page's notes
// to its host (a double click or Enter on the grid: open the current case; the current row holds a
// case or is the empty row below them).
//
// The program makes the sheet through the factory installed here; until the cap-beam case sheet
// installs its own, a plain sheet of the same grids serves (StandInBeamCaseSheet).

#include "common/model/loads/calc_case_root.h"

#include <functional>
#include <memory>

class wxWindow;

namespace sheets {
class EmbeddedSheet;
}

namespace pier {

class BeamCaseSheetPort {
public:
    virtual ~BeamCaseSheetPort() = default;
    // The embedded sheet, created with the dialog as its parent; page 0 vertical, 1 horizontal.
    virtual sheets::EmbeddedSheet& Sheet() = 0;
    // The page's working list (the dialog fills it before the run and reads it after OK).
    virtual CCalcCaseRootBase& Cases(int page) = 0;
    // The page grid's current row (the two heading rows first).
    virtual int CurrentRow(int page) const = 0;
    // CPPageBeamCalcCase::FillCaseGrid(first, last): rows first..last (-1, -1: all) and the count
    // shown again; then `row` made current (-1: the current cell kept).
    virtual void FillCaseGrid(int page, int first, int last, int row) = 0;
    // The page's messages 1037 (openCase) and 1038/1039 (caseSelected true/false), sent while its
    // grid is not being filled.
    virtual void SetHost(std::function<void()> openCase, std::function<void(bool)> caseSelected) = 0;
};

using BeamCaseSheetFactory = std::function<std::unique_ptr<BeamCaseSheetPort>(wxWindow& host)>;
// The cap-beam case sheet installs its factory when the program starts; null restores the stand-in.
void SetBeamCaseSheetFactory(BeamCaseSheetFactory factory);
std::unique_ptr<BeamCaseSheetPort> MakeBeamCaseSheet(wxWindow& host);

}  // namespace pier
