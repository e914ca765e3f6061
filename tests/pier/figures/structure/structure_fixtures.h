#pragma once
// Three piers for the structure figure's tests, SI units, and the recording surface the structure
// view draws on: MM_LOMETRIC (10 units per millimetre, y upward) with the view's 28-unit font, whose
// measures the recorder follows (a line height of 28, half-width characters 14 wide).
//
// A  one-step direct foundation stepping along the bridge axis from the start side:
//      footing top 1.0 thick over 0..2, rising 0.5 over 2..3, level to 8 (T 1.5, F1 8); underside
//      level to 6.0, rising 0.4 over 6.0..6.8, level to 8; width F2 6.0;
//      rectangular column B3 2.0 × L3 3.0, cap beam B1 2.5, B2 2.0, L1 8.0 (4.0 each side), L2 4.0,
//      H 10.0, H1 1.0, H2 1.0, beam top 11.5; column centre 0.5 towards the end side, 0.3 towards
//      the left side (Cx 0.5, Cy 0.3).
// B  two steps across the bridge axis from the left side, on piles:
//      top 1.0 thick over 0..1.5, +0.4 over 1.5..2.0, level to 3.5, +0.4 over 3.5..4.0, level to 7
//      (T 1.8, F1 7.0); underside level to 5.0, +0.3 over 5.0..5.3, level to 6.0, +0.3 over 6.0..6.3,
//      level to 7.0; width F2 5.0 (along the bridge axis);
//      rectangular column B3 1.6 × L3 2.4, beam B1 2.0, B2 1.6, L1 7.0, L2 3.0, H 8.0, H1 0.8,
//      H2 0.7, beam top 9.8; Cx 0.2, Cy -0.4;
//      piles of diameter 0.8, rows at -1.5, 0, 1.5 along the bridge axis and -2.5, 0, 2.5 across it.
// C  a hollow circular column on A's footing stepping from the end side:
//      D 2.0 (B3 = L3 = 2.0), beam B1 2.6, B2 2.2, L1 4.0, L2 2.4, H 9.0, H1 1.0, H2 0.8, beam top
//      10.5; footing width F2 4.0; Cx -0.4, Cy 0; hollow: top 2.0 below the beam top, height 5.0,
//      chamfers 0.5 and 0.5, diameters 1.0 in the middle, 0.8 at top and bottom.

#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "pier/calc/sketch/pile_draw_build.h"
#include "pier/calc/footing/footing_fixture.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <string>
#include <vector>

