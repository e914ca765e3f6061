/*
 * Prints the parts of a parapet report chapter: design conditions, load data, the forces per face
 * and check, their summary, stress results and the shear write-up. The blocks are laid out
 * downward from a given y and return the height they take, so a call with a null surface measures
 * what a later call with the same arguments draws. Both passes therefore have to take the same
 * branches and count the same rows. A force block is split into numbered parts that a caller can
 * place separately, and the first part of item 1 carries the face's heading. Terms come from the
 * calculation when a block is drawn, and negative returns signal an error that is handed up
 * instead of being added to a height.
 */
#include "abutment/report/chapters/parapet/parapet_sections.h"

#include "abutment/calc/parapet/parapet_forces.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report_context.h"
#include "abutment/figures/members/member_section_figure.h"
#include "abutment/figures/parapet/parapet_figures.h"
#include "abutment/report/chapters/report_tables.h"
#include "abutment/model/tolerances.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/section/rc_base.h"
#include "common/model/forces/force_names.h"
#include "common/model/forces/force_table.h"
#include "common/model/globals.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "common/rc/positions/rc_result_base.h"
#include "common/report/writer/table_observer.h"

#include <algorithm>

namespace abutment {

using graphics::DrawingSurface;
using report::FormatText;

namespace {

// Markup placed between two factors in the lines that show numbers. The symbolic formulas use a
// plain middle dot instead, so the two styles of line stay distinct.
constexpr const char* kParapetCross = "@MM[][*]";

const char* ParapetGroupTitle(bool bending) { return bending ? "曲げモーメントに対する照査" : "せん断力に対する照査"; }

// Bending and shear are switched on separately for each face, so a face can be checked for one and
// not the other. The model keeps the switches as integers, and a nonzero value counts as on.
bool ParapetFaceOn(const CParapetInfo& parapet, int face, bool bending) {
    return bending ? parapet.IsMomentCheckOn(face) != 0 : parapet.IsShearCheckOn(face) != 0;
}

}  // namespace

// The state keeper has to be constructed before the drawer runs and lives until the call returns,
// so drawing done for a figure is bracketed by it and the drawer's own result is still passed
// back.
int DrawParapetFigure(ParapetFigureDrawer drawer, const CTarvoACalc& model, DrawingSurface& surface,
                      graphics::Rect pageBox) {
    const graphics::SurfaceStateKeeper keep(surface);
    return drawer(model, surface, pageBox);
}

ParapetSections::ParapetSections(AbutmentReportContext& context)
    : ParapetLayout(context), abutment_(context), conditions_(context), bendingTables_(context),
      shearTables_(context),
      shearWriteUp_(context), bodyTables_(context), earthPressure_(context) {}

// Gives write access to the model, which the const accessor below does not. The shear write-up
// goes through this one because it needs a non-const shear root.
CTarvoACalc& ParapetSections::Model() { return abutment_.Model(); }
const CParapetInfo& ParapetSections::Parapet() const { return abutment_.Model().GetParapetInfo(); }

// Bending is checked at the very base of the parapet, hence the constant 0.0, while the shear
// section's height comes from the calculation. The heading and the weight forces both ask here, so
// the printed position and the weighed blocks refer to the same section.
double ParapetSections::CheckHeight(bool bending) const {
    return bending ? 0.0 : calc::GetParapetReportSectionHeight(abutment_.Model(), 0);
}

// ---- group 0 ----

int ParapetSections::PrintEarthPressure(DrawingSurface* surface, int y, int chapterNumber, int section, int item,
                                        bool first) {
    // The observer is handed over before each print, not once in the constructor, so the earth
    // pressure writer reports to the one that is current at the time of the call.
    earthPressure_.SetObserver(Observer());
    return earthPressure_.PrintParapetEarthPressure(surface, y, chapterNumber, section, item, true, first ? 1 : 0);
}

// Stacks the chapter title, the section title and the conditions table, with one pitch after each
// title. The returned height repeats that sum: with first false it is 2 pitches of lead, the two
// title heights, 2 more pitches and the table. A change to a gap above must be made in the sum as
// well.
int ParapetSections::PrintDesignConditions(DrawingSurface* surface, int y, int chapterNumber, int section,
                                           bool first) {
    const int pitch = Pitch();
    const int leading = first ? 0 : 2 * pitch;
    int at = y + leading;
    const int hc = Page().PrintChapterTitle(surface, at, chapterNumber, GetReportChapterName(3, 1));
    at += hc + pitch;
    const int hs = Page().PrintSectionTitle(surface, at, chapterNumber, section, "設計条件");
    at += hs + pitch;
    graphics::Point position{Mm(13.0), at};
    // The member's conditions with neither σbt nor n overridden, level-1 form.
    const int hm = conditions_.PrintMemberDesignConditions(surface, position, surface ? &Parapet().m_member : nullptr,
                                                           -1.0, -1.0, false);
    // An error code is returned as it is, since adding the title heights to a negative value could
    // turn it into a plausible height.
    if (hm < 0) return hm;
    return leading + hc + hs + 2 * pitch + hm;
}

int ParapetSections::PrintDimensionFigure(DrawingSurface* surface, int y) {
    // One pitch for the caption, 1 mm of gap and a 55 mm figure. The box below spans the same
    // range, from y + pitch + 1 mm to y + pitch + 56 mm, so the two have to be changed together.
    const int height = Mm(55.0) + Mm(1.0) + Pitch();
    if (surface != nullptr) {
        TextLine(surface, Mm(8.0), y, "構造寸法図");
        graphics::Rect box{Mm(8.0), y + Pitch() + Mm(1.0), Mm(128.0), y + Pitch() + Mm(56.0)};
        // The observer gets the box in layout coordinates, so it must be called before ToPageRect
        // changes the box in place for drawing.
        if (Observer() != nullptr) Observer()->OnFigure(box.left, box.top, "構造寸法図");
        Page().ToPageRect(box);
        DrawParapetFigure(&figures::DrawParapetDimensionFigure, Model(), *surface, box);
    }
    return height;
}

// Lists the entered slab and wheel load data as name, symbol, equals sign, value and unit. The
// rows are built before the surface is tested because their number decides the height, which keeps
// measuring and drawing in step.
int ParapetSections::PrintSlabTLoadData(DrawingSurface* surface, int y, bool first) {
    const CParapetInfo& p = Parapet();
    struct Row {
        const char* name;
        const char* symbol;
        std::string value;
        int unit;
    };
    const double width = Model().GetStructWallRecord().m_dLW;
    std::vector<Row> rows{{"橋軸直角方向幅", "Ｂ", Number("%10.3f", width), 12},
                          {"Ｔ荷重の１後輪荷重", "Ｔ", Number(ForceFormat(), p.m_tLoad.m_dT), 17}};
    // The load model decides the rows that follow the first two. Without an approach slab the
    // wheel contact length and vehicle width are listed, with entered slab forces the two
    // reactions, otherwise the two weights and the seismic coefficient. That makes 4, 4 or 5 rows,
    // so slab weights on a block that is not first take 1 + 5 = 6 pitches.
    if (p.m_nApproachSlab == 0) {
        rows.push_back({"車輪接地長", "ａ", Number("%10.3f", p.m_tLoad.m_dA), 12});
        rows.push_back({"車両占有幅", "ｂ", Number("%10.3f", p.m_tLoad.m_dW), 12});
    } else if (p.m_nApproachSlabForces == 1) {
        rows.push_back({"踏掛版による鉛直作用力", "@RD[Ｒ][V]", Number(ForceFormat(), p.m_dRv), 17});
        rows.push_back({"踏掛版による水平作用力", "@RD[Ｒ][H]", Number(ForceFormat(), p.m_dRh), 17});
    } else {
        rows.push_back({"踏掛版の上面舗装の自重", "@RD[ｗ][1]", Number(PressureFormat(), p.m_dW1), 30});
        rows.push_back({"踏掛版の自重", "@RD[ｗ][2]", Number(PressureFormat(), p.m_dW2), 30});
        rows.push_back({"踏掛版の設計水平震度", "@RD[ｋ][H]", Number("%10.2f", p.m_dKh), 0});
    }
    const int leading = first ? 0 : Pitch();
    const int height = leading + static_cast<int>(rows.size()) * Pitch();
    if (surface == nullptr) return height;
    auto table = NewTable(static_cast<int>(rows.size()), 5, Pitch(), false);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int i = static_cast<int>(r);
        table->SetCell(i, 0, rows[r].name, 17);
        table->SetCell(i, 1, rows[r].symbol, 17);
        table->SetCell(i, 2, "=", 18);
        table->SetCell(i, 3, rows[r].value, 20);
        // A unit kind of 0 marks a dimensionless value, here the seismic coefficient, and leaves
        // the unit cell empty.
        if (rows[r].unit > 0) table->SetCell(i, 4, UnitText(rows[r].unit), 17);
    }
    // Fitting measures text on the surface, so it can be done only after the early return for
    // measuring and after every cell has been filled.
    for (int c = 0; c < 5; ++c) FitColumn(*surface, *table, c);
    DrawTable(*surface, *table, Mm(8.0), y + leading);
    return height;
}

