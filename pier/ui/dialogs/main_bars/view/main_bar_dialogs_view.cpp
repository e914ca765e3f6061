/*
 * Installs the shared main-bar dialogs on the pier's table, with the pier's four-face selection
 * added.
 */
#include "pier/ui/dialogs/main_bars/view/main_bar_dialogs_view.h"

#include "common/ui/dialogs/main_bars/view/four_face_dlgs.h"
#include "common/ui/dialogs/main_bars/view/main_bar_chooser.h"

namespace pier {

// The leading :: is needed: without it the lookup stops at this function, which takes no argument.
void InstallMainBarDialogs() { ::InstallMainBarDialogs(kPierMainBars).SetFourFaceSelection(RunFourFaceSelection); }

}  // namespace pier
