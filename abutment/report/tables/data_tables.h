#pragma once
// The abutment report's data tables: the input of the document as small framed tables, printed by
// the input-data and design-conditions chapters. One writer per table, each
// (surface or null, position, ...) → height in report units, the conventions of the shared
// report::TableWriter (common/report/writer/table_writer.h): without a surface the writer only
// measures and returns the height drawing takes; a negative height means a record the table needs
// is missing and the chapter stops. Each writer says whether it moves the position's y.
//
// Shared with the pier's report: the water-level table (common/report/tables/water_level_table.h),
// the material tables (common/report/tables/material_tables.h) and the pile tables
// (common/pile/report/pile_tables.h).

#include "common/pile/report/pile_tables.h"
#include "common/report/tables/material_tables.h"
#include "common/report/writer/table_writer.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CEarthPressInfo;

namespace abutment {

class AbutmentReportContext;
class CTamsoloDoc;
class CTarvoACalc;

// The base of the abutment's table writers: the shared writer with the abutment's document.
class DataTableWriter : public report::TableWriter {
public:
    explicit DataTableWriter(AbutmentReportContext& context);

protected:
    // The model of the run; ask again for every call (opening a document replaces it).
    const CTarvoACalc& Model() const;
    const CTamsoloDoc& Document() const;
    AbutmentReportContext& Abutment() const { return abutment_; }
    // The design-code edition index of the document.
    int Edition() const;
    // The abutment's unit texts (from kind 50 on its kinds differ from the pier's), in report markup
    // for the run's unit system or the one given.
    static std::string UnitText(int kind);
    static std::string UnitText(int kind, int unitSystem);

private:
    AbutmentReportContext& abutment_;
};

// Unit weights, design horizontal seismic coefficients and water levels.
class BasicDataTables : public DataTableWriter {
public:
    using DataTableWriter::DataTableWriter;

    // "(単位:kN/m3)" and the 8 × 4 table: L + the table; with a surface y moves by L only.
    int PrintUnitWeightTable(graphics::DrawingSurface* surface, graphics::Point& position);
    // The 7 × 4 table of the six coefficients per direction; y moves by the table.
    int PrintSeismicCoefficientTable(graphics::DrawingSurface* surface, graphics::Point& position);
    // The two water-level records (the shared table); y moves by the table.
    int PrintWaterLevelTable(graphics::DrawingSurface* surface, graphics::Point& position);
};

// Entered earth pressures and coefficients of a member's record, the surface load of the stability
// record and the overload behind the abutment. kind: 0 parapet, 1 wall, 2 stability, 3 footing;
// level 1 the ordinary and seismic columns, 0 the seismic types; side nonzero the abutment back (the
// acting-width line follows), 0 the step back; inputChapter 1 from the input-data chapter.
class EnteredEarthPressureTables : public DataTableWriter {
public:
    using DataTableWriter::DataTableWriter;

    // Table + 3 mm + L (the note), + 3 L with side nonzero; y moves past all of it.
    int PrintEarthPressureIntensityTable(graphics::DrawingSurface* surface, graphics::Point& position, int kind,
                                         int level, int side, int inputChapter);
    // Table, + 2 L with side nonzero; y moves past all of it.
    int PrintEarthPressureCoefficientTable(graphics::DrawingSurface* surface, graphics::Point& position, int kind,
                                           int level, int side, int inputChapter);
    // 2 × 5; y moves by the table.
    int PrintSurfaceLoadTable(graphics::DrawingSurface* surface, graphics::Point& position);
    // 2 × 4; y moves by the table.
    int PrintOverloadIntensityTable(graphics::DrawingSurface* surface, graphics::Point& position);

private:
    // "土圧作用幅 : ..." of the record at (x, y); only with a surface.
    void PrintActingWidthLine(graphics::DrawingSurface& surface, int x, int y, const CEarthPressInfo& record,
                              int inputChapter) const;
};

// How an earth-pressure record that computes its coefficients got them: the wall friction and the
// coefficients, the backfill soil and, from edition index 4, the level-2 methods. kind, level, side
// and inputChapter as above; passive rows are printed for kind ≠ 0 when the record computes its
// coefficients. Every writer moves y past what it printed.
class EarthPressureCoefficientTables : public DataTableWriter {
public:
    using DataTableWriter::DataTableWriter;

    // The two label columns the tables line up on: "地震時主働土圧係数の計算方法" + 2 mm and
    // "@RD[φ][peak]" + 2 mm; returns their sum (0 without a surface).
    int GetSeismicEpLabelWidths(graphics::DrawingSurface* surface, int* labelWidth, int* symbolWidth) const;
    // The wall-friction line, the coefficient table and with passive rows the passive-limit block.
    int PrintSeismicEpCoefficientTable(graphics::DrawingSurface* surface, graphics::Point& position, int kind,
                                       int level, const CEarthPressInfo& record, int side, int inputChapter);
    // The backfill soil (3 mm lower without passive rows).
    int PrintBackfillDataTable(graphics::DrawingSurface* surface, graphics::Point& position, int kind, int level,
                               const CEarthPressInfo& record, int side, int inputChapter);
    // The level-2 methods; height 0 and nothing before edition index 4.
    int PrintLevel2EpMethodTable(graphics::DrawingSurface* surface, graphics::Point& position, int kind, int level,
                                 const CEarthPressInfo& record, int side, int inputChapter);

private:
    // The type text "%s(ﾀｲﾌﾟⅠ)/%s(ﾀｲﾌﾟⅡ)" (or one type, or "-") of the types whose cases use the
    // record (caseState: the first index of the model's earth-pressure tables).
    std::string ByUsedType(int kind, int side, int caseState, const std::string& typeI, const std::string& typeII,
                           const char* prefix) const;
    // "label : word" as a 1 × 4 line at (x, y) on the two label columns.
    void LabelWordLine(graphics::DrawingSurface& surface, int x, int y, const char* label, const char* word) const;
};

// The load cases of a direction, the superstructure reactions per case and the arbitrary loads per
// case, each over a run of rows so that a section can split a list over pages; the title comes
// with the run that starts at row 0. A case of the run that the list does not hold answers -1 in
// both passes.
class LoadCaseTables : public DataTableWriter {
public:
    using DataTableWriter::DataTableWriter;

