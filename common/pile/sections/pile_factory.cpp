#include "common/pile/sections/pile_anything.h"
#include "common/pile/sections/pile_base.h"
#include "common/pile/sections/pile_cast_in_place_rc.h"
#include "common/pile/sections/pile_kind.h"
#include "common/pile/sections/pile_pc.h"
#include "common/pile/sections/pile_precast_rc.h"
#include "common/pile/sections/pile_steel_pipe.h"

// A new pile starts from its kind's defaults; a pile read from a document is filled by its reader
// (so reading never depends on the steel-bar table).
std::unique_ptr<CPileBase> CreatePileSection(int kind) {
    std::unique_ptr<CPileBase> pile;
    switch (kind) {
        case kPilePrecastRC: pile = std::make_unique<CPilePreCastRC>(); break;
        case kPilePC:
        case kPilePHC: pile = std::make_unique<CPilePC>(kind); break;
        case kPileSteelPipe: pile = std::make_unique<CPileST>(); break;
        case kPileAnythingPrecast:
        case kPileAnythingCastInPlace: pile = std::make_unique<CPileAnything>(kind); break;
        case kPileCastInPlaceRC: pile = std::make_unique<CPileCastInPlaceRC>(); break;
        case kPileSoilCement: pile = std::make_unique<CPileSpSoilCement>(); break;
        default: return nullptr;
    }
    pile->SetDefaults({});
    return pile;
}
