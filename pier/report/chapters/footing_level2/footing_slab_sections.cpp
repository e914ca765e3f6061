/*
 * Prints the level-2 shear check of the footing slabs, one slab at a time: heading and figure,
 * force totals for each case, formula and legends, the shares of concrete and diagonal bars, and
 * the result table. The blocks return the height they take, and a null surface asks for that
 * height without drawing, so both passes must count the same gaps and rows. The values come from
 * the slab root stored in the model and its case results, so the check must have run before its
 * verdicts can appear. The legends and the force totals are left to two member writers, writeUp_
 * and totals_.
 */
#include "pier/report/chapters/footing_level2/footing_slab_sections.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/positions/rc_position.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/calc/footing/slab_preparation.h"
#include "pier/figures/members/footing/footing_slab_figure.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/footing/footing_slab_result.h"
#include "pier/model/footing/footing_slab_root.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/model/stability/safety_lv2_results.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/footing/footing_print_states.h"
#include "pier/report/pier_report_context.h"
#include "pier/report/report_kit.h"

#include <algorithm>
#include <cstddef>
#include <functional>

namespace pier {

namespace footing_slab_detail {

constexpr int kSlabLevel2 = 0;
constexpr int kSlabChapter = 7;
// Height of the figure's box. The blocks that draw it reserve 3 mm more below it, whether or not
// anything is drawn.
constexpr double kSlabFigureHeightMm = 70.0;
// Indexes for UnitText. The number formats below are chosen apart from them, so a new index
// changes the printed unit but not the decimals.
constexpr int kSlabLengthUnit = 4, kSlabAreaUnit = 5, kSlabSquareMetres = 13, kSlabForceUnit = 17, kSlabAngleUnit = 41, kSlabPercent = 45;

// The decimals follow the unit system, read anew at each call: a length prints with two decimals
// under system 0 and with one under any other.
const char* SlabLengthFormat() { return g_UnitSystem != 0 ? "%10.1f" : "%10.2f"; }
const char* SlabAreaFormat() { return g_UnitSystem != 0 ? "%10.1f" : "%10.3f"; }
const char* SlabForceFormat() { return g_UnitSystem != 0 ? "%10.1f" : "%10.2f"; }
const char* SlabSigmaFormat() { return g_UnitSystem != 0 ? "%10.3f" : "%10.1f"; }

// Gives null for an index outside 0 to 3, so callers need a single null test for a bad index and a
// missing root.
const CFootingSlabRoot* SlabOf(const CTarvoPCalc& model, int slab) {
    return slab >= 0 && slab < 4 ? model.GetFootingSlabRoot(slab) : nullptr;
}

// A case prints as the slab check judged it: its design shear and verdict once the check has run.
bool IsSlabCaseChecked(const CRcResultBase& result) { return result.IsCalculated() != 0; }

// The area of one bar of the footing's grade by its name; 0 when the table has no such bar.
double OneBarArea(const CTarvoPCalc& model, const std::string& name) {
    if (name.empty()) return 0.0;
    const std::string& grade = model.GetFootingMember().m_material.m_strSteelGrade;
    CSteelBar bar;
    // The length of the bar table is not known here: the loop runs until the getter returns 0 for
    // an index, and a name that was not met by then gives area 0.
    for (int i = 0; SteelBarTableGetBar(grade, i, bar) != 0; ++i)
        if (bar.m_strName == name) return bar.m_dArea;
    return 0.0;
}

}  // namespace footing_slab_detail

// An index outside 0 to 3 counts as a slab that is not checked.
int GetFootingSlabFlag(const CTarvoPCalc& model, int slab) {
    return slab >= 0 && slab < 4 ? calc::IsSlabCheckEnabled(model, slab) : 0;
}

int GetFootingSlabCaseCount(const CTarvoPCalc& model, int slab) {
    return slab >= 0 && slab < 4 ? static_cast<int>(calc::GetSlabResultCount(model, slab)) : 0;
}

// Collects the diagonal-bar values of a slab for printing. The totals come from the slab root, the
// details of each face from the root's face record and from the shear position the face maps to.
// Without a root the default values are returned.
SlabBarValues SlabBarValuesOf(const CTarvoPCalc& model, int slab) {
    using namespace footing_slab_detail;
    SlabBarValues v;
    const CFootingSlabRoot* root = SlabOf(model, slab);
    if (root == nullptr) return v;
    CFootingOption options;
    model.GetFootingOption(options);
    // Decides the form of the bar tables: true prints one used bar and a one-line S_s, false
    // prints a table with a row for each of the three faces.
    v.enteredApart = options.Get(kFootSlabBarSource) == 1;
    // Words 3 and 4 of the record: the "/m" and the count-only switches of the used-bar text; value
    // 27 the spacing (the strip width the slab forces take).
    v.perMetre = root->m_nSettings[2] != 0;
    v.countOnly = root->m_nSettings[3] != 0;
    v.spacing = root->m_dValue27;
    v.sigma = root->m_dSigmaSy;
    v.awn = root->m_dRequiredAw;
    v.aw = root->m_dAw;
    v.theta = root->m_dTheta;
    v.ss = root->m_dSs;
    v.bar = root->m_strName;
    // The bar count is derived: a total area of 25.34 with 1.267 for one bar gives 20. It may be
    // fractional. An unknown bar name gives area 0, and the test then sets the count to 0 instead
    // of dividing by it.
    const double one = OneBarArea(model, v.bar);
    v.count = one > 0.0 ? v.aw / one : 0.0;
    // Divisor that turns a length of the current unit system into metres, as the area below is
    // printed in square metres.
    const double u = g_UnitSystem != 0 ? 1000.0 : 100.0;
    for (int i = 0; i < 3; ++i) {
        const CFootingSlabFace& face = root->m_faces[static_cast<std::size_t>(i)];
        // Only the width is divided by u, so the range has to be in metres already. A range of 2.5
        // and a width of 850 under system 0 add 2.5 × 850 / 100 = 21.25.
        v.af += face.m_dRange * face.m_dB / u;
        SlabBarFace& out = v.faces[static_cast<std::size_t>(i)];
        // The bar name, number of sets and spacing are not kept in the face record. They are read
        // from the shear position (kind 1, side 1) at distance 0.0 of the footing section this
        // face stands for.
        const int section = MapSlabFaceIndex(slab, i);
        const CCheckPositionRoot* shear = calc::GetFootingCheckRoot(model, 1, section, 1, kSlabLevel2);
        CRcPosition* position = shear != nullptr ? shear->GetPosition(shear->FindPositionAt(0.0)) : nullptr;
        const CRcShearStArrInfo* bars = position != nullptr ? position->GetShearArrangement() : nullptr;
        // A face counts as arranged only if its position has shear bars and the slab check gave it
        // a bar area above zero. Otherwise its row in the face table shows dashes.
        out.arranged = bars != nullptr && bars->m_dAw > 0.0 && face.m_dBarArea > 0.0;
        if (bars != nullptr) {
            out.bar = bars->m_strBarName;
            out.count = bars->m_nSets;
            out.spacing = bars->m_dSpacing;
        }
        // These are filled even for a face that is not arranged, so a reader of the record has to
        // test arranged first.
        out.theta = face.m_dTheta;
        out.areaPerUnit = face.m_dBarAreaPerUnit;
        // Despite its name, m_dCount is printed as the area over which the bars are placed, in
        // square metres.
        out.installed = face.m_dCount;
        out.barArea = face.m_dBarArea;
        out.ss = face.m_dBarShare;
    }
    return v;
}

FootingSlabSections::FootingSlabSections(PierReportContext& context)
    : Level2CaseTables(context), writeUp_(context), totals_(context) {}

void FootingSlabSections::SetObservers(TableObserver* observer) {
    // The two member writers draw tables of their own, so each needs the observer as well. Calling
    // SetObserver alone would leave theirs unreported.
    SetObserver(observer);
    writeUp_.SetObserver(observer);
    totals_.SetObserver(observer);
}

// Number of case columns that fit beside the three heading columns. The 34 blanks are the 22 + 6 +
// 6 and the 12 the case width set in PrintSlabCheckResultTable, so both places must change
// together. A body of 1300 with a blank of 10 and a margin of 20 gives (1300 - 340 - 20) / 120 =
// 7. At least one column is returned, even on a page too narrow for it, so a run of cases can
// still move on.
int FootingSlabSections::SlabColumnsPerLine(int bodyWidth, int blank, int margin) {
    // Guards the division below against a blank width of zero.
    if (blank <= 0) return 1;
    return std::max(1, (bodyWidth - 34 * blank - margin) / (12 * blank));
}

int FootingSlabSections::GetSlabTableColumnsPerLine(int margin) const {
    return SlabColumnsPerLine(Page().GetPageWidth(), Blank(), margin);
}

// Builds a title of the form "name (direction name)". The slab index also serves as the footing
// section index, which gives the direction and both forms of the name.
std::string FootingSlabSections::SlabTitle(int slab, bool longDirection) {
    const int direction = calc::GetFootingSectionDirection(slab);
    return report::FormatText("%s (%s %s)", GetFootingSectionName(slab, 1), GetDirectionName(direction, longDirection ? 1 : 0),
                              GetFootingSectionName(slab, 0));
}

// True when no slab with a lower index is checked; whether the slab itself is checked is not
// tested. It decides who prints the titles shared by all slabs, so these appear once even if slab
// 0 is switched off.
bool FootingSlabSections::IsFirstCheckedSlab(int slab) const {
    for (int s = 0; s < slab; ++s)
        if (GetFootingSlabFlag(Model(), s) != 0) return false;
    return true;
}

void FootingSlabSections::DrawSlabFigure(graphics::DrawingSurface* surface, int y, int slab, int variant) const {
    using namespace footing_slab_detail;
    // Nothing is drawn or reported while measuring. The callers add the figure's height
    // themselves, so both passes agree.
    if (surface == nullptr) return;
    const report::ReportPage& page = Page();
    int width = 0, height = 0;
    page.GetPageSize(width, height);
    // The box starts 8 mm from the left and is 140 mm wide, or less on a narrow page: with a page
    // width of 100 mm it takes 92 mm and ends at the page width.
    graphics::Rect box{Mm(8.0), y, Mm(8.0) + std::min(Mm(140.0), width - Mm(8.0)), y + Mm(kSlabFigureHeightMm)};
    // The observer is told before ToPageRect changes the box, so it gets the coordinates the
    // caller laid out with.
    if (Observer() != nullptr)
        Observer()->OnFigure(box.left, box.top, variant != 0 ? "footing slab" : "footing slab bar zone");
    page.ToPageRect(box);
    const graphics::SurfaceStateKeeper keep(*surface);
    figures::DrawFootingSlabFigure(*surface, box, Model(), slab, variant);
}

int FootingSlabSections::PrintFootingSlabHeading(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                                 int subsectionNo, int slab) const {
    using namespace footing_slab_detail;
    const report::ReportPage& page = Page();
    const int pitch = Pitch();
    int at = y;
    // The chapter and section titles belong to the whole slab check, so only the first checked
    // slab prints them. Later slabs start with their own subsection title.
    if (IsFirstCheckedSlab(slab)) {
        // The design conditions of the detailed print carry the chapter title already.
        const bool conditionsPrinted = Context().IsDetailedPrint(kSlabChapter) != 0 && !Context().InResultPane();
        // The test must hold for bending (0) and shear (1) alike. If either fails, the chapter
        // title is left out and the section title comes first.
        if (!conditionsPrinted && IsFirstPrintableCheck(Document(), 0, -1, -1, kSlabLevel2) != 0 &&
            IsFirstPrintableCheck(Document(), 1, -1, -1, kSlabLevel2) != 0)
            at += page.PrintChapterTitle(surface, at, chapterNo, GetChapterName(kSlabChapter, 1)) + pitch;
        at += page.PrintSectionTitle(surface, at, chapterNo, sectionNo, kSectionTitle) + pitch;
    }
    at += page.PrintSubsectionTitle(surface, at, chapterNo, sectionNo, subsectionNo, SlabTitle(slab, true)) + pitch;
    DrawSlabFigure(surface, at, slab, 1);
    // The space for the figure is added in both passes, as DrawSlabFigure returns no height.
    at += Mm(kSlabFigureHeightMm + 3.0);
    return at - y;
}

int FootingSlabSections::PrintSlabTotalsTable(graphics::DrawingSurface* surface, graphics::Point& position, int slab,
                                              int caseIndex) const {
    // The level-2 totals table in its slab mode: kind -1, the slab as section, side and position 0.
    return totals_.PrintLevel2ForceTotalsTable(surface, position, -1, slab, 0, 0, caseIndex, true);
}

int FootingSlabSections::PrintFootingSlabForceTotals(graphics::DrawingSurface* surface, int y, int slab, int caseIndex,
                                                     bool pageTop) const {
    const int pitch = Pitch();
    const bool heading = caseIndex == 0 && IsFirstCheckedSlab(slab);
    // Counts the lines above the table. The very first case takes 2 lines of gap and 2 for the
    // heading, 4 in all, or 2 at the top of a page. Any other case takes 1 line, or none at the
    // top.
    int lines = pageTop ? 0 : (heading ? 2 : 1);
    graphics::Point at{Mm(1.0), y + lines * pitch};
    if (heading) {
        TextLine(surface, at.x, at.y, "■作用力の集計(上側引張を＋とする)");
        lines += 2;
    }
    at.y = y + lines * pitch;
    const int table = PrintSlabTotalsTable(surface, at, slab, caseIndex);
    // A failure is returned as it is: adding the lines above the table to -1 would turn it into a
    // plausible height.
    return table < 0 ? table : table + lines * pitch;
}

int FootingSlabSections::PrintSlabShearCheckFormula(graphics::DrawingSurface* surface, int y, bool pageTop) const {
    using namespace footing_slab_detail;
    const int pitch = Pitch();
    const int blank = pageTop ? 0 : 2 * pitch;
    TextLine(surface, Mm(1.0), y + blank, "■せん断耐力の照査は次式にて行う。");
    // The figure call is made in the measuring pass too, so a failure gives -1 in both passes. The
    // 20 mm height passed here is the one added to the result below.
    if (!FigureFile(surface, Mm(8.0), y + blank + 2 * pitch, 120.0, 20.0, kFormulaFigure)) return -1;
    return blank + 2 * pitch + Mm(20.0);
}

int FootingSlabSections::PrintSlabConcreteShareLegend(graphics::DrawingSurface* surface, int y, bool pageTop) const {
    const int blank = pageTop ? 0 : Pitch();
    graphics::Point at{Mm(1.0), y + blank};
    const int legend = writeUp_.PrintLevel2ConcreteShareLegend(surface, at, false);
    // The gap is added to a valid height only, so that a negative code keeps its sign.
    return legend < 0 ? legend : legend + blank;
}

int FootingSlabSections::PrintSlabRebarShareLegend(graphics::DrawingSurface* surface, int y) const {
    graphics::Point at{Mm(1.0), y};
    // Without a shear position's b and d: they would be A-A's upper bars', not the slab's, whose
    // faces print their own in the concrete-share table.
    return writeUp_.PrintLevel2RebarShareLegend(surface, at, 0, 0, -1, false);
}

// Lays out a titled table: two lines of gap unless at the top of a page, the title, one empty
// line, then the table. The table callback receives a point of its own and must return its height
// in both passes.
int FootingSlabSections::PrintTitledTable(graphics::DrawingSurface* surface, int y, bool pageTop, const char* title,
                                          const std::function<int(graphics::Point&)>& table) const {
    const int pitch = Pitch();
    const int blank = pageTop ? 0 : 2 * pitch;
    TextLine(surface, Mm(1.0), y + blank, title);
    graphics::Point at{Mm(1.0), y + blank + 2 * pitch};
    const int height = table(at);
    // A table height of zero or below makes the whole block count as 0, so a negative code from
    // the callback does not reach the caller as an error.
    return height <= 0 ? 0 : height + blank + 2 * pitch;
}

int FootingSlabSections::PrintSlabConcreteShare(graphics::DrawingSurface* surface, int y, int slab, bool pageTop) const {
    return PrintTitledTable(surface, y, pageTop, "■コンクリートが負担するせん断耐力",
                            [&](graphics::Point& at) { return PrintSlabConcreteShareTable(surface, at, slab); });
}

int FootingSlabSections::PrintSlabDiagonalBarRange(graphics::DrawingSurface* surface, int y, int slab,
                                                   bool pageTop) const {
    using namespace footing_slab_detail;
    const int pitch = Pitch();
    const int blank = pageTop ? 0 : 2 * pitch;
    TextLine(surface, Mm(1.0), y + blank, "■計算に考慮する斜引張鉄筋の設置範囲");
    // Variant 0 selects the figure of the bar zone; the slab heading uses variant 1.
    DrawSlabFigure(surface, y + blank + 2 * pitch, slab, 0);
    return blank + 2 * pitch + Mm(kSlabFigureHeightMm + 3.0);
}

int FootingSlabSections::PrintSlabDiagonalBarShare(graphics::DrawingSurface* surface, int y, int slab,
                                                   bool pageTop) const {
    return PrintTitledTable(surface, y, pageTop, "■斜引張鉄筋が負担するせん断耐力",
                            [&](graphics::Point& at) { return PrintSlabDiagonalBarTable(surface, at, slab); });
}

// Prints the blocks between the force totals and the results, which are numbered 2 to 7. Any other
// number gives 0, as the heading, the totals and the results have methods of their own.
int FootingSlabSections::PrintSlabBlock(graphics::DrawingSurface* surface, int y, int slab, int subItem,
                                        bool pageTop) const {
    switch (subItem) {
    case 2: return PrintSlabShearCheckFormula(surface, y, pageTop);
    case 3: return PrintSlabConcreteShareLegend(surface, y, pageTop);
    // This legend has no gap of its own and follows the concrete legend directly, so pageTop is
    // not passed on.
    case 4: return PrintSlabRebarShareLegend(surface, y);
    case 5: return PrintSlabConcreteShare(surface, y, slab, pageTop);
    case 6: return PrintSlabDiagonalBarRange(surface, y, slab, pageTop);
    case 7: return PrintSlabDiagonalBarShare(surface, y, slab, pageTop);
    default: return 0;
    }
}

// Prints the cases firstCase to lastCase, both included, as one table. The title stands above the
// run that starts with case 0; a later run keeps the two lines of gap but has no title.
int FootingSlabSections::PrintSlabCheckResults(graphics::DrawingSurface* surface, int y, int slab, int firstCase,
                                               int lastCase, bool pageTop) const {
    const int pitch = Pitch();
    int lines = pageTop ? 0 : 2;
    if (firstCase == 0) {
        TextLine(surface, Mm(1.0), y + lines * pitch, "■照査結果");
        lines += 2;
    }
    graphics::Point at{Mm(1.0), y + lines * pitch};
    const int table = PrintSlabCheckResultTable(surface, at, slab, firstCase, lastCase);
    return table < 0 ? table : table + lines * pitch;
}

int FootingSlabSections::FitSlabCheckResults(int y, int columnsPerLine, int slab, int firstCase, RunFit& fit,
                                             bool pageTop) const {
    // Both flags are cleared before the early return, so the caller does not read results of an
    // earlier run.
    fit.newPage = fit.failed = false;
    const CFootingSlabRoot* root = footing_slab_detail::SlabOf(Model(), slab);
    // Past the last case there is nothing to place. This also covers a bad slab index, whose case
    // count is 0.
    if (firstCase >= GetFootingSlabCaseCount(Model(), slab)) return 0;
    // One case is enough to measure the block: more cases add columns, not rows. The height still
    // depends on firstCase, since case 0 brings the title with it.
    return FitRun(y, columnsPerLine, root, firstCase, fit,
                  PrintSlabCheckResults(nullptr, y, slab, firstCase, firstCase, pageTop));
}

// Prints b, d, a, the tension bars, the correction factors and S_c for the three faces side by
// side, with their total below. The 12 rows are the heading, ten values and the total.
int FootingSlabSections::PrintSlabConcreteShareTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                     int slab) const {
    using namespace footing_slab_detail;
    auto table = NewTable(12, 6, Pitch() * 12 / 10);
    const CFootingSlabRoot* root = SlabOf(Model(), slab);
    // Tested before the measuring return, so a missing slab fails in both passes.
    if (root == nullptr) return -1;
    // The height depends on the rows alone, so the cells need not be filled for measuring.
    if (surface == nullptr) return TableHeight(*table);
    CPrintTable& t = *table;
    t.SetCell(0, 0, "項　目", cell::kDefault | cell::kMergeRight);
    t.SetCell(0, 1, "", cell::kDefault);
    t.SetCell(0, 2, "単位", cell::kDefault);
    static constexpr const char* kFaceHeads[3] = {"断面(C)", "断面(L)", "断面(R)"};
    for (int f = 0; f < 3; ++f) t.SetCell(0, 3 + f, kFaceHeads[f], cell::kDefault);
    struct Row {
        const char* name;
        const char* symbol;
        int unit;  // -1: "-"
    };
    static constexpr Row kRows[] = {
        {"部材幅", "ｂ", kSlabLengthUnit},        {"部材の有効高", "ｄ", kSlabLengthUnit},     {"せん断スパン", "ａ", kSlabLengthUnit},
        {"引張主鉄筋量", "@RD[Ａ][pt]", kSlabAreaUnit}, {"引張主鉄筋比", "@RD[ｐ][t]", kSlabPercent}, {"補正係数", "@RD[Ｃ][c]", -1},
        {"補正係数", "@RD[Ｃ][e]", -1},      {"補正係数", "@RD[Ｃ][pt]", -1},        {"割増係数", "@RD[Ｃ][dc]", -1},
        {"ｺﾝｸﾘｰﾄのせん断耐力", "@RD[Ｓ][c]", kSlabForceUnit},
    };
    // Entry i of kRows, values and formats belongs to table row 1 + i. The three lists have to
    // keep the same order and length, or a value gets the wrong name, unit or decimals.
    for (int i = 0; i < 10; ++i) {
        t.SetCell(1 + i, 0, kRows[i].name, cell::kLeftMiddle);
        t.SetCell(1 + i, 1, kRows[i].symbol, cell::kDefault);
        t.SetCell(1 + i, 2, kRows[i].unit < 0 ? std::string("-") : UnitText(kRows[i].unit), cell::kDefault);
    }
    for (int f = 0; f < 3; ++f) {
        const CFootingSlabFace& face = root->m_faces[static_cast<std::size_t>(f)];
        const int c = 3 + f;
        // The shear span the concrete share takes: the distance from the column face to the pile row
        // (the second argument of Cdc; u·L − (h − d) is the effective depth it is divided by).
        const double span = face.m_dLimit;
        const double values[10] = {face.m_dB, face.m_dD,  span,       face.m_dAs,  face.m_dPt,
                                   face.m_dCc, face.m_dCe, face.m_dCpt, face.m_dCdc, face.m_dSc};
        const char* formats[10] = {SlabLengthFormat(), SlabLengthFormat(), SlabLengthFormat(), SlabAreaFormat(), "%10.3f",
                                   "%10.3f",       "%10.3f",       "%10.3f",       "%10.3f",     SlabForceFormat()};
        for (int i = 0; i < 10; ++i) t.SetCell(1 + i, c, Number(formats[i], values[i]), cell::kRightMiddle);
    }
    t.SetCell(11, 0, "@RD[ΣＳ][c]", cell::kDefault | cell::kMergeRight);
    t.SetCell(11, 1, "", cell::kDefault);
    t.SetCell(11, 2, UnitText(kSlabForceUnit), cell::kDefault);
    // The total is the stored one, not a sum of the rounded figures above, so the last digit may
    // differ from adding them by hand. It runs over the three face columns.
    t.SetCell(11, 3, Number(SlabForceFormat(), root->m_dSc), cell::kDefault | cell::kMergeRight);
    t.SetCell(11, 4, "", cell::kDefault | cell::kMergeRight);
    t.SetCell(11, 5, "", cell::kDefault);

    const int name = Widest(*surface, t, {"部材の有効高", "せん断スパン", "引張主鉄筋量", "ｺﾝｸﾘｰﾄのせん断耐力"}) + Mm(2.0);
    const int symbol = TextWidth(*surface, t, "@RD[Ａ][pt]") + Mm(2.0);
    const int head = TextWidth(*surface, t, "項　目") + Mm(2.0);
    // The heading spans the first two columns, so together they must be at least as wide as it is.
    // With a heading of 20 mm and a symbol column of 12 mm, the name column needs 8 mm or more.
    t.SetColumnWidth(0, std::max(name, head - symbol));
    t.SetColumnWidth(1, symbol);
    t.SetColumnWidth(2, Widest(*surface, t, {"単位", UnitText(kSlabAreaUnit), UnitText(kSlabForceUnit)}) + Mm(2.0));
    // All three faces get the same width, that of the widest entry but at least that of this
    // sample number. The cells must be filled before this point, because their texts are measured.
    int faceWidth = TextWidth(*surface, t, "888888.8");
    for (int f = 0; f < 3; ++f) {
        faceWidth = std::max(faceWidth, TextWidth(*surface, t, kFaceHeads[f]));
        // Rows 6 to 9 hold the correction factors and are not measured, so they have to fit the
        // width set by the other rows.
        for (int row : {1, 2, 3, 4, 5, 10}) faceWidth = std::max(faceWidth, TextWidth(*surface, t, t.Cell(row, 3 + f).m_strText));
    }
    for (int f = 0; f < 3; ++f) t.SetColumnWidth(3 + f, faceWidth + Mm(2.0));
    const int height = DrawTable(*surface, t, position.x, position.y);
    position.y += height;
    return height;
}

