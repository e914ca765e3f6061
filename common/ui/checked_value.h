#pragma once
// A value of a check shown in its control (an edit or a static), on red when it failed (the stress
// pages and the rebar check results; defined with the latter).

#include <string>

class wxWindow;

void ShowCheckedValue(wxWindow* window, const std::string& text, bool failing);
