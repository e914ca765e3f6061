// The page-format sheet's cover layout editor ("CCoverPageDlg", 253) under the opener seam: the
// cover/contents page's working copy of the cover and its page geometry, on the default printer's
// paper (A4 without a printer).

#include "common/ui/cover_editor/view/cover_page_dlg.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/frame/printer_paper.h"
#include "pier/ui/sheets/sheet_commands.h"

namespace pier::ui {
namespace {

int RunCoverEditor(wxWindow* parent, forms::DialogBlock block) {
    CoverEditorBlock* cover = block.As<CoverEditorBlock>();
    if (cover == nullptr) return forms::kIdCancel;
    std::optional<cover_editor::CoverPaper> paper;
    if (const std::optional<PrinterPaper> printer = ReadDefaultPrinterPaper())
        paper = cover_editor::CoverPaper{printer->width, printer->height};
    const bool ok = cover_editor::RunCoverPageDialog(parent, cover->elements, cover->frameStyle, cover->top,
                                                     cover->bottom, cover->left, cover->right, paper);
    return ok ? forms::kIdOk : forms::kIdCancel;
}

ZW_REGISTER_DIALOG(kCoverPageDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    return RunCoverEditor(parent, block);
});

}  // namespace
}  // namespace pier::ui
