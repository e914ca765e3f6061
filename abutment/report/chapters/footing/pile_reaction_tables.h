#pragma once
// The pile table of a level-1 footing check position (force item 7 of a pile foundation): pile row
// by pile row, the reactions of the piles beyond the position and the force and moment they cause at
// it, over the stability cases of the section's direction:
//
//   ｹｰｽ | 杭列 | PV (kN/本) | 本数 (本) | V (kN) | X (m) | M (kN･m)
//
// The entries of a case are those the footing's force tables take (one per pile row, or one per
// pile when the rows count pile by pile); entries of one pile row show its number once, merged.
// After a case's last entry its row "計" holds the negated V and M of the case's pile-reaction
// element (0 when the case has none). The rows are counted through the cases: row g is entry
// g mod n of case g / n (n entries a case), so that a table cut inside a case continues on the next
// page with the case number shown again.

#include "abutment/report/abutment_report_context.h"
#include "abutment/calc/footing/overhang_terms.h"
#include "common/model/forces/pile_row_section_force.h"
#include "common/report/writer/table_writer.h"

#include <cstddef>
#include <vector>

namespace abutment {

class PileReactionTables : public report::TableWriter {
public:
    // level1: 1 the level-1 lists over the stability cases, 0 the level-2 lists over the level-2 cases.
    explicit PileReactionTables(AbutmentReportContext& context, int level1 = 1)
        : TableWriter(context), abutment_(context), level1_(level1) {}

    // The entries of case caseIndex at the position (kind 0 bending, 1 shear); false when the
    // position, the case's stability result or a pile reaction is missing.
    bool CaseEntries(int kind, int section, int side, std::ptrdiff_t position, int caseIndex,
                     std::vector<CPileRowSectionForce>& entries,
                     std::vector<calc::OverhangPileHeadEntry>* heads = nullptr) const;
    // The level of the position about which the horizontal reactions' moments are taken (Y from the
    // footing's underside).
    double MomentLevel(int section, int side) const;
    // Entries a case at the position (those of its first case); 0 without cases, -1 on failure.
    int EntryCount(int kind, int section, int side, std::ptrdiff_t position) const;
    // The cases of the section's direction (stability results, or level-2 cases).
    int CaseCount(int section) const;

    // Rows firstRow..lastRow counted through the cases, each case closed by its "計" row when its
    // last entry is among them: the table at the point (y moved by its height when drawn). -1 when
    // the position or a case cannot be read.
    int PrintPileReactionTable(graphics::DrawingSurface* surface, graphics::Point& point, int kind, int section,
                               int side, std::ptrdiff_t position, int firstRow, int lastRow) const;

    // The form with horizontal reactions and pile-head moments (calc::UsesPileReactionMoments): one
    // case and one component (0 vertical PV･V･X･MX, 1 horizontal PH･H･Y･MY, 2 pile-head moment
    // Mt･MT) over all entries, its total row "計" and, under the pile-head moments, the lines
    // "合計モーメント ΣＭ = -MX + MY + MT (上側引張を＋とする)" and "ΣＭ = … = ΣM unit". -1 when the
    // position or the case cannot be read.
    int PrintLevel2PileReactionTable(graphics::DrawingSurface* surface, graphics::Point& point, int kind, int section,
                                     int side, std::ptrdiff_t position, int caseIndex, int component) const;

private:
    AbutmentReportContext& abutment_;
    const int level1_;
};

}  // namespace abutment
