#pragma once
// The level-2 data forms of the footing, each a read-only sheet embedded over a placeholder of its
// template (../view/embedded_sheets.h) with one page per direction, and "設定(&S)" (1377):
//
//   CFDataFootingEqInfo            456  "上部構造の慣性力データ": the inertia data of the superstructure
//                                       per direction and footing side (CPSheetFootingEQInfoF2 of
//                                       pier/ui/sheets/inertia, over 1221)
//   CFDataFootingLV2FoundReact     682  "基礎反力データ" of a direct foundation, edition index 3
//   CFDataFootingLV2FoundReactH14  793  the same under edition index 4 (both over 1836)
//
// Each keeps what its embedded sheet shows (the inertia sheet's page inputs, the foundation-reaction
// sheets' block of footing_blocks.h) and fills it anew at its first display, at every update and
// after a confirmed settings dialog; its view then has the sheet show it again. A confirmed dialog
// invalidates the level-2 footing and slab results (0x380).

#include <array>
#include <cstdint>

#include "pier/ui/forms/footing/footing_blocks.h"
#include "pier/ui/forms/form_base.h"

namespace pier::ui {

class CFDataFootingEqInfo : public CFormBase {
public:
    static constexpr int kFormId = 456;
    static constexpr int kSettingsButton = 1377;
    static constexpr int kSheetPlaceholder = 1221;
    static constexpr std::int32_t kClearMask = 0x380;

    explicit CFDataFootingEqInfo(FormContext& context) : CFormBase(kFormId, context) {}
    void OnInitialUpdate() override;
    void OnUpdate() override;
    // The form shows nothing but its sheet.
    void Display() override {}
    // The settings sheet on both directions' records; on OK both records of each direction go back
    // (the second side takes the first side's load case), the level-1 shear checks that take their
    // bars from the level-2 checks run again while their results are valid, and the pages are
    // filled again.
    void OnSettings();

    // What the pages of the embedded sheet show, per direction.
    const std::array<InertiaPageInputs, 2>& Pages() const { return m_pages; }

private:
    // Every page: both records and how they are shown (the flags of the foundation and the options).
    void Fill(std::array<InertiaPageInputs, 2>& pages);

    std::array<InertiaPageInputs, 2> m_pages;
};

// The two foundation-reaction forms differ only in their sheets and dialogs.
class CFootingFoundReactForm : public CFormBase {
public:
    static constexpr int kSettingsButton = 1377;
    static constexpr int kSheetPlaceholder = 1836;
    static constexpr std::int32_t kClearMask = 0x380;

    void OnInitialUpdate() override;
    void OnUpdate() override { Fill(m_sheet, 0); }
    void Display() override {}
    // The dialog on clones of the level-2 cases (not shown when a case cannot be cloned); on OK the
    // model's cases of both directions become the dialog's case objects, in their order.
    void OnSettings();

    // The embedded sheet and its pages.
    const forms::DialogKey& DisplaySheet() const { return m_display; }
    FoundReactionSheetBlock& Sheet() { return m_sheet; }

protected:
    CFootingFoundReactForm(int formId, FormContext& context, const forms::DialogKey& display, const forms::DialogKey& dialog)
        : CFormBase(formId, context), m_display(display), m_dialog(dialog) {}

private:
    // Each page: its caption, direction, editable flag and a clone of every level-2 case of the
    // direction, in order; false, and the fill stopped there, when a case or its clone is missing.
    bool Fill(FoundReactionSheetBlock& block, std::int32_t editable);

    forms::DialogKey m_display;
    forms::DialogKey m_dialog;
    FoundReactionSheetBlock m_sheet;
};

class CFDataFootingLV2FoundReact : public CFootingFoundReactForm {
public:
    static constexpr int kFormId = 682;
    explicit CFDataFootingLV2FoundReact(FormContext& context)
        : CFootingFoundReactForm(kFormId, context, kFoundReactDisplay, kFoundReactDialog) {}
};

class CFDataFootingLV2FoundReactH14 : public CFootingFoundReactForm {
public:
    static constexpr int kFormId = 793;
    explicit CFDataFootingLV2FoundReactH14(FormContext& context)
        : CFootingFoundReactForm(kFormId, context, kFoundReactH14Display, kFoundReactH14Dialog) {}
};

}  // namespace pier::ui
