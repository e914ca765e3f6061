/*
 * Writes the sections that only the design-conditions chapter has, from the structure figure to
 * the cap beam's load cases. A null surface makes a writer return its height without drawing, and
 * the run probes rely on that: they hand the writer itself to the row fitter, so splitting and
 * printing share one layout. Tables come from helper members, and a negative table height is
 * passed up as it is. The card count of a direction is kept between calls until ForgetCounts drops
 * it.
 */
#include "pier/report/chapters/conditions/design_condition_sections.h"

#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/model/loads/calc_case_base.h"
#include "common/report/text/report_text.h"
#include "pier/calc/earth/step_earth_cases.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/calc/loads/arbitrary_load_forces.h"
#include "pier/figures/loads/step_earth_figure.h"
#include "pier/figures/members/footing/footing_plan_figure.h"
#include "pier/figures/structure/structure_figure.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>

namespace pier {

namespace {

constexpr int kDcsSlopedSurcharge = 1;
// Other values of the seismic inertia leave the default text, that inertia is not considered.
constexpr int kDcsAllInertia = 1, kDcsLimitedInertia = 2;
// The structure figure's font: 8 points (2.8222 mm), "ＭＳ　ゴシック".
constexpr double kDcsFigureFontMm = 2.8222;

}  // namespace

DesignConditionSections::DesignConditionSections(PierReportContext& context)
    : ConditionSectionBase(context), earthHead_(context), earth_(context), cards_(context), anyloads_(context),
      cases_(context), piles_(context) {}

// Passes the observer to the base and to all six helpers; a helper added to the class has to be
// added here too.
void DesignConditionSections::SetObserver(TableObserver* observer) {
    ConditionSectionBase::SetObserver(observer);
    earthHead_.SetObserver(observer);
    earth_.SetObserver(observer);
    cards_.SetObserver(observer);
    anyloads_.SetObserver(observer);
    cases_.SetObserver(observer);
    piles_.SetObserver(observer);
}

// The returned height ends at the lower edge of the figure box; its single pitch is the gap
// between chapter title and section title. The height is the same with and without a surface.
int DesignConditionSections::PrintStructureFigureSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                         int sectionNo) {
    const report::ReportPage& page = Page();
    const int pitch = Pitch();
    const int title = page.PrintChapterTitle(surface, y, chapterNo, GetChapterName(kDesignConditionsChapter, 1));
    int at = y + title + pitch;
    const int heading = page.PrintSectionTitle(surface, at, chapterNo, sectionNo, kStructureTitle);
    if (surface) {
        const int x = page.GetPageWidth() - Mm(2.0) - TextWidth(*surface, kStructureUnit);
        TextLine(surface, x, at, kStructureUnit);
    }
    at += heading;
    // The box takes the room that is left, so the section needs no run probe. With no room below
    // the heading the height is held at 0 and the figure is skipped.
    const int width = std::min(Mm(kStructureBoxMaxMm), page.GetPageWidth());
    const int height = std::max(0, std::min(Mm(kStructureBoxMaxMm), page.GetRoomBelow(at)));
    if (surface && height > 0) {
        graphics::Rect area{0, at, width, at + height};
        page.ToPageRect(area);
        const graphics::Size size{area.right - area.left, area.bottom - area.top};
        const graphics::SurfaceStateKeeper keep(*surface);
        graphics::Font font;
        font.face = "ＭＳ　ゴシック";
        font.height = Mm(kDcsFigureFontMm);
        surface->SetFont(font);
        surface->SetPen({{0, 0, 0}, 1});
        NoteFigure(0, at, kStructureTitle);
        figures::DrawStructureFigureAt(Model(), *surface, area, size);
    }
    return title + heading + height + pitch;
}

