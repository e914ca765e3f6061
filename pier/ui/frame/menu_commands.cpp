#include "pier/ui/frame/menu_commands.h"

#include "pier/model/calc_status_bits.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/forms/form_opener.h"
#include "pier/ui/frame/command_enabling.h"
#include "pier/ui/frame/commands.h"
#include "pier/ui/frame/menu_blocks.h"

namespace pier::ui {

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
    doc->m_nStructViewRequest = mode;
    m_host.UpdateAllViews();
}

void MainMenuCommands::OnOptions() {
    CVelquinDoc* doc = m_host.ActiveDocument();
    if (doc == nullptr) return;
    CTarvoOptionInfo options;
    doc->GetModel().GetOptionInfo(options);
    ProgramOptionsBlock block;
    block.edition = options.m_nCodeEdition;
    block.unitSystem = options.m_nUnitSystem;
    block.minRebarRule = options.m_nMinRebarRule;
    block.apply = [this](std::int32_t edition, std::int32_t unitSystem, std::int32_t minRebarRule) {
        ApplyOptions(edition, unitSystem, minRebarRule);
    };
    m_optionsSheetOpen = true;
    OpenDialog(m_host.Opener(), {"CProSheetOption", 133}, block);
    m_optionsSheetOpen = false;
}

void MainMenuCommands::ApplyOptions(std::int32_t edition, std::int32_t unitSystem, std::int32_t minRebarRule) {
    CVelquinDoc* doc = m_host.ActiveDocument();
    if (!m_optionsSheetOpen || doc == nullptr) return;
    CTarvoOptionInfo options;
    doc->GetModel().GetOptionInfo(options);
    options.m_nCodeEdition = edition;
    options.m_nUnitSystem = unitSystem;
    options.m_nMinRebarRule = minRebarRule;
    doc->GetModel().SetOptionInfo(options);
    doc->SetModified();
    doc->GetModel().ClearCalcDone(CalcBit::AllButVolumeAndCost);
    m_host.UpdateAllViews();
}

void MainMenuCommands::OnPrintOrder() {
    CVelquinDoc* doc = m_host.ActiveDocument();
    if (doc == nullptr) return;
    PrintOrder copy = doc->GetModel().GetPrintOrder();
    if (OpenDialog(m_host.Opener(), {"CPrintOrderDlg", 410}, copy) != kIdOk) return;
    doc->GetModel().GetPrintOrder() = copy;
    doc->SetModified();
}

void MainMenuCommands::OnPageFormat() {
    CVelquinDoc* doc = m_host.ActiveDocument();
    if (doc == nullptr) return;
    CPrintFormInfo& format = doc->GetModel().GetPrintForm();
    // The cover's title line is not stored: it is written here, before the sheet opens.
    const std::string& title = doc->GetHeader().GetText();
    format.m_coverElements.m_strTitleText = title.empty() ? kProgramTitle : title;

    PageFormatBlock block;
    block.paper = ToPageFormatPaper(ReadDefaultPrinterPaper());
    block.format.Copy(format);
    if (OpenDialog(m_host.Opener(), {"CPSheetPageFormat", 177}, block) != kIdOk) return;

    format.Copy(block.format);
    format.RemoveAllContentsLevels();
    for (const CContentsLevelInfo& level : block.format.GetContentsLevels()) format.AddContentsLevel(level);
    doc->SetModified();
    m_host.RequestRelayout();
}

}  // namespace pier::ui