// ---- the face's heading and the force blocks ----

int ParapetSections::PrintCheckHeading(DrawingSurface* surface, int y, int chapterNumber, int section,
                                       int subsection, int face, bool bending) {
    const CParapetInfo& p = Parapet();
    const int pitch = Pitch();
    int at = y;
    int hs = 0;
    const bool earlierFaceOn = face == 1 && ParapetFaceOn(p, 0, bending);
    if (!earlierFaceOn) {
        hs = Page().PrintSectionTitle(surface, at, chapterNumber, section, ParapetGroupTitle(bending));
        at += hs + pitch;
    }
    const int hf = Page().PrintSubsectionTitle(surface, at, chapterNumber, section, subsection,
                                               FormatText("%s側鉄筋の照査", GetFaceName(face)));
    at += hf + pitch;
    // Only face 1 is designed for the seismic state, and only when there is an approach slab; face
    // 0 is labelled as the ordinary state in either case.
    const bool seismic = p.m_nApproachSlab != 0 && face == 1;
    TextLine(surface, Mm(8.0), at,
             FormatText("橋座から %s 位置(%sで設計を行う)", (Number("%10.3f", CheckHeight(bending)) + " m").c_str(),
                        seismic ? "地震時" : "常時"));
    // Pitches are counted as one after each title printed plus two for the position line and the
    // blank below it. That gives 4 with the group title and 3 without it, where hs is also 0.
    return hs + hf + (earlierFaceOn ? 3 : 4) * pitch;
}

// Returns the space above a part. The face's heading takes the place of the gap for the first part
// of item 1, and this test comes first so that the heading is printed even at the top of a page.
// Other parts get nothing at the top of a page, 2 pitches when they open a new item and 1 pitch
// when they continue one.
int ParapetSections::ForceLeading(DrawingSurface* surface, int y, const FaceBlock& block, int part, bool first) {
    if (part == 0 && block.item == 1)
        return PrintCheckHeading(surface, y, block.chapterNumber, block.section, block.subsection, block.face,
                                 block.bending);
    if (first) return 0;
    return (part == 0 ? 2 : 1) * Pitch();
}

