#include "common/rc/materials/steel_bar_table.h"

#include "common/model/globals.h"
#include "common/model/text/table_file_reader.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "common/model/program_data.h"

#include <fstream>
#include <optional>

ZW_IMPLEMENT_PERSISTENT(CSteelBar, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CSDInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CSDInfoList, CSDInfo, 0)
ZW_IMPLEMENT_PERSISTENT(CSteelBarTable, platform::PersistentObject, 1 | platform::kVersionableSchema)

CSteelBarTable theSteelBarTable;

void CSteelBar::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    ar.Transfer(m_strName);
    ar.Transfer(m_dDiameter);
    ar.Transfer(m_dArea);
    ar.Transfer(m_dPerimeter);
    ar.Transfer(m_dUnitWeight);
}

void CSDInfo::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    ar.Transfer(m_strName);
    ar.Transfer(m_nKind);
    m_allowGravitational.Serialize(ar);
}

void CSDInfoList::Serialize(platform::Archive& ar) {
    CSDInfo::Serialize(ar);
    ar.Transfer(m_nExtra);
    m_allowSI.Serialize(ar);
}

void CSDInfoList::Copy(const CSDInfoList& other) {
    m_strName = other.m_strName;
    m_nKind = other.m_nKind;
    m_allowGravitational = other.m_allowGravitational;
    m_allowSI = other.m_allowSI;
    m_nExtra = other.m_nExtra;
}

const CSteelBarAllowInfo& CSDInfoList::GetAllowInfo(std::int32_t unitSystem) const {
    return unitSystem == 1 ? m_allowSI : m_allowGravitational;
}

namespace {

void ShowTableMessage(const char* text) {
    platform::Messages().Show(text, CSteelBarTable::kMessageCaption, platform::MessageIcon::Warning,
                              platform::MessageButtons::Ok);
}

// Reads `count` numbers from tokens[first ...] into values; false when a token is missing or is
// no number (a value misread as 0 would hand out a zero allowable stress or bar area).
template <class Store>
bool ReadNumbers(const std::vector<std::string_view>& tokens, std::size_t first, int count, Store store) {
    if (tokens.size() < first + static_cast<std::size_t>(count)) return false;
    for (int i = 0; i < count; ++i) {
        const std::optional<double> value = ParseTableNumber(tokens[first + i]);
        if (!value) return false;
        store(i, *value);
    }
    return true;
}

// The section bracketing that both passes check over the whole file. `ownSection` tells whether a
// keyword opens a section of the pass; `onData` parses a data line of such a section.
template <class OwnSection, class OnData>
int ReadSections(std::istream& file, OwnSection ownSection, OnData onData) {
    bool ownOpen = false;
    bool otherOpen = false;
    std::string line;
    for (;;) {
        const int what = ReadTableLine(file, line);
        if (what == kTableEndOfFile) return ownOpen || otherOpen ? 0 : 1;
        if (what == kTableDataLine) {
            if (ownOpen && !onData(line)) return 0;
            continue;
        }
        if (what < 0 || what > kTableRcPile) return 0;  // a keyword the reader does not know
        // The abutment program's keyword list has no VERSION: to its readers the line is unknown.
        if (what == kTableVersion && g_AbutmentProgram != 0) return 0;
        if (what == kTableEnd) {
            if (!ownOpen && !otherOpen) return 0;
            ownOpen = otherOpen = false;
            continue;
        }
        if (ownOpen || otherOpen) return 0;  // sections do not nest
        if (ownSection(what)) ownOpen = true; else otherOpen = true;
    }
}

}  // namespace

void CSteelBarTable::Serialize(platform::Archive&) {}

const std::vector<CSteelBar>& CSteelBarTable::GetBars(int kind) const {
    return kind == kRoundBar ? m_roundBars : m_deformedBars;
}

int CSteelBarTable::Load() {
    if (m_bLoaded) return 1;
    std::ifstream file(ProgramDataFolder() / kFileName, std::ios::binary);
    if (!file) {
        m_grades.clear();
        m_roundBars.clear();
        m_deformedBars.clear();
        ShowTableMessage(kOpenFailed);
        return 0;
    }
    return Load(file);
}

