/*
 * Forwards the chapters' queries to the document on every call and caches nothing, so a model
 * replaced by opening a document is seen at once.
 */
#include "abutment/report/abutment_report_context.h"

#include "abutment/model/document/tamsolo_doc.h"

namespace abutment {

int AbutmentReportContext::OutputMode() const { return document_.GetOutputMode(); }

int AbutmentReportContext::IsDetailedPrint(int chapter) const { return document_.IsOutputItemOn(chapter); }

CTarvoACalc& AbutmentReportContext::Model() { return document_.GetModel(); }

const CTarvoACalc& AbutmentReportContext::Model() const { return document_.GetModel(); }

}  // namespace abutment
