#pragma once
// Formwork of the column's solids as the body-weight builders leave them in the model's solid table
// (kind and dimensions d0..d4 of solid_primitives.h), and of the footing's outline: each term in m²,
// rounded to 0.1 m² as the quantity table lists it.

#include "common/model/forces/force_total.h"

#include <functional>
#include <span>

namespace pier::calc {

// Plane (normal) and circular formwork.
struct ElementFormworkSums {
    double plane = 0.0;
    double circular = 0.0;
};

// The side faces of the solids: a wedge (kind 2) its two triangular ends H·B, a band under a sloping top
// (kind 7) by CircularPartArea, a straight band (kind 8) its two arcs 2·H·R·(φ2 − φ1) as circular
// formwork, any other solid two faces 2·H·B.
ElementFormworkSums SumElementFormwork(std::span<const CForceTotal> solids);

// The curved side of a band under a sloping top (kind 7: H, R, φ1, tan α, φ2): both arcs between
// the chords, each point θ of an arc as deep as the band is there, H − tanα·R·(cos φ1 − cos θ):
// 2·R·((H − tanα·R·cos φ1)·(φ2 − φ1) + tanα·R·(sin φ2 − sin φ1)). With tan α = 0 it is the
// straight band's 2·H·R·(φ2 − φ1).
double CircularPartArea(const CForceTotal& solid);

// The sloping faces of the solids that a form must hold: a wedge's slope √(H² + B²)·L unless it is
// flatter than 1 : 3 (a wedge without B stands vertical, H·L); a band's sloping top over the chords,
// R²·(g(φ2) − g(φ1))/cos α with g(θ) = θ − sin θ·cos θ, when steeper than 1 : 3, or its vertical
// face 2·R·sin φ·H when both chords coincide.
double SlopedElementFormwork(std::span<const CForceTotal> solids);

// The column's two faces across the step direction, standing on the footing top up to the beam
// underside: R1((u + w)·f), u and w the heights at the near and far face.
struct ColumnFaces {
    double beamUnderside = 0.0;  // level of the beam underside above the lowest footing underside
    double footingLength = 0.0;  // L along the step direction
    double columnOffset = 0.0;   // of the column centre from the footing centre, along the step direction
    double alongStep = 0.0;      // column dimension along the step direction
    double acrossStep = 0.0;     // and across it
    std::function<double(double x)> footingTopAt;  // footing top level at x from the footing's start edge
};
double ColumnFaceFormwork(const ColumnFaces& faces);

// The footing's outline per unit width, what its faces across the step direction are formed on:
// the toe face (its base height), the two sloping runs of its top (horizontal run s and rise h),
// each counted when s ≤ 3·h (a flatter top is cast without a form), and the heel face, H − g1 − g2
// high, H the footing's thickness and g1, g2 the rises of its underside.
struct FootingOutline {
    double baseHeight = 0.0;
    double thickness = 0.0;
    double g1 = 0.0;
    double g2 = 0.0;
    double run[2] = {};
    double rise[2] = {};
};
double FootingOutlineLength(const FootingOutline& outline);

}  // namespace pier::calc
