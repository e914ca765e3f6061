#include "common/model/loads/anyload_form_rows.h"

namespace anyload_rows {

const Row& RowOf(int form, int row) {
    static constexpr Row kHidden{"", -1, Quantity::None};
    static constexpr Row kTable[6][kRows] = {
        {{"Ｘ", 3, Quantity::Position}, {"Ｙ", 4, Quantity::Position}, {"Ｖ", 0, Quantity::Force}, kHidden, kHidden},
        {{"Ｙ", 4, Quantity::Position}, {"Ｈ", 0, Quantity::Force}, kHidden, kHidden, kHidden},
        {{"Ｘ", 3, Quantity::Position}, {"Ｙ", 4, Quantity::Position}, {"Ｍ", 0, Quantity::Moment}, kHidden, kHidden},
        {{"Ｙ1", 3, Quantity::Position},
         {"Ｙ2", 4, Quantity::Extent},
         {"Ｗ1", 1, Quantity::LineLoad},
         {"Ｗ2", 2, Quantity::LineLoad},
         kHidden},
        {{"Ｘ", 5, Quantity::Position},
         {"Ｙ1", 3, Quantity::Position},
         {"Ｙ2", 4, Quantity::Extent},
         {"Ｗ1", 1, Quantity::LineLoad},
         {"Ｗ2", 2, Quantity::LineLoad}},
        {{"Ｘ1", 3, Quantity::Position},
         {"Ｘ2", 4, Quantity::Extent},
         {"Ｗ1", 1, Quantity::AreaLoad},
         {"Ｗ2", 2, Quantity::AreaLoad},
         kHidden},
    };
    if (form < 0 || form > 5 || row < 0 || row >= kRows) return kHidden;
    return kTable[form][row];
}

double LowerOf(Quantity quantity) {
    switch (quantity) {
    case Quantity::Extent: return 0.0;
    case Quantity::Position: return -1000.0;
    default: return -1000000.0;
    }
}

double UpperOf(Quantity quantity) {
    return quantity == Quantity::Position || quantity == Quantity::Extent ? 1000.0 : 1000000.0;
}

}  // namespace anyload_rows
