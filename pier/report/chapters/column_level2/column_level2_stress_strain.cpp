/*
 * Prints the stress-strain part of one direction in the column's level-2 chapter: position line,
 * parameter table and curve. The section and figure writers look up record j of the direction and
 * hand its stress data to the table writer and the curve writer. With a null surface these two
 * return their height before any drawing, so a page can be planned first. The column's
 * stress-strain law picks the labels and the tie rows, and the code edition decides which slopes
 * and strains are listed.
 */
#include "pier/report/chapters/column_level2/column_level2_stress_strain.h"

#include "common/graphics/surface/drawing_surface.h"
#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/rc/level2/rc_segment_records.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/figures/members/level2/level2_curves.h"
#include "pier/model/column/level2/column_eq_direction_info.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <string>

namespace pier {

namespace {

// Unit kinds for UnitText, which supplies the text of the table's last column.
constexpr int kSsArea = 5;
constexpr int kSsLength = 4;
constexpr int kSsStress = 21;

// One parameter line with its value already formatted. A unit of 0 or more takes precedence over
// unitText, so a row that carries a text such as the motion type must leave unit at -1.
struct SsRow {
    std::string label, symbol, value;
    int unit = -1;            // unit kind, -1 none
    std::string unitText;     // a text in the unit column instead
};

}  // namespace

// With ties the rows are six tie values, the strength, the ultimate strain and the exponent n: 9.
// From H8 the descending slope, the strain at the strength and a second ultimate strain make it
// 12.
int ColumnLevel2StressStrain::TableRows(bool ties, int edition) {
    const bool h8 = edition >= 3;
    return ties ? (h8 ? 12 : 9) : (h8 ? 5 : 4);
}

bool ColumnLevel2StressStrain::ConfinedLaw(const CPierColumnInfo& column) { return column.m_segment.m_nStressStrainLaw == 1; }

// A missing direction counts as 0. Without the confined law one section stands for the whole
// column, however many records there are, but a direction with no records still gives 0.
int ColumnLevel2StressStrain::SectionCount(int d) const {
    const CPierColumnInfo& column = Model().GetColumnInfo();
    const CColumnEqDirectionInfo* dir = column.GetLevel2Direction(d);
    if (dir == nullptr) return 0;
    if (!ConfinedLaw(column)) return dir->GetItemCount() > 0 ? 1 : 0;
    return static_cast<int>(dir->GetItemCount());
}

// The height depends on the row count and row heights alone, so it is known before cells or widths
// are set. When measuring, position stays as it was; callers that measure must use the returned
// height.
int ColumnLevel2StressStrain::PrintStressStrainTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                     bool ties, const CRcSegmentStressData& s) {
    const int e = g_CodeEdition;
    const bool h8 = e >= 3;
    const int rowsCount = TableRows(ties, e);
    auto table = NewTable(rowsCount, 6, Pitch(), false);
    // The last row holds the exponent n as a fraction, whose text has two lines and needs twice
    // the row height.
    if (ties) table->SetRowHeight(rowsCount - 1, 2 * Pitch());
    const int height = TableHeight(*table);
    if (!surface) return height;
    const bool si = IsSi();
    std::vector<SsRow> rows;
    if (ties) {
        rows.push_back({"横拘束筋の断面積", "@RD[Ａ][h]", Number(si ? "%10.1f" : "%10.3f", s.m_dTieArea), kSsArea, ""});
        rows.push_back({"横拘束筋の間隔", "ｓ", Number(si ? "%10.1f" : "%10.2f", s.m_dTieSpacing), kSsLength, ""});
        rows.push_back({"横拘束筋の有効長", "ｄ", Number(si ? "%10.1f" : "%10.2f", s.m_dTieLength), kSsLength, ""});
        rows.push_back({"断面補正係数", "α", Number("%10.3f", s.m_dAlpha), -1, ""});
        rows.push_back({"断面補正係数", "β", Number("%10.3f", s.m_dBeta), -1, ""});
        rows.push_back({"横拘束筋の体積比", "@RD[ρ][s]", Number("%12.6f", s.m_dRhoS), -1, ""});
    }
    const char* stress = si ? "%10.3f" : "%10.2f";
    rows.push_back({ties ? "横拘束筋で拘束されたｺﾝｸﾘｰﾄの強度" : "0.85･@RD[σ][ck]", "@RD[σ][cc]",
                    Number(stress, s.m_dSigmaCc), kSsStress, ""});
    if (ties && h8) rows.push_back({"下降勾配", "@RD[Ｅ][des]", Number(stress, s.m_dEdes), kSsStress, ""});
    // The strain at the strength is missing in one case: a column with ties before H8.
    if (!ties || h8)
        rows.push_back({ties ? "ｺﾝｸﾘｰﾄの最大圧縮応力時ひずみ" : "ｺﾝｸﾘｰﾄの圧縮応力が@RD[σ][cc]となる時のひずみ",
                        "@RD[ε][cc]", Number("%12.6f", s.m_dEpsCc), -1, ""});
    rows.push_back({ties ? "横拘束筋で拘束されたｺﾝｸﾘｰﾄの終局ひずみ" : "ｺﾝｸﾘｰﾄの終局ひずみ", "@RD[ε][cu]",
                    Number("%12.6f", s.m_dEpsCu1), -1, h8 ? "(タイプⅠ)" : ""});
    if (h8) rows.push_back({"", "@RD[ε][cu]", Number("%12.6f", s.m_dEpsCu2), -1, "(タイプⅡ)"});
    const std::string fraction = "@RD[Ｅ][c]･@RD[ε][cc]\n@RD[Ｅ][c]･@RD[ε][cc] - @RD[σ][cc]";
    // The bound on rowsCount keeps the loop from writing cells below the table. With ties the list
    // is one shorter than the table, which leaves the last row free for n.
    for (std::size_t i = 0; i < rows.size() && static_cast<int>(i) < rowsCount; ++i) {
        const int r = static_cast<int>(i);
        const SsRow& row = rows[i];
        table->SetCell(r, 0, row.label, cell::kLeftMiddle | cell::kMergeRight);
        table->SetCell(r, 2, row.symbol, cell::kLeftMiddle);
        table->SetCell(r, 3, "=", cell::kDefault);
        table->SetCell(r, 4, row.value, cell::kRightMiddle);
        table->SetCell(r, 5, row.unit >= 0 ? UnitText(row.unit) : row.unitText, cell::kLeftMiddle);
    }
    if (ties) {
        const int r = rowsCount - 1;
        table->SetCell(r, 0, "n = ", cell::kLeftMiddle);
        table->SetCell(r, 1, fraction, cell::kLeftMiddle | cell::kUnderline);
        table->SetCell(r, 3, "=", cell::kDefault);
        table->SetCell(r, 4, Number("%12.6f", s.m_dCurveExponent), cell::kRightMiddle);
    }
    const int two = Mm(2.0);
    const int cw = Blank();
    // Without ties there is no "n = " cell, so column 0 gets width 0 and the merged label lies
    // wholly in column 1.
    const int c0 = ties ? two + TextWidth(*surface, "n = ") : 0;
    int c1 = ties ? TextWidth(*surface, *table, fraction) + Mm(4.0) : 0;
    // Columns 0 and 1 together hold the merged label, so their sum is kept at 38 blanks plus 2 mm
    // or more, even where the fraction is narrower.
    c1 = std::max(c1, two + 38 * cw - c0);
    table->SetColumnWidth(0, c0);
    table->SetColumnWidth(1, c1);
    table->SetColumnWidth(2, two + 5 * cw);
    table->SetColumnWidth(3, two + TextWidth(*surface, "="));
    table->SetColumnWidth(4, two + 10 * cw);
    // Measured from the cell texts, so this has to follow the loop that fills column 5.
    table->SetColumnWidth(5, ColumnTextWidth(*surface, *table, 5) + two);
    position.y += DrawTableWithinBody(*surface, *table, position.x, position.y);
    return height;
}

