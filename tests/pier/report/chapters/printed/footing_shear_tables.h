#pragma once
// The footing's shear tables of a pier report checked as an engineer checks them by hand: in every
// worked case the printed inputs of each formula give its printed result (chapter 6: τm and τa1;
// chapter 7: Sc and Ps). Any pier document, whatever its edition and options: the fixtures as saved
// and their variants made through the program's own path. The comments in the .cpp give the
// formulas and the hand-worked cases.

#include "pier/report/fixtures/report_fixtures.h"

#include <optional>

namespace pier {
class CVelquinDoc;
}

namespace report_test {

// `saved`: the fixture the document is, as saved, whose hand-worked cases are checked too; none for
// a variant.
void ExpectFootingLevel1ShearTablesAddUp(pier::CVelquinDoc& document, std::optional<report_fixtures::Fixture> saved);
void ExpectFootingLevel2ShearTablesAddUp(pier::CVelquinDoc& document, std::optional<report_fixtures::Fixture> saved);

}  // namespace report_test