int CSteelBarTable::Load(std::istream& file) {
    if (m_bLoaded) return 1;
    m_grades.clear();
    m_roundBars.clear();
    m_deformedBars.clear();
    if (!ReadGradeList(file)) {
        ShowTableMessage(kGradeListFailed);
        return 0;
    }
    file.clear();
    file.seekg(0);
    if (!ReadBarLists(file)) {
        ShowTableMessage(kBarListFailed);
        return 0;
    }
    m_nCurrentKind = kDeformedBar;
    m_bLoaded = 1;
    return 1;
}

int CSteelBarTable::ReadGradeList(std::istream& file) {
    // A grade takes two consecutive data lines; the first waits here for its partner, also across
    // the end of a section.
    std::optional<std::string> firstLine;
    return ReadSections(
        file, [](int keyword) { return keyword == kTableSteelKind; },
        [&](const std::string& line) {
            if (!firstLine) {
                firstLine = line;
                return true;
            }
            const int added = AddGrade(*firstLine, line);
            firstLine.reset();
            return added != 0;
        });
}

int CSteelBarTable::ReadBarLists(std::istream& file) {
    int deformed = 1;
    return ReadSections(
        file,
        [&](int keyword) {
            if (keyword != kTableDeformedBar && keyword != kTableRoundBar) return false;
            deformed = keyword == kTableDeformedBar ? 1 : 0;
            return true;
        },
        [&](const std::string& line) { return AddBar(line, deformed) != 0; });
}

int CSteelBarTable::AddGrade(const std::string& first, const std::string& second) {
    const std::vector<std::string_view> head = SplitTableTokens(first);
    if (head.size() < 2) return 0;
    CSDInfoList grade;
    grade.m_strName = std::string(head[0]);
    switch (head[1].front()) {
        case 'D': grade.m_nKind = kDeformedBar; break;
        case 'R': grade.m_nKind = kRoundBar; break;
        default: return 0;
    }
    if (!ReadNumbers(head, 2, CSteelBarAllowInfo::kKindCount,
                     [&](int kind, double v) { grade.m_allowGravitational.SetValue(kind, v); }))
        return 0;
    if (!ReadNumbers(SplitTableTokens(second), 0, CSteelBarAllowInfo::kKindCount,
                     [&](int kind, double v) { grade.m_allowSI.SetValue(kind, v); }))
        return 0;
    m_grades.push_back(grade);
    return 1;
}

int CSteelBarTable::AddBar(const std::string& line, int deformed) {
    const std::vector<std::string_view> tokens = SplitTableTokens(line);
    if (tokens.empty()) return 0;
    CSteelBar bar;
    bar.m_strName = std::string(tokens[0]);
    double* const fields[] = {&bar.m_dDiameter, &bar.m_dArea, &bar.m_dPerimeter, &bar.m_dUnitWeight};
    if (!ReadNumbers(tokens, 1, 4, [&](int i, double v) { *fields[i] = v; })) return 0;
    (deformed ? m_deformedBars : m_roundBars).push_back(bar);
    return 1;
}

int CSteelBarTable::IsReady() const {
    if (m_bLoaded) return 1;
    ShowTableMessage(kNotReady);
    return 0;
}

const CSDInfoList* CSteelBarTable::FindGradeEntry(std::string_view name) const {
    for (const CSDInfoList& grade : m_grades) {
        if (grade.m_strName == name) return &grade;
    }
    return nullptr;
}

int CSteelBarTable::FindGrade(std::string_view name, CSDInfoList& out, int exactOnly) const {
    if (!IsReady() || m_grades.empty()) return 0;
    const CSDInfoList* grade = FindGradeEntry(name);
    if (!grade && !exactOnly) grade = &m_grades.front();
    if (!grade) return 0;
    out.Copy(*grade);
    return 1;
}

void CSteelBarTable::ConvertBarUnits(CSteelBar& bar) {
    if (g_UnitSystem == 1) {
        bar.m_dArea *= 100.0;
        bar.m_dPerimeter *= 10.0;
        bar.m_dUnitWeight *= g_Gravity;
    } else {
        bar.m_dDiameter *= 0.1;
    }
}

