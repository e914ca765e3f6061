#pragma once
// The horizontal subgrade reaction coefficient kH of the soil along a pile and the pile's
// characteristic value β = (kH·D/(4EI))^(1/4), by the editions' formulas: kH entered per stratum;
// the oldest edition's kH from E0 and the pile diameter; and kH = kH0·(BH/0.3)^(−3/4) with
// kH0 = α·E0/0.3 and the loading width BH = √(D/β), either solved per piece in closed form or with
// one BH found for the averaged soil (loading_width.h).
//
// Spring states: 0 normal, 1 seismic, 2 seismic with the soil constants reduced by the stratum's
// factor DE. Units as in subgrade_units.h.

#include "common/pile/analysis/subgrade/subgrade_units.h"

#include <array>

namespace pile_analysis {

// β = (kH·D/(4EI)·factor)^(1/4); 0 when kH·D is not above 0, NaN when EI is not above 0 (which the
// caller reports as a failure).
double CharacteristicBeta(double kh, double diameter, double ei, double factor);
// kH of one piece from kH = kH0·(BH/0.3)^(−3/4), BH = √(D/β): (α·E0)^(32/29)·D^(−9/29)·(4EI)^(−3/29)
// ·0.3^(−8/29), with α·E0 in kN/m², D in m and 4EI in kN·m² (or tf/m², tf·m²).
double KhPerLayerClosedForm(double alphaE0, double diameterMetres, double fourEI);
// kH = kH0·(BH/d0)^(−3/4) with kH0 = α·E0/d0 (BH and d0 in one length unit).
double KhFromLoadingWidth(double alphaE0, double bh, double d0);

// How the pieces of a pile get their kH.
enum class KhRule {
    Entered,       // the strata's kH as entered
    OldEdition,    // the oldest edition's formula
    PerLayer,      // kH = kH0·(BH/0.3)^(−3/4) solved per piece
    LoadingWidth,  // kH from one loading width BH found for the averaged soil
};

// What the springs of one piece below the ground depend on.
struct PieceSoil {
    double e0 = 0.0;          // of the piece's stratum
    double reduction = 1.0;   // the stratum's soil-constant reduction factor DE (level 1)
    double diameter = 0.0;    // mm or cm
    double ei = 0.0;          // E·I (+ E2·I2 for a composite section), N·mm² or kgf·cm²
    std::array<double, 3> enteredKh{};  // the entered kH of the states (normal, seismic, seismic)
};

struct PieceSpringOptions {
    KhRule rule = KhRule::LoadingWidth;
    std::array<double, 3> alpha{};   // α of the states (α(0) of the ordinary situation, α(1) seismic)
    int reductionTarget = 0;         // DE multiplies 0 E0, 1 kH, 2 both, in state 2
    double oldKhWidth = 1.0;         // the width term of the oldest edition's formula
    double loadingWidth = 0.0;       // BH of the averaged soil (rule LoadingWidth), m or cm
    SubgradeUnits units = SubgradeUnits::For(true);
};

struct PieceStateSprings {
    double kh = 0.0;
    double beta = 0.0;
    double bh = 0.0;
};

// kH, β and BH of the three states of one piece below the ground.
std::array<PieceStateSprings, 3> ComputePieceSprings(const PieceSoil& soil, const PieceSpringOptions& options);

}  // namespace pile_analysis
