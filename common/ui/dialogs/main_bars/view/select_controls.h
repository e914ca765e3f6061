#pragma once
// What the two selection dialogs share on the screen: the areas of the current candidate with their
// units, and the display-unit button beside "表示単位".

#include <string>

class wxButton;
class wxSizer;
class wxWindow;
struct RebarSelectIds;

namespace mainbars_view {

// "必要鉄筋量Ａsn" and "使用鉄筋量Ａs" (read-only, with the area unit in markup) and "表示単位" with
// its button, in one column; the button is returned in `toggle`.
wxSizer* NewSelectionSide(wxWindow* dialog, const RebarSelectIds& ids, const std::string& areaMarkup,
                          wxButton*& toggle);
// "次へ(&N)..." (wxID_OK, the default button) and "ｷｬﾝｾﾙ".
wxSizer* NewSelectionButtons(wxWindow* dialog);

}  // namespace mainbars_view
