#pragma once
// The first result record of the footing's check lists of one kind (bending or shear, level 1 or 2)
// in either program's model, whose lists both come from FootingCheckRootSet: where a test plants a
// value in "a footing result".

#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/rc_position.h"

#include <gtest/gtest.h>

#include <cmath>

namespace test_support {

template <class Model>
CRcResultBase* FirstFootingResult(Model& model, int shear, int level1) {
    for (int section = 0; section < 4; ++section)
        for (int side = 0; side < 2; ++side) {
            const CCheckPositionRoot* root = model.GetFootingCheckRoot(shear, section, side, level1);
            if (root == nullptr) continue;
            for (std::size_t i = 0; i < root->GetPositionCount(0); ++i) {
                const CRcPosition* position = root->GetPosition(static_cast<std::ptrdiff_t>(i));
                if (position != nullptr && position->GetResultCount() > 0) return position->GetResult(0, 0);
            }
        }
    return nullptr;
}

// That result's moment made infinite, as an overflow would leave it.
template <class Model>
void PlantInfiniteFootingMoment(Model& model, int shear, int level1) {
    CRcResultBase* result = FirstFootingResult(model, shear, level1);
    ASSERT_NE(result, nullptr) << "the fixture has no result of that list to plant in";
    result->SetMoment(INFINITY);
}

}  // namespace test_support
