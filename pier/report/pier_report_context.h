#pragma once
// What the pier report's chapters share: the report run of the tab frame (page primitives and
// geometry, page bookkeeping, the result item shown) and the pier document with its model. The tab
// frame owns one context and every chapter object; it delegates its report operations to them.
//
// A chapter class derives from report::ChapterWriter (common/report/chapter/chapter_writer.h), lives
// in pier/report/<chapter>/ and takes this context; pier/report/example/ is the one to copy.

#include "common/report/chapter/report_context.h"

namespace pier {

class CTarvoPCalc;
class CVelquinDoc;

class PierReportContext : public report::ReportContext {
public:
    explicit PierReportContext(CVelquinDoc& document) : document_(document) {}

    // The document's output mode and detail flags (its print order; always detailed in the pane).
    int OutputMode() const override;
    int IsDetailedPrint(int chapter) const override;

    CVelquinDoc& Document() { return document_; }
    const CVelquinDoc& Document() const { return document_; }
    // The model root; a load or a new document replaces it, so ask again for every run.
    CTarvoPCalc& Model();
    const CTarvoPCalc& Model() const;

private:
    CVelquinDoc& document_;
};

}  // namespace pier
