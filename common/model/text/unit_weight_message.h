#pragma once
// The warning both programs give when a unit weight cannot be used: the part's name followed by
// ":単位重量の値が不正です", as a warning box with an OK button under the program's caption.

#include <string>

void ShowUnitWeightError(const std::string& part, const std::string& caption);
