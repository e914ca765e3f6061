#pragma once
// The process's catalogue of precast pile products and structural steels, read from PILE.TBL (RC,
// PC and PHC piles) and METAL.TBL (steels with their allowable stresses) in the program's folder.
// The PC pile kind looks its product up here when it reads a pile of the older layout.
//
// The tables are CP932 text read with the table line reader: ";" starts a comment line, "#" and a
// keyword opens or closes a section, numbers are read in the "C" locale. A value that does not read
// as a number fails the load; it is never taken as 0.

#include "common/pile/catalogue/metal_allow_info.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class CPileBase;

// One line of an "RCPILE" section.
struct CRcPileProduct {
    double m_dOuterDiameter = 0.0;
    double m_dWallThickness = 0.0;
    std::int32_t m_nTypeFlag = 0;  // 0 when the column reads 1, else 1
    std::int32_t m_nClass = 0;     // 0 A, 1 B, 2 any other letter
    std::string m_strBarName;
    std::int32_t m_nBarCount = 0;
    double m_dValue7 = 0.0;
    std::string m_strText8;
    double m_dForceValue = 0.0;    // × gravity in SI units
};

// One line of a "PCPILE" or "PHCPILE" section, in the unit system it was loaded in (the file holds
// kgf/cm², cm², cm⁴, cm³, tf and cm; SI converts to N/mm², mm², mm⁴, mm³, kN and mm).
struct CPcPileProduct {
    std::int32_t m_nClass = 0;
    double m_dOuterDiameter = 0.0;  // mm
    double m_dWallThickness = 0.0;  // mm
    double m_dStressValue = 0.0;
    double m_dAreaValue = 0.0;
    double m_dInertiaValue = 0.0;
    double m_dModulusValue = 0.0;
    double m_dForceValue = 0.0;
    double m_dLengthValue = 0.0;
    double m_dRingArea = 0.0;       // of the concrete ring: mm² (SI) or cm²
    double m_dRingInertia = 0.0;    // mm⁴ or cm⁴
    double m_dPhcArea = 0.0;        // PHC lines of table version 2 on
    double m_dPhcLength = 0.0;      // PHC lines of table version 2 on
};

// One steel of METAL.TBL: its name and the allowable stresses of its two lines.
struct CMetalTblInfo {
    std::string m_strName;
    CMetalAllowInfo m_firstLine;
    CMetalAllowInfo m_secondLine;
};

class CPileProductTable {
public:
    static constexpr const char* kPileFileName = "PILE.TBL";
    static constexpr const char* kMetalFileName = "METAL.TBL";
    static constexpr const char* kOpenFailed = "%sのｵｰﾌﾟﾝに失敗しました";
    static constexpr const char* kPileListFailed = "杭ﾃﾞｰﾀﾘｽﾄの作成に失敗しました";
    static constexpr const char* kMetalListFailed = "構造用鋼材ﾃﾞｰﾀﾘｽﾄの作成に失敗しました";
    static constexpr const char* kPileCaption = "杭データテーブルの作成";
    static constexpr const char* kMetalCaption = "構造用鋼材データテーブルの作成";

    // Empties the lists and reads PILE.TBL, then (when that succeeded) METAL.TBL: non-zero when both
    // were read. A failure shows its message; what was read before it stays.
    int Load();
    // The readers of the two files, from an open stream (Load opens them).
    bool ReadPileTable(std::istream& file);
    bool ReadMetalTable(std::istream& file);

    // Copies record `index` of the PC / PHC list: 1, or 0 for an index outside the list.
    int GetPcPile(CPcPileProduct& out, int index) const;
    int GetPhcPile(CPcPileProduct& out, int index) const;
    // The record that matches the pile best (the first of those that agree with it the furthest
    // along the comparison chain); 0 when none agrees even in the diameter; −1 for a pile kind
    // without a catalogue list.
    int FindPile(const CPileBase& pile) const;

    std::int32_t GetVersion() const { return m_nVersion; }
    const std::vector<CRcPileProduct>& GetRcPiles() const { return m_rcPiles; }
    const std::vector<CPcPileProduct>& GetPcPiles() const { return m_pcPiles; }
    const std::vector<CPcPileProduct>& GetPhcPiles() const { return m_phcPiles; }
    const std::vector<CMetalTblInfo>& GetMetals() const { return m_metals; }

private:
    // Kept from load to load: a file without a "VERSION" line is read with the previous version.
    std::int32_t m_nVersion = 0;
    std::vector<CPcPileProduct> m_pcPiles;
    std::vector<CPcPileProduct> m_phcPiles;
    std::vector<CRcPileProduct> m_rcPiles;
    std::vector<CMetalTblInfo> m_metals;
};

extern CPileProductTable thePileProductTable;

// Loads the process's catalogue (again): non-zero when both tables were read.
int LoadPileProductTable();
