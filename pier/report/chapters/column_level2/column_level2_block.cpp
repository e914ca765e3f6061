#include "pier/report/chapters/column_level2/column_level2_block.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/text/report_text.h"
#include "pier/model/column/level2/column_eq_direction_info.h"
#include "pier/model/column/level2/column_level2_result.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/pier_report_context.h"

namespace pier {

ColumnLevel2Block::ColumnLevel2Block(PierReportContext& context) : context_(context), writeUps_(context) {}

int ColumnLevel2Block::MotionTypeCount() { return g_CodeEdition >= 3 ? 2 : 1; }

int ColumnLevel2Block::FirstWriteUpItem() { return g_CodeEdition >= 3 ? 8 : 10; }

// Presence is asked before the result is fetched, and a column without data for the direction is
// treated the same as a missing result.
const CColumnLevel2Result* ColumnLevel2Block::Result(const Level2Block& block) const {
    const CColumnEqDirectionInfo* direction = context_.Model().GetColumnInfo().GetLevel2Direction(block.d);
    if (direction == nullptr || direction->HasLevel2Result(block.s, block.t) == 0) return nullptr;
    return direction->GetLevel2Result(block.s, block.t);
}

int ColumnLevel2Block::PrintModeOf(const Level2Block& block) const {
    const CColumnLevel2Result* r = Result(block);
    if (r == nullptr) return 0;
    return context_.InResultPane() ? 2 : r->GetPrintMode();
}

// Block {1, 0, 1} looks at the mode of {1, 0, 0}. A block with t equal to 0 can never follow
// another one.
bool ColumnLevel2Block::FollowsTypeOne(const Level2Block& block) const {
    return block.t != 0 && PrintModeOf({block.d, block.s, 0}) != 0;
}

// Items with a title get two blank lines and the rest get one, so this list has to be kept in step
// with ItemTitle. Item 13 has a title only in mode 1, which is why its spacing depends on the
// mode.
int ColumnLevel2Block::BlankLines(int k, int printMode) {
    switch (k) {
    case 8:
    case 9:
    case 10:
    case 11:
    case 15:
    case 16:
    case 17:
    case 20:
    case 25:
    case 31: return 2;
    case 13: return printMode == 1 ? 2 : 1;
    default: return k >= kFirstWriteUpItem && k <= kLastWriteUpItem ? 1 : -1;
    }
}

// An empty title also matters to the caller: the chapter advances its running number only for
// items whose title is not empty.
std::string ColumnLevel2Block::ItemTitle(int k, int printMode, int edition) {
    switch (k) {
    case 8: return "骨格曲線における降伏曲率および降伏変位の計算";
    case 9: return "終局時の水平変位の計算";
    case 10: return "Ｐ－δ関係";
    case 11: return "せん断耐力の計算";
    case 13: return printMode == 1 ? "せん断耐力の計算" : "";
    case 15: return "破壊形態の判定";
    case 16: return edition >= 3 ? "許容塑性率  @RD[μ][a]" : "許容塑性率  μ";
    case 17: return "等価固有周期の計算";
    case 20: return edition >= 4 ? "レベル２地震時の設計水平震度の計算" : "等価水平震度の計算";
    case 25: return "地震時保有水平耐力の判定";
    case 31: return "地震後の残留変位の判定";
    default: return "";
    }
}

// Number 3 gives "3)" followed by the title, while 0 gives the bare title.
std::string ColumnLevel2Block::NumberedTitle(int number, const std::string& title) {
    return number >= 1 ? report::FormatText("%d)%s", number, title.c_str()) : title;
}

bool ColumnLevel2Block::OpensWithTables(const Level2Block& block, int printMode) const {
    const CColumnLevel2Result* r = Result(block);
    return printMode == 2 && r != nullptr && r->GetItemCount() > 0;
}

bool ColumnLevel2Block::IsItemShown(const Level2Block& block, int k, int printMode) const {
    return writeUps_.IsItemShown(context_.Model().GetColumnInfo(), block.d, block.s, block.t, k, printMode);
}

int ColumnLevel2Block::PrintBlockHeading(graphics::DrawingSurface* surface, int y, const Level2Headings& numbers,
                                         const Level2Block& block) const {
    const report::ReportPage& page = context_.Page();
    const int pitch = page.Metrics().linePitch;
    int at = y;
    // The last figure of the motion heading: 1 for a block that opens its subsection, 2 for one
    // that follows type I. In chapter 5, section 2, subsection 1 the two lines begin with 5-2-1-1
    // and 5-2-1-2.
    int n = 1;
    if (FollowsTypeOne(block)) {
        n = 2;
    } else {
        const std::string title = report::FormatText("慣性力方向 [%s - %s]", GetDirectionName(block.d, 1),
                                                     GetDirectionSideName(block.d, block.s));
        at += page.PrintSubsectionTitle(surface, at, numbers.chapter, numbers.section, numbers.subsection, title) +
              pitch;
    }
    if (g_CodeEdition >= 3) {
        if (surface)
            page.TextOutAt(surface, page.MmToLogical(8.0), at,
                           report::FormatText("%d-%d-%d-%d. 地震動  %s", numbers.chapter, numbers.section,
                                              numbers.subsection, n, GetSeismicTypeName(block.t, 0)));
        // Advanced outside the surface test, so that measuring and drawing give the same height.
        at += 2 * pitch;
    }
    return at - y;
}

int ColumnLevel2Block::PrintColumnLevel2CheckItem(graphics::DrawingSurface* surface, int y,
                                                  const Level2Headings& numbers, int* titleNumber,
                                                  const Level2Block& block, int k, int firstOnPage, int printMode) {
    if (k < kFirstWriteUpItem || k > kLastWriteUpItem) return -1;
    // Leaving here, before any spacing or title, means that a hidden item takes no room and does
    // not raise the running number.
    if (!IsItemShown(block, k, printMode)) return 0;
    const report::ReportPage& page = context_.Page();
    const int pitch = page.Metrics().linePitch;
    // The range check above keeps BlankLines from answering -1 here, which would move the item
    // upwards.
    int at = y + (firstOnPage ? 0 : BlankLines(k, printMode) * pitch);
    // The heading is written once per block. If tables open the block they have already written
    // it, so the first write-up item must not repeat it.
    if (k == FirstWriteUpItem() && !OpensWithTables(block, printMode))
        at += PrintBlockHeading(surface, at, numbers, block);
    const std::string title = ItemTitle(k, printMode, g_CodeEdition);
    if (!title.empty()) {
        // A missing counter counts as 0, which prints the title without a number and leaves
        // nothing to raise.
        const int number = titleNumber ? *titleNumber : 0;
        if (surface) page.PrintMarkupLine(surface, page.MmToLogical(8.0), at, NumberedTitle(number, title));
        at += 2 * pitch;
        if (titleNumber && *titleNumber >= 1) ++*titleNumber;
    }
    graphics::Point position{page.MmToLogical(8.0), at};
    const int body = writeUps_.PrintItem(surface, position, context_.Model().GetColumnInfo(), block.d, block.s,
                                         block.t, k, printMode);
    // The counter may already have been raised at this point, so a caller that wants to try the
    // item again has to pass a fresh copy.
    if (body < 0) return body;
    return at - y + body;
}

}  // namespace pier
