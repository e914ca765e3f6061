#pragma once
// Every labelled control of a dialog is reached by Alt and a letter of its own: a button, check box
// or radio button by its text, a field, list or grid by the text before it. A label given no letter
// gets one when the dialog opens: the first of its own Latin letters (full-width ones read as such)
// that the dialog does not show yet, else the first free one of A to Z, then a digit, written the
// Japanese way after the text, "鉄筋径(&A)" ("計算結果(&K)..." before the dots). A tab control's
// pages are each one view: a page's letters differ from the dialog's around it, pages may share them.
// OK, Cancel, Close and Help take none (Enter and Esc answer the dialog). A letter shown twice in one
// view stays with the control made first; the others are given letters anew.

class wxWindow;

namespace platform {

// Gives the labels of `dialog` that have no letter one, and lays the dialog out again where a label
// grew. True when a label changed. Called by each dialog's opening (dialog_keys.h) and when a page of
// it first comes to the front.
bool GiveLettersToLabels(wxWindow& dialog);

// Whether the dialogs' opening gives letters (dialog_keys.h): set by each program's start; a test of
// a dialog alone sets it for as long as it runs.
void SetLabelLettersGiven(bool given);
bool LabelLettersGiven();

}  // namespace platform
