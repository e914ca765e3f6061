#include "common/rc/rc_base.h"
#include "common/rc/rc_rectangle.h"

std::unique_ptr<CRcBase> CreateRcSection(int kind) {
    switch (kind) {
    case kRcRectangleSingle: return std::make_unique<CRcRectangleSingle>(0.0, 0.0, 0.0, 0.0);
    case kRcRectangleDbl: return std::make_unique<CRcRectangleDbl>(0.0, 0.0, 0.0, 0.0);
    // The general rectangle, circle, ovals, rounded rectangles and trapezoids join here with their
    // shapes; until then a document or caller asking for them gets no section.
    default: return nullptr;
    }
}
