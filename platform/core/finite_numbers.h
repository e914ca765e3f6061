#pragma once
// Whether an object's stored numbers are all finite: it is written to a scratch archive, which
// refuses a NaN or an infinity as the document's saving would. A calculation asks this of each result
// it stores, so that a result that overflowed (a dimension of 1e300 read from a damaged document) is
// reported and dropped at once instead of reaching the grids, the report and the saving.

namespace platform {

class PersistentObject;

bool HoldsOnlyFiniteNumbers(PersistentObject& object);

}  // namespace platform
