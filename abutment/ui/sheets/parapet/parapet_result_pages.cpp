/*
 * Turns a calculated parapet's results into what the result pages show: verdicts, the dialogs
 * behind their buttons, the figure, and the texts of the detail pages. IsDeviceCase is the shared
 * switch: it brings the device checks into the verdicts, picks the detail sheet and adds the
 * second bar arrangement. The figure runs from ParapetFigureInput through a layout function to
 * outline and lines, which DrawParapetFigure puts on the surface. The text builders format stored
 * numbers and take their OK or OUT from stored flags instead of checking again.
 */
#include "abutment/ui/sheets/parapet/parapet_result_pages.h"

#include "abutment/ui/dialogs/rebar/rebar_openers.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/unit_label.h"
#include "common/graphics/lines/device_lines.h"
#include "common/graphics/surface/drawing_surface.h"
#include "common/model/globals.h"
#include "common/model/text/text_format.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_arrangement.h"

#include <algorithm>
#include <cmath>

namespace abutment::ui {

namespace {

constexpr int kResultFirstDeviceEdition = 3;
// Kinds passed to CUnitLabel::GetPlainText. MakeShearGrid uses kind 0 for a row without a unit, so
// none of these may be 0.
constexpr int kResultLengthKind = 4, kResultAreaKind = 5, kResultForceKind = 17, kResultStressKind = 21, kResultMomentKind = 37;

std::string ResultFmt(const char* format, double value) { return FormatNumberTrimmed(format, value); }
const char* ResultSi(std::int32_t unitSystem, const char* si, const char* grav) { return unitSystem != 0 ? si : grav; }
std::string ResultPlainUnit(std::int32_t unitSystem, int kind) { return CUnitLabel(unitSystem, 1).GetPlainText(kind); }
// Cuts toward zero, 2.9 to 2 and -2.9 to -2. The figure functions cut each scaled length before
// adding it, so the same edge has to be computed in the same steps everywhere.
int ResultTrunc(double v) { return static_cast<int>(v); }

}  // namespace

// All three conditions must hold: edition 3 or later, face 1 and a device set. Face 1 in edition 2
// is an ordinary case even with a device.
bool IsDeviceCase(const CParapetInfo& parapet, int face, std::int32_t edition) {
    return edition >= kResultFirstDeviceEdition && face == 1 && parapet.m_nDevice != 0;
}

// The list has exactly one name. MakeShearGrid, given such a list, stops at the first result whose
// case index is not 0.
std::vector<std::string> ParapetCaseNames(const CParapetInfo& parapet, int face) {
    if (face == 1 && parapet.m_nApproachSlab != 0) return {"地震時"};
    return {"常時"};
}

// A disabled root gives "-" and leaves the flags at their defaults. In a device case the device's
// moment check can turn a pass into OUT, but never an NG count above zero into OK.
FaceVerdict BendingVerdict(const CParapetInfo& parapet, int face, std::int32_t edition) {
    FaceVerdict v;
    const CParapetMomentRoot& root = parapet.GetMomentRoot(face);
    if (root.IsEnabled() == 0) {
        v.text = "-";
        return v;
    }
    bool pass = root.GetNgCount() == 0;
    if (IsDeviceCase(parapet, face, edition) && parapet.m_device.m_nMomentOk == 0) pass = false;
    v.text = pass ? "OK" : "OUT";
    v.red = !pass;
    v.detailEnabled = v.barsEnabled = true;
    return v;
}

// Works as BendingVerdict does, except that a device case needs both the capacity and the punching
// check to hold.
FaceVerdict ShearVerdict(const CParapetInfo& parapet, int face, std::int32_t edition) {
    FaceVerdict v;
    const CParapetShearRoot& root = parapet.GetShearRoot(face);
    if (root.IsEnabled() == 0) {
        v.text = "-";
        return v;
    }
    bool pass = root.GetNgCount() == 0;
    if (IsDeviceCase(parapet, face, edition) &&
        (parapet.m_device.m_nCapacityOk == 0 || parapet.m_device.m_nPunchingOk == 0))
        pass = false;
    v.text = pass ? "OK" : "OUT";
    v.red = !pass;
    v.detailEnabled = true;
    // An enabled root without results still offers its detail, but has no bars to open.
    v.barsEnabled = root.GetResultCount() != 0;
    return v;
}

ParapetDetail BendingDetailOf(const CParapetInfo& parapet, int face, std::int32_t edition) {
    return IsDeviceCase(parapet, face, edition) ? ParapetDetail::kMomentResultSheet : ParapetDetail::kAsminSheet;
}

// Edition 2 gives the 802 table for either face. From edition 3 on, face 1 with a device gives the
// H8 sheet and everything else the 306 table.
ParapetDetail ShearDetailOf(const CParapetInfo& parapet, int face, std::int32_t edition) {
    if (edition < kResultFirstDeviceEdition) return ParapetDetail::kShearTable802;
    return IsDeviceCase(parapet, face, edition) ? ParapetDetail::kShearResultH8 : ParapetDetail::kShearTable306;
}

// Replaces the first "%s" alone and returns a pattern without one unchanged. The wording changes
// at edition 4, one later than the device case begins, so a device case in edition 3 still reads
// "終局".
std::string UltimateTitle(const char* pattern, std::int32_t edition) {
    std::string text = pattern;
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, edition >= 4 ? "最大抵抗" : "終局");
    return text;
}

