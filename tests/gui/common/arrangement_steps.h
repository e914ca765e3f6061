#pragma once
// Steps shared by the tests of the main-bar dialogs as the user drives them: a control's text, a
// picture of one dialog alone, and the bar selection of a design run from a host dialog whose nested
// dialogs the test's steps answer in turn.

#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>

class CRcArrangeDesign;

namespace guitest {

class DialogRun;

// The text of control `id`: an edit's value, any other control's label; `missing` when there is none.
std::string ControlText(wxWindow& window, int id, const std::string& missing = std::string());

// A picture of the dialog alone: the windows below it step aside while it is taken, and all of them,
// the dialog too, go back to where they were.
void SaveShotAlone(wxDialog& dialog, const std::string& name);

// The design's SelectArrangement run from a host dialog; each step answers the next dialog it opens.
// Its result; `used` gets how many steps were taken.
int SelectArrangementFromHost(CRcArrangeDesign& design, int* cancelled, DialogRun& run,
                              std::vector<std::function<void(wxDialog&)>> steps, int* used = nullptr);

}  // namespace guitest
