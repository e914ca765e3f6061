#pragma once
// What the dialogs "重要度/地域区分/地盤種別" decide for the column's level-2 check: the seismic zone
// with its factor cZ, the ground type and, in the older dialog (editions 0 to 2), the importance
// class with its factor cI. Choosing a zone shows its cZ at once (Ａ 1.0, Ｂ 0.85, Ｃ 0.7); choosing
// a class its cI (1.0, 0.8). Factors are shown read-only in "%10.2f". OK and Cancel check nothing.
//
// Opener contract (pier, the column's level-2 basic data):
//  - dialog 801 (editions 3 and 4): CopyIn(zone, ground type, cZ as stored): a stored cZ that does
//    not match the zone shows as it is until the zone changes; on OK store Zone(), GroundType(), Cz().
//  - dialog 735 (editions 0 to 2): first correct the stored cZ and cI from zone and class in the
//    model, then CopyIn(...) with all five; on OK store all five.
//  Both then clear kPierClearMask (column level 2) and mark the document modified.

#include <cstdint>
#include <string>
#include <vector>

class ImportanceZonePresenter {
public:
    static constexpr const char* kCaption = "重要度/地域区分/地盤種別";
    static constexpr const char* kFormat = "%10.2f";
    static constexpr std::int32_t kPierClearMask = 0x10;
    enum ControlId : int {
        kIdImportanceFactor = 1455,
        kIdZoneFactor = 1456,
        kIdImportance = 1457,
        kIdZone = 1458,
        kIdGround = 1459,
    };

    // withImportance: the older dialog (735) with its importance class.
    explicit ImportanceZonePresenter(bool withImportance) : withImportance_(withImportance) {}
    bool HasImportance() const { return withImportance_; }

    void CopyIn(std::int32_t zone, double cz, std::int32_t groundType, std::int32_t importance = 0, double ci = 1.0);

    // The combos' items in index order; the class names follow the design-standard edition
    // (g_CodeEdition): "１級", "２級" before edition 3, "Ａ種", "Ｂ種" from it.
    static std::vector<std::string> ZoneItems();
    static std::vector<std::string> GroundItems();
    static std::vector<std::string> ImportanceItems();

    void SelectZone(std::int32_t zone);
    void SelectImportance(std::int32_t importance);
    void SelectGround(std::int32_t ground) { ground_ = ground; }

    std::string CzText() const;
    std::string CiText() const;

    std::int32_t Zone() const { return zone_; }
    double Cz() const { return cz_; }
    std::int32_t GroundType() const { return ground_; }
    std::int32_t Importance() const { return importance_; }
    double Ci() const { return ci_; }

private:
    bool withImportance_;
    std::int32_t zone_ = 0;
    double cz_ = 1.0;
    std::int32_t ground_ = 0;
    std::int32_t importance_ = 0;
    double ci_ = 1.0;
};
