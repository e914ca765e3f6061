#pragma once
// What the column report asks of a check section's bar arrangement before it lays out its tables.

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

}  // namespace pier::calc
