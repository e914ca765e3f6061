#pragma once
// The abutment document: the file header, the model root, and the little state that the main
// window, the result forms and the report share (the result forms' selections, the structure
// view's request, the output mode, the earth-pressure form's state). The toolkit's document wraps
// it; everything here runs without a display.

#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/document/stored_values_digest.h"
#include "common/model/document/zwid_info.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class Archive;
}

namespace abutment {

class CTamsoloDoc;

// The part of the footing-shear re-check after reading that needs the calculations and a window:
// the force runs at the wall face, the list of load cases whose check target or shear span changed,
// dialog 474 and the quiet re-runs. The application installs it.
class FootingShearRecheck {
public:
    enum class Outcome {
        NothingChanged,  // no position listed
        Rerun,           // listed, and re-run on "再計算実行"
        Cancelled,       // listed, and the user chose "ｷｬﾝｾﾙ"
        ForceRunFailed,  // a force run failed; nothing re-run
    };
    virtual ~FootingShearRecheck() = default;
    virtual Outcome ListAndRerun(CTamsoloDoc& doc) = 0;
};

class CTamsoloDoc {
public:
    static constexpr int kSelectionCount = 5;
    // Output modes: ordinary work, printing, the preview's page mode.
    static constexpr std::int32_t kOutputNormal = 0, kOutputPrinting = 1, kOutputPreview = 2;

    CTamsoloDoc();
    ~CTamsoloDoc();
    CTamsoloDoc(const CTamsoloDoc&) = delete;
    CTamsoloDoc& operator=(const CTamsoloDoc&) = delete;

    // A new document: the header keeps its format name and codes but loses its title, the model
    // takes a new document's values (the globals follow its options), the selections are forgotten.
    void OnNewDocument();

    // Storing: the header as version 4.06, then the model root. Loading: the header is checked (a
    // foreign or newer document is refused with its message, as a ReportedArchiveException), then a
    // newly reset model root reads the rest, so nothing of the document held before leaks into
    // members an older file lacks. Only a document read to its end replaces the header and model
    // held; on any failure they stay as they were, and so do the unit-system, edition and gravity
    // globals. A document read whose re-check flag is 0 is re-checked (RecheckFootingShear).
    void Serialize(platform::Archive& ar);

    // After reading: reconciles the stored footing shear checks with the current shear-span rule.
    // Nothing to reconcile (X ≠ 0 under an edition before H14, or no footing shear state that the
    // rule touches) sets the flag to 1 silently; otherwise the installed re-check lists and re-runs
    // (flag 1 unless the user cancels). 0 when a force run failed (the flag stays 0), else 1.
    int RecheckFootingShear();

    // The calculations the model root runs after reading, and the re-check's listing and dialog; the
    // caller keeps them alive while set. Null (the default): nothing is recalculated or listed.
    void SetPostLoadCalculations(PostLoadCalculations* calculations);
    void SetFootingShearRecheck(FootingShearRecheck* recheck) { m_recheck = recheck; }

    const CZWIDInfo& GetHeader() const { return m_header; }
    CZWIDInfo& GetHeader() { return m_header; }
    // The model root; reading a document replaces it, so hold no reference across an open.
    CTarvoACalc& GetModel() { return *m_model; }
    const CTarvoACalc& GetModel() const { return *m_model; }

    // The modified flag; the listener hears every change of it (the window's title follows it).
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified);
    void SetModifiedListener(std::function<void(bool)> listener) { m_modifiedListener = std::move(listener); }

    // The cached selections of the result forms; all −1 after every new document and read.
    void ResetSelectionIndices() { m_nSelection.fill(-1); }
    std::array<std::int32_t, kSelectionCount>& SelectionIndices() { return m_nSelection; }
    const std::array<std::int32_t, kSelectionCount>& SelectionIndices() const { return m_nSelection; }

    // Returns the mode it replaces.
    std::int32_t SetOutputMode(std::int32_t mode);
    std::int32_t GetOutputMode() const { return m_nOutputMode; }

    // --- What the report prints (tamsolo_doc_print.cpp). In the preview's page mode every chapter
    // prints in detail and every stability result and switched-on check position prints in full. ---
    // The six design horizontal seismic coefficients of a direction (0 the bridge axis, any other
    // the direction across it), in the pair order of the model.
    void GetSeismicCoefficients(std::array<double, 6>& out, int direction) const;
    // Replaces that direction's six and leaves the other's; the model propagates them.
    void SetSeismicCoefficients(const std::array<double, 6>& in, int direction);
    // 1 when the chapter (0..9) prints in detail ("詳細印刷"), 0 in summary; 0 for another chapter
    // outside the preview.
    std::int32_t IsOutputItemOn(int chapter) const;
    // 0 not printed, 1 summary, 2 detailed; 0 for a result that does not exist.
    std::int32_t GetSafetyResultPrintState(int direction, int index) const;
    // 0 without stability results of the direction; else 1 when one of them prints.
    std::int32_t IsAnySafetyResultPrinted(int direction) const;
    // 1 when the stepped rock faces of the direction are checked: the option "段切り岩盤面の照査"
    // is on, the direction is the step direction and its first stability result records a stepped
    // rock face (a pile result never does).
    std::int32_t HasRockFaceCheck(int direction) const;
    // The first stability result of the direction marked for printing (the last index when none is,
    // −1 without results); 0 in the preview.
    int GetFirstPrintedSafetyResult(int direction) const;
    // kind 0 bending, 1 shear; level1 nonzero the level-1 roots (sections 0..3), else the level-2
    // roots (sections 0..1); side 0 upper, 1 lower bars. 0 for a missing or switched-off position;
    // else 2 in the preview, or its print setting.
    std::int32_t GetCheckPrintState(int kind, int section, int side, std::ptrdiff_t position, int level1) const;
    // 1 when a position of that root prints.
    std::int32_t IsAnyCheckPositionPrintable(int kind, int section, int side, int level1) const;
    // 1 when a position of the kind and level prints in any section and side.
    std::int32_t IsAnyFootingCheckPrintable(int kind, int level1) const;

    // The structure drawing's display request, then the int the structure view reads when it is
    // first shown.
    std::array<std::int32_t, 2> m_nStructView{2, 0};
    // The state the earth-pressure input form keeps.
    std::array<std::int32_t, 3> m_nEarthPressForm{0, -1, 1};

    // The model as the forces of the pile foundation were last prepared for the form that shows the
    // pile reactions, by level (0 level 1, 1 level 2): the form prepares them again only when a
    // stored value has changed since. Forgotten when another document is made or read.
    document_digest::DerivedValuesMark& PileForcesMark(int level) { return m_pileForcesMarks[level != 0 ? 1 : 0]; }

private:
    const CCheckPositionRoot* FindCheckRoot(int kind, int section, int side, int level1) const;
    void Load(platform::Archive& ar);
    std::unique_ptr<CTarvoACalc> NewModel() const;

    CZWIDInfo m_header{kAbutmentDocumentFormat};
    PostLoadCalculations* m_postLoad = nullptr;
    FootingShearRecheck* m_recheck = nullptr;
    std::unique_ptr<CTarvoACalc> m_model;
    std::array<std::int32_t, kSelectionCount> m_nSelection{-1, -1, -1, -1, -1};
    std::int32_t m_nOutputMode = kOutputNormal;
    bool m_bModified = false;
    std::function<void(bool)> m_modifiedListener;
    std::array<document_digest::DerivedValuesMark, 2> m_pileForcesMarks{};
};

}  // namespace abutment
