#pragma once
// What the column report asks of a check section's bar arrangement (level 1) and of a level-2
// section's bars before it lays out its tables.

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// 1 when the check section (index counting every section) is a rectangle or a rounded rectangle
// without a core, the shapes whose bars are arranged face by face.
int IsColumnSectionKind27(const CTarvoPCalc& model, int section);
// For such a section: the most bars in one layer of the face; 0 for other shapes, a face the
// section lacks, or a section out of range.
int GetColumnSectionMaxItem(const CTarvoPCalc& model, int section, int face);

// 1 when the column's level-2 section n (one per check section) is a layered level-2 section: the
// level-2 rectangle or rounded rectangle, whose bars are placed one by one.
int IsLevel2LayerSection(const CTarvoPCalc& model, int section);
// For such a section: the most bars in one layer of the face (the rows of its bar-position table);
// 0 for other shapes, a face outside 0..3, or a section out of range.
int GetLevel2BarRowCount(const CTarvoPCalc& model, int section, int face);

}  // namespace pier::calc
