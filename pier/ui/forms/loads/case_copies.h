#pragma once
// The load cases of a direction as the load dialogs get them (clones, in order) and as the model
// takes them back (each edited case copied into the model's case of the same index).

class CCalcCaseRootBase;

namespace pier {
class CTarvoPCalc;
}

namespace pier::ui {

// Clones of every case of the direction appended to `out`; false when a case cannot be read or
// cloned (the list then holds the clones made so far).
bool CloneCases(const CTarvoPCalc& model, int direction, CCalcCaseRootBase& out);
// Every case the model's direction has takes the edited case of its index (through a temporary
// copy); stops at the first index the edited list lacks.
void CopyCasesBack(CTarvoPCalc& model, int direction, const CCalcCaseRootBase& edited);

}  // namespace pier::ui
