#pragma once
// The two navigation trees of the main window: the 86 items of the input tree "ﾃﾞｰﾀ入力/実行",
// which lead the user through every input topic and calculation, and the 63 items of the result
// tree "計算結果", the chapters and sections of the report. Items are numbered in table order; a
// parent of -1 makes a root. Each item is inserted as the last child of its parent, roots first,
// so children show in index order.

#include <cstdint>
#include <span>

namespace pier::ui {

inline constexpr int kInputItemCount = 86;
inline constexpr int kResultItemCount = 63;

// The trees' image list, in this order: bitmaps 327, 330, 333, 338 and 336.
enum TreeImage : int {
    kImageGroup = 0,      // a group of items
    kImageInput = 1,      // an input item
    kImageCalc = 2,       // a calculation item
    kImageNoResults = 3,  // a report section whose results do not exist
    kImageResults = 4,    // a report section with results
};
inline constexpr int kTreeImageCount = 5;
// The bitmap ids of the five images, in image order.
inline constexpr int kTreeImageBitmaps[kTreeImageCount] = {327, 330, 333, 338, 336};

// How an input item chooses its form (see DispatchInputItem).
enum class FormRule {
    Fixed,                   // always the item's form
    EarthPressure,           // form 251 with the earth-pressure mode (target, level) of the item
    StructPosition,          // item 27: 324, cached state A
    StructColumn,            // item 28: hollow 455, solid 325, cached state B
    StructFooting,           // item 29: by the step count 326, 344, else 158, cached state C
    BeamLevel2,              // the cap beam's level-2 check on
    ColumnLevel1Pressure,    // the column's level-1 step earth pressure on: 251 (1, 0)
    ColumnLevel2Area,        // the column's level-2 check active: 732 from edition 3, else 731
    Level2SeismicInput,      // level-2 seismic input needed in either direction
    ColumnLevel2Coefficient, // the column's level-2 data ask for a check in a direction
    ColumnLevel2Pressure,    // the column's level-2 step earth pressure on: 251 (1, 1)
    PileOnly,                // pile foundation only
    PileReactionLevel1,      // pile foundation: 695, level 0
    LaterEdition,            // from edition index 3
    FootingLevel2Check,      // the footing's level-2 check applies
    FootingLevel2Pressure,   // from edition 3 with the separate level-2 earth pressure: 251 (3, 1)
    FoundationReaction,      // item 75
    LaterEditionPileSlab,    // pile foundation from edition 3
    DirectOnly,              // direct foundation only
    GroundData,              // item 82: by the bearing-capacity methods
    WithPileData,            // the pile data go into the quantities first
};

struct InputItem {
    int parent;
    const char* label;
    TreeImage image;
    FormRule rule;
    int formId;          // the form of Fixed, DirectOnly, LaterEdition and the other one-form rules
    bool redispatched;   // dispatched again after every update of the document
};

// The 86 input items in index order.
std::span<const InputItem> InputItems();

// True for the 23 input items whose form depends on other input (the re-dispatch list).
bool IsRedispatchedItem(int item);

// When a report section has results.
enum class ResultTest {
    Always,         // the input data and design conditions
    Group,          // a group item: never
    CalcDone,       // IsCalcDone(mask, flag)
    FoundationForces,  // IsCalcDone(0x20, 0) on piles, (0x400, 0) on a direct foundation, and the
                       // model has loads of the section (arg)
    BeamMoment,     // HasBeamMomentCheck(beam)
    BeamShear,      // HasBeamShearCheck(beam)
    ColumnLevel2,   // HasColumnLevel2Result(direction)
    FootingMoment,  // a position of the section's bending lists (either side, level-1 flag) computed
    FootingShear,   // the same of the shear lists
    FootingSlab,    // the pile footing's slab check of the section, from edition index 3
};

struct ResultItem {
    int parent;
    const char* label;
    ResultTest test;
    std::int32_t arg;   // mask, beam, direction, section or section of the forces chapter
    std::int32_t flag;  // IsCalcDone's flag, or the level-1 flag of the footing tests
};

// The 63 result items in index order.
std::span<const ResultItem> ResultItems();

// The image a result item has when the tree is built: 4 for the items that always have results,
// 0 for the groups, 3 for all others.
TreeImage InitialResultImage(int item);

// The order in which the result images are refreshed: every item with a test.
std::span<const int> ResultRefreshOrder();

}  // namespace pier::ui
