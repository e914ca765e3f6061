/*
 * Prints the explanatory part of the level-2 shear capacity check: the formula figure, the legend
 * of the concrete's share and the legend of the diagonal bars' share. The beam flag selects both
 * the member the values come from and the extra rows of the footing form. Without a surface the
 * methods return just the height, so the line counts used there must agree with the rows that are
 * drawn.
 */
#include "pier/report/tables/shear/level2_shear_write_up.h"

#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/positions/rc_result_root.h"
#include "common/rc/section/rc_base.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/model/footing/footing_slab_root.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/pier_report_context.h"

namespace pier {

namespace {

constexpr int kTauCKind = 3;        // the concrete's allowable average shear stress τc
constexpr int kYieldPointKind = 5;  // the bars' yield point σsy

}  // namespace

const CRcMember& Level2ShearWriteUp::MemberOf(bool beam) const {
    // The footing has one member for all its slabs, so no slab index is needed.
    return beam ? Model().GetBeamInfo().m_member : Model().GetFootingMember();
}

double Level2ShearWriteUp::Level2TauC(bool beam) const {
    if (beam) return Model().GetBeamInfo().Level2ShearTauC();
    // The slab check keeps the τc it took with its faces; before any check, the concrete's.
    for (int slab = 0; slab < 4; ++slab) {
        const CFootingSlabRoot* root = Model().GetFootingSlabRoot(slab);
        // The first slab with a positive value answers for all four, and zero counts as not yet
        // checked. If slab 0 is null, slab 1 holds 0.0 and slab 2 holds 0.35, the result is 0.35
        // and slab 3 is not read.
        if (root != nullptr && root->m_dTauC > 0.0) return root->m_dTauC;
    }
    return MemberOf(false).m_material.m_concreteAllow.GetAllowableStress(kTauCKind);
}

int Level2ShearWriteUp::PrintLevel2ShearFormula(graphics::DrawingSurface* surface, graphics::Point& position) const {
    const int height = Mm(25.0) + 2 * Pitch();
    if (surface == nullptr) return height;
    // Work on a copy, so that position is unchanged when the figure fails and −1 is returned. The
    // lead-in line has already been drawn by then.
    graphics::Point at = position;
    TextLine(surface, at.x, at.y, "■せん断耐力の照査は次式にて行う。");
    at.y += 2 * Pitch();
    if (!FigureFile(surface, Mm(8.0), at.y, 120.0, 25.0, kFormulaFigure)) return -1;
    position.y = at.y + Mm(25.0);
    return height;
}

int Level2ShearWriteUp::PrintLevel2ConcreteShareLegend(graphics::DrawingSurface* surface, graphics::Point& position,
                                                       bool beam) const {
    const bool si = IsSi();
    // τc is looked up just for drawing; measuring needs no more than the number of rows. The
    // coefficients have no unit and carry -1 as their unit kind.
    std::vector<LegendRow> rows = {
        {"@RD[Ｐ][s]", "せん断耐力", "", 17},
        {"@RD[Ｓ][c]", "ｺﾝｸﾘｰﾄが負担するせん断耐力", "", 17},
        {"@RD[τ][c]", "ｺﾝｸﾘｰﾄが負担できる平均せん断応力度",
         surface ? Number(si ? "%10.3f" : "%10.2f", Level2TauC(beam)) : "",
         21}};
    if (!beam) rows.push_back({"@RD[Ｃ][dc]", "せん断ｽﾊﾟﾝ比によるｺﾝｸﾘｰﾄが負担するせん断耐力の割増係数", "", -1});
    rows.push_back({"@RD[Ｃ][c]", "荷重の正負交番作用の影響に関する補正係数", Number("%10.3f", 1.0), -1});
    rows.push_back({"@RD[Ｃ][e]", "部材断面の有効高ｄに関する補正係数", "", -1});
    rows.push_back({"@RD[Ｃ][pt]", "軸方向引張鉄筋比@RD[ｐ][t]に関する補正係数", "", -1});
    // The lead-in line and the legend share this copy, so the legend starts where the line ended.
    // The caller's position takes it over only after drawing.
    graphics::Point at = position;
    int height = HereLine(surface, at);
    height += Legend(surface, at, rows);
    if (surface) position = at;
    return height;
}

int Level2ShearWriteUp::PrintLevel2RebarShareLegend(graphics::DrawingSurface* surface, graphics::Point& position,
                                                    int index1, int index2, int positionIndex, bool beam) const {
    // A negative index asks for the symbols alone (the slab's faces print their own b and d).
    const bool symbolsOnly = !beam && positionIndex < 0;
    // The beam form looks its position up even for a negative index; symbolsOnly exists for the
    // footing form alone. The cast gives both branches the same pointer type.
    CRcResultRootBase* checkPosition =
        symbolsOnly ? nullptr
        : beam      ? static_cast<CRcResultRootBase*>(Model().GetBeamInfo().GetShearPosition(index1, index2, positionIndex))
                    : calc::GetFootingCheckPosition(Model(), 1, index1, index2, positionIndex, 0);
    // A missing position returns 0 in both passes, so no space is reserved for it.
    if (checkPosition == nullptr && !symbolsOnly) return 0;
    // Must equal the number of rows built below: eight common ones, plus Cds in the footing form.
    // The measuring pass returns before those rows exist.
    const int count = beam ? 8 : 9;
    const int height = count * Pitch();
    if (surface == nullptr) return height;
    const bool si = IsSi();
    const char* lengthFormat = si ? "%10.1f" : "%10.2f";
    const CRcShearStArrInfo* bars = checkPosition != nullptr ? checkPosition->GetShearArrangement() : nullptr;
    // An arrangement object alone is not enough to print Aw, s and θ; the position's own value
    // must be nonzero too. The width and depth below depend on the section alone.
    const bool arranged = checkPosition != nullptr && checkPosition->GetPositionInt() != 0 && bars != nullptr;
    std::string b, d;
    if (!beam && bars != nullptr && bars->GetSection() != nullptr) {
        b = Number(lengthFormat, bars->GetSection()->GetWidth());
        d = Number(lengthFormat, bars->GetSection()->GetEffectiveDepth(0));
    }
    // Comes from the member and not from the position, so it is printed even in the legend without
    // position values.
    const double sigmaSy = MemberOf(beam).m_material.m_rebarAllow.GetValue(kYieldPointKind);
    std::vector<LegendRow> rows = {
        {"ｂ", "部材断面幅", b, 4},
        {"ｄ", "部材断面の有効高", d, 4},
        {"@RD[ｐ][t]", "軸方向引張鉄筋比", "", 45},
        {"@RD[Ｓ][s]", "斜引張鉄筋が負担するせん断耐力", "", 17},
        {"@RD[Ａ][w]", "間隔ｓ及び角度θで配置される斜引張鉄筋の断面積",
         arranged ? Number(si ? "%10.1f" : "%10.3f", bars->m_dAw) : "", 5},
        {"@RD[σ][sy]", "斜引張鉄筋の降伏点", Number(si ? "%10.3f" : "%10.2f", sigmaSy), 21},
        {"ｓ", "斜引張鉄筋の部材軸方向の間隔", arranged ? Number(lengthFormat, bars->m_dSpacing) : "", 4},
        {"θ", "斜引張鉄筋が部材軸となす角度", arranged ? Number("%10.2f", bars->m_dTheta) : "", 41}};
    if (!beam) rows.push_back({"@RD[Ｃ][ds]", "せん断ｽﾊﾟﾝ比による斜引張鉄筋の負担するせん断耐力の低減係数", "", -1});
    return Legend(surface, position, rows);
}

}  // namespace pier
