/*
 * Prints the allowable concrete stresses, the allowable rebar stresses and the elastic moduli of
 * one member, a table each. Each method first fixes its height from the row count. Without a
 * surface it answers that height, or -1 when the member is not measurable; with one it fetches the
 * material and answers -1 before drawing anything if there is none. The two stress tables open
 * with the same unit line and share a label width, so their value columns line up.
 */
#include "common/report/tables/material_tables.h"

#include "common/model/globals.h"
#include "common/rc/materials/rc_material.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>
#include <vector>

namespace report {

namespace {

// These labels serve both as cell texts of the concrete table and as the measure of its label
// columns in ConcreteLabelArea, so a new wording reaches both.
constexpr char kShearLabel[] = "せん断応力度";
constexpr char kWidestShearLabel[] = "斜引張鉄筋と協同して負担(@RD[τ][a2])";

}  // namespace

// With no material this returns null before drawing or moving y, so the caller can give up with
// the position unchanged. Otherwise y ends one pitch lower, where the table starts.
const CRcMaterial* MaterialTables::StressUnitLine(graphics::DrawingSurface& surface, graphics::Point& position,
                                                  int member) const {
    const CRcMaterial* material = Material(member);
    if (material == nullptr) return nullptr;
    MarkupLine(&surface, position.x, position.y, FormatText("(単位:%s)", UnitText(21).c_str()));
    position.y += Pitch();
    return material;
}

// Computes the concrete table's label width from its two decisive labels, because the rebar table
// needs it without building the concrete table. If another label there became wider than these,
// the two tables would no longer line up.
int MaterialTables::ConcreteLabelArea(graphics::DrawingSurface& surface, const CPrintTable& table) const {
    return TextWidth(surface, kShearLabel) + Mm(2.0) + TextWidth(surface, table, kWidestShearLabel) + Mm(2.0);
}

int MaterialTables::PrintConcreteAllowableTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                int member) {
    // The row count must match the list built below: the design strength plus seven lines, or
    // eight with the τc line from edition index 3 on.
    const bool withTauC = g_CodeEdition >= 3;
    auto table = NewTable(withTauC ? 9 : 8, 3, Row15());
    // The extra pitch is the unit line above the table.
    const int height = Pitch() + TableHeight(*table);
    if (!surface) return MeasurableMember(member) ? height : -1;
    const CRcMaterial* material = StressUnitLine(*surface, position, member);
    if (material == nullptr) return -1;

    const char* format = IsSi() ? "%10.2f" : "%10.1f";
    const CConcreteAllowInfo& allow = material->m_concreteAllow;
    table->SetCell(0, 0, "ｺﾝｸﾘｰﾄの設計基準強度 @RD[σ][ck]", 0x111);
    table->SetCell(0, 2, Number(format, material->m_dDesignStrength), cell::kRightMiddle);
    struct Line {
        const char* group;  // the block's label in its first row, else null
        const char* label;
        int kind;
        bool merged;  // the block continues below this row
    };
    // The kind is the index passed to GetAllowableStress and cannot be derived from the row, since
    // 4 is not used and 3 appears only with τc. Kind 5, for example, stands in table row 5 with
    // the τc line and in row 4 without it.
    std::vector<Line> lines = {{"圧縮応力度", "曲げ圧縮応力度", 0, true},
                               {nullptr, "軸圧縮応力度", 1, false},
                               {kShearLabel, "ｺﾝｸﾘｰﾄのみで負担(@RD[τ][a1])", 2, true}};
    if (withTauC) lines.push_back({nullptr, "地震の影響考慮時(@RD[τ][c])", 3, true});
    lines.push_back({nullptr, kWidestShearLabel, 5, true});
    lines.push_back({nullptr, "押抜きせん断応力度(@RD[τ][a3])", 6, false});
    lines.push_back({"付着応力度", "丸鋼", 7, true});
    lines.push_back({nullptr, "異形棒鋼", 8, false});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int r = 1 + static_cast<int>(i);
        const Line& line = lines[i];
        // The block column is set in a block's first row and in each row that continues below; the
        // last row of a block is left alone, as it belongs to the merge from above.
        if (line.merged || line.group) table->SetCell(r, 0, line.group ? line.group : "", line.merged ? 0x211 : 0x11);
        table->SetCell(r, 1, line.label, cell::kLeftMiddle);
        table->SetCell(r, 2, Number(format, allow.GetAllowableStress(line.kind)), cell::kRightMiddle);
    }
    const int first = ColumnTextWidth(*surface, *table, 0, 1) + Mm(2.0);
    int second = ColumnTextWidth(*surface, *table, 1) + Mm(2.0);
    // The two label columns together hold the σck label.
    second = std::max(second, TextWidth(*surface, *table, table->Cell(0, 0).m_strText) + Mm(2.0) - first);
    // If the first column takes 30 mm and the design-strength label with its margin 62 mm, the
    // second column is at least 32 mm.
    table->SetColumnWidth(0, first);
    table->SetColumnWidth(1, second);
    FitColumn(*surface, *table, 2, 10 * Blank());
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

