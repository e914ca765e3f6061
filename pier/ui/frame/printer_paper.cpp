#include "pier/ui/frame/printer_paper.h"

#include <utility>

#include "common/model/text/design_rounding.h"

namespace pier::ui {

namespace {
PrinterPaperSource& Source() {
    static PrinterPaperSource source;
    return source;
}
}  // namespace

PrinterPaperSource SetPrinterPaperSource(PrinterPaperSource source) { return std::exchange(Source(), std::move(source)); }

std::optional<PrinterPaper> ReadDefaultPrinterPaper() {
    return Source() ? Source()() : std::nullopt;
}

PaperMetrics ToPageFormatPaper(const std::optional<PrinterPaper>& printer) {
    if (!printer) return {};
    auto mm = [](double value) { return RoundDesignValue(value, 1); };
    return {mm(printer->width), mm(printer->height), mm(printer->top),
            mm(printer->bottom), mm(printer->left), mm(printer->right)};
}

}  // namespace pier::ui
