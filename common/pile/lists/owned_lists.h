#pragma once
// Lists of the pile model's records: deep copies of lists of owned objects, and lists of value
// records that the documents store as a count followed by each record's own fields (no class tag).

#include "platform/core/archive.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace pile_lists {

// Replaces `to` by new copies (Clone) of the objects of `from`, in order.
template <class T>
void CopyOwnedList(std::vector<std::unique_ptr<T>>& to, const std::vector<std::unique_ptr<T>>& from) {
    if (&to == &from) return;
    to.clear();
    to.reserve(from.size());
    for (const auto& item : from) to.push_back(item->Clone());
}

// The object at index, null for an index outside the list.
template <class T>
T* ItemAt(const std::vector<std::unique_ptr<T>>& list, std::ptrdiff_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

// A count, then each record by its own Serialize. Reading empties the list first and refuses a count
// whose records (each at least minRecordBytes long) the bytes left cannot hold, before it allocates.
template <class Record>
void TransferValueRecords(platform::Archive& ar, std::vector<Record>& records, std::size_t minRecordBytes) {
    if (ar.IsStoring()) {
        ar.WriteCount(records.size());
        for (Record& record : records) record.Serialize(ar);
        return;
    }
    records.clear();
    const std::size_t count = ar.ReadCount();
    if (minRecordBytes > 0 && count > ar.Remaining() / minRecordBytes)
        platform::ThrowArchive(platform::ArchiveException::Cause::EndOfFile, "record list count");
    records.resize(count);
    for (Record& record : records) record.Serialize(ar);
}

}  // namespace pile_lists