int DesignConditionSections::PrintSurchargeConditionSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                            int sectionNo, bool firstOnPage) {
    const CTarvoSoilData& soil = Model().GetSoilData();
    const int pitch = Pitch();
    const int above = Above(firstOnPage);
    int at = y + above;
    const int heading = Page().PrintSectionTitle(surface, at, chapterNo, sectionNo, "上載土");
    at += heading + pitch;
    const int x10 = Mm(10.0), x15 = Mm(15.0);
    int lines = 0;
    if (soil.m_nShape == kDcsSlopedSurcharge) {
        TextLine(surface, x10, at, "柱中心位置での高さ");
        TextLine(surface, x15, at + pitch, report::FormatText("ﾌｰﾁﾝｸﾞ下面から %s m", Number("%8.3f", soil.m_dHd).c_str()));
        TextLine(surface, x10, at + 3 * pitch, "上載土の勾配");
        TextLine(surface, x15, at + 4 * pitch, report::FormatText("%s 度", Number("%8.2f", soil.m_dThetaD).c_str()));
        lines = 5;
    } else {
        TextLine(surface, x15, at, report::FormatText("ﾌｰﾁﾝｸﾞ上の上載土厚 %s m", Number("%8.3f", soil.m_dHd).c_str()));
        lines = 1;
    }
    // Leaves one blank line before the rule. Counted from the heading's end, the sloped text
    // starts at pitch 1 and the rule stands at 1 + 6 = 7, ending at 8; otherwise it stands at 1 +
    // 2 = 3, ending at 4. These are the two values of body below, so both places must change
    // together.
    at += (lines + 1) * pitch;
    std::string rule = "地震時慣性力は考慮しない。";
    if (soil.m_nSeismicInertia == kDcsAllInertia) rule = "地震時慣性力は上載土全てについて考慮する。";
    if (soil.m_nSeismicInertia == kDcsLimitedInertia)
        rule = report::FormatText("地震時慣性力はﾌｰﾁﾝｸﾞ最上面から %s m まで考慮する。",
                                  Number("%8.3f", soil.m_dHdLimit).c_str());
    TextLine(surface, x10, at, rule);
    // The heading's line, the text lines and the blank lines between them, and the line below.
    const int body = soil.m_nShape == kDcsSlopedSurcharge ? 8 : 4;
    return heading + body * pitch + above;
}

// Summary, figure and note belong to the first run of direction 0 only; other runs are the space
// above and the row table. The probe measures with this same method, so the head counts in the
// first run and leaves less room for rows there.
int DesignConditionSections::PrintPileLayoutSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                    int sectionNo, int direction, int first, int last,
                                                    bool firstOnPage) {
    (void)chapterNo;
    (void)sectionNo;
    const int pitch = Pitch();
    const int above = Above(firstOnPage);
    int at = y + above;
    if (direction == 0 && first == 0) {
        const CTarvoPileArrangement& piles = Model().GetPileArrangement();
        TextLine(surface, Mm(8.0), at, "杭配置");
        at += 2 * pitch;
        TextLine(surface, Mm(8.0), at,
                 report::FormatText("%s φ%s(n=%d 本)", piles.m_strName.c_str(),
                                    Number("%10.0f", piles.m_dDiameter * 1000.0).c_str(),
                                    static_cast<int>(piles.m_nTotalPileCount)));
        at += 2 * pitch;
        if (Detailed(kDesignConditionsChapter)) {
            // Only the drawing depends on the surface. The 83 mm, 80 for the figure and 3 of gap,
            // are added either way.
            if (surface) {
                graphics::Rect box{Mm(8.0), at, Mm(8.0) + Mm(kPileFigureWidthMm), at + Mm(kPileFigureHeightMm)};
                Page().ToPageRect(box);
                const graphics::SurfaceStateKeeper keep(*surface);
                surface->SetPen({{0, 0, 0}, 1});
                NoteFigure(Mm(8.0), at, "杭配置図");
                figures::DrawPileLayoutFigure(Model(), *surface, box);
            }
            at += Mm(kPileFigureRoomMm);
        }
        // The sign of the inclinations in the row list, with or without the figure.
        TextLine(surface, Mm(8.0), at, "※杭傾斜角は杭軸から反時計回りに＋をとります。");
        at += pitch;
    }
    // The table gets a point of its own, so at still marks the table's top when the height is
    // summed below.
    graphics::Point list{Mm(8.0), at};
    const int table = piles_.PrintPileRowTable(surface, list, direction, first, last);
    if (table < 0) return table;
    return at - y + table;
}

// Measures candidate runs with the writer and no surface. The zero chapter and section numbers do
// no harm, because the writer ignores both.
RowRun DesignConditionSections::NextPileRowRun(int y, int direction, int first, bool firstOnPage) {
    const int count = Model().GetPileArrangement().GetRowCount(direction);
    const auto height = [&](int a, int b) {
        return PrintPileLayoutSection(nullptr, y, 0, 0, direction, a, b, firstOnPage);
    };
    // A direction without rows is measured as the range 0 to -1 and makes one run; with first
    // above 0 the answer is Done, so that run is not repeated.
    if (count == 0) {
        if (first > 0) return RowRun::Done();
        return FitEmptyRun(Page(), y, firstOnPage, [&] { return height(0, -1); });
    }
    return FitRowRun(Page(), y, first, count - 1, firstOnPage, height);
}

