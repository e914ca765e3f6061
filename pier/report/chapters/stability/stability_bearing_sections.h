#pragma once
// "4)地盤の許容支持力" of a load case in the stability chapter (with "極限支持力度の照査" on): the
// sub-parts that the chapter places one by one. On level ground the sub-parts follow the
// horizontal-ground method (0: 11, or 14 with the newest edition's formula; 1: 9; 2 to 4: 12); on a
// slope a slope part (slope method 1: 13, 2 to 4: 16) comes first and the horizontal part of the
// method on a slope follows from its formula sub-part. A case on a slope whose slope method is not
// 1 to 4 prints the horizontal part of the method on a slope from its heading, as the short form
// does. In the short form (print state 1) the section is its heading and the allowable capacity.
//
// Sub-part 0 (the heading, Q_a = 1/n · A' · q and its check against V, with R_u' and R_u for the
// NEXCO H21 method) is written here; the rows that derive q_d, q_bo and q_f from their factors are
// not written yet and take no room.

#include "pier/report/chapters/stability/stability_write_up.h"

namespace pier {

class StabilityBearingSections : public StabilityWriteUp {
public:
    using StabilityWriteUp::StabilityWriteUp;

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
    // "@RD[Q][a] = 1/n ･ A' ･ q" and its check; for method 4 and above R_u' and R_u after a line.
    int PrintAllowableBearingRows(graphics::DrawingSurface* surface, int y, int direction,
                                  const CTarvoSafetyFoundResult& result, int method, bool slope);
};

}  // namespace pier
