#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/rc/section/rc_htrapezoid.h"
#include "common/rc/section/rc_koban.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_rounded_rectangle.h"
#include "common/rc/section/rc_vtrapezoid.h"
#include "platform/core/archive.h"

#include <string>

std::unique_ptr<CRcBase> CreateRcSection(int kind) {
    switch (kind) {
    case kRcRectangleSingle: return std::make_unique<CRcRectangleSingle>(0.0, 0.0, 0.0, 0.0);
    case kRcRectangleDbl: return std::make_unique<CRcRectangleDbl>(0.0, 0.0, 0.0, 0.0);
    case kRcRectangle: return std::make_unique<CRcRectangle>(0.0, 0.0, 0.0, 0.0);
    case kRcCircle: return std::make_unique<CRcCircle>(0.0, 0.0);
    case kRcHKoban: return std::make_unique<CRcHKoban>(0.0, 0.0, 0.0, 0.0);
    case kRcVKoban: return std::make_unique<CRcVKoban>(0.0, 0.0, 0.0, 0.0);
    case kRcRRectangle: return std::make_unique<CRcRRectangle>(0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    case kRcRRectZero: return std::make_unique<CRcRRectZero>();
    case kRcVTrapezoid: return std::make_unique<CRcVTrapezoid>(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0);
    case kRcHTrapezoid: return std::make_unique<CRcHTrapezoid>(0.0, 0.0, 0.0, 0.0);
    default: return nullptr;
    }
}

void SerializeOwnedSection(platform::Archive& ar, std::unique_ptr<CRcBase>& section, const char* owner) {
    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(section ? 1 : 0);
        ar << static_cast<std::int32_t>(section ? section->GetShapeKind() : -1);
        if (section) section->Serialize(ar);
        return;
    }
    section.reset();
    std::int32_t present = 0;
    std::int32_t kind = -1;
    ar >> present >> kind;
    if (present == 0) return;
    section = CreateRcSection(kind);
    // Without a shape for the kind the section's bytes cannot be skipped, and everything after them
    // would be read out of place: the document is damaged. The section itself refuses a header of
    // another kind.
    if (!section) {
        platform::ThrowArchive(platform::ArchiveException::Cause::Generic,
                               "unknown section kind " + std::to_string(kind) + " in " + owner);
    }
    section->Serialize(ar);
}
