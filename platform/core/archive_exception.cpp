/*
 * Gives a failure cause two wordings: a technical one that becomes the exception's what(), and a
 * Japanese one for the user, looked up from the cause the exception carries.
 */
#include "platform/core/archive_exception.h"

namespace platform {

namespace {
const char* CauseText(ArchiveException::Cause cause) {
    switch (cause) {
    case ArchiveException::Cause::Generic: return "damaged stream";
    case ArchiveException::Cause::BadIndex: return "bad object reference";
    case ArchiveException::Cause::BadClass: return "unknown or unexpected class";
    case ArchiveException::Cause::BadSchema: return "unsupported class schema";
    case ArchiveException::Cause::EndOfFile: return "unexpected end of file";
    }
    return "archive error";
}
}  // namespace

// With a detail the text reads like "unexpected end of file: object list count"; an empty detail
// adds no colon.
ArchiveException::ArchiveException(Cause cause, const std::string& detail)
    : std::runtime_error(detail.empty() ? CauseText(cause) : std::string(CauseText(cause)) + ": " + detail),
      cause_(cause) {}

void ThrowArchive(ArchiveException::Cause cause, const std::string& detail) {
    throw ArchiveException(cause, detail);
}

std::string ArchiveFailureText(ArchiveException::Cause cause) {
    switch (cause) {
    case ArchiveException::Cause::EndOfFile: return "ﾃﾞｰﾀが途中で終わっています";
    case ArchiveException::Cause::BadIndex: return "ﾃﾞｰﾀの参照が壊れています";
    case ArchiveException::Cause::BadClass: return "未知の種類のﾃﾞｰﾀが含まれています";
    case ArchiveException::Cause::BadSchema: return "対応していない版のﾃﾞｰﾀが含まれています";
    // Generic has no wording of its own and shares the closing text with any value outside the
    // enum.
    case ArchiveException::Cause::Generic: break;
    }
    return "ﾃﾞｰﾀが壊れています";
}

}  // namespace platform