// Part 0 holds the item title, the volume formula notes and the volume table; part 1 holds the
// weight force table made from the same list of blocks. The weights are evaluated when measuring
// too, because the number of listed blocks affects the height.
int ParapetSections::PrintWeightForces(DrawingSurface* surface, int y, const FaceBlock& block, int part, bool first) {
    if (part < 0 || part > 1) return -1;
    // The parts the calculation weighs for this section, run now so that the tables never depend on
    // which calculation left the model's block records.
    calc::CParapetWeightParts weight;
    calc::GetParapetWeightParts(Model(), CheckHeight(block.bending), weight);
    const std::vector<CForceTotal> parts = report::ForceTables::ListedParts(weight.blocks);
    // There has to be both a total above the tolerance and at least one listed block. If not, part
    // 0 still prints its title and formula notes without a table, and part 1 takes no space at
    // all.
    const bool anything = weight.total.m_dV > tolerance::kFineLoad && !parts.empty();
    // This must come before ForceLeading, otherwise an omitted table would still leave its gap on
    // the page.
    if (part == 1 && !anything) return 0;
    const int lead = ForceLeading(surface, y, block, part, first);
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y + lead};
    if (part == 0) {
        TextLine(surface, at.x, at.y, FormatText("(%d)躯体自重による作用力", block.item));
        at.y += 2 * pitch;
        // The writer works on a copy of the point, so the position advances once, by the returned
        // height, even if the writer moves the point it was given.
        graphics::Point notes = at;
        at.y += bodyTables_.PrintVolumeFormulaNotes(surface, notes, 0) + pitch;
        int table = 0;
        if (anything) {
            graphics::Point tableAt = at;  // moved by the drawn table; the height is returned
            table = bodyTables_.PrintBodyVolumeTable(surface, tableAt, parts, "", weight.unitWeight,
                                                     report::ForceTables::kRectangularParts,
                                                     report::ForceTables::kAlikeWidths);
            if (table < 0) return table;
        }
        return at.y - y + table;
    }
    const int table = bodyTables_.PrintBodyWeightForceTable(surface, at, parts, weight.kh, report::ForceTables::kSeismic,
                                                            report::ForceTables::kAlikeWidths);
    if (table < 0) return table;
    return lead + table;
}

