#pragma once
// The main window with the program's own dialogs behind the cap-beam forms, and a cap beam with one
// case of each kind and two bearings on line 1.

#include "../forms/form_window.h"
#include "gui/common/opener_run.h"

namespace formtest {

class BeamSheetsFromForms : public FormWindow {
protected:
    void SetUp() override;
    guitest::OpenerRun run;
};

}  // namespace formtest
