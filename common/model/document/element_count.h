// A count of fixed-size records read from a document, checked against the bytes left before any
// record is made.

#pragma once

#include "platform/core/archive.h"

#include <cstddef>

// A stored count of records of at least minRecordBytes each that cannot fit in the bytes left is a
// damaged document: the framework's archive exception, before anything is allocated.
inline void CheckFixedCount(const platform::Archive& ar, std::size_t count, std::size_t minRecordBytes,
                            const char* what) {
    if (minRecordBytes > 0 && count > ar.Remaining() / minRecordBytes)
        platform::ThrowArchive(platform::ArchiveException::Cause::EndOfFile, what);
}
