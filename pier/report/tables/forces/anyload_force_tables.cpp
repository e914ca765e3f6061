/*
 * Prints the pier's arbitrary-load tables through the shared table code. Both print methods take
 * the same path: they wrap the current model in a small adapter, build a shared table object from
 * the report context, that adapter and the pier's wording, hand it this writer's observer, and
 * return its result unchanged. The adapter answers the shared code's questions by forwarding them
 * to the model or to the calculation queries. Adapter and table object live for one call, so no
 * state passes from one table to the next.
 */
#include "pier/report/tables/forces/anyload_force_tables.h"

#include "common/report/forces/anyload_force_tables.h"

#include "common/model/forces/force_list.h"
#include "common/model/loads/anyload_info.h"
#include "pier/calc/loads/arbitrary_load_forces.h"
#include "pier/calc/print/force_queries.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/pier_report_context.h"

namespace pier {

namespace {

// The pier's model as the shared arbitrary-load tables ask it.
class PierAnyloadModel : public report::AnyloadForceModel {
public:
    // Keeps a reference, not a copy, so the model must outlive the adapter.
    explicit PierAnyloadModel(const CTarvoPCalc& model) : model_(model) {}
    int ListedLoad(int direction, int position, int groupCount) const override {
        // The target is fixed at StabilityOnly, so a position passed in has to be counted over
        // that same selection of loads.
        return calc::FindDirectionListLoad(model_, direction, position, groupCount, AnyloadTarget::StabilityOnly);
    }
    bool GetAnyload(CAnyloadInfo& out, int index) const override { return model_.GetAnyload(out, index) != 0; }
    const CForceTableRoot* CaseForces(int direction, int caseIndex, int footing) const override {
        // The query's pointer is passed on as it comes, null included when the case has no force
        // table.
        return calc::FindCaseForceTable(model_, direction, caseIndex, footing);
    }
    int StepDirection() const override { return model_.GetStepDirection(); }
    double MemberCentreOffset(int direction) const override { return model_.GetColumnCentreOffset(direction); }
    double FootingLength(int direction) const override { return model_.GetFootingLength(direction); }
    void LoadForce(int direction, const CAnyloadInfo& load, CForceList& out, int& bits, int atMember) const override {
        calc::ComputeArbitraryLoadForDisplay(model_, direction, load, out, bits, atMember);
    }

private:
    const CTarvoPCalc& model_;
};

constexpr report::AnyloadWords kPierAnyloadWords{0, "(柱部%s)"};

}  // namespace

// The tables both programs print (common/report/forces/anyload_force_tables.h).
int AnyloadForceTables::PrintAnyloadForceTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                               int direction, int groupCount, int load, int deadLoad,
                                               int footingBottom) {
    // Declared before `shared`, which is built from it, so the adapter is destroyed after its
    // user.
    const PierAnyloadModel model(Model());
    report::AnyloadForceTables shared(Context(), model, kPierAnyloadWords);
    shared.SetObserver(Observer());
    return shared.PrintAnyloadForceTable(surface, position, direction, groupCount, load, deadLoad, footingBottom);
}

int AnyloadForceTables::PrintCaseAnyloadTotalsTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                    int direction, int caseIndex, int first, int last,
                                                    int footingBottom) {
    const PierAnyloadModel model(Model());
    report::AnyloadForceTables shared(Context(), model, kPierAnyloadWords);
    // The table object is new in each call and has to be given the observer before it prints.
    shared.SetObserver(Observer());
    return shared.PrintCaseAnyloadTotalsTable(surface, position, direction, caseIndex, first, last, footingBottom);
}

}  // namespace pier
