// Reading METAL.TBL: "BEGIN" sections of steels, each steel on two data lines (its name and eight
// allowable stresses, then eight more), and any other known keyword opening a section that is
// skipped up to its "END".

#include "common/model/text/table_file_reader.h"
#include "common/pile/catalogue/pile_product_table.h"
#include "common/pile/catalogue/table_sections.h"

#include <optional>
#include <string_view>
#include <vector>

namespace {

// The eight allowables from tokens[first ...]; false when one is missing or no number.
bool ReadAllowables(const std::vector<std::string_view>& tokens, std::size_t first, CMetalAllowInfo& out) {
    if (tokens.size() < first + CMetalAllowInfo::kValueCount) return false;
    for (int i = 0; i < CMetalAllowInfo::kValueCount; ++i) {
        const std::optional<double> value = ParseTableNumber(tokens[first + static_cast<std::size_t>(i)]);
        if (!value) return false;
        out.SetAllow(i, *value);
    }
    return true;
}

}  // namespace

bool CPileProductTable::ReadMetalTable(std::istream& file) {
    // The first line of a steel waits for its second, also across the end of a section; one left
    // alone at the end of the file is dropped.
    std::optional<CMetalTblInfo> pending;
    return ReadTableSections(
        file, [](int) {},
        [&](int section, const std::string& line) {
            if (section != kTableBegin) return true;
            const std::vector<std::string_view> tokens = SplitTableTokens(line);
            if (!pending) {
                CMetalTblInfo steel;
                steel.m_strName = std::string(tokens.front());
                if (!ReadAllowables(tokens, 1, steel.m_firstLine)) return false;
                pending = steel;
                return true;
            }
            if (!ReadAllowables(tokens, 0, pending->m_secondLine)) return false;
            m_metals.push_back(*pending);
            pending.reset();
            return true;
        });
}
