#pragma once
// Where the column stands along the footing's step direction: its width along and across that
// direction, its near face and centre measured from the toe end, and the chord angle of a position
// for a round column. The column builders and the builders of the column inside the soil share it.

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

struct ColumnPlacement {
    bool round = false;
    double bs = 0.0;        // width along the step direction (the diameter of a round column)
    double bt = 0.0;        // width across it
    double radius = 0.0;    // bs/2 rounded to 3 decimals
    double centre = 0.0;    // o·σ + L/2 from the toe end
    double nearFace = 0.0;  // centre - bs/2
    double farFace = 0.0;   // centre + bs/2

    // Half-angle of the chord at position p: 0 at the near face, π at the far face.
    double Chord(double p) const;
};

ColumnPlacement PlaceColumn(const CTarvoPCalc& model);

// Moves the X of slots [first, end) from the column centre to the lever arm of the direction: the
// distance from the toe end in the step direction, the column offset across it.
void MoveColumnLevers(CTarvoPCalc& model, int direction, int first, int end);

}  // namespace pier::calc