// Face 0 takes the moment of the slab's vertical reaction, the other face the moment of its
// horizontal seismic force. Within each face, the reaction is either entered for the whole width
// and divided by it, or derived from the pavement and slab weights. Part 0 prints the symbols,
// part 1 the legend and part 2 the values, so a change to one formula usually touches all three.
int ParapetSections::PrintSlabForces(DrawingSurface* surface, int y, const FaceBlock& block, int part, bool first) {
    if (part < 0 || part > 2) return -1;
    const CParapetInfo& p = Parapet();
    const bool front = block.face == 0;
    const bool entered = p.m_nApproachSlabForces == 1;
    const int lead = ForceLeading(surface, y, block, part, first);
    const int x = Mm(8.0);
    int at = y + lead;
    using L = ParapetLayout;
    if (part == 0) {
        TextLine(surface, x, at, FormatText("(%d)踏掛版による作用力", block.item));
        at += 2 * Pitch();
        std::vector<Line> a;
        if (front) {
            a.push_back({{L::Symbol("@RD[Ｍ][f]"), L::Eq(), L::Text(" Ｒ･@RD[ｌ][x]")}});
            // Editions up to 2 add the wheel load as it stands; later ones first spread it over
            // half the vehicle width. With Rf = 25, T = 100 and a half width of 1.250, the total
            // is 125 in the first form and 25 + 80 = 105 in the second. The values part tests the
            // same edition limit, and the two tests must agree.
            a.push_back({{L::Symbol("Ｒ"), L::Eq(),
                          L::Text(g_CodeEdition <= 2 ? std::string(" @RD[Ｒ][f] + Ｔ")
                                                     : " @RD[Ｒ][f] + Ｔ / " + Number("%10.3f", p.m_tLoad.m_dW / 2.0))}});
        } else {
            a.push_back({{L::Symbol("@RD[Ｍ][R]"), L::Eq(), L::Text(" @RD[Ｒ][H]･@RD[ｙ][R]")}});
            // The reaction Rf is half of the slab's weight, so the factor 2 restores the whole
            // weight before the seismic coefficient applies. For weights 1 + 9 and L = 5, Rf is
            // 25, and a coefficient of 0.2 gives 2 x 25 x 0.2 = 10, the same as 50 x 0.2.
            if (!entered)
                a.push_back({{L::Symbol("@RD[Ｒ][H]"), L::Eq(), L::Text(" 2 ･ @RD[Ｒ][f] ･ @RD[ｋ][H]")}});
        }
        at += FormulaLines(surface, x, at, a);
        std::vector<Line> b;
        if (entered)
            b.push_back({{L::Symbol("@RD[Ｒ][f]"), L::Eq(), L::Fraction(front ? "@RD[Ｒ][v]\nＢ" : "@RD[Ｒ][h]\nＢ")}, true});
        else
            b.push_back({{L::Symbol("@RD[Ｒ][f]"), L::Eq(), L::Fraction("1\n2"), L::Text("･(@RD[ｗ][1] + @RD[ｗ][2])･Ｌ")},
                         true});
        at += FormulaLines(surface, x, at, b);
        return at - y;
    }
    if (part == 1) {
        // The legend explains the symbols of the chosen variant, so the rows depend on the face
        // and on whether the reactions were entered. Face 0 gets 9 rows with weights and 7 with
        // entered reactions; the other face gets 9 and 5.
        std::vector<LegendEntry> rows;
        const auto u = [](int kind) { return UnitText(kind); };
        if (front) rows.push_back({"@RD[Ｍ][f]", "胸壁基部における曲げモーメント", u(33)});
        if (!front) {
            rows.push_back({"@RD[Ｍ][R]", "踏掛版の地震時慣性力による曲げモーメント", u(33)});
            rows.push_back({"@RD[Ｒ][H]", "踏掛版の地震時慣性力", u(29)});
            rows.push_back({"@RD[ｙ][R]", "踏掛版の地震時慣性力の作用位置", u(12)});
        }
        if (front) {
            // The lever is described from the front bars or from the section's centroid according
            // to the model's moment position setting; only the wording changes here, the length
            // itself comes from the calculation.
            rows.push_back({"@RD[ｌ][x]",
                            p.m_nMomentPosition == 1 ? "胸壁前面鉄筋の位置からの反力作用位置までの距離"
                                                     : "胸壁断面の図心位置からの反力作用位置までの距離",
                            u(12)});
            rows.push_back({"Ｒ", "受台に作用する全反力", u(29)});
        }
        // The condition leaves out the reaction in one case only, the face other than 0 with
        // entered forces.
        if (!(!front && entered)) rows.push_back({"@RD[Ｒ][f]", "受台に作用する@RD[ｗ][1],@RD[ｗ][2]による反力", u(29)});
        if (!front && !entered)
            rows.push_back({"@RD[ｋ][H]",
                            g_CodeEdition >= 4 ? "レベル１地震時の照査に用いる設計水平震度" : "踏掛版の設計水平震度", ""});
        if (front) rows.push_back({"Ｔ", "Ｔ荷重の片側荷重", u(17)});
        if (!entered) {
            rows.push_back({"@RD[ｗ][1]", "踏掛版上の舗装の自重", u(30)});
            rows.push_back({"@RD[ｗ][2]", "踏掛版の自重", u(30)});
            rows.push_back({"Ｌ", "支間長 (0.7@RD[Ｌ][o]とする)", u(12)});
            rows.push_back({"@RD[Ｌ][o]", "踏掛版の長さ", u(12)});
        }
        if (front && entered) rows.push_back({"@RD[Ｒ][v]", "踏掛版部の自重による鉛直反力", u(17)});
        if (!front && entered) rows.push_back({"@RD[Ｒ][h]", "踏掛版部の自重による水平反力", u(17)});
        if (entered) rows.push_back({"Ｂ", "橋軸直角方向胸壁幅", u(12)});
        return lead + Legend(surface, x, at, rows);
    }
    // Item 2: the values, read only when drawing.
    calc::CCushionSlabTerm t;
    if (surface != nullptr) calc::GetParapetCushionSlabTerm(Model(), front ? 0 : 1, t, block.bending ? 1 : 0);
    const char* f = ForceFormat();
    // Used by the variants that derive Rf from the weights. It is also built when reactions were
    // entered, but no line refers to it then.
    const std::string rfLine = FormatText("%s ( %s + %s ) %s %s", kParapetCross, Number(PressureFormat(), t.w1).c_str(),
                                          Number(PressureFormat(), t.w2).c_str(), kParapetCross,
                                          Number("%10.3f", t.L).c_str());
    // Lines run in the order of calculation, reaction first and moment last, which is the reverse
    // of the symbolic part. Each result can then be seen as an input of the next line.
    std::vector<Line> lines;
    if (front) {
        if (entered)
            lines.push_back({{L::Symbol("@RD[Ｒ][f]"), L::Eq(),
                              L::Fraction(Number(f, p.m_dRv) + "\n" + Number("%10.3f", t.LW)), L::Eq(),
                              L::Value(Number(f, t.Rf)), L::Unit(UnitText(29))},
                             true});
        else
            lines.push_back({{L::Symbol("@RD[Ｒ][f]"), L::Eq(), L::Fraction("1\n2"), L::Text(rfLine), L::Eq(),
                              L::Value(Number(f, t.Rf)), L::Unit(UnitText(29))},
                             true});
        const std::string r = g_CodeEdition <= 2
                                  ? FormatText(" %s + %s", Number(f, t.Rf).c_str(), Number(f, t.T).c_str())
                                  : FormatText(" %s + %s / %s", Number(f, t.Rf).c_str(), Number(f, t.T).c_str(),
                                               Number("%10.3f", t.halfW).c_str());
        lines.push_back({{L::Symbol("Ｒ"), L::Eq(), L::Text(r), L::Eq(), L::Value(Number(f, t.R)),
                          L::Unit(UnitText(29))}});
        // For face 0 the sign of the calculated moment is turned for printing, while the other
        // face prints its moment unchanged. The result printed here therefore has the opposite
        // sign to the M held in the term.
        lines.push_back({{L::Symbol("@RD[Ｍ][f]"), L::Eq(),
                          L::Text(FormatText(" %s %s %s", Number(f, t.R).c_str(), kParapetCross,
                                             Number("%10.3f", t.lever).c_str())),
                          L::Eq(), L::Value(Number(f, -t.M)), L::Unit(UnitText(33))}});
    } else {
        if (entered)
            lines.push_back({{L::Symbol("@RD[Ｒ][H]"), L::Eq(),
                              L::Fraction(Number(f, p.m_dRh) + "\n" + Number("%10.3f", t.LW)), L::Eq(),
                              L::Value(Number(f, t.R)), L::Unit(UnitText(29))},
                             true});
        else {
            lines.push_back({{L::Symbol("@RD[Ｒ][f]"), L::Eq(), L::Fraction("1\n2"), L::Text(rfLine), L::Eq(),
                              L::Value(Number(f, t.Rf)), L::Unit(UnitText(29))},
                             true});
            lines.push_back({{L::Symbol("@RD[Ｒ][H]"), L::Eq(),
                              L::Text(FormatText(" 2 %s %s %s %s", kParapetCross, Number(f, t.Rf).c_str(), kParapetCross,
                                                 Number("%10.2f", t.kH).c_str())),
                              L::Eq(), L::Value(Number(f, t.R)), L::Unit(UnitText(29))}});
        }
        lines.push_back({{L::Symbol("@RD[Ｍ][R]"), L::Eq(),
                          L::Text(FormatText(" %s %s %s", Number(f, t.R).c_str(), kParapetCross,
                                             Number("%10.3f", t.lever).c_str())),
                          L::Eq(), L::Value(Number(f, t.M)), L::Unit(UnitText(33))}});
    }
    if (surface == nullptr) {
        // The heights only: the lines' count and kinds do not depend on the values.
    }
    return lead + FormulaLines(surface, x, at, lines);
}

