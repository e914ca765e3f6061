#pragma once
// "4)地盤の許容支持力" of a load case in the stability chapter (with "極限支持力度の照査" on): the
// sub-parts that the chapter places one by one. On level ground the sub-parts follow the
// horizontal-ground method (0: 11, or 14 with the newest edition's formula; 1: 9; 2 to 4: 12); on a
// slope a slope part (slope method 1: 13, 2 to 4: 16) comes first and the horizontal part of the
// method on a slope follows from its formula sub-part, under "■水平地盤における極限支持力度". A case
// on a slope whose slope method is not 1 to 4 prints the horizontal part of the method on a slope
// from its heading, as the short form does. In the short form (print state 1) the section is its
// heading and the allowable capacity.
//
// A part: 0 the heading and Q_a = 1/n · A' · q with its check, 1 "ここで、" and the symbols of Q_a,
// 2 the formula of q (q_f on a slope, else q_d), then the rows of the "ここで、" lists, each list
// row its own sub-part (the slope part's q_bo formula at 5). A sub-part that opens a block (0, 1, 2,
// the q_bo formula, the start of a list) has a blank line above it unless it starts a page; the
// other rows of a list follow the row above directly.

#include "common/report/stability/stability_bearing_formulas.h"

namespace report {

class StabilityBearingSections : public StabilityBearingFormulas {
public:
    using StabilityBearingFormulas::StabilityBearingFormulas;

    // How the section's sub-parts run for a case on level ground (slope 0) or on a slope.
    struct PartPlan {
        int count = 0;   // sub-parts of the section
        int split = 0;   // sub-parts of the slope part (0 on level ground)
        int levelMethod = 0;  // the method of the horizontal part
    };
    PartPlan GetBearingCapacityPartPlan(int slope) const;
    // The sub-part count alone, the chapter's way of asking.
    int GetBearingCapacityPartCount(int slope, int& split) const;
    // 1 when the case is checked as standing on a slope (the slope bearing values apply to it).
    int UsesSlopeBearingCapacity(int direction, int caseIndex) const;

    // Sub-part k; 0 when it prints nothing; -1 for a missing result or load case.
    int PrintBearingCapacityPart(graphics::DrawingSurface* surface, int y, int direction, int caseIndex, int k,
                                 int slope, bool firstOnPage);

private:
    struct SubPart {
        graphics::DrawingSurface* surface;
        int direction;
        const CTarvoSafetyFoundResult& result;
        int method;
        int k;
    };
    // The rows of sub-part k of the slope part and of the horizontal part, from y (no blank line
    // above); 0 for a sub-part outside the table.
    int PrintSlopePart(const SubPart& part, int y) const;
    int PrintLevelPart(const SubPart& part, int y, bool afterSlopePart) const;
    // Sub-part k of the part opens a block (a blank line above it unless first on its page).
    static bool OpensBlock(bool slopePart, int k);
    // "4)地盤の許容支持力" with the allowable capacity rows.
    int PrintHeadingPart(const SubPart& part, int y, bool slope) const;
    // A line at x = 8 mm with a blank line under it ("■…"); "ここで、" at x = 11 mm.
    int BlockLine(graphics::DrawingSurface* surface, int y, const char* text) const;
    int Where(graphics::DrawingSurface* surface, int y) const;
};

}  // namespace report
