#pragma once
// The digest by which the report driver tells that a document changed since its last layout: the
// document written as it is stored, its length and its 64-bit FNV-1a hash. Kept instead of the
// bytes themselves, which a document of thousands of load cases makes megabytes long.

#include "platform/core/archive.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace report {

std::string DigestOfBytes(const std::vector<std::uint8_t>& bytes);

// None when the document cannot be written down.
template <class Document>
std::optional<std::string> StoredDocumentDigest(Document& document) {
    try {
        platform::Archive stored;
        document.Serialize(stored);
        return DigestOfBytes(stored.Bytes());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace report