// Prints the moment and shear caused by a wheel load behind the parapet. Both formulas share the
// factor q = KA T / (W / 2): a pressure q / (a + x) integrated over the depth h gives q log((a +
// h) / a) with the natural logarithm, and weighting it by the lever h - x gives the moment form.
// For a = 0.2 and h = 1.8 the ratio is 10, so the shear is about 2.303 q and the moment (-1.8 +
// 2.0 x 2.303) q = 2.805 q.
int ParapetSections::PrintTLoadForces(DrawingSurface* surface, int y, const FaceBlock& block, int part, bool first) {
    if (part < 0 || part > 2) return -1;
    const CParapetInfo& p = Parapet();
    const int lead = ForceLeading(surface, y, block, part, first);
    const int x = Mm(8.0);
    int at = y + lead;
    using L = ParapetLayout;
    if (part == 0) {
        TextLine(surface, x, at, FormatText("(%d)Ｔ荷重による作用力", block.item));
        at += 2 * Pitch();
        // The denominator is already the number W / 2 in the symbolic formula, so the legend needs
        // no entry for the width.
        const std::string q = "@RD[Ｋ][A]･Ｔ\n" + Number("%10.3f", p.m_tLoad.m_dW / 2.0);
        std::vector<Line> lines{
            {{L::Symbol("@RD[Ｍ][p]"), L::Eq(), L::Fraction(q), L::Text("･{-ｈ+(ｈ+ａ)･log("), L::Fraction("ａ+ｈ\nａ"),
              L::Text(")}")},
             true},
            {{L::Symbol("@RD[Ｓ][p]"), L::Eq(), L::Fraction(q), L::Text("･log("), L::Fraction("ａ+ｈ\nａ"), L::Text(")")},
             true}};
        return at - y + FormulaLines(surface, x, at, lines);
    }
    if (part == 1) {
        const std::vector<LegendEntry> rows{{"@RD[Ｍ][p]", "Ｔ荷重による曲げモーメント", UnitText(33)},
                                            {"@RD[Ｓ][p]", "Ｔ荷重によるせん断力", UnitText(29)},
                                            {"@RD[Ｋ][A]", "常時の主働土圧係数", ""},
                                            {"Ｔ", "Ｔ荷重の片側荷重", UnitText(17)},
                                            {"ａ", "載荷面の橋軸方向の辺長", UnitText(12)},
                                            {"ｈ", "胸壁天端からの作用力を計算する位置", UnitText(12)}};
        return lead + Legend(surface, x, at, rows);
    }
    calc::CParapetTLoadTerm t;
    if (surface != nullptr) calc::GetParapetTLoadTerm(Model(), t, block.bending ? 1 : 0);
    const char* f = ForceFormat();
    const std::string q = FormatText("%s %s %s\n%s", Number("%10.3f", t.KA).c_str(), kParapetCross, Number(f, t.T).c_str(),
                                     Number("%10.3f", t.halfW).c_str());
    const std::string a = Number("%10.3f", t.a);
    const std::string h = Number("%10.3f", t.h);
    const std::string ratio = FormatText("%s + %s\n%s", a.c_str(), h.c_str(), a.c_str());
    // The moment is too long for one line and is split in two: the brace opened in the first line
    // is closed in the second, which also carries the result. The shear fits in one line, making
    // three lines in all.
    std::vector<Line> lines{
        {{L::Symbol("@RD[Ｍ][p]"), L::Eq(), L::Fraction(q),
          L::Text(FormatText("%s { -%s + ( %s + %s )", kParapetCross, h.c_str(), h.c_str(), a.c_str()))},
         true},
        {{L::Symbol(""), L::Text(""), L::Text(FormatText("%s log(", kParapetCross)), L::Fraction(ratio), L::Text(")}"), L::Eq(),
          L::Value(Number(f, t.Mp)), L::Unit(UnitText(33))},
         true},
        {{L::Symbol("@RD[Ｓ][p]"), L::Eq(), L::Fraction(q), L::Text(FormatText("%s log(", kParapetCross)), L::Fraction(ratio),
          L::Text(")"), L::Eq(), L::Value(Number(f, t.Sp)), L::Unit(UnitText(29))},
         true}};
    // The continuation line starts with no equals sign of its own. Its second cell keeps the
    // equals role with empty text, so the line has the same cell structure as the one above.
    lines[1].cells[1] = {"", 18, Role::Equals};
    return lead + FormulaLines(surface, x, at, lines);
}

// Prints the triangular earth pressure and its moment about the section, with the resultant acting
// at a third of the height. For a unit weight of 18, a height of 2, K = 0.3 and a wall friction
// angle of 0, the force is 1/2 x 18 x 4 x 0.3 = 10.8 and the moment 1/3 x 2 x 10.8 = 7.2.
int ParapetSections::PrintEarthPressureForces(DrawingSurface* surface, int y, const FaceBlock& block, int part,
                                              bool first) {
    if (part < 0 || part > 2) return -1;
    // An approach slab switches the whole item to the seismic symbols and wording. The four
    // symbols are chosen once, ahead of the parts, so that formula, legend and values cannot name
    // the same quantity differently.
    const bool seismic = Parapet().m_nApproachSlab != 0;
    const std::string m = seismic ? "@RD[Ｍ][E]" : "@RD[Ｍ][e]";
    const std::string pf = seismic ? "@RD[Ｐ][EH]" : "@RD[Ｐ][H]";
    const std::string k = seismic ? "@RD[Ｋ][EA]" : "@RD[Ｋ][A]";
    const std::string d = seismic ? "@RD[δ][E]" : "δ";
    const int lead = ForceLeading(surface, y, block, part, first);
    const int x = Mm(8.0);
    int at = y + lead;
    using L = ParapetLayout;
    if (part == 0) {
        TextLine(surface, x, at, FormatText("(%d)土圧による作用力", block.item));
        at += 2 * Pitch();
        std::vector<Line> lines{
            {{L::Symbol(m), L::Eq(), L::Fraction("1\n3"), L::Text("･@RD[ｈ][e]･" + pf)}, true},
            {{L::Symbol(pf), L::Eq(), L::Fraction("1\n2"), L::Text("･γ･@RD[ｈ][e]@RU[][2]･" + k + "･cos" + d)}, true}};
        return at - y + FormulaLines(surface, x, at, lines);
    }
    if (part == 1) {
        const std::vector<LegendEntry> rows{
            {m, "土圧による曲げモーメント", UnitText(33)},
            {"@RD[ｈ][e]", "土圧の作用高", UnitText(12)},
            {pf, seismic ? "地震時土圧力" : "常時土圧力", UnitText(29)},
            {"γ", "土の単位重量", UnitText(31)},
            {k, seismic ? "地震時の主働土圧係数" : "常時の主働土圧係数", ""},
            {d, seismic ? "壁面と土との間の地震時の壁面摩擦角" : "壁面と土との間の常時の壁面摩擦角", UnitText(41)}};
        return lead + Legend(surface, x, at, rows);
    }
    calc::CParapetEpTerm t;
    if (surface != nullptr) calc::GetParapetEarthPressureTerm(Model(), t, block.bending ? 1 : 0);
    const char* f = ForceFormat();
    const std::string he = Number("%10.3f", t.he);
    // The force comes before the moment here, unlike in the symbolic part, because the moment line
    // uses the force as a factor.
    std::vector<Line> lines{
        {{L::Symbol(pf), L::Eq(), L::Fraction("1\n2"),
          L::Text(FormatText(" %s %s %s %s@RU[][2] %s %s %s cos(%s)", kParapetCross, Number(f, t.gamma).c_str(), kParapetCross,
                             he.c_str(), kParapetCross, Number("%10.3f", t.K).c_str(), kParapetCross,
                             Number("%10.2f", t.delta).c_str())),
          L::Eq(), L::Value(Number(f, t.P)), L::Unit(UnitText(29))},
         true},
        {{L::Symbol(m), L::Eq(), L::Fraction("1\n3"),
          L::Text(FormatText(" %s %s %s %s", kParapetCross, he.c_str(), kParapetCross, Number(f, t.P).c_str())), L::Eq(),
          L::Value(Number(f, t.ME)), L::Unit(UnitText(33))},
         true}};
    return lead + FormulaLines(surface, x, at, lines);
}

