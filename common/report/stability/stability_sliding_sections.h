#pragma once
// "2)滑動に対する安定" of a load case in the stability chapter, in six sub-parts that the chapter
// places one by one: 0 the heading and the ground reaction V' used for sliding (whole width, width
// reduced by the angle ω, lowest face, or the horizontal faces one by one), 1 the effective width
// in the calculation direction, 2 across it (only with "有効載荷面積計算時の計算直角方向偏心"),
// 3 the effective area, 4 the shear resistance H_u, 5 the safety factor f. The values are those the
// stability calculation stored; the write-up computes only q', the effective-width arithmetic and
// e_L (without V_L it prints "-"). Conventions: stability_write_up.h; a line above a sub-part that is not first on its page.

#include "common/report/stability/stability_case_sections.h"

namespace report {

class StabilitySlidingSections : public StabilityWriteUp {
public:
    StabilitySlidingSections(ReportContext& context, const StabilitySource& source);
    // Told of the rows of the eccentricity lines it prints too.
    void SetObserver(TableObserver* observer) {
        StabilityWriteUp::SetObserver(observer);
        cases_.SetObserver(observer);
    }

    static constexpr int kSubPartCount = 6;
    // Sub-part 0..5; 0 for sub-part 2 with its option off; -1 for a missing result or load case.
    int PrintSlidingPart(graphics::DrawingSurface* surface, int y, int direction, int caseIndex, int subPart,
                         bool firstOnPage);

    // q' at the end of B_s: the trapezoid q_max + B_s (q_min − q_max) / B when X > B, else the
    // triangle q_max (X − B_s) / X; rounded to the force decimals.
    static double EdgeIntensity(double x, double qMax, double qMin, double b, double bs);
    // The suffix of B, L, A: "@RD[][e]" with the newest edition's bearing formula, else "'".
    static std::string EffectiveSuffix(int h14);
    std::string EffectiveSuffix() const { return EffectiveSuffix(Source().UsesH14Formula()); }

private:
    int PrintReaction(graphics::DrawingSurface* surface, int y, int direction, const CTarvoSafetyFoundResult& result);
    int PrintReactionByAngle(graphics::DrawingSurface* surface, int y, int direction,
                             const CTarvoSafetyFoundResult& result);
    int PrintReactionLowestFace(graphics::DrawingSurface* surface, int y, int direction,
                                const CTarvoSafetyFoundResult& result);
    int PrintReactionByFaces(graphics::DrawingSurface* surface, int y, int direction,
                             const CTarvoSafetyFoundResult& result);
    int PrintReactionRows(graphics::DrawingSurface* surface, int y, int direction, const CTarvoSafetyFoundResult& result);
    int PrintEffectiveWidth(graphics::DrawingSurface* surface, int y, int direction,
                            const CTarvoSafetyFoundResult& result, bool across);
    int PrintEffectiveWidthRow(graphics::DrawingSurface* surface, int x, int y, double width, double eccentricity,
                               const char* symbol, bool undefined = false);
    int PrintEffectiveArea(graphics::DrawingSurface* surface, int y, const CTarvoSafetyFoundResult& result);
    int PrintShearResistance(graphics::DrawingSurface* surface, int y, const CTarvoSafetyFoundResult& result);
    int PrintSafetyFactor(graphics::DrawingSurface* surface, int y, int direction, const CTarvoSafetyFoundResult& result,
                          int caseIndex);

    StabilityCaseSections cases_;
};

}  // namespace report