int MaterialTables::PrintRebarAllowableTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                             int member) {
    auto table = NewTable(7, 4, Row15());
    const int height = Pitch() + TableHeight(*table);
    if (!surface) return MeasurableMember(member) ? height : -1;
    const CRcMaterial* material = StressUnitLine(*surface, position, member);
    if (material == nullptr) return -1;

    const char* format = IsSi() ? "%10.2f" : "%10.1f";
    const CSteelBarAllowInfo& allow = material->m_rebarAllow;
    table->SetCell(0, 0, "鉄筋の種類", 0x111);
    table->SetCell(0, 1, "", 0x109);
    table->SetCell(0, 3, material->m_strSteelGrade, cell::kDefault);
    // The stacked label covers rows 1 to 4, the four tensile values, so the cells of rows 1 to 3
    // each carry the downward merge.
    table->SetCell(1, 0, "引\n張\n応\n力\n度", 0x202);
    table->SetCell(2, 0, "", 0x200);
    table->SetCell(3, 0, "", 0x200);
    table->SetCell(1, 1, "荷重の組合せに衝突、\n地震の影響を含まない", 0x211);
    table->SetCell(1, 2, "一般の部材", cell::kLeftMiddle);
    table->SetCell(2, 2, "水中に設ける部材", cell::kLeftMiddle);
    table->SetCell(3, 1, "荷重の組合せに衝突、地震の影響を含む", 0x111);
    table->SetCell(4, 1, "鉄筋の重ね継手、定着長を算出する場合", 0x111);
    table->SetCell(5, 0, "圧縮応力度", 0x111);
    table->SetCell(5, 1, "", 0x109);
    table->SetCell(6, 0, "降伏応力度", 0x111);
    table->SetCell(6, 1, "", 0x109);
    // Kinds 0 to 5 fall on rows 1 to 6 in order, so the row labels above must keep the order of
    // GetValue's kinds.
    for (int kind = 0; kind < 6; ++kind) table->SetCell(1 + kind, 3, Number(format, allow.GetValue(kind)), cell::kRightMiddle);

    const int two = Mm(2.0);
    const int column0 = TextWidth(*surface, *table, table->Cell(1, 0).m_strText) + two;
    const int column1 = TextWidth(*surface, *table, table->Cell(1, 1).m_strText) + two;
    int column2 = Widest(*surface, *table, {"一般の部材", "水中に設ける部材"}) + two;
    // The label area (columns 0 to 2) holds the labels over it and lines up with the concrete
    // table's; columns 1 and 2 hold the labels of rows 3 and 4.
    const int area = std::max(Widest(*surface, *table, {"鉄筋の種類", "圧縮応力度", "降伏応力度"}) + two,
                              ConcreteLabelArea(*surface, *table));
    // Column 2 takes up whatever width is lacking. With columns of 8 and 50 mm and an area of 90
    // mm it needs 32 mm; a label of 75 mm across columns 1 and 2 then asks for 75 + 2 - 50 = 27
    // mm, and the 32 mm stay.
    column2 = std::max(column2, area - column0 - column1);
    column2 = std::max(column2, Widest(*surface, *table, {table->Cell(3, 1).m_strText, table->Cell(4, 1).m_strText}) +
                                    two - column1);
    table->SetColumnWidth(0, column0);
    table->SetColumnWidth(1, column1);
    table->SetColumnWidth(2, column2);
    FitColumn(*surface, *table, 3, 10 * Blank());
    // StressUnitLine has already moved y past the unit line, so only the table's own height is
    // added here.
    position.y += DrawTable(*surface, *table, position.x, position.y);
    return height;
}

int MaterialTables::PrintElasticModulusTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                             int member) {
    // No unit line precedes this table, so the height has no extra pitch and the material is
    // fetched directly. Units stand in the last column instead, because the ratio and the strain
    // have none.
    auto table = NewTable(4, 5, Pitch(), false);
    const int height = TableHeight(*table);
    if (!surface) return MeasurableMember(member) ? height : -1;
    const CRcMaterial* material = Material(member);
    if (material == nullptr) return -1;

    const std::string stress = UnitText(21);
    const struct {
        const char* label;
        const char* symbol;
        std::string value;
        std::string unit;
    } rows[] = {{"弾性係数比", "@RD[E][s]/@RD[E][c]", Number("%10.2f", material->m_dModularRatio), ""},
                {"ｺﾝｸﾘｰﾄの弾性係数", "@RD[E][c]", Number("%9.2e", material->m_dConcreteModulus), stress},
                {"鉄筋の弾性係数", "@RD[E][s]", Number("%9.2e", material->m_dSteelModulus), stress},
                {"ｺﾝｸﾘｰﾄの終局ひずみ", "@RD[ε][cu]", Number("%10.4f", material->m_dUltimateStrain), ""}};
    for (int r = 0; r < 4; ++r) {
        table->SetCell(r, 0, rows[r].label, cell::kLeftMiddle);
        table->SetCell(r, 1, rows[r].symbol, cell::kLeftMiddle);
        table->SetCell(r, 2, "=", cell::kLeftMiddle);
        table->SetCell(r, 3, rows[r].value, cell::kRightMiddle);
        table->SetCell(r, 4, rows[r].unit, cell::kLeftMiddle);
    }
    for (int column = 0; column < 5; ++column) FitColumn(*surface, *table, column);
    position.y += DrawTable(*surface, *table, position.x, position.y);
    return height;
}

}  // namespace report