// The block points into `parapet`, which must stay alive and unchanged until the dialog returns.
void OpenBendingDetail(forms::FormOpener& opener, const CParapetInfo& parapet, int face, std::int32_t edition,
                       std::int32_t unitSystem) {
    ParapetRootDisplayBlock block;
    block.root = &parapet.GetMomentRoot(face);
    block.member = &parapet.m_member;
    block.edition = edition;
    block.unitSystem = unitSystem;
    if (BendingDetailOf(parapet, face, edition) == ParapetDetail::kMomentResultSheet) {
        // A device case implies face 1, so the fixed 1 equals `face` here.
        block.caseNames = ParapetCaseNames(parapet, 1);
        block.parapet = &parapet;
        forms::OpenDialog(opener, kParapetMomentResultSheet, block);
    } else {
        block.caseNames = ParapetCaseNames(parapet, face);
        forms::OpenDialog(opener, kAsminBeamSheet, block);
    }
}

void OpenBendingBars(forms::FormOpener& opener, const CParapetInfo& parapet, int face, std::int32_t edition) {
    ParapetBarsDisplayBlock block;
    // The allowable-stress section goes in first and the device's second, matching the order of
    // the captions. Without a device the single section goes to the plain bar dialog, which needs
    // no captions.
    block.sections.push_back(parapet.GetMomentRoot(face).GetBars().GetSection());
    if (IsDeviceCase(parapet, face, edition)) {
        block.captions = {"許容応力度法による配筋", UltimateTitle("%s曲げﾓｰﾒﾝﾄによる配筋", edition)};
        block.sections.push_back(parapet.m_deviceBendBars.GetSection());
        forms::OpenDialog(opener, kSteelArrangeSheet, block);
    } else {
        ShowMainBars(opener, block.sections[0]);
    }
}

void OpenShearDetail(forms::FormOpener& opener, const CParapetInfo& parapet, int face, std::int32_t edition,
                     std::int32_t unitSystem) {
    ParapetRootDisplayBlock block;
    block.root = &parapet.GetShearRoot(face);
    block.member = &parapet.m_member;
    block.caseNames = ParapetCaseNames(parapet, face);
    block.edition = edition;
    block.unitSystem = unitSystem;
    switch (ShearDetailOf(parapet, face, edition)) {
    case ParapetDetail::kShearTable802: forms::OpenDialog(opener, kShearTable802Dialog, block); break;
    case ParapetDetail::kShearResultH8:
        // `parapet` is set for this sheet alone; the two table dialogs get the root and the
        // member.
        block.parapet = &parapet;
        forms::OpenDialog(opener, kParapetShearResultH8Sheet, block);
        break;
    default: forms::OpenDialog(opener, kShearTable306Dialog, block); break;
    }
}

