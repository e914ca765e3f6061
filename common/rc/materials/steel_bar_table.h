#pragma once
// The catalogue of reinforcing-steel grades and bar sizes, read once per process from STEELBAR.TBL in
// the program's folder. The file holds bars in mm, cm², cm and kgf/m; every bar handed out is
// converted to the unit system current at that moment, and every grade carries its allowable
// stresses once per unit system.
//
// One table serves the whole process (theSteelBarTable). It is filled on the user-interface thread
// when the first model root is created and only read afterwards; the current bar kind is shared
// state, so lookups that rely on it run on one thread at a time.

#include "common/rc/materials/steel_bar_allow_info.h"
#include "platform/core/persistent_object.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Archive;
}

// Bar kinds: a grade's kind selects the bar list that all grades of that kind share.
enum SteelBarKind : int { kDeformedBar = 0, kRoundBar = 1 };

// One bar size.
class CSteelBar : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 version, name, diameter, area, perimeter, unit weight.
    void Serialize(platform::Archive& ar) override;

    std::int32_t m_nVersion = 0;
    std::string m_strName;       // "D13", "φ9" ...
    double m_dDiameter = 0.0;    // nominal diameter: mm in the table; mm (SI) or cm when handed out
    double m_dArea = 0.0;        // cm² in the table; mm² (SI) or cm² when handed out
    double m_dPerimeter = 0.0;   // cm in the table; mm (SI) or cm when handed out
    double m_dUnitWeight = 0.0;  // kgf/m in the table; N/m (SI) or kgf/m when handed out
};

// One steel grade with its allowable stresses in gravitational units.
class CSDInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 version, name, int32 kind, then the allowable stresses.
    void Serialize(platform::Archive& ar) override;

    std::int32_t m_nVersion = 0;
    std::string m_strName;                      // "SD345" ...
    std::int32_t m_nKind = kDeformedBar;        // a SteelBarKind
    CSteelBarAllowInfo m_allowGravitational;    // kgf/cm²
};

// A grade as the table keeps it: with its SI allowable stresses as well.
class CSDInfoList : public CSDInfo {
    ZW_DECLARE_PERSISTENT()

public:
    // The CSDInfo layout, int32, then the SI allowable stresses.
    void Serialize(platform::Archive& ar) override;
    // Name, kind, both allowable sets and the extra int; the object version stays.
    void Copy(const CSDInfoList& other);
    // The set of that unit system: SI for unitSystem 1, gravitational units otherwise.
    const CSteelBarAllowInfo& GetAllowInfo(std::int32_t unitSystem) const;

    std::int32_t m_nExtra = 0;   // copied and stored, not otherwise used
    CSteelBarAllowInfo m_allowSI;  // N/mm²
};

// A place in the grade list while the grade combo boxes are filled; a null position lies past the
// last grade.
struct SteelGradePosition {
    std::size_t index = 0;
    bool valid = false;
    explicit operator bool() const { return valid; }
};

// A place in one of the bar lists while the bar-size combo boxes are filled; a null position lies
// past the last bar.
struct SteelBarPosition {
    int kind = -1;  // the list walked (a SteelBarKind); -1 for the null position
    std::size_t index = 0;
    explicit operator bool() const { return kind >= 0; }
};

