#pragma once
// A fake main window for the abutment's forms: the document, a scripted dialog opener, a message
// recorder, the count of other-view updates, and post-load calculations that count the pile
// drawings the forms ask for.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/forms/form_base.h"
#include "common/ui/forms/form_opener.h"
#include "platform/core/message_service.h"
#include "support/abutment_result_bits.h"
#include "support/globals_scope.h"

namespace abutment::ui::test {

class CountingPostLoad : public PostLoadCalculations {
public:
    void RebuildSafetyCaseFlags(CTarvoACalc&) override {}
    void RefreshSafetyResultForces(CTarvoACalc&) override {}
    void BuildPileDrawElements(CTarvoACalc&) override { ++pileDrawings; }
    void UpdateEarthPressCoefficients(CTarvoACalc&, int) override {}
    int pileDrawings = 0;
};

class TamsoloFormContext : public FormContext {
public:
    TamsoloFormContext() : m_messages(recorder) { doc.GetModel().SetPostLoadCalculations(&postLoad); }
    CTamsoloDoc& Document() override { return doc; }
    forms::FormOpener& Opener() override { return opener; }
    void UpdateAllViews() override { ++viewUpdates; }
    CTarvoACalc& Model() { return doc.GetModel(); }

    // Every result valid, then what an edit cleared.
    void AllDone() { Model().SetCalcDone(test_support::kAbutmentResultBits, 1); }
    std::int32_t ClearedBits() const {
        return test_support::kAbutmentResultBits & ~test_support::ValidAbutmentResults(doc.GetModel());
    }

    test_support::GlobalsScope globals;
    CountingPostLoad postLoad;
    CTamsoloDoc doc;
    forms::ScriptedOpener opener;
    platform::RecordingMessageService recorder;
    int viewUpdates = 0;

private:
    platform::ScopedMessageService m_messages;
};

}  // namespace abutment::ui::test
