/*
 * Writes the parapet's check against the force of the fall-prevention device as a series of blocks
 * that are measured and drawn by the same code. Each call handles one block: it reads the stored
 * results and input choices, builds text, formula lines, legend rows or a bar table, and returns
 * the height used. With a null surface nothing is drawn, yet the height has to equal that of the
 * drawing call, so both go through the same sums. No check is calculated here, and a call keeps
 * nothing for the next one. The layout base class supplies formula lines and legends, and the
 * shear write-up object prints the diagonal bars.
 */
#include "abutment/report/chapters/parapet/parapet_device_sections.h"

#include "abutment/figures/parapet/parapet_figures.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/parapet/parapet_sections.h"
#include "common/model/globals.h"
#include "common/rc/section/rc_base.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "common/report/writer/table_observer.h"

#include <algorithm>

namespace abutment {

using graphics::DrawingSurface;
using report::FormatText;

namespace {

// The operator placed between factors wherever numbers are substituted into a formula. It contains
// markup, so cells holding it have to be measured through a table and not as plain text.
constexpr const char* kDeviceCross = "@MM[][*]";

}  // namespace

// The context serves the layout base, this class and the shear write-up alike. It is held by
// reference here, so it has to outlive this object.
ParapetDeviceSections::ParapetDeviceSections(AbutmentReportContext& context)
    : ParapetLayout(context), abutment_(context), writeUp_(context) {}

const CParapetInfo& ParapetDeviceSections::Parapet() const { return abutment_.Model().GetParapetInfo(); }

// Decides whether the legend blocks take part. When this is false they return 0, which means no
// space used, as opposed to -1 for an unknown block.
bool ParapetDeviceSections::Detailed() const { return abutment_.IsDetailedPrint(3) != 0; }

// ---- (1) bending ----

int ParapetDeviceSections::PrintBendingCheck(DrawingSurface* surface, int y, int chapterNumber, int section,
                                             int block, bool first) {
    // The two sources have different roles: p holds the input and its mode switches, r the results
    // of the device calculation. The mode switches decide which lines appear, the results only
    // fill them in.
    const CParapetInfo& p = Parapet();
    const CFallingBridgeResult& r = p.m_device;
    const int lp = Pitch();
    const int x = Mm(8.0);
    const std::string word = GetUltimateStateWord();
    switch (block) {
    case 0: {
        const int lead = Leading(first);
        const int h = Page().PrintSectionTitle(surface, y + lead, chapterNumber, section, "落橋防止構造に対する照査");
        if (surface != nullptr) {
            // The frame is 120 mm by 35 mm and starts one pitch below the title. The height
            // returned below repeats the same terms and adds 3 mm of clearance, so a change to the
            // frame has to be made in both places.
            graphics::Rect box{x, y + lead + h + lp, x + Mm(120.0), y + lead + h + lp + Mm(35.0)};
            // The observer is told before ToPageRect converts the box, so it receives the position
            // in the same coordinates as the block's y.
            if (Observer() != nullptr) Observer()->OnFigure(box.left, box.top, "落橋防止構造");
            Page().ToPageRect(box);
            DrawParapetFigure(&figures::DrawFallingBridgeDeviceFigure, abutment_.Model(), *surface, box);
        }
        return lead + h + lp + Mm(35.0) + Mm(3.0);
    }
    case 1: {
        const int at = y + Leading(first);
        TextLine(surface, x, at, FormatText("(1)%s曲げモーメントに対する照査", word.c_str()));
        Page().PrintMarkupLine(surface, Mm(11.0), at + 2 * lp, "胸壁は全幅有効とし、落橋防止構造からの設計地震力@RD[Ｈ][F]により");
        Page().PrintMarkupLine(surface, Mm(11.0), at + 3 * lp,
                               FormatText("発生する曲げモーメントが、胸壁基部の%s曲げモーメントを", word.c_str()));
        Page().PrintMarkupLine(surface, Mm(11.0), at + 4 * lp, "越えないことを照査する。");
        return Leading(first) + 5 * lp;
    }
    case 2: {
        const int lead = Leading(first);
        // The general form of the two moments; block 6 repeats it with numbers. The second line is
        // marked as a fraction and so takes double height: 1.2 + 2.4 = 3.6 pitches for the block,
        // plus the leading.
        const std::vector<Line> lines{
            {{Symbol("@RD[Ｍ][o]"), Eq(), Text(" @RD[Ｈ][F]･y")}},
            {{Symbol("@RD[Ｍ][u]"), Eq(), Text(" @RD[Ａ][s]･@RD[σ][sy]･( ｄ - "), Fraction("1\n2"), Text("･", 18),
              Fraction("@RD[Ａ][s]･@RD[σ][sy]\n0.85･@RD[σ][ck]･ｂ"), Text(")")},
             true}};
        return lead + FormulaLines(surface, x, y + lead, lines, 0);
    }
    case 3: {
        if (!Detailed()) return 0;
        const int lead = Leading(first);
        std::vector<LegendEntry> rows{{"@RD[Ｍ][o]", "落橋防止構造からの荷重により胸壁基部に", UnitText(37)},
                                      {"", "発生する曲げモーメント", ""},
                                      {"@RD[Ｈ][F]", "落橋防止構造の設計に用いる地震力", UnitText(17)}};
        // In mode 0 the force is derived as 1.5 times the dead load reaction, so that relation and
        // Rd need explaining. In other modes HF stands by itself. Block 6 tests the same mode,
        // which keeps legend and numbers in step.
        if (p.m_nDeviceForceMode == 0) {
            rows.push_back({"", "@RD[Ｈ][F] = 1.5･@RD[Ｒ][d]", ""});
            rows.push_back({"@RD[Ｒ][d]", "上部構造の死荷重反力", UnitText(17)});
        }
        // "胸壁基部か" in the old text lacked its "ら".
        rows.push_back({"ｙ", "胸壁基部から@RD[Ｈ][F]の作用する位置までの距離", UnitText(12)});
        return lead + Legend(surface, x, y + lead, rows);
    }
    case 4: {
        if (!Detailed()) return 0;
        const std::vector<LegendEntry> rows{{"@RD[Ｍ][u]", word + "曲げモーメント", UnitText(18)},
                                            {"@RD[Ａ][s]", "軸方向引張鉄筋の全断面積", UnitText(5)},
                                            {"@RD[σ][sy]", "軸方向引張鉄筋の降伏点", UnitText(21)},
                                            {"ｄ", "部材断面の有効高", UnitText(4)},
                                            {"@RD[σ][ck]", "コンクリートの設計基準強度", UnitText(21)},
                                            {"ｂ", "部材断面幅", UnitText(4)}};
        // The opening description of the preceding legend is measured along with these rows, so
        // this description column is never narrower than that text. Leading is left out because
        // the table continues directly below that legend.
        std::vector<std::string> texts{"落橋防止構造からの荷重により胸壁基部に"};
        for (const LegendEntry& e : rows) texts.push_back(e.description);
        return LegendTable(surface, x, y, rows, WidestPlain(surface, texts));
    }
    case 5: {
        const int lead = Leading(first);
        const CRcBase* section = p.m_deviceBendBars.GetSection();
        // A missing section counts as zero layers. The block then shrinks to its caption and stays
        // valid: two layers give lead + 3 pitches, none gives lead + 1.
        const int layers = section != nullptr ? section->GetLayerCount(0) : 0;
        const int height = lead + lp + layers * lp;
        // A measuring call ends here, before any layer is read. The -1 for a layer that cannot be
        // had therefore comes only from a drawing call.
        if (surface == nullptr) return height;
        TextLine(surface, x, y + lead, "配筋");
        if (layers == 0) return height;
        // The 15 columns belong to the variant with the bar area, requested by the true passed
        // below. Without the area the fill routine uses 11, so the two arguments have to change
        // together.
        auto table = NewTable(layers, 15, lp, false);
        if (!FillBarArrangementTable(*surface, *table, *section, true, p.m_deviceBendBars.m_nPitchInput != 0))
            return -1;
        DrawTable(*surface, *table, x, y + lead + lp);
        return height;
    }
    case 6: {
        const int lead = Leading(first);
        const bool si = IsSi();
        const char* f = ForceFormat();
        // Numbers become text once and are reused, so a value shown in both the calculation and
        // the judgement has identical digits. The number of decimals follows the unit system: As
        // gets one in SI and three otherwise.
        const std::string rd = Number(f, r.m_dRd);
        const std::string hf = Number(f, r.m_dHF);
        const std::string mo = Number(f, r.m_dMo);
        const std::string mu = Number(f, r.m_dMu);
        const std::string as = Number(si ? "%10.1f" : "%10.3f", r.m_dAs);
        const std::string sy = Number(si ? "%10.1f" : "%10.0f", r.m_dSigmaSy);
        const std::string ck = Number(si ? "%10.1f" : "%10.0f", r.m_dSigmaCk);
        const std::string d = Number(si ? "%10.1f" : "%10.2f", r.m_dD);
        const std::string b = Number(si ? "%10.1f" : "%10.2f", r.m_dB);
        // The moment before its unit conversion, printed without decimals. It stands left of the
        // arrow, and the converted Mu stands to the right.
        const std::string muSmall = Number("%10.0f", r.m_dMuRaw);
        const char* c = kDeviceCross;
        std::vector<Line> lines;
        // The substituted expression has role Fixed with its width still 0; the real width is
        // filled in below, once all lines exist. The 1.5 is text only, since HF comes from the
        // stored result.
        if (p.m_nDeviceForceMode == 0)
            lines.push_back({{Symbol("@RD[Ｈ][F]"), Eq(), {FormatText(" 1.5 %s %s", c, rd.c_str()), 17, Role::Fixed},
                              Eq(), Value(hf), Unit(UnitText(17))}});
        lines.push_back({{Symbol("@RD[Ｍ][o]"), Eq(),
                          {FormatText(" %s %s %s", hf.c_str(), c, Number("%10.3f", p.m_dY).c_str()), 17, Role::Fixed},
                          Eq(), Value(mo), Unit(UnitText(37))}});
        lines.push_back({{Symbol("@RD[Ｍ][u]"), Eq(),
                          // As × σsy × ( d - : one value per conversion (the old text had a sixth
                          // conversion without its value).
                          Text(FormatText(" %s %s %s %s ( %s - ", as.c_str(), c, sy.c_str(), c, d.c_str())),
                          Fraction("1\n2"), Text(c, 18),
                          Fraction(FormatText("%s %s %s\n0.85 %s %s %s %s", as.c_str(), c, sy.c_str(), c, ck.c_str(),
                                              c, b.c_str())),
                          Text(")")},
                         true});
        // An empty symbol still occupies the symbol column, which places this line's equals sign
        // under the one above.
        lines.push_back({{Symbol(""), Eq(), {muSmall, 20, Role::OwnPlusBlank}, Unit(UnitText(18)),
                          {"→", 18, Role::Fixed, Mm(10.0)}, Value(mu), Unit(UnitText(37))}});
        // The stored flag picks both the sign and the OK or OUT text; the printed numbers are not
        // compared again. Two moments that round to the same digits can therefore still be judged
        // OUT.
        Line verdict{{{"∴@RD[Ｍ][u]", 17, Role::Own}, Eq(), Value(mu), Unit(UnitText(37)),
                      Text(r.m_nMomentOk != 0 ? "≧" : "＜", 18), Text("@RD[Ｍ][o]"), Eq(), Value(mo),
                      Unit(UnitText(37)), Text(Verdict(r.m_nMomentOk != 0), 18)}};
        verdict.spaceAbove = 1;
        lines.push_back(verdict);
        if (surface != nullptr) {
            // Column 2 of the HF and Mo lines: the wider of their two expressions.
            int widest = 0;
            // This table is never drawn. It exists because markup text is measured through a
            // table.
            auto probe = NewTable(1, 1, lp, false);
            for (Line& line : lines)
                if (line.cells.size() > 2 && line.cells[2].role == Role::Fixed)
                    widest = std::max(widest, TextWidth(*surface, *probe, line.cells[2].text));
            for (Line& line : lines)
                if (line.cells.size() > 2 && line.cells[2].role == Role::Fixed) line.cells[2].fixed = widest + Mm(2.0);
        }
        // One extra pitch closes the part after the judgement line, in addition to the line
        // heights.
        return lead + FormulaLines(surface, x, y + lead, lines) + lp;
    }
    default: return -1;
    }
}

// ---- (2) punching shear ----

int ParapetDeviceSections::PrintPunchingCheck(DrawingSurface* surface, int y, int block, bool first) {
    const CParapetInfo& p = Parapet();
    const CFallingBridgeResult& r = p.m_device;
    const int lp = Pitch();
    const int x = Mm(8.0);
    const int lead = Leading(first);
    // Shape 0 is the round buffer; every other value is treated as rectangular. Formula, legend
    // and substituted numbers all use this one flag, so they cannot disagree within the check.
    const bool circular = p.m_nBufferShape == 0;
    // Mode 0 means the punching force is HF divided by the number of devices. Otherwise the legend
    // and the calculation leave out that derivation and show Sp alone.
    const bool fromCount = p.m_nPunchingForceMode == 0;
    switch (block) {
    case 0: {
        const int at = y + lead;
        TextLine(surface, x, at, "(2)押抜きせん断力に対する照査");
        Page().PrintMarkupLine(surface, Mm(11.0), at + 2 * lp, "橋台胸壁の押抜きせん断力に対する照査を行う。許容値は、道路橋");
        // The code edition changes two sentences together: above 3 the text cites clause 4.2 and
        // the factor 1.50, otherwise clause 5.2 and no increase. Only wording is chosen here; the
        // allowable stress in block 3 is read from the results.
        const bool h14 = g_CodeEdition > 3;
        Page().PrintMarkupLine(surface, Mm(11.0), at + 3 * lp,
                               h14 ? "示方書Ⅳ編4.2の押抜きせん断に対する許容値@RD[τ][a3]とする。"
                                   : "示方書Ⅳ編5.2の押抜きせん断に対する許容値@RD[τ][a3]とする。");
        Page().PrintMarkupLine(surface, Mm(11.0), at + 4 * lp,
                               h14 ? "この時の割増し係数は、1.50を用いる。" : "この時、許容値の割増しは行わない。");
        return lead + 5 * lp;
    }
    case 1: {
        // Only the second line depends on the buffer shape. The area expression is not a fraction,
        // so the height is 2.4 + 1.2 pitches for either shape.
        const std::vector<Line> lines{
            {{Symbol("τ"), Eq(), Fraction("@RD[Ｓ][p]\n@RD[Ａ][b]", false)}, true},
            {{Symbol("@RD[Ａ][b]"), Eq(),
              Text(circular ? " { π･(Ｄ+ｄ) + 2･Ｌ }･ｄ" : " { π･ｄ + 2･(ｈ+ｂ+Ｌ) }･ｄ")}}};
        return lead + FormulaLines(surface, x, y + lead, lines, 4);
    }
    case 2: {
        if (!Detailed()) return 0;
        std::vector<LegendEntry> rows{{"τ", "押抜きせん断応力度", UnitText(21)},
                                      {"@RD[τ][a3]", "許容押抜きせん断応力度　", UnitText(21)},
                                      {"@RD[Ｓ][p]", "設計押抜きせん断力", UnitText(17)}};
        if (fromCount) {
            rows.push_back({"", "@RD[Ｓ][p] = @RD[Ｈ][F]／ｎ", ""});
            rows.push_back({"@RD[Ｈ][F]", "落橋防止構造の設計に用いる地震力", UnitText(17)});
            rows.push_back({"ｎ", "落橋防止構造の設置数", ""});
        }
        rows.push_back({"@RD[Ａ][b]", "せん断抵抗面積", UnitText(13)});
        // A round buffer has one dimension to explain, a rectangular one has two. The legend is
        // thus one row taller for the rectangle, and the count mode adds three more rows to
        // either.
        if (circular) {
            rows.push_back({"Ｄ", "緩衝材の直径", UnitText(12)});
        } else {
            rows.push_back({"ｈ", "緩衝材の縦幅", UnitText(12)});
            rows.push_back({"ｂ", "緩衝材の横幅", UnitText(12)});
        }
        rows.push_back({"ｄ", "有効高", UnitText(12)});
        rows.push_back({"Ｌ", "最外縁端の鋼材間隔", UnitText(12)});
        return lead + Legend(surface, x, y + lead, rows);
    }
    case 3: {
        const bool si = IsSi();
        const char* f = ForceFormat();
        const char* tauF = si ? "%10.3f" : "%10.2f";
        const char* c = kDeviceCross;
        // The effective height in metres: the stored d in mm (SI) or cm.
        const std::string d = Number("%10.3f", r.m_dD / (si ? 1000.0 : 100.0));
        const std::string sp = Number(f, p.m_dSp);
        const std::string ab = Number("%10.4f", r.m_dAb);
        const std::string tau = Number(tauF, r.m_dTau);
        // The stress is shown first in the unit of force over area, then in the unit used for the
        // judgement. It is scaled back from the stored stress: in SI 0.85 becomes 850, otherwise
        // 8.5 becomes 85.0.
        const std::string tauArea = Number(si ? "%10.0f" : "%10.1f", r.m_dTau * (si ? 1000.0 : 10.0));
        const std::string ta3 = Number(tauF, r.m_dTauA3);
        const std::string l = Number("%10.3f", p.m_dLs);
        std::vector<Line> lines;
        // HF and the count are stacked as numerator and denominator by the line break in the text.
        // The quotient printed is the stored Sp, so a count of 0 causes no division here.
        if (fromCount)
            lines.push_back({{Symbol("@RD[Ｓ][p]"), Eq(),
                              {FormatText("%s\n%d", Number(f, r.m_dHF).c_str(), p.m_nDeviceCount), 8210, Role::OwnPlusBlank},
                              Eq(), Value(sp), Unit(UnitText(17))},
                             true});
        // For a round buffer m_dBufferH serves as the diameter and m_dBufferB is not used. For a
        // rectangle the two are height and width.
        const std::string area =
            circular ? FormatText(" { π %s( %s + %s ) + 2 %s %s }%s %s", c, Number("%10.3f", p.m_dBufferH).c_str(),
                                  d.c_str(), c, l.c_str(), c, d.c_str())
                     : FormatText(" { π %s %s + 2 %s( %s + %s + %s )}%s %s", c, d.c_str(), c,
                                  Number("%10.3f", p.m_dBufferH).c_str(), Number("%10.3f", p.m_dBufferB).c_str(),
                                  l.c_str(), c, d.c_str());
        // The area expression is long, so its result goes on a line of its own with an empty
        // symbol. Both lines have normal height, since neither contains a fraction.
        lines.push_back({{Symbol("@RD[Ａ][b]"), Eq(), Text(area)}});
        lines.push_back({{Symbol(""), Eq(), Value(ab), Unit(UnitText(13))}});
        lines.push_back({{Symbol("τ"), Eq(), {FormatText("%s\n%s", sp.c_str(), ab.c_str()), 8210, Role::OwnPlusBlank},
                          Eq(), Value(tauArea), Unit(UnitText(30)), Text("→", 18), Value(tau), Unit(UnitText(21))},
                         true});
        // The sign points the other way than in the bending check: a stress has to stay at or
        // below its limit, whereas a moment capacity has to reach the demand.
        Line verdict{{{"∴τ", 17, Role::Own}, Eq(), Value(tau), Unit(UnitText(21)),
                      Text(r.m_nPunchingOk != 0 ? "≦" : "＞", 18), Text("@RD[τ][a3]"), Eq(), Value(ta3),
                      Unit(UnitText(21)), Text(Verdict(r.m_nPunchingOk != 0), 18)}};
        verdict.spaceAbove = 1;
        lines.push_back(verdict);
        return lead + FormulaLines(surface, x, y + lead, lines) + lp;
    }
    default: return -1;
    }
}

// ---- (3) shear capacity ----

int ParapetDeviceSections::PrintShearCapacityCheck(DrawingSurface* surface, int y, int block, bool first) {
    const CParapetInfo& p = Parapet();
    const CFallingBridgeResult& r = p.m_device;
    const int lp = Pitch();
    const int x = Mm(8.0);
    switch (block) {
    case 0: {
        const int lead = Leading(first);
        const int at = y + lead;
        TextLine(surface, x, at, "(3)せん断耐力に対する照査");
        Page().PrintMarkupLine(surface, Mm(11.0), at + 2 * lp, "橋台胸壁のせん断耐力に対する照査を行う。");
        // Kept in a variable because the text is used twice, once to measure the column and once
        // as the cell. The Ss fraction gets the same width, so both expressions span equal
        // columns.
        const std::string sc = " @RD[Ｃ][c]･@RD[Ｃ][e]･@RD[Ｃ][pt]･@RD[Ｃ][N]･@RD[τ][c]･ｂ･ｄ";
        // The width stays 0 in a measuring call. That does no harm, because FormulaLines returns
        // its height before it looks at any cell width.
        int scWidth = 0;
        if (surface != nullptr) {
            auto probe = NewTable(1, 1, lp, false);
            scWidth = TextWidth(*surface, *probe, sc) + Mm(2.0);
        }
        const std::vector<Line> lines{
            {{Symbol("@RD[Ｐ][s]"), Eq(), Text(" @RD[Ｓ][c] + @RD[Ｓ][s]")}},
            {{Symbol("@RD[Ｓ][c]"), Eq(), {sc, 17, Role::Fixed, scWidth}}},
            {{Symbol("@RD[Ｓ][s]"), Eq(), {"@RD[Ａ][w]･@RD[σ][sy]･ｄ･(sinθ+cosθ)\n1.15･ｓ", 8210, Role::Fixed, scWidth}},
             true}};
        // The formulas start four pitches below the heading, and the same four are counted here.
        // With a pitch of 50 the lines add 60 + 60 + 120, giving 440 plus the leading.
        return lead + 4 * lp + FormulaLines(surface, x, at + 4 * lp, lines, 0);
    }
    case 1:
    case 2:
    case 3: {
        if (!Detailed()) return 0;
        // Contains the descriptions of block 1 and the long one for Aw from block 3. Block 1 is
        // widened to the longest of them, so a changed wording has to be changed here too.
        const std::vector<std::string> all{"胸壁のせん断耐力", "コンクリートの負担するせん断耐力",
                                           "斜引張鉄筋の負担するせん断耐力", "コンクリートが負担できる平均せん断応力度",
                                           "間隔ｓ、角度θで配筋される斜引張鉄筋の断面積"};
        if (block == 1) {
            const int lead = Leading(first);
            const std::vector<LegendEntry> rows{{"@RD[Ｐ][s]", "胸壁のせん断耐力", UnitText(17)},
                                                {"@RD[Ｓ][c]", "コンクリートの負担するせん断耐力", UnitText(17)},
                                                {"@RD[Ｓ][s]", "斜引張鉄筋の負担するせん断耐力", UnitText(17)},
                                                {"@RD[τ][c]", "コンクリートが負担できる平均せん断応力度", UnitText(21)}};
            return lead + Legend(surface, x, y + lead, rows, WidestPlain(surface, all));
        }
        // Blocks 2 and 3 return the bare table height and ignore the first flag, so neither
        // caption nor leading is added. The correction factors have no unit, which leaves the unit
        // column at its margin of 2 mm.
        if (block == 2) {
            const std::vector<LegendEntry> rows{{"@RD[Ｃ][c]", "荷重の正負交番作用の影響に関する補正係数", ""},
                                                {"@RD[Ｃ][e]", "部材断面の有効高ｄに関する補正係数", ""},
                                                {"@RD[Ｃ][pt]", "軸方向引張鉄筋比@RD[ｐ][t]に関する補正係数", ""},
                                                {"@RD[Ｃ][N]", "軸方向圧縮力による補正係数", ""}};
            return LegendTable(surface, x, y, rows);
        }
        const std::vector<LegendEntry> rows{{"ｄ", "部材断面の有効高", UnitText(4)},
                                            {"ｂ", "部材断面幅", UnitText(4)},
                                            {"@RD[ｐ][t]", "軸方向引張鉄筋比", UnitText(45)},
                                            {"@RD[Ａ][w]", "間隔ｓ、角度θで配筋される斜引張鉄筋の断面積", UnitText(5)},
                                            {"ｓ", "斜引張鉄筋の部材軸方向の間隔", UnitText(4)},
                                            {"θ", "斜引張鉄筋が部材軸方向となす角度", UnitText(41)}};
        return LegendTable(surface, x, y, rows);
    }
    case 4: {
        const int lead = Leading(first);
        // Without diagonal bars a single note replaces caption and table. This height needs no
        // call to the write-up object.
        if (r.m_nBarsArranged == 0) {
            TextLine(surface, x, y + lead, "※斜引張鉄筋は配筋されていません。");
            return lead + lp;
        }
        TextLine(surface, x, y + lead, "配筋");
        graphics::Point position{x, y + lead + lp};
        // The device's diagonal bars as arranged: angle, the bars used (name and count) and Aw.
        const int h = writeUp_.PrintDiagonalTensionRebar(surface, position, &p.m_deviceShearBars, true, false, false,
                                                         false, false);
        // A negative result is a failure code and has to be passed on unchanged. Adding the
        // leading and caption to -1 would turn it into a plausible positive height.
        if (h < 0) return h;
        return lead + lp + h;
    }
    case 5: {
        const int lead = Leading(first);
        const bool si = IsSi();
        const char* f = ForceFormat();
        const char* c = kDeviceCross;
        const CRcShearStArrInfo& bars = p.m_deviceShearBars;
        const std::string cc = Number("%10.3f", r.m_dCc), ce = Number("%10.3f", r.m_dCe),
                          cpt = Number("%10.3f", r.m_dCpt), cn = Number("%10.3f", r.m_dCN);
        const std::string tauc = Number(si ? "%10.3f" : "%10.2f", r.m_dTauC);
        const std::string sy = Number(si ? "%10.3f" : "%10.2f", r.m_dSigmaSy);
        // Width, depth and bar spacing share one format, so the lengths in the two expressions
        // show the same number of decimals.
        const char* len = si ? "%10.1f" : "%10.2f";
        const std::string b = Number(len, r.m_dB), d = Number(len, r.m_dD), s = Number(len, bars.m_dSpacing);
        const std::string aw = Number(si ? "%10.1f" : "%10.3f", bars.m_dAw);
        const std::string theta = Number("%10.2f", bars.m_dTheta);
        // The two shares before unit conversion, without decimals. Each is printed left of an
        // arrow, with the converted value to the right, as for Mu in the bending check.
        const std::string scSmall = Number("%10.0f", r.m_dScRaw), ssSmall = Number("%10.0f", r.m_dSsRaw);
        const std::string sc = Number(f, r.m_dSc), ss = Number(f, r.m_dSs), ps = Number(f, r.m_dPs),
                          hf = Number(f, r.m_dHF);
        std::vector<Line> lines;
        lines.push_back({{Symbol("@RD[Ｓ][c]"), Eq(),
                          Text(FormatText(" %s %s %s %s %s %s %s %s %s %s %s %s %s", cc.c_str(), c, ce.c_str(), c,
                                          cpt.c_str(), c, cn.c_str(), c, tauc.c_str(), c, b.c_str(), c, d.c_str()))}});
        lines.push_back({{Symbol(""), Eq(), {scSmall, 20, Role::OwnPlusBlank}, Unit(UnitText(16)), Text("→", 18),
                          Value(sc), Unit(UnitText(17))}});
        // The line break separates numerator from denominator. The angle is inserted twice, for
        // sine and for cosine, so theta appears twice among the arguments and their order must
        // follow the conversions.
        lines.push_back({{Symbol("@RD[Ｓ][s]"), Eq(),
                          Fraction(FormatText("%s @MM[][*] %s @MM[][*] %s @MM[][*] ( sin%s + cos%s )\n1.15 @MM[][*] %s",
                                              aw.c_str(), sy.c_str(), d.c_str(), theta.c_str(), theta.c_str(),
                                              s.c_str()),
                                   false)},
                         true});
        lines.push_back({{Symbol(""), Eq(), {ssSmall, 20, Role::OwnPlusBlank}, Unit(UnitText(16)), Text("→", 18),
                          Value(ss), Unit(UnitText(17))}});
        // Each stored value is rounded separately, so the printed sum can differ in its last
        // digit. With Sc 100.04, Ss 200.04 and Ps 300.08 in SI the line reads 100.0 + 200.0 =
        // 300.1.
        lines.push_back({{Symbol("@RD[Ｐ][s]"), Eq(), Text(FormatText(" %s + %s", sc.c_str(), ss.c_str())), Eq(),
                          Value(ps), Unit(UnitText(17))}});
        // The capacity's judgement stands right-aligned in its cell.
        Line verdict{{{"∴@RD[Ｐ][s]", 17, Role::Own}, Eq(), Value(ps), Unit(UnitText(17)),
                      Text(r.m_nCapacityOk != 0 ? "≧" : "＜", 18), Text("@RD[Ｈ][F]"), Eq(), Value(hf),
                      Unit(UnitText(17)), Text(Verdict(r.m_nCapacityOk != 0), 20)}};
        verdict.spaceAbove = 1;
        lines.push_back(verdict);
        return lead + FormulaLines(surface, x, y + lead, lines) + lp;
    }
    default: return -1;
    }
}

}  // namespace abutment
