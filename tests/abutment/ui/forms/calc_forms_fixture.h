#pragma once
// What the tests of the abutment's calculation and settings forms share: a form context on a new
// document with a scripted dialog opener and a message recorder, and the program's globals kept
// for the test.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/ui/forms/form_base.h"
#include "common/ui/forms/form_opener.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

namespace abutment::ui::calc_forms_test {

class CalcFormsContext : public FormContext {
public:
    CalcFormsContext() : m_messages(recorder) {}
    CTamsoloDoc& Document() override { return doc; }
    forms::FormOpener& Opener() override { return opener; }
    void UpdateAllViews() override { ++viewUpdates; }

    CTarvoACalc& Model() { return doc.GetModel(); }
    // The texts of the messages shown, in order.
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& shown : recorder.Shown()) out.push_back(shown.text);
        return out;
    }

    test_support::GlobalsScope globals;
    CTamsoloDoc doc;
    forms::ScriptedOpener opener;
    platform::RecordingMessageService recorder;
    int viewUpdates = 0;

private:
    platform::ScopedMessageService m_messages;
};

}  // namespace abutment::ui::calc_forms_test
