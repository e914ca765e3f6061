#pragma once
// Errors raised while a document stream is read or written.

#include <stdexcept>
#include <string>

namespace platform {

class ArchiveException : public std::runtime_error {
public:
    // The causes a document reader can meet; the numbering follows the framework's archive causes.
    enum class Cause { Generic = 1, BadIndex = 3, BadClass = 4, BadSchema = 5, EndOfFile = 8 };

    explicit ArchiveException(Cause cause, const std::string& detail = {});
    Cause cause() const noexcept { return cause_; }

private:
    Cause cause_;
};

// Raised by a reader that has already told the user why it refuses the document (a foreign or a
// newer document): whoever catches it shows nothing further.
class ReportedArchiveException : public ArchiveException {
public:
    using ArchiveException::ArchiveException;
};

[[noreturn]] void ThrowArchive(ArchiveException::Cause cause, const std::string& detail = {});

// What the user is told of a document that could not be read, by the cause of the failure.
std::string ArchiveFailureText(ArchiveException::Cause cause);

}  // namespace platform