void OpenShearBars(forms::FormOpener& opener, const CParapetInfo& parapet, int face, std::int32_t edition,
                   std::int32_t unitSystem) {
    ParapetStirrupDisplayBlock block;
    const CParapetShearRoot& root = parapet.GetShearRoot(face);
    block.unitSystem = unitSystem;
    // The arrangements are pointers into the parapet, not copies. `captions`, `arrangements` and
    // `shown` are parallel lists, so an entry added to one needs its partner in the others.
    block.arrangements.push_back(&root.GetBars());
    block.shown.push_back(root.m_nDiagonalBars);
    if (IsDeviceCase(parapet, face, edition)) {
        block.captions = {"許容応力度法に対する配筋", "せん断耐力に対する配筋"};
        block.arrangements.push_back(&parapet.m_deviceShearBars);
        block.shown.push_back(parapet.m_device.m_nBarsArranged);
        forms::OpenDialog(opener, kParapetStirrupSheet, block);
    } else {
        ShowStirrups(opener, block.arrangements[0]);
    }
}

// ---- figure ----

ParapetFigureInput ParapetFigureInput::Of(const CParapetInfo& parapet, double hp, double bp, double bs, bool shear) {
    ParapetFigureInput in;
    in.hp = hp;
    in.bp = bp;
    in.bs = bs;
    in.slab = parapet.m_nApproachSlab != 0;
    // Without a slab h1 to h3 and w keep their defaults. ParapetOutline uses them without testing
    // `slab`, so those defaults shape the outline then.
    if (in.slab) {
        in.h1 = parapet.m_dHR1;
        in.h2 = parapet.m_dHR2;
        in.h3 = parapet.m_dHR3;
        in.w = parapet.m_dBR;
    }
    // The design thickness of the parapet is its width.
    if (shear) in.sectionHeight = parapet.m_nShearPosition == 1 ? 0.0 : 0.5 * bp;
    return in;
}

namespace {

// The height to fit is hp, or the seat's three heights together when a slab's seat is taller. With
// hp 2.0 and seat heights 0.3, 0.3 and 0.4 it stays 2.0.
double ParapetFigureHeight(const ParapetFigureInput& in) {
    const double seat = in.h1 + in.h2 + in.h3;
    return in.slab && seat > in.hp ? seat : in.hp;
}
double ParapetFigureWidth(const ParapetFigureInput& in) { return in.bs + in.bp + (in.slab ? in.w : 0.0); }

}  // namespace

// Fits 1.5 times the height (the parapet plus half as much of the wall under it) and the full
// width inside the margin, then centres the result. If the margin m were 15 units, a frame of 830
// by 630 with Hd 2 and W 1 gives k = min(600 / 3, 800 / 1) = 200, x0 = 15 + 300 = 315 and y0 = 0 +
// 15 + 200 = 215.
ParapetFigureLayout LayOutBendingFigure(int frameWidth, int frameHeight, const ParapetFigureInput& in) {
    ParapetFigureLayout layout;
    const int m = ResultTrunc(1.5 * kFigureUnitsPerMm);
    const double Hd = ParapetFigureHeight(in), W = ParapetFigureWidth(in);
    // Written as a negated comparison so that NaN is turned away as well as zero and negative
    // sizes. DrawParapetFigure draws nothing unless the scale is positive.
    if (!(Hd > 0.0) || !(W > 0.0)) return layout;
    const double k = std::min((frameHeight - 2.0 * m) / (1.5 * Hd), (frameWidth - 2.0 * m) / W);
    if (!(k > 0.0)) return layout;
    layout.scale = k;
    layout.x0 = m + ResultTrunc((frameWidth - 2 * m - ResultTrunc(W * k)) / 2.0);
    layout.y0 = ResultTrunc((frameHeight - 2 * m - ResultTrunc(1.5 * Hd * k)) / 2.0) + m + ResultTrunc(0.5 * Hd * k);
    return layout;
}

