#pragma once
// What each page of a whole report drew, as one number per page, kept in a text file beside the
// fixture documents, so that a change meant to leave the report alone (code moved, a routine split)
// is shown to print the same pages, text for text and place for place.
//
// A page's number is a 64-bit FNV-1a hash over every text drawn on it, in drawing order, with the
// point it was drawn at and the height of its font. The stored file has one line a page:
// "<document> <page> <hash in hex>"; lines starting with '#' are comments. The file is written only
// when ZW_WRITE_PAGE_DIGESTS is set:
//
//     ZW_WRITE_PAGE_DIGESTS=1 build/bin/abutment_report_tests --gtest_filter='SavedAbutmentPages.*'
//     ZW_WRITE_PAGE_DIGESTS=1 build/bin/pier_report_tests --gtest_filter='ReportFixturePages.*'

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace graphics {
class RecordingSurface;
}

namespace report_test {

// The hash of the texts the surface recorded since it was last cleared.
std::uint64_t DrawnTextDigest(const graphics::RecordingSurface& surface);

// Each document's pages, by the document's name.
using PageDigests = std::map<std::string, std::vector<std::uint64_t>>;

// True when ZW_WRITE_PAGE_DIGESTS is set.
bool WritePageDigestsRequested();
// Reads the stored file; empty when there is none.
PageDigests ReadPageDigests(const std::filesystem::path& path);
// Writes the file; false when it cannot be written.
bool WritePageDigests(const std::filesystem::path& path, const PageDigests& digests);
// What differs between the pages printed now and the stored ones, one line each ("A1: page 12 of 40
// drew other texts than stored", "A1: printed 41 pages, 40 stored"); empty when nothing does.
std::vector<std::string> PageDifferences(const PageDigests& printed, const PageDigests& stored);
// What a page test fails with: with ZW_WRITE_PAGE_DIGESTS set, the file written (nothing, or that it
// could not be written); else the differences from the stored file (or that it holds no pages).
std::vector<std::string> WriteOrComparePageDigests(const PageDigests& printed, const std::filesystem::path& path);

}  // namespace report_test
