#pragma once
// What the column report asks of a check section's bar arrangement (level 1) and of a level-2
// section's bars before it lays out its tables.

#include <string>
#include <vector>

class CRcBase;

namespace pier {
class CTarvoPCalc;
class CTarvoStructPier;
class CPierColumnInfo;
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

// A column section takes its outline from the structure at its height (the bars are the
// engineer's): one message per stored section, level 1 and level 2, whose height H, width B or
// hollow is not the structure's there, naming the column, the check and the height, with both
// sets of dimensions. Empty when every section agrees.
std::vector<std::string> ColumnSectionsOffStructure(const CTarvoStructPier& pier, const CPierColumnInfo& column);
// Whether a stored section has the outline of the structure's (same shape kind, H, B, radius and
// hollow sizes within a hundredth of a millimetre or centimetre).
bool SameColumnOutline(const CRcBase& stored, const CRcBase& structure);

}  // namespace pier::calc
