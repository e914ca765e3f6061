#pragma once
// The options of the stability checks of a direct foundation as both programs' option forms show
// them: each option as its word in a value static. The two programs word the bearing methods and the
// factor graphs in their own way and read the factor-input option differently; the forms show the
// rest (the pier's γ, the abutment's overload method and live load) themselves.

#include "common/ui/forms/form_display.h"

class CTarvoSafetyDirectInfo;

namespace forms {

// A row of an option form: its caption and the static that shows its value.
struct SafeOptionRow {
    const char* caption;
    int valueId;
};

// The value statics of the options both forms show.
struct SafeOptionIds {
    int slopePosition, baseShape, levelMethod, slopeMethod, levelOnSlopeMethod, factorInput, slopeFactorGraph,
        factorGraphSet, stepBackSlope, sizeEffectFixed, slidingWidth, slopeAngleCorrection, embedmentIncrease,
        deadLoadBuoyancy, crossEccentricity, stepReactionCorrection, stepSurfaceCheck, deadLoadOverload,
        recalcEarthPressure, bearingCheck;
};

// The ids of a form that names its value statics as both programs' option forms do (kSlopePosition, ...).
template <class Form>
constexpr SafeOptionIds SafeOptionIdsOf() {
    return {Form::kSlopePosition,       Form::kBaseShape,          Form::kLevelMethod,
            Form::kSlopeMethod,         Form::kLevelOnSlopeMethod, Form::kFactorInput,
            Form::kSlopeFactorGraph,    Form::kFactorGraphSet,     Form::kStepBackSlope,
            Form::kSizeEffectFixed,     Form::kSlidingWidth,       Form::kSlopeAngleCorrection,
            Form::kEmbedmentIncrease,   Form::kDeadLoadBuoyancy,   Form::kCrossEccentricity,
            Form::kStepReactionCorrection, Form::kStepSurfaceCheck, Form::kDeadLoadOverload,
            Form::kRecalcEarthPressure, Form::kBearingCheck};
}

// What each program answers in its own words.
struct SafeOptionWording {
    const char* (*bearingStandard)(int index);  // the method of the ultimate bearing capacity
    const char* (*bearingGraph)(int index);     // the factor graphs on a slope
    // The factor input as a flag (any non-zero "入力する"), or as the index of its word.
    bool factorInputIsFlag;
};

// Shows the shared options of `d`; `stepPosition` names the slope's sides.
void ShowSharedSafeOptions(FormDisplay& out, const CTarvoSafetyDirectInfo& d, int stepPosition,
                           const SafeOptionIds& ids, const SafeOptionWording& words);

}  // namespace forms
