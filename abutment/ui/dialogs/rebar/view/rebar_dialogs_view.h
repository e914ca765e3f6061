#pragma once
// The abutment program's rebar chain on the screen: the pier's main-bar selection and decision
// dialogs (and, behind them, the detailed arrangement and the check results) on the abutment's
// templates, installed behind the arrangement design's seam when the program starts; and the
// displays 737 and 578 registered for the opener under their class names (../rebar_openers.h).

namespace abutment::ui {

// Every CRcArrangeDesign::SelectArrangement then opens the abutment's "配筋の選択" of the section's
// dialog kind (383, 720, 741/718/719) over the main window.
void InstallRebarDialogs();

}  // namespace abutment::ui