int ColumnLevel2StressStrain::PrintStressStrainSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                       int sectionNo, int d, int j, int firstOnPage) {
    const CPierColumnInfo& column = Model().GetColumnInfo();
    const CColumnEqDirectionInfo* dir = column.GetLevel2Direction(d);
    const CColumnStressStrainLineInfo* record = dir ? dir->GetItem(j) : nullptr;
    if (record == nullptr) return -1;
    const report::ReportPage& page = Page();
    const int pitch = Pitch();
    int at = y + (firstOnPage ? 0 : 2 * pitch);
    // The direction and subsection headings belong to the first record; later ones start with
    // their position line.
    if (j == 0) {
        at += page.PrintSectionTitle(surface, at, chapterNo, sectionNo,
                                     report::FormatText("%sの照査", GetDirectionName(d, 1))) +
              pitch;
        at += page.PrintSubsectionTitle(surface, at, chapterNo, sectionNo, 1, "応力ひずみ曲線") + pitch;
    }
    const std::string h = Number("%10.3f", record->m_dHeight);
    // The flags are tested in order and the first match names the place, so a record at the base
    // is called the base whatever else it has set. The fallback prints j unchanged: j = 2 gives "第
    // 2".
    std::string where;
    if (record->Has(0x2))
        where = "柱基部";
    else if (record->Has(0x10))
        where = "中空部下端(柱基部から " + h + " m)";
    else if (record->Has(0x40))
        where = "中空部上端(柱基部から " + h + " m)";
    else
        where = report::FormatText("せん断鉄筋 第 %d 断面変化位置(柱基部から %s m)", j, h.c_str());
    TextLine(surface, Mm(8.0), at, "■" + where);
    at += 2 * pitch;
    graphics::Point position{Mm(8.0), at};
    // The height comes from the return value, not from position.y, which moves only when drawing.
    const int table = PrintStressStrainTable(surface, position, ConfinedLaw(column), record->m_stressData);
    if (table < 0) return table;
    return at - y + table;
}

