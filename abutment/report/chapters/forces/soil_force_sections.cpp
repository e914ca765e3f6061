/*
 * Prints the force sections made up of blocks: body weight, backfill, surcharge soil and buoyancy,
 * each cut into numbered items. A section method checks whether its item applies, runs the
 * calculation of the item's group, and stores the results in the table callback of an Item.
 * PrintItem then places gap, headings and labels, calls the callback and returns the height of the
 * whole. The calculations leave their parts in body blocks of the model that the groups share, so
 * the parts are copied after each run. Calculations run in the measuring pass as well, since they
 * decide whether an item prints.
 */
#include "abutment/report/chapters/forces/soil_force_sections.h"

#include "abutment/calc/blocks/body_blocks.h"
#include "abutment/calc/blocks/soil_blocks.h"
#include "abutment/calc/earth/earth_press_tables.h"
#include "abutment/calc/loads/buoyancy_forces.h"
#include "abutment/calc/loads/model_block_forces.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/tolerances.h"
#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/report_tables.h"
#include "common/model/soil/water_level_info.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/text/report_text.h"

#include <array>
#include <functional>
#include <vector>

namespace abutment {

namespace {

// The forces of one group of parts and the parts its calculation left in the model's slots.
struct SoilPartGroup {
    CForceList forces;
    std::vector<CForceTotal> parts;
};

// Reads the parts directly after the calculation, because the groups share the model's body
// blocks: with another calculation in between, the list would no longer belong to these forces.
// The result holds its own copy, so several groups can be kept side by side.
template <class Calculation>
SoilPartGroup RunSoilPartGroup(CTarvoACalc& model, Calculation&& calculation) {
    SoilPartGroup group;
    calculation(group.forces);
    group.parts = report::ForceTables::ListedParts(model.GetBodyBlocks());
    return group;
}

// The index is not checked and must be below kUnitWeightCount.
double SoilUnitWeight(const CTarvoACalc& model, int index) {
    std::array<double, CTarvoACalc::kUnitWeightCount> weights{};
    model.GetUnitWeights(weights);
    return weights[static_cast<std::size_t>(index)];
}

// The coefficients lie in pairs, direction 0 before direction 1, so pair 2 in direction 1 reads
// element 2·2 + 1 = 5.
double SoilSeismicCoefficient(const CTarvoACalc& model, CTarvoACalc::SeismicPairIndex pair, int direction) {
    std::array<double, CTarvoACalc::kSeismicCoefficientCount> kh{};
    model.GetSeismicCoefficients(kh);
    return kh[static_cast<std::size_t>(pair) * 2 + (direction != 0 ? 1 : 0)];
}

// A deduction is carried by the flag and the value keeps its own sign; negating the value as well
// would count the deduction twice.
report::CForceTerm SoilTerm(double value, bool deducted) {
    report::CForceTerm term;
    term.m_nSubtract = deducted ? 1 : 0;
    term.m_dValue = value;
    return term;
}

// One totals row over the groups with a positive V, the deducted ones marked.
struct SoilTotalsGroup {
    // Read just while SoilTotalsRow runs, so callers may pass addresses of local force lists; the
    // finished row holds copied values.
    const CForceList* forces;
    bool deducted;
};

// The test is on V whichever quantity the row shows, so the V, Mx, H and My rows built from the
// same groups list the same terms. With V of wall 100, footing 80 and deduction 0, each row has
// two terms, even if one of the moments is zero.
report::ForceTables::TotalsRow SoilTotalsRow(int kind, std::initializer_list<SoilTotalsGroup> groups) {
    report::ForceTables::TotalsRow row;
    row.kind = kind;
    for (const SoilTotalsGroup& g : groups) {
        if (g.forces->m_dV <= 0.0) continue;
        const double value = kind == report::ForceTables::kSumV    ? g.forces->m_dV
                             : kind == report::ForceTables::kSumMx ? g.forces->m_dMx
                             : kind == report::ForceTables::kSumH  ? g.forces->m_dH
                                                                   : g.forces->m_dMy;
        row.terms.push_back(SoilTerm(value, g.deducted));
    }
    return row;
}

}  // namespace

// What one item prints around its table: headings, labels, the gap above it and the table itself
// (which, drawn, moves the position down by the height it returns).
struct SoilForceSections::Item {
    const char* title = "";
    bool chapterHeading = false;
    bool heading = false;
    bool directionLabel = false;
    int direction = 0;
    // Line pitches taken by the direction label: 1 puts the next text directly below it, 2 leaves
    // a blank line, as buoyancy does before its state label.
    int directionLines = 1;
    std::string stateLabel;
    std::string groupLabel;
    // Blank line pitches above the item; skipped at the top of a page and for an item that brings
    // the section heading.
    int gap = 2;
    // Callbacks capture their data by value, since locals of a switch case have ended by the time
    // PrintItem calls them.
    std::function<int(graphics::DrawingSurface*, graphics::Point&)> table;
};

SoilForceSections::SoilForceSections(AbutmentReportContext& context)
    : report::ForceTables(context), abutment_(context) {}

int SoilForceSections::CaseCount(int direction) const {
    return abutment_.Model().GetCalcCases().GetCalcCaseCount(direction);
}

// One case with inertia is enough for the direction's force tables to take the combined form with
// horizontal forces.
bool SoilForceSections::HasInertiaCases(int direction) const {
    const CalcCaseLists& cases = abutment_.Model().GetCalcCases();
    for (int c = 0; c < cases.GetCalcCaseCount(direction); ++c)
        if (cases.GetCalcCase(direction, c)->m_inertiaDirection != CaseInertiaDirection::None) return true;
    return false;
}

// Mode 0 prints the two formula lines; another mode adds a blank line and the sign note, 4 lines
// in all. Drawing moves the position down by the returned height, while measuring leaves it
// untouched, so a measuring caller has to add the height itself.
int SoilForceSections::PrintVolumeFormulaNotes(graphics::DrawingSurface* surface, graphics::Point& position,
                                                 int mode) {
    const int lines = mode != 0 ? 4 : 2;
    const int pitch = Pitch();
    if (!surface) return lines * pitch;
    const int x = position.x;
    int y = position.y;
    // Both formulas start at this x, set by the width of the first label plus 2 mm, so they line
    // up.
    const int c = x + TextWidth(*surface, "直方体(□)") + Mm(2.0);
    TextLine(surface, x, y, "直方体(□)");
    TextLine(surface, c, y, ":V=H･B･L･γ");
    y += pitch;
    TextLine(surface, x, y, "三角柱(△)");
    TextLine(surface, c, y, ":V=1/2･H･B･L･γ");
    y += pitch;
    if (mode != 0) {
        y += pitch;
        const char* note = mode == 2   ? "※モーメントは反時計回りを＋とする。"
                           : mode == 3 ? "※モーメントは竪壁前面側が圧縮となる方向を＋とする。"
                                       : "※モーメントは時計回りを＋とする。";
        TextLine(surface, x, y, note);
        y += pitch;
    }
    position.y = y;
    return lines * pitch;
}

// Walks down from y in the same steps with or without a surface, so both passes get the same
// height. The order is gap or headings, direction label, state label, group caption, table.
int SoilForceSections::PrintItem(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                 const Item& item, int firstOnPage) {
    const report::ReportPage& page = Page();
    const int pitch = Pitch();
    graphics::Point p{Mm(8.0), y};
    // A heading item adds no gap of its own.
    if (firstOnPage == 0 && !item.heading) p.y += item.gap * pitch;
    if (item.heading) {
        if (item.chapterHeading)
            p.y += page.PrintChapterTitle(surface, p.y, chapterNumber, GetReportChapterName(2, 1)) + pitch;
        p.y += page.PrintSectionTitle(surface, p.y, chapterNumber, section, item.title) + pitch;
        const int notes = PrintVolumeFormulaNotes(surface, p, 0);
        // The notes have already moved p when drawn; adding their height then too would shift the
        // rest of the item and break the match with the measured height.
        if (!surface) p.y += notes;
        p.y += pitch;
    }
    if (item.directionLabel) {
        TextLine(surface, p.x, p.y, report::FormatText("[%s]", GetDirectionName(item.direction, 0)));
        p.y += item.directionLines * pitch;
    }
    if (!item.stateLabel.empty()) {
        TextLine(surface, p.x, p.y, item.stateLabel);
        p.y += 2 * pitch;
    }
    if (!item.groupLabel.empty()) {
        // The caption gets a copy of the position, so whatever it does to it, the item moves on by
        // exactly one pitch.
        graphics::Point label = p;
        PrintBracketCaption(surface, label, item.groupLabel);
        p.y += pitch;
    }
    // Taken before the table is called, because a drawn table moves p and its height would
    // otherwise be counted twice.
    const int above = p.y - y;
    const int table = item.table(surface, p);
    // Zero or a negative result is returned without the height above, so the caller still sees
    // "nothing to print" or an error rather than a positive height.
    if (table <= 0) return table;
    return above + table;
}

// Items 0 and 1 are the wall, 2 and 3 the footing, 4 and 5 the deduction, each as a volume table
// followed by a force table; the item after them is the totals. An item whose group has no
// positive V returns 0.
int SoilForceSections::PrintBodyWeightForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                             int direction, int item, int firstOnPage) {
    if (item < 0 || item >= kBodyItemCount || CaseCount(direction) == 0) return 0;
    CTarvoACalc& model = abutment_.Model();
    const int d = direction;
    const int mode = HasInertiaCases(d) ? kCombined : kVertical;
    const auto wall = [&] {
        return RunSoilPartGroup(model, [&](CForceList& f) { calc::CalcWallWeightForces(model, d, f, -1.0, 0); });
    };
    const auto footing = [&] {
        return RunSoilPartGroup(model, [&](CForceList& f) { calc::CalcFootingPartWeight(model, d, f); });
    };
    const auto deduction = [&] {
        return RunSoilPartGroup(model, [&](CForceList& f) { calc::CalcFootingDeductionWeight(model, d, f); });
    };

    Item it;
    it.title = kBodyTitle;
    it.chapterHeading = true;
    it.direction = d;
    SoilPartGroup group;
    const char* caption = "";
    double gamma = 0.0;
    double kh = 0.0;
    switch (item) {
    case 0:
    case 1:
        group = wall();
        it.heading = item == 0;
        caption = "竪壁部";
        gamma = SoilUnitWeight(model, CTarvoACalc::kWeightWallConcrete);
        kh = SoilSeismicCoefficient(model, CTarvoACalc::kPairWallConcrete, d);
        break;
    case 2:
    case 3: {
        // The wall is calculated again just to see whether it printed: without wall weight, item 0
        // returns 0 and the footing's volume table has to open the section. Its result is separate
        // from group, so the footing's run does not disturb it.
        const SoilPartGroup w = wall();
        group = footing();
        it.heading = item == 2 && w.forces.m_dV <= 0.0;
        caption = "底版部";
        gamma = SoilUnitWeight(model, CTarvoACalc::kWeightFootingConcrete);
        kh = SoilSeismicCoefficient(model, CTarvoACalc::kPairFootingConcrete, d);
        break;
    }
    case 4:
    case 5:
        group = deduction();
        caption = "控除部";
        gamma = SoilUnitWeight(model, CTarvoACalc::kWeightFootingConcrete);
        kh = SoilSeismicCoefficient(model, CTarvoACalc::kPairFootingConcrete, d);
        break;
    default: {
        const CForceList w = wall().forces;
        const CForceList f = footing().forces;
        const CForceList x = deduction().forces;
        // The deduction goes in as a marked term. H and My rows are added just in the combined
        // mode, in step with the columns of the force tables above.
        std::vector<TotalsRow> rows{SoilTotalsRow(kSumV, {{&w, false}, {&f, false}, {&x, true}}),
                                    SoilTotalsRow(kSumMx, {{&w, false}, {&f, false}, {&x, true}})};
        if (mode == kCombined) {
            rows.push_back(SoilTotalsRow(kSumH, {{&w, false}, {&f, false}, {&x, true}}));
            rows.push_back(SoilTotalsRow(kSumMy, {{&w, false}, {&f, false}, {&x, true}}));
        }
        // The callback moves the position by the height of the block itself, as Item requires of a
        // drawn table.
        it.table = [this, rows](graphics::DrawingSurface* s, graphics::Point& p) {
            const int h = PrintTotalsBlock(s, p, rows);
            if (s) p.y += h;
            return h;
        };
        // Returns here because the checks below look at group, which stays empty for the totals.
        return PrintItem(surface, y, chapterNumber, section, it, firstOnPage);
    }
    }
    if (group.forces.m_dV <= 0.0) return 0;
    // The label must copy the heading flag before the next line clears it: direction 1 after a
    // direction 0 with cases drops the title and formula notes but still prints its "[direction]".
    it.directionLabel = it.heading;
    if (d == 1 && CaseCount(0) > 0) it.heading = false;
    const bool partTable = item % 2 == 0;
    // A force table stays one line below the volume table it belongs to, while a new group starts
    // two lines down.
    it.gap = partTable ? 2 : 1;
    const auto parts = group.parts;
    if (partTable)
        it.table = [this, parts, caption, gamma](graphics::DrawingSurface* s, graphics::Point& p) {
            return PrintBodyVolumeTable(s, p, parts, caption, gamma, kRectangularParts, kAlikeWidths);
        };
    else
        it.table = [this, parts, kh, mode](graphics::DrawingSurface* s, graphics::Point& p) {
            return PrintBodyWeightForceTable(s, p, parts, kh, mode, kAlikeWidths);
        };
    return PrintItem(surface, y, chapterNumber, section, it, firstOnPage);
}

