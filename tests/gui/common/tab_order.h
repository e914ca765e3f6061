#pragma once
// The Tab key against a dialog's layout: the edit fields an engineer types into, in the order he reads
// them on the screen (rows from the top, each from the left), and the order the Tab key takes him
// through them.

#include <string>
#include <vector>

class wxWindow;

namespace guitest {

// The shown, enabled, editable text fields of `dialog`, by rows from the top (fields whose vertical
// middles lie within half a field's height of each other make one row), each row from the left.
std::vector<wxWindow*> FieldsInReadingOrder(wxWindow& dialog);

// The fields of `fields` in the order the Tab key reaches them, pressed (a real key) from the first
// of them on until each has had the keyboard or the keys come round to the first again; controls of
// other kinds on the way are passed over.
std::vector<wxWindow*> FieldsInTabOrder(wxWindow& dialog, const std::vector<wxWindow*>& fields);

// The fields named for a message by their labels and ids, "HA1 (1234), BA1 (1235)", in order.
std::string DescribeFields(const std::vector<wxWindow*>& fields);

}  // namespace guitest
