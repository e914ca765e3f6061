#pragma once
// The pile footing of the slab check (footing_fixture.h with two pile rows at ±3 m along the bridge
// axis and three across it, the level-2 check positions generated) and, for the faces of a slab,
// a lower level-2 bending position per section: a 1500 mm section 1000 mm wide with 5000 mm² of
// bars at 150 mm from the face.

#include "common/rc/design/section_arrangement.h"
#include "footing_fixture.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_default_positions.h"

#include <initializer_list>

namespace pier_footing_test {

inline void ShapeSlabFooting(pier::CTarvoPCalc& model) {
    g_CodeEdition = 4;
    ShapeSteppedFooting(model);
    PlacePiles(model);
    pier::CTarvoPileArrangement& piles = model.GetPileArrangement();
    piles.SetRowCount(0, 2);
    piles.SetRowPosition(0, 0, -3.0);
    piles.SetRowPosition(0, 1, 3.0);
    piles.SetAllPresent();
    piles.CountPiles();
    pier::calc::SetFootingShearCheckPositions(model, 0, -1, nullptr, nullptr, 1);
}

inline void GiveLowerBendingSections(pier::CTarvoPCalc& model, std::initializer_list<int> sections) {
    for (int section : sections) {
        CCheckPositionRoot& bending = *pier::calc::GetFootingCheckRoot(model, 0, section, 1, 0);
        auto position = bending.CreatePosition();
        CRcBase* s = position->GetBentBarArrangement()->GetSection();
        s->SetHeight(1500.0);
        s->SetWidth(1000.0);
        s->SetFaceBarCentroid(0, 150.0);
        s->SetFaceBarArea(0, 5000.0);
        position->SetEnabled(1, 0);
        bending.InsertPosition(std::move(position), -1);
        bending.UpdateEnabled();
    }
}

}  // namespace pier_footing_test
