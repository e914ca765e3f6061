/*
 * Builds a list of named, ready-to-run print calls that covers the force writers over the
 * directions, items, modes, cases and loads of one model. The writers share one report context,
 * and the loop limits come from that context's model when the list is built. Nothing is printed at
 * that point: whoever runs a call passes a null surface to measure or a real one to draw. The
 * calls point back to the writers object and the model, so both must outlive the list, and results
 * or loads must be in the model before it is requested.
 */
#include "pier/report/forces/force_writers.h"

#include "common/model/loads/anyload_info.h"
#include "common/report/layout/report_page.h"
#include "pier/calc/loads/arbitrary_load_forces.h"
#include "pier/calc/print/force_queries.h"
#include "pier/model/tarvo_pcalc.h"

#include <string>

namespace report_test {

// The context is kept by reference, not copied, so it has to live longer than this object.
ForceWriters::ForceWriters(pier::PierReportContext& context)
    : bodies(context), superloads(context), anyloads(context), sums(context), notes(context), selfWeight(context),
      context_(context) {}

// The one observer goes to every writer. A writer missing here would still print, but its tables
// would not reach the dump that the tests read.
void ForceWriters::SetObserver(pier::TableObserver* observer) {
    bodies.SetObserver(observer);
    superloads.SetObserver(observer);
    anyloads.SetObserver(observer);
    sums.SetObserver(observer);
    notes.SetObserver(observer);
    selfWeight.SetObserver(observer);
}

// The list is a snapshot: cases or column results added afterwards get no calls. The contract test
// therefore adds its column base results first and asks for a new list.
std::vector<WriterCall> ForceWriters::Calls() {
    using graphics::DrawingSurface;
    using graphics::Point;
    pier::CTarvoPCalc& model = context_.Model();
    std::vector<WriterCall> calls;
    // The move tells the checker what to expect of y: NotAtAll for writers that leave it to the
    // caller, ByHeight for those that advance it by the height they return. The name identifies a
    // failing call, so it carries the loop values.
    const auto add = [&](std::string name, PositionedWriter writer, YMove move) {
        calls.push_back({std::move(name), std::move(writer), move});
    };

    for (int d = 0; d < 2; ++d) {
        const std::string dir = " direction " + std::to_string(d);
        for (int item = 0; item < pier::SelfWeightSection::kItemCount; ++item)
            for (int first = 0; first < 2; ++first)
                add("PrintSelfWeightForces" + dir + " item " + std::to_string(item) + (first ? " first" : ""),
                    [this, d, item, first](DrawingSurface* s, Point& p) {
                        return selfWeight.PrintSelfWeightForces(s, p.y, 3, 1, d, item, first);
                    },
                    YMove::NotAtAll());
        // The body tables right after a part was computed, in every layout and mode.
        for (int layout = 0; layout < 3; ++layout)
            add("PrintBodyVolumeTable" + dir + " layout " + std::to_string(layout),
                [this, &model, d, layout](DrawingSurface* s, Point& p) {
                    // The print call takes no solids, so it depends on what this calculation has
                    // just left behind; part itself is not passed on. The calculation sits inside
                    // the closure because measuring and drawing are separate runs, and other calls
                    // may compute another part in between.
                    CForceList part;
                    model.CalcBeamWeightForces(d, part, 0, 0.0);
                    return bodies.PrintBodyVolumeTable(s, p, layout == 0 ? "" : "梁部", 24.5, layout);
                },
                YMove::ByHeight());
        for (int mode = 0; mode < 3; ++mode)
            add("PrintBodyWeightForceTable" + dir + " mode " + std::to_string(mode),
                [this, &model, d, mode](DrawingSurface* s, Point& p) {
                    CForceList part;
                    // Recomputed on each run for the same reason as the beam above, here with the
                    // footing as the latest part.
                    model.CalcFootingWeightForces(d, part);
                    return bodies.PrintBodyWeightForceTable(s, p, 0.25, mode);
                },
                YMove::ByHeight());
        const int cases = static_cast<int>(model.GetCalcCaseCount(d));
        for (int c = 0; c < cases; ++c)
            for (int mode = 0; mode < 2; ++mode)
                add("PrintSuperloadForceTable" + dir + " case " + std::to_string(c) + " mode " + std::to_string(mode),
                    [this, d, c, mode](DrawingSurface* s, Point& p) {
                        return superloads.PrintSuperloadForceTable(s, p, d, c, mode);
                    },
                    YMove::ByHeight());
        int group = 0;
        // Counted per direction, and before the closures copy group, so that they carry the value
        // belonging to this direction.
        const int loads = pier::calc::CountCaseAnyloads(model, d, -1, group, AnyloadTarget::StabilityOnly);
        for (int n = 0; n < loads; ++n)
            add("PrintAnyloadForceTable" + dir + " position " + std::to_string(n),
                [this, d, group, n](DrawingSurface* s, Point& p) {
                    return anyloads.PrintAnyloadForceTable(s, p, d, group, n, 0, 1);
                },
                YMove::ByHeight());
        for (int index = 0; index < static_cast<int>(model.GetAnyloadCount()); ++index)
            add("PrintAnyloadForceTable column base" + dir + " load " + std::to_string(index),
                [this, d, index](DrawingSurface* s, Point& p) {
                    // index % 2 alternates one argument between 0 and 1 over the loads, which
                    // tries both values without doubling the calls; a model with a single load
                    // tries just 0.
                    return anyloads.PrintAnyloadForceTable(s, p, d, 0, index, index % 2, 0);
                },
                YMove::ByHeight());
        for (int footing = 0; footing < 2; ++footing) {
            // The two positions take their case counts from different places, so one can have
            // cases while the other has none; a count of 0 adds no calls.
            const int results = footing != 0 ? model.GetSafetyResultCount(d) : pier::calc::GetColumnCaseCount(model, d);
            const std::string where = footing != 0 ? " footing" : " column base";
            for (int r = 0; r < results; ++r) {
                const CForceTableRoot* table = pier::calc::FindCaseForceTable(model, d, r, footing);
                const int entries = table != nullptr ? static_cast<int>(table->GetAnyloadCount()) : 0;
                // The end stays at the last entry while the start moves, as when a long table is
                // continued: three entries give 0 to 2, 1 to 2 and 2 to 2. Without a table,
                // entries is 0 and no totals call is made, but the sum table below is still called
                // for the case.
                for (int first = 0; first < entries; ++first)
                    add("PrintCaseAnyloadTotalsTable" + where + dir + " case " + std::to_string(r) + " from " +
                            std::to_string(first),
                        [this, d, r, first, entries, footing](DrawingSurface* s, Point& p) {
                            return anyloads.PrintCaseAnyloadTotalsTable(s, p, d, r, first, entries - 1, footing);
                        },
                        YMove::ByHeight());
                add("PrintCaseForceSumTable" + where + dir + " case " + std::to_string(r),
                    [this, d, r, footing](DrawingSurface* s, Point& p) {
                        return sums.PrintCaseForceSumTable(s, p, d, r, footing);
                    },
                    YMove::ByHeight());
            }
        }
        // Direction 0 passes 1 and direction 1 passes 0, whatever the model's step direction, so
        // both wordings of the note are run: the toe of the step and the footing centre.
        add("PrintForcePositionNote" + dir,
            [this, d](DrawingSurface* s, Point& p) { return notes.PrintForcePositionNote(s, p, d, d == 0); },
            YMove::NotAtAll());
    }
    // Set 0 is the short list of formulas and set 2 the long one for circular solids. Both return
    // their height without moving y, so the caller has to advance it.
    for (int set : {0, 2})
        add("PrintVolumeFormulaNotes set " + std::to_string(set),
            [this, set](DrawingSurface* s, Point& p) { return notes.PrintVolumeFormulaNotes(s, p, set); },
            YMove::NotAtAll());
    add("PrintBracketCaption", [this](DrawingSurface* s, Point& p) { return notes.PrintBracketCaption(s, p, "橋軸方向"); },
        YMove::ByHeight());
    add("PrintBuoyancySummaryTable",
        [this](DrawingSurface* s, Point& p) {
            // The terms are literals, so positive and negative values are covered on a fixture
            // without buoyancy too.
            return superloads.PrintBuoyancySummaryTable(s, p, {{0, 120.5, "躯体"}, {0, 30.25, "上載土"}},
                                                        {{0, -240.0, "躯体"}, {0, 12.0, "上載土"}});
        },
        YMove::ByHeight());
    return calls;
}

}  // namespace report_test
