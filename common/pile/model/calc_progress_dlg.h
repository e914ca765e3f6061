#pragma once
// The progress window of a calculation as the pile-foundation model sees it: the framework's
// progress channel, on which the level-1 analysis posts the direction (as the kind), the case index
// and the case count, and whose cancel request it polls. The window of the user interface holds one
// and passes it to the model.

#include "platform/core/progress/calc_progress.h"

class CCalcProgressDlg : public platform::CalcProgress {
public:
    using platform::CalcProgress::CalcProgress;
};