// Fits like LayOutBendingFigure but also keeps room for the section line's 2.5 mm overhang and the
// 4 mm arrows. Each pass scales and centres the figure in the space left; where line or arrows
// would cross a margin it shifts the figure, keeps the shift as a reserve (sL, sR or sV) and tries
// again with less space. The first pass without a shift is the result.
ParapetFigureLayout LayOutShearFigure(int frameWidth, int frameHeight, const ParapetFigureInput& in) {
    ParapetFigureLayout layout;
    const double u = kFigureUnitsPerMm;
    const int m = ResultTrunc(1.5 * u);
    const double Hd = ParapetFigureHeight(in), W = ParapetFigureWidth(in);
    if (!(Hd > 0.0) || !(W > 0.0)) return layout;
    double sL = 0.0, sR = 0.0, sV = 0.0;
    double k = 0.0, X0 = 0.0, Y0 = 0.0;
    for (int pass = 1;; ++pass) {
        // Shifts on opposite sides could keep undoing each other, so the passes are bounded.
        // Giving up returns scale -1, which DrawParapetFigure skips, and the number of passes
        // made.
        if (pass > kMaxFittingPasses) return ParapetFigureLayout{-1.0, 0, 0, pass - 1};
        bool corrected = false;
        const double Rw = frameWidth - 2.0 * m - sL - sR;
        const double Rh = frameHeight - 2.0 * m - sV;
        k = std::min(Rh / (1.5 * Hd), Rw / W);
        // The parapet's thickness plus an overhang on both sides must fit between the margins at
        // this scale; otherwise no sideways shift could satisfy both edges.
        if (in.bp > 0.0) k = std::min(k, (frameWidth - 2.0 * m - 2.0 * 2.5 * u) / in.bp);
        // When hp is the governing height this is 0.5 * Hd + sectionHeight, the extent from the
        // cut wall up to the section line; the arrows' 4 mm come on top. Hd = hp = 2 and
        // sectionHeight 0.25 give 1.25.
        const double upper = 1.5 * Hd - in.hp + in.sectionHeight;
        if (upper > 0.0) k = std::min(k, (frameHeight - 2.0 * m - 4.0 * u) / upper);
        if (!(k > 0.0)) return ParapetFigureLayout{-1.0, 0, 0, pass};
        X0 = sL + (Rw - W * k) / 2.0 + m;
        if (X0 + in.bs * k < m + 2.5 * u) {
            const double moved = m + 2.5 * u - in.bs * k;
            sL = std::fabs(moved - X0);
            X0 = moved;
            corrected = true;
        }
        // With 10 units per mm, bs 1, bp 1, no slab and a tall frame 230 wide, pass 1 has k = 200
        // / 2 = 100 and X0 = 15. The right end needs 15 + 200 + 25 + 15 = 255, so X0 moves to -10
        // and sR becomes 25. Pass 2 has k = 175 / 2 = 87.5 and X0 = 15, needs exactly 230 and is
        // accepted.
        if (X0 + (in.bs + in.bp) * k + 2.5 * u + m > frameWidth) {
            const double moved = frameWidth - 2.5 * u - m - (in.bs + in.bp) * k;
            sR = std::fabs(X0 - moved);
            X0 = moved;
            corrected = true;
        }
        Y0 = (Rh - 1.5 * Hd * k) / 2.0 + m + 0.5 * Hd * k;
        if (Y0 + in.sectionHeight * k + 4.0 * u + m > frameHeight) {
            const double moved = frameHeight - in.sectionHeight * k - 4.0 * u - m;
            sV = Y0 - moved;
            Y0 = moved;
            corrected = true;
        }
        if (!corrected) {
            layout.passes = pass;
            break;
        }
    }
    layout.scale = k;
    // Positions stay in doubles through the passes and are cut here, so that rounding does not
    // disturb the margin tests.
    layout.x0 = ResultTrunc(X0);
    layout.y0 = ResultTrunc(Y0);
    return layout;
}

// The path starts and ends at y 0, so the polygon closes along that edge as the cut through the
// wall. From (x0, 0) it goes to the ledge at y0, along bs, up the parapet to T and across bp. The
// slab seat hangs from T: down h1, out by w, down h2, then slanting back to the parapet at h1 + h2
// + h3.
std::array<FigurePoint, 10> ParapetOutline(const ParapetFigureLayout& l, const ParapetFigureInput& in) {
    const double k = l.scale;
    const int c = l.x0 + ResultTrunc(in.bs * k);
    const int B = c + ResultTrunc(in.bp * k);
    const int T = l.y0 + ResultTrunc(in.hp * k);
    const int seatX = c + ResultTrunc((in.bp + in.w) * k);
    return {{{l.x0, 0}, {l.x0, l.y0}, {c, l.y0}, {c, T}, {B, T}, {B, T - ResultTrunc(in.h1 * k)},
             {seatX, T - ResultTrunc(in.h1 * k)}, {seatX, T - ResultTrunc((in.h1 + in.h2) * k)},
             {B, T - ResultTrunc((in.h1 + in.h2 + in.h3) * k)}, {B, 0}}};
}