int ColumnLevel2StressStrain::PrintStressStrainFigure(graphics::DrawingSurface* surface, int y, int d, int j,
                                                      int firstOnPage) {
    const CPierColumnInfo& column = Model().GetColumnInfo();
    const CColumnEqDirectionInfo* dir = column.GetLevel2Direction(d);
    const CColumnStressStrainLineInfo* record = dir ? dir->GetItem(j) : nullptr;
    if (record == nullptr) return -1;
    return PrintStressStrainCurve(surface, y, record->m_stressData, firstOnPage);
}

int ColumnLevel2StressStrain::PrintStressStrainCurve(graphics::DrawingSurface* surface, int y,
                                                     const CRcSegmentStressData& data, int firstOnPage) {
    const CPierColumnInfo& column = Model().GetColumnInfo();
    const int gap = firstOnPage ? 0 : Mm(5.0);
    const int height = gap + Mm(60.0);
    if (!surface) return height;
    const report::ReportPage& page = Page();
    const int width = std::min(page.GetPageWidth(), Mm(100.0));
    // Centres the box: on a page 170 mm wide it starts at 35 mm. A page narrower than 100 mm gives
    // a box of full page width starting at 0.
    const int left = (page.GetPageWidth() - width) / 2;
    graphics::Rect box{left, y + gap, left + width, y + gap + Mm(60.0)};
    // Converts the box in place, so it must come after the layout arithmetic and before the
    // drawing call.
    page.ToPageRect(box);
    const graphics::SurfaceStateKeeper keep(*surface);
    figures::DrawConcreteStressStrainCurve(*surface, box, column.m_segment, data);
    return height;
}

}  // namespace pier
