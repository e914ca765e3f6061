#pragma once
// The design conditions of the column's level-2 check (the horizontal-capacity method): the chapter
// and section headings with the materials, the calculation conditions, the figure of the
// superstructure inertia-force position, the load cases the superstructure weight refers to, the
// natural period, the damping constant of an isolated bridge and the design seismic coefficients.
// The design-conditions chapter prints five of them as its column level-2 data
// (InstallColumnLevel2DataWriter): the data title alone, the calculation conditions, the load
// cases, the natural period and the coefficients of the stored results.
//
// Writers (page_flow.h): (surface or null, y, ..., first on page) → height; 0 when they do not
// apply; negative when a writer they call fails. Not first on page, a writer leaves two blank lines
// above itself. Texts stand at 8 mm, the tables at 8 mm (the materials and conditions at 13 mm).

#include "pier/report/tables/common/table_writer.h"
#include "pier/report/tables/rc/column_hoop_tables.h"
#include "pier/report/tables/rc/design_condition_tables.h"

namespace pier {

class ColumnLevel2DataSections : public TableWriter {
public:
    explicit ColumnLevel2DataSections(PierReportContext& context);
    void SetObserver(TableObserver* observer);

    static constexpr const char* kConditionsTitle = "設計条件";
    // Page heading of the chapter: the newest edition names the check by the earthquake level.
    static const char* PageTitle(int edition);

    // Chapter form (dataSpecForm 0): chapter title, "設計条件" and the materials; data-listing form (chapter 1): the
    // title of the level-2 data alone, then the materials.
    int PrintColumnLevel2DesignConditions(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                          int firstOnPage, int dataSpecForm);
    // The level-2 section data of the column (the full table when the check is switched on).
    int PrintColumnLevel2CalcConditions(graphics::DrawingSurface* surface, int y);
    // The column with the superstructure inertia-force position in a box 5 mm below y: 140 mm wide
    // (centred) or the page body's width; 100 mm high when more than 100 mm remain below its top,
    // else the room left but at least 60 mm. Height = box + 5 mm: the one writer whose height
    // depends on y.
    int PrintColumnLevel2InertiaFigure(graphics::DrawingSurface* surface, int y);
    // The figure's box (report units) for a figure that begins at y.
    graphics::Rect InertiaFigureBox(int y) const;
    int PrintColumnLevel2LoadCaseReference(graphics::DrawingSurface* surface, int y, int firstOnPage);
    // 0 unless a direction asks for the level-2 seismic input.
    int PrintColumnLevel2NaturalPeriod(graphics::DrawingSurface* surface, int y, int firstOnPage);
    // 0 unless the bridge is isolated.
    int PrintColumnLevel2Damping(graphics::DrawingSurface* surface, int y, int firstOnPage);
    // fromResults 0: the entered coefficients, 0 unless a direction takes them (setting 1 or 2);
    // fromResults 1: the coefficients of the stored results, always.
    int PrintColumnLevel2SeismicCoefficients(graphics::DrawingSurface* surface, int y, int firstOnPage,
                                             int fromResults);

    // The tables: (surface or null, position) → table height (the load-case table counts its note);
    // drawing moves y by it.
    int PrintLoadCaseReferenceTable(graphics::DrawingSurface* surface, graphics::Point& position);
    int PrintNaturalPeriodTable(graphics::DrawingSurface* surface, graphics::Point& position);
    int PrintDampingTable(graphics::DrawingSurface* surface, graphics::Point& position);
    int PrintLevel2SeismicCoefficientTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                           int fromResults);

    // Rows of the tables, as they depend on the model and the edition.
    int LoadCaseTableRows() const;
    int SeismicCoefficientTableRows() const;
    // The hoops of the level-2 check positions of direction d, rows first..last (last < 0: to the
    // end): the first chunk with its blank lines, "帯鉄筋" (d = 0) and "■<direction>"; the table at
    // 1 mm, with the lateral ties when the column uses them.
    int PrintColumnLevel2Hoops(graphics::DrawingSurface* surface, int y, int d, int first, int last, int firstOnPage);
    int Level2HoopCount(int d) const;

    // Item 0..4 of the design-conditions chapter's column level-2 data; -1 for another item.
    int PrintDataItem(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int item,
                      bool firstOnPage);

private:
    // Blank lines above a writer that is not first on its page.
    int Lead(int firstOnPage) const { return firstOnPage ? 0 : 2 * Pitch(); }
    // A markup title at 8 mm, then the table one blank line below: height = table + 2 lines + lead.
    int TitledTable(graphics::DrawingSurface* surface, int y, int firstOnPage, const char* title,
                    int (ColumnLevel2DataSections::*table)(graphics::DrawingSurface*, graphics::Point&));

    DesignConditionTables conditions_;
    ColumnHoopTables hoops_;
};

// Installs the design-conditions chapter's column level-2 data writer (once, at start-up or before a
// report run; installing again replaces it).
void InstallColumnLevel2DataWriter();

}  // namespace pier
