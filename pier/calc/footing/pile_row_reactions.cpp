#include "pier/calc/footing/pile_row_reactions.h"

#include "common/pile/reactions/pile_react_info.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/footing/section_overhang.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

namespace pile_rows_detail {

int ReactionsByRow(const CTarvoPCalc& model, int level1) {
    if (level1 != 0) {
        CFootingOption options;
        model.GetFootingOption(options);
        return options.Get(kFootSameRowReaction);
    }
    return model.GetEqCaseRoot().m_nRowReaction;
}

int HorizontalReactionsCount(const CTarvoPCalc& model, int level1) {
    if (level1 != 0) {
        CFootingOption options;
        model.GetFootingOption(options);
        return options.Get(kFootPileHeadForces);
    }
    return model.GetEqCaseRoot().m_nPileHeadForces;
}

// Row index into the bitmap (axis 0 rows come first in IsPilePresent).
bool PileAt(const CTarvoPileArrangement& piles, int axis, int row, int crossing) {
    return axis == 0 ? piles.IsPilePresent(row, crossing) != 0 : piles.IsPilePresent(crossing, row) != 0;
}

}  // namespace pile_rows_detail

using namespace pile_rows_detail;

int CountsPileHeadForces(const CTarvoPCalc& model, int level1) { return HorizontalReactionsCount(model, level1) != 0 ? 1 : 0; }

int IsPileGridIrregular(const CTarvoPCalc& model, int sectionDirection, int level1) {
    if (ReactionsByRow(model, level1) == 0) return 1;
    const CTarvoPileArrangement& piles = model.GetPileArrangement();
    const int axis = sectionDirection != 0 ? 1 : 0;
    const int crossings = piles.GetRowCount(1 - axis);
    for (int row = 0; row < piles.GetRowCount(axis); ++row)
        if (piles.GetPileCountInRow(axis, row) != crossings) return 1;
    return 0;
}

int CalcPileRowSectionForces(const CTarvoPCalc& model, int section, const CPileReactRoot& reactions, double offset,
                             double depth, CForceList& out, PileRowSums& sums, int level1, int withHorizontalInSum,
                             std::vector<PileRowEntry>* entries) {
    out.Clear();
    if (entries != nullptr) entries->clear();
    sums = PileRowSums{};
    if (!(GetSectionOverhang(model, section, offset).length > 0.0001)) return 0;
    const int axis = (section == 0 || section == 1) ? 0 : 1;
    const double s = (section == 1 || section == 3) ? 1.0 : -1.0;
    const bool horizontal = HorizontalReactionsCount(model, level1) != 0;
    const bool irregular = IsPileGridIrregular(model, axis, level1) != 0;
    const bool byRow = ReactionsByRow(model, level1) != 0;
    const CTarvoPileArrangement& piles = model.GetPileArrangement();
    const double columnOffset = model.GetColumnOffset(axis);
    int counted = 0;
    for (int row = 0; row < piles.GetRowCount(axis); ++row) {
        const double v = (piles.GetRowPosition(axis, row) - columnOffset) * s - offset;
        if (v <= -0.0001) continue;
        const int pilesInRow = piles.GetPileCountInRow(axis, row);
        if (pilesInRow <= 0) continue;
        if (sums.firstRow < 0) sums.firstRow = row;
        // The row's pile-head level above the lowest underside, as the arrangement holds it: the
        // pile drawing lists set it from the stepped underside (SetPileHeadLevels) whenever the
        // footing or the piles change and after a document is read. A model shaped in code must
        // build them before its checks run, or a row under a raised underside takes its horizontal
        // reactions' lever from the lowest underside.
        const double rowDepth = piles.GetRowHeadLevel(axis, row);
        // Each pile of an irregular grid on its own (its index within the row), else the row at once.
        const auto add = [&](int index, int n) {
            CPileReactInfo reaction;
            if (reactions.GetReact(row, index, reaction) == 0) return false;
            const double f = RoundForce(n * reaction.m_dR);
            out.m_dV += f;
            const double g = RoundForce(f * v);
            PileRowEntry entry{row, n, reaction.m_dR, 0.0, 0.0, f, v, g};
            out.m_dMx += g;
            out.m_dSum1 += g;
            out.m_dSum2 += g;
            sums.verticalMoment += g;
            if (horizontal) {
                const double hn = RoundForce(n * reaction.m_dH) * s;
                out.m_dH -= hn;
                const double m = RoundForce((depth - rowDepth) * (-hn));
                out.m_dMx -= m;
                sums.horizontalMoment += m;
                const double head = RoundForce(n * reaction.m_dM) * s;
                out.m_dMx += head;
                sums.headMoment -= head;
                if (withHorizontalInSum != 0) out.m_dSum2 -= m - head;
                entry.ph = reaction.m_dH;
                entry.mt = reaction.m_dM;
                entry.h = -hn;
                entry.y = depth - rowDepth;
                entry.mh = m;
                entry.mtSum = -head;
            }
            if (entries != nullptr) entries->push_back(entry);
            counted += n;
            return true;
        };
        if (irregular) {
            int index = 0;
            for (int crossing = 0; crossing < piles.GetRowCount(1 - axis); ++crossing) {
                if (!PileAt(piles, axis, row, crossing)) continue;
                // Given per row, every pile of the row takes the row's reaction.
                if (!add(byRow ? 0 : index, 1)) return -1;
                ++index;
            }
        } else if (!add(0, pilesInRow)) {
            return -1;
        }
    }
    return counted;
}

}  // namespace pier::calc
