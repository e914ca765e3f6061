/*
 * Builds the pier's source from the context first, then the shared tables on that source.
 */
#include "pier/report/tables/stability/stability_list_tables.h"

#include "pier/report/pier_report_context.h"

namespace pier {

StabilityListTables::StabilityListTables(PierReportContext& context)
    : TableWriter(context), source_(context), tables_(source_.Context(), source_) {}

}  // namespace pier
