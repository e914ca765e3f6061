#pragma once
// The dimensions of the pier body as the beam-and-column and hollow dialogs edit them, read from and
// written into the pier-structure record (CTarvoStructPier, lengths in m).

namespace pier {
class CTarvoStructPier;
}

namespace pier::ui {

// The ten dimensions of the column's hollow, in the record's order.
struct HollowDimensions {
    double yv = 0.0;   // beam top to the top of the hollow
    double hv = 0.0;   // total height of the hollow
    double bv = 0.0;   // largest width along the bridge axis (a circle's diameter DV)
    double lv = 0.0;   // largest width across it
    double bva = 0.0;  // width at the upper end (DVA)
    double bvb = 0.0;  // width at the lower end (DVB)
    double lva = 0.0;
    double lvb = 0.0;
    double hva = 0.0;  // height of the upper taper
    double hvb = 0.0;  // height of the lower taper
    friend bool operator==(const HollowDimensions&, const HollowDimensions&) = default;
};

HollowDimensions ReadHollow(const CTarvoStructPier& pier);
void WriteHollow(const HollowDimensions& hollow, CTarvoStructPier& pier);

// Heights and widths of the cap beam and column.
struct BodyDimensions {
    double h = 0.0;    // 柱高 H: footing top to beam top, the raised part excluded
    double h1 = 0.0;   // 梁端部高 H1
    double h2 = 0.0;   // 梁ﾃｰﾊﾟｰ高 H2
    double b1 = 0.0;   // beam top width along the bridge axis
    double b2 = 0.0;   // beam width at the foot of the haunch
    double b3 = 0.0;   // column width along the bridge axis (diameter D)
    double l1 = 0.0;   // beam top length across the bridge axis
    double l1l = 0.0;  // left overhang from the column centre line
    double l1r = 0.0;  // right overhang
    double l2 = 0.0;   // beam underside length across the bridge axis
    double l3 = 0.0;   // column width across the bridge axis
    double ht = 0.0;   // 架け違い高 HT
    double bt = 0.0;   // 架け違い幅 BT
};

BodyDimensions ReadBody(const CTarvoStructPier& pier);

}  // namespace pier::ui
