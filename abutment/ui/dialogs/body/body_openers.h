#pragma once
// What the abutment's input forms do around the body's dialogs: hand the model's values to the
// dialog through the forms' opener, and on OK copy them back, mark the document modified and clear
// the results the change invalidates. Each returns true when the model was changed. `updateAllViews`
// redraws the document's other views (the form's context); it may be empty.
//
// The live dialogs (footing, wall, wall centre) write into the model while they run; their openers
// keep the block from before the run and put it back on Cancel.

#include "common/ui/forms/form_opener.h"

#include <functional>

namespace abutment {
class CTamsoloDoc;
}

namespace abutment::ui {

using ViewsUpdate = std::function<void()>;

// The pickers (169, 176, 152, 145): the choice into the body options (which re-derive the footing
// and wall values), modified, the mask cleared (0x7EC position, 0x1FEF wall shape, 0x1FEC step
// direction and count), the footing check positions reset, the soil outline out of date, the views
// redrawn. The wall shape also adjusts the wall record's derived values; the step direction and
// count rebuild the pile drawing.
bool EditAbutmentPosition(forms::FormOpener& opener, CTamsoloDoc& document, const ViewsUpdate& updateAllViews);
bool EditWallShape(forms::FormOpener& opener, CTamsoloDoc& document, const ViewsUpdate& updateAllViews);
bool EditStepDirection(forms::FormOpener& opener, CTamsoloDoc& document, const ViewsUpdate& updateAllViews);
bool EditStepShape(forms::FormOpener& opener, CTamsoloDoc& document, const ViewsUpdate& updateAllViews);

// 309 or 312 by the step count. OK: modified, 0x1FEC cleared, the check positions reset. Cancel: the
// kept shape stored again, the soil outline out of date, the pile drawing rebuilt, the views redrawn.
bool EditFootingDimensions(forms::FormOpener& opener, CTamsoloDoc& document, const ViewsUpdate& updateAllViews);
// 308 or 310 by the wall shape. OK: modified, 0x1FEF cleared, the check positions reset. Cancel: the
// kept wall record back (its derived values with it), the views redrawn.
bool EditWallDimensions(forms::FormOpener& opener, CTamsoloDoc& document, const ViewsUpdate& updateAllViews);
// 307. OK: modified, 0x1FEC cleared, the check positions reset. Cancel: the kept offsets back, the
// soil outline out of date, the views redrawn.
bool EditWallPosition(forms::FormOpener& opener, CTamsoloDoc& document, const ViewsUpdate& updateAllViews);
// 780: the mode from the wall design data, Hw from the wall record; OK writes both, stores the
// record, re-derives the footing and wall values (UpdateFootingShape), modified, 0xC cleared.
bool EditWallCalcRange(forms::FormOpener& opener, CTamsoloDoc& document);
// The surcharge and backfill soil sheet: OK stores the block (SetSoilOnFooting hands α on to the
// backfill's earth-pressure records), modified, 0x7EF cleared, the soil outline out of date, the views
// redrawn.
bool EditSoilOnFooting(forms::FormOpener& opener, CTamsoloDoc& document, const ViewsUpdate& updateAllViews);

}  // namespace abutment::ui