// Answers 0 without the detail switch, so callers can add the result unconditionally. The room is
// 48 mm for a 45 mm figure. The figure code has its own value for the column; other members are
// passed on unchanged.
int DesignConditionSections::EarthFigure(graphics::DrawingSurface* surface, int y, int member, int level1) const {
    if (!Detailed(kDesignConditionsChapter)) return 0;
    if (surface) {
        graphics::Rect area{Mm(8.0), y, Mm(8.0) + Mm(kEarthFigureWidthMm), y + Mm(kEarthFigureHeightMm)};
        Page().ToPageRect(area);
        const graphics::Size size{area.right - area.left, area.bottom - area.top};
        const graphics::SurfaceStateKeeper keep(*surface);
        surface->SetPen({{0, 0, 0}, 1});
        NoteFigure(Mm(8.0), y, "段差背面土圧図");
        figures::DrawStepEarthPressureFigure(Model(), *surface,
                                             member == calc::StepPressureMember::Column ? figures::kStepFigureColumn
                                                                                        : member,
                                             level1, area, size, 0);
    }
    return Mm(kEarthFigureRoomMm);
}

// A missing data record answers -1, while 0 means that the item has nothing to print. The two must
// stay apart, because the chapter leaves out items of height 0.
int DesignConditionSections::PrintMemberEarthPressureItem(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                          int sectionNo, int item, int member, int level1,
                                                          bool firstOnPage) {
    const CEarthPressInfo* info = calc::GetStepEarthPressInfo(Model(), member, level1);
    if (info == nullptr) return -1;
    if (item == 0)
        return earthHead_.PrintEarthPressureConditions(surface, y, chapterNo, sectionNo, -1, member, level1, *info,
                                                       false, firstOnPage);
    if (calc::AreStepPressuresEntered(*info))
        return item == 1 ? PrintEarthPressureInputBlock(surface, y, member, level1, firstOnPage) : 0;
    return PrintEarthPressureDataBlock(surface, y, item, member, level1, *info, firstOnPage);
}

// Only block 1 brings the space above and the figure; blocks 2 and 3 start directly at y.
int DesignConditionSections::PrintEarthPressureDataBlock(graphics::DrawingSurface* surface, int y, int block,
                                                         int member, int level1, const CEarthPressInfo& info,
                                                         bool firstOnPage) {
    graphics::Point at{Mm(8.0), y};
    switch (block) {
    case 1: {
        const int above = Above(firstOnPage, 1);
        at.y += above;
        const int figure = EarthFigure(surface, at.y, member, level1);
        at.y += figure;
        const int table = earth_.PrintEarthPressureCoefficientTable(surface, at, member, level1, info, 0);
        // A failure is returned alone: added to the space and the figure's room, -1 would pass for
        // a valid height.
        return table < 0 ? table : table + above + figure;
    }
    case 2: return earth_.PrintBackfillSoilTable(surface, at, member, level1, info, 0);
    case 3: return earth_.PrintEarthPressureMethodTable(surface, at, member, level1, info, 0);
    default: return 0;
    }
}

int DesignConditionSections::PrintEarthPressureInputBlock(graphics::DrawingSurface* surface, int y, int member,
                                                          int level1, bool firstOnPage) {
    const int above = Above(firstOnPage);
    graphics::Point at{Mm(8.0), y + above};
    const int figure = EarthFigure(surface, at.y, member, level1);
    at.y += figure;
    const int table = earth_.PrintEnteredEarthPressureTable(surface, at, member, level1);
    return table < 0 ? table : table + above + figure;
}

// groupCount is cleared first, so the early return leaves 0 and not the caller's old value. The
// direction test also guards the index into the two-element array. A negative count is stored as
// 0. Changed loads show only after ForgetCounts.
int DesignConditionSections::DirectionCardCount(int direction, int& groupCount) const {
    groupCount = 0;
    if (Model().GetAnyloadCount() == 0 || direction < 0 || direction > 1) return 0;
    std::optional<std::pair<int, int>>& known = cardCounts_[static_cast<std::size_t>(direction)];
    if (!known) {
        int group = 0;
        const int cards = std::max(0, calc::CountDirectionListLoads(Model(), direction, 0, group));
        known = {cards, group};
    }
    groupCount = known->second;
    return known->first;
}

std::string DesignConditionSections::DirectionLine(int direction) const {
    return report::FormatText("[%s](荷重ｹｰｽ数:%dｹｰｽ)", GetDirectionName(direction, 0),
                              static_cast<int>(Model().GetCalcCaseCount(direction)));
}

