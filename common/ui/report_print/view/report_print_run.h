#pragma once
// The print and preview commands of a program's report on the toolkit, over printouts of
// report_printout.h: the print command runs the toolkit's print dialog and job (its "Print to File"
// writes the user's PDF), the preview command opens the toolkit's preview frame. Both use the page
// set-up of the document manager, which the print set-up command edits.

#include <memory>
#include <optional>

#include "common/report/format/print_form_info.h"
#include "common/ui/report_print/printer_paper.h"

class wxFrame;
class wxPrintData;
class wxString;
class wxWindow;

namespace report_print {

class ReportPrintout;

// The print data of the page set-up (the document manager's; a program's own without one).
wxPrintData& ReportPrintData();
// The sheet of the page set-up's paper in millimetres (its orientation applied; A4 for a paper
// the set-up does not name).
CPrintFormInfo::PaperSize PaperSizeOfPrintData(const wxPrintData& data);
// The paper of print data as the default printer's paper, in millimetres, measured as a device of
// the data's print quality measures it: the toolkit prints the whole sheet, so its unprintable
// margins are 0.0.
PrinterPaper PaperOfPrintData(const wxPrintData& data);
// The resolution the toolkit prints and previews at for the data's print quality (dots per inch).
int PrintDotsPerInch(const wxPrintData& data);

// The report laid out on the page set-up's sheet, a long run showing the progress window over
// `parent` (common/ui/progress/view/report_progress_window.h); false when it was refused (the
// message has been shown) or stopped by the engineer.
bool PrepareReport(wxWindow* parent, ReportPrintout& printout, bool preview);

// The toolkit's print dialog and job over `printout`, once the report is laid out (PrepareReport):
// a report refused or stopped opens no dialog. The page set-up keeps the printer chosen. A
// pagination that stops cancels the job. True when the job ran.
bool RunPrintJob(wxWindow* parent, ReportPrintout& printout);

// The print verbs of the command line: the report laid out on the page set-up's paper and sent as a
// job of the system's printing (GTK's print job) to `printer`, a printer's name as the system's
// printing lists it (GTK's "Print to File" too), or the default printer when empty; no dialog opens.
// The printers are looked for for at most 30 seconds (a print server that does not answer). True
// when the job was sent; false, with the message shown, when the report was refused, no printer of
// that name (or no default printer) was found, or the job could not be made or sent.
bool RunPrintJobWithoutDialog(wxWindow* parent, ReportPrintout& printout, const wxString& printer);
inline constexpr char kNoSuchPrinterMessage[] = "ﾌﾟﾘﾝﾀが見つかりません: ";
inline constexpr char kNoDefaultPrinterMessage[] = "通常使うﾌﾟﾘﾝﾀが設定されていません";
inline constexpr char kPrintJobFailedMessage[] = "印刷ｼﾞｮﾌﾞを送れませんでした: ";

// The toolkit's preview frame, captioned "印刷ﾌﾟﾚﾋﾞｭｰ", over `shown` (the preview's pages, laid out
// first by PrepareReport) and `printed` (its print button's job, laid out by PrepareReport when the
// button is pressed, before the print dialog); the frame owns both. Null when the report was
// refused or stopped, or when the toolkit refuses the preview.
wxFrame* OpenPrintPreview(wxWindow* parent, std::unique_ptr<ReportPrintout> shown,
                          std::unique_ptr<ReportPrintout> printed);

}  // namespace report_print
