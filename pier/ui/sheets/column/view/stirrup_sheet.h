#pragma once
// "帯鉄筋の設定" (CPSheetSetColumnStirrup) and "帯鉄筋/横拘束筋の設定" (CPSheetSetConfinedStirrup) on
// the screen: a page per direction with the range grid and "追加(&A)", "修正(&E)", "削除(&D)"; a
// look-only sheet has only "閉じる", at the right. What they decide is StirrupSheetPresenter's
// (../stirrup_sheet_presenter.h); RunStirrupSheet is the openers' way in.

#include "common/ui/sheets/view/property_sheet.h"
#include "pier/ui/sheets/column/stirrup_sheet_presenter.h"

#include <memory>

namespace platform {
class FlexGrid;
}

namespace pier {

class CPPageSetColumnStirrup : public sheets::PropertyPage {
public:
    CPPageSetColumnStirrup(sheets::Sheet& sheet, StirrupPagePresenter& presenter, RangeEditorOpener& editor);
    platform::FlexGrid& Grid() { return *m_grid; }

private:
    void AfterOpen() override;
    int Selected() const;
    void Act(bool changed);
    void UpdateButtons();

    StirrupPagePresenter& m_presenter;
    RangeEditorOpener& m_editor;
    platform::FlexGrid* m_grid = nullptr;
};

// The tie page is the same page over the tie list.
using CPPageSetConfinedStirrup = CPPageSetColumnStirrup;

class CPSheetSetColumnStirrup : public sheets::PropertySheet {
public:
    // The sheet over a filled presenter (the hoop or the tie sheet by its kind).
    CPSheetSetColumnStirrup(wxWindow* parent, StirrupSheetPresenter& presenter);
    CPPageSetColumnStirrup& StirrupPage(int direction) const {
        return static_cast<CPPageSetColumnStirrup&>(Page(direction != 0 ? 1 : 0));
    }
    // The editors the buttons use (the real dialogs 765 and 756 unless a test gives another).
    void SetEditor(std::unique_ptr<RangeEditorOpener> editor) { *m_editor = std::move(editor); }
    int ShowModal() override;

private:
    // Forwards to the editor in use, so that a test can swap it after the pages were built.
    class EditorSlot : public RangeEditorOpener {
    public:
        bool Edit(HoopTieData& data) override { return editor_ != nullptr && editor_->Edit(data); }
        EditorSlot& operator=(std::unique_ptr<RangeEditorOpener> editor) {
            editor_ = std::move(editor);
            return *this;
        }

    private:
        std::unique_ptr<RangeEditorOpener> editor_;
    };

    std::unique_ptr<EditorSlot> m_editor;
};

using CPSheetSetConfinedStirrup = CPSheetSetColumnStirrup;

// Runs the sheet on the presenter; wxID_OK when the user confirmed.
int RunStirrupSheet(wxWindow* parent, StirrupSheetPresenter& presenter);

}  // namespace pier
