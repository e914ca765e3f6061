#include "common/pile/soil/formed_stratum_info.h"

#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CFormedStratumInfo, platform::PersistentObject, 0)

namespace formed_stratum_stream {
void TransferTriple(platform::Archive& ar, CFormedStratumInfo::Triple& triple) {
    ar.Transfer(triple.first);
    ar.Transfer(triple.second);
    ar.Transfer(triple.value);
}
}  // namespace formed_stratum_stream

void CFormedStratumInfo::Serialize(platform::Archive& ar) {
    using formed_stratum_stream::TransferTriple;
    if (ar.IsStoring()) m_nVersion = 3;
    ar.Transfer(m_nVersion);
    const std::int32_t version = m_nVersion;
    ar.Transfer(m_nStratum);
    ar.Transfer(m_nSegment);
    ar.Transfer(m_dThickness);
    ar.Transfer(m_dDiameter);
    ar.Transfer(m_dE);
    ar.Transfer(m_dI);
    if (version >= 3) {
        ar.Transfer(m_dSecondE);
        ar.Transfer(m_dSecondI);
    } else {
        m_dSecondE = m_dSecondI = 0.0;
    }
    for (StateValues& state : m_states) {
        ar.Transfer(state.kH);
        ar.Transfer(state.beta);
        ar.Transfer(state.BH);
    }
    if (version >= 1) {
        ar.Transfer(m_dFactor);
        TransferTriple(ar, m_extra);
        TransferTriple(ar, m_triples[0]);
        if (version >= 2)
            TransferTriple(ar, m_triples[1]);
        else
            m_triples[1] = m_triples[0];
    } else {
        m_dFactor = 1.0;
        m_extra = {};
        m_triples = {};
    }
    m_nVersion = 3;
}
