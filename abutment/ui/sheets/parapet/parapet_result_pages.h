#pragma once
// What the parapet's (胸壁) result displays show, without a toolkit:
//   CPSheetDispParapet (158 "胸壁の照査結果"): the bending page (605) and the shear page (606), a
//     figure of the parapet and per face (0 前面, 1 背面) a verdict with a detail and a bars button;
//   CPPageParapetMuResult (602): the device's ultimate-moment check Mo ≤ Mu;
//   CPSheetDispParapetShearResultH8 (160): the allowable-stress grid (608), the punching page (610)
//     and the shear-capacity page (611);
//   CPPageDispStirrupArrange (607): one stirrup arrangement.
// The device case: edition index 3 or more, the back face, the device installed.
//
// Figures are laid out in 0.1 mm units (y upward) inside the frame less one unit each side; u = 10
// units per mm, margin m = 15. The shear page's fitting loop stops after kMaxFittingPasses passes,
// leaving the figure undrawn when it has not settled by then.

#include "abutment/model/parapet/parapet_info.h"
#include "common/ui/forms/form_opener.h"

#include <array>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

class CRcShearStArrInfo;

namespace graphics {
class DrawingSurface;
}

namespace abutment {
class CTamsoloDoc;
class CTarvoACalc;
}  // namespace abutment

