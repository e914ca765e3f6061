#pragma once
// Where the structure dialogs write while they are open. The dimension dialogs of the beam and
// column, the footing and the column position put every value that passes its check straight into
// the document's model root and have the document's views redrawn at once, so that the structure
// drawings follow the typing; the opener keeps what was there before and puts it back on Cancel.
//
// The opener hands the dialog its document's model root and a way to redraw the document's views
// (the main window's UpdateAllViews); without a model nothing is written.

#include <functional>

namespace pier {
class CTarvoPCalc;
}

namespace pier::ui {

struct StructureEditTarget {
    CTarvoPCalc* model = nullptr;
    std::function<void()> updateAllViews;

    void RedrawViews() const {
        if (updateAllViews) updateAllViews();
    }
};

}  // namespace pier::ui