// Turns a horizontal load given for the whole parapet width into a load per metre and then into a
// moment. A load of 100 on a width of 10 gives 10 per metre, and a lever of 1.5 makes the moment
// 15. The face is passed to the calculation, so each face can have its own load.
int ParapetSections::PrintAnyloadForces(DrawingSurface* surface, int y, const FaceBlock& block, int part,
                                        bool first) {
    if (part < 0 || part > 2) return -1;
    const int lead = ForceLeading(surface, y, block, part, first);
    const int x = Mm(8.0);
    int at = y + lead;
    using L = ParapetLayout;
    if (part == 0) {
        TextLine(surface, x, at, FormatText("(%d)任意荷重による作用力", block.item));
        at += 2 * Pitch();
        std::vector<Line> lines{{{L::Symbol("@RD[Ｍ][A]"), L::Eq(), L::Text("@RD[Ｒ][A]･@RD[ｙ][A]")}},
                                {{L::Symbol("@RD[Ｒ][A]"), L::Eq(), L::Fraction("Ｈ\nＢ", false)}, true}};
        return at - y + FormulaLines(surface, x, at, lines);
    }
    if (part == 1) {
        const std::vector<LegendEntry> rows{{"@RD[Ｍ][A]", "任意荷重による曲げモーメント", UnitText(33)},
                                            {"@RD[Ｒ][A]", "幅１m当たりの水平力", UnitText(29)},
                                            {"@RD[ｙ][A]", "任意荷重の作用位置", UnitText(12)},
                                            {"Ｈ", "任意荷重による水平力(全幅当たり)", UnitText(17)},
                                            {"Ｂ", "橋軸直角方向胸壁幅", UnitText(12)}};
        return lead + Legend(surface, x, at, rows);
    }
    calc::CParapetAnyloadTerm t;
    if (surface != nullptr) calc::GetParapetAnyloadTerm(Model(), block.face, t, block.bending ? 1 : 0);
    const char* f = ForceFormat();
    std::vector<Line> lines{
        {{L::Symbol("@RD[Ｒ][A]"), L::Eq(), L::Fraction(Number(f, t.H) + "\n" + Number("%10.3f", t.LW)), L::Eq(),
          L::Value(Number(f, t.RA)), L::Unit(UnitText(29))},
         true},
        {{L::Symbol("@RD[Ｍ][A]"), L::Eq(),
          L::Text(FormatText(" %s %s %s", Number(f, t.RA).c_str(), kParapetCross, Number("%10.3f", t.lever).c_str())),
          L::Eq(), L::Value(Number(f, t.MA)), L::Unit(UnitText(33))}}};
    return lead + FormulaLines(surface, x, at, lines);
}

// ---- force summary ----

namespace {

// Returns the shear or moment results of a face through their common base, which lets the counting
// and the force tables serve both checks with one piece of code.
const CRcResultRootBase& ParapetFaceRoot(const CParapetInfo& p, bool shear, int face) {
    if (shear) return p.GetShearRoot(face);
    return p.GetMomentRoot(face);
}

}  // namespace

int ParapetSections::PositionCount(bool shear, int face) const {
    return static_cast<int>(ParapetFaceRoot(Parapet(), shear, face).GetResultCount());
}

