#pragma once
// The bending items of a cap-beam (beam, direction) block: the section data of the stress
// calculation (figure, dimension table and bar layers of each listed tension side), the bending
// check by blocks of check positions (load cases as columns) in the plain or the corbel form, and
// their fit companions. Writers follow beam_force_sections.h.

#include "pier/report/chapters/beam/beam_headings.h"
#include "pier/report/tables/level2/level2_case_tables.h"
#include "pier/report/tables/rc/bending_check_tables.h"

#include <functional>

namespace pier {

class BeamBendingSections : public TableWriter {
public:
    explicit BeamBendingSections(PierReportContext& context);
    void SetObserver(TableObserver* observer);

    // "(n)応力計算結果" (detail print) or the headings (summary print), the section figure (55 mm),
    // then per listed side its label (two sides only), dimension table and bar-layer table at 18 mm.
    int PrintBeamBendingSection(graphics::DrawingSurface* surface, int y, const BeamHeadingNumbers& numbers, int n,
                                int beam, int direction, bool level2, bool detailed, bool first);
    // The corbel form (the note before the block from case 0, the required-rebar table) or the
    // plain bending table, for cases first..last of the direction's moment root, at x = 1 mm.
    int PrintBeamBendingCheck(graphics::DrawingSurface* surface, int y, bool corbel, int beam, int direction,
                              int firstCase, int lastCase, bool first);
    // 0 without the check or when no case is left (or measuring failed: failed set); else 1 with
    // lastCase = first + k − 1 at most the last case, or newPage when one case does not fit.
    int FitBeamBendingCheck(int y, bool corbel, int beam, int direction, int firstCase, int& lastCase, bool& newPage,
                            bool& failed, bool first);

    // The level-2 bending check of the beam's horizontal root, level-2 cases first..last at x = 1 mm,
    // and its fit companion (blocks of the ultimate table's columns per line).
    int PrintBeamLevel2BendingCheck(graphics::DrawingSurface* surface, int y, int beam, int firstCase, int lastCase,
                                    bool first);
    int FitBeamLevel2BendingCheck(int y, int beam, int firstCase, int& lastCase, bool& newPage, bool& failed,
                                  bool first);

    // Both tension sides are listed: the vertical direction of a double-rebar beam not judged a corbel.
    bool IsTwoSided(int beam, int direction) const;
    // Height of the dimension and bar-layer tables of one side (measure), -1 without a section.
    int PrintSideTables(graphics::DrawingSurface* surface, graphics::Point& position, int beam, int direction,
                        int side);

private:
    // The block of up to columnsPerLine cases from firstCase among count, measured by one case.
    int FitBlock(int y, int firstCase, int count, int columnsPerLine, const std::function<int(int)>& measureOne,
                 int& lastCase, bool& newPage, bool& failed) const;

    BendingCheckTables tables_;
    Level2CaseTables level2_;
};

}  // namespace pier
