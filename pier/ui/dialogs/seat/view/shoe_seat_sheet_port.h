#pragma once
// What the bridge-seat check dialog (593) needs of the bearing-line sheet it embeds
// (CPSheetCalcShoeSeat with its two CPPageCalcShoeSeat pages, one per bearing line): the sheet's
// window, each page set up on its line, the dialog's mode, the pier and the dialog's seat data, the
// rows of a line shown again, and whether a page changed a seat.
//
// The bearing-line sheet installs its factory when the program starts; until then the dialog shows
// an empty frame in its place (MakeShoeSeatSheet answers null).

#include "pier/ui/dialogs/seat/shoe_seat_presenters.h"

#include <functional>
#include <memory>

class wxWindow;

namespace sheets {
class EmbeddedSheet;
}

namespace pier::ui {

class ShoeSeatSheetPort : public ShoeSeatCheckPresenter::LinePages {
public:
    // The embedded sheet, created with the dialog as its parent; page 0 line 0, page 1 line 1.
    virtual sheets::EmbeddedSheet& Sheet() = 0;
    // CPPageCalcShoeSeat's set-up: its line, the edit mode (0: view), the pier's structure and the
    // seat data the dialog edits (it outlives the sheet).
    virtual void SetUpPage(int line, std::int32_t editMode, const CTarvoStructPier& pier, CPierShoeSeatInfo& seats) = 0;
};

using ShoeSeatSheetFactory = std::function<std::unique_ptr<ShoeSeatSheetPort>(wxWindow& host)>;
// Null removes the factory.
void SetShoeSeatSheetFactory(ShoeSeatSheetFactory factory);
std::unique_ptr<ShoeSeatSheetPort> MakeShoeSeatSheet(wxWindow& host);

}  // namespace pier::ui
