#pragma once
// Which form an input item of the abutment's tree shows: a pure function of the item, of what the
// model's options say and of the document's form-variant cache of the three body-structure items.
// It also says which document fields the choice sets before the form is created (the earth-pressure
// form's selectors, the pile-reaction form's level, the cache). The tab frame applies the answer.

#include <array>
#include <cstdint>
#include <optional>

#include "common/ui/frame/form_choice.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::ui {

inline constexpr int kTamsoloDummyFormId = 142;    // CDummyFrame: the empty form
inline constexpr int kTamsoloNothingFormId = 497;  // CFDataNothing: "※入力項目はありません"
inline constexpr int kTamsoloPreviewFormId = 437;  // CDisplayViewForm: the report preview
inline constexpr int kTamsoloEarthPressureFormId = 220;  // CFDataTarvoEp
inline constexpr int kTamsoloPileReactionFormId = 695;   // CFDataFootingPileReact

// What the forms of the input tree depend on, read from the model root and the program's edition.
struct DispatchState {
    int foundationType = 0;             // 0 direct foundation, 1 pile foundation
    int edition = 4;                    // design-standard edition index 0..4
    int stepCount = 0;                  // body option: 0 one step, 1 two steps
    int wallShape = 0;                  // body option: the wall's thickness type
    int parapetEarthPressure = 0;       // 0 "自動計算", 1 "土圧係数を入力"
    bool approachSlab = false;          // the parapet has an approach slab
    int approachSlabForces = 0;         // 0 "構造寸法から計算", 1 "入力する"
    bool fallPreventionDevice = false;  // the parapet has a fall-prevention device
    bool parapetAnyloads = false;       // the parapet's arbitrary loads are considered
    bool stepEarthPressureLevel1 = false;  // UsesStepEarthPressure(model, 1)
    bool stepEarthPressureLevel2 = false;  // UsesStepEarthPressure(model, 0)
    int footingLevel2EarthPressure = 0;    // footing option "土圧" choice at level 2 (0..3)
    // Ultimate bearing capacity of the direct foundation: on level ground, on a slope.
    std::array<int, 2> bearingMethods{};
};

// Reads the state from the model; the edition is the program-wide one.
DispatchState ReadDispatchState(const CTarvoACalc& model);

// The document's form-variant cache of forms 300, 301 and the footing form; -1 when reset.
using mainframe::FormVariantCache;

// The earth-pressure form's selectors in the document; a selector left empty keeps its value.
struct EarthPressureSelectors {
    std::optional<int> member;  // 0 parapet, 1 wall, 3 footing and stability
    std::optional<int> level;   // 0 level 1, 1 level 2
    std::optional<int> side;    // 1 abutment back, 0 step back
    bool operator==(const EarthPressureSelectors&) const = default;
};

// The form (mainframe::FormChoice: items 28 to 30 keep theirs while their cached variant holds) and
// what goes into the document before it is made.
struct InputDispatch : mainframe::FormChoice {
    EarthPressureSelectors earthPressure;   // stored before the form is created
    std::optional<int> pileReactionLevel;   // stored before form 695 is created
    bool operator==(const InputDispatch&) const = default;
};

// Level 2 applies: edition index 3 or more and a pile foundation.
bool Level2Applies(const DispatchState& state);

// The form of input item 0..78; any other item (-1 for no selection) shows the empty form 142.
InputDispatch DispatchInputItem(int item, const DispatchState& state, const FormVariantCache& cache);

// The cache after the dispatch (unchanged when the form stays).
using mainframe::CacheAfter;

// The items whose form depends on other input, in the order the re-dispatch looks for the selected
// one after every view update.
inline constexpr int kRedispatchItems[22] = {16, 17, 30, 73, 75, 74, 76, 33, 34, 35, 37,
                                             38, 57, 58, 65, 66, 67, 68, 69, 70, 71, 72};
// The first of kRedispatchItems equal to `selected`, or -1 when the selected item is not one.
int RedispatchItem(int selected);

}  // namespace abutment::ui