class CSteelBarTable : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Caption and texts of the table's messages.
    static constexpr const char* kMessageCaption = "鉄筋テーブルの作成";
    static constexpr const char* kOpenFailed = "STEELBAR.TBLのｵｰﾌﾟﾝに失敗しました";
    static constexpr const char* kGradeListFailed = "鉄筋種別ﾘｽﾄの作成に失敗しました";
    static constexpr const char* kBarListFailed = "鉄筋径ﾘｽﾄの作成に失敗しました";
    static constexpr const char* kNotReady = "鉄筋ﾃｰﾌﾞﾙが準備できていません";
    static constexpr const char* kFileName = "STEELBAR.TBL";

    // The table never goes into a document: nothing is read or written.
    void Serialize(platform::Archive& ar) override;

    // Reads STEELBAR.TBL from the program's folder unless the table is loaded already. 1 when the
    // table is loaded; 0 after a failure, whose message has been shown.
    int Load();
    // Reads the table from an open STEELBAR.TBL (both passes, each from the stream's start) unless
    // it is loaded already; the result and the messages of Load.
    int Load(std::istream& file);
    // 1 when loaded; otherwise the not-ready message and 0.
    int IsReady() const;

    // Copies the first grade of that name (with exactOnly 0 and no such grade: the first grade of
    // the table) and returns 1; 0 when not ready, empty or not found.
    int FindGrade(std::string_view name, CSDInfoList& out, int exactOnly) const;
    // Table units to the current unit system (g_UnitSystem, g_Gravity).
    static void ConvertBarUnits(CSteelBar& bar);
    // Position of the bar of that name in the current kind's list with the bar copied to out,
    // converted; -1 when absent or not ready.
    int FindBar(std::string_view name, CSteelBar& out) const;
    // Makes the grade's kind the current bar kind; 0 and no change when the grade is not in the
    // table or the table is not ready.
    int SelectGrade(std::string_view name);
    // First place of the bar list of the grade's kind; with a null or unknown name, of the current
    // kind's list. Null when the table is not ready.
    SteelBarPosition GetBarListStart(const char* gradeName);
    // Copies the bar at the position, converted, and advances it (null after the last bar).
    void GetNextBar(SteelBarPosition& position, CSteelBar& out) const;
    // Copies bar `index` of the grade's list, converted, and leaves the current kind at the
    // grade's; 0 for a negative or too large index or an unknown grade.
    int GetBar(std::string_view gradeName, int index, CSteelBar& out);
    // Length of the current kind's list; -1 when not ready.
    int GetBarCount() const;

    bool IsLoaded() const { return m_bLoaded != 0; }
    int GetCurrentKind() const { return m_nCurrentKind; }
    void SetCurrentKind(int kind) { m_nCurrentKind = kind; }
    const std::vector<CSDInfoList>& GetGrades() const { return m_grades; }
    const std::vector<CSteelBar>& GetBars(int kind) const;

private:
    // The two passes over the file, each from its start.
    int ReadGradeList(std::istream& file);
    int ReadBarLists(std::istream& file);
    int AddGrade(const std::string& first, const std::string& second);
    int AddBar(const std::string& line, int deformed);
    const CSDInfoList* FindGradeEntry(std::string_view name) const;

    std::int32_t m_bLoaded = 0;
    std::int32_t m_nCurrentKind = kDeformedBar;
    std::vector<CSDInfoList> m_grades;
    std::vector<CSteelBar> m_roundBars;
    std::vector<CSteelBar> m_deformedBars;
};

// The process's one table.
extern CSteelBarTable theSteelBarTable;

// Loads theSteelBarTable once: 1 when loaded (at once when it was before), 0 after a failure whose
// message has been shown. The model roots call it when they are created.
int LoadSteelBarTable();

// Walking the grades (for the grade combo boxes): the first grade's position (null when there is
// none); NextGradeName sets name to the grade at the position and advances it.
SteelGradePosition SteelBarTableFirstGrade();
void SteelBarTableNextGradeName(SteelGradePosition& position, std::string& name);

// Bar kind of the grade; 0 (deformed) when no grade has that name.
int SteelBarTableGetGradeKind(std::string_view gradeName);
// Copies the grade's six allowable stresses of the current unit system into out (the first field
// stays) and returns 1; for an unknown name copies those of the first grade and returns 0.
int SteelBarTableGetAllowInfo(std::string_view gradeName, CSteelBarAllowInfo& out);

// Bar `index` (from 0) of the grade's list, converted: 1, or 0 for a negative or too large index or
// an unknown grade. Leaves the current bar kind at the grade's.
int SteelBarTableGetBar(std::string_view gradeName, int index, CSteelBar& out);
// Position of the bar in the grade's list with the bar copied to out, converted; -1 when the grade
// or the bar is not in the table. The current bar kind is restored.
int SteelBarTableFindBarIndex(std::string_view gradeName, std::string_view barName, CSteelBar& out);
// Number of bars in the grade's list; -1 for an unknown grade or a table that is not ready. The
// current bar kind is restored.
int SteelBarTableGetBarCount(std::string_view gradeName);
// Walking a grade's bars (for the bar-size combo boxes): the start of the bar list of the grade's
// kind (null name or unknown grade: of the current kind); null when the table is not ready.
SteelBarPosition GetSteelGradeNameAt(const char* gradeName);
// Copies the bar at the position, converted, and advances it; returns the advanced position.
SteelBarPosition SteelBarTableCopyTo(SteelBarPosition& position, CSteelBar& out);
