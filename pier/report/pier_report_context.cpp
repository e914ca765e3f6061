/*
 * Forwards each question to the document and stores no answer, so mode, detail flags and model are
 * those of the moment.
 */
#include "pier/report/pier_report_context.h"

#include "pier/model/document/velquin_doc.h"

namespace pier {

int PierReportContext::OutputMode() const { return document_.GetOutputMode(); }

int PierReportContext::IsDetailedPrint(int chapter) const { return document_.IsDetailedPrint(chapter); }

CTarvoPCalc& PierReportContext::Model() { return document_.GetModel(); }

const CTarvoPCalc& PierReportContext::Model() const { return document_.GetModel(); }

}  // namespace pier
