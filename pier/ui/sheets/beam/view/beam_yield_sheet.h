#pragma once
// "レベル２地震時データ" of the cap beam (CPSheetBeamYieldData): the page "水平震度" and the horizontal
// reactions of the two bearing lines (../beam_yield_pages.h says what they decide).

#include "common/ui/sheets/view/property_sheet.h"
#include "pier/ui/sheets/beam/beam_yield_pages.h"

#include <array>
#include <string>

namespace platform {
class FlexGrid;
}

namespace pier {

class CPSheetBeamYieldData : public sheets::PropertySheet {
public:
    static constexpr const char* kCaption = "レベル２地震時データ";
    static constexpr int kWidth = 525;

    // captions: the tabs of the two reaction pages ("水平反力(支承１)", "水平反力(支承２)").
    CPSheetBeamYieldData(wxWindow* parent, const std::array<std::string, 2>& captions);
    BeamYieldKhPagePresenter& KhPresenter() { return m_kh; }
    BeamYieldShoeForcePagePresenter& ReactionPresenter(int line) { return m_reactions[line != 0 ? 1 : 0]; }
    platform::FlexGrid& Grid(int page) const { return *m_grids[static_cast<std::size_t>(page)]; }

private:
    BeamYieldKhPagePresenter m_kh;
    std::array<BeamYieldShoeForcePagePresenter, 2> m_reactions;
    std::array<platform::FlexGrid*, 3> m_grids{};
};

}  // namespace pier
