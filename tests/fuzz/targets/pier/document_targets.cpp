// The whole pier document through its own loader.

#include "fuzz/targets/fuzz_target.h"
#include "fuzz/targets/round_trip.h"
#include "pier/model/document/velquin_doc.h"
#include "platform/core/archive.h"

#include <memory>

namespace zw_fuzz {

namespace {

Bytes SaveDocument(pier::CVelquinDoc& document) {
    platform::Archive ar;
    document.Serialize(ar);
    return ar.Bytes();
}

}  // namespace

std::vector<std::uint8_t> NewPierDocument() {
    pier::CVelquinDoc document;
    return SaveDocument(document);
}

// A pier document file as the program opens it: the header, then the model root. What loads must
// save, open again to its last byte and save again the same.
void FuzzPierDocument(Input input) {
    pier::CVelquinDoc document;
    try {
        platform::Archive ar(input);
        document.Serialize(ar);
    } catch (const platform::ArchiveException&) {
        return;
    }
    CheckStable("pier document", [&] { return SaveDocument(document); }, [](platform::Archive& ar) -> Save {
        auto reloaded = std::make_shared<pier::CVelquinDoc>();
        reloaded->Serialize(ar);
        return [reloaded] { return SaveDocument(*reloaded); };
    });
}

}  // namespace zw_fuzz
