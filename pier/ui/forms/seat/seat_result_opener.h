#pragma once
// The bridge seats' results for the main window: the seat check dialog ("橋座の照査", 593) in display
// mode on a copy of the document's seat data, where a checked seat opens its result (584) and only
// the print switches can change. The window offers it while the seat data holds calculated results;
// where it offers it (a menu item, a toolbar button) is the window's choice.

namespace pier {
class CTarvoPCalc;
class CVelquinDoc;
}  // namespace pier

namespace forms {
class FormOpener;
}

namespace pier::ui {

// The seat data holds results of its check.
bool CanShowShoeSeatResults(const CTarvoPCalc& model);
// Opens the display; after OK the print switches come back and the document is marked modified.
// False when nothing was shown or the user cancelled.
bool ShowShoeSeatResults(forms::FormOpener& opener, CVelquinDoc& document);

}  // namespace pier::ui