    // "[direction](全%dｹｰｽ)" with the first run, then cases first..last (the note when there is
    // none). y moves by the printed lines only, not by the table.
    int PrintLoadCaseTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction, int first,
                           int last);
    // "作用位置 Ｘ / Ｙ" of the direction: 2 L; y does not move.
    int PrintSuperstructurePositionTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction);
    // A title and a table per case first..last: n tables + (2n − 1) L; y moves past all of it.
    int PrintSuperstructureReactionTables(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                          int first, int last);
    // "(n)case name", then assignments first..last (last < 0: to the end); y moves by the lines.
    int PrintCaseAnyloadTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                              int caseIndex, int first, int last);
    // "(n)case name(割当数:%d)", the direction's deadCount dead loads, then the assignments.
    int PrintDesignCaseAnyloadTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                    int deadCount, int caseIndex, int first, int last);

private:
    // The width a case or load name is cut to: the larger of 53 mm and the header.
    int NameWidth(graphics::DrawingSurface& surface, std::string_view header) const;
    std::string CutName(graphics::DrawingSurface& surface, std::string name, int width) const;
};

// The material tables of a member: 0 parapet, 1 wall, 2 footing. Another member answers -1 in both
// passes.
class MaterialTables : public report::MaterialTables {
public:
    explicit MaterialTables(AbutmentReportContext& context);

protected:
    const CRcMaterial* Material(int member) const override;

private:
    AbutmentReportContext& abutment_;
};

// The pile rows of a direction and the pile reactions of a case (the shared tables): the rows of the
// row table and the reaction lines 1.2 T high, the reactions' header 2.2 T.
class PileTables : public report::PileTables {
public:
    explicit PileTables(AbutmentReportContext& context);

protected:
    int PileRowCount(int direction) const override;
    PileRow GetPileRow(int direction, int row) const override;
    const CPileReactRoot* CaseReactions(int direction, int caseIndex, int levelFlag,
                                        std::string& caption) const override;
    bool ReactionsPerRow(int levelFlag) const override;
    bool ReactionsWithHeadForces(int levelFlag) const override;
    int PileRowHeight() const override { return Row12(); }
    int ReactionRowHeight() const override { return Row12(); }
    int ReactionHeaderHeight() const override { return FontHeight() * 22 / 10; }

private:
    AbutmentReportContext& abutment_;
};

// The unit prices of the cost estimate and the level-2 data of the footing.
class FootingDataTables : public DataTableWriter {
public:
    using DataTableWriter::DataTableWriter;

    // 7 × 3, units always gravitational; y does not move.
    int PrintUnitPriceTable(graphics::DrawingSurface* surface, graphics::Point& position);
    // The case of the arbitrary dead load at level 2, with the footing's level-2 earth-pressure
    // option 3 also khcG of both types; y moves past all of it.
    int PrintLevel2FootingDataTable(graphics::DrawingSurface* surface, graphics::Point& position);
};

// The first sections of the input-data chapter and the one-line label-value writer.
// Section writers: (surface or null, y, chapter number, section number[, first on page]) → height;
// a section not first on its page leaves two blank lines above its heading and counts them.
class InputHeadSections : public DataTableWriter {
public:
    using DataTableWriter::DataTableWriter;

    // label ":" value unit at (x, y) (x < 0: 8 mm), columns labelWidth (≤ 0: 65 mm), 2 mm, 17 mm,
    // 10 mm. A null value prints "*****" centred; a null label prints no label and no colon. Draws
    // only with a surface; the caller moves y.
    void PrintLabelValueRow(graphics::DrawingSurface* surface, int y, const char* label, const char* value,
                            const char* unit, int x, int labelWidth) const;
    // Chapter heading, file name (its rest on a second row) and title (cut), "オプション": the
    // chapter heading + the section heading + 9 L.
    int PrintFileAndOptionsSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo);
    int PrintFoundationTypeSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                   int first);
    int PrintBodyShapeSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int first);
    int PrintUnitWeightSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int first);
    int PrintSeismicCoefficientSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                       int first);

protected:
    // label : value rows without rules at (x, y); n·L. Labels and values may hold formula markup.
    int LabelTable(graphics::DrawingSurface* surface, int x, int y,
                   const std::vector<std::pair<std::string, std::string>>& rows, bool colonOnEmpty = true) const;
};

}  // namespace abutment
