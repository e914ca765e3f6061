#pragma once
// What the result sheets of the main window's result commands hand the check sheets they host:
// the footing sheets ("ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ1地震)" 175, "(ﾚﾍﾞﾙ2地震)" 178) host the check-position
// sheets in display mode on the command's copies of the section lists; only the print levels can
// change there, and they go back into the command's copies on OK alone.

#include "common/ui/sheets/results/footing_result_layout.h"
#include "pier/ui/forms/footing/footing_blocks.h"
#include "pier/ui/frame/menu_blocks.h"

namespace pier::ui {

// The sheet captions, tab captions and widths of the result commands' sheets.
struct ResultSheetLayout {
    const char* caption;
    int width;
};
inline constexpr ResultSheetLayout kBeamResultSheet{"梁の照査結果", 465};
inline constexpr ResultSheetLayout kColumnResultSheet{"柱の照査結果", 475};
// The footing sheets' table (the shared footing result sheets): their pages' placeholder is 1836.
inline constexpr sheets::FootingResultSheetLayout kFootingResultSheet{"ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ1地震)", 610, 1836};
inline constexpr sheets::FootingResultSheetLayout kFootingLevel2ResultSheet{"ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ2地震)", 610,
                                                                            1836};
inline constexpr const char* kBendingTab = "曲げﾓｰﾒﾝﾄに対する照査";
inline constexpr const char* kShearTab = "せん断力に対する照査";
inline constexpr const char* kCloseCaption = "閉じる";

// The sheet pages of the document's model for the kind and level (flags, cases, piles), with the
// lists replaced by copies of the command's section pages (with their overhang and half column width).
template <class Root>
void UseResultRoots(const std::array<FootingSectionPage<Root>, 4>& pages, CheckPositionSheetBlock& block) {
    for (const auto& page : pages) {
        if (page.section < 0 || page.section >= 4) continue;
        CheckPositionPage& target = block.pages[static_cast<std::size_t>(page.section)];
        for (std::size_t side = 0; side < 2; ++side) {
            std::unique_ptr<CCheckPositionRoot> copy = page.roots[side].Duplicate();
            if (copy) {
                copy->m_dOverhang = page.overhang;
                copy->m_dFaceOffset = page.halfColumnWidth;
            }
            target.roots[side] = std::move(copy);
        }
    }
}

// The lists as the hosted sheet left them back into the command's section pages.
template <class Root>
void TakeResultRoots(const CheckPositionSheetBlock& block, std::array<FootingSectionPage<Root>, 4>& pages) {
    for (auto& page : pages) {
        if (page.section < 0 || page.section >= 4) continue;
        const CheckPositionPage& source = block.pages[static_cast<std::size_t>(page.section)];
        for (std::size_t side = 0; side < 2; ++side) {
            if (source.roots[side]) page.roots[side].Copy(*source.roots[side]);
        }
    }
}

}  // namespace pier::ui
