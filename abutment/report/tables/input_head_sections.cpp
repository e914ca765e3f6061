/*
 * Prints sections of input data, each as a numbered title followed by a label list or a table, and
 * returns the height used so that the caller can place what comes next. A null surface gives the
 * height without drawing the rows. Short lists go through LabelTable; unit weights and seismic
 * coefficients are handed to a BasicDataTables object that shares this object's observer, and the
 * file and options section to a common class that calls back into LabelTable. In the sections that
 * take it, a nonzero first drops the gap of two pitches above the title.
 */
#include "abutment/report/tables/data_tables.h"
#include "common/report/tables/file_options_section.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/abutment_names.h"
#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/report_tables.h"
#include "common/pile/stability/safety_results.h"
#include "common/model/text/name_tables.h"
#include "common/rc/materials/rc_member_names.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"

#include <algorithm>

namespace abutment {

// Draws a one-row table of label, colon, value and unit. The fixed widths keep rows from separate
// calls in line. A null label leaves out its colon too, a null value shows asterisks, and a null
// unit leaves the last cell empty. A labelWidth of zero or less means 65 mm; only a negative x
// means 8 mm, so x = 0 is used as given.
void InputHeadSections::PrintLabelValueRow(graphics::DrawingSurface* surface, int y, const char* label,
                                           const char* value, const char* unit, int x, int labelWidth) const {
    if (!surface) return;
    auto table = NewTable(1, 4, Pitch(), false);
    CPrintTable& t = *table;
    t.SetColumnWidth(0, labelWidth > 0 ? labelWidth : Mm(65.0));
    t.SetColumnWidth(1, Mm(2.0));
    t.SetColumnWidth(2, Mm(17.0));
    t.SetColumnWidth(3, Mm(10.0));
    if (label != nullptr) {
        t.SetCell(0, 0, label, cell::kLeftMiddle);
        t.SetCell(0, 1, ":", cell::kLeftMiddle);
    }
    if (value != nullptr) {
        t.SetCell(0, 2, value, cell::kLeftMiddle);
    } else {
        t.SetCell(0, 2, "*****", cell::kDefault);
    }
    if (unit != nullptr) t.SetCell(0, 3, unit, cell::kLeftMiddle);
    DrawTable(*surface, t, x < 0 ? Mm(8.0) : x, y);
}

int InputHeadSections::LabelTable(graphics::DrawingSurface* surface, int x, int y,
                                  const std::vector<std::pair<std::string, std::string>>& rows,
                                  bool colonOnEmpty) const {
    auto table = NewTable(static_cast<int>(rows.size()), 3, Pitch(), false);
    const int height = TableHeight(*table);
    if (!surface) return height;
    CPrintTable& t = *table;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r);
        t.SetCell(row, 0, rows[r].first, cell::kLeftMiddle);
        // With colonOnEmpty false, a row without a label has no colon and reads as a continuation
        // of the row above.
        if (colonOnEmpty || !rows[r].first.empty()) t.SetCell(row, 1, ":", cell::kDefault);
        t.SetCell(row, 2, rows[r].second, cell::kLeftMiddle);
    }
    for (int c = 0; c < 3; ++c) FitColumn(*surface, t, c);
    DrawTable(*surface, t, x, y);
    return height;
}

int InputHeadSections::PrintFileAndOptionsSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                  int sectionNo) {
    CTarvoOptionInfo options;
    Model().GetOptionInfo(options);
    report::FileAndOptionsSection section(Context());
    section.SetObserver(Observer());
    // The common section decides where its label rows go and the callback draws them in this
    // class's style. The callback drops LabelTable's height, so the section cannot learn it from
    // there.
    return section.Print(surface, y, chapterNo, sectionNo, GetReportChapterName(0, 1),
                         Document().GetHeader().GetText(),
                         {options.m_nCodeEdition, options.m_nUnitSystem, options.m_nMinRebarRule},
                         [this](graphics::DrawingSurface* s, int x, int top,
                                const report::FileAndOptionsSection::LabelRows& rows) {
                             LabelTable(s, x, top, rows, false);
                         });
}

int InputHeadSections::PrintFoundationTypeSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                  int sectionNo, int first) {
    const int pitch = Pitch();
    const int gap = first != 0 ? 0 : 2 * pitch;
    const int heading = Page().PrintSectionTitle(surface, y + gap, chapterNo, sectionNo, "基礎の形式");
    LabelTable(surface, Mm(8.0), y + gap + heading + pitch,
               {{"基礎の形式", GetFoundationTypeName(Model().GetFoundationType())}});
    // One pitch separates title and list, and the other is the single row. With pitch 40, heading
    // 60 and first = 0 the section takes 80 + 60 + 40 + 40 = 220; with first = 1 it takes 140.
    return gap + heading + pitch + pitch;
}

int InputHeadSections::PrintBodyShapeSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                             int first) {
    const int pitch = Pitch();
    const int gap = first != 0 ? 0 : 2 * pitch;
    const int heading = Page().PrintSectionTitle(surface, y + gap, chapterNo, sectionNo, "躯体の形状");
    const CTarvoBodyOption& body = Model().GetBodyOptionRecord();
    LabelTable(surface, Mm(8.0), y + gap + heading + pitch,
               {{"段差の形状", GetStepCountName(Model().GetStepCountOption())},
                {"段差の方向", GetStepDirectionName(body.m_nStepPosition)},
                {"橋台の位置", GetAbutSideName(body.m_nAbutmentSide)},
                {"竪壁の形状", GetWallThicknessTypeName(body.m_nWallThickness)}});
    // The 4 stands for the four rows passed above, each one pitch high. LabelTable's own result is
    // not used, so a row added to the list must be counted here as well.
    return gap + heading + pitch + 4 * pitch;
}

int InputHeadSections::PrintUnitWeightSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                              int first) {
    const int pitch = Pitch();
    const int gap = first != 0 ? 0 : 2 * pitch;
    const int heading = Page().PrintSectionTitle(surface, y + gap, chapterNo, sectionNo, "単位重量");
    BasicDataTables tables(Abutment());
    tables.SetObserver(Observer());
    graphics::Point at{Mm(8.0), y + gap + heading + pitch};
    const int g = tables.PrintUnitWeightTable(surface, at);
    // A negative result is passed on unchanged. Adding the gap and heading would hide it: -1 with
    // 80, 40 and 60 added would look like a height of 179.
    return g < 0 ? g : g + gap + pitch + heading;
}

int InputHeadSections::PrintSeismicCoefficientSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                      int sectionNo, int first) {
    const int pitch = Pitch();
    const int gap = first != 0 ? 0 : 2 * pitch;
    const int heading = Page().PrintSectionTitle(surface, y + gap, chapterNo, sectionNo, "水平震度");
    BasicDataTables tables(Abutment());
    tables.SetObserver(Observer());
    graphics::Point at{Mm(8.0), y + gap + heading + pitch};
    const int g = tables.PrintSeismicCoefficientTable(surface, at);
    // The same rule as for the unit weights: a refusal keeps its sign, and only a real height gets
    // the gap, title and spacing added.
    return g < 0 ? g : g + gap + pitch + heading;
}

}  // namespace abutment
