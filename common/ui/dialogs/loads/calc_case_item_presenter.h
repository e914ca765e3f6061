#pragma once
// What the dialog of one load case decides ("荷重ケースの設定-修正/追加/挿入", 267; the cap beam's
// "荷重ｹｰｽの設定-…", 823; the abutment's 248): the case's name, the direction of the inertia force,
// the collision load, the allowable-stress increase factor, and what the kind of case has besides:
//  - a pier stability case: the perpendicular dead-load case (1-based, 1 to 1000) and the targets
//    "柱の設計" and "安定計算", the earth pressure (all shown disabled: they go back unchanged), the
//    overload, the classification "常時"/"地震時"; its name at most 30 bytes;
//  - a cap-beam case: "死荷重時のσsaを用いる", disabled on the horizontal page (handed back as it
//    came); its name without limit;
//  - an abutment case: the overload and the classification.
// The factor is checked when its field is left and on OK: greater than 0 and less than 1000 for the
// pier ("0.00より大1000.00より小 の範囲で入力してください"), above 0 up to 1000 for the abutment.
// "参照(&F)..." copies a template of the template dialog: its name, inertia direction, collision
// flag, increase factor and (not for the cap beam) classification; a stability case's
// perpendicular dead-load case becomes case 1. The overload and σsa stay as they were.
//
// Opener contract (the list dialog): CopyIn(case, mode, page); run; on OK CopyOut(case).

#include "common/ui/dialogs/loads/case_templates.h"
#include "common/ui/fields/field_editor.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class CTarvoCalcCaseBase;

namespace load_dialogs {

enum class CaseKind { PierStability, PierBeam, Abutment };

// A program's own control ids and words on the dialog of one case, where they are not the pier's.
struct CaseItemIds {
    int name, refer;
    std::array<int, 4> inertia;
    int ordinary, seismic, collision, overload, factor;
    const char* referLabel;
    const char* ordinaryLabel;
    const char* seismicLabel;
    const char* collisionLabel;
    const char* overloadLabel;
};
// The abutment's (248): 1315, 1319, 1085-1088, 1316/1317, 1314, 1781, 1318.
extern const CaseItemIds kAbutmentCaseItemIds;

struct CaseItemVariant {
    CaseKind kind;
    int templateId;
    const char* caption;      // before "-" and the mode word
    std::size_t nameLimit;    // bytes of the Shift-JIS name; 0 for none
    fields::Range factorRange;
    fields::RangeFamily factorFamily;
    const CaseTemplateSet& (*templates)();
    const CaseItemIds* ids = nullptr;  // null: the pier's ids and words
};

const CaseItemVariant& PierCaseItem();
const CaseItemVariant& BeamCaseItem();
const CaseItemVariant& AbutmentCaseItem();

class CalcCaseItemPresenter {
public:
    enum ControlId : int {
        kIdName = 1467,
        kIdPerpendicular = 1041,
        kIdColumn = 2630,
        kIdStability = 2631,
        kIdInertiaNone = 1183,
        kIdInertiaBoth = 1202,
        kIdInertiaLeft = 1248,
        kIdInertiaRight = 1262,
        kIdOrdinary = 1468,
        kIdSeismic = 1469,
        kIdCollision = 1466,
        kIdOverload = 2012,
        kIdEarthPressure = 2248,
        kIdFactor = 1470,
        kIdRefer = 1471,
        kIdSigmaSa = 1177,
    };
    static constexpr std::array<int, 4> kInertiaIds{kIdInertiaNone, kIdInertiaBoth, kIdInertiaLeft, kIdInertiaRight};
    static constexpr const char* kFactorFormat = "%10.2f";

    explicit CalcCaseItemPresenter(const CaseItemVariant& variant);

    const CaseItemVariant& Variant() const { return variant_; }
    bool Has(int controlId) const;
    // The variant's own id of a control named by the pier's id above (the same id for the pier).
    int IdOf(int controlId) const;

    // page: the cap beam's page (0 vertical, 1 horizontal).
    void CopyIn(const CTarvoCalcCaseBase& calcCase, int mode, int page = 0);
    // What the list dialog writes back after OK (the second classification follows the first).
    void CopyOut(CTarvoCalcCaseBase& calcCase) const;

    std::string Caption() const;
    fields::FieldEditor& Fields() { return fields_; }

    // The controls other than the number fields.
    std::string name;
    std::int32_t inertia = 0;
    std::int32_t classification = 0;
    std::int32_t collision = 0;
    std::int32_t overload = 1;
    std::int32_t columnTarget = 1;
    std::int32_t stabilityTarget = 1;
    std::int32_t earthPressure = 1;
    std::int32_t sigmaSa = 0;
    // The numbers behind the fields.
    std::int32_t perpendicularCase = 0;  // 0-based, shown 1-based
    double factor = 1.0;

    int Mode() const { return mode_; }
    // σsa may be changed on the vertical page only.
    bool SigmaSaEnabled() const { return variant_.kind == CaseKind::PierBeam && page_ == 0; }
    // "参照": the template's values taken over (the view then shows them again).
    void TakeTemplate(const CaseTemplate& chosen);
    // OK with the name's text: over the byte limit it is refused with the message (the dialog stays
    // open); else the name takes it.
    bool TakeName(const std::string& text);
    static std::string NameLimitMessage(std::size_t limit);

private:
    const CaseItemVariant& variant_;
    fields::FieldEditor fields_;
    int mode_ = 0;
    int page_ = 0;
};

}  // namespace load_dialogs
