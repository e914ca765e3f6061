#pragma once
// The pier program's main-bar selection and decision dialogs, installed behind the arrangement
// design's seam when the program starts: the footing, cap-beam and column checks that design their
// main bars (CRcArrangeDesign::SelectArrangement) then open them over the main window.

namespace pier {

void InstallMainBarDialogs();

}  // namespace pier