// Item 0 is the volume table and opens the section; a later item is the force table of the same
// parts. Both repeat the calculation, so items can be measured or printed independently of each
// other.
int SoilForceSections::PrintBackfillForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                           int direction, int item, int firstOnPage) {
    if (item < 0 || item >= kBackfillItemCount || CaseCount(direction) == 0) return 0;
    CTarvoACalc& model = abutment_.Model();
    const int d = direction;
    const SoilPartGroup group =
        RunSoilPartGroup(model, [&](CForceList& f) { calc::CalcBackfillForces(model, d, f); });
    // Backfill is dropped below the load tolerance, not just at zero.
    if (group.forces.m_dV < tolerance::kLoad) return 0;
    Item it;
    it.title = kBackfillTitle;
    it.direction = d;
    it.heading = item == 0;
    it.directionLabel = it.heading;
    if (d == 1 && CaseCount(0) > 0) it.heading = false;
    it.gap = item == 0 ? 2 : 1;
    const auto parts = group.parts;
    if (item == 0) {
        const double gamma = SoilUnitWeight(model, CTarvoACalc::kWeightBackfill);
        it.table = [this, parts, gamma](graphics::DrawingSurface* s, graphics::Point& p) {
            return PrintBodyVolumeTable(s, p, parts, "", gamma, kRectangularParts, kAlikeWidths);
        };
    } else {
        const double kh = SoilSeismicCoefficient(model, CTarvoACalc::kPairBackfill, d);
        const int mode = HasInertiaCases(d) ? kCombined : kVertical;
        it.table = [this, parts, kh, mode](graphics::DrawingSurface* s, graphics::Point& p) {
            return PrintBodyWeightForceTable(s, p, parts, kh, mode, kAlikeWidths);
        };
    }
    return PrintItem(surface, y, chapterNumber, section, it, firstOnPage);
}

