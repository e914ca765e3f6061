// The pier's answers to the shared arbitrary-load card (common/report/tables/anyload_card.h): its
// model's loads, the clip to its footing, its figure, and the card's words for a load on the column.

#include "pier/report/sections/input/conditions/anyload_sections.h"

#include "common/model/loads/anyload_info.h"
#include "common/report/tables/anyload_card.h"
#include "pier/calc/loads/distributed_loads.h"
#include "pier/figures/loads/anyload_figure.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/pier_report_context.h"

namespace pier {

namespace {

// The sections methods below each build one on the stack ahead of the card, so it outlives the
// card that calls back into it. It holds a reference to the model, not a copy.
class PierAnyloadCardSource : public report::AnyloadCardSource {
public:
    explicit PierAnyloadCardSource(CTarvoPCalc& model) : model_(model) {}

    bool GetCardLoad(int loadIndex, CAnyloadInfo& load) const override {
        model_.GetAnyload(load, loadIndex);
        return true;
    }
    // v[3] and v[4] are the start and end of the load, v[1] and v[2] its values there, while
    // LinearLoad wants start and length. A load from 1.0 to 4.0 goes in as x1 = 1.0, l = 3.0; if
    // 2.0 and 2.0 come back, v[3] = 2.0 and v[4] = 4.0. When nothing is left on the footing the
    // result is false and v keeps its values. v[0] and v[5] are not touched.
    bool ClipCardLoadToFooting(int direction, std::array<double, 6>& v) const override {
        calc::LinearLoad clipped{v[3], v[4] - v[3], v[1], v[2]};
        if (calc::ClipLoadToFooting(model_, direction, clipped) == 0) return false;
        v[3] = clipped.x1;
        v[4] = clipped.x1 + clipped.l;
        v[1] = clipped.q1;
        v[2] = clipped.q2;
        return true;
    }
    void DrawCardFigure(graphics::DrawingSurface& surface, graphics::Rect& box, int direction,
                        int loadIndex) const override {
        figures::DrawAnyloadFigure(model_, surface, box, direction, loadIndex);
    }

private:
    CTarvoPCalc& model_;
};

constexpr report::AnyloadCardWording kPierCardWording{0, 0, "柱部に載荷"};

}  // namespace

int AnyloadSections::PrintAnyloadCard(graphics::DrawingSurface* surface, graphics::Point position, int cardHeight,
                                      int direction, int loadIndex, int runningNo, bool inputDataMode) {
    PierAnyloadCardSource source(Model());
    report::AnyloadCard card(Context(), source, kPierCardWording);
    card.SetObserver(Observer());
    // Both indices count from 0 and the printed number from 1: load index 2 prints as 3 in the
    // input data, whatever runningNo is.
    const int number = (inputDataMode ? loadIndex : runningNo) + 1;
    return card.PrintCard(surface, position, cardHeight, direction, loadIndex, number, inputDataMode);
}

int AnyloadSections::GetAnyloadCardHeight() const {
    // The height comes from a card built with the same source and wording as the printed one, so
    // measuring and printing agree.
    PierAnyloadCardSource source(Model());
    return report::AnyloadCard(Context(), source, kPierCardWording).GetCardHeight();
}

void AnyloadSections::DrawThinFrame(graphics::DrawingSurface* surface, graphics::Point position,
                                    graphics::Size size) const {
    PierAnyloadCardSource source(Model());
    report::AnyloadCard card(Context(), source, kPierCardWording);
    card.DrawThinFrame(surface, position, size);
}

}  // namespace pier
