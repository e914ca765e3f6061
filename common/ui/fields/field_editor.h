#pragma once
// The field core of every input dialog, sheet page and form page: a table of number fields (one per
// edit control) and the rules of showing, reading back and range-checking them, of OK, Cancel and
// Apply. It holds no toolkit type: a view implements FieldHost for its controls and forwards the
// controls' events; tests drive it through a fake host.
//
// The editing protocol, as the user meets it:
//  1. Opening: Open() shows every field in its display format (leading blanks trimmed) while both
//     guards are set, so that nothing counts as typed and nothing is checked. A field shows the
//     decimals of its format, more where its value has more (FieldValueText: 12.5 in "%10.0f" shows
//     "12.5", not "12"), so that the engineer sees what is stored.
//  2. Typing: OnTextChanged(id) makes the field the pending edit (unless the core itself is writing).
//     A field left before with its check still to come (the focus went into a drop-down list, or
//     nowhere, and the engineer then typed into another field) is not forgotten: it waits, and the
//     next check after a field is left, or OK, checks it first. (A field whose check has run and
//     refused it has the focus back; it is checked again when it is left.)
//  3. Leaving a field: OnFieldLeft(id) reads the text back into the member at once (ParseNumberText:
//     a typed text that is not wholly one number is read as nothing, keeps the member and is refused
//     by the check with the field's range message, the field then showing the member again; the control
//     shows it reformatted). A text that is still the one the core wrote is no edit: it reads nothing,
//     and the value stays to its last digit, so that only the engineer's typing changes a value. The
//     view then calls ValidatePendingEdit(id) once the control that now has the focus is known. That
//     checks the pending field, unless the focus went nowhere, to the dialog or page itself, to
//     Cancel, to the window owning a sheet, or back into the pending field.
//  4. A failed check shows the range message (the program's title as caption, exclamation icon,
//     OK) and puts the focus back into the field; a page first becomes its sheet's active page.
//     Families A and B leave the refused value in the member and the field pending, so that leaving
//     it again or OK checks it again; family Held leaves the member as it was and shows it again.
//  5. OK (a dialog) or Apply (a page): OnOk() reads the pending field and checks it whatever has
//     the focus; false keeps the dialog or sheet open.
//  6. Cancel: OnCancel() closes at once unless the modified flag is set, in which case it asks
//     "変更を無効にしてよろしいですか" (Yes/No, question icon); a page's OnQueryCancel() answers No
//     by checking its pending field again.
//
// A field that a mode change disables, hides or exempts from OK's check is taken out of use with
// SetFieldInUse(id, false): a value of it that has not passed its check then goes back to the
// field's last accepted value (the value it opened with or last passed with), so that a refused
// value can never reach the model through a field that OK skips.

#include "common/ui/fields/range_check.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace fields {

// The longest text a number field shows for a value read back; a larger value keeps its typed text.
inline constexpr std::size_t kLongestShownNumber = 24;

// Where the keyboard focus went when a field was left.
struct FocusPlace {
    enum Kind {
        Nowhere,      // no window of the program has it
        Self,         // the dialog or page itself
        CancelButton, // the dialog's Cancel (for a page, its sheet's)
        SheetOwner,   // the window that owns the page's sheet
        Control,      // a control of the dialog or page: id
        Elsewhere,    // any other window
    };
    Kind kind = Nowhere;
    int id = -1;
};

// What the core asks of a view.
class FieldHost {
public:
    virtual ~FieldHost() = default;
    virtual std::string FieldText(int id) = 0;
    // Writes a control's text without the control reporting it as typed (the core also sets its
    // writing guard around the call).
    virtual void SetFieldText(int id, const std::string& text) = 0;
    virtual FocusPlace WhereIsFocus() = 0;
    // After a failed check: a page makes itself the active page of its sheet, then the focus goes
    // into the control.
    virtual void FocusField(int id) = 0;
};

// One row of a dialog's field table.
struct FieldSpec {
    int id = -1;  // the edit control
    Range range;  // bounds and flags (range_check.h)
    RangeFamily family = RangeFamily::B;
    std::string format;  // display format ("%10.2f"); empty: the editor's default format
    bool oneBased = false;  // an int member holding a 0-based index shown as a 1-based number
    std::string integerFormat = "%d";  // bounds of kIntegerBounds fields
    // Families A and B: the typed value is held apart as family Held holds it (stored only once it
    // passes, the stored value shown again after a refusal), the message staying the family's own.
    bool holdTyped = false;
};

class FieldEditor {
public:
    FieldEditor() = default;
    // The table points at the owner's members: an editor is not copied.
    FieldEditor(const FieldEditor&) = delete;
    FieldEditor& operator=(const FieldEditor&) = delete;

    // ---- the table ----
    void AddField(const FieldSpec& setup, double& member);
    // An int member: a 1-based field (setup.oneBased) or a count; the typed value is truncated.
    void AddField(const FieldSpec& setup, std::int32_t& member);
    bool HasField(int id) const { return Find(id) != nullptr; }
    std::vector<int> FieldIds() const;
    const FieldSpec* Spec(int id) const;
    // The format of fields whose setup has none (chosen when the dialog opens, by the unit system).
    void SetDefaultFormat(const std::string& format) { defaultFormat_ = format; }
    void SetFieldFormat(int id, const std::string& format);
    std::string FormatOf(int id) const;
    void SetFieldRange(int id, const Range& range);

