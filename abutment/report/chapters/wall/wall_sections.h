#pragma once
// The section writers of the wall chapter (竪壁の設計) that belong to the wall alone:
//   - the design conditions (chapter and section headings, the wall member's conditions), the
//     structure-dimension figure (70 mm below its caption), the superstructure reaction of a
//     bridge-axis case at the wall base and the wall's self weight (volume notes and table, force
//     table) — wall_sections.cpp;
//   - the bending check: the opening (heading, the governing case of each face, the wall-base
//     bending figure), each check section's header (caption, member figure, section data and bar
//     rows), its result table and its minimum-rebar tables in lines of case columns —
//     wall_bending_sections.cpp;
//   - the shear check: the opening with the shear figure, the resisting shear of each face with a
//     case, the write-up items 0..6 and the shear table of each case in lines of position columns
//     — wall_shear_sections.cpp.
// Writers (page_flow.h): (surface or null, y, ..., first on page) → height; 0 with nothing to print;
// negative when a record is missing. The openings' figures are units of their own (PrintWall…Figure):
// the box is 150 mm wide at most and 130 mm high or the rest of the body, and a rest too small to
// lay a figure out sends the figure to the next page with the full box; a figure the wall cannot
// lay out in its box fails the chapter.

#include "abutment/report/chapters/forces/load_force_sections.h"
#include "abutment/report/chapters/forces/soil_force_sections.h"
#include "abutment/report/chapters/wall/wall_result_tables.h"
#include "abutment/report/tables/rc/rc_check_tables.h"
#include "common/report/forces/force_tables.h"

#include <functional>
#include <string>
#include <utility>

class CRcBase;

namespace abutment {

class AbutmentReportContext;
class CAbutTWallInfo;
struct CWallDiagramLayout;

class WallSections : public report::ForceTables {
public:
    explicit WallSections(AbutmentReportContext& context);
    void SetObserver(report::TableObserver* observer);

    static constexpr const char* kConditionsTitle = "設計条件";
    static constexpr const char* kForcesTitle = "竪壁基部の作用力";
    static constexpr const char* kBendingTitle = "曲げモーメントに対する照査";
    static constexpr const char* kShearTitle = "せん断力に対する照査";
    static constexpr const char* kReactionTitle = "上部工反力による作用力";
    static constexpr const char* kSelfWeightTitle = "躯体自重による作用力";
    static constexpr const char* kSignNote = "※モーメントは竪壁前面側が圧縮となる方向を＋とする。";
    // A face whose bars no case puts in tension has no governing case: " -  ｹｰｽ : -", as every table
    // prints a value that does not apply.
    static constexpr const char* kNoCaseText = " -  ｹｰｽ";
    static constexpr const char* kNoCaseDescription = "-";
    static constexpr const char* kMinRebarCaption = "最小鉄筋量に対する照査";
    static constexpr const char* kResistingCaption = "抵抗せん断力計算結果";
    static constexpr double kDimensionFigureMm = 70.0;
    static constexpr double kFigureWidthMm = 150.0;
    static constexpr double kFigureHeightMm = 130.0;
    static constexpr double kMemberFigureMm = 50.0;
    static constexpr int kShearWriteUpItems = 7;

