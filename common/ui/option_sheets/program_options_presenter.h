#pragma once
// What the program options sheet ("ｵﾌﾟｼｮﾝ") decides: for the open document, the edition of the
// specifications every check follows, the unit system and the minimum-rebar rule, on two pages of
// radio buttons, "一般" (edition, unit system) and "最小鉄筋量" (the rule). Each value is its radio
// button's position: "昭和５５年５月(&5)" 0 … "平成１４年３月(&1)" 4, "非ＳＩ単位系(&U)" 0 and
// "ＳＩ単位系(&S)" 1 (the unit-system flag), "道路橋示方書(&D)" 0 … "NEXCO(旧日本道路公団)(H9)(&9)" 4.
//
// A click on a radio button marks its page modified, which enables Apply. Apply and OK apply every
// page (all of them, visited or not): each hands the three current values to the opener's apply
// (the main window's ApplyOptions: into the document's option record and the program-wide globals,
// document modified, the program's results cleared (the pier 0xFFF, the abutment 0x7EF), views
// updated) and then clears every page's mark. So
// one OK applies once per page, with the same values, also when nothing was changed; Cancel undoes
// nothing that Apply applied.
//
// Opener contract (the main window's options command): CopyIn(the document's three values); give
// the apply; run; the sheet's result is not used.

#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"

#include <array>
#include <cstdint>
#include <functional>

// The three values the sheet edits; -1 until the opener copies them in.
struct ProgramOptions {
    std::int32_t edition = -1;       // design-standard edition index 0..4
    std::int32_t unitSystem = -1;    // 1 SI
    std::int32_t minRebarRule = -1;  // 0..4
};

struct OptionRadio {
    int id;
    const char* text;
};

// The sheet's texts and ids: the pier's below, the abutment's with its options command
// (abutment/ui/sheets/options).
struct ProgramOptionsLayout {
    const char* caption = "ｵﾌﾟｼｮﾝ";
    int width = 340;
    const char* generalTab = "一般";
    const char* editionGroup = "適用道路橋示方書";
    std::array<OptionRadio, 5> editions{{{1009, "昭和５５年５月(&5)"},
                                         {1012, "平成２年２月(&2)"},
                                         {1016, "平成６年２月(&6)"},
                                         {1021, "平成８年１２月(&8)"},
                                         {1024, "平成１４年３月(&1)"}}};
    const char* unitGroup = "単位系";
    std::array<OptionRadio, 2> unitSystems{{{1063, "非ＳＩ単位系(&U)"}, {1067, "ＳＩ単位系(&S)"}}};
    const char* minRebarTab = "最小鉄筋量";
    std::array<OptionRadio, 5> minRebarRules{{{1016, "道路橋示方書(&D)"},
                                              {1017, "国交省(S55)(&K)"},
                                              {1018, "NEXCO(旧日本道路公団)(S55)(&5)"},
                                              {1019, "NEXCO(旧日本道路公団)(H2)(&2)"},
                                              {1020, "NEXCO(旧日本道路公団)(H9)(&9)"}}};
};

inline constexpr ProgramOptionsLayout kPierProgramOptionsLayout{};

class ProgramOptionsSheetPresenter {
public:
    static constexpr std::int32_t kPierClearMask = 0xFFF;
    static constexpr int kGeneralPage = 0;
    static constexpr int kMinRebarPage = 1;
    using Apply = std::function<void(const ProgramOptions&)>;

    // A page of radio buttons: no fields; its OnApply hands the values to the opener.
    class Page : public fields::PageLogic {
    public:
        explicit Page(ProgramOptionsSheetPresenter& sheet) : sheet_(sheet) {}
        fields::FieldEditor& Fields() override { return fields_; }
        bool OnApply() override;

    private:
        ProgramOptionsSheetPresenter& sheet_;
        fields::FieldEditor fields_;
    };

    explicit ProgramOptionsSheetPresenter(const ProgramOptionsLayout& layout = kPierProgramOptionsLayout);
    ProgramOptionsSheetPresenter(const ProgramOptionsSheetPresenter&) = delete;
    ProgramOptionsSheetPresenter& operator=(const ProgramOptionsSheetPresenter&) = delete;

    const ProgramOptionsLayout& Layout() const { return layout_; }
    Page& GetPage(int index) { return pages_.at(index != 0 ? 1 : 0); }
    fields::EditSheet& Sheet() { return sheet_; }

    void CopyIn(const ProgramOptions& values) { values_ = values; }
    void SetApply(Apply apply) { apply_ = std::move(apply); }
    const ProgramOptions& Values() const { return values_; }

    // The user's radio clicks: the value, and the page's modified mark.
    void SelectEdition(int index);
    void SelectUnitSystem(int index);
    void SelectMinRebarRule(int index);

private:
    // A page applied (the pages' message 1033): the values to the opener (1034), then no page is
    // marked any more.
    void OnPageApplied();

    const ProgramOptionsLayout& layout_;
    ProgramOptions values_;
    Apply apply_;
    std::array<Page, 2> pages_;
    fields::EditSheet sheet_;
};
