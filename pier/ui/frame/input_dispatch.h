#pragma once
// Which form an input item of the tree shows: a pure function of the item, of what the model's
// options say and of the cached states of the three structure-dimension items. It also says which
// document fields the choice sets before the form is created (the earth-pressure form's mode, the
// pile-reaction form's level, the cached state) and whether the pile data go into the quantities
// first. CTabNavigation applies the answer to the document.

#include <array>
#include <cstdint>
#include <optional>

#include "common/ui/frame/form_choice.h"
#include "pier/ui/frame/form_map.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::ui {

// What the forms of the input tree depend on, read from the model root and the program's edition.
struct DispatchState {
    int foundationType = 0;            // 0 direct foundation, 1 pile foundation
    int edition = 4;                   // design-standard edition index 0..4
    bool hollowColumn = false;         // body option "中空断面"
    int stepCount = 0;                 // body option: 0 "１段段差", 1 "２段段差"
    bool beamLevel2 = false;           // cap beam "ﾚﾍﾞﾙ2地震時に対する照査"
    bool columnLevel1Pressure = false; // the step earth pressure acts on the column at level 1
    bool columnLevel2Pressure = false; // ... at level 2
    bool columnLevel2Active = false;   // IsColumnLevel2Active
    bool level2SeismicInput = false;   // NeedsLevel2SeismicInput for both directions
    bool columnLevel2Check = false;    // the column's level-2 data ask for a check in a direction
    bool footingLevel2Check = false;   // NeedsFootingLevel2Check(0)
    int level2EarthPressure = 0;       // footing option "土圧による作用力の取扱" (0..3)
    bool foundationReactionEntered = false;  // footing option "基礎反力の取扱" is "入力する"
    std::array<int, 2> bearingMethods{};     // ultimate bearing capacity: horizontal ground, slope
};

// Reads the state from the model; the edition is the program-wide one.
DispatchState ReadDispatchState(const CTarvoPCalc& model);

// The three cached form states of the structure-dimension items 27, 28 and 29; -1 when reset.
using CachedFormStates = mainframe::FormVariantCache;

struct EarthPressureMode {
    int target;  // 1 column, 3 stability and footing
    int level;   // 0 level 1, 1 level 2
    bool operator==(const EarthPressureMode&) const = default;
};

// The form (mainframe::FormChoice: items 27 to 29 keep theirs while their cached state holds) and
// what goes into the document before it is made.
struct InputDispatch : mainframe::FormChoice {
    std::optional<EarthPressureMode> earthPressure;  // stored before form 251 is created
    std::optional<int> pileReactionLevel;            // stored before form 695 is created
    bool copyPileData = false;                       // CopyPileDataToVolume before the form
    bool operator==(const InputDispatch&) const = default;
};

// The form of input item 0..85; any other item (-1 for no selection) shows the empty form.
InputDispatch DispatchInputItem(int item, const DispatchState& state, const CachedFormStates& cached);

}  // namespace pier::ui
