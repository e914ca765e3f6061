#pragma once
// The chapter toolkit that both programs' reports share (common/report), named in the pier's
// namespace for its chapters and section writers: the step walk of the fixed-step chapters, the row
// runs of the lists that go over pages, the table observer and the formula write-ups.

#include "common/report/chapter/step_chapter.h"
#include "common/report/chapter/step_walk.h"
#include "common/report/pages/row_run.h"
#include "common/report/writer/formula_writer.h"
#include "common/report/writer/table_observer.h"

namespace pier {

using report::FitEmptyRun;
using report::FitRowRun;
using report::FormulaCell;
using report::FormulaWriter;
using report::kAnyRun;
using report::kFormulaCentre;
using report::kFormulaFraction;
using report::kFormulaLeft;
using report::kFormulaRight;
using report::kKeepThreeRows;
using report::LegendRow;
using report::ListProbeRun;
using report::RowRun;
using report::RowRunRule;
using report::StepChapter;
using report::StepKey;
using report::StepWalk;
using report::TableObserver;
using report::WalkListRuns;

}  // namespace pier
