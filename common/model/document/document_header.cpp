/*
 * Guards the header record on reading and restamps it on writing. A read goes through
 * ReadAccepted, whose result ModelFileVersion narrows for the model; a save goes through
 * WriteAsProgram, which also updates the caller's header.
 */
#include "common/model/document/document_header.h"

#include "common/model/globals.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <climits>

namespace document_header {

namespace {
[[noreturn]] void RefuseDocumentWith(const char* message) {
    platform::ShowMessage(message, platform::MessageIcon::None, platform::MessageButtons::Ok);
    throw platform::ReportedArchiveException(platform::ArchiveException::Cause::Generic, message);
}
}  // namespace

SavedDesignGlobals::SavedDesignGlobals()
    : unitSystem_(g_UnitSystem), codeEdition_(g_CodeEdition), gravity_(g_Gravity) {}

void SavedDesignGlobals::Restore() const {
    g_UnitSystem = unitSystem_;
    g_CodeEdition = codeEdition_;
    g_Gravity = gravity_;
}

CZWIDInfo ReadAccepted(platform::Archive& ar, const DocumentFormat& program) {
    CZWIDInfo header;
    CZWIDInfo::Read(ar, header);
    // The product codes are compared before the version, so a foreign document that is also newer
    // gets the product message.
    if (header.GetProductCode() != program.productCode || header.GetSubCode() != program.subCode)
        RefuseDocumentWith("本製品のﾃﾞｰﾀﾌｧｲﾙではありません");
    if (!header.IsAcceptedBy(program)) RefuseDocumentWith("現在お使いの製品より新しいﾊﾞｰｼﾞｮﾝで作成されたﾃﾞｰﾀです");
    return header;
}

std::int32_t ModelFileVersion(const CZWIDInfo& header) {
    // The clamp works in 64 bits before the cast: 3000000000 becomes 2147483647 instead of
    // wrapping to a negative version.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(header.GetFileVersion(), INT32_MIN, INT32_MAX));
}

void WriteAsProgram(platform::Archive& ar, CZWIDInfo& header, const DocumentFormat& program) {
    CZWIDInfo stored(header.GetFormatName(), header.GetProductCode(), header.GetSubCode(), program.majorVersion,
                     program.minorVersion);
    // The constructor takes no text, so it is carried over here, before the assignment replaces
    // the header it comes from.
    stored.SetText(header.GetText());
    header = stored;
    CZWIDInfo::Write(ar, header);
}

}  // namespace document_header
