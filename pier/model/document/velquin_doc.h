#pragma once
// The pier document: the file header, the model root, and the little state that the main window,
// the forms and the report share (the output mode, the forms' remembered variants, the result
// items). The toolkit's document wraps it; everything here runs without a display.

#include "common/model/document/stored_values_digest.h"
#include "common/model/document/zwid_info.h"
#include "pier/model/document/footing_recheck.h"
#include "pier/model/tarvo_pcalc.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class Archive;
}

class CShearCalcCheckRoot;

namespace pier {

// One result-tree item of the report: its first int is 1 while the item's results exist.
struct CDisplayItemRecord {
    std::int32_t m_nAvailable = 0;
    std::int32_t m_nSecond = 0;
};

class CVelquinDoc {
public:
    static constexpr std::size_t kDisplayItemCount = 63;
    // Output modes: ordinary work and the print preview, printing, one report section on screen.
    static constexpr std::int32_t kOutputNormal = 0, kOutputPrinting = 1, kOutputResultPane = 2;

    CVelquinDoc();
    ~CVelquinDoc();
    CVelquinDoc(const CVelquinDoc&) = delete;
    CVelquinDoc& operator=(const CVelquinDoc&) = delete;

    // A new document: the header keeps its format name and codes but loses its title, the model
    // takes a new document's values, the remembered form variants are forgotten.
    void OnNewDocument();

    // Storing: the header as version 4.11, then the model root. Loading: the header is checked
    // (a foreign or newer document is refused with its message, as a ReportedArchiveException),
    // then a newly reset model root reads the rest. Only a document read to its end replaces the
    // header and model held; on any failure they stay as they were, and so do the unit-system,
    // edition and gravity globals. The exception is passed on.
    void Serialize(platform::Archive& ar);

    // The footing calculations and the dialog that the check after loading uses; the model root
    // (this one and every one a load or a new document makes) runs its calculations through it too.
    // The caller keeps it alive while it is set. Null (the default): nothing is recalculated.
    void SetFootingRecheck(FootingRecheck* recheck);
    // Runs after a document is read. Before 3.00 the level-2 footing shear checks are rerun and the
    // level-2 bending forces recomputed; then, unless the document's check state says the user has
    // confirmed it before, the footing shear cases whose check target, shear span or Ss changed under
    // today's rules are listed, and on the user's go-ahead rechecked (the state then becomes 3).
    void CheckOldFileResults(const CZWIDInfo& loaded);
    // Fills the list with the changed cases; 1 when the user confirmed their recalculation, 0 when
    // nothing changed (check-state bit 0 set), the user declined, or a force calculation failed.
    int FindChangedShearCases(CShearCalcCheckRoot& list);

    const CZWIDInfo& GetHeader() const { return m_header; }
    CZWIDInfo& GetHeader() { return m_header; }
    // The model root; a load or a new document replaces it, so hold no reference across those.
    CTarvoPCalc& GetModel() { return *m_model; }
    const CTarvoPCalc& GetModel() const { return *m_model; }

    // The modified flag; the listener hears every change of it (the window's title follows it).
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified);
    void SetModified() { SetModifiedFlag(true); }
    void SetModifiedListener(std::function<void(bool)> listener) { m_modifiedListener = std::move(listener); }

    // Returns the mode it replaces.
    std::int32_t SetOutputMode(std::int32_t mode);
    std::int32_t GetOutputMode() const { return m_nOutputMode; }
    // 1 detailed, 0 summary print of the chapter (0..10); always 1 while a report section is on
    // screen.
    std::int32_t IsDetailedPrint(int chapter) const;
    // How the stability result `index` of the direction prints: 0 not printed, 1 short form, 2 in
    // full; always 2 while a report section is on screen; 0 for a result that does not exist (it is
    // only looked up, never made).
    std::int32_t GetSafetyResultPrintState(int direction, int index) const;

    // The variants of three option-dependent input forms that the tab frame last opened; -1 none.
    void ResetFormMemory() { m_formMemory.fill(-1); }
    std::array<std::int32_t, 3>& FormMemory() { return m_formMemory; }
    // The model as the forces of the pile foundation were last prepared for the form that shows the
    // pile reactions, by level (0 level 1, 1 level 2): the form prepares them again only when a
    // stored value has changed since. Forgotten when another document is made or read.
    document_digest::DerivedValuesMark& PileForcesMark(int level) { return m_pileForcesMarks[level != 0 ? 1 : 0]; }

    std::array<CDisplayItemRecord, kDisplayItemCount>& DisplayItems() { return m_displayItems; }
    const std::array<CDisplayItemRecord, kDisplayItemCount>& DisplayItems() const { return m_displayItems; }

    // Set by the main frame before the structure overview redraws; that view resets it to 0.
    std::int32_t m_nStructViewRequest = 2;
    // 1 while the main frame creates the structure overview.
    std::int32_t m_nStructViewCreating = 0;
    // What the step earth-pressure form shows: the earthquake level (0, 1) and the member (-1 none,
    // 1 column, 3 stability and footing).
    std::int32_t m_nStepPressureLevel = 0;
    std::int32_t m_nStepPressureMember = -1;

private:
    void Load(platform::Archive& ar);

    CZWIDInfo m_header{kPierDocumentFormat};
    std::unique_ptr<CTarvoPCalc> m_model;
    std::array<std::int32_t, 3> m_formMemory{-1, -1, -1};
    std::array<document_digest::DerivedValuesMark, 2> m_pileForcesMarks{};
    std::array<CDisplayItemRecord, kDisplayItemCount> m_displayItems{};
    std::int32_t m_nOutputMode = kOutputNormal;
    bool m_bModified = false;
    std::function<void(bool)> m_modifiedListener;
    FootingRecheck* m_recheck = nullptr;
};

}  // namespace pier