// Position 0 carries the head: the space above, in direction 0 the section title, and the
// direction line. Later positions are the bare card. head sums title and line for the returned
// height.
int DesignConditionSections::PrintAnyloadCardItem(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                  int sectionNo, int direction, int loadIndex, int position,
                                                  bool firstOnPage) {
    const int pitch = Pitch();
    const int above = position == 0 ? Above(firstOnPage) : 0;
    int at = y + above;
    int head = 0;
    if (position == 0) {
        if (direction == 0) {
            head = Page().PrintSectionTitle(surface, at, chapterNo, sectionNo, kAnyloadTitle);
            at += head;
        }
        TextLine(surface, Mm(8.0), at, DirectionLine(direction));
        at += pitch;
        head += pitch;
    }
    if (loadIndex < 0) {
        TextLine(surface, Mm(8.0), at, kNoAnyload);
        return above + head + pitch;
    }
    // The helper gives the card's height without drawing, so -1 can arise only with a surface.
    // Cards are numbered from 1.
    const int card = cards_.GetAnyloadCardHeight();
    if (surface && cards_.PrintAnyloadCard(surface, {Mm(8.0), at}, card, direction, loadIndex, position + 1, false) < 0)
        return -1;
    return above + head + card;
}

// The group count is all that is wanted from DirectionCardCount. With 2 dead loads and 3
// assignments the case has 5 rows.
int DesignConditionSections::AnyloadCaseRowCount(int direction, int caseIndex) const {
    int group = 0;
    DirectionCardCount(direction, group);
    const CTarvoCalcCaseBase* calcCase = Model().GetCalcCase(direction, caseIndex);
    return calcCase ? group + static_cast<int>(calcCase->GetAssignCount()) : 0;
}

int DesignConditionSections::PrintAnyloadCaseItem(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                  int sectionNo, int direction, int caseIndex, int first, int last,
                                                  bool firstOnPage) {
    const int pitch = Pitch();
    int group = 0;
    const bool noCards = DirectionCardCount(direction, group) == 0;
    int at = y;
    // The gap stands only above a case's first row: two lines before case 0, one before later
    // cases, none at the top of a page.
    if (!firstOnPage && first == 0) at += (caseIndex == 0 ? 2 : 1) * pitch;
    // Without cards no card has brought the title and the direction line, so the first case's
    // first row brings them.
    if (first == 0 && caseIndex == 0 && noCards) {
        if (direction == 0) at += Page().PrintSectionTitle(surface, at, chapterNo, sectionNo, kAnyloadTitle);
        TextLine(surface, Mm(8.0), at, DirectionLine(direction));
        at += pitch;
    }
    graphics::Point list{Mm(8.0), at};
    const int table = anyloads_.PrintCaseAnyloadListTable(surface, list, direction, group, caseIndex, first, last);
    return table < 0 ? table : at - y + table;
}

RowRun DesignConditionSections::NextAnyloadCaseRun(int y, int direction, int caseIndex, int first, bool firstOnPage) {
    const int count = AnyloadCaseRowCount(direction, caseIndex);
    // Done needs first above 0, so a case without rows is still probed once. The minimum run below
    // is 1 for a count of 0 or 1, and 2 from two rows on.
    if (first > 0 && first >= count) return RowRun::Done();
    // Runs of two rows and more (a case of one row: that row), leaving none or three and more.
    const RowRunRule rule{std::min(2, std::max(1, count)), true};
    return FitRowRun(first, count - 1, count, Page().GetRoomBelow(y), firstOnPage, rule, [&](int a, int b) {
        return PrintAnyloadCaseItem(nullptr, y, 0, 0, direction, caseIndex, a, b, firstOnPage);
    });
}

int DesignConditionSections::PrintBeamLoadCaseBlock(graphics::DrawingSurface* surface, int y, int kind, int first,
                                                    int last, bool firstOnPage) {
    const int pitch = Pitch();
    const int above = Above(firstOnPage);
    int at = y + above;
    // A continued table repeats no title; the title's two pitches are its line and a blank one.
    if (first == 0) {
        TextLine(surface, Mm(8.0), at, kind == 0 ? "■鉛直方向の設計用荷重ケース" : "■水平方向の設計用荷重ケース");
        at += 2 * pitch;
    }
    graphics::Point list{Mm(8.0), at};
    const int table = cases_.PrintBeamLoadCaseTable(surface, list, kind, first, last);
    return table < 0 ? table : at - y + table;
}

// Here kAnyRun stands where the arbitrary loads use a minimum run. Row 0 is probed even for a kind
// without cases.
RowRun DesignConditionSections::NextBeamLoadCaseRun(int y, int kind, int first, bool firstOnPage) {
    const int count = static_cast<int>(Model().GetBeamInfo().GetCalcCaseCount(kind));
    if (first > 0 && first >= count) return RowRun::Done();
    return FitRowRun(first, count - 1, count, Page().GetRoomBelow(y), firstOnPage, kAnyRun, [&](int a, int b) {
        return PrintBeamLoadCaseBlock(nullptr, y, kind, a, b, firstOnPage);
    });
}

}  // namespace pier
