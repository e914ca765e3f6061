#include "abutment/model/text/unit_label.h"

namespace abutment {

namespace {
// The shared table's kind of "円/m", which the abutment's table does not have.
constexpr int kSharedKindMissing = 50;
}  // namespace

std::string CUnitLabel::GetText(int kind, char bracket) {
    if (kind < 1 || kind > kKindCount) {
        last_.clear();
        return last_;
    }
    last_ = shared_.GetText(kind < kSharedKindMissing ? kind : kind + 1, bracket);
    return last_;
}

}  // namespace abutment