// Two groups of seven items: 0 to 6 for the vertical forces, from 7 on for the inertia forces.
// Within a group, 0 and 1 are the gross soil, 2 and 3 the deduction for wall and backfill, 4 and 5
// the deduction for the footing, 6 the totals. Item 9 is 9 % 7 = 2 in the second group: the volume
// table of the wall deduction for the horizontal forces.
int SoilForceSections::PrintSurchargeSoilForces(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                int section, int direction, int item, int firstOnPage) {
    if (item < 0 || item >= kSurchargeItemCount || CaseCount(direction) == 0) return 0;
    CTarvoACalc& model = abutment_.Model();
    const int d = direction;
    const double kh = SoilSeismicCoefficient(model, CTarvoACalc::kPairSurchargeSoil, d);
    const bool inertiaGroup = item >= 7;
    // The inertia group needs all three: a case with inertia, a coefficient above the tolerance
    // and the soil block's inertia flag. If one is absent, its seven items return 0 and just the
    // vertical group prints.
    if (inertiaGroup && !(HasInertiaCases(d) && kh > tolerance::kFactor && model.GetSoilBlock().m_nInertia != 0)) return 0;
    const double gamma = SoilUnitWeight(model, CTarvoACalc::kWeightSurchargeSoil);
    // The same level goes into the gross soil and both deductions; with different levels the
    // deductions would not belong to the gross volume they are taken from.
    const double level = inertiaGroup ? calc::GetSecondSoilTopLevel(model) : -1.0;
    const auto soil = [&] {
        return RunSoilPartGroup(model, [&](CForceList& f) { calc::CalcSurchargeGrossForces(model, d, gamma, level, f); });
    };
    const auto overWall = [&] {
        return RunSoilPartGroup(
            model, [&](CForceList& f) { calc::CalcSurchargeSoilForce(model, 1, d, -1.0, gamma, level, f); });
    };
    const auto overFooting = [&] {
        return RunSoilPartGroup(model,
                                [&](CForceList& f) { calc::CalcSurchargeFootingPart(model, d, gamma, level, f); });
    };
    const int k = item % 7;  // the item within its group
    // The gross soil is calculated first for each item, since without it no deduction or total may
    // print. Items 0 and 1 and the totals go on to use this result.
    SoilPartGroup group = soil();
    if (group.forces.m_dV <= 0.0) return 0;

    Item it;
    it.title = kSurchargeTitle;
    it.direction = d;
    // The inertia group brings no heading, because just item 0 opens the section.
    it.heading = item == 0;
    it.directionLabel = it.heading;
    if (d == 1 && CaseCount(0) > 0) it.heading = false;
    if (k == 6) {
        const CForceList s = group.forces;
        const CForceList w = overWall().forces;
        const CForceList f = overFooting().forces;
        // The inertia totals show H and My, the vertical ones V and Mx. In both, a group takes
        // part when its V is positive.
        const int first = inertiaGroup ? kSumH : kSumV;
        const int second = inertiaGroup ? kSumMy : kSumMx;
        const std::vector<TotalsRow> rows{SoilTotalsRow(first, {{&s, false}, {&w, true}, {&f, true}}),
                                          SoilTotalsRow(second, {{&s, false}, {&w, true}, {&f, true}})};
        it.table = [this, rows](graphics::DrawingSurface* surf, graphics::Point& p) {
            const int h = PrintTotalsBlock(surf, p, rows);
            if (surf) p.y += h;
            return h;
        };
        return PrintItem(surface, y, chapterNumber, section, it, firstOnPage);
    }
    const char* caption = inertiaGroup ? "水平力" : "鉛直力";
    if (k == 2 || k == 3) {
        group = overWall();
        caption = "控除:竪壁・裏込め土部";
    } else if (k == 4 || k == 5) {
        group = overFooting();
        caption = "控除:底版部";
    }
    // Tested again because group may now hold a deduction: with gross soil present but nothing
    // over the footing, items 4 and 5 return 0.
    if (group.forces.m_dV <= 0.0) return 0;
    const bool partTable = k % 2 == 0;
    it.gap = partTable ? 2 : 1;
    const auto parts = group.parts;
    const int mode = inertiaGroup ? kSeismic : kVertical;
    if (partTable)
        it.table = [this, parts, caption, gamma](graphics::DrawingSurface* s, graphics::Point& p) {
            return PrintBodyVolumeTable(s, p, parts, caption, gamma, kRectangularParts, kAlikeWidths);
        };
    else
        it.table = [this, parts, kh, mode](graphics::DrawingSurface* s, graphics::Point& p) {
            return PrintBodyWeightForceTable(s, p, parts, kh, mode, kAlikeWidths);
        };
    return PrintItem(surface, y, chapterNumber, section, it, firstOnPage);
}

