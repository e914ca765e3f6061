#pragma once
// The default printer's paper a test runs with (none: no printer), the one before put back after it.

#include <optional>

#include "pier/ui/frame/printer_paper.h"

namespace guitest {

class PrinterScope {
public:
    explicit PrinterScope(std::optional<pier::ui::PrinterPaper> paper)
        : previous_(pier::ui::SetPrinterPaperSource([paper] { return paper; })) {}
    ~PrinterScope() { pier::ui::SetPrinterPaperSource(previous_); }
    PrinterScope(const PrinterScope&) = delete;
    PrinterScope& operator=(const PrinterScope&) = delete;

private:
    pier::ui::PrinterPaperSource previous_;
};

}  // namespace guitest
