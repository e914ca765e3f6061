#pragma once
// A stand-in for a dialog's controls in the headless tests of the field core: each control's text,
// where the focus is, and which field the core sent the focus back to.

#include "common/ui/fields/field_editor.h"

#include <map>
#include <string>
#include <vector>

namespace fields_test {

class FakeFieldHost : public fields::FieldHost {
public:
    explicit FakeFieldHost(fields::FieldEditor& editor) : editor_(editor) { editor.SetHost(this); }

    std::string FieldText(int id) override { return texts[id]; }
    void SetFieldText(int id, const std::string& text) override {
        texts[id] = text;
        // A real control reports every change of its text; the core must take its own writes for none.
        editor_.OnTextChanged(id);
    }
    fields::FocusPlace WhereIsFocus() override { return focus; }
    void FocusField(int id) override {
        focusedFields.push_back(id);
        focus = {fields::FocusPlace::Control, id};
    }

    // The user types into a control (it reports the change).
    void Type(int id, const std::string& text) {
        texts[id] = text;
        editor_.OnTextChanged(id);
    }
    // The user leaves control id for `to`: the core reads it back, then checks once the focus is known.
    bool Leave(int id, fields::FocusPlace to) {
        focus = to;
        editor_.OnFieldLeft(id);
        return editor_.ValidatePendingEdit(id);
    }
    bool LeaveTo(int id, int otherControl) { return Leave(id, {fields::FocusPlace::Control, otherControl}); }

    std::map<int, std::string> texts;
    fields::FocusPlace focus;
    std::vector<int> focusedFields;

private:
    fields::FieldEditor& editor_;
};

}  // namespace fields_test
