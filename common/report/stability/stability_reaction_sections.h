#pragma once
// "3)地盤反力度" of a load case in the stability chapter: how the ground reaction intensity at the
// base was obtained and its check against the allowable maximum Q_a, in sub-parts that the chapter
// places one by one: 1 in the short form (print state 1), 2 in the plain form (the step direction,
// or the correction across the step switched off), 15 with the correction across the step (the
// dead load along the step raises the dead-load moment of this direction). Nothing is computed
// here but the arithmetic of the rows; the correction's values come from running it again
// (stability::ComputeStepCorrection, on a copy: printing changes no stored value and shows no
// message; when it cannot be made the block prints "※計算不能"). Conventions: stability_write_up.h; a line above a sub-part
// that is not first on its page.
//
// Reaction kinds: 0 the final values of the plain form, 1 the corrected values (M'), 2 the values
// before the correction, 3 the dead load along the step (B and L exchanged), 4 the dead load in
// this direction (q3 before q4 as computed). Width kinds as the reaction kinds but 1 X before the
// correction with e, and 4 X' with e'.

#include "common/calc/stability/direct_reaction.h"
#include "common/report/stability/stability_case_sections.h"

namespace report {

class StabilityReactionSections : public StabilityWriteUp {
public:
    StabilityReactionSections(ReportContext& context, const StabilitySource& source);
    // Told of the rows of the eccentricity lines it prints too.
    void SetObserver(TableObserver* observer) {
        StabilityWriteUp::SetObserver(observer);
        cases_.SetObserver(observer);
    }

    static constexpr int kCorrectedSubParts = 15;
    // The number of sub-parts of the case: 1, 2 or 15.
    int SubPartCount(int direction, int caseIndex) const;
    // Sub-part k; 0 when it prints nothing; -1 for a missing result or load case. `finished` is set
    // when a reaction width is not positive (the part ends there).
    int PrintGroundReactionPart(graphics::DrawingSurface* surface, int y, int direction, int caseIndex, int k,
                                bool& finished, bool firstOnPage);

    // The values of a reaction kind.
    struct KindValues {
        std::string vSymbol, mSymbol;
        double v = 0.0, m = 0.0, x = 0.0, qMax = 0.0, qMin = 0.0;
        double along = 0.0;   // the dimension the reaction runs along (B; L for kind 3)
        double across = 0.0;  // the other (L; B for kind 3)
        bool exchanged = false;
    };
    KindValues Values(int direction, const CTarvoSafetyFoundResult& result, int kind) const;
    // The reaction spreads over the whole base: its width is larger than the base (strictly).
    bool IsReactionFullWidth(int direction, const CTarvoSafetyFoundResult& result, int kind) const;

    // X = 3 (B / 2 − e) with the distribution's name; `failed` set when X is not positive.
    int PrintReactionWidthRows(graphics::DrawingSurface* surface, int y, int direction,
                               const CTarvoSafetyFoundResult& result, int kind, bool& failed);
    // q = V / (L·B) ± 6M / (L·B²) and its check against Q_a (kinds 0..2); the first block shows the
    // larger intensity (kind 4: q3). -1 when the load case is missing.
    int PrintTrapezoidBlock(graphics::DrawingSurface* surface, int y, int direction,
                            const CTarvoSafetyFoundResult& result, int kind, bool firstBlock);
    // q = 2V / (L·X) and its check, or "※計算不能" when X is not positive.
    int PrintTriangleBlock(graphics::DrawingSurface* surface, int y, int direction,
                           const CTarvoSafetyFoundResult& result, int kind);
    // M − M_D + M_D' with its sign.
    static double CorrectedMoment(double m, double md, double mdDash) { return m - md + mdDash; }

private:
    int Caption(graphics::DrawingSurface* surface, int y, const std::string& text) const;
    int Heading(graphics::DrawingSurface* surface, int y, const std::string& text) const;
    int ReactionBlocks(graphics::DrawingSurface* surface, int y, int direction, const CTarvoSafetyFoundResult& result,
                       int kind);
    // The intensity line under a block: "=" q, unit, and for kinds 0..2 the check against Q_a.
    int IntensityRow(graphics::DrawingSurface* surface, int y, int direction, const CTarvoSafetyFoundResult& result,
                     int kind, double q, const std::vector<int>& widths);
    int PrintShortForm(graphics::DrawingSurface* surface, int y, int direction, const CTarvoSafetyFoundResult& result,
                       bool& finished);
    int PrintPlain(graphics::DrawingSurface* surface, int y, int direction, const CTarvoSafetyFoundResult& result, int k,
                   bool& finished);
    int PrintCorrected(graphics::DrawingSurface* surface, int y, int direction, const CTarvoSafetyFoundResult& result,
                       int k, bool& finished);
    // The derivation rows of the correction.
    int PrintAverage(graphics::DrawingSurface* surface, int y, const StepCorrectionRecord& r);
    int PrintCorrectedDeadReaction(graphics::DrawingSurface* surface, int y, const StepCorrectionRecord& r,
                                   bool first);
    int PrintCorrectedDeadWidth(graphics::DrawingSurface* surface, int y, const StepCorrectionRecord& r);
    int PrintCorrectedDeadMoment(graphics::DrawingSurface* surface, int y, int direction,
                                 const CTarvoSafetyFoundResult& result, const StepCorrectionRecord& r, bool full);
    int PrintCorrectedMoment(graphics::DrawingSurface* surface, int y, const CTarvoSafetyFoundResult& result,
                             const StepCorrectionRecord& r);

    StabilityCaseSections cases_;
};

}  // namespace report
