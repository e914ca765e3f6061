#include "pier/app/velquin_program.h"

#include <memory>

#include "common/pile/catalogue/pile_product_table.h"
#include "pier/app/velquin_document.h"
#include "pier/app/velquin_view.h"
#include "pier/ui/dialogs/footing/view/footing_check_dialogs_view.h"
#include "pier/ui/dialogs/main_bars/view/main_bar_dialogs_view.h"
#include "pier/ui/dialogs/section_change/view/changed_rebar_runners.h"
#include "pier/ui/sheets/seat/view/calc_seat_sheet_port.h"
#include "platform/ui/start/program_start.h"

namespace pier {

CMainFrame* CreateMainFrame() {
    auto manager = std::make_unique<platform::SdiDocManager>(wxString::FromUTF8(kAppTitle), "velquin");
    // The manager owns and deletes its templates.
    new wxDocTemplate(manager.get(), wxString::FromUTF8("ZelkamWorksﾌｧｲﾙ (*.zwd)"), "*.zwd", wxString(), "zwd",
                      "TarvoP", wxString(), wxCLASSINFO(VelquinDocument), wxCLASSINFO(CVelquinView));
    return new CMainFrame(std::move(manager));
}

namespace {

// The program's services, then its main window (not yet shown, without a document).
CMainFrame* StartServicesAndWindow() {
    platform::StartProgramServices(kAppTitle);
    // The pile and structural-steel catalogue; a table that cannot be read has shown its message,
    // and the program goes on without its records.
    LoadPileProductTable();
    // The footing checks reach their dialogs (the stirrup choice) through the calculation's seam.
    InstallFootingCheckDialogs();
    // The member checks reach the main-bar selection and decision through the arrangement design.
    InstallMainBarDialogs();
    // The rebar dialog of a column's section change shows the column's face sheets.
    InstallChangeArrangeSheets();
    // The bridge-seat check dialog embeds the bearing-line sheet.
    InstallShoeSeatSheet();
    return CreateMainFrame();
}

}  // namespace

CMainFrame* StartProgram(const wxArrayString& args) {
    CMainFrame* frame = StartServicesAndWindow();
    return platform::ShowWithStartupDocument(*frame, args) ? frame : nullptr;
}

int PrintFromCommandLine(const platform::ShellCommand& command) {
    CMainFrame* frame = StartServicesAndWindow();
    return platform::RunPrintCommand(*frame, command,
                                     [frame](const wxString& printer) { return frame->PrintReportWithoutDialog(printer); });
}

}  // namespace pier