    void SetHost(FieldHost* host) { host_ = host; }
    // Called with the field's id each time a typed value has passed its check and stands in the
    // member (the field was left, or OK checked it), so that a dialog recomputes what follows from it
    // or writes the accepted value straight into the model.
    void SetOnAccepted(std::function<void(int id)> handler) { onAccepted_ = std::move(handler); }
    // The caption of the range messages; empty: the program's title.
    void SetCaption(const std::string& caption) { caption_ = caption; }

    // ---- the protocol ----
    // First display: pending none, every field in use shown from its member, guards set meanwhile.
    void Open();
    void OnTextChanged(int id);
    // The field lost the focus: unless a check is running, read it back (the member, or for family
    // Held the held value, takes the typed value; the control shows it reformatted).
    void OnFieldLeft(int id);
    // Shows the member behind control id, or first reads the control into it (read). Nothing for an
    // id that is not a field.
    void ExchangeField(int id, bool read);
    // The range check of the field; true when it passes. On failure: the message, then the focus
    // into the field.
    bool ValidateField(int id);
    // id > 0: the check after a field was left, skipped where the focus went (see above); id <= 0
    // (OK, Apply): always. The pending edit is forgotten when it passes.
    bool ValidatePendingEdit(int id);
    // A family-A check of a value tied to no field (grid cells, values of several fields): the
    // message on failure, with the given caption (empty: the program's title), no focus change.
    bool CheckRange(double value, const Range& range, const std::string& format,
                    const std::string& caption = std::string()) ;
    // The A-spaced check of grid cells of option pages (kSpaced... flags).
    bool CheckSpacedRange(double value, const Range& range, const std::string& format);

    bool OnOk();
    bool OnApply() { return OnOk(); }
    // True when the dialog may close.
    bool OnCancel();
    // A page asked by its sheet: true lets the sheet close; on No the pending field is read and
    // checked again.
    bool OnQueryCancel();

    // Takes a field out of use (disabled, hidden or exempt from OK's check) or back into it. Out of
    // use, a value that has not passed goes back to the last accepted one; back in use, the field
    // shows its member again.
    void SetFieldInUse(int id, bool inUse);
    bool IsFieldInUse(int id) const;
    // True when every field in use holds a value within its range (the members, not values held).
    bool AllInRange() const;
    // Writes a text into a control (a placeholder such as "*************", or a value the program set)
    // with the writing guard set; a value held from the user's typing, or a refused text, goes.
    void WriteText(int id, const std::string& text);

    // ---- state ----
    int PendingEdit() const { return pending_; }
    // Fields left with their check still to come, typed into before the pending one.
    const std::vector<int>& WaitingEdits() const { return waiting_; }
    bool HasEditToCheck() const { return pending_ >= 0 || !waiting_.empty(); }
    bool IsWriting() const { return writing_; }
    bool IsChecking() const { return checking_; }
    bool IsModified() const { return modified_; }
    void SetModified(bool modified = true) { modified_ = modified; }
    // Set while the dialog is being cancelled or closed: leaving a field then checks nothing.
    void SetClosing(bool closing) { closing_ = closing; }
    bool IsClosing() const { return closing_; }

private:
    struct Field {
        FieldSpec setup;
        double* real = nullptr;
        std::int32_t* integer = nullptr;
        bool inUse = true;
        double accepted = 0.0;  // the value shown (1-based) last accepted
        bool holding = false;   // family Held: a typed value waits in held
        double held = 0.0;
        bool refused = false;   // the typed text is no number: the next check refuses it
        // What the core last wrote into the control for the field's value. Read back unchanged, the
        // field was not edited, and its value stays as it is, whatever the text rounded away.
        std::string shownText;
        bool showsValue = false;
        // Typed into, or left with its check skipped, and not checked since.
        bool checkDue = false;
    };
    Field* Find(int id);
    const Field* Find(int id) const;
    double ShownValue(const Field& f) const;  // the member (1-based fields: index + 1)
    double CheckedValue(const Field& f) const;
    void StoreShownValue(Field& f, double value);
    void Show(Field& f);
    void ShowText(int id, const std::string& text);
    void Accept(Field& f) { f.accepted = ShownValue(f); }
    void Warn(const std::string& text, const std::string& caption);
    bool IsWaiting(int id) const;
    void StopWaiting(int id);

    std::vector<int> waiting_;  // left unchecked, then another field typed into (oldest first)

    std::vector<Field> fields_;
    FieldHost* host_ = nullptr;
    std::function<void(int)> onAccepted_;
    std::string defaultFormat_ = "%10.2f";
    std::string caption_;
    int pending_ = -1;
    bool writing_ = false;
    bool checking_ = false;
    bool modified_ = false;
    bool closing_ = false;
};

// The question of Cancel with changes.
inline constexpr const char* kDiscardChangesQuestion = "変更を無効にしてよろしいですか";
// Asks it (Yes/No, question icon, the program's title as caption); true on Yes.
bool AskDiscardChanges();

}  // namespace fields
