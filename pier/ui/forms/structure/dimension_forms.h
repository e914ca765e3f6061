#pragma once
// The forms under "躯体の構造寸法": the column centre, the cap beam and column (solid and hollow
// column), the footing (one step and two steps). They show the dimensions of the model ("%10.3f",
// metres) and open the dimension dialogs, which edit the model while they are open so that the
// structure overview follows every change: after OK the form marks the document modified, clears the
// results that depend on the dimensions and redisplays; after Cancel it puts its backup back.
//
// Each form redisplays on an update of the document only while the document's remembered variant of
// its tree item is reset (-1).

#include <array>

#include "pier/ui/forms/form_base.h"

namespace pier::ui {

// Everything but the cap beam (0x1, 0x2) and the bridge seat (0x1000).
inline constexpr int kCenterFootingClearMask = 0x6FFC;
inline constexpr int kBeamColumnClearMask = 0x7FFF;


class DimensionFormBase : public CFormBase {
public:
    void OnUpdate() override;

protected:
    // slot: the remembered variant of the tree item (0 column centre, 1 beam and column, 2 footing).
    DimensionFormBase(int formId, FormContext& context, int slot) : CFormBase(formId, context), m_slot(slot) {}
    // Runs the dimension dialog on the model (the other views redrawn as it writes). After OK: the
    // document modified, `clearMask` cleared, the footing's check positions to take their sections
    // anew, the form shown again; true. After Cancel the session (which kept the data from before
    // the dialog) puts it back; false.
    template <class Session>
    bool RunDimensionDialog(const forms::DialogKey& dialog, int clearMask);

private:
    int m_slot;
};

// CFDataBodyStructPos (form 324, "柱中心位置").
class CFDataBodyStructPos : public DimensionFormBase {
public:
    static constexpr int kFormId = 324;
    static constexpr int kSettingsButton = 1456, kX = 1531, kY = 1535;

    explicit CFDataBodyStructPos(FormContext& context) : DimensionFormBase(kFormId, context, 0) {}
    void Display() override;
    void OnSettings();
};

// One row of a dimension table: its label, value and unit controls.
struct DimensionRow {
    int label, value, unit;
};

// The cap beam and column rows that the solid and the hollow column forms share: three columns of
// four rows (heights, bridge-axis widths, widths across it), labelled by the beam top, the symmetry
// and the section; a row that does not apply is hidden.
inline constexpr std::array<DimensionRow, 12> kBeamColumnRows{{{1576, 1163, 1581},
                                                               {1577, 1542, 1582},
                                                               {1158, 1544, 1174},
                                                               {1152, 1550, 1169},
                                                               {1074, 1561, 1077},
                                                               {1078, 1563, 1080},
                                                               {1081, 1565, 1083},
                                                               {1567, 1536, 1586},
                                                               {1084, 1574, 1086},
                                                               {1087, 1575, 1090},
                                                               {1091, 1580, 1093},
                                                               {1089, 1585, 1094}}};
// The hollow part's rows of the hollow column form.
inline constexpr std::array<DimensionRow, 10> kHollowRows{{{1108, 1166, 1110},
                                                           {1111, 1168, 1114},
                                                           {1578, 1171, 1583},
                                                           {1579, 1173, 1584},
                                                           {1115, 1572, 1123},
                                                           {1117, 1588, 1125},
                                                           {1127, 1601, 1132},
                                                           {1140, 1603, 1148},
                                                           {1150, 1605, 1097},
                                                           {1156, 1607, 1176}}};

// The beam-and-column forms (solid 325, hollow 455): the rows, and the dialog of the beam.
class BeamColumnDimensionForm : public DimensionFormBase {
public:
    static constexpr int kSettingsButton = 1456;
    void Display() override;
    void OnSettings();

protected:
    BeamColumnDimensionForm(int formId, FormContext& context, bool hollowPart, bool trimmed)
        : DimensionFormBase(formId, context, 1), m_hollowPart(hollowPart), m_trimmed(trimmed) {}

private:
    void ShowRow(const DimensionRow& row, const char* label, double value);
    void HideRow(const DimensionRow& row);

    bool m_hollowPart;
    bool m_trimmed;
};

// CFDataBodyStructColumn (form 325, "梁・柱部の構造寸法" of a solid column).
class CFDataBodyStructColumn : public BeamColumnDimensionForm {
public:
    static constexpr int kFormId = 325;
    explicit CFDataBodyStructColumn(FormContext& context) : BeamColumnDimensionForm(kFormId, context, false, false) {}
};

// CFDataStructColumn2 (form 455, "梁・柱部の構造寸法" of a hollow column).
class CFDataStructColumn2 : public BeamColumnDimensionForm {
public:
    static constexpr int kFormId = 455;
    explicit CFDataStructColumn2(FormContext& context) : BeamColumnDimensionForm(kFormId, context, true, true) {}
};

// The footing forms (one step 326, two steps 344).
class FootingDimensionForm : public DimensionFormBase {
public:
    static constexpr int kSettingsButton = 1456;
    void OnSettings();

protected:
    FootingDimensionForm(int formId, FormContext& context, const forms::DialogKey& dialog)
        : DimensionFormBase(formId, context, 2), m_dialog(dialog) {}

private:
    forms::DialogKey m_dialog;
};

// Which value of the footing-shape block a field shows.
struct FootingField {
    int control;
    const char* label;
    int profile;  // 0 top profile, 1 underside profile, -1 the width LF
    int index;    // in the profile
};

// CFDataBodyStructFooting (form 326, "フーチング部の構造寸法" of a one-step footing): nine fields.
class CFDataBodyStructFooting : public FootingDimensionForm {
public:
    static constexpr int kFormId = 326;
    static const std::array<FootingField, 9>& Fields();
    explicit CFDataBodyStructFooting(FormContext& context);
    void Display() override;
};

// CFDataStructFooting2 (form 344, "フーチング部の構造寸法" of a two-step footing): fifteen fields.
class CFDataStructFooting2 : public FootingDimensionForm {
public:
    static constexpr int kFormId = 344;
    static const std::array<FootingField, 15>& Fields();
    explicit CFDataStructFooting2(FormContext& context);
    void Display() override;
};

}  // namespace pier::ui
