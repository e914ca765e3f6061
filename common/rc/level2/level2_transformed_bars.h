#pragma once
// The bars of a four-faced section (the general rectangle and the rounded rectangle with bars on its
// straight sides) in the level-2 transformed section about its compression edge: the layers of the
// compression face at their covers, those of the tension face at h − cover, and the side faces'
// bars: one by one at their kept positions or spread evenly over the span m .. h − o between the
// bending faces' innermost layers, or as thin plates over that span.

#include <utility>
#include <vector>

class CRcSteelBarDan;
class CRcSteelBarRectangleLevel2;

class Level2TransformedBars {
public:
    // h the depth; m and o the innermost layer covers of the compression and the tension face.
    Level2TransformedBars(const CRcSteelBarDan& compression, const CRcSteelBarDan& tension, double h, double m,
                          double o);

    // A side face: with barByBar, the bars of its kept positions (null for none) at h/2 + sign·p,
    // else each layer's bars evenly over the span; without barByBar, each layer as a plate.
    void AddSideFace(const CRcSteelBarDan& layout, const CRcSteelBarRectangleLevel2* positions, double sign,
                     bool barByBar);

    // Σ provided areas of the faces taken (the transformed area is Ac + n times this).
    double Area() const { return m_area; }
    // Σ area·depth from the compression edge.
    double FirstMoment() const;
    // Σ area·(y − depth)², the side bars only over a span of positive length.
    double SecondMoment(double y) const;

private:
    double m_h;
    double m_m;
    double m_o;
    double m_area = 0.0;
    std::vector<std::pair<double, double>> m_faceBars;  // (area, depth) of the bending faces' layers
    std::vector<std::pair<double, double>> m_sideBars;  // (area, depth) of side bars
    std::vector<double> m_sidePlates;                    // layer areas spread over the span
};