// The bars lie 0.1 in model length inside the faces and stop one millimetre short of the parapet's
// top. The one at B is always there, the one on the opposite face needs a slab.
std::vector<FigurePoint> ParapetBarLines(const ParapetFigureLayout& l, const ParapetFigureInput& in) {
    const double k = l.scale;
    const int c = l.x0 + ResultTrunc(in.bs * k);
    const int B = c + ResultTrunc(in.bp * k);
    const int top = l.y0 + ResultTrunc(in.hp * k) - kFigureUnitsPerMm;
    std::vector<FigurePoint> lines{{B - ResultTrunc(0.1 * k), top}};
    if (in.slab) lines.push_back({c + ResultTrunc(0.1 * k), top});
    return lines;
}

std::array<FigurePoint, 2> ParapetSectionLine(const ParapetFigureLayout& l, const ParapetFigureInput& in) {
    const double k = l.scale;
    const int c = l.x0 + ResultTrunc(in.bs * k);
    const int B = c + ResultTrunc(in.bp * k);
    const int y = l.y0 + ResultTrunc(in.sectionHeight * k);
    // This overhang is the 2.5 mm that LayOutShearFigure reserves on each side; change both
    // together or the line may run past the margin.
    const int out = ResultTrunc(2.5 * kFigureUnitsPerMm);
    return {{{c - out, y}, {B + out, y}}};
}

void DrawParapetFigure(graphics::DrawingSurface& surface, const ParapetFigureLayout& layout,
                       const ParapetFigureInput& in, bool shear) {
    if (!(layout.scale > 0.0)) return;
    const graphics::Colour grey{192, 192, 192}, red{255, 0, 0};
    std::array<graphics::Point, 10> corners{};
    const auto outline = ParapetOutline(layout, in);
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = {outline[i].x, outline[i].y};
    graphics::FillPolygonDC(surface, corners, grey);
    // The pen is kept and put back at the end, so the caller's later drawing is not left in red.
    const graphics::Pen kept = surface.GetPen();
    surface.SetPen(graphics::Pen{red, 0, graphics::LineStyle::Solid});
    if (shear) {
        const auto line = ParapetSectionLine(layout, in);
        surface.DrawLine({line[0].x, line[0].y}, {line[1].x, line[1].y});
        const int arrow = 4 * kFigureUnitsPerMm;
        // The inset undoes the section line's overhang, so the arrows stand exactly on the
        // parapet's two faces. Their 4 mm length is what the layout reserved above the line.
        const int inset = ResultTrunc(2.5 * kFigureUnitsPerMm);
        for (const int x : {line[0].x + inset, line[1].x - inset})
            graphics::DrawArrowLineDC(&surface, x, line[0].y + arrow, x, line[0].y, kFigureUnitsPerMm,
                                      graphics::kArrowAtSecond);
    } else {
        for (const FigurePoint& bar : ParapetBarLines(layout, in)) surface.DrawLine({bar.x, bar.y}, {bar.x, 0});
    }
    surface.SetPen(kept);
}

bool IsParapetResultCommandEnabled(const CTarvoACalc& model) {
    return model.IsCalcDone(CTarvoACalc::kParapetBending, 0) != 0;
}

void ShowParapetResults(forms::FormOpener& opener, const CTamsoloDoc& document) {
    const CTarvoACalc& model = document.GetModel();
    const CTarvoStructWall& wall = model.GetStructWallRecord();
    ParapetDisplayBlock block;
    // The block owns a copy of the parapet, so the dialog works on the results as they were when
    // it opened. Edition and unit system are likewise read from the globals once, here.
    block.parapet = std::make_unique<CParapetInfo>();
    block.parapet->CopyFrom(model.GetParapetInfo());
    block.hp = wall.m_dHP;
    block.bp = wall.m_dBP;
    block.bs = wall.m_dBS;
    block.edition = g_CodeEdition;
    block.unitSystem = g_UnitSystem;
    forms::OpenDialog(opener, kParapetResultSheet, block);
}

