#pragma once
// A dialog as an engineer who works it by keyboard meets it: every labelled control (a field, list or
// grid with the label before it, a button, check box or radio button) has a letter of its own that
// Alt takes him to, no letter twice among what the dialog shows at once; and the Tab key takes him
// through shown, enabled controls that show the keyboard, in the order he reads them. Both programs'
// walks of every dialog (desktop_walk.h) run these checks.

#include <string>
#include <vector>

class wxWindow;

namespace guitest {

// The mnemonic letter of a label ("部材高 H(&H)" → 'H'), 0 for none ("&&" is an ampersand).
char MnemonicOf(const std::string& label);
// The label as written without its letter ("竪壁部(&A)" → "竪壁部", "&Open" → "Open"): the
// caption a test looks for, whatever letter the dialog's opening gave it.
std::string WithoutLetter(const std::string& label);
// Whether a control shows the caption it was given: the same text, or, for a caption given without a
// letter, that text with the letter the dialog's opening added ("参照" shown "参照(&A)").
bool ShowsCaption(const std::string& shown, const std::string& given);

// The labelled controls shown now in `window` without a letter, and the letters shown twice; one line
// each, beginning with `where`. Each page of a tab control is looked at in turn.
void CollectMnemonicFaults(wxWindow& window, const std::string& where, std::vector<std::string>& faults);

// The Tab key pressed from the control with the keyboard round the dialog (each page of its tab
// controls in turn): each stop must be a shown, enabled control of the dialog that takes input (no
// read-only field, no bare window), and the fields reached must come in reading order (left before
// right within a row, upper before lower within a column). One line per fault, beginning with `where`.
void CollectTabOrderFaults(wxWindow& dialog, const std::string& where, std::vector<std::string>& faults);

}  // namespace guitest
