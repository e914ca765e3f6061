/*
 * Keeps the run's pier context beside the shared base and asks it for the model and document on
 * every call, storing neither.
 */
#include "pier/report/tables/common/table_writer.h"

#include "pier/model/document/velquin_doc.h"
#include "pier/report/pier_report_context.h"

namespace pier {

TableWriter::TableWriter(PierReportContext& context) : report::TableWriter(context), pier_(context) {}

CTarvoPCalc& TableWriter::Model() const { return pier_.Model(); }

CVelquinDoc& TableWriter::Document() const { return pier_.Document(); }

}  // namespace pier
