#pragma once
// The layers of one bar face of a rectangle, circle or trapezoid section as the decision dialogs
// 416 and 721 edit them: laid from a candidate arrangement, a count or a pitch changed, turned
// between pitch input (the pitch is entered, the real count follows: counting width / pitch) and
// count input (the whole count is entered, the pitch follows), and summed into the face's area and
// bar centroid. Pitches are mm; the counting width of a layer is the width its bars share (the
// member width, 1 m in unit-width mode, a trapezoid's width at the layer), in section lengths.
// A circle's layers hold whole counts only: their real count is their count.

class CRcBase;
class CRcNeedAsRecord;
class CRcSteelBarInfo;
class CSteelBar;

namespace mainbars {

class FaceLayers {
public:
    // widthFactor: section lengths to mm; roundDecimals: the layer areas are rounded to these
    // decimals (RoundDesignValue), none when negative.
    FaceLayers(CRcBase& section, int face, double widthFactor, int roundDecimals = -1);

    int Count() const;
    CRcSteelBarInfo* Layer(int i) const;
    // The layer's counting width in mm.
    double CountingWidthMm(int i) const;
    double RealCount(int i) const;
    // The count that gives the layer's area: the real count in pitch input, else the whole count.
    double CountUsed(int i, bool pitchInput) const;

    // The candidate's bars into `layers` layers: layer i holds 2·N/key of its N bars (half of that in
    // the last layer of a half option), whole bars truncated, at cover first + i·spacing; each layer's
    // pitch follows from its real count and its standard pitch is that pitch.
    void Fill(const CRcNeedAsRecord& candidate, int key, int layers, bool halfLast, const CSteelBar& bar,
              bool realCounts);
    // Count input: n bars (real and whole), the pitch recomputed.
    void SetCount(int i, int n);
    // Pitch input: the pitch given, the counts from it.
    void SetPitch(int i, double pitch);
    // The counts from the layer's own pitch.
    void RecountFromPitch(int i);
    // The layers turned to pitch input (pitches rounded to 0.1 mm, real counts from them) or to count
    // input (the real count + 0.00001 truncated to a whole count, the pitch from it).
    void ToPitchInput();
    void ToCountInput();
    // Every layer's area from its bar and the count used, the face's provided area, and its bar
    // centroid: `offset` + the area-weighted mean cover (0 without bars). Returns the area.
    double Sum(bool pitchInput, double offset);

private:
    double LayerArea(double barArea, double count) const;

    CRcBase& section_;
    int face_;
    double widthFactor_;
    int roundDecimals_;
};

}  // namespace mainbars
