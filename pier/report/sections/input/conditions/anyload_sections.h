#pragma once
// The arbitrary loads ("任意荷重") of the input-data chapter: subsection 1 "任意荷重の設定" shows every
// load as a framed card (its name and form, a figure, its values, and the conditions under which it
// acts), subsection 2 "任意荷重の割当" lists per direction and load case the loads assigned to the
// case. Both share the section's number. The card and its fixed height also serve the design-
// conditions chapter (inputDataMode 0), whose card is numbered by the running number, clips a load
// on the footing to the footing in the direction and draws its figure from the model. Conventions:
// condition_section_base.h.

#include "pier/report/sections/input/conditions/condition_section_base.h"
#include "pier/report/tables/loads/anyload_tables.h"

namespace pier {

class AnyloadSections : public ConditionSectionBase {
public:
    explicit AnyloadSections(PierReportContext& context);
    void SetObserver(TableObserver* observer);

    // The height of every card: max(4 L, 30 mm) + 7 L + 2 × (1 mm + 2.5 mm).
    int GetAnyloadCardHeight() const;

    // Loads first..last (last < 0: the last load) as cards one line apart: with load 0 the heading
    // and subsection 1 (+ 2 L when not first on the page), or without loads the heading and
    // "※任意荷重は設定されていません。". A card that is not the section's first and not first on its
    // page has the line between cards above it, so that cards measured one by one stand as the run
    // does. -1 when a card fails (a figure file missing).
    int PrintAnyloadSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int first,
                            int last, bool firstOnPage);
    // One card of the given height with its top-left corner at `position` (report offsets); draws
    // only with a surface. 1 when complete; 0 when it stopped after its name and conditions: in the
    // input data when its figure file cannot be drawn, in the design conditions when a load on the
    // footing lies wholly outside the footing in the direction (no figure, values or frame then).
    int PrintAnyloadCard(graphics::DrawingSurface* surface, graphics::Point position, int cardHeight, int direction,
                         int loadIndex, int runningNo, bool inputDataMode);
    // The rectangle with a solid black pen 0.1 mm wide (report offsets).
    void DrawThinFrame(graphics::DrawingSurface* surface, graphics::Point position, graphics::Size size) const;

    // Rows firstRow..lastRow (lastRow < 0: the case's last) of the loads assigned to the case; with
    // the direction's first row the subsection heading (direction 0) and "[direction]"; a note when
    // the direction has no case. 0 without arbitrary loads; -1 when the case is missing.
    int PrintAnyloadAssignSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                  int direction, int caseIndex, int firstRow, int lastRow, bool firstOnPage);
    // The probe of the assignment rows of a direction, case by case from caseIndex (a run never
    // joins two cases; split runs keep three rows and leave none or three and more): 1 when a page
    // break is needed, 0 when not, -1 when a run measures negative. With continueRuns runs are
    // placed until a shortened run was placed or a run does not fit (1: caseIndex and firstRow where
    // the next page begins) or every case is done (0, caseIndex and firstRow as they came). Without,
    // the case caseIndex only: 0 with runCase and lastRow the run that fits, or 1. A placed run
    // clears firstOnPage.
    int NextAnyloadAssignRun(int direction, int& caseIndex, int& runCase, int& firstRow, int& lastRow, int& y,
                             bool continueRuns, bool& firstOnPage);

private:
    AnyloadTables anyloads_;
};

}  // namespace pier
