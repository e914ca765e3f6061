#pragma once
// "断面変化位置の設定" (dialog 787): where the bars removed at a section change of the column may end.
// A read-only grid shows the computation of the anchorage position hx per face or direction (before
// edition index 3: the position where the bars are no longer needed, the shear and stress criteria,
// the lap length and the effective depth; from index 3: hx = H·(1 − Myi/(2·MyB)) + D); the user
// adopts an anchorage position of his own in "定着位置 hx" (1701), sees the distance left to the
// beam bottom (1709), and confirms in dialog 788 ("定着位置決定の確認").
//
// Opener contract (the section-change wizard of the column bending check):
//  - CopyIn(input, change record): the record's computed values fill the grid; its adopted anchorage
//    position (m_dValue1) is the value shown in 1701.
//  - SetConfirmRunner: how dialog 788 is run (the view sets the real one; tests a stand-in).
//  - wxID_OK: the record's adopted anchorage position is the confirmed one and SectionChangeHeight()
//    the height at which the new section starts; wxID_CANCEL with BackToRebar(): back to the rebar
//    setting of this change; wxID_CANCEL without it: the change is abandoned.
//
// The change record's fields (pier/model/column/positions/column_change_info.h): m_nWord1 the
// governing face, m_dValue0 the adopted ho, m_nChangeType the joint type per face, m_nFaceActive the
// criterion per face (set: ho' governs, clear: ho"), m_dValues[k - 1] value set k, m_dValues[10] the
// computed hx, m_dValue1 the adopted anchorage position.

#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/fields/field_editor.h"

#include <functional>
#include <string>

namespace anchorage {
class AnchorPositionPresenter;
}

namespace pier {

class CColumnChangeInfo;

class SectionChangePositionPresenter {
public:
    static constexpr int kTemplateId = 787;
    static constexpr const char* kCaption = "断面変化位置の設定";
    static constexpr int kIdGrid = 1525;
    static constexpr int kIdPosition = 1701;
    static constexpr int kIdRemaining = 1709;
    static constexpr int kIdBackToRebar = 1121;
    static constexpr const char* kBackToRebarLabel = "配筋設定に戻る";
    static constexpr const char* kPositionLabel = "定着位置";
    static constexpr const char* kRemainingLabel = "定着位置～梁下端 残り距離";
    static constexpr const char* kCancelLabel = "ｷｬﾝｾﾙ";
    static constexpr const char* kAtOrBelowPrevious = "断面変化位置が前回断面変化位置(%s m)以下となっています";
    static constexpr const char* kAtOrBelowBase = "断面変化位置が柱基部以下となっています";

    struct Input {
        bool fourFaces = true;         // rectangle or rounded rectangle with four faces
        bool startEndMerged = false;   // faces 0 and 1 designed as one
        bool leftRightMerged = false;  // faces 2 and 3 designed as one
        int edition = 4;               // design-standard edition index 0..4
        bool extendedTable = false;    // editions 0..2: the rows of the second shear criterion
        int positionRule = 0;          // 1: the change lies where back-calculated from the anchorage
        double lapFactor = 0.0;        // lap length in bar diameters, for the row label
        double previousPosition = 0.0; // m above the column base; 0 for the first change
        double previousAnchorage = 0.0;
        double previousOffset = 0.0;
        double beamBottom = 0.0;       // height of the cap beam's underside above the column base
        int unitSystem = 1;            // 1 SI: moments in kN･m ("%20.1f"), else tf･m ("%20.2f")
    };
    using ConfirmRunner = std::function<bool(anchorage::AnchorPositionPresenter&)>;

    SectionChangePositionPresenter();
    SectionChangePositionPresenter(const SectionChangePositionPresenter&) = delete;
    SectionChangePositionPresenter& operator=(const SectionChangePositionPresenter&) = delete;

    void CopyIn(const Input& input, CColumnChangeInfo& record);
    void SetConfirmRunner(ConfirmRunner runner) { runConfirm_ = std::move(runner); }
    fields::FieldEditor& Fields() { return fields_; }

    // The adopted hx must lie in (LowerBound(), beam bottom), both open.
    double LowerBound() const { return lower_; }
    double Adopted() const { return adopted_; }
    std::string RemainingDistanceText() const;

    // The read-only grid as it is built when the dialog opens (current cell row 1, column 4).
    editgrid::StyledLayout Grid() const;

    // OK: the typed hx checked, the section-change height against the previous change, then dialog
    // 788; true when it was confirmed (the record then holds the adopted position).
    bool OnOk();
    double SectionChangeHeight() const;
    void OnBackToRebar() { backToRebar_ = true; }
    bool BackToRebar() const { return backToRebar_; }

private:
    struct Column {
        int face;
        const char* header;
    };
    std::vector<Column> ValueColumns() const;
    void AddValueRows(editgrid::StyledLayout& grid, int col, int face) const;

    Input input_;
    CColumnChangeInfo* record_ = nullptr;  // not owned
    double adopted_ = 0.0;
    double lower_ = 0.0;
    bool backToRebar_ = false;
    ConfirmRunner runConfirm_;
    fields::FieldEditor fields_;
};

}  // namespace pier
