#pragma once
// The shear check of a footing check position as both design programs carry it out once the bars of
// the governing bending position, the shear span and the forces of every load case are known: the
// requirement over the cases, the stirrup dialog ("せん断力に対する照査", unless silent), then the
// verdict of every case with the stirrups in place. Lengths mm (SI) or cm.

#include "common/calc/footing/section_force_elements.h"
#include "common/model/forces/force_list.h"

#include <functional>
#include <string>

class CRcMember;
class CRcPosition;

// What a program hands the shear check of one position.
struct FootingShearInputs {
    // Of the bending position whose bars the check uses: its effective depth and tension bars over
    // the position's width.
    double d = 0.0;
    double as = 0.0;
    // Shear span (section units; negative: not given), without the span correction, with the limit.
    // Before the third edition: the footing's end thickness d2 of a1 below, which the result keeps
    // and the deep-beam block prints.
    double spanA = 0.0;
    // Before the third edition the deep-beam factor α = 3 − a/do takes a = the larger of a1 (the
    // length from the face to the footing end less half the end thickness) and a2 (to the outermost
    // pile row; 0 when none). Left 0, α would be 2 and τa1 twice the allowable.
    double spanA1 = 0.0;
    double spanA2 = 0.0;
    bool noCorrection = false;
    bool spanLimit = true;
    // The forces of every case at the position (tables and sums) and the moments that decide which
    // bars a case's shear puts in tension (one list per case, same order).
    const SectionForceTables* tables = nullptr;
    const CForceListRoot* forces = nullptr;
    const CForceListRoot* signForces = nullptr;
    std::string title;            // of the stirrup dialog, "%s:%s"
    double distanceFromFace = 0.0; // shown in the stirrup dialog, m
    // Shows a failure of the run unless silent: "せん断力に対する照査に失敗しました" when the shear
    // bars cannot be designed, "せん断に対する照査に失敗しました" when the verdict loop fails.
    std::function<void(const char* text)> report;
};

// The deep-beam span candidates of the older editions (section units): a1 = L·u − d2/2 with L the
// overhang from the face to the footing end (m) and d2 the thickness at the end, a2 = w·u with w the
// distance from the face to the outermost pile row (m; 0 for a direct foundation, then a2 = 0).
void SetDeepBeamSpans(double overhang, double endThickness, double outerPileRow, double& a1, double& a2);

// What a program knows of a footing shear position for its shear span; lengths in m unless said.
// The fields after `outerPileRow` are where the two programs differ, each answering for its own.
struct FootingShearSpanSite {
    int side = 0;                 // 0 upper bars, 1 lower bars
    bool level1 = true;
    bool spanCorrection = true;   // the footing option "せん断ｽﾊﾟﾝによる補正"
    bool spanLimit = true;        // the level's option "せん断ｽﾊﾟﾝの上限値のﾁｪｯｸ"
    bool direct = true;           // a direct foundation (else piles)
    double overhang = 0.0;        // L, from the column or wall face to the footing end
    double endThickness = 0.0;    // d2, the footing's thickness at its end (section units)
    double positionHeight = 0.0;  // H of the position (section units)
    double d = 0.0;               // effective depth of the position (section units)
    double halfSupport = 0.0;     // half the column's (wall's) width along the section
    double outerPileRow = 0.0;    // w, to the outermost pile row (0: none)
    double directSpanH8 = 0.0;    // direct foundation at H8: the span (L − W/n)·u (section units)
    bool beyondPileRow = false;   // from H14: the position lies beyond the outermost pile row
    bool limitOffBeforePileRow = false;  // from H14: no span limit on a position before that row
};

// The position's own part of a site: its bars' side, the level, its height H and effective depth d.
FootingShearSpanSite FootingShearSpanSiteAt(int side, bool level1, const CRcPosition& position, double d);

// What the shear check takes of the span (FootingShearInputs' spanA … spanLimit).
struct FootingShearSpan {
    double a = 0.0;
    double a1 = 0.0, a2 = 0.0;
    bool noCorrection = false;
    bool spanLimit = true;
};

// The span of a position by the edition (g_CodeEdition) and the foundation. The span correction
// follows the footing option, on the upper bars only from H14: at H8 the lower bars take Cdc and
// Cds with the option on and none with it off, as the tables print them; before H8 the upper bars
// take the deep-beam factor α at level 1, where its rows are printed, and no bars take one at
// level 2, whose table has no row for it.
FootingShearSpan SetUpFootingShearSpan(const FootingShearSpanSite& site);

// The check at level 1 (τm against τa1/τa2 and the stirrups) or level 2 (the shear capacity against
// the shear, the bars' yield strength in place of σsa). The position's results are made anew. 0 when
// the forces, a case calculation or the design fail, or the stirrup dialog is cancelled; 1.
int CheckFootingPositionShear(CRcMember& member, CRcPosition& position, int side, const FootingShearInputs& inputs,
                              int silent, bool level1);
