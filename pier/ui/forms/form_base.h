#pragma once
// The pier's side of the input form protocol (common/ui/forms/form_base.h, where the calls, the
// settings exchange and the calculation sequence are described): the context gives the pier
// document, and a form reaches the document and its model root by name.

#include "common/ui/forms/form_base.h"
#include "pier/ui/forms/form_display.h"

namespace pier {
class CTarvoPCalc;
class CVelquinDoc;
}  // namespace pier

namespace pier::ui {

// What a pier form reaches besides its own members.
class FormContext : public forms::FormContextBase {
public:
    virtual CVelquinDoc& Document() = 0;

    // The document operations of the protocol, on the pier document.
    void SetModified() final;
    void ClearCalcDone(std::int32_t mask) final;
    bool CheckCalcPreconditions(int calculationType) final;
};

class CFormBase : public forms::CFormBase {
public:
    CFormBase(int formId, FormContext& context) : forms::CFormBase(formId, context), m_context(context) {}

protected:
    FormContext& Context() { return m_context; }
    CVelquinDoc& Document();
    CTarvoPCalc& Model();

private:
    FormContext& m_context;
};

}  // namespace pier::ui
