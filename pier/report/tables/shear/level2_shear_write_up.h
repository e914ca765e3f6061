#pragma once
// The write-up of the level-2 shear capacity check: the lead-in line with the formula figure
// "ExpBeamLV2ShearCheck.wmf" (Ps = Sc + Ss, Sc = Cc·Ce·Cpt·τc·b·d, Ss = Aw·σsy·d·(sinθ + cosθ) /
// (1.15·s)), the legend of the concrete's share and the legend of the diagonal bars' share with the
// values of a check position. The cap beam's level-2 horizontal check prints them in the beam form;
// the footing's slab check in the footing form (with Cdc and Cds, and b and d of the position's
// section). Writers: (surface or null, position, …) → height; drawn, y moves by it.

#include "pier/report/tables/shear/shear_write_up.h"

class CRcMember;

namespace pier {

class Level2ShearWriteUp : public ShearWriteUp {
public:
    using ShearWriteUp::ShearWriteUp;

    static constexpr const char* kFormulaFigure = "ExpBeamLV2ShearCheck.wmf";

    // "■せん断耐力の照査は次式にて行う。", two lines down, the figure in the box 8 mm .. 128 mm wide
    // and 25 mm high: 25 mm + 2 L; −1 when the figure cannot be drawn.
    int PrintLevel2ShearFormula(graphics::DrawingSurface* surface, graphics::Point& position) const;
    // "ここに、" and the rows Ps, Sc, τc (as the capacity took it: the beam's by the edition, the
    // slab's as its check kept it), Cdc (footing form), Cc (1.000), Ce,
    // Cpt: (6 or 7) + 1 lines.
    int PrintLevel2ConcreteShareLegend(graphics::DrawingSurface* surface, graphics::Point& position, bool beam) const;
    // The rows b, d (values in the footing form), pt, Ss, Aw, σsy (the member's yield point), s, θ
    // (Aw, s, θ only where bars are arranged), Cds (footing form): 8 or 9 lines; 0 without the
    // position. Beam: index1, index2 the side and direction of the shear root; footing: the section
    // and side of the level-2 shear positions; a negative footing position index: the legend without
    // a position's values.
    int PrintLevel2RebarShareLegend(graphics::DrawingSurface* surface, graphics::Point& position, int index1,
                                    int index2, int positionIndex, bool beam) const;

private:
    const CRcMember& MemberOf(bool beam) const;
    double Level2TauC(bool beam) const;
};

}  // namespace pier