// Prints one load case as a titled table of force elements with the sums of S and M. The index is
// checked against the result count before the lookup, and an index outside it gives -1 when
// measuring as well as when drawing.
int ParapetSections::PrintCaseForces(DrawingSurface* surface, graphics::Point position, bool shear, int face,
                                     int index) {
    const CRcResultRootBase& root = ParapetFaceRoot(Parapet(), shear, face);
    const CRcResultBase* result = index >= 0 && index < static_cast<int>(root.GetResultCount())
                                      ? root.GetResult(index, 1)
                                      : nullptr;
    if (result == nullptr) return -1;
    // The two earth-pressure elements kept for sliding and overturning stay hidden.
    const int n = static_cast<int>(result->GetElementCount(false));
    const int row = FontHeight() * 12 / 10;
    // One pitch for the case title, a header of double height, one row per element and one for the
    // sums. Three elements with a row of 36 make the pitch plus 6 x 36 = 216. The header is double
    // because its captions hold a unit on a second line.
    const int height = Pitch() + 2 * row + n * row + row;
    if (surface == nullptr) return height;
    TextLine(surface, position.x, position.y,
             FormatText("%d ｹｰｽ :%s", index + 1, result->GetInertiaDirection() != 0 ? "地震時" : "常時"));
    auto table = NewTable(n + 2, 3, row, false);
    table->SetRowHeight(0, 2 * row);
    table->SetCell(0, 0, "項　目", 18);
    table->SetCell(0, 1, "S\n(" + UnitText(17) + ")", 18);
    table->SetCell(0, 2, "M\n(" + UnitText(37) + ")", 18);
    const char* f = ForceFormat();
    double sumS = 0.0;
    double sumM = 0.0;
    for (int e = 0; e < n; ++e) {
        const CForceTableElement* element = result->GetElement(e, false);
        if (element == nullptr) return -1;
        table->SetCell(e + 1, 0, GetForceKindName(element->m_nKind, false), 17);
        // An element states which components it uses. An unused one shows a dash and adds nothing
        // to the sum, which tells it apart from a component that is used but happens to be zero.
        if (element->Uses(ForceComponent::H)) {
            table->SetCell(e + 1, 1, Number(f, element->m_dH), 20);
            sumS += element->m_dH;
        } else {
            table->SetCell(e + 1, 1, "-", 18);
        }
        // The moment is taken about one axis, My first and Mx only if My is not used, so an
        // element that has both contributes My alone to the column and its sum.
        if (element->Uses(ForceComponent::My)) {
            table->SetCell(e + 1, 2, Number(f, element->m_dMy), 20);
            sumM += element->m_dMy;
        } else if (element->Uses(ForceComponent::Mx)) {
            table->SetCell(e + 1, 2, Number(f, element->m_dMx), 20);
            sumM += element->m_dMx;
        } else {
            table->SetCell(e + 1, 2, "-", 18);
        }
    }
    table->SetCell(n + 1, 0, "合　計", 18);
    table->SetCell(n + 1, 1, Number(f, sumS), 20);
    table->SetCell(n + 1, 2, Number(f, sumM), 20);
    FitColumn(*surface, *table, 0, 15 * Blank());
    // Both value columns get the width of the wider one, and at least 10 blanks, so that S and M
    // stay equally wide whatever the size of the numbers.
    const int values = std::max({10 * Blank(), ColumnTextWidth(*surface, *table, 1), ColumnTextWidth(*surface, *table, 2)});
    table->SetColumnWidth(1, values + Mm(2.0));
    table->SetColumnWidth(2, values + Mm(2.0));
    DrawTable(*surface, *table, position.x, position.y + Pitch());
    return height;
}

// Stacks the cases first to last, both included. The item title and the note on signs go with case
// 0 and take 4 pitches, so a page that continues with a later case starts directly with its table.
// Cases 0 and 1 at the top of a page take 4 pitches, the first table, 1 pitch and the second
// table.
int ParapetSections::PrintForceSummary(DrawingSurface* surface, int y, int item, bool shear, int face, int first,
                                       int last, bool firstOnPage) {
    const int pitch = Pitch();
    const int x = Mm(8.0);
    int at = y;
    for (int i = first; i <= last; ++i) {
        if (i > first || !firstOnPage) at += (i == 0 ? 2 : 1) * pitch;
        if (i == 0) {
            TextLine(surface, x, at, FormatText("(%d)作用力の集計", item));
            at += 2 * pitch;
            Page().PrintMarkupLine(surface, x, at, kSignNote);
            at += 2 * pitch;
        }
        const int h = PrintCaseForces(surface, {x, at}, shear, face, i);
        if (h < 0) return h;
        at += h;
    }
    return at - y;
}

// ---- stress results and the shear write-up ----

int ParapetSections::PrintStressResults(DrawingSurface* surface, int y, const FaceBlock& block, bool first) {
    const bool detailed = abutment_.IsDetailedPrint(3) != 0;
    const int lp = Pitch();
    const int x = Mm(8.0);
    int at = y;
    if (!detailed) {
        if (!first) at += 2 * lp;
        at += PrintCheckHeading(surface, at, block.chapterNumber, block.section, block.subsection, block.face,
                                block.bending);
    } else if (!first) {
        at += 2 * lp;
    }
    const CRcBase* section = Parapet().GetMomentRoot(block.face).GetBars().GetSection();
    const int layers = section != nullptr ? section->GetLayerCount(0) : 0;
    // Two pitches for the title, a 35 mm slot for the figure, 5 rows of section data and one row
    // per bar layer. With a detailed print at the top of a page and one layer, this is 8 pitches
    // plus 35 mm. The figure box is 32 mm high, which leaves 3 mm before the data.
    const int height = at - y + 2 * lp + Mm(35.0) + 5 * lp + layers * lp;
    if (surface == nullptr) return height;
    TextLine(surface, x, at, detailed ? FormatText("(%d)応力計算結果", block.item) : std::string("応力計算結果"));
    at += 2 * lp;
    graphics::Rect box{x, at, x + std::min(Mm(140.0), Page().GetPageWidth() - Mm(8.0)), at + Mm(32.0)};
    if (Observer() != nullptr) Observer()->OnFigure(box.left, box.top, "応力計算断面図");
    Page().ToPageRect(box);
    {
        const graphics::SurfaceStateKeeper keep(*surface);
        figures::DrawMemberSectionFigure(*surface, box, section, g_UnitSystem, block.face == 0, false);
    }
    at += Mm(35.0);
    if (section == nullptr) return -1;
    const bool si = IsSi();
    // Lengths are printed as whole numbers in SI units and with one decimal otherwise; the bar
    // area below changes its decimals in the same way.
    const char* dim = si ? "%10.0f" : "%10.1f";
    auto data = NewTable(5, 5, lp, false);
    struct Row {
        const char* label;
        const char* symbol;
        std::string value;
        int unit;
    };
    const Row rows[] = {{"部材高", "Ｈ", Number(dim, section->GetHeight()), 4},
                        {"部材幅", "Ｂ", Number(dim, section->GetWidth()), 4},
                        {"有効高", "ｄ", Number(dim, section->GetEffectiveDepth(0)), 4},
                        {"鉄筋比", "ｐ", Number("%10.3f", section->GetFaceRebarRatio(0)), 45},
                        {"使用鉄筋量", "@RD[Ａ][s]", Number(si ? "%10.1f" : "%10.3f", section->GetFaceBarArea(0)), 5}};
    for (int r = 0; r < 5; ++r) {
        data->SetCell(r, 0, rows[r].label, 17);
        data->SetCell(r, 1, rows[r].symbol, 17);
        data->SetCell(r, 2, "=", 18);
        data->SetCell(r, 3, rows[r].value, 20);
        data->SetCell(r, 4, UnitText(rows[r].unit), 17);
    }
    data->SetColumnWidth(0, ColumnTextWidth(*surface, *data, 0) + Blank() + Mm(2.0));
    data->SetColumnWidth(1, ColumnTextWidth(*surface, *data, 1) + Blank() + Mm(2.0));
    data->SetColumnWidth(2, TextWidth(*surface, "=") + Mm(2.0));
    data->SetColumnWidth(3, ColumnTextWidth(*surface, *data, 3) + Blank() + Mm(2.0));
    data->SetColumnWidth(4, ColumnTextWidth(*surface, *data, 4) + Mm(2.0));
    // The drawn height of the data table places the bar table directly beneath it. The returned
    // height counts 5 pitches for these rows, so a row added here has to be added there too.
    at += DrawTable(*surface, *data, x + Mm(10.0), at);
    if (layers > 0) {
        auto bars = NewTable(layers, 11, lp, false);
        const bool realCounts = Parapet().GetMomentRoot(block.face).GetBars().m_nPitchInput != 0;
        if (!FillBarArrangementTable(*surface, *bars, *section, false, realCounts)) return -1;
        DrawTable(*surface, *bars, x + Mm(10.0), at);
    }
    return height;
}

