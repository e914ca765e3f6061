#pragma once
// What both design programs do with the header record around their model root: refuse a document
// of another product or of a newer version with the system's message, hand the model the file
// version it reads, keep the unit-system, edition and gravity globals as they were when a read
// fails, and write the header with the running program's version. Each program passes its own
// DocumentFormat (zwid_info.h).

#include "common/model/document/zwid_info.h"

#include <cstdint>
#include <utility>

namespace platform {
class Archive;
}

namespace document_header {

// The unit system, edition and gravity as they were at construction; Restore puts them back.
class SavedDesignGlobals {
public:
    SavedDesignGlobals();
    void Restore() const;

private:
    std::int32_t unitSystem_;
    std::int32_t codeEdition_;
    double gravity_;
};

// Reads the header. A document of other product codes shows "本製品のﾃﾞｰﾀﾌｧｲﾙではありません", one
// of a newer version "現在お使いの製品より新しいﾊﾞｰｼﾞｮﾝで作成されたﾃﾞｰﾀです" (OK box), and either
// is refused with a ReportedArchiveException. The format name is read but not compared.
CZWIDInfo ReadAccepted(platform::Archive& ar, const DocumentFormat& program);

// major × 100 + minor of the header for the model root; a damaged header's value beyond int32 is
// held at the nearest end.
std::int32_t ModelFileVersion(const CZWIDInfo& header);

// Writes the header as the program's version; the format name, the codes and the title stay as
// they stand, so that a document read under another format name is written back under it. The
// header held takes that version.
void WriteAsProgram(platform::Archive& ar, CZWIDInfo& header, const DocumentFormat& program);

// Runs read(); when it throws, the design globals are put back and the exception passed on.
template <class Read>
void ReadKeepingGlobals(Read&& read) {
    const SavedDesignGlobals globals;
    try {
        std::forward<Read>(read)();
    } catch (...) {
        globals.Restore();
        throw;
    }
}

}  // namespace document_header
