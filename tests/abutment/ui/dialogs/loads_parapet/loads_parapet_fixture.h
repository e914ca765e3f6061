#pragma once
// A document whose every calculation is marked done, for the openers' tests: what an OK clears and
// what it leaves is read bit by bit.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/ui/fields/field_editor.h"

#include <cstdint>

namespace loads_parapet_test {

// Leaving a field for another control of the dialog (the check runs).
inline constexpr fields::FocusPlace kToOk{fields::FocusPlace::Control, 1};

// The status bits of the model root, 0x1 .. 0x1000 (0x10 is no group).
inline std::int32_t DoneBits(const abutment::CTarvoACalc& model) {
    std::int32_t bits = 0;
    for (std::int32_t bit = 0x1; bit <= 0x1000; bit <<= 1)
        if (bit != 0x10 && model.IsCalcDone(bit, 1) != 0) bits |= bit;
    return bits;
}

struct AllDoneDocument {
    AllDoneDocument() {
        document.GetModel().SetFoundationType(0);
        document.GetModel().SetCalcDone(0x1FEF, 1);
        document.SetModifiedFlag(false);
    }
    abutment::CTarvoACalc& Model() { return document.GetModel(); }
    abutment::CTamsoloDoc document;
};

}  // namespace loads_parapet_test
