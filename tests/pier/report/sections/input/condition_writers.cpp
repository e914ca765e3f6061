/*
 * Turns the section writers of one report context into a flat list of named calls, and supplies
 * the model states on which tests run them. A caller opens a fixture, applies a variant and only
 * then asks for the list, because the numbers of cases and loads are read at that moment and fixed
 * in the entries. Building the list draws nothing; an entry runs when it is called with a surface,
 * or null, and a y. The entries point back to the object that made them, so it must outlive the
 * list.
 */
#include "pier/report/sections/input/condition_writers.h"

#include "common/model/loads/calc_case_base.h"
#include "common/model/soil/surcharge_soil.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"

namespace report_test {

// The six writers share one context and so read the same model as Calls(), which takes its counts
// from there.
ConditionWriters::ConditionWriters(pier::PierReportContext& context)
    : weights(context), earth(context), cases(context), anyloads(context), body(context), beam(context),
      context_(context) {}

// Passes the observer on by hand. A writer added to the class needs its own line here, or its
// tables never reach the observer.
void ConditionWriters::SetObserver(pier::TableObserver* observer) {
    weights.SetObserver(observer);
    earth.SetObserver(observer);
    cases.SetObserver(observer);
    anyloads.SetObserver(observer);
    body.SetObserver(observer);
    beam.SetObserver(observer);
}

std::vector<SectionCall> ConditionWriters::Calls() {
    using graphics::DrawingSurface;
    pier::CTarvoPCalc& model = context_.Model();
    std::vector<SectionCall> calls;
    // The name goes with the writer into the contract check, so it has to tell apart the calls
    // that differ only in their arguments; the loops below therefore build tails such as " member
    // 3 level 1 first".
    const auto add = [&](std::string name, SectionWriter writer) { calls.push_back({std::move(name), std::move(writer)}); };
    // Everything is listed twice, since a unit has another height as the first on a page than
    // further down.
    for (const bool first : {false, true}) {
        const std::string on = first ? " first" : "";
        add("PrintUnitWeightSection" + on, [this, first](DrawingSurface* s, int y) { return weights.PrintUnitWeightSection(s, y, 1, 4, first); });
        add("PrintSeismicCoefficientSection" + on,
            [this, first](DrawingSurface* s, int y) { return weights.PrintSeismicCoefficientSection(s, y, 1, 5, first); });
        add("PrintSurchargeSoilSection" + on,
            [this, first](DrawingSurface* s, int y) { return weights.PrintSurchargeSoilSection(s, y, 1, 6, first); });
        add("PrintSurchargeInertiaBlock" + on,
            [this, first](DrawingSurface* s, int y) { return weights.PrintSurchargeInertiaBlock(s, y, first); });
        add("PrintWaterLevelSection" + on, [this, first](DrawingSurface* s, int y) { return earth.PrintWaterLevelSection(s, y, 1, 7, first); });
        for (const int member : {3, 1})
            for (const int level : {1, 0}) {
                const std::string tail = " member " + std::to_string(member) + " level " + std::to_string(level) + on;
                for (int part = 0; part < pier::WaterEarthSections::kPartCount; ++part)
                    add("PrintStepEarthPressureSection part " + std::to_string(part) + tail,
                        [this, part, member, level, first](DrawingSurface* s, int y) {
                            // The loop variables are captured by value: the entry runs long after
                            // the loops have ended.
                            return earth.PrintStepEarthPressureSection(s, y, 1, 8, 3, part, member, level, first);
                        });
                // Capturing model by reference is fine although it is a local name: it is itself a
                // reference, so the entry is bound to the context's model and not to anything that
                // ends with Calls().
                add("PrintEarthPressureConditions design" + tail, [this, &model, member, level, first](DrawingSurface* s, int y) {
                    // Fetched when the entry runs, not when the list is built, so the conditions
                    // are those of the model at that time.
                    const CEarthPressInfo* info = pier::calc::GetStepEarthPressInfo(model, member, level);
                    return earth.PrintEarthPressureConditions(s, y, 2, 5, 2, member, level, *info, false, first);
                });
            }
        for (int direction = 0; direction < 2; ++direction) {
            const int count = static_cast<int>(model.GetCalcCaseCount(direction));
            const std::string tail = " direction " + std::to_string(direction) + on;
            add("PrintLoadCaseSection all" + tail, [this, direction, first](DrawingSurface* s, int y) {
                // An end of -1 asks for the whole list; the loop below asks for the same cases one
                // by one, with start and end equal.
                return cases.PrintLoadCaseSection(s, y, 1, 9, direction, 0, -1, first);
            });
            for (int i = 0; i < count; ++i)
                add("PrintLoadCaseSection case " + std::to_string(i) + tail, [this, direction, i, first](DrawingSurface* s, int y) {
                    return cases.PrintLoadCaseSection(s, y, 1, 9, direction, i, i, first);
                });
            for (const bool inputData : {true, false}) {
                const std::string mode = inputData ? " input" : " design";
                add("PrintSuperloadSection all" + mode + tail, [this, direction, count, inputData, first](DrawingSurface* s, int y) {
                    // The end is count - 1 here, so a direction without cases passes 0 to -1.
                    return cases.PrintSuperloadSection(s, y, 1, 10, direction, 0, count - 1, inputData, first);
                });
                // Starts at 1, so case 0 is drawn only as part of the whole run. With three cases
                // each mode gets the runs 0 to 2, 1 to 1 and 2 to 2.
                for (int i = 1; i < count; ++i)
                    add("PrintSuperloadSection case " + std::to_string(i) + mode + tail,
                        [this, direction, i, inputData, first](DrawingSurface* s, int y) {
                            return cases.PrintSuperloadSection(s, y, 1, 10, direction, i, i, inputData, first);
                        });
            }
            // At least one call even without load cases, so that the section's height is checked
            // for an empty direction too.
            const int caseCount = std::max(count, 1);
            for (int c = 0; c < caseCount; ++c)
                add("PrintAnyloadAssignSection case " + std::to_string(c) + tail, [this, direction, c, first](DrawingSurface* s, int y) {
                    return anyloads.PrintAnyloadAssignSection(s, y, 1, 11, direction, c, 0, -1, first);
                });
        }
        const int loads = static_cast<int>(model.GetAnyloadCount());
        add("PrintAnyloadSection all" + on, [this, first](DrawingSurface* s, int y) { return anyloads.PrintAnyloadSection(s, y, 1, 11, 0, -1, first); });
        // Adds nothing when the model has no loads; the call above then remains as the test of the
        // empty list.
        for (int i = 0; i < loads; ++i)
            add("PrintAnyloadSection load " + std::to_string(i) + on,
                [this, i, first](DrawingSurface* s, int y) { return anyloads.PrintAnyloadSection(s, y, 1, 11, i, i, first); });
        add("PrintBodyDimensionSection" + on, [this, first](DrawingSurface* s, int y) { return body.PrintBodyDimensionSection(s, y, 1, 12, first); });
        add("PrintBeamColumnDimensions" + on, [this, first](DrawingSurface* s, int y) { return body.PrintBeamColumnDimensions(s, y, 1, 12, first); });
        add("PrintHollowDimensions" + on, [this, first](DrawingSurface* s, int y) { return body.PrintHollowDimensions(s, y, first); });
        add("PrintFootingDimensions" + on, [this, first](DrawingSurface* s, int y) { return body.PrintFootingDimensions(s, y, 1, 12, first); });
        add("PrintBeamOptionSection" + on, [this, first](DrawingSurface* s, int y) { return beam.PrintBeamOptionSection(s, y, 1, 13, 1, first); });
        add("PrintDeadLoadSteelStress" + on, [this, first](DrawingSurface* s, int y) { return beam.PrintDeadLoadSteelStress(s, y, first); });
        for (int kind = 0; kind < 2; ++kind) {
            const int count = static_cast<int>(model.GetBeamInfo().GetCalcCaseCount(kind));
            add("PrintBeamLoadCaseSection kind " + std::to_string(kind) + on, [this, kind, count, first](DrawingSurface* s, int y) {
                // As above, a kind without cases gives the run 0 to -1.
                return beam.PrintBeamLoadCaseSection(s, y, 1, 13, 3, kind, 0, count - 1, first);
            });
        }
    }
    return calls;
}

void SetDetailedPrint(pier::CVelquinDoc& document, int detailed) {
    for (int chapter : {0, 1}) document.GetModel().GetPrintOrder().GetRecord(chapter)->m_bDetail = detailed;
}

// The PDF test picks variants by their position (1 and 3), so the order is fixed and a new variant
// belongs at the end.
std::vector<ModelVariant> ModelVariants() {
    using pier::CTarvoPCalc;
    return {
        {"as saved", [](CTarvoPCalc&) {}},
        {"sloped surcharge, limited inertia",
         [](CTarvoPCalc& model) {
             // A copy is changed and handed back; without SetSoilData the model would keep its old
             // soil. The limit of 0.75 is half the height of 1.5, so the two differ in print.
             CTarvoSoilData soil = model.GetSoilData();
             soil.m_nShape = 1;
             soil.m_nRange = 1;
             soil.m_dHd = 1.5;
             soil.m_dThetaD = 12.5;
             soil.m_nSeismicInertia = 2;
             soil.m_dHdLimit = 0.75;
             model.SetSoilData(soil);
         }},
        {"surcharge of constant height",
         [](CTarvoPCalc& model) {
             // Slope angle, range and limit are not set here and stay as the fixture has them.
             CTarvoSoilData soil = model.GetSoilData();
             soil.m_nShape = 2;
             soil.m_dHd = 0.8;
             soil.m_nSeismicInertia = 1;
             model.SetSoilData(soil);
         }},
        {"hollow round column, end raised, two steps",
         [](CTarvoPCalc& model) {
             pier::CTarvoBodyOption body;
             // Fills the record from the model first, so that the dimensions survive SetBodyOption
             // and only the shape is replaced. The step count of 1 means two steps.
             model.GetBodyOption(body);
             body.m_nColumnShape = 1;
             body.m_bHollow = 1;
             body.m_nTopShape = 2;
             body.m_bSymmetric = 0;
             body.m_nStepCount = 1;
             model.SetBodyOption(body);
         }},
        {"no arbitrary load, no case across",
         [](CTarvoPCalc& model) {
             model.RemoveAllAnyloads();
             std::vector<std::unique_ptr<CTarvoCalcCaseBase>> keep;
             for (int i = 0; i < static_cast<int>(model.GetCalcCaseCount(0)); ++i)
                 keep.push_back(model.GetCalcCase(0, i)->Clone());
             model.RemoveAllCalcCases();
             for (auto& c : keep) model.AddCalcCase(0, std::move(c));
         }},
    };
}

}  // namespace report_test