namespace structure_figure_test {

using graphics::Point;
using graphics::RecordingSurface;

inline void SetOptions(pier::CTarvoPCalc& model, int stepPosition, int stepCount, int circular, int hollow,
                       int topShape = 0) {
    pier::CTarvoBodyOption body;
    model.GetBodyOption(body);
    body.m_nStepPosition = stepPosition;
    body.m_nStepCount = stepCount;
    body.m_nTopShape = topShape;
    body.m_bSymmetric = 1;
    body.m_nColumnShape = circular;
    body.m_bHollow = hollow;
    model.SetBodyOption(body);
}

// The footing of the footing checks' tests (pier A's), stepping from a side, with its width.
inline void ShapeFootingA(pier::CTarvoPCalc& model, int stepPosition, double width) {
    pier_footing_test::ShapeSteppedFooting(model, stepPosition);
    pier::CTarvoFootingShape shape = model.GetFootingShapeRecord();
    shape.m_dWidth = width;
    model.SetFootingShape(shape);
}

inline void ShapePier(pier::CTarvoPCalc& model, double B1, double B2, double B3, double L1, double L2, double L3,
                      double H, double H1, double H2, double beamTop) {
    pier::CTarvoStructPier pier = model.GetStructPier();
    pier.m_dB1 = B1;
    pier.m_dB2 = B2;
    pier.m_dB3 = B3;
    pier.m_dL1 = L1;
    pier.m_dL2 = L2;
    pier.m_dL3 = L3;
    pier.m_dH = H;
    pier.m_dH1 = H1;
    pier.m_dH2 = H2;
    pier.m_dTotalHeight = beamTop;
    model.SetStructPier(pier);
}

inline void BuildPierA(pier::CTarvoPCalc& model) {
    g_UnitSystem = 1;
    SetOptions(model, 0, 0, 0, 0);
    ShapeFootingA(model, 0, 6.0);
    ShapePier(model, 2.5, 2.0, 2.0, 8.0, 4.0, 3.0, 10.0, 1.0, 1.0, 11.5);
    model.SetColumnCenterPosition({0.5, 0.3});
}

inline void BuildPierB(pier::CTarvoPCalc& model) {
    namespace P = pier::StepProfile;
    g_UnitSystem = 1;
    SetOptions(model, 1, 1, 0, 0);
    ShapePier(model, 2.0, 1.6, 1.6, 7.0, 3.0, 2.4, 8.0, 0.8, 0.7, 9.8);
    pier::CTarvoFootingShape shape;
    shape.m_dWidth = 5.0;
    shape.m_dTop[P::H1] = 1.0;
    shape.m_dTop[P::H2] = 0.4;
    shape.m_dTop[P::H3] = 0.4;
    shape.m_dTop[P::B1] = 1.5;
    shape.m_dTop[P::S1] = 0.5;
    shape.m_dTop[P::B2] = 1.5;
    shape.m_dTop[P::S2] = 0.5;
    shape.m_dTop[P::B3] = 3.0;
    shape.m_dBottom[P::H1] = 0.3;
    shape.m_dBottom[P::H2] = 0.3;
    shape.m_dBottom[P::S1] = 0.3;
    shape.m_dBottom[P::B1] = 0.7;
    shape.m_dBottom[P::S2] = 0.3;
    shape.m_dBottom[P::B2] = 0.7;
    model.SetFootingShape(shape);
    model.SetColumnCenterPosition({0.2, -0.4});

    model.SetFoundationType(1);
    pier::CTarvoPileArrangement& piles = model.GetPileArrangement();
    piles.m_dDiameter = 0.8;
    piles.SetRowCount(0, 3);
    piles.SetRowCount(1, 3);
    const double along[] = {-1.5, 0.0, 1.5};
    const double across[] = {-2.5, 0.0, 2.5};
    for (int i = 0; i < 3; ++i) piles.SetRowPosition(0, i, along[i]);
    for (int i = 0; i < 3; ++i) piles.SetRowPosition(1, i, across[i]);
    piles.SetAllPresent();
    piles.CountPiles();
    pier::calc::BuildPileDrawElements(model);
}

inline void BuildPierC(pier::CTarvoPCalc& model) {
    g_UnitSystem = 1;
    SetOptions(model, 2, 0, 1, 1);
    pier::CTarvoStructPier pier = model.GetStructPier();
    pier.m_dYV = 2.0;
    pier.m_dHV = 5.0;
    pier.m_dHVA = 0.5;
    pier.m_dHVB = 0.5;
    pier.m_dBV = 1.0;
    pier.m_dBVA = 0.8;
    pier.m_dBVB = 0.8;
    model.SetStructPier(pier);
    ShapeFootingA(model, 2, 4.0);
    ShapePier(model, 2.6, 2.2, 2.0, 4.0, 2.4, 2.0, 9.0, 1.0, 0.8, 10.5);
    model.SetColumnCenterPosition({-0.4, 0.0});
}

// The structure view's drawing surface.
inline void UseViewFont(RecordingSurface& surface) {
    surface.SetMeasuresFollowFont(true);
    graphics::Font font;
    font.face = "ＭＳ ゴシック";
    font.height = 28;
    surface.SetFont(font);
}

// Calls of a kind drawn with a pen.
inline std::vector<RecordingSurface::Call> LinesWith(const RecordingSurface& surface, const graphics::Pen& pen) {
    std::vector<RecordingSurface::Call> out;
    for (const auto& call : surface.CallsOf(RecordingSurface::CallKind::DrawLine))
        if (call.pen == pen) out.push_back(call);
    return out;
}

// Whether a line between the two points was drawn (either way round).
inline bool HasLine(const RecordingSurface& surface, Point a, Point b) {
    for (const auto& call : surface.CallsOf(RecordingSurface::CallKind::DrawLine))
        if ((call.points[0] == a && call.points[1] == b) || (call.points[0] == b && call.points[1] == a)) return true;
    return false;
}

inline int CountLinesAt(const RecordingSurface& surface, Point a, Point b) {
    int n = 0;
    for (const auto& call : surface.CallsOf(RecordingSurface::CallKind::DrawLine))
        if ((call.points[0] == a && call.points[1] == b) || (call.points[0] == b && call.points[1] == a)) ++n;
    return n;
}

inline std::vector<std::string> SortedTexts(const RecordingSurface& surface) {
    std::vector<std::string> texts;
    for (const auto& call : surface.CallsOf(RecordingSurface::CallKind::DrawText)) texts.push_back(call.text);
    std::sort(texts.begin(), texts.end());
    return texts;
}

inline std::vector<std::string> Sorted(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

}  // namespace structure_figure_test
