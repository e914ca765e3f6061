/*
 * Builds the condition table of the column's level-2 section analysis and, where it applies, a
 * note line under it. The row count is settled first, so that a call without a surface can return
 * the height before any text is measured. When drawing, the rows are filled, the columns are
 * fitted to the widest texts, and the table and then the note are put on the page. Both passes
 * need the same flags, basic data and code edition, or the reserved height will not match the
 * drawing.
 */
#include "pier/report/tables/rc/design_condition_tables.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/rc/level2/level2_names.h"
#include "common/rc/level2/rc_segment_records.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/model/column/column_names.h"
#include "pier/model/column/level2/column_eq_basic_info.h"

#include <algorithm>
#include <string>
#include <vector>

namespace pier {

namespace {

constexpr int kConditionColumns = 6;

}  // namespace

int DesignConditionTables::PrintColumnLevel2SectionData(graphics::DrawingSurface* surface, graphics::Point& position,
                                                        const CRcSegmentBase& segment, const CColumnEqBasicInfo& basic,
                                                        bool full) {
    // full wins over the edition: it gives 9 rows even for an older one. Without it, edition index
    // 3 gives 7 rows, so row 6 is filled and rows 7 and 8 do not exist.
    const int rows = full ? 9 : (g_CodeEdition >= kFirstLevel2Edition ? 7 : 6);
    auto table = NewTable(rows, kConditionColumns, Pitch(), false);
    const bool limit = basic.m_bLimitDuctility != 0;
    const bool isolation = basic.m_bIsolation != 0;
    const bool note = limit || isolation;
    const int height = TableHeight(*table) + (note ? Pitch() : 0);
    if (!surface) return height;

    const std::string texts[] = {
        std::string(GetConsiderName(segment.m_nTensionZone, 1)) + "。",
        std::string(GetConsiderName(segment.m_nBarAreaInConcrete, 1)) + "。",
        report::FormatText("%s(%s)", BeamStiffnessOptionName(basic.m_nBeamStiffnessAxis), "橋軸方向"),
        report::FormatText("%s(%s)", BeamStiffnessOptionName(basic.m_nBeamStiffnessPerp), "橋軸直角方向"),
    };
    const std::string counts[] = {report::FormatText("%3d 分割", segment.m_nStripCount),
                                  report::FormatText("%3d 分割", basic.m_nDivisions)};
    SetDesignConditionRow(*table, 0, "ｺﾝｸﾘｰﾄの引張部分", texts[0], std::nullopt, std::nullopt, false);
    SetDesignConditionRow(*table, 1, "ｺﾝｸﾘｰﾄ中の鋼材断面積", texts[1], std::nullopt, std::nullopt, false);
    SetDesignConditionRow(*table, 2, "断面分割数", std::nullopt, counts[0], std::nullopt, false);
    SetDesignConditionRow(*table, 3, "橋脚高さ方向の分割数", std::nullopt, counts[1], std::nullopt, false);
    SetDesignConditionRow(*table, 4, "梁部の取扱", texts[2], std::nullopt, std::nullopt, false);
    // The empty caption makes this row read as a second line of row 4, the same setting for the
    // other direction.
    SetDesignConditionRow(*table, 5, "", texts[3], std::nullopt, std::nullopt, false);
    // Collects the words of rows 6 to 8 so that the width of column 4 can take them into account
    // below.
    std::vector<std::string> words;
    if (rows > 6) {
        words.push_back(ImportanceClassName(basic.m_nImportance));
        SetDesignConditionRow(*table, 6, "重要度の区分", words.back(), std::nullopt, std::nullopt, false);
    }
    if (full) {
        words.push_back(SeismicZoneName(basic.m_nZone));
        SetDesignConditionRow(*table, 7, "地域区分", words.back(), std::nullopt, std::nullopt, false);
        words.push_back(GroundTypeName(basic.m_nGroundType));
        SetDesignConditionRow(*table, 8, "地盤種別", words.back(), std::nullopt, std::nullopt, false);
    }
    // These rows hold running text instead of a count, so columns 2 to 4 are flagged to merge
    // rightwards and the text can run through to column 5. SetCell takes text and flags together,
    // hence the old text is passed back in.
    for (int r : {0, 1, 4, 5})
        for (int c = 2; c < kConditionColumns - 1; ++c)
            table->SetCell(r, c, table->Cell(r, c).m_strText, table->Cell(r, c).m_nFlags | cell::kMergeRight);

    const int two = Mm(2.0);
    int widestCaption = 0;
    // Measures just the rows that exist, so the captions of rows 7 and 8 cannot widen a shorter
    // table.
    for (int r = 0; r < rows; ++r) widestCaption = std::max(widestCaption, TextWidth(*surface, table->Cell(r, 0).m_strText));
    int widestText = 0;
    for (const std::string& text : texts) widestText = std::max(widestText, TextWidth(*surface, text));
    // The class, zone and ground words are measured with the counts of column 4.
    int widestCount = std::max(TextWidth(*surface, counts[0]), TextWidth(*surface, counts[1]));
    for (const std::string& word : words) widestCount = std::max(widestCount, TextWidth(*surface, word));
    table->SetColumnWidth(0, widestCaption + two);
    table->SetColumnWidth(1, TextWidth(*surface, ":") + two);
    table->SetColumnWidth(2, two);
    table->SetColumnWidth(3, TextWidth(*surface, "=") + two);
    table->SetColumnWidth(4, widestCount + two);
    // Column 5 takes what the longest text still needs beyond columns 2 and 4, so those widths
    // must be set first. With a 40 mm text and a 15 mm count, columns 2 and 4 are 2 and 17 mm and
    // column 5 becomes 23 mm; column 3 comes on top as slack. The 2 mm minimum prevents a negative
    // width when the counts are wider than the texts.
    table->SetColumnWidth(5, std::max(two, widestText + two - table->GetColumnWidth(2) - table->GetColumnWidth(4)));
    // Here just column 2 merges into column 3. With 6 rows the loop does nothing.
    for (int r = 6; r < rows; ++r)
        table->SetCell(r, 2, table->Cell(r, 2).m_strText, table->Cell(r, 2).m_nFlags | cell::kMergeRight);
    const int tableHeight = DrawTable(*surface, *table, position.x, position.y);
    // Moved before the note is written, because the note is placed at the new y.
    position.y += tableHeight;
    if (note) {
        std::string line = "※";
        if (limit) line += report::FormatText("許容塑性率は上限を %s とする。", Number("%10.1f", basic.m_dMuLimit).c_str());
        if (isolation) line += "免震設計を行う。";
        MarkupLine(surface, position.x, position.y, line);
    }
    return height;
}

}  // namespace pier
