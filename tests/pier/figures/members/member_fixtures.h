#pragma once
// The recording surface of the member figures' tests: MM_LOMETRIC (10 units per millimetre, y
// upward, so that figure and surface coordinates agree for a frame whose bottom is 0) with the
// measures following the figures' 8-point font: a font 28 units high (trunc(10 × 8 × 0.3528)), a line
// height of 28, half-width characters 14 wide and full-width ones 28. The paddings that follow:
// p = m15 = 42 (1.5 lines), mm(0.8) = 8, mm(1) = 10, mm(1.5) = 15, mm(2) = 20, mm(3) = 30.

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/rc/positions/moment_check_position.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "pier/figures/structure/structure_fixtures.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace member_test {

using graphics::Point;
using graphics::RecordingSurface;
using Kind = RecordingSurface::CallKind;
using structure_figure_test::HasLine;
using structure_figure_test::Sorted;
using structure_figure_test::SortedTexts;

inline constexpr int kLine = 28;
inline constexpr graphics::Colour kRed{255, 0, 0};

class MemberSurface : public RecordingSurface {
public:
    MemberSurface() : RecordingSurface(graphics::MapMode::LoMetric) { SetMeasuresFollowFont(true); }
};

// A level-1 footing bending position at a distance from the column centre, holding its section of
// height h, width b and effective depth d (mm) with a layer of bars at each cover.
inline void AddFootingMomentPosition(pier::CTarvoPCalc& model, int section, int side, double distance, double h,
                                     double b, double d, const std::vector<double>& covers) {
    auto position = std::make_unique<CRcMomentPosition>();
    position->m_dDistance = distance;
    position->m_dH = h;
    position->m_dB = b;
    position->m_dD = d;
    auto rc = std::make_unique<CRcRectangleSingle>(h, b, 0.0, 0.0);
    rc->SetLayerCount(0, static_cast<int>(covers.size()));
    for (std::size_t k = 0; k < covers.size(); ++k) rc->GetBarLayer(0, static_cast<int>(k))->SetCover(covers[k]);
    position->m_arrangement.SetSection(std::move(rc));
    model.GetMomentCheckRoot(section, side)->InsertPosition(std::move(position), -1);
}

// The calls of a kind drawn with a pen of the colour.
inline std::vector<RecordingSurface::Call> CallsIn(const RecordingSurface& surface, Kind kind, graphics::Colour colour) {
    std::vector<RecordingSurface::Call> out;
    for (const auto& call : surface.CallsOf(kind))
        if (call.pen.colour == colour) out.push_back(call);
    return out;
}

// The texts drawn, in order.
inline std::vector<std::string> Texts(const RecordingSurface& surface) {
    std::vector<std::string> texts;
    for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
    return texts;
}

inline int CountText(const RecordingSurface& surface, const std::string& text) {
    const std::vector<std::string> texts = Texts(surface);
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// Where a text was drawn (its top-left corner); the first one when several.
inline Point TextAt(const RecordingSurface& surface, const std::string& text) {
    for (const auto& call : surface.CallsOf(Kind::DrawText))
        if (call.text == text) return call.points[0];
    return {-1, -1};
}

// The centre of an arc's bounds.
inline Point ArcCentre(const RecordingSurface::Call& arc) {
    return {(arc.rect.left + arc.rect.right) / 2, (arc.rect.top + arc.rect.bottom) / 2};
}
inline int ArcRadius(const RecordingSurface::Call& arc) { return std::abs(arc.rect.right - arc.rect.left) / 2; }

}  // namespace member_test