int CSteelBarTable::FindBar(std::string_view name, CSteelBar& out) const {
    if (!IsReady()) return -1;
    const std::vector<CSteelBar>& bars = GetBars(m_nCurrentKind);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (bars[i].m_strName == name) {
            out = bars[i];
            ConvertBarUnits(out);
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CSteelBarTable::SelectGrade(std::string_view name) {
    if (!IsReady()) return 0;
    const CSDInfoList* grade = FindGradeEntry(name);
    if (!grade) return 0;
    m_nCurrentKind = grade->m_nKind;
    return 1;
}

SteelBarPosition CSteelBarTable::GetBarListStart(const char* gradeName) {
    if (!IsReady()) return {};
    if (gradeName) SelectGrade(gradeName);
    if (GetBars(m_nCurrentKind).empty()) return {};
    return SteelBarPosition{m_nCurrentKind, 0};
}

void CSteelBarTable::GetNextBar(SteelBarPosition& position, CSteelBar& out) const {
    const std::vector<CSteelBar>& bars = GetBars(position.kind);
    if (!position || position.index >= bars.size()) {
        position = {};
        return;
    }
    out = bars[position.index];
    ConvertBarUnits(out);
    if (++position.index >= bars.size()) position = {};
}

int CSteelBarTable::GetBar(std::string_view gradeName, int index, CSteelBar& out) {
    if (index < 0 || !SelectGrade(gradeName)) return 0;
    const std::vector<CSteelBar>& bars = GetBars(m_nCurrentKind);
    if (static_cast<std::size_t>(index) >= bars.size()) return 0;
    out = bars[static_cast<std::size_t>(index)];
    ConvertBarUnits(out);
    return 1;
}

int CSteelBarTable::GetBarCount() const {
    if (!IsReady()) return -1;
    return static_cast<int>(GetBars(m_nCurrentKind).size());
}

int LoadSteelBarTable() { return theSteelBarTable.Load(); }

SteelGradePosition SteelBarTableFirstGrade() {
    if (theSteelBarTable.GetGrades().empty()) return {};
    return SteelGradePosition{0, true};
}

void SteelBarTableNextGradeName(SteelGradePosition& position, std::string& name) {
    const std::vector<CSDInfoList>& grades = theSteelBarTable.GetGrades();
    if (!position || position.index >= grades.size()) {
        position = {};
        return;
    }
    name = grades[position.index].m_strName;
    if (++position.index >= grades.size()) position = {};
}

int SteelBarTableGetGradeKind(std::string_view gradeName) {
    CSDInfoList grade;
    return theSteelBarTable.FindGrade(gradeName, grade, 1) ? grade.m_nKind : kDeformedBar;
}

int SteelBarTableGetAllowInfo(std::string_view gradeName, CSteelBarAllowInfo& out) {
    CSDInfoList grade;
    if (theSteelBarTable.FindGrade(gradeName, grade, 1)) {
        out.CopyValuesFrom(grade.GetAllowInfo(g_UnitSystem));
        return 1;
    }
    if (theSteelBarTable.FindGrade(gradeName, grade, 0)) out.CopyValuesFrom(grade.GetAllowInfo(g_UnitSystem));
    return 0;
}

int SteelBarTableGetBar(std::string_view gradeName, int index, CSteelBar& out) {
    return theSteelBarTable.GetBar(gradeName, index, out);
}

namespace {
// Restores the table's current bar kind when a lookup that selects a grade ends.
class CurrentKindGuard {
public:
    CurrentKindGuard() : kind_(theSteelBarTable.GetCurrentKind()) {}
    ~CurrentKindGuard() { theSteelBarTable.SetCurrentKind(kind_); }
    CurrentKindGuard(const CurrentKindGuard&) = delete;
    CurrentKindGuard& operator=(const CurrentKindGuard&) = delete;

private:
    int kind_;
};
}  // namespace

int SteelBarTableFindBarIndex(std::string_view gradeName, std::string_view barName, CSteelBar& out) {
    CurrentKindGuard guard;
    if (!theSteelBarTable.SelectGrade(gradeName)) return -1;
    return theSteelBarTable.FindBar(barName, out);
}

int SteelBarTableGetBarCount(std::string_view gradeName) {
    CurrentKindGuard guard;
    if (!theSteelBarTable.SelectGrade(gradeName)) return -1;
    return theSteelBarTable.GetBarCount();
}

SteelBarPosition GetSteelGradeNameAt(const char* gradeName) { return theSteelBarTable.GetBarListStart(gradeName); }

SteelBarPosition SteelBarTableCopyTo(SteelBarPosition& position, CSteelBar& out) {
    if (!theSteelBarTable.IsReady()) {
        position = {};
        return position;
    }
    theSteelBarTable.GetNextBar(position, out);
    return position;
}
