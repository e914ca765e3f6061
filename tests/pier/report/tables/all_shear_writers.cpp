// The shear write-up blocks and the shear and level-2 case tables, called as the member chapters
// call them on the fixture's checked members.

#include "pier/report/tables/all_writers.h"

#include "common/model/globals.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/positions/level2_check_roots.h"
#include "common/rc/positions/shear_check_position.h"
#include "common/report/layout/report_page.h"
#include "pier/model/beam/beam_moment_root.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>

namespace report_test {

// Appends the shear and level-2 calls to the list that Calls() is filling, so the earlier entries
// keep their places. The write-ups that need no result come first, then the footing loops, the
// column and the cap beam. The result tables are added only where the model has results for them,
// so the length of the list depends on the model. The closures hold this and raw pointers into the
// model, so they must run while this object stays in place and the model keeps those objects.
void AllWriters::AddShearCalls(std::vector<WriterCall>& calls) {
    using graphics::DrawingSurface;
    using graphics::Point;
    pier::CTarvoPCalc& model = context_.Model();
    const int pitch = context_.Page().Metrics().linePitch;
    // The helper captures calls by reference and is used only while this function runs. The
    // writers it stores run later, so they must capture by value whatever locals they need.
    const auto add = [&](std::string name, PositionedWriter writer, YMove move) {
        calls.push_back({std::move(name), std::move(writer), move});
    };

    add("PrintShearStressFormula", [this](DrawingSurface* s, Point& p) { return shear.PrintShearStressFormula(s, p, true); },
        YMove::ByHeight());
    add("PrintEffectiveHeightShear", [this](DrawingSurface* s, Point& p) { return shear.PrintEffectiveHeightShear(s, p); },
        YMove::ByHeight());
    add("PrintEffectiveHeightShearLegend",
        [this](DrawingSurface* s, Point& p) { return shear.PrintEffectiveHeightShearLegend(s, p); }, YMove::ByHeight());
    // The flag is captured by value, so each of the two entries keeps its own setting, and the
    // suffix keeps their names apart.
    for (bool axial : {false, true})
        add(std::string("PrintShearAllowableCorrection") + (axial ? " axial" : ""),
            [this, axial](DrawingSurface* s, Point& p) { return shear.PrintShearAllowableCorrection(s, p, axial); },
            YMove::ByHeight());
    add("PrintShearCapacityFormula", [this](DrawingSurface* s, Point& p) { return shear.PrintShearCapacityFormula(s, p); },
        YMove::By(6 * pitch));
    add("PrintShearCapacityLegend",
        [this](DrawingSurface* s, Point& p) { return shear.PrintShearCapacityLegend(s, p, nullptr); }, YMove::ByHeight());
    // The formula form passes no arrangement and moves y by five line pitches. The bars form of
    // the same writer further down passes the position's arrangement with only the third flag set
    // and moves y by two.
    add("PrintDiagonalTensionRebar formula", [this](DrawingSurface* s, Point& p) {
        return shear.PrintDiagonalTensionRebar(s, p, nullptr, true, true, true, true, false);
    }, YMove::By(5 * pitch));
    // The beam form sets the last flag and passes zeros for section, side and position. The
    // entries in the footing loop clear that flag and pass their real indexes.
    add("PrintBeamShearSpanIncreaseFactor",
        [this](DrawingSurface* s, Point& p) { return shear.PrintShearSpanIncreaseFactor(s, p, 0, 0, 0, true); },
        YMove::ByHeight());

    // The footing's level-1 shear positions with results, and their level-2 twins.
    for (int section = 0; section < 4; ++section)
        for (int side = 0; side < 2; ++side) {
            CShearCheckRoot* root = model.GetShearCheckRoot(section, side);
            // A section and side without a level-1 root is left here, before the level-2 lookups
            // at the end of the loop body are reached.
            if (root == nullptr) continue;
            for (std::size_t i = 0; i < root->GetPositionCount(0); ++i) {
                CRcPosition* position = root->GetPosition(static_cast<std::ptrdiff_t>(i));
                // At least one result is required, since last below would otherwise be -1.
                if (position == nullptr || position->GetResultCount() == 0) continue;
                const int index = static_cast<int>(i);
                // Inclusive index of the last case column, held to what fits on one line: 12
                // results with 8 columns per line give 7, and 3 results give 2.
                const int last = std::min(static_cast<int>(position->GetResultCount()),
                                          level2.GetInertiaCaseTableColumnsPerLine(context_.Page().MmToLogical(3.0))) -
                                 1;
                const std::string at = " section " + std::to_string(section) + " side " + std::to_string(side) +
                                       " position " + std::to_string(index);
                add("PrintShearSpanIncreaseFactor" + at, [this, section, side, index](DrawingSurface* s, Point& p) {
                    return shear.PrintShearSpanIncreaseFactor(s, p, section, side, index, false);
                }, YMove::ByHeight());
                add("PrintShearSpanLegend" + at, [this, section, side, index](DrawingSurface* s, Point& p) {
                    return shear.PrintShearSpanLegend(s, p, section, side, index);
                }, YMove::ByHeight());
                add("PrintShearSpanReductionFactor" + at, [this, section, side, index](DrawingSurface* s, Point& p) {
                    return shear.PrintShearSpanReductionFactor(s, p, section, side, index);
                }, YMove::ByHeight());
                // This entry keeps the position's pointer and dereferences it when run, while the
                // span entries above keep only the three indexes.
                add("PrintShearCapacityCheck" + at, [this, position](DrawingSurface* s, Point& p) {
                    return shear.PrintShearCapacityCheck(s, p, *position, -1);
                }, YMove::ByHeight());
                add("PrintDiagonalRebarAreaTable" + at, [this, position](DrawingSurface* s, Point& p) {
                    return shear.PrintDiagonalRebarAreaTable(s, p, *position);
                }, YMove::ByHeight());
                add("PrintDiagonalTensionRebar bars" + at, [this, position](DrawingSurface* s, Point& p) {
                    return shear.PrintDiagonalTensionRebar(s, p, position->GetShearArrangement(), false, false, true, false,
                                                           false);
                }, YMove::By(2 * pitch));
                add("PrintShearCaseTable" + at, [this, position, section, side, last](DrawingSurface* s, Point& p) {
                    return shearCases.PrintShearCaseTable(s, p, position, section, side, 0, last);
                }, YMove::NotAtAll());
            }
            CEqShearCheckRoot* eq = model.GetEqShearCheckRoot(section, side);
            if (eq != nullptr && eq->GetPositionCount(0) > 0 && eq->GetPosition(0)->GetResultCount() > 0) {
                CRcPosition* position = eq->GetPosition(0);
                // At most four case columns are asked for: 6 results give a last index of 3, and 2
                // results give 1. Only the first position is used.
                const int last = std::min(static_cast<int>(position->GetResultCount()), 4) - 1;
                add("PrintLevel2ShearCapacityTable section " + std::to_string(section) + " side " + std::to_string(side),
                    [this, position, section, side, last](DrawingSurface* s, Point& p) {
                        return level2.PrintLevel2ShearCapacityTable(s, p, position, section, side, 0, last);
                    },
                    YMove::NotAtAll());
            }
            CEqMomentCheckRoot* moments = model.GetEqMomentCheckRoot(section, side);
            if (moments != nullptr && moments->GetPositionCount(0) > 0 &&
                moments->GetPosition(0)->GetResultCount() > 0) {
                const int last = std::min(static_cast<int>(moments->GetPosition(0)->GetResultCount()), 4) - 1;
                // The side appears in the name but is not passed to the writer, because the root
                // captured here was already looked up for that side.
                add("PrintFootingYieldCheckTable section " + std::to_string(section) + " side " + std::to_string(side),
                    [this, moments, section, last](DrawingSurface* s, Point& p) {
                        return level2.PrintFootingYieldCheckTable(s, p, *moments->GetPosition(0), section, 0, last);
                    },
                    YMove::NotAtAll());
            }
        }

    // The column: shear tables of the governing cases, the base section's stress and minimum-rebar tables.
    const pier::CPierColumnInfo& column = model.GetColumnInfo();
    const int perLine = shearCases.GetCaseTableColumnsPerLine(context_.Page().MmToLogical(1.0));
    for (int direction = 0; direction < 2; ++direction) {
        if (column.GetShearCaseCount(direction) == 0) continue;
        // The numbered count of case 0 limits the columns: with 5 numbered and room for 8, the
        // table gets indexes 0 to 4.
        const int positions = std::min(perLine, column.GetShearCase(direction, 0)->m_nNumberedCount);
        // With no numbered position the direction is dropped altogether, including the
        // section-change and minimum-rebar tables below.
        if (positions <= 0) continue;
        const std::string d = " direction " + std::to_string(direction);
        add("PrintColumnShearCheckTable" + d, [this, direction, positions](DrawingSurface* s, Point& p) {
            return shearCases.PrintColumnShearCheckTable(s, p, direction, 0, 0, positions - 1);
        }, YMove::NotAtAll());
        const pier::CColumnSrListRoot* governing = column.GetGoverningShear(direction, 0);
        // m_nShearCase serves as an index into the shear cases, so a negative value has to be
        // ruled out before the lookup.
        if (governing != nullptr && governing->m_nShearCase >= 0) {
            // The count comes from the governing case rather than case 0, so it can differ from
            // positions.
            const int count = std::min(perLine, column.GetShearCase(direction, governing->m_nShearCase)->m_nNumberedCount);
            if (count > 0)
                add("PrintColumnResistingShearTable" + d, [this, direction, count](DrawingSurface* s, Point& p) {
                    return shearCases.PrintColumnResistingShearTable(s, p, direction, 0, 0, count - 1);
                }, YMove::NotAtAll());
        }
        // Here y moves by one line pitch plus 2 mm in logical units, not by the returned height.
        add("PrintColumnSectionChangeStressTable" + d, [this, direction](DrawingSurface* s, Point& p) {
            return columnCases.PrintColumnSectionChangeStressTable(s, p, direction, 0, 0, 1);
        }, YMove::By(pitch + context_.Page().MmToLogical(2.0)));
        // column is itself a reference, so capturing it by reference binds to the model's object
        // and the closure can outlive this function.
        for (int member : {0, 1})
            add("PrintColumnMinRebarTable" + d + " member " + std::to_string(member),
                [this, direction, member, &column](DrawingSurface* s, Point& p) {
                    return columnCases.PrintColumnMinRebarTable(s, p, column.m_member, direction, 0, member, 0, 1);
                },
                YMove::NotAtAll());
    }

    // The cap beam's level-2 bending table.
    const pier::CPierBeamMomentRoot* beamRoot = model.GetBeamInfo().GetMomentRoot(0, 0);
    if (beamRoot != nullptr && beamRoot->GetLevel2ResultCount() > 0) {
        // The range runs to the last level-2 result without a per-line limit: 6 results give
        // indexes 0 to 5.
        const int last = static_cast<int>(beamRoot->GetLevel2ResultCount()) - 1;
        add("PrintUltimateMomentTable", [this, beamRoot, last](DrawingSurface* s, Point& p) {
            return level2.PrintUltimateMomentTable(s, p, *beamRoot, 0, last);
        }, YMove::NotAtAll());
    }
}

}  // namespace report_test
