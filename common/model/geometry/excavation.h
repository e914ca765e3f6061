#pragma once
// The excavation for the footing. Along the footing's step direction the ground follows a line that
// rises at the slope angle α from its depth r at the column (the abutment: wall) centre; the pit's
// bottom follows the footing's stepped underside (flat, then rising in one or two steps toward the
// far end), widened by a margin w on every side, and its walls slope outward by k horizontal per
// unit of depth. The volume is summed slice by slice under that ground line; a ground line that
// runs below the underside leaves nothing to excavate there, and the calculation refuses it.
//
// Lengths in m along the step direction from the footing's start edge (x = 0 to L); heights above
// the lowest level of the underside; volumes in m³, each slice rounded to 0.1 m³. Both programs dig
// the same pit: the pier about its column, the abutment about its wall.

inline constexpr const char* kExcavationCutsFooting = "掘削ﾗｲﾝがﾌｰﾁﾝｸﾞ下面と交差します\n掘削数量は計算できません";
// The input check's word for the same: the ground line of the surcharge soil cuts the underside.
inline constexpr const char* kGroundLineCutsFooting = "掘削ﾗｲﾝがﾌｰﾁﾝｸﾞ下面と交差します";
// The ground rises as fast as the pit's far wall or faster: the wall never comes out of the ground.
inline constexpr const char* kExcavationSlopeTooSteep = "斜面の勾配が掘削勾配以上のため\n掘削数量は計算できません";

// The footing as the excavation sees it.
struct ExcavationFooting {
    double L = 0.0;        // length in the step direction
    double B = 0.0;        // width across it
    double b1 = 0.0;       // horizontal length of the underside's first rise
    double c1 = 0.0;       // length of its first raised level
    double g1 = 0.0;       // height of the first rise
    double b2 = 0.0;       // the same for the second rise of a two-step underside
    double c2 = 0.0;
    double g2 = 0.0;
    bool twoSteps = false;
    double columnCentre = 0.0;  // x of the column (the abutment: wall) centre, where the depth r is given
    bool pileFoundation = false;

    // Height of the underside above its lowest level at x: 0 before L − (b1 + c1) (− (b2 + c2)),
    // rising by g1 over b1, flat over c1, rising by g2 over b2, flat over c2; a riser without
    // horizontal length has its full height where it stands.
    double UndersideOffsetAt(double x) const;
};

// The ground line and the pit: the slope angle α in degrees, the depth r at the column centre, the
// margin w and the wall slope k. The input check of the soil data gives w = k = 0.
struct ExcavationLine {
    double angle = 0.0;
    double depth = 0.0;
    double margin = 0.0;
    double wallSlope = 0.0;
};

// The slices of the pit, with the wall slope k of both sides.
struct ExcavationTrench {
    double k = 0.0;

    // A slice of length L and base width F whose depth starts at a and grows at the rate t:
    // ∫₀ᴸ d·(F + k·d) dx with d = a + t·x, rounded to 0.1.
    double TrenchVolume(double t, double F, double a, double L) const;
    // The same under an underside that rises at the rate p.
    double TrenchVolumeRelative(double t, double F, double a, double L, double p) const {
        return TrenchVolume(t - p, F, a, L);
    }
    // The wedge at an end of the pit, depth d, length L.
    double EndWedgeVolume(double F, double d, double L) const;
};

// The result of CalcExcavation.
struct ExcavationResult {
    // Check mode: 1 when the line stays clear of the underside; quantity mode: the volume (≥ 0).
    // −1 when the line cuts the underside, or (quantity mode, with walls) when the ground rises at
    // least as steeply as the walls.
    double value = -1.0;
    const char* message = nullptr;  // why the value is −1
};

// forQuantity 0: the input check of the soil data's excavation line; 1: the excavation volume.
ExcavationResult CalcExcavation(const ExcavationFooting& footing, const ExcavationLine& line, int forQuantity);
