#pragma once
// The offsets of a body's centre (the pier's column, the abutment's wall) from the footing centre, as
// both programs' centre position dialogs edit them: X along the bridge axis and Y across it, m,
// "%10.3f", family B, closed −1000 to 1000 ("-1000.000 から 1000.000 の範囲で入力してください").
// Each value that passes its check is handed on at once (the program writes it into its model while
// every field is in range).

#include "common/ui/fields/field_editor.h"

#include <array>
#include <functional>

namespace structure_dialogs {

class CenterOffsetFields {
public:
    // `accepted` runs after each accepted value while both offsets are in range.
    CenterOffsetFields(int idX, int idY, std::function<void()> accepted);
    CenterOffsetFields(const CenterOffsetFields&) = delete;
    CenterOffsetFields& operator=(const CenterOffsetFields&) = delete;

    void CopyIn(const std::array<double, 2>& offsets);
    fields::FieldEditor& Fields() { return fields_; }
    double X() const { return x_; }
    double Y() const { return y_; }

private:
    fields::FieldEditor fields_;
    std::function<void()> accepted_;
    double x_ = 0.0;
    double y_ = 0.0;
};

}  // namespace structure_dialogs