// ---- 602 ----

MuPageTexts MakeMuPageTexts(const CParapetInfo& parapet, std::int32_t edition, std::int32_t unitSystem) {
    const CFallingBridgeResult& r = parapet.m_device;
    MuPageTexts t;
    t.explanation = UltimateTitle("胸壁は全幅有効とし、落橋防止構造からの設計地震力ＨFにより発生する曲げモーメントＭoが、"
                                  "胸壁基部の%s曲げモーメントＭuを越えないことを照査する。",
                                  edition);
    t.b = ResultFmt(ResultSi(unitSystem, "%10.1f", "%10.2f"), r.m_dB);
    t.d = ResultFmt(ResultSi(unitSystem, "%10.1f", "%10.2f"), r.m_dD);
    t.sigmaCk = ResultFmt(ResultSi(unitSystem, "%10.2f", "%10.1f"), r.m_dSigmaCk);
    t.sigmaSy = ResultFmt(ResultSi(unitSystem, "%10.2f", "%10.1f"), r.m_dSigmaSy);
    t.hf = ResultFmt(ResultSi(unitSystem, "%10.1f", "%10.2f"), r.m_dHF);
    t.as = ResultFmt(ResultSi(unitSystem, "%10.1f", "%10.3f"), r.m_dAs);
    t.y = ResultFmt("%10.3f", parapet.m_dY);
    t.mo = ResultFmt(ResultSi(unitSystem, "%10.1f", "%10.2f"), r.m_dMo);
    t.mu = ResultFmt(ResultSi(unitSystem, "%10.1f", "%10.2f"), r.m_dMu);
    // Sign, verdict and colour follow the stored flag, not the formatted texts, so two moments
    // that round to the same text can still show "＞" and OUT.
    const bool ok = r.m_nMomentOk != 0;
    t.sign = ok ? "≦" : "＞";
    t.verdict = ok ? "OK" : "OUT";
    t.red = !ok;
    return t;
}

// ---- 608 ----