// Prints one item of a direction and load state. Items 0 to 6 are the body (wall, footing,
// deduction, totals), 7 and 8 the backfill, 9 to 15 the surcharge soil with its deductions and
// totals, and later ones the summary. Nothing prints when the state has no case in the direction
// or its water level is not above zero.
int SoilForceSections::PrintBuoyancyForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                           int direction, int state, int item, int firstOnPage) {
    if (item < 0 || item >= kBuoyancyItemCount || CaseCount(direction) == 0) return 0;
    CTarvoACalc& model = abutment_.Model();
    const int d = direction;
    if (!calc::AnyFlagInTable(model, d, state, -1)) return 0;
    CWaterLevelInfo water;
    model.GetWaterLevel(water, state);
    const double hw = water.m_dHw;
    if (hw <= 0.0) return 0;
    const double gammaW = SoilUnitWeight(model, CTarvoACalc::kWeightWater);
    // The uplift of soil uses the difference of two neighbouring entries of the unit weight table:
    // entries 19.0 and 10.0 give 9.0. The body uses the unit weight of water instead.
    const double gammaB = SoilUnitWeight(model, CTarvoACalc::kWeightBackfill) -
                          SoilUnitWeight(model, CTarvoACalc::kWeightBackfill + 1);
    const double gammaS = SoilUnitWeight(model, CTarvoACalc::kWeightSurchargeSoil) -
                          SoilUnitWeight(model, CTarvoACalc::kWeightSurchargeSoil + 1);
    calc::ModelBlockForces blocks(model);
    const auto group = [&](auto sum) { return RunSoilPartGroup(model, sum); };
    const auto wall = [&] { return group([&](CForceList& f) { blocks.SumWallBlocks(d, hw, gammaW, f); }); };
    const auto footing = [&] { return group([&](CForceList& f) { blocks.SumFootingTopBlocks(d, hw, gammaW, f); }); };
    const auto deduction = [&] {
        return group([&](CForceList& f) { blocks.SumStepUndersideBlocks(d, hw, gammaW, f); });
    };
    const auto backfill = [&] { return group([&](CForceList& f) { blocks.SumBackfillBlocks(d, hw, gammaB, f); }); };
    const auto soil = [&] { return group([&](CForceList& f) { blocks.SumSurchargeGross(d, hw, gammaS, f); }); };
    const auto overWall = [&] {
        return group([&](CForceList& f) { blocks.SumSurchargeOverWallAndBackfill(d, hw, gammaS, f); });
    };
    const auto overFooting = [&] {
        return group([&](CForceList& f) { blocks.SumSurchargeFootingPart(d, hw, gammaS, f); });
    };
    // Yields the surcharge's net force without a part list, which is enough for the gate of items
    // 9 to 15 and for the summary.
    const auto net = [&] {
        CForceList out;
        calc::CalcSurchargeBuoyancy(model, blocks, d, water, out);
        return out;
    };
    const bool wallBelow = calc::IsWallFootSubmerged(model, hw) != 0;

    // Gates and the item that opens the (direction, state) block.
    bool opens = false;
    // The block is opened by the first item that prints: item 0 when the water reaches the wall,
    // otherwise item 2, as items 0 and 1 then return 0. The two conditions exclude each other, so
    // the state label cannot appear twice.
    if (item <= 1) {
        if (!wallBelow) return 0;
        opens = item == 0;
    } else if (item == 2) {
        opens = !wallBelow;
    } else if (item == 7 || item == 8) {
        if (backfill().forces.m_dV <= 0.0) return 0;
    } else if (item >= 9 && item <= 15) {
        if (net().m_dV <= 0.0) return 0;
    }

    Item it;
    it.title = kBuoyancyTitle;
    it.direction = d;
    it.directionLines = 2;
    if (opens) {
        // Whichever item opens the block brings this label; the conditions below affect just the
        // title and the direction label.
        it.stateLabel = report::FormatText("■%s (Hw=%8.3f m)", GetLoadStateName(state, 1), hw);
        it.heading = true;
        it.directionLabel = true;
        if (state == 1 && calc::AnyFlagInTable(model, d, 0, -1)) {
            it.heading = false;
            it.directionLabel = false;
        } else if (d == 1 && calc::HasBuoyancyCase(model, 0)) {
            it.heading = false;
        }
    }
    // Listed by number because parity does not work here: the totals at item 6 shift the order, so
    // force tables are odd up to 5 and even from 8 on.
    static constexpr int kForceTableItems[] = {1, 3, 5, 8, 10, 12, 14};
    it.gap = std::find(std::begin(kForceTableItems), std::end(kForceTableItems), item) != std::end(kForceTableItems) ? 1 : 2;

    // This and the two builders below return callbacks that own copies of their rows or parts, so
    // temporary groups such as wall() can be passed in directly.
    const auto totalsTable = [this](std::vector<TotalsRow> rows) {
        return [this, rows](graphics::DrawingSurface* s, graphics::Point& p) {
            const int h = PrintTotalsBlock(s, p, rows);
            if (s) p.y += h;
            return h;
        };
    };
    const auto partTable = [this](const SoilPartGroup& g, const char* caption, double gamma) {
        const auto parts = g.parts;
        return [this, parts, caption, gamma](graphics::DrawingSurface* s, graphics::Point& p) {
            return PrintBodyVolumeTable(s, p, parts, caption, gamma, kRectangularParts, kAlikeWidths);
        };
    };
    const auto forceTable = [this](const SoilPartGroup& g) {
        const auto parts = g.parts;
        return [this, parts](graphics::DrawingSurface* s, graphics::Point& p) {
            // Coefficient 0 and the vertical mode, because buoyancy brings V and Mx but no inertia
            // forces.
            return PrintBodyWeightForceTable(s, p, parts, 0.0, kVertical, kAlikeWidths);
        };
    };
    switch (item) {
    case 0: it.groupLabel = it.stateLabel.empty() ? "" : "躯体の浮力"; it.table = partTable(wall(), "竪壁部", gammaW); break;
    case 1: it.table = forceTable(wall()); break;
    // The footing carries the body's group caption just when it opens the block; otherwise item 0
    // has printed it. The state label is filled for an opening item alone and so serves as the
    // test.
    case 2: it.groupLabel = it.stateLabel.empty() ? "" : "躯体の浮力"; it.table = partTable(footing(), "底版部", gammaW); break;
    case 3: it.table = forceTable(footing()); break;
    case 4: it.table = partTable(deduction(), "控除:底版部", gammaW); break;
    case 5: it.table = forceTable(deduction()); break;
    case 6: {
        const CForceList w = wall().forces;
        const CForceList f = footing().forces;
        const CForceList x = deduction().forces;
        it.table = totalsTable({SoilTotalsRow(kSumV, {{&w, false}, {&f, false}, {&x, true}}),
                                SoilTotalsRow(kSumMx, {{&w, false}, {&f, false}, {&x, true}})});
        break;
    }
    case 7: it.groupLabel = "裏込め土の浮力"; it.table = partTable(backfill(), "", gammaB); break;
    case 8: it.table = forceTable(backfill()); break;
    case 9: it.groupLabel = "上載土の浮力"; it.table = partTable(soil(), "上載土部", gammaS); break;
    case 10: it.table = forceTable(soil()); break;
    case 11: it.table = partTable(overWall(), "控除:竪壁・裏込め土部", gammaS); break;
    case 12: it.table = forceTable(overWall()); break;
    case 13: it.table = partTable(overFooting(), "控除:底版部", gammaS); break;
    case 14: it.table = forceTable(overFooting()); break;
    case 15: {
        const CForceList s = soil().forces;
        const CForceList w = overWall().forces;
        const CForceList f = overFooting().forces;
        // The totals show the gross soil and the two deductions as separate terms, whereas the
        // gate above and the summary use the net value.
        it.table = totalsTable({SoilTotalsRow(kSumV, {{&s, false}, {&w, true}, {&f, true}}),
                                SoilTotalsRow(kSumMx, {{&s, false}, {&w, true}, {&f, true}})});
        break;
    }
    default: {
        // The summary: the body, the backfill and the surcharge soil, each while its V is positive.
        CForceList body = wall().forces;
        // The summary takes the body as one net value: with V of wall 300, footing 200 and
        // deduction 50 it enters as 450.
        body.Add(footing().forces);
        body.Subtract(deduction().forces);
        const CForceList fill = backfill().forces;
        const CForceList top = net();
        std::vector<report::CForceTerm> v;
        std::vector<report::CForceTerm> mx;
        // Adds to both lists or to neither, so term i of v and term i of mx belong to the same
        // part. The name is set on the V term alone. A part without positive V is left out even if
        // its moment is not zero.
        const auto row = [&](const char* label, const CForceList& f) {
            if (f.m_dV <= 0.0) return;
            report::CForceTerm term = SoilTerm(f.m_dV, false);
            term.m_strText = label;
            v.push_back(term);
            mx.push_back(SoilTerm(f.m_dMx, false));
        };
        row("躯体", body);
        row("裏込め土", fill);
        row("上載土", top);
        it.groupLabel = "浮力による作用力集計";
        it.table = [this, v, mx](graphics::DrawingSurface* s, graphics::Point& p) {
            return PrintVerticalForceTotals(s, p, v, mx);
        };
        break;
    }
    }
    return PrintItem(surface, y, chapterNumber, section, it, firstOnPage);
}

}  // namespace abutment