// Prints one of nine steps of the shear write-up, so that the caller can break the page between
// them. A step that does not apply returns 0: steps 5 to 8 need shear bars, and step 4 needs at
// least one result. The range test also guards the table of leading flags indexed below.
int ParapetSections::PrintShearWriteUp(DrawingSurface* surface, int y, int face, int step, bool first) {
    if (step < 0 || step > 8) return -1;
    const CParapetInfo& p = Parapet();
    CParapetShearRoot& root = Model().GetParapetInfo().GetShearRoot(face);
    const bool reinforced = p.HasShearBars(face) != 0;
    // Steps 1, 2 and 6 follow the preceding text without a gap; the others start one pitch lower
    // unless they are first on the page.
    static constexpr bool kLeading[] = {true, false, false, true, true, true, false, true, true};
    const int lead = kLeading[step] && !first ? Pitch() : 0;
    graphics::Point position{Mm(8.0), y + lead};
    int h = 0;
    switch (step) {
    case 0: h = shearWriteUp_.PrintShearStressFormula(surface, position, true); break;
    case 1: h = shearWriteUp_.PrintEffectiveHeightShear(surface, position); break;
    case 2: h = shearWriteUp_.PrintEffectiveHeightShearLegend(surface, position); break;
    case 3: h = shearWriteUp_.PrintShearAllowableCorrection(surface, position, false); break;
    case 4:
        if (root.GetResultCount() == 0) return 0;
        // The face's bars when it holds none of its own, else the required-area formula; τ above
        // τa1 off, the note and the heading on, the short heading (the writer's five switches).
        h = shearWriteUp_.PrintDiagonalTensionRebar(surface, position, reinforced ? nullptr : &root.GetBars(), false,
                                                    true, true, false, false);
        break;
    case 5:
        if (!reinforced) return 0;
        h = shearWriteUp_.PrintShearCapacityFormula(surface, position);
        break;
    case 6: {
        if (!reinforced) return 0;
        // The stored index can be negative, in which case the first case is used. An index past
        // the results, or a result of another type, leaves a null pointer and the legend is
        // skipped.
        const int index = std::max(0, root.GetBars().m_nRequiredIndices[0]);
        const auto* result = index < static_cast<int>(root.GetResultCount())
                                 ? dynamic_cast<const CRcShearAnswerInfo*>(root.GetResult(index, 1))
                                 : nullptr;
        if (result == nullptr) return 0;
        h = shearWriteUp_.PrintShearCapacityLegend(surface, position, result);
        break;
    }
    case 7:
        if (!reinforced) return 0;
        h = shearWriteUp_.PrintShearCapacityCheck(surface, position, root, -1);
        break;
    default:
        if (!reinforced) return 0;
        h = shearWriteUp_.PrintDiagonalRebarAreaTable(surface, position, root);
        break;
    }
    if (h < 0) return h;
    // A step that printed nothing gives back its leading as well, otherwise an empty step would
    // push the next one down by a pitch.
    return h == 0 ? 0 : lead + h;
}

// ---- result tables ----

int ParapetSections::BendingColumnsPerLine() const { return bendingTables_.GetBendingTableColumnsPerLine(Mm(1.0)); }

// The 1 mm margin passed here is the x position at which the shear table is drawn. Moving the
// table means changing both, or the number of cases per line no longer fits the page.
int ParapetSections::ShearColumnsPerLine() const {
    // The table's captions are 27 + 5 + 7 blanks wide: fit the case columns beside those.
    return report::RcCaseRows::CaseColumnsBeside(Page().GetPageWidth(), Blank(), Mm(1.0),
                                                 report::RcCaseRows::kShearCaptionBlanks);
}

// Prints the cases first to last of the face's bending results, so long tables can be split into
// several calls. The gap above is added to the height only on success, leaving an error code
// unchanged.
int ParapetSections::PrintBendingTable(DrawingSurface* surface, int y, int face, int first, int last,
                                       bool firstOnPage) {
    const int lead = firstOnPage ? 0 : Pitch();
    graphics::Point position{Mm(1.0), y + lead};
    const int h = bendingTables_.PrintParapetBendingTable(surface, position, Parapet().m_member,
                                                          Parapet().GetMomentRoot(face), first, last);
    return h < 0 ? h : lead + h;
}

// Works like the bending table but takes the shear results, which may hold a different number of
// cases for the same face, so the range has to be split by the shear table's own column count.
int ParapetSections::PrintShearTable(DrawingSurface* surface, int y, int face, int first, int last,
                                     bool firstOnPage) {
    const int lead = firstOnPage ? 0 : Pitch();
    graphics::Point position{Mm(1.0), y + lead};
    const int h = shearTables_.PrintStateShearCaseTable(surface, position, Parapet().GetShearRoot(face), first, last);
    return h < 0 ? h : lead + h;
}

}  // namespace abutment