ShearGrid MakeShearGrid(const CRcResultRootBase& root, const std::vector<std::string>& caseNames,
                        std::int32_t unitSystem) {
    ShearGrid g;
    const std::size_t count = root.GetResultCount();
    // Three heading columns plus one per result, but at least seven: two results give 7 columns
    // with two left empty, six results give 9.
    g.cols = std::max(3 + static_cast<int>(count), 7);
    g.doubleVerdictRow = count <= 4;
    // The 16 rows are three of headings (0 to 2), twelve items (3 to 14) and the verdict (15). The
    // fixed row numbers below depend on the order of kItems, so a new item shifts all that follow
    // it.
    g.cells.assign(16, std::vector<ShearGridCell>(static_cast<std::size_t>(g.cols)));
    auto put = [&g](int row, int col, std::string text, int colour = 0) {
        g.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = {std::move(text), colour};
    };
    for (int c = 0; c < 3; ++c) {
        static const char* const kHeads[] = {"項目", "記号", "単位"};
        for (int r = 0; r < 3; ++r) put(r, c, kHeads[c]);
    }
    struct Item {
        const char* label;
        const char* symbol;
        int kind;
    };
    static const Item kItems[] = {{"曲げﾓｰﾒﾝﾄ", "Ｍ", kResultMomentKind}, {"せん断力", "Ｓ", kResultForceKind},
                                  {"", "Ｓh", kResultForceKind},        {"部材幅", "ｂ", kResultLengthKind},
                                  {"有効高", "ｄ", kResultLengthKind},     {"平均せん断応力度", "τm", kResultStressKind},
                                  {"補正係数", "Ｃe", 0},           {"補正係数", "Ｃpt", 0},
                                  {"", "τa1", kResultStressKind},       {"", "τa2", kResultStressKind},
                                  {"使用鉄筋量", "Ａw", kResultAreaKind},  {"必要鉄筋量", "Ａwn", kResultAreaKind}};
    for (int i = 0; i < 12; ++i) {
        put(3 + i, 0, kItems[i].label);
        put(3 + i, 1, kItems[i].symbol);
        put(3 + i, 2, kItems[i].kind != 0 ? ResultPlainUnit(unitSystem, kItems[i].kind) : "-");
    }
    put(15, 0, "判定");
    put(15, 1, "判定");
    put(15, 2, "判定");

    const char* F = ResultSi(unitSystem, "%10.1f", "%10.2f");
    const char* A = ResultSi(unitSystem, "%10.1f", "%10.3f");
    const char* T = ResultSi(unitSystem, "%10.3f", "%10.2f");
    const char* C = "%10.3f";
    for (std::size_t k = 0; k < count; ++k) {
        const auto* r = dynamic_cast<const CRcShearAnswerInfo*>(root.GetResult(static_cast<std::ptrdiff_t>(k), 1));
        // A result of another type, or one whose case has no name, ends the filling; its column
        // and the later ones stay blank.
        if (r == nullptr) break;
        const int caseIndex = r->GetCaseIndex();
        if (caseIndex < 0 || caseIndex >= static_cast<int>(caseNames.size())) break;
        const int col = 3 + static_cast<int>(k);
        static const char* const kMarks[] = {"", "←地", "→地"};
        const int mark = r->GetInertiaDirection();
        // A direction outside 0 to 2 gets no mark, which also keeps the index inside kMarks. The
        // first result with direction 1 reads "(1)←地".
        put(0, col, "(" + std::to_string(k + 1) + ")" + (mark >= 0 && mark <= 2 ? kMarks[mark] : ""));
        put(1, col, r->GetBuoyancy() != 0 ? "浮力" : "");
        put(2, col, caseNames[static_cast<std::size_t>(caseIndex)]);
        put(3, col, ResultFmt(F, r->GetMoment()));
        put(4, col, ResultFmt(F, r->GetShear()));
        // An uncalculated result still shows its moment and shear force, with "-" in all rows from
        // 5 to the verdict.
        if (r->IsCalculated() == 0) {
            for (int row = 5; row <= 15; ++row) put(row, col, "-");
            continue;
        }
        put(5, col, ResultFmt(F, r->m_dSh));
        put(6, col, ResultFmt(F, r->m_dB));
        put(7, col, ResultFmt(F, r->m_dD));
        const bool needsBars = r->m_dAwn > r->m_dAw;
        // A comparison with NaN is false, so NaN needs its own test to count as over the limit.
        // The stress cell gets colour 2 when τm exceeds τa1 but the bars suffice, and 1 when they
        // fall short or τm is NaN. With τm 0.5 and τa1 0.3, Aw 400 against Awn 300 gives 2;
        // against Awn 500 it gives 1, and the Aw cell turns 1 too.
        const bool tauOver = r->m_dTauM > r->m_dTauA1 || std::isnan(r->m_dTauM);
        put(8, col, ResultFmt(T, r->m_dTauM), tauOver ? (needsBars || std::isnan(r->m_dTauM) ? 1 : 2) : 0);
        put(9, col, ResultFmt(C, r->m_dCe));
        put(10, col, ResultFmt(C, r->m_dCpt));
        put(11, col, ResultFmt(T, r->m_dTauA1));
        put(12, col, ResultFmt(T, r->m_dTauA2));
        put(13, col, ResultFmt(A, r->m_dAw), needsBars ? 1 : 0);
        put(14, col, ResultFmt(A, r->m_dAwn));
        const bool ok = r->m_nJudgement != 0;
        put(15, col, ok ? "OK" : "OUT", ok ? 0 : 1);
    }
    return g;
}

// ---- 610 ----

