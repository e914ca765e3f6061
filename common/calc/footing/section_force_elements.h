#pragma once
// The force tables of a footing check section, one per load case, and how a force term of the part
// of the footing beyond the section enters such a table: the loads that press the part down (its
// own weight, the soil on it, the earth pressure's vertical part) as they are, the upward ones
// (buoyancy, ground reaction, pile reactions) negated, the arbitrary loads always. Both design
// programs build their footing checks on these.

#include "common/model/forces/force_list.h"
#include "common/model/forces/force_table.h"

#include <cstddef>
#include <memory>
#include <vector>

// The force tables of a section, one per case in the order of the cases.
class SectionForceTables {
public:
    void Clear() { m_tables.clear(); }
    std::size_t GetCount() const { return m_tables.size(); }
    // The table at index; index = count appends a new one; null beyond.
    CForceTableRoot* GetOrCreate(std::size_t index);
    CForceTableRoot* GetAt(std::size_t index) const { return index < m_tables.size() ? m_tables[index].get() : nullptr; }
    void Truncate(std::size_t count) {
        if (count < m_tables.size()) m_tables.resize(count);
    }

private:
    std::vector<std::unique_ptr<CForceTableRoot>> m_tables;
};

// What a program does with a kind that its overhang terms do not name: the pier adds it like the
// body, the abutment refuses it (the term was not one of its own).
enum class UnlistedSectionKind { AddAsBody, Refuse };

// The element of a kind from a term's V and Mx, with H = 0: nothing (1) without a table or when
// |V| + |Mx| is not above 0.00001; buoyancy and pile reactions negated when |V| or |Mx| reaches
// 0.0001; the ground reaction negated when |V| reaches 0.0001; arbitrary loads as they are; body,
// soil, overload, earth pressure and water pressure (1, 2, 3, 4, 7, 9, 12) as they are when |V|
// reaches 0.0001. Any other kind by the program's rule: 0 when refused.
int AddSectionForceElement(CForceTableRoot* table, int kind, const CForceList& list, UnlistedSectionKind unlisted);