int FootingSlabSections::PrintBarListTable(graphics::DrawingSurface& surface, graphics::Point& position,
                                           const SlabBarValues& bars) const {
    using namespace footing_slab_detail;
    // The fifth row holds the used bar. PrintSlabDiagonalBarTable measures with the same 5 or 4
    // rows, so a change here has to be made there too.
    const int rows = bars.enteredApart ? 5 : 4;
    auto table = NewTable(rows, 6, Pitch(), false);
    CPrintTable& t = *table;
    int row = 0;
    // Fills the current row and steps to the next, so the order of the calls is the order in
    // print.
    const auto put = [&](const char* name, const char* symbol, const std::string& value, const std::string& unit,
                         const char* note) {
        t.SetCell(row, 0, name, cell::kLeftMiddle);
        t.SetCell(row, 1, symbol, cell::kLeftMiddle);
        t.SetCell(row, 2, "=", cell::kDefault);
        t.SetCell(row, 3, value, cell::kRightMiddle);
        t.SetCell(row, 4, unit, cell::kLeftMiddle);
        t.SetCell(row, 5, note, cell::kLeftMiddle);
        ++row;
    };
    put("斜引張鉄筋の設置範囲", "@RD[Ａ][f]", Number("%10.4f", bars.af), UnitText(kSlabSquareMetres), "");
    // Without a separately entered bar each face has its own angle, so the note says that this one
    // serves for the required bar area.
    put("斜引張鉄筋が部材軸となす角度", "θ", Number("%10.2f", bars.theta), UnitText(kSlabAngleUnit),
        bars.enteredApart ? "" : "(必要鉄筋量計算用)");
    put("必要斜引張鉄筋断面積", "@RD[Ａ][wn]", Number(SlabAreaFormat(), bars.awn), UnitText(kSlabAreaUnit), "");
    if (bars.enteredApart) {
        // The text gives the bar, the count and, unless only the count is wanted, the spacing with
        // its unit. The "/m" is appended to either form.
        std::string text = bars.countOnly
                               ? report::FormatText("%s - %s 本", bars.bar.c_str(), Number("%10.3f", bars.count).c_str())
                               : report::FormatText("%s - %s 本 ＠ %s %s", bars.bar.c_str(),
                                                    Number("%10.3f", bars.count).c_str(),
                                                    Number(SlabLengthFormat(), bars.spacing).c_str(),
                                                    UnitText(kSlabLengthUnit).c_str());
        if (bars.perMetre) text += "/m";
        // Written without put, as the text is one piece that starts in the symbol column and has
        // no equals sign, value or unit of its own.
        t.SetCell(row, 0, "使用鉄筋", cell::kLeftMiddle);
        t.SetCell(row, 1, text, cell::kLeftMiddle);
        ++row;
    }
    put("使用斜引張鉄筋断面積", "@RD[Ａ][w]", Number(SlabAreaFormat(), bars.aw), UnitText(kSlabAreaUnit), "");
    for (int c = 0; c < 6; ++c) {
        // The used-bar text runs on over the columns after the symbol: it sets no width.
        const int last = bars.enteredApart && c == 1 ? 2 : -1;
        int widest = ColumnTextWidth(surface, t, c, 0, last);
        // Row 4 lies below the used-bar row and is measured apart, so rows 0 to 2 and 4 set the
        // width of the symbol column.
        if (last >= 0) widest = std::max(widest, ColumnTextWidth(surface, t, c, 4, 4));
        t.SetColumnWidth(c, widest + Mm(2.0));
    }
    // Sets the same text again, now merged to the right so that it can run on over the next
    // column.
    if (bars.enteredApart) t.SetCell(3, 1, t.Cell(3, 1).m_strText, cell::kLeftMiddle | cell::kMergeRight);
    const int height = DrawTable(surface, t, Mm(11.0), position.y);
    position.y += height;
    return height;
}

