#pragma once
// The pier's writers of one load case's block in the stability chapter ("安定計算"): the case
// forces, the overturning check and the eccentricity row are the shared ones
// (common/report/stability/stability_case_sections.h) over the pier's source; the result of the
// stepped rock face is the shared one too (common/report/stability/stability_rock_face_sections.h).
// -1 when the case's result or load case is missing.

#include "common/report/stability/stability_case_sections.h"
#include "pier/report/chapters/stability/stability_write_up.h"
#include "common/report/stability/stability_rock_face_sections.h"

class CTarvoSafetyFoundResult;

namespace pier {

class StabilityCaseSections : private PierStabilitySourceHolder, public report::StabilityCaseSections {
public:
    explicit StabilityCaseSections(PierReportContext& context);

    // The stepped rock face, sub-parts 0..5: 0 the heading "4)" ("5)" after the bearing capacity)
    // "段切りされた岩盤面の安全度", the faces (FigCutTarvo.wmf) and the judgement; 1..3 τa, τ1 and τ2
    // with their formulas; 4 the other symbols with n and c; 5 the results table (in the short
    // form under the heading). -1 when a figure cannot be drawn or the load case is missing.
    static constexpr int kRockFaceSubParts = 6;
    int PrintRockFacePart(graphics::DrawingSurface* surface, int y, int direction, int caseIndex, int subPart,
                          bool firstOnPage);
    std::string RockFaceHeading() const;

    void SetObserver(report::TableObserver* observer);
    report::StabilityRockFaceSections& RockFace() { return rockFace_; }

private:
    report::StabilityRockFaceSections rockFace_;
};

}  // namespace pier
