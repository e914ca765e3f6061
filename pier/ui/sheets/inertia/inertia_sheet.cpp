/*
 * Builds the presenters of both directions and registers them with one edit sheet; Prepare()
 * passes the unit system on to each before their fields open.
 */
#include "pier/ui/sheets/inertia/inertia_sheet.h"

#include "common/model/text/name_tables.h"

namespace pier {

SuperInertiaSheetPresenter::SuperInertiaSheetPresenter(InertiaHostKind kind, bool display)
    : kind_(kind),
      display_(display),
      pages_{InertiaHostPagePresenter(kind, display, 0), InertiaHostPagePresenter(kind, display, 1)} {
    // The array elements themselves are registered, so they must stay in place.
    for (InertiaHostPagePresenter& page : pages_) sheet_.AddPage(page);
}

std::string SuperInertiaSheetPresenter::TabCaption(int direction) { return GetDirectionName(direction != 0 ? 1 : 0, 1); }

void SuperInertiaSheetPresenter::Prepare(int unitSystem) {
    for (InertiaHostPagePresenter& page : pages_) page.Prepare(unitSystem);
}

}  // namespace pier