int FootingSlabSections::PrintBarShareLine(graphics::DrawingSurface& surface, graphics::Point& position,
                                           const SlabBarValues& bars) const {
    using namespace footing_slab_detail;
    auto table = NewTable(1, 6, Row12(), false);
    CPrintTable& t = *table;
    t.SetCell(0, 0, "@RD[Ｓ][s]", cell::kLeftMiddle);
    t.SetCell(0, 1, "=", cell::kDefault);
    // Shows the product behind S_s: 5000 of bar area at a stress of 345 gives 5000 × 345 / 1000 =
    // 1725. The text is only the formula; the result printed after it is the stored bars.ss, not
    // calculated here.
    t.SetCell(0, 2,
              report::FormatText("%s @MM[][*] %s / 1000", Number(SlabAreaFormat(), bars.aw).c_str(),
                                 Number(SlabSigmaFormat(), bars.sigma).c_str()),
              cell::kLeftMiddle);
    t.SetCell(0, 3, "=", cell::kDefault);
    t.SetCell(0, 4, Number(SlabForceFormat(), bars.ss), cell::kRightMiddle);
    t.SetCell(0, 5, UnitText(kSlabForceUnit), cell::kLeftMiddle);
    for (int c = 0; c < 6; ++c) FitColumn(surface, t, c);
    const int height = DrawTable(surface, t, Mm(11.0), position.y);
    position.y += height;
    return height;
}