PunchPageTexts MakePunchPageTexts(const CParapetInfo& parapet, std::int32_t unitSystem) {
    const CFallingBridgeResult& r = parapet.m_device;
    PunchPageTexts t;
    const char* stress = ResultSi(unitSystem, "%10.3f", "%10.2f");
    // Brings the stored d to one display unit in both systems: 500 in SI and 50 otherwise both
    // read 0.500.
    const double divisor = unitSystem != 0 ? 1000.0 : 100.0;
    t.tau = t.lineTau = ResultFmt(stress, r.m_dTau);
    t.tauA3 = t.lineTauA3 = ResultFmt(stress, r.m_dTauA3);
    t.sp = ResultFmt(ResultSi(unitSystem, "%10.1f", "%10.2f"), parapet.m_dSp);
    t.ab = ResultFmt("%10.4f", r.m_dAb);
    t.diameter = ResultFmt("%10.3f", parapet.m_dBufferH);
    // Shape 1 has a height and a width, so the label changes and the width is shown. Other shapes
    // keep the default label, and the width field is starred out and disabled.
    if (parapet.m_nBufferShape == 1) {
        t.heightLabel = "緩衝材の高さ";
        t.heightSymbol = "Ｈc";
        t.bc = ResultFmt("%10.3f", parapet.m_dBufferB);
    } else {
        t.bc = std::string(27, '*');
        t.bcEnabled = false;
    }
    t.d = ResultFmt("%10.3f", r.m_dD / divisor);
    t.l = ResultFmt("%10.3f", parapet.m_dLs);
    const bool ok = r.m_nPunchingOk != 0;
    t.sign = ok ? "≦" : "＞";
    t.verdict = ok ? "OK" : "OUT";
    t.red = !ok;
    return t;
}

// ---- 611 ----

PsPageTexts MakePsPageTexts(const CFallingBridgeResult& r, std::int32_t unitSystem) {
    PsPageTexts t;
    const char* force = ResultSi(unitSystem, "%10.1f", "%10.2f");
    const char* stress = ResultSi(unitSystem, "%10.3f", "%10.2f");
    const char* length = ResultSi(unitSystem, "%10.1f", "%10.2f");
    t.ps = t.linePs = ResultFmt(force, r.m_dPs);
    t.sc = ResultFmt(force, r.m_dSc);
    t.ss = ResultFmt(force, r.m_dSs);
    t.tauC = ResultFmt(stress, r.m_dTauC);
    t.sigmaSy = ResultFmt(stress, r.m_dSigmaSy);
    t.cc = ResultFmt("%10.3f", r.m_dCc);
    t.ce = ResultFmt("%10.3f", r.m_dCe);
    t.cpt = ResultFmt("%10.3f", r.m_dCpt);
    t.cn = ResultFmt("%10.3f", r.m_dCN);
    t.d = ResultFmt(length, r.m_dD);
    t.b = ResultFmt(length, r.m_dB);
    t.lineHf = ResultFmt(force, r.m_dHF);
    const bool ok = r.m_nCapacityOk != 0;
    // The sign points the other way from the moment and punching pages, because here the capacity
    // stands on the left and must be at least the force.
    t.sign = ok ? "≧" : "＜";
    t.verdict = ok ? "OK" : "OUT";
    t.red = !ok;
    return t;
}

// ---- 607 ----

StirrupPageTexts MakeStirrupPageTexts(const CRcShearStArrInfo& a, std::int32_t shown, std::int32_t unitSystem) {
    // With `shown` 0 the values of the arranged bars become stars, while the two required areas
    // and the spacing heading still appear.
    StirrupPageTexts t;
    const char* area = ResultSi(unitSystem, "%10.1f", "%10.3f");
    const std::string stars(26, '*');
    t.awn = ResultFmt(area, a.m_dAreaByForce);
    t.awmin = ResultFmt(area, a.m_dMinimumArea);
    const bool show = shown != 0;
    t.aw = show ? ResultFmt(area, a.m_dAw) : stars;
    // Compares the unrounded areas and does not depend on `shown`, so red can be set while the
    // area itself is starred out.
    t.red = a.m_dRequiredArea > a.m_dAw;
    t.theta = show ? ResultFmt("%10.2f", a.m_dTheta) : stars;
    t.bar = show ? a.m_strBarName : stars;
    t.count = show ? std::to_string(a.m_nSets) : stars;
    t.spacingHeading = "間隔(" + ResultPlainUnit(unitSystem, kResultLengthKind) + ")";
    t.spacing = show ? ResultFmt(ResultSi(unitSystem, "%10.1f", "%10.2f"), a.m_dSpacing) : stars;
    return t;
}

}  // namespace abutment::ui
