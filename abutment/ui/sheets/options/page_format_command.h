#pragma once
// The abutment program's page setup (ﾍﾟｰｼﾞの設定(&U)..., 32792): the shared page-format pages
// (common/ui/page_format) in the abutment's sheet "ﾍﾟｰｼﾞの設定" (CPSheetPrintPageFormat): "ﾍﾟｰｼﾞ番号"
// (701), "ﾏｰｼﾞﾝ" (380), its own smaller "ﾍｯﾀﾞ/ﾌｯﾀ" (381: positions and the four texts, no fonts nor
// distances), "枠線" (438, the width typed and checked 0 to 100), "ﾌｫﾝﾄ" (647), "表紙/目次" (648).
//
// The margin page holds the top margin to the header's room: the height of a header line + 1 mm
// when an odd or even header text is set or page numbers sit at a top position, plus the base room
// above the body; the bottom margin likewise to the footer's. The line and the base room are the
// report's own, so a margin the sheet accepts is one the report prints without widening it.
//
// The command copies the document's page format into the sheet; on OK every value goes back into
// it, the document is modified and the report laid out again; Cancel leaves it as it was.

#include "common/report/format/print_form_info.h"
#include "common/ui/forms/form_opener.h"
#include "common/ui/page_format/page_format_sheet_presenter.h"

#include <functional>
#include <string>

namespace abutment {
class CTamsoloDoc;
}

namespace abutment::ui {

// The abutment's templates.
inline constexpr PageFormatIds kAbutmentPageFormatIds = [] {
    PageFormatIds ids;
    ids.oddEven = 1615;
    ids.pageNumbering = 1616;
    ids.position = 1617;
    ids.firstPage = 1618;
    ids.firstPageSpin = 1619;
    ids.pagePattern = 1620;
    ids.chapterNumbering = 1621;
    ids.chapterPattern = 1622;
    ids.firstChapter = 1623;
    ids.firstChapterSpin = 1624;
    ids.margins = {1628, 1629, 1630, 1631};
    ids.marginHints = {1724, 1725, 1726, 1727};
    ids.marginPictures = {425, 428, 426, 427};
    ids.headerPosition = 1627;
    ids.footerPosition = 1628;
    ids.headerFooterTexts = {1623, 1624, 1625, 1626};
    ids.frameStyles = {1085, 1086, 1087};
    ids.frameWidth = 1634;
    ids.frameWidthSpin = 1637;
    ids.framePictures = {438, 437, 436};
    ids.frameWidthTyped = true;
    ids.frameWidthNote = "※太さは、0.1mm単位。 0 を指定するとﾃﾞﾌｫﾙﾄの太さとなります。";
    ids.linePitch = 1481;
    return ids;
}();

// Caption string 149.
inline constexpr forms::DialogKey kPageFormatSheet{"CPSheetPrintPageFormat", 149};
inline constexpr const char* kHeaderFooterNote = "※ﾍｯﾀﾞ,ﾌｯﾀはﾏｰｼﾞﾝの外側に印刷します。";

struct PageFormatBlock {
    CPrintFormInfo format;
    PaperMetrics paper;
    HeaderLineMetrics lines;
    std::string coverTitle;
};

// The resolution the report prints at when the command is not told the printer's.
inline constexpr int kDefaultPrintDotsPerInch = 600;

// The line metrics the sheet holds the margins to, those of the report run on the printer
// (report::HeaderFooterLines): a header or footer line is the format's body font (the abutment's
// lines are set in it) measured at the printer's resolution as the run measures it, text height +
// external leading + 0.1 mm, rounded to 0.1 mm; the base room is the printer's unprintable margin
// of that side.
HeaderLineMetrics HeaderLineMetricsOf(const CPrintFormInfo& format, const PaperMetrics& paper,
                                      int dotsPerInch = kDefaultPrintDotsPerInch);
// The cover's title line: the document's title, or the program's when it has none.
std::string CoverTitleOf(const CTamsoloDoc& doc);
// The command on the printer's paper and resolution (the main window passes its page set-up's);
// true on OK.
bool RunPageFormatCommand(forms::FormOpener& opener, CTamsoloDoc& doc, const PaperMetrics& paper,
                          const std::function<void()>& relayout, int dotsPerInch = kDefaultPrintDotsPerInch);

}  // namespace abutment::ui