// Prints one row of bar data for each face and a row of totals. The heading row is twice as high
// because most heads carry their unit on a second line.
int FootingSlabSections::PrintFaceBarTable(graphics::DrawingSurface& surface, graphics::Point& position, int slab,
                                           const SlabBarValues& bars) const {
    using namespace footing_slab_detail;
    auto table = NewTable(5, 8, Row12());
    CPrintTable& t = *table;
    t.SetRowHeight(0, 2 * Row12());
    const std::string length = UnitText(kSlabLengthUnit), area = UnitText(kSlabAreaUnit), m2 = UnitText(kSlabSquareMetres);
    const std::string heads[8] = {"断面",
                                  "配筋",
                                  "配置間隔\n(" + length + ")",
                                  "配置角度\n(" + UnitText(kSlabAngleUnit) + ")",
                                  "断面積\n(" + area + "/" + m2 + ")",
                                  "設置面積\n(" + m2 + ")",
                                  "全断面積\n(" + area + ")",
                                  "@RD[Ｓ][s]\n(" + UnitText(kSlabForceUnit) + ")"};
    for (int c = 0; c < 8; ++c) t.SetCell(0, c, heads[c], cell::kDefault);
    for (int f = 0; f < 3; ++f) {
        const SlabBarFace& face = bars.faces[static_cast<std::size_t>(f)];
        const int r = 1 + f;
        // The row is named after the footing section the face maps to for this slab, the same
        // mapping that found its bars.
        t.SetCell(r, 0, GetFootingSectionName(MapSlabFaceIndex(slab, f), 1), cell::kDefault);
        // A face without bars keeps its row, so the table has five rows in every case and its
        // measured height holds.
        if (!face.arranged) {
            for (int c = 1; c < 8; ++c) t.SetCell(r, c, "-", cell::kDefault);
            continue;
        }
        t.SetCell(r, 1, report::FormatText("%s - %d 本", face.bar.c_str(), face.count), cell::kLeftMiddle);
        t.SetCell(r, 2, Number(SlabLengthFormat(), face.spacing), cell::kRightMiddle);
        t.SetCell(r, 3, Number("%10.2f", face.theta), cell::kRightMiddle);
        t.SetCell(r, 4, Number(SlabAreaFormat(), face.areaPerUnit), cell::kRightMiddle);
        t.SetCell(r, 5, Number("%10.4f", face.installed), cell::kRightMiddle);
        t.SetCell(r, 6, Number(SlabAreaFormat(), face.barArea), cell::kRightMiddle);
        t.SetCell(r, 7, Number(SlabForceFormat(), face.ss), cell::kRightMiddle);
    }
    t.SetCell(4, 0, "合計", cell::kDefault);
    for (int c = 1; c <= 5; ++c) t.SetCell(4, c, "-", cell::kDefault);
    // The totals are those of the slab, not sums taken over the rows above.
    t.SetCell(4, 6, Number(SlabAreaFormat(), bars.aw), cell::kRightMiddle);
    t.SetCell(4, 7, Number(SlabForceFormat(), bars.ss), cell::kRightMiddle);
    for (int c = 0; c < 8; ++c) FitColumn(surface, t, c);
    const int height = DrawTable(surface, t, position.x, position.y);
    position.y += height;
    return height;
}

