/*
 * Loads, stores and deep-copies one boring log record. A single sequence of Transfer calls serves
 * both directions, so their order is the stored layout and a moved line would misread existing
 * documents. The two lists of owned objects follow the plain values, and on loading they pass
 * through a stricter reader than on storing.
 */
#include "common/model/boring_log_info.h"

#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CBoringLogInfo, platform::PersistentObject, 0)

namespace {

// An object in a list takes at least its two-byte tag: a larger count is damage.
template <class T>
void SerializeCheckedList(platform::Archive& ar, std::vector<std::unique_ptr<T>>& list) {
    if (ar.IsLoading()) {
        list.clear();
        const std::size_t count = ar.ReadCount();
        // With 11 bytes left the quotient is 5, so a count of 6 is refused before an entry is
        // read. The list is already empty by then.
        if (count > ar.Remaining() / 2)
            platform::ThrowArchive(platform::ArchiveException::Cause::EndOfFile, "boring log: list count");
        for (std::size_t i = 0; i < count; ++i) {
            auto item = ar.ReadObjectAs<T>();
            // CopyFrom dereferences the entries without a test, so a null one must not get into
            // the list.
            if (!item) platform::ThrowArchive(platform::ArchiveException::Cause::Generic, "boring log: empty entry");
            list.push_back(std::move(item));
        }
        return;
    }
    platform::SerializeObjectList(ar, list);
}

}  // namespace

void CBoringLogInfo::Serialize(platform::Archive& ar) {
    for (std::int32_t& value : m_nHead) ar.Transfer(value);
    ar.Transfer(m_dHeadValue);
    ar.Transfer(m_strTitle);
    for (std::int32_t& value : m_nSettings) ar.Transfer(value);
    ar.Transfer(m_dSettingValue);
    ar.Transfer(m_nSettingFlag);
    for (double& value : m_dValues) ar.Transfer(value);
    SerializeCheckedList(ar, m_layers);
    SerializeCheckedList(ar, m_nValues);
}

void CBoringLogInfo::CopyFrom(const CBoringLogInfo& other) {
    // Copying onto itself would clear the layers before the loop below could read them.
    if (this == &other) return;
    m_nHead = other.m_nHead;
    m_dHeadValue = other.m_dHeadValue;
    m_strTitle = other.m_strTitle;
    m_nSettings = other.m_nSettings;
    m_dSettingValue = other.m_dSettingValue;
    m_nSettingFlag = other.m_nSettingFlag;
    m_dValues = other.m_dValues;
    m_layers.clear();
    for (const auto& layer : other.m_layers) {
        auto copy = std::make_unique<CLayerInfo>();
        copy->CopyFrom(*layer);
        m_layers.push_back(std::move(copy));
    }
    m_nValues.clear();
    for (const auto& value : other.m_nValues) m_nValues.push_back(std::make_unique<CNValueInfo>(*value));
}
