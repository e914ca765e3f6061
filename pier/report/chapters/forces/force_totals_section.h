#pragma once
// "作用力の集計", the last section of the forces chapters: the force sum table of every case of each
// direction (pier/report/tables/forces/case_force_sum_table.h), at the centre of the footing's
// underside (the stability results) or at the column base (the column's case results). Case 0 of
// the first direction with cases opens the section: its heading (level 2; level 3 at the column
// base; the chapter's title when the footing chapter prints its summary only), the sign note
// "※モーメントは反時計回りを＋とする。" and, at the footing bottom, the notes of where each direction
// takes its forces; case 0 of each direction "[direction]".
//
// A section writer (page_flow.h).

#include "pier/report/tables/forces/case_force_sum_table.h"
#include "pier/report/tables/forces/force_notes.h"

namespace pier {

class ForceTotalsSection : public ForceTableWriter {
public:
    explicit ForceTotalsSection(PierReportContext& context);

    static constexpr const char* kTitle = "作用力の集計";
    // The chapter whose detail switch decides the footing's heading.
    static constexpr int kFootingBottomChapter = 2;

    void SetObserver(TableObserver* observer);

    // Case `caseIndex` of the direction; 0 when the direction has no case, negative when the case's
    // table is missing.
    int PrintForceTotals(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int subsection,
                         int direction, int caseIndex, int footing, int firstOnPage);

    int CaseCount(int direction, int footing) const;

private:
    CaseForceSumTable sums_;
    ForceNotes notes_;
};

}  // namespace pier
