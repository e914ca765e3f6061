#pragma once
// The card of one arbitrary load ("任意荷重") as both programs' input data and design conditions
// print it: a framed box of the card height whose head names the load and its form, whose foot
// lists the conditions under which it acts, and whose middle holds the load's figure (55 × 30 mm)
// and its values. The program answers for its model through AnyloadCardSource (the load, the clip
// of a load on the footing, the figure drawn from the model) and names its own words through
// AnyloadCardWording (the wording flags of the form and target names, the last condition's label).

#include "common/report/writer/table_writer.h"

#include <array>

class CAnyloadInfo;

namespace report {

class AnyloadCardSource {
public:
    virtual ~AnyloadCardSource() = default;
    // The load `loadIndex`; false when there is none.
    virtual bool GetCardLoad(int loadIndex, CAnyloadInfo& load) const = 0;
    // Clips a load on the footing (values 1, 2: intensities, 3, 4: start and end) to the footing in
    // the direction; false when none of it remains.
    virtual bool ClipCardLoadToFooting(int direction, std::array<double, 6>& values) const = 0;
    // Draws the load's figure from the model into `box` (page coordinates).
    virtual void DrawCardFigure(graphics::DrawingSurface& surface, graphics::Rect& box, int direction,
                                int loadIndex) const = 0;
};

struct AnyloadCardWording {
    int formNameFlag = 0;    // GetAnyloadFormName's wording
    int targetNameFlag = 0;  // GetAnyloadTargetName's wording
    const char* partLabel = "柱部に載荷";  // the last condition: on which part a load on the footing acts
};

class AnyloadCard : public TableWriter {
public:
    AnyloadCard(ReportContext& context, const AnyloadCardSource& source, const AnyloadCardWording& wording)
        : TableWriter(context), source_(source), wording_(wording) {}

    // The height of every card: max(4 L, 30 mm) + 7 L + 2 × (1 mm + 2.5 mm).
    int GetCardHeight() const;
    // One card of the given height with its top-left corner at `position` (report offsets), headed
    // "(printedNumber)"; draws only with a surface (1 without one). inputDataMode: the form's figure
    // file; else a load on the footing clipped to the footing in the direction and the figure drawn
    // from the model. 1 when complete; 0 when the load is missing, or when it stopped after its name
    // and conditions because a load on the footing lies wholly outside the footing in the direction
    // (no figure, values or frame then).
    int PrintCard(graphics::DrawingSurface* surface, graphics::Point position, int cardHeight, int direction,
                  int loadIndex, int printedNumber, bool inputDataMode) const;
    // Whether the card of the load prints whole: false when the load is missing, or in the design
    // conditions a load on the footing lies wholly outside the footing in the direction. Both passes
    // ask this, so that a card that would stop short is decided before anything is drawn.
    bool IsCardComplete(int direction, int loadIndex, bool inputDataMode) const;
    // The rectangle with a solid black pen 0.1 mm wide (report offsets).
    void DrawThinFrame(graphics::DrawingSurface* surface, graphics::Point position, graphics::Size size) const;

private:
    const AnyloadCardSource& source_;
    AnyloadCardWording wording_;
};

}  // namespace report
