#pragma once
// "目次表示ﾚﾍﾞﾙの設定" (dialog 706): the chapters and their contents levels in grid 1525, the note
// on level 1 below it, OK and Cancel. What it decides is ../contents_level_presenter.h.

#include "common/ui/fields/view/field_dialog.h"
#include "common/ui/page_format/contents_level_presenter.h"

namespace platform {
class FlexGrid;
}

class CContentsLevelDlg : protected platform::PresenterFirst<ContentsLevelPresenter>, public fields::FieldDialog {
public:
    static constexpr int kTemplateId = 706;

    // Works on the opener's list; OK writes the chosen levels into it.
    CContentsLevelDlg(wxWindow* parent, std::vector<CContentsLevelInfo>& records,
                      ContentsLevelPresenter::ChapterTitle title = nullptr);

    ContentsLevelPresenter& Presenter() { return m_presenter; }
    platform::FlexGrid& Grid() { return *m_grid; }

private:
    bool CheckOnOk() override;

    platform::FlexGrid* m_grid = nullptr;
};

// The cover/contents page's "詳細..." of the contents: the dialog on the page's working list; true on
// OK.
// `title`: the program's chapter titles (null: the pier's).
bool RunContentsLevelDialog(wxWindow* parent, std::vector<CContentsLevelInfo>& records,
                            ContentsLevelPresenter::ChapterTitle title = nullptr);