int FootingSlabSections::PrintSlabDiagonalBarTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                   int slab) const {
    if (footing_slab_detail::SlabOf(Model(), slab) == nullptr) return -1;
    const SlabBarValues bars = SlabBarValuesOf(Model(), slab);
    const int pitch = Pitch();
    // The measured height is worked out without building the tables: the list, one empty line,
    // then either the one-row formula or the face table with 2 + 4 = 6 row units. It has to follow
    // the row counts and row heights of the three print methods. The position is not moved here;
    // the caller uses the returned height.
    if (surface == nullptr) {
        const int list = (bars.enteredApart ? 5 : 4) * pitch;
        const int second = bars.enteredApart ? Row12() : 2 * Row12() + 4 * Row12();
        return list + pitch + second;
    }
    const int top = position.y;
    // The heights returned by the print methods are not needed, as each moves position.y down. The
    // difference from top at the end includes the empty line between them.
    PrintBarListTable(*surface, position, bars);
    position.y += pitch;
    if (bars.enteredApart)
        PrintBarShareLine(*surface, position, bars);
    else
        PrintFaceBarTable(*surface, position, slab, bars);
    return position.y - top;
}

// Prints a column for each case from firstCase to lastCase: its conditions, the design shear, the
// shear capacities and the verdict.
int FootingSlabSections::PrintSlabCheckResultTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                   int slab, int firstCase, int lastCase) const {
    using namespace footing_slab_detail;
    // Three heading columns and one for each case: cases 0 to 4 give 4 - 0 + 4 = 8 columns.
    auto table = NewTable(kResultRows, lastCase - firstCase + 4, Pitch() * 12 / 10);
    const CFootingSlabRoot* root = SlabOf(Model(), slab);
    if (root == nullptr) return -1;
    if (surface == nullptr) return TableHeight(*table);
    CPrintTable& t = *table;
    SetCaseConditionHeader(t);
    static constexpr const char* kRows[7][2] = {
        {"設計せん断力", "@RD[Ｓ][d]"},          {"断面(C)のせん断耐力", "@RD[Ｓ][c]"}, {"断面(L)のせん断耐力", "@RD[Ｓ][c]"},
        {"断面(R)のせん断耐力", "@RD[Ｓ][c]"},   {"ｺﾝｸﾘｰﾄのせん断耐力", "@RD[ΣＳ][c]"}, {"鉄筋のせん断耐力", "@RD[Ｓ][s]"},
        {"せん断耐力", "@RD[Ｐ][s]"},
    };
    // The case conditions take rows 0 to 3, so the seven forces start at row 4 and the verdict
    // follows in row 11. The cell rows filled in the case loop rely on this.
    for (int i = 0; i < 7; ++i) SetCaseConditionRow(t, 4 + i, kRows[i][0], kRows[i][1], kSlabForceUnit, false);
    t.SetCell(11, 0, "判定", cell::kDefault | cell::kMergeRight);
    t.SetCell(11, 1, "", cell::kDefault | cell::kMergeRight);
    t.SetCell(11, 2, "", cell::kDefault);
    const int direction = calc::GetFootingSectionDirection(slab);
    for (int k = firstCase; k <= lastCase; ++k) {
        const int c = 3 + k - firstCase;
        // A stored result of another type becomes null through the cast and is treated as missing.
        const auto* r = dynamic_cast<const CFootingSlabResult*>(root->GetResult(k, 1));
        // Fetched to require that the seismic case exists; nothing is read from it.
        const CTarvoSafetyLV2Base* eqCase = Model().GetEqCaseRoot().GetCase(direction, k);
        // This ends the method before anything is drawn. The measuring pass has returned earlier
        // and does not notice a missing case.
        if (r == nullptr || eqCase == nullptr) return -1;
        // A case not yet judged shows dashes for its design shear and verdict, while the
        // capacities are printed all the same.
        const bool checked = IsSlabCaseChecked(*r);
        t.SetCell(0, c, report::FormatText("%d", k + 1), cell::kDefault);
        t.SetCell(1, c, GetDirectionSideName(direction, r->GetInertiaDirection()), cell::kDefault);
        t.SetCell(2, c, GetConsiderName(r->GetBuoyancy(), 0), cell::kDefault);
        t.SetCell(3, c,
                  report::FormatText("%s/%s", GetSeismicTypeName(r->GetGroundMotionType(), 1),
                                     GetReduceName(r->GetSoilConstantCase(), 0)),
                  cell::kDefault);
        if (checked)
            t.SetCell(4, c, Number(SlabForceFormat(), r->GetResultValueB()), cell::kRightMiddle);
        else
            t.SetCell(4, c, "-", cell::kDefault);
        // The concrete capacities of the faces belong to the slab, not to a case, so every column
        // repeats them.
        for (int f = 0; f < 3; ++f)
            t.SetCell(5 + f, c, Number(SlabForceFormat(), root->m_faces[static_cast<std::size_t>(f)].m_dSc), cell::kRightMiddle);
        // The three stored parts follow the row names: the concrete total, the share of the bars
        // and the resulting capacity.
        t.SetCell(8, c, Number(SlabForceFormat(), r->m_dR[0]), cell::kRightMiddle);
        t.SetCell(9, c, Number(SlabForceFormat(), r->m_dR[1]), cell::kRightMiddle);
        t.SetCell(10, c, Number(SlabForceFormat(), r->m_dR[2]), cell::kRightMiddle);
        t.SetCell(11, c, checked ? (r->m_nJudgement != 0 ? "OK" : "OUT") : "-", cell::kDefault);
    }
    // Fixed widths in blanks instead of measured ones, so that the number of columns on a line can
    // be known before the table is filled.
    t.SetColumnWidth(0, 22 * Blank());
    t.SetColumnWidth(1, 6 * Blank());
    t.SetColumnWidth(2, 6 * Blank());
    for (int c = 3; c < t.GetColumnCount(); ++c) t.SetColumnWidth(c, 12 * Blank());
    const int height = DrawTable(*surface, t, position.x, position.y);
    position.y += height;
    return height;
}

}  // namespace pier
