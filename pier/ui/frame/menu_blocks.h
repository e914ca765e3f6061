#pragma once
// What the main menu's commands hand to the dialogs and sheets they open through the opener seam
// (../forms/form_opener.h), one block type per display, under the display's class name and caption
// or template id:
//
//   "CProSheetOption" 133, "CPSheetPageFormat" 177: ProgramOptionsBlock, PageFormatBlock of the
//                                sheets' own (../sheets/sheet_commands.h)
//   "CPrintOrderDlg" 410         PrintOrder                a copy of the document's print order
//   "CPSheetDispBeamResult" 116  BeamResultBlock
//   "CPSheetDispColumnResult" 117 ColumnResultBlock
//   "CColumnLV2ResultDlg" 754    ColumnLevel2ResultBlock
//   "CPSheetDispFootingResult" 175    FootingResultBlock<level-1 roots>
//   "CPSheetDispFootingLV2Result" 178 FootingLevel2ResultBlock
//   "CPSheetDispSafeResult" 170  StabilityResultBlock
//   "CQuantityResultDlg" 437, "CCostResultDlg" 438: VolumeResultBlock (../results/volume_results.h)
//
// A display answers OK (forms::kIdOk) when the user confirmed; the command then takes back what the table
// of the command says.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/graphics/surface/drawing_surface.h"
#include "common/rc/positions/level2_check_roots.h"
#include "common/rc/positions/moment_check_position.h"
#include "common/rc/positions/shear_check_position.h"
#include "common/ui/results/stability/safe_result_list.h"
#include "pier/model/footing/footing_slab_root.h"
#include "pier/model/pile/pile_draw_elements.h"

class CTarvoCalcCaseBase;
class CTarvoSafetyBase;

namespace pier {
class CPierBeamInfo;
class CPierColumnInfo;
class CVelquinDoc;
}  // namespace pier

namespace pier::ui {

// Load-case names of one list, in order.
using CaseNames = std::vector<std::string>;

struct BeamResultBlock {
    CVelquinDoc* document = nullptr;
    const CPierBeamInfo* beam = nullptr;
    std::array<CaseNames, 2> caseNames;  // case kind 0 and 1
};

struct ColumnResultBlock {
    // The font of the sheet's tables.
    graphics::Font tableFont{"ＭＳ ゴシック", 100, 28, 400};
    CVelquinDoc* document = nullptr;
    const CPierColumnInfo* column = nullptr;
    std::array<CaseNames, 2> caseNames;  // per direction, 0 bridge axis
};

struct ColumnLevel2ResultBlock {
    CPierColumnInfo* column = nullptr;
};

// One page of a footing result sheet: a check section (0 "A-A断面" .. 3 "D-D断面").
template <class Root>
struct FootingSectionPage {
    int section = 0;
    int direction = 0;
    std::array<Root, 2> roots;           // copies of the section's roots, side 0 upper, 1 lower bars
    std::array<bool, 2> hasResults{};    // per side
    double overhang = 0.0;               // footing beyond the column face, m
    double halfColumnWidth = 0.0;        // m
    CaseNames caseNames;                 // the load cases of the section's direction
    std::optional<CPileDrawElementRoot> piles;  // the direction's piles, for a pile foundation
};

template <class MomentRoot, class ShearRoot>
struct FootingResultBlock {
    CVelquinDoc* document = nullptr;
    std::array<FootingSectionPage<MomentRoot>, 4> bending;  // "曲げﾓｰﾒﾝﾄに対する照査"
    std::array<FootingSectionPage<ShearRoot>, 4> shear;     // "せん断力に対する照査"
};
using FootingLevel1ResultBlock = FootingResultBlock<CMomentCheckRoot, CShearCheckRoot>;

struct FootingLevel2ResultBlock : FootingResultBlock<CEqMomentCheckRoot, CEqShearCheckRoot> {
    std::array<CFootingSlabRoot, 4> slabs;  // shown only
};

// The stability results with their print settings: the block both programs share
// (common/ui/results/stability/safe_result_list.h).
using ::StabilityResultBlock;
using ::StabilityResultPage;

}  // namespace pier::ui
