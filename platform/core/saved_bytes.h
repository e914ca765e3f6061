#pragma once
// What a document writes when it is saved. A number that is not finite (a result that overflowed)
// never costs the engineer the input, nor the open document its results: the document is written
// once more with such numbers as 0.0, noting the result groups they stood in (Archive::ResultGroup),
// and the file gets a copy of the document read back from those bytes with only those groups'
// results marked as not calculated. The open document is never changed, whatever the writing of
// the file does afterwards.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Archive;

struct SavedBytes {
    std::vector<std::uint8_t> bytes;
    // The results the file holds as not calculated, by name ("概算工費"); empty when every result
    // was written as it stands.
    std::vector<std::string> droppedResults;
};

// Makes the file's bytes from `written` (the document as written with its numbers that are not
// finite as 0.0): a copy read from them with the results of `groups` marked as not calculated,
// written again, and the names of the results that copy no longer holds.
using CopyWithoutResults = std::function<SavedBytes(const std::vector<std::uint8_t>& written, std::int32_t groups)>;

// The bytes to save: what `store` writes; when a number is not finite, what `copy` makes of the
// groups that hold one (all of `allGroups` when one stood outside every group). Throws
// NotStorableNumber when there is no copy to make (`copy` empty).
SavedBytes BytesToSave(const std::function<void(Archive&)>& store, std::int32_t allGroups,
                       const CopyWithoutResults& copy);

}  // namespace platform
