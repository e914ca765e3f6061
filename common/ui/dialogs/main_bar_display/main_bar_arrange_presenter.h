#pragma once
// "軸方向主鉄筋の配筋" (the abutment's "配筋の表示"): what the four read-only displays of a section's axial main bars show, chosen
// by the section's shape kind:
//
//   3 circle                    737 CMainBarArrangeDlg     H (D), B (Do or none), d (Rs), Asn, As, p
//                                                          of face 0 and its layers
//   4, 5 ovals                  758 CMainBarArrange758Dlg  Asn, As, p, the dimension text and the
//                                                          layers with their arc and straight parts
//   6 rounded rectangle         760 CMainBarArrange760Dlg  as 758 with arc, horizontal and vertical
//   2, 7 four-face rectangles   764 CMainBarArrange764Dlg  the dimension text, Asn, As and p of the
//                                                          face whose tab is in front, one tab per face
//   0, 1, 8, 9                  none
//
// The cap beam's and the footing's bending pages open 737 for their rectangles too (H, B, d of face
// 0). Formats: lengths "%10.1f" mm or "%10.2f" cm, areas "%10.1f" mm² or "%10.3f" cm², the ratio
// "%10.3f", pitches mm "%10.1f", counts "%d" (737 with the real-count flag "%10.1f"). A dimension line
// is its label followed at once by the value in the length format, a blank and the unit, untrimmed
// ("部材高 H =    1200.0 mm"). Nothing is edited; the section stays as it is.
//
// The pier program has all four; the abutment program shows 737 only, on its own template (other ids
// and caption, MainBarDisplayLayout below).

#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/dialogs/main_bars/main_bar_formats.h"

#include <optional>
#include <string>

class CRcBase;

// Dialog 737's template in one program: caption and the ids that differ.
struct MainBarDisplayLayout {
    const char* caption;
    int heightLabel, widthLabel, widthSymbol;  // "部材高", "部材幅", "Ｂ"
    int height, width, depth;                  // H, B, d
    int heightUnit, widthUnit, depthUnit;
    int asnUnit, asUnit;
    int grid;
};
inline constexpr MainBarDisplayLayout kPierMainBarDisplay{"軸方向主鉄筋の配筋", 2008, 2068, 2070, 2042, 1827, 2043,
                                                          1965, 1967, 2002, 2003, 1997, 1525};
inline constexpr MainBarDisplayLayout kAbutmentMainBarDisplay{"配筋の表示", 1778, 1728, 1730, 1711, 1524, 1712,
                                                              1636, 1637, 1673, 1674, 1666, 1376};

namespace mainbars {

// The display's template by shape kind; none for the kinds without one.
std::optional<int> MainBarArrangeTemplateOf(int shapeKind);

class MainBarArrangePresenter {
public:
    static constexpr const char* kCaption = "軸方向主鉄筋の配筋";
    static constexpr int kMinLayerRows = 3;

    // One labelled value of dialog 737.
    struct ValueRow {
        std::string label;
        std::string symbol;
        std::string value;
        bool enabled = true;
    };

    // realCount: 737 shows each layer's real count ("%10.1f").
    void CopyIn(const CRcBase* section, int unitSystem, bool realCount = false);
    const CRcBase* Section() const { return section_; }
    const mainbars::UnitFormats& Formats() const { return formats_; }
    int TemplateId() const;

    // 737: "部材高"/"部材直径", "部材幅"/"中空部直径", "有効高"/"鉄筋半径".
    ValueRow HeightRow() const;
    ValueRow WidthRow() const;
    ValueRow DepthRow() const;
    // A face's Asn, As (area format) and p ("%10.3f"); trimmed for 737, as formatted for the edits of
    // 758, 760 and 764.
    mainbars::FaceTexts FaceValues(int face) const;

    // The layer grid of 737, 758 or 760.
    editgrid::StyledLayout LayerGrid() const;
    // 758 (ovals only), 760 and 764: one line per dimension, each ended by CR LF.
    std::string DimensionText() const;
    // 764: the detailed arrangement can be shown.
    bool DetailEnabled() const;

private:
    std::string Length(double v) const;
    editgrid::StyledLayout RoundLayerGrid() const;
    editgrid::StyledLayout RingLayerGrid() const;

    const CRcBase* section_ = nullptr;
    mainbars::UnitFormats formats_;
    bool realCount_ = false;
};

}  // namespace mainbars
