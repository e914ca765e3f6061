/*
 * Answers the shared direct-foundation tables' questions about the foundation from the pier's
 * model. The overrides go through the stored context on each call and keep no copies, so a change
 * in the model shows in the next table; the context must outlive this object.
 */
#include "pier/report/tables/stability/stability_tables.h"

#include "common/model/loads/kh_info.h"
#include "pier/calc/bearing/bearing_option_names.h"
#include "pier/calc/print/report_queries.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/pier_report_context.h"

namespace pier {

StabilityTables::StabilityTables(PierReportContext& context) : report::DirectFoundationTables(context), pier_(context) {}

const CTarvoSafetyDirectInfo& StabilityTables::DirectInfo() const { return pier_.Model().GetSafetyDirectInfo(); }

bool StabilityTables::SlopeInDirection(int direction) const {
    return calc::HasSlopeInDirection(pier_.Model(), direction) != 0;
}

int StabilityTables::StepDirection() const { return pier_.Model().GetStepDirection(); }

// The same length that PrintBearingMethodTable prints as the footing dimension, so both tables
// agree.
double StabilityTables::FootingDimension(int direction) const { return pier_.Model().GetFootingLength(direction); }

double StabilityTables::GroundKh(int direction) const { return pier_.Model().GetKhInfo().GetGroundKh(direction); }

const char* StabilityTables::BearingMethodName(int method) const { return calc::BearingStandardName(method); }

}  // namespace pier
