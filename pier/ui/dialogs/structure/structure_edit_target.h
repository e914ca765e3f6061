#pragma once
// Where the pier's structure dialogs write while they are open: the shared live-edit target
// (common/ui/dialogs/structure/live_edit_target.h) on the pier's model root. The dimension dialogs of
// the beam and column, the footing and the column position put every value that passes its check
// straight into the document's model root and have the document's views redrawn at once; the opener
// keeps what was there before and puts it back on Cancel.

#include "common/ui/dialogs/structure/live_edit_target.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::ui {

using StructureEditTarget = structure_dialogs::LiveEditTarget<CTarvoPCalc>;

}  // namespace pier::ui
