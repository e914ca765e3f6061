#pragma once
// An engineer who opens a dialog, looks at every value, steps through every field and grid cell
// without typing, and presses OK: the document must not change by a single byte. A field shows its
// value rounded to its format ("%10.0f" showed 12.5 as "12"); were it read back when left, OK would
// store the rounded number in place of the one the engineer entered.
//
// The sweep has two users:
//  - EnterNonRoundValues types into every number field of a dialog (every page of its sheets, and
//    the dialogs of its "..." buttons) a value with six decimals beside the one it shows, 600 → 600.123456,
//    and presses OK: a document with non-round values, made as an engineer makes one. A value its
//    field refuses is typed the other way (599.876544), else put back as it was.
//  - ConfirmUntouched steps through every field and every editable grid cell of a dialog (and of the
//    dialogs of its "..." buttons) and presses OK with the real pointer; the caller compares the
//    document's bytes before and after.
// Both list what they could not do: a dialog that could not be confirmed (a message on OK), a button
// that opened nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class wxDialog;
class wxWindow;

namespace guitest {

class ToolkitMessages;

// What a sweep found, each line beginning with the place of the walk.
struct SweepFindings {
    std::vector<std::string> confirmed;  // dialogs confirmed with OK
    std::vector<std::string> viewOnly;   // a dialog that only shows (no OK, or OK disabled): closed
    std::vector<std::string> notOpened;  // a button or command that opened no dialog, and why
    std::vector<std::string> refused;    // a dialog whose OK did not close it, or that spoke, with what it said
    std::vector<std::string> changed;    // a dialog or form whose untouched OK changed the document, and where
    int fieldsTyped = 0;                 // number fields given a non-round value
    int fieldsStepped = 0;               // fields left without typing
    int cellsStepped = 0;                // grid cells whose editor opened and closed without typing
    std::vector<std::string> grids;      // each editable grid stepped through: where, and its cells
    // Everything on the standard output, the changes as test failures.
    void Report(const std::string& title) const;
};

// The document's bytes as saving would write them.
using DocumentBytes = std::function<std::vector<std::uint8_t>()>;

// The differences of two saves of a document, for a failure message: where the first bytes differ,
// and the numbers that the eight bytes around it hold before and after ("offset 1234: 600.123456 →
// 600").
std::string DescribeDifference(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after);

// Types a non-round value into every number field of `dialog` and presses OK (see above). `said`:
// the texts of the message boxes shown so far while the dialog runs (OpenerRun::Messages).
void EnterNonRoundValues(wxDialog& dialog, const std::string& where, const std::vector<std::string>& said,
                         SweepFindings& found);
// Steps through every field and grid cell of `dialog` without typing and presses OK (see above).
void ConfirmUntouched(wxDialog& dialog, const std::string& where, const std::vector<std::string>& said,
                      SweepFindings& found);
// Steps through every field and grid cell of a window that is no dialog (a form with its embedded
// sheets), then gives the keyboard to `away`.
void StepThroughUntouched(wxWindow& window, wxWindow& away, const std::string& where, SweepFindings& found);

// Each button of `form` that opens a dialog (the calculation buttons left out): `user` drives it.
// A button that opens nothing is listed. With `bytes`, the document is compared before and after
// each dialog, and every change listed. The walk stops when the form is no longer `stillShown()`.
using DialogUser =
    std::function<void(wxDialog&, const std::string& where, const std::vector<std::string>& said, SweepFindings&)>;
void SweepFormButtons(wxWindow& form, const std::string& where, const std::function<bool()>& stillShown,
                      const DialogUser& user, const DocumentBytes& bytes, SweepFindings& found,
                      ToolkitMessages* messages);
// One dialog that `open` opens (a menu command): as SweepFormButtons does for a button.
void SweepDialog(const std::function<void()>& open, const std::string& where, const DialogUser& user,
                 const DocumentBytes& bytes, SweepFindings& found, ToolkitMessages* messages);

}  // namespace guitest
