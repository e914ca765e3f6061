#pragma once
// What the footing's check-result dialogs of one check position show, without the toolkit, in both
// programs: the bending results ("曲げﾓｰﾒﾝﾄに対する照査結果の表示", the pier's 418, the abutment's
// 395) and the shear results ("せん断力に対する照査結果の表示", 426 and 406), one column per load
// case (at least four), read only. Row 1 names the case (by the result's case index in the name
// list), rows 2 and 3 its inertia direction and buoyancy, row 4 its moment; a result not computed
// shows "-" below. Verdict cells read "OK" (colour 0xFFFF00) or "OUT" (colour 255) on the text
// colour 0x010101, and under an "OUT" each failing check's cell is red too. The filling stops at the
// first missing result.
//
// The bending layout follows the minimum-rebar rule the opener hands over (0 道路橋示方書 with the
// program's design-standard edition, 1 国交省(S55), 2 NEXCO(S55), 3 NEXCO(H2), 4 NEXCO(H9)) and, for
// the shear results, the edition. Numbers follow the program's unit system.
//
// Each program keeps its own dialog ids (CheckResultDialogIds); the tables are the same.

#include <cstdint>
#include <string>
#include <vector>

#include "common/ui/results/verdict_colours.h"

class CRcPosition;

namespace forms {
class GridCells;
}

namespace results {

// What the opener hands the dialogs: the rule, the computed check position and the names of its
// direction's load cases; for the shear results the page's shear-span flag.
struct CheckResultBlock {
    std::int32_t minRebarRule = 0;
    const CRcPosition* position = nullptr;
    std::vector<std::string> caseNames;
    std::int32_t modeFlag = 0;  // shear dialog: the shear span's factors are shown
};

// A program's dialog template ids of the bending and the shear results.
struct CheckResultDialogIds {
    int moment;
    int shear;
};
inline constexpr CheckResultDialogIds kPierCheckResultDialogs{418, 426};
inline constexpr CheckResultDialogIds kAbutmentCheckResultDialogs{395, 406};

inline constexpr int kMinCaseColumns = 4;

class MomentCheckResultTable {
public:
    static constexpr const char* kCaption = "曲げﾓｰﾒﾝﾄに対する照査結果の表示";
    static constexpr int kLabelColumns = 4;

    // The four layouts of the minimum-rebar rows.
    enum class MinRebarLayout { FourThirds, CrackingMoment, UltimateMoment, FailureMoment };
    static MinRebarLayout LayoutFor(int rule, int edition);
    static int RowCount(int rule, int edition);

    void CopyIn(const CheckResultBlock& block) { block_ = &block; }
    // The grid for the edition and unit system of the program.
    void Fill(forms::GridCells& grid) const;

private:
    const CheckResultBlock* block_ = nullptr;
};

class ShearCheckResultTable {
public:
    static constexpr const char* kCaption = "せん断力に対する照査結果の表示";
    static constexpr int kLabelColumns = 3;

    static int RowCount(int edition) { return edition >= 3 ? 17 : 12; }

    void CopyIn(const CheckResultBlock& block) { block_ = &block; }
    void Fill(forms::GridCells& grid) const;

private:
    const CheckResultBlock* block_ = nullptr;
};

}  // namespace results
