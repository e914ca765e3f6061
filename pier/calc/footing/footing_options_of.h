#pragma once
// The model's footing options by value, for the calculations that read several of them.

#include "pier/model/footing/footing_option.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

inline CFootingOption FootingOptionsOf(const CTarvoPCalc& model) {
    CFootingOption options;
    model.GetFootingOption(options);
    return options;
}

}  // namespace pier::calc
