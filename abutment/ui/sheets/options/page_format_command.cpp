/*
 * Gathers a copy of the document's format, the paper, the header line metrics and the cover title
 * into one block, opens the sheet on it and commits the block's format to the model on
 * forms::kIdOk alone.
 */
#include "abutment/ui/sheets/options/page_format_command.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/abutment_names.h"
#include "common/report/pdf/header_line_measure.h"

namespace abutment::ui {

HeaderLineMetrics HeaderLineMetricsOf(const CPrintFormInfo& format, const PaperMetrics& paper, int dotsPerInch) {
    return {report::MeasureBodyFontLinesForPrinter(format, dotsPerInch).lineHeight, paper.top, paper.bottom};
}

std::string CoverTitleOf(const CTamsoloDoc& doc) {
    const std::string& title = doc.GetHeader().GetText();
    return title.empty() ? GetProgramTitle() : title;
}

bool RunPageFormatCommand(forms::FormOpener& opener, CTamsoloDoc& doc, const PaperMetrics& paper,
                          const std::function<void()>& relayout, int dotsPerInch) {
    CPrintFormInfo& format = doc.GetModel().GetPrintForm();
    // The line metrics are measured here, once, from the format as it stood before the sheet
    // opened.
    PageFormatBlock block{format, paper, HeaderLineMetricsOf(format, paper, dotsPerInch), CoverTitleOf(doc)};
    if (forms::OpenDialog(opener, kPageFormatSheet, block) != forms::kIdOk) return false;
    format.Copy(block.format);
    // OK marks the document modified even when no value differs; `relayout` may be empty.
    doc.SetModifiedFlag(true);
    if (relayout) relayout();
    return true;
}

}  // namespace abutment::ui
