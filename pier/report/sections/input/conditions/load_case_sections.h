#pragma once
// The design load cases ("荷重ケース") and the superstructure reactions ("上部工反力") of the
// input-data chapter, per direction (0 the bridge axis, 1 across it), each a writer of a run of
// cases start..end and a probe that finds the run that fits the page (common/report/pages/row_run.h). The
// superstructure writer and its probe also serve the design-conditions chapter (inputDataMode 0):
// its figure is then drawn from the model, without the input-method line. Both directions share
// one section number; the heading comes with direction 0's first run. Conventions:
// condition_section_base.h.
//
// Probes: (direction, start in/out, end in/out, y in/out, continueRuns, first on page) → 1 when a
// page break is needed, 0 when not, -1 when a run measures negative (the chapter stops). end < 0
// stands for the direction's last case. The paginate pass calls them with continueRuns: runs are
// placed (y moves past them) until a page must break, start then telling where the next page
// begins; the print pass without: end comes back as the last case that fits from start.

#include "pier/report/sections/input/conditions/condition_section_base.h"
#include "pier/report/tables/loads/load_case_tables.h"
#include "pier/report/tables/loads/superstructure_tables.h"

namespace pier {

class LoadCaseSections : public ConditionSectionBase {
public:
    explicit LoadCaseSections(PierReportContext& context);
    void SetObserver(TableObserver* observer);

    // Cases start..end (end < 0: the last) of the direction: direction 0 from case 0 with the heading and the note on
    // the inertia force (3 L + heading), a first run (+ 2 L when not first on the page), then the
    // load-case table with its direction caption.
    int PrintLoadCaseSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int direction,
                             int start, int end, bool firstOnPage);
    // Split runs keep at least three cases and never leave one or two for the next page.
    int NextLoadCaseRun(int direction, int& start, int& end, int& y, bool continueRuns,
                        bool firstOnPage);

    // Cases start..end (end < 0: the last) of the direction; with case 0 the heading (direction 0), "[direction](全nｹｰｽ)",
    // the input method (input data), in detailed print a figure of 80 × 30 mm (+ 33 mm): the
    // figure file "FigSuperload1.wmf" .. "FigSuperload4.wmf" in the input data, the model's figure in
    // the design conditions; the action positions of "V-X-H-Y" (+ L), or in summary print a blank
    // line; then a caption and a reaction table per case at 11 mm. -1 when a figure cannot be drawn.
    int PrintSuperloadSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int direction,
                              int start, int end, bool inputDataMode, bool firstOnPage);
    // Runs of any length from one case on.
    int NextSuperloadRun(int direction, int& start, int& end, int& y, bool inputDataMode, bool continueRuns,
                         bool firstOnPage);

private:
    LoadCaseTables cases_;
    SuperstructureTables superstructure_;
};

}  // namespace pier
