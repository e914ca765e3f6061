#pragma once
// Where the live structure dialogs of both programs write while they are open. The dimension dialogs
// of the body, the footing and the centre position put every value that passes its check straight
// into the document's model root and have the document's views redrawn at once, so that the structure
// drawings follow the typing; the opener keeps what was there before and puts it back on Cancel
// (LiveEditSession).
//
// The opener hands the dialog its document's model root and a way to redraw the document's views
// (the main window's UpdateAllViews); without a model nothing is written.

#include <functional>
#include <utility>

namespace structure_dialogs {

template <class Model>
struct LiveEditTarget {
    Model* model = nullptr;
    std::function<void()> updateAllViews;

    void RedrawViews() const {
        if (updateAllViews) updateAllViews();
    }
};

// The opener's side of a live dialog: the block the dialog may change, kept from before the run,
// and how the program puts it back. After OK the kept block is dropped (the form marks the document
// modified and clears its results); after Cancel Restore writes it back and the views are redrawn.
template <class Block>
class LiveEditSession {
public:
    using Restorer = std::function<void(const Block&)>;
    LiveEditSession(Block kept, Restorer restore) : kept_(std::move(kept)), restore_(std::move(restore)) {}

    const Block& Kept() const { return kept_; }
    void Cancel(const std::function<void()>& updateAllViews) const {
        if (restore_) restore_(kept_);
        if (updateAllViews) updateAllViews();
    }

private:
    Block kept_;
    Restorer restore_;
};

}  // namespace structure_dialogs
