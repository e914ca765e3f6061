#pragma once
// Writing and reading one record through the document archive in the tests, and the check that a
// record cut short anywhere ends in the archive's end-of-file error.

#include "platform/core/archive.h"
#include "support/unwound_frames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

namespace test_support {

// The bytes of the record's own layout (no class record).
template <class Record>
std::vector<std::uint8_t> StoreRecord(Record& record) {
    platform::Archive ar;
    record.Serialize(ar);
    return ar.Bytes();
}

// Reads the record from bytes that must hold exactly its layout.
template <class Record>
void LoadRecord(Record& record, std::span<const std::uint8_t> bytes) {
    platform::Archive ar(bytes);
    record.Serialize(ar);
    EXPECT_EQ(ar.Remaining(), 0u) << "bytes left after the record";
}

// Every proper prefix of a valid layout must be refused with the end-of-file error.
template <class Record>
void ExpectEveryTruncationRefused(std::span<const std::uint8_t> bytes) {
    ForEachLength(bytes.size(), [&](std::size_t length) {
        Record record;
        platform::Archive ar(bytes.first(length));
        try {
            record.Serialize(ar);
            ADD_FAILURE() << "a stream cut at " << length << " of " << bytes.size() << " bytes was accepted";
        } catch (const platform::ArchiveException& e) {
            EXPECT_EQ(e.cause(), platform::ArchiveException::Cause::EndOfFile) << "cut at " << length;
        }
    });
}

// A damaged layout must be refused with the archive's exception of the given cause.
template <class Record>
void ExpectRefused(std::span<const std::uint8_t> bytes, platform::ArchiveException::Cause cause,
                   const char* what = "") {
    Record record;
    platform::Archive ar(bytes);
    try {
        record.Serialize(ar);
        ADD_FAILURE() << what << ": accepted";
    } catch (const platform::ArchiveException& e) {
        EXPECT_EQ(e.cause(), cause) << what;
    }
}

}  // namespace test_support
