#pragma once
// Reading a footing check-position list, bending or shear, from the bytes of a document of a given
// file version, for the tests of the older layouts of both lists.

#include "platform/core/archive.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace rc_test {

// Reads the list from bytes that must hold exactly its layout.
template <class Root>
void ReadRoot(Root& root, std::span<const std::uint8_t> bytes, int fileVersion) {
    platform::Archive ar(bytes);
    root.SerializeForFileVersion(ar, fileVersion);
    EXPECT_EQ(ar.Remaining(), 0u);
}

// Two stored lists, each read as a document of its file version, are written back as the same
// current bytes.
template <class Root>
void ExpectSameCurrentLayout(std::span<const std::uint8_t> first, int firstVersion,
                             std::span<const std::uint8_t> second, int secondVersion) {
    Root fromFirst, fromSecond;
    ReadRoot(fromFirst, first, firstVersion);
    ReadRoot(fromSecond, second, secondVersion);
    EXPECT_EQ(test_support::StoreRecord(fromFirst), test_support::StoreRecord(fromSecond));
}

// The bytes must be refused with the archive error of that cause.
template <class Root>
void ExpectRootRefused(std::span<const std::uint8_t> bytes, int fileVersion,
                       platform::ArchiveException::Cause cause) {
    Root root;
    platform::Archive ar(bytes);
    try {
        root.SerializeForFileVersion(ar, fileVersion);
        ADD_FAILURE() << "accepted";
    } catch (const platform::ArchiveException& e) {
        EXPECT_EQ(e.cause(), cause);
    }
}

// Every proper prefix of an older list ends in the end-of-file error.
template <class Root>
void ExpectEveryRootTruncationRefused(std::span<const std::uint8_t> bytes, int fileVersion) {
    test_support::ForEachLength(bytes.size(), [&](std::size_t length) {
        SCOPED_TRACE("cut at " + std::to_string(length));
        ExpectRootRefused<Root>(bytes.first(length), fileVersion, platform::ArchiveException::Cause::EndOfFile);
    });
}

}  // namespace rc_test
