#pragma once
// The protocol that every input form of both programs follows. A form shows one block of the
// model in the lower right pane of the main window, opens the dialog or sheet that edits it, or runs
// a calculation and shows a summary of its results. Each form is two classes:
//
//  - the form itself, named as the program names it (CFDataTitle, CFDataSafeCalc, ...): a plain
//    class derived from CFormBase, without toolkit types, which the headless suite tests. It owns
//    no model data: it reads the document and the model root when it displays, and keeps nothing
//    that must survive it (a form lives from the swap that creates it to the next swap);
//  - its view (CFDataTitleView, ...) under view/: a FormView (a wxPanel) that lays out the controls
//    of the form's template with sizers in dialog units, binds its buttons to the form's handlers and
//    registers itself under the form id (ZW_REGISTER_FORM). See view/form_view.h and the example
//    CFDataNothing.
//
// The calls, in the order the main window makes them:
//  1. construction, with the form id and the FormContext (the document, the dialog opener, the other
//     views); the first-display flag is set;
//  2. OnInitialUpdate: the view places an embedded sheet while IsFirstDisplay(), then the display
//     routine runs and the flag is cleared;
//  3. OnUpdate: another view updated the document; a form whose values can change through other
//     views overrides it with its display routine;
//  4. the handlers of the form's buttons.
//
// Display routine (Display): read the model, write texts, numbers ("%10.2f" and the like, trimmed or
// not as the form has it), names, enable states and the summary grid into Out().
//
// Settings exchange (a settings button), as ExchangeSettings runs it:
//
//     void CFDataUnitWeight::OnSettings() {
//         CUnitWeight copy = Model().GetUnitWeight();
//         ExchangeSettings({"CDataUnitWeightDlg", 216}, copy,
//                          [this](const CUnitWeight& edited) { Model().SetUnitWeight(edited); },
//                          CalcBit::All, /*updateViews=*/true);
//     }
//
// the dialog runs on the copy; only on OK: the copy goes back (with the model's follow-ups),
// SetModified, ClearCalcDone(mask), the other views are updated, and the form displays again. On
// Cancel nothing changes.
//
// Calculation sequence (a calculation button): CheckPreconditions(type) (false: the message has
// been shown, stop), a WaitCursor while the model calculates, MarkModified() where the form's
// description says, on failure the calculation's message, then Display(). Calculation handlers do
// not update the other views: the result tree follows at the next update or form swap.
//
// The other views may replace this form while they are updated (the input tree dispatches some
// items again after every update); the main window does it only after the running handler has
// returned, so a handler may still redisplay after UpdateAllViews.

#include <cstdint>

#include "common/ui/forms/form_display.h"
#include "common/ui/forms/form_opener.h"

namespace forms {

// What a form reaches besides its own members, whatever the program: each program's context adds
// its document (pier::ui::FormContext, abutment::ui::FormContext) and answers the three document
// operations below from it.
class FormContextBase {
public:
    virtual ~FormContextBase() = default;
    // The seam through which the form opens dialogs and sheets.
    virtual FormOpener& Opener() = 0;
    // The document's UpdateAllViews with the form as sender: every other view of the main window.
    virtual void UpdateAllViews() = 0;
    // The wait cursor of a long calculation (nested calls count).
    virtual void BeginWaitCursor() {}
    virtual void EndWaitCursor() {}

    // The document's modified flag set.
    virtual void SetModified() = 0;
    // The model root's calculation-done bits of the mask cleared.
    virtual void ClearCalcDone(std::int32_t mask) = 0;
    // The model root's input check of a calculation; false after its message.
    virtual bool CheckCalcPreconditions(int calculationType) = 0;
};

class CFormBase {
public:
    CFormBase(int formId, FormContextBase& context) : m_formId(formId), m_context(context) {}
    virtual ~CFormBase() = default;
    CFormBase(const CFormBase&) = delete;
    CFormBase& operator=(const CFormBase&) = delete;

    // The form id, which is also the id of the form's dialog template.
    int FormId() const { return m_formId; }
    // True from construction to the end of the first display.
    bool IsFirstDisplay() const { return m_firstDisplay; }

    // The first display: the display routine, then the first-display flag is cleared. A form that
    // takes copies of model values at its initial update overrides it and calls this one last.
    virtual void OnInitialUpdate();
    // Another view updated the document. Here: nothing (the window is only repainted).
    virtual void OnUpdate() {}
    // The display routine.
    virtual void Display() = 0;

    // What the display routine last wrote.
    const FormDisplay& Shown() const { return m_display; }

protected:
    FormOpener& Opener() { return m_context.Opener(); }
    FormDisplay& Out() { return m_display; }

    // The settings exchange described above; true when the user confirmed.
    template <class Block, class CopyBack>
    bool ExchangeSettings(const DialogKey& dialog, Block& copy, CopyBack&& copyBack, std::int32_t clearMask,
                          bool updateViews) {
        if (OpenDialog(Opener(), dialog, copy) != kIdOk) return false;
        copyBack(static_cast<const Block&>(copy));
        AcceptEdit(clearMask, updateViews);
        return true;
    }
    // The steps after an accepted edit: SetModified, ClearCalcDone(mask), the other views updated
    // when asked, the form displayed again.
    void AcceptEdit(std::int32_t clearMask, bool updateViews);

    // The calculation's input check; false after its message.
    bool CheckPreconditions(int calculationType) { return m_context.CheckCalcPreconditions(calculationType); }
    void MarkModified() { m_context.SetModified(); }

    // The wait cursor for as long as it lives.
    class WaitCursor {
    public:
        explicit WaitCursor(CFormBase& form) : m_context(form.m_context) { m_context.BeginWaitCursor(); }
        ~WaitCursor() { m_context.EndWaitCursor(); }
        WaitCursor(const WaitCursor&) = delete;
        WaitCursor& operator=(const WaitCursor&) = delete;

    private:
        FormContextBase& m_context;
    };

private:
    int m_formId;
    FormContextBase& m_context;
    bool m_firstDisplay = true;
    FormDisplay m_display;
};

}  // namespace forms
