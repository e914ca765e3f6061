#pragma once
// The cap beam's superstructure loads: the reactions of the bearings of one bearing line in one
// beam load case, the level-2 design horizontal seismic coefficients of the two motion types, and
// the level-2 horizontal reactions of the bearings of one side. Conventions: table_writer.h; with a
// surface y moves by the table.

#include "pier/report/tables/common/table_writer.h"

#include <string>

namespace pier {

class BeamBearingTables : public TableWriter {
public:
    using TableWriter::TableWriter;

    // Bearings first..last of the line in beam case caseIndex of kind 0 (vertical: dead and live
    // load reactions) or 1 (horizontal reaction), with the line's totals when the run reaches its
    // last bearing. symbolStyle 1 heads the reactions "@RD[Ｖ][D] (kN)", 0 "Ｒd (kN)". -1 when the
    // case (looked up only when drawing) or a bearing position does not exist.
    int PrintBearingReactionTable(graphics::DrawingSurface* surface, graphics::Point& position, int kind,
                                  int caseIndex, int line, int first, int last, int symbolStyle);
    // "地震動" (withTypeRow), "ケース名", "水平震度" by type I and type II; "-" for a type the level-2
    // check leaves out.
    int PrintLevel2SeismicCoefficientTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                           int withTypeRow);
    // No., X and the level-2 horizontal reactions of type I and II of bearings first..last of the
    // side; typeNamesStyle heads the types "ﾀｲﾌﾟⅠ"/"ﾀｲﾌﾟⅡ", else with their case names. -1 when a
    // bearing position does not exist.
    int PrintBearingHorizontalReactionTable(graphics::DrawingSurface* surface, graphics::Point& position, int side,
                                            int first, int last, int typeNamesStyle);

private:
    // Whether the level-2 check of the cap beam takes the motion type (0 type I, 1 type II).
    bool UsesMotionType(int type) const;
    // The type's case name cut to what fits twelve blanks.
    std::string ShortCaseName(graphics::DrawingSurface& surface, int type) const;
};

}  // namespace pier
