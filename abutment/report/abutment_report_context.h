#pragma once
// What the abutment report's chapters share: the report run of the print view (page primitives and
// geometry, page bookkeeping, the result item shown) and the abutment document with its model. The
// print view owns one context and the chapters (AbutmentReport); it hands its report passes to them.

#include "common/report/chapter/report_context.h"

namespace abutment {

class CTamsoloDoc;
class CTarvoACalc;

class AbutmentReportContext : public report::ReportContext {
public:
    explicit AbutmentReportContext(CTamsoloDoc& document) : document_(document) {}

    // The document's output mode (1 printing, 0 the preview, 2 the result pane).
    int OutputMode() const override;
    // CTamsoloDoc::IsOutputItemOn: the chapter's 詳細印刷 flag of the print order; 1 in the pane.
    int IsDetailedPrint(int chapter) const override;

    CTamsoloDoc& Document() { return document_; }
    const CTamsoloDoc& Document() const { return document_; }
    // The model root; opening a document replaces it, so ask again for every run.
    CTarvoACalc& Model();
    const CTarvoACalc& Model() const;

private:
    CTamsoloDoc& document_;
};

}  // namespace abutment
