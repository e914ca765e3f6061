#pragma once
// The material data of one member (0 the cap beam, 1 the column, 2 the footing): allowable stresses
// of the concrete and of the reinforcing bars, whose label areas line up, and the elastic moduli
// with the modular ratio and the ultimate strain. Conventions: table_writer.h. With a surface a
// member other than 0, 1 and 2 returns -1 before anything is printed.

#include "pier/report/tables/common/table_writer.h"

class CRcMaterial;

namespace pier {

class MaterialTables : public TableWriter {
public:
    using TableWriter::TableWriter;

    // "(単位:N/mm2)" and the concrete table (8 rows before edition index 3, else 9): L + table;
    // with a surface y moves by L only.
    int PrintConcreteAllowableTable(graphics::DrawingSurface* surface, graphics::Point& position, int member);
    // "(単位:N/mm2)" and the rebar table: L + table; y moves by both.
    int PrintRebarAllowableTable(graphics::DrawingSurface* surface, graphics::Point& position, int member);
    // Es/Ec, Ec, Es and εcu: the table; y moves by it.
    int PrintElasticModulusTable(graphics::DrawingSurface* surface, graphics::Point& position, int member);

private:
    const CRcMaterial* Material(int member) const;
    // The member's material after the line "(単位:N/mm2)" (y moved by L); null, nothing printed, for
    // another member.
    const CRcMaterial* StressUnitLine(graphics::DrawingSurface& surface, graphics::Point& position, int member) const;
    // The label area of the concrete table: "せん断応力度" + 2 mm + its widest shear label + 2 mm.
    int ConcreteLabelArea(graphics::DrawingSurface& surface, const CPrintTable& table) const;
};

}  // namespace pier
