#pragma once
// Whether the stored results a chapter prints still name load cases the document has. The load-case
// form clears every result its edit invalidates; a document whose cases were changed otherwise (by
// another program, or a file put together by hand) can hold results of cases it no longer has, and
// those cannot be printed: the chapter waits for its calculation to run again, as a chapter not
// calculated does.

namespace pier {
class CTarvoPCalc;
}  // namespace pier

namespace pier::calc {

// Every stability result of both directions names a load case of its direction.
bool StabilityResultsHaveTheirCases(const CTarvoPCalc& model);
// Every level-1 result of the column (the base section's case results, the governing bending and
// shear cases, the shear cases) names a load case of its direction.
bool ColumnResultsHaveTheirCases(const CTarvoPCalc& model);

}  // namespace pier::calc
