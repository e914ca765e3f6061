#pragma once
// The abutment's side of the input form protocol (common/ui/forms/form_base.h, where the calls, the
// settings exchange and the calculation sequence are described): the context gives the abutment
// document, and a form reaches the document and its model root by name.
//
// A calculation form checks its preconditions in order before it calculates: results that must
// exist (RequireCalcDone) and input that must be present (RequireInput); the first that fails shows
// its message as a warning and the handler ends with nothing changed.

#include <cstdint>
#include <string>

#include "common/ui/forms/form_base.h"

namespace abutment {
class CTamsoloDoc;
class CTarvoACalc;
}  // namespace abutment
namespace report_print {
class DisplayPageDriver;
}

namespace abutment::ui {

// What an abutment form reaches besides its own members.
class FormContext : public forms::FormContextBase {
public:
    virtual CTamsoloDoc& Document() = 0;
    // The level the pile-reaction form (695) serves, as the tab frame chose it with the form: 0 level
    // 1, 1 level 2.
    virtual int PileReactionLevel() { return 0; }
    // The page driver of the report preview (437) of the tab frame's result item; null: none (the
    // preview shows an empty page area).
    virtual report_print::DisplayPageDriver* ReportPane() { return nullptr; }

    // The document operations of the protocol, on the abutment document. The abutment's forms
    // check their preconditions themselves (CFormBase::RequireCalcDone, RequireInput): the model's
    // input check of a calculation is its stability input check, which shows its own message.
    void SetModified() final;
    void ClearCalcDone(std::int32_t mask) final;
    bool CheckCalcPreconditions(int calculationType) final;
};

class CFormBase : public forms::CFormBase {
public:
    CFormBase(int formId, FormContext& context) : forms::CFormBase(formId, context), m_context(context) {}

    // The result "安定計算を行っていません\n先に安定計算を行ってください" asks for.
    static constexpr const char* kNoStabilityMessage = "安定計算を行っていません\n先に安定計算を行ってください";
    static constexpr const char* kNoWallSizeMessage = "竪壁高または竪壁幅が設定されていません";

protected:
    FormContext& Context() { return m_context; }
    CTamsoloDoc& Document();
    CTarvoACalc& Model();

    // A result that must exist: false, after `message` as a warning, when the model's
    // IsCalcDone(mask, anyFoundation) is 0.
    bool RequireCalcDone(std::int32_t mask, std::int32_t anyFoundation, const std::string& message);
    // Input that must be present: false, after `message` as a warning, when `present` is false.
    static bool RequireInput(bool present, const std::string& message);
    // Every stored value within its dialog's range: false, after the message that names those
    // outside, when one is not (no calculation runs on it).
    bool RequireInputWithinDialogs();

private:
    FormContext& m_context;
};

// The long "考慮する"/"考慮しない" the forms show for an on/off option.
const char* ConsiderText(std::int32_t flag);

}  // namespace abutment::ui