namespace abutment::ui {

inline constexpr forms::DialogKey kParapetResultSheet{"CPSheetDispParapet", 158};
inline constexpr forms::DialogKey kParapetMomentResultSheet{"CPSheetDispParapetResult", 157};
inline constexpr forms::DialogKey kParapetShearResultH8Sheet{"CPSheetDispParapetShearResultH8", 160};
inline constexpr forms::DialogKey kParapetStirrupSheet{"CPSheetDispParapetStirrupArrange", 156};
// The chain's displays, opened through the seam.
inline constexpr forms::DialogKey kAsminBeamSheet{"CPSheetDispAsminBeam", 157};
inline constexpr forms::DialogKey kSteelArrangeSheet{"CPSheetDispSteelArrange", 0};
// The shear check table of a face (../rebar/shear_check_tables.h), 802 before edition index 3.
inline constexpr forms::DialogKey kShearTable802Dialog{"CShearCheckTableDlg", 802};
inline constexpr forms::DialogKey kShearTable306Dialog{"CShearCheckTableDlg", 306};

// The display's own copy of the parapet record, the wall's dimensions and the edition.
struct ParapetDisplayBlock {
    std::unique_ptr<CParapetInfo> parapet;
    double hp = 0.0, bp = 0.0, bs = 0.0;  // the wall's parapet height and width, bridge-seat width
    std::int32_t edition = 4;
    std::int32_t unitSystem = 1;
};

// Command 32804 "胸壁の照査結果(&P)...": enabled while the parapet bending result is valid (0x1);
// the sheet gets a copy and writes nothing back.
bool IsParapetResultCommandEnabled(const CTarvoACalc& model);
void ShowParapetResults(forms::FormOpener& opener, const CTamsoloDoc& document);

// A result root and its case names, for the chain's tables and sheets.
struct ParapetRootDisplayBlock {
    const CRcResultRootBase* root = nullptr;
    const CRcMember* member = nullptr;
    std::vector<std::string> caseNames;
    int position = -1;
    // The device's part (20.121, 20.122), null outside the device case.
    const CParapetInfo* parapet = nullptr;
    std::int32_t edition = 4;
    std::int32_t unitSystem = 1;
};

// One or two sections of bars (20.128's pages, or 737 with one).
struct ParapetBarsDisplayBlock {
    std::vector<std::string> captions;
    std::vector<const CRcBase*> sections;
};

// One or two stirrup arrangements (20.123's pages, or 578 with one), each with its display flag.
struct ParapetStirrupDisplayBlock {
    std::vector<std::string> captions;
    std::vector<const CRcShearStArrInfo*> arrangements;
    std::vector<std::int32_t> shown;
    std::int32_t unitSystem = 1;
};

bool IsDeviceCase(const CParapetInfo& parapet, int face, std::int32_t edition);
// "常時" for the front face; the back face "地震時" with an approach slab, else "常時".
std::vector<std::string> ParapetCaseNames(const CParapetInfo& parapet, int face);

struct FaceVerdict {
    std::string text;  // "-", "OK", "OUT"
    bool red = false;
    bool detailEnabled = false;
    bool barsEnabled = false;
};
FaceVerdict BendingVerdict(const CParapetInfo& parapet, int face, std::int32_t edition);
FaceVerdict ShearVerdict(const CParapetInfo& parapet, int face, std::int32_t edition);

// What a button opens and with what.
enum class ParapetDetail { kAsminSheet, kMomentResultSheet, kShearTable802, kShearTable306, kShearResultH8 };
ParapetDetail BendingDetailOf(const CParapetInfo& parapet, int face, std::int32_t edition);
ParapetDetail ShearDetailOf(const CParapetInfo& parapet, int face, std::int32_t edition);
// The third tab of 20.121 and the second of 20.128: "%s曲げﾓｰﾒﾝﾄに対する照査" / "%s曲げﾓｰﾒﾝﾄによる配筋".
std::string UltimateTitle(const char* pattern, std::int32_t edition);

// The buttons of the result pages and of the check dialogs, through the opener seam.
void OpenBendingDetail(forms::FormOpener& opener, const CParapetInfo& parapet, int face, std::int32_t edition,
                       std::int32_t unitSystem);
void OpenBendingBars(forms::FormOpener& opener, const CParapetInfo& parapet, int face, std::int32_t edition);
void OpenShearDetail(forms::FormOpener& opener, const CParapetInfo& parapet, int face, std::int32_t edition,
                     std::int32_t unitSystem);
void OpenShearBars(forms::FormOpener& opener, const CParapetInfo& parapet, int face, std::int32_t edition,
                   std::int32_t unitSystem);

// ---- figure ----
struct ParapetFigureInput {
    double hp = 0.0, bp = 0.0, bs = 0.0;
    bool slab = false;
    double h1 = 0.0, h2 = 0.0, h3 = 0.0, w = 0.0;
    double sectionHeight = 0.0;  // the shear check section above the parapet base, m
    static ParapetFigureInput Of(const CParapetInfo& parapet, double hp, double bp, double bs, bool shear);
};
struct ParapetFigureLayout {
    double scale = -1.0;  // units per metre; not positive: nothing drawn
    int x0 = 0, y0 = 0;
    int passes = 0;       // of the shear page's fitting loop
};
struct FigurePoint {
    int x, y;
};
inline constexpr int kFigureUnitsPerMm = 10;
inline constexpr int kMaxFittingPasses = 10;
// Frame sizes in 0.1 mm units.
ParapetFigureLayout LayOutBendingFigure(int frameWidth, int frameHeight, const ParapetFigureInput& in);
ParapetFigureLayout LayOutShearFigure(int frameWidth, int frameHeight, const ParapetFigureInput& in);
std::array<FigurePoint, 10> ParapetOutline(const ParapetFigureLayout& layout, const ParapetFigureInput& in);
// Bending: the bar lines (x, top y); the back face always, the front face with a slab.
std::vector<FigurePoint> ParapetBarLines(const ParapetFigureLayout& layout, const ParapetFigureInput& in);
// Shear: the section line's ends (c − 2.5 mm, B + 2.5 mm) at its height.
std::array<FigurePoint, 2> ParapetSectionLine(const ParapetFigureLayout& layout, const ParapetFigureInput& in);

// The figure on a surface in frame units (origin bottom left): the grey outline, and the bar lines
// (bending) or the check section with its two arrows (shear). Nothing while the scale is not
// positive.
void DrawParapetFigure(graphics::DrawingSurface& surface, const ParapetFigureLayout& layout,
                       const ParapetFigureInput& in, bool shear);

// ---- 602 ----
struct MuPageTexts {
    std::string explanation, b, d, sigmaCk, sigmaSy, hf, as, y, mo, mu, sign, verdict;
    bool red = false;
};
MuPageTexts MakeMuPageTexts(const CParapetInfo& parapet, std::int32_t edition, std::int32_t unitSystem);

// ---- 608 ----
struct ShearGridCell {
    std::string text;
    int colour = 0;  // 0 none, 1 red, 2 yellow
};
struct ShearGrid {
    int rows = 16;
    int cols = 7;
    bool doubleVerdictRow = false;
    std::vector<std::vector<ShearGridCell>> cells;  // [row][col]
};
ShearGrid MakeShearGrid(const CRcResultRootBase& root, const std::vector<std::string>& caseNames,
                        std::int32_t unitSystem);

// ---- 610 ----
struct PunchPageTexts {
    std::string tau, tauA3, sp, ab, diameter, bc, d, l, lineTau, lineTauA3, sign, verdict;
    std::string heightLabel, heightSymbol;  // "緩衝材の高さ" / "Ｈc" for a rectangle, else empty
    bool bcEnabled = true;
    bool red = false;
};
PunchPageTexts MakePunchPageTexts(const CParapetInfo& parapet, std::int32_t unitSystem);

// ---- 611 ----
struct PsPageTexts {
    std::string ps, sc, ss, tauC, sigmaSy, cc, ce, cpt, cn, d, b, linePs, lineHf, sign, verdict;
    bool red = false;
};
PsPageTexts MakePsPageTexts(const CFallingBridgeResult& device, std::int32_t unitSystem);

// ---- 607 ----
struct StirrupPageTexts {
    std::string awn, awmin, aw, theta, bar, count, spacingHeading, spacing;
    bool red = false;
};
StirrupPageTexts MakeStirrupPageTexts(const CRcShearStArrInfo& arrangement, std::int32_t shown,
                                      std::int32_t unitSystem);

}  // namespace abutment::ui