    // ---- design conditions and wall-base forces ----
    int PrintWallDesignConditions(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                  int firstOnPage);
    int PrintWallDimensionFigure(graphics::DrawingSurface* surface, int y, int firstOnPage);
    int PrintWallBaseReactionForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                    int subsection, int caseIndex, int firstOnPage);
    // Item 0 the heading, the volume notes and the volume table; item 1 the force table. 0 when the
    // wall weighs nothing, -1 for another item.
    int PrintWallSelfWeightForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                  int subsection, int item, int firstOnPage);
    // The force table's mode by the wall's switches: 2 inertia and moments, 1 inertia only, 0
    // moments only, -1 neither.
    int SelfWeightTableMode() const;

    // ---- bending check ----
    // The section heading and the table of the governing case of each face.
    int PrintWallBendingOverview(graphics::DrawingSurface* surface, int y, int chapterNumber, int section);
    // The wall-base bending figure in its box below y.
    int PrintWallBendingFigure(graphics::DrawingSurface* surface, int y, int firstOnPage);
    // The governing case of a face: its number text and its description; the no-case texts when the
    // face has none.
    std::pair<std::string, std::string> BendingCaseTexts(int face) const;
    int PrintWallCheckSectionHeader(graphics::DrawingSurface* surface, int y, int section, int firstOnPage);
    int PrintWallBendingResultBlock(graphics::DrawingSurface* surface, int y, int section, int first, int last,
                                    int firstOnPage);
    int PrintWallMinRebarBlock(graphics::DrawingSurface* surface, int y, int section, int firstCheck, int check,
                               int first, int last, int firstOnPage);
    // The first and the last minimum-rebar check of the wall's member (0 beam, 1 column member).
    std::pair<int, int> MinRebarChecks() const;
    int SectionCount() const;
    int SectionCaseCount(int section) const;
    WallResultTables& Tables() { return tables_; }

    // ---- shear check ----
    int PrintWallShearOverview(graphics::DrawingSurface* surface, int y, int chapterNumber, int section);
    int PrintWallShearFigure(graphics::DrawingSurface* surface, int y, int firstOnPage);
    std::pair<std::string, std::string> ShearCaseTexts(int face) const;
    int PrintWallResistingShearBlock(graphics::DrawingSurface* surface, int y, int face, int first, int last,
                                     int firstOnPage);
    // Item 0..6 of the write-up: 0 when the item does not apply, -1 for another item.
    int PrintWallShearFormulaPart(graphics::DrawingSurface* surface, int y, int item, int firstOnPage);
    int PrintWallShearCaseBlock(graphics::DrawingSurface* surface, int y, int caseIndex, int first, int last,
                                int firstOnPage);
    // "(%dｹｰｽ)%s, %s浮力%s" of shear case c ("慣性力%s, " only with an inertia direction).
    std::string ShearCaseTitle(int caseIndex) const;
    // Positions of the governing case of a face (0 without one) and of shear case c.
    int ResistingShearPositions(int face) const;
    int ShearCasePositions(int caseIndex) const;
    bool HasShearCase(int face) const;
    // The shear reinforcement switched on and at least one shear-bar range.
    bool IsShearRebarOn() const;

    // The least box a wall-base figure can be laid out in, by the figures' own height rule with the
    // figure font's line height measured for the run: a rest of the body lower than this sends the
    // figure to the next page (an opening first on a page that short keeps an empty frame).
    int FigureLeastHeight() const;

private:
    // The figure box below y: its height (130 mm or the rest), or, when the rest is too small, the
    // height of the full box of the next page (a height above the room, so the unit moves).
    int FigureBoxHeight(int y, bool firstOnPage) const;
    // The caption table "竪壁基部作用力" with a row per face at (8 mm, y).
    int PrintGoverningCaseTable(graphics::DrawingSurface* surface, int y,
                                const std::function<std::pair<std::string, std::string>(int face)>& texts);
    graphics::Font FigureFont() const;
    const CAbutTWallInfo& Wall() const;
    // One of the openings' figures in its box below y, named to the observer: the wall lays the
    // figure out for the box in the figures' font and the figure draws from that layout. A layout
    // that fails fails the block (-1), except in a box below the least figure box (a page too small
    // for any figure), which stays an empty frame.
    using WallFigureLayoutRun = int (CAbutTWallInfo::*)(graphics::DrawingSurface&, CWallDiagramLayout&) const;
    using WallFigureDraw = int (*)(graphics::DrawingSurface&, const CAbutTWallInfo&, const CWallDiagramLayout&);
    int PrintWallResultFigure(graphics::DrawingSurface* surface, int y, int firstOnPage, const char* name,
                              WallFigureLayoutRun layout, WallFigureDraw draw);

    AbutmentReportContext& abutment_;
    RcDesignConditions conditions_;
    LoadForceSections loads_;
    SoilForceSections soil_;
    WallResultTables tables_;
    RcShearWriteUp writeUp_;
};


}  // namespace abutment
