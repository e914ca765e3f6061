#pragma once
// The helpers every sheet shares: laying a modal sheet out with its buttons, titling a page, and
// embedding a sheet in a form, dialog or page over a placeholder control.
//
//     // A modal sheet, in its constructor after its pages:
//     sheets::SetupPropertySheet(*this, 350, true, true, false);                 // OK, Cancel, centred
//     sheets::SetupPropertySheet(*this, 590, true, false, false, "閉じる", nullptr, nullptr,
//                                sheets::kSheetButtonsRight);                    // a result sheet
//     // An embedded one, in its host's initialisation:
//     auto* sheet = new CFPSheetSafeResult(form);
//     sheets::SetPageCaption(*sheet, 0, GetDirectionName(0, 1));
//     sheets::AttachSheetAsChild(form, *sheet);
//     sheets::PlaceSheetOverControl(form, *sheet, 1836);

#include "common/ui/sheets/sheet_layout.h"

#include <string>

class wxWindow;

namespace sheets {

class EmbeddedSheet;
class PropertySheet;
class Sheet;

// Shows OK (id 1), Cancel (2) and Apply (0x3021) by their flags, with the captions given (null: the
// button's own), hides Help, makes the sheet `width` pixels wide (wider only where its pages need
// it), shows every page once and places the shown buttons, in the order OK, Cancel, Apply, at the
// left, centred or at the right (sheet_layout.h). The sheet keeps the set-up and lays itself out by
// it again when it opens.
void SetupPropertySheet(PropertySheet& sheet, int width, bool showOk, bool showCancel, bool showApply,
                        const char* okCaption = nullptr, const char* cancelCaption = nullptr,
                        const char* applyCaption = nullptr, int placement = kSheetButtonsCentre);

// The tab caption of page `page` in place of the page's own (nothing for a page that does not exist).
void SetPageCaption(Sheet& sheet, int page, const std::string& caption);

// Makes an embedded sheet a child of `parent` that the keyboard moves into and out of (Tab and the
// mnemonics reach the pages), shows it (or keeps it hidden) and shows its pages' values. False
// when the sheet has no window.
bool AttachSheetAsChild(wxWindow& parent, EmbeddedSheet& sheet, bool visible = true);

// Moves an embedded sheet to a rectangle in its parent's client coordinates (its tab control follows)
// and shows every page once; true when the sheet could be moved.
bool MoveEmbeddedSheet(wxWindow& parent, EmbeddedSheet& sheet, int left, int top, int right, int bottom);

// The sheet takes the place of the placeholder control `controlId` of its parent: the placeholder's
// place in the parent's layout (or, without one, its rectangle) and its size; the placeholder is
// hidden. The sheet is at least as large as the placeholder asks (its least size), also where the
// parent was laid out before it had its own size. Every page is shown once and laid out at the size
// its tab control gives it. False, and the sheet left where it is, when the parent has no such
// control.
bool PlaceSheetOverControl(wxWindow& parent, EmbeddedSheet& sheet, int controlId);

// Every page of every tab control within `window` (a page's own sheets too) at the size its tab
// control gives it, or the size its contents need where that is more, and laid out. The toolkit
// places a page's controls at the sizes they have when it first shows the tab control; a page it has
// not placed yet is still at its first 20 x 20, so a grid or tab control laid out on it would be
// placed below its least size (a scroll bar or a row of tabs in nothing).
void LayOutPagesAtBookSize(wxWindow& window);

}  // namespace sheets
