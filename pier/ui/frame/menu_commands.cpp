/*
 * Routes the main window's own commands to their handlers and carries out those for zoom, options,
 * print order and page format. Run finds the handler and checks that there is a document and that
 * the command is enabled. A handler then fetches the active document again, opens its dialog or
 * sheet through the host's opener and brings the outcome back into the document. Views are
 * refreshed through callbacks to the host, so the code that applies the values needs no knowledge
 * of the window.
 */
#include "pier/ui/frame/menu_commands.h"

#include "pier/model/calc_status_bits.h"
#include "pier/model/document/velquin_doc.h"
#include "common/ui/forms/form_opener.h"
#include "pier/ui/frame/command_enabling.h"
#include "pier/ui/frame/commands.h"
#include "pier/ui/frame/menu_blocks.h"
#include "pier/ui/frame/printer_paper.h"
#include "pier/ui/sheets/sheet_commands.h"

namespace pier::ui {

// The result tells whether the command belongs to this table, not whether anything ran.
// kCmdCostResults without a document gives true and does nothing; kCmdFileNew gives false, so the
// caller has to handle it elsewhere.
bool MainMenuCommands::Run(int command) {
    using Handler = void (MainMenuCommands::*)();
    struct Entry {
        int command;
        Handler handler;
    };
    static constexpr Entry kHandlers[] = {
        {kCmdViewFit, &MainMenuCommands::OnViewFit},
        {kCmdViewEnlarge, &MainMenuCommands::OnViewEnlarge},
        {kCmdViewReduce, &MainMenuCommands::OnViewReduce},
        {kCmdOptions, &MainMenuCommands::OnOptions},
        {kCmdPrintOrder, &MainMenuCommands::OnPrintOrder},
        {kCmdPageFormat, &MainMenuCommands::OnPageFormat},
        {kCmdBeamResults, &MainMenuCommands::OnBeamResults},
        {kCmdColumnResults, &MainMenuCommands::OnColumnResults},
        {kCmdColumnLevel2Results, &MainMenuCommands::OnColumnLevel2Results},
        {kCmdFootingResults, &MainMenuCommands::OnFootingResults},
        {kCmdFootingLevel2Results, &MainMenuCommands::OnFootingLevel2Results},
        {kCmdStabilityResults, &MainMenuCommands::OnStabilityResults},
        {kCmdQuantityResults, &MainMenuCommands::OnQuantityResults},
        {kCmdCostResults, &MainMenuCommands::OnCostResults},
    };
    for (const Entry& entry : kHandlers) {
        if (entry.command != command) continue;
        CVelquinDoc* doc = m_host.ActiveDocument();
        // A disabled command is not routed.
        if (doc != nullptr && IsCommandEnabled(command, &doc->GetModel())) (this->*entry.handler)();
        return true;
    }
    return false;
}

void MainMenuCommands::SetZoomMode(std::int32_t mode) {
    CVelquinDoc* doc = m_host.ActiveDocument();
    if (doc == nullptr) return;
    // The mode is only left in the document as a request. The update that follows makes the views
    // look at it, so it has to be stored first.
    doc->m_nStructViewRequest = mode;
    m_host.UpdateAllViews();
}

void MainMenuCommands::OnOptions() {
    CVelquinDoc* doc = m_host.ActiveDocument();
    if (doc == nullptr) return;
    ProgramOptionsBlock block{ProgramOptionsOf(doc->GetModel()), {}};
    // The sheet hands its values over through this callback, not through the answer of OpenDialog,
    // which is ignored here. It captures this, so it must not be called after this object is gone.
    block.apply = [this](const ProgramOptions& values) {
        ApplyOptions(values.edition, values.unitSystem, values.minRebarRule);
    };
    // ApplyOptions works only while this flag is set, so it has to be raised before the sheet
    // opens and lowered once OpenDialog returns.
    m_optionsSheetOpen = true;
    forms::OpenDialog(m_host.Opener(), kProgramOptionsSheet, block);
    m_optionsSheetOpen = false;
}

void MainMenuCommands::ApplyOptions(std::int32_t edition, std::int32_t unitSystem, std::int32_t minRebarRule) {
    CVelquinDoc* doc = m_host.ActiveDocument();
    // Values that arrive while no options sheet is open are dropped, as are those without a
    // document. The document is fetched anew here and not taken over from OnOptions.
    if (!m_optionsSheetOpen || doc == nullptr) return;
    ApplyProgramOptions(*doc, {edition, unitSystem, minRebarRule}, kProgramOptionsCommand.clearMask,
                        [this] { m_host.UpdateAllViews(); });
}

void MainMenuCommands::OnPrintOrder() {
    CVelquinDoc* doc = m_host.ActiveDocument();
    if (doc == nullptr) return;
    // The dialog edits this copy, so any answer other than OK leaves the document's print order as
    // it was and the document not marked as modified.
    PrintOrder copy = doc->GetModel().GetPrintOrder();
    if (forms::OpenDialog(m_host.Opener(), {"CPrintOrderDlg", 410}, copy) != forms::kIdOk) return;
    // GetPrintOrder gives access to the model's own object, so this assignment replaces the stored
    // order as a whole.
    doc->GetModel().GetPrintOrder() = copy;
    doc->SetModified();
}

void MainMenuCommands::OnPageFormat() {
    CVelquinDoc* doc = m_host.ActiveDocument();
    if (doc == nullptr) return;
    // The cover's title line is not stored: the document's page format takes it here, before the
    // sheet opens (and the sheet's copy with it).
    doc->GetModel().GetPrintForm().m_coverElements.m_strTitleText = CoverTitleOf(*doc);
    // On OK the copy replaces the page format, its contents levels in their order included.
    RunPageFormatCommand(m_host.Opener(), *doc, ToPageFormatPaper(ReadDefaultPrinterPaper()),
                         [this] { m_host.RequestRelayout(); });
}

}  // namespace pier::ui
