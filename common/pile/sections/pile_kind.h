#pragma once
// The pile kinds of the pile sections and the construction methods of the axial spring, with the
// names the program shows for them.

#include <string>

enum PileKind : int {
    kPilePrecastRC = 0,           // "ＲＣ杭" among the precast piles
    kPilePC = 1,                  // "ＰＣ杭"
    kPilePHC = 2,                 // "ＰＨＣ杭"
    kPileSteelPipe = 3,           // "鋼管杭"
    kPileAnythingPrecast = 4,     // "任意杭" among the precast piles
    kPileCastInPlaceRC = 5,       // "ＲＣ杭" among the cast-in-place piles
    kPileAnythingCastInPlace = 6, // "任意杭" among the cast-in-place piles
    kPileSoilCement = 7,          // "鋼管ソイルセメント杭"
    kPileSC = 8,                  // SC pile: stored only, no name
};

// Construction methods from the H14 edition on (before it 0 cast in place, 1 driven, 2 inner
// excavation).
enum PileConstructionMethod : int {
    kMethodCastInPlace = 0,
    kMethodDriven = 1,
    kMethodVibroHammer = 2,
    kMethodInnerExcavation = 3,
    kMethodPreboring = 4,
    kMethodSoilCement = 5,
};

// Name of a pile kind, full-width or (halfWidth) half-width; empty for the SC pile and any kind
// outside 0..8.
std::string GetPileKindName(int kind, bool halfWidth);
// Name of a construction method under the edition (index 0..4); empty outside the edition's list.
std::string GetConstructionMethodName(int method, int edition);
