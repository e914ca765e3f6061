// Reading PILE.TBL: sections "RCPILE", "PCPILE" and "PHCPILE" of product lines, a "VERSION" line
// whose next data line gives the table version, and any other known keyword opening a section
// that is skipped up to its "END".

#include "common/model/globals.h"
#include "common/model/text/table_file_reader.h"
#include "common/pile/catalogue/pile_product_table.h"
#include "common/pile/catalogue/table_sections.h"
#include "common/pile/sections/pile_section_formulas.h"

#include <optional>
#include <string_view>
#include <vector>

namespace {

using Tokens = std::vector<std::string_view>;

// The conversions of one load: the unit system and gravity as they were when the load began.
struct Units {
    bool si;
    double gravity;
};

int ClassFromLetter(std::string_view token) {
    if (token.front() == 'A') return 0;
    if (token.front() == 'B') return 1;
    return 2;
}

// Numbers of the given columns (0-based) into the targets; false when one is not a number.
bool ReadColumns(const Tokens& tokens, std::initializer_list<std::pair<std::size_t, double*>> columns) {
    for (const auto& [column, target] : columns) {
        const std::optional<double> value = ParseTableNumber(tokens[column]);
        if (!value) return false;
        *target = *value;
    }
    return true;
}

bool ParseRcLine(const Tokens& tokens, const Units& units, CRcPileProduct& product) {
    if (tokens.size() < 9) return false;
    const std::optional<int> type = ParseTableInteger(tokens[2]);
    const std::optional<int> barCount = ParseTableInteger(tokens[5]);
    if (!type || !barCount) return false;
    if (!ReadColumns(tokens, {{0, &product.m_dOuterDiameter}, {1, &product.m_dWallThickness},
                              {6, &product.m_dValue7}, {8, &product.m_dForceValue}}))
        return false;
    product.m_nTypeFlag = *type == 1 ? 0 : 1;
    product.m_nClass = ClassFromLetter(tokens[3]);
    product.m_strBarName = std::string(tokens[4]);
    product.m_nBarCount = *barCount;
    product.m_strText8 = std::string(tokens[7]);
    if (units.si) product.m_dForceValue *= units.gravity;
    return true;
}

bool ParsePcLine(const Tokens& tokens, int section, int version, const Units& units, CPcPileProduct& p) {
    bool read = false;
    if (version >= 2 && section == kTablePcPile) {
        read = tokens.size() >= 9 &&
               ReadColumns(tokens, {{0, &p.m_dOuterDiameter}, {1, &p.m_dWallThickness}, {3, &p.m_dStressValue},
                                    {4, &p.m_dAreaValue}, {5, &p.m_dInertiaValue}, {6, &p.m_dModulusValue},
                                    {7, &p.m_dForceValue}, {8, &p.m_dLengthValue}});
    } else if (version >= 2) {
        read = tokens.size() >= 11 &&
               ReadColumns(tokens, {{0, &p.m_dOuterDiameter}, {1, &p.m_dWallThickness}, {3, &p.m_dStressValue},
                                    {4, &p.m_dPhcArea}, {5, &p.m_dLengthValue}, {6, &p.m_dPhcLength},
                                    {7, &p.m_dAreaValue}, {8, &p.m_dInertiaValue}, {9, &p.m_dModulusValue},
                                    {10, &p.m_dForceValue}});
    } else {
        // Columns 5 and 6 of the old layout carry nothing this program keeps.
        read = tokens.size() >= 11 &&
               ReadColumns(tokens, {{0, &p.m_dOuterDiameter}, {1, &p.m_dWallThickness}, {3, &p.m_dStressValue},
                                    {6, &p.m_dAreaValue}, {7, &p.m_dInertiaValue}, {8, &p.m_dModulusValue},
                                    {9, &p.m_dForceValue}, {10, &p.m_dLengthValue}});
    }
    if (!read) return false;
    p.m_nClass = ClassFromLetter(tokens[2]);

    const double dc = units.si ? p.m_dOuterDiameter : 0.1 * p.m_dOuterDiameter;
    const double tc = units.si ? p.m_dWallThickness : 0.1 * p.m_dWallThickness;
    p.m_dRingArea = tc * (dc - tc) * kRcPi;
    p.m_dRingInertia = RingInertia(dc, tc);

    if (units.si) {
        p.m_dStressValue *= 0.1;
        p.m_dAreaValue *= 100.0;
        p.m_dInertiaValue *= 10000.0;
        p.m_dModulusValue *= 1000.0;
        p.m_dForceValue *= units.gravity;
        p.m_dLengthValue *= 10.0;
        p.m_dPhcArea *= 100.0;
        p.m_dPhcLength *= 10.0;
    }
    return true;
}

}  // namespace

bool CPileProductTable::ReadPileTable(std::istream& file) {
    const Units units{g_UnitSystem == 1, g_Gravity};
    bool versionPending = false;  // a "VERSION" line: the next data line, wherever it stands, is the version
    return ReadTableSections(
        file, [&](int keyword) { versionPending = versionPending || keyword == kTableVersion; },
        [&](int section, const std::string& line) {
            const Tokens tokens = SplitTableTokens(line);
            if (versionPending) {
                const std::optional<int> version = ParseTableInteger(tokens.front());
                if (!version) return false;
                m_nVersion = *version;
                versionPending = false;
            } else if (section == kTableRcPile) {
                CRcPileProduct product;
                if (!ParseRcLine(tokens, units, product)) return false;
                m_rcPiles.push_back(product);
            } else if (section == kTablePcPile || section == kTablePhcPile) {
                CPcPileProduct product;
                if (!ParsePcLine(tokens, section, m_nVersion, units, product)) return false;
                (section == kTablePcPile ? m_pcPiles : m_phcPiles).push_back(product);
            }
            return true;
        });
}
