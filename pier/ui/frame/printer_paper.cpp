/*
 * Keeps one replaceable paper source for the program and calls it anew on every read, so a
 * replaced source counts from the next read.
 */
#include "pier/ui/frame/printer_paper.h"

#include <utility>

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

}  // namespace pier::ui
