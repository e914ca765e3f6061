#pragma once
// What the form dialog of an arbitrary load decides ("荷重形態の設定", 272): the load form (six radios
// under clickable pictures) and the values of that form in up to five rows, each a caption, an edit
// and a unit. The rows share the load's six value slots, so values carry over when the form changes
// (the load of 鉛直集中 stays the load of 水平集中, its Ｙ stays Ｙ):
//
//   form          row 1      row 2      row 3      row 4      row 5
//   0 鉛直集中    Ｘ slot 3  Ｙ slot 4  Ｖ slot 0
//   1 水平集中    Ｙ slot 4  Ｈ slot 0
//   2 ﾓｰﾒﾝﾄ集中   Ｘ slot 3  Ｙ slot 4  Ｍ slot 0
//   3 水平分布    Ｙ1 slot 3 Ｙ2 slot 4 Ｗ1 slot 1 Ｗ2 slot 2
//   4 鉛直分布-1  Ｘ slot 5  Ｙ1 slot 3 Ｙ2 slot 4 Ｗ1 slot 1 Ｗ2 slot 2
//   5 鉛直分布-2  Ｘ1 slot 3 Ｘ2 slot 4 Ｗ1 slot 1 Ｗ2 slot 2
//
// Every value is checked when its field is left and on OK (closed bounds, " から "): positions
// −1000 to 1000 m ("%10.3f"), Ｙ2 and Ｘ2 0 to 1000 m, loads −1000000 to 1000000 in "%10.1f" (SI) or
// "%10.2f" (gravitational units) for Ｖ, Ｈ, Ｍ and "%10.2f" or "%10.3f" for Ｗ1, Ｗ2. The form changes
// only once the pending field has passed: a refused value keeps the form, its rows and its radio.
//
// Opener contract (the settings dialog): CopyIn(copy of its load); run; on OK Result() holds the
// form and the values.

#include "common/model/loads/anyload_form_rows.h"
#include "common/model/loads/anyload_info.h"
#include "common/ui/fields/field_editor.h"

#include <array>
#include <cstdint>
#include <string>

namespace load_dialogs {

class AnyloadFormPresenter {
public:
    static constexpr int kTemplateId = 272;
    static constexpr const char* kCaption = "荷重形態の設定";
    static constexpr int kRows = anyload_rows::kRows;
    // The pier's ids (anyload_ids.h holds both programs').
    static constexpr std::array<int, 6> kFormRadioIds{1184, 1203, 1240, 1260, 1266, 1267};
    static constexpr std::array<int, 6> kFormPictureIds{1502, 1503, 1504, 1505, 1506, 1507};
    static constexpr std::array<int, kRows> kEditIds{1508, 1509, 1510, 1511, 1523};
    static constexpr std::array<int, kRows> kCaptionIds{1516, 1517, 1518, 1519, 1521};
    static constexpr std::array<int, kRows> kUnitIds{1512, 1513, 1514, 1515, 1524};
    static constexpr int kIdLargePicture = 1520;
    static constexpr int kIdDescription = 1522;

    // unitSystem: nonzero SI. abutmentWords: the descriptions name the wall.
    explicit AnyloadFormPresenter(std::int32_t unitSystem, int abutmentWords = 0);

    void CopyIn(const CAnyloadInfo& load);
    // The load with the form and the values of the rows in use.
    CAnyloadInfo Result() const;
    fields::FieldEditor& Fields() { return fields_; }

    // The dialog opens on the load's form: the rows laid out and shown.
    void Open();
    // A radio or picture: reads back and checks the pending field; on failure false and nothing
    // changes. Otherwise the rows of the new form are laid out (captions, units, values shown) and
    // the form is current.
    bool SwitchForm(int form);
    int Form() const { return form_; }
    int AbutmentWords() const { return abutmentWords_; }

    bool RowShown(int row) const;
    const char* RowCaption(int row) const;
    // The unit in caption markup ("kN/@RU[m][2]").
    std::string RowUnit(int row) const;
    const char* Description() const;
    // Pictures 314, 310, 311, 312, 313, 309 of the forms 0 to 5.
    int LargePictureId() const;

    // The value slot of a row in a form (-1 for a hidden row); the check of a row's field.
    static int SlotOf(int form, int row);

private:
    using Quantity = anyload_rows::Quantity;
    using Row = anyload_rows::Row;
    static const Row& RowOf(int form, int row);
    std::string FormatOf(Quantity quantity) const;
    void LayOutRows();
    void StoreRows();

    std::int32_t unitSystem_;
    int abutmentWords_;
    CAnyloadInfo load_;
    int form_ = 0;
    std::array<double, kRows> rows_{};
    fields::FieldEditor fields_;
};

}  // namespace load_dialogs
