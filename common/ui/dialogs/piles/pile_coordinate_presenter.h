#pragma once
// What the row dialog "杭の座標/斜角の設定" (250) decides: the coordinate (within the footing's base,
// −W/2 to W/2, "%10.3f") and the inclination (−45 to 45 degrees, "%10.1f") of one pile row, each
// held apart until it passes its range (family B: "-5.000 から 5.000 の範囲で入力してください"), the
// heading with the direction, the row and its pile count, and the note on the coordinate's sign.
// OK checks the pending field; Cancel closes at once.
//
// The abutment's dialog (template 242) is the same with the inclination's edit 1775.
//
// Opener contract (the pile arrangement dialog): CopyIn(the grid row's PileRowEdit); run; on OK
// ApplyRowEdit(Result()).

#include "common/ui/dialogs/piles/pile_arrangement_presenter.h"
#include "common/ui/fields/field_editor.h"

#include <string>

namespace piles {

// What differs between the programs' dialogs: the template and the id of the inclination's edit.
struct PileCoordinateTable {
    int templateId;
    int inclinationId;
};
inline constexpr PileCoordinateTable kPierPileCoordinate{250, 1414};
inline constexpr PileCoordinateTable kAbutmentPileCoordinate{242, 1775};

class PileCoordinatePresenter {
public:
    // The pier's ids; the inclination's edit of a dialog is Table().inclinationId.
    enum ControlId : int {
        kIdHeading = 1412,
        kIdCoordinate = 1413,
        kIdInclination = 1414,
        kIdNote = 1415,
    };
    static constexpr int kTemplateId = 250;
    static constexpr const char* kCaption = "杭の座標/斜角の設定";
    // The inclination's range (degrees); the coordinate's is the footing's base, −W/2 to W/2.
    static constexpr fields::Range kInclinationRange{-45.0, 45.0, fields::kBothClosed};
    static constexpr const char* kInclinationNote = "※傾斜角は反時計回りを＋とします。";

    explicit PileCoordinatePresenter(const PileCoordinateTable& table = kPierPileCoordinate);
    const PileCoordinateTable& Table() const { return *table_; }

    void CopyIn(const PileRowEdit& row);
    fields::FieldEditor& Fields() { return fields_; }

    // "橋軸方向 : 杭列 2 列 : 杭本数 3 本".
    std::string Heading() const;
    // Where the coordinate counts from, by the direction.
    std::string Note() const;
    PileRowEdit Result() const { return row_; }

private:
    const PileCoordinateTable* table_;
    fields::FieldEditor fields_;
    PileRowEdit row_;
};

}  // namespace piles
