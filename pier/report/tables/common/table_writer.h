#pragma once
// The base of the pier report's table writers: the input tables that the input-data,
// design-conditions and member chapters share (unit weights, earth pressure, load cases,
// superstructure, arbitrary loads, stability data, materials, cost, piles, cap-beam bearings). The
// writing itself (pitch, font height, blank, tables, lines, figures, the observer) is the shared
// report::TableWriter (common/report/writer/table_writer.h); this adds the pier's document and model.

#include "common/report/writer/table_writer.h"
#include "pier/report/report_kit.h"

namespace pier {

class CTarvoPCalc;
class CVelquinDoc;
class PierReportContext;

class TableWriter : public report::TableWriter {
public:
    explicit TableWriter(PierReportContext& context);

protected:
    // Editions (index) from which the level-2 data exist, and the newest one.
    static constexpr int kFirstLevel2Edition = 3;
    static constexpr int kNewestEdition = 4;
    // The member of the column's step earth pressure (any other: the stability and footing data).
    static constexpr int kColumnMember = 1;

    // The model of the run; ask again for every call (a load replaces it).
    CTarvoPCalc& Model() const;
    CVelquinDoc& Document() const;
    PierReportContext& Context() const { return pier_; }

private:
    PierReportContext& pier_;
};

}  // namespace pier
