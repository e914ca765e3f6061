#pragma once
// The main window as the input forms meet it, for the headless tests: a document, the scripted
// dialog answers, a count of the updates of the other views and the messages shown.

#include <array>
#include <cstdint>

#include "pier/model/calc_status_bits.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/forms/form_base.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

namespace pier::ui::test {

class FakeFormContext : public FormContext {
public:
    FakeFormContext() : m_messages(recorder) {}
    CVelquinDoc& Document() override { return doc; }
    forms::FormOpener& Opener() override { return opener; }
    void UpdateAllViews() override { ++viewUpdates; }

    CTarvoPCalc& Model() { return doc.GetModel(); }
    // Every result valid and the document unmodified: what a change must clear shows.
    void AllDone() {
        Model().SetCalcDone(CalcBit::All, 1);
        doc.SetModifiedFlag(false);
    }
    // The bits (of those the model keeps a flag for) that are not done.
    std::int32_t ClearedBits() const {
        std::int32_t cleared = 0;
        for (std::int32_t bit = 1; bit <= CalcBit::Cost; bit <<= 1) {
            if (bit == CalcBit::ShoeSeat) continue;
            if (doc.GetModel().IsCalcDone(bit, 0) == 0) cleared |= bit;
        }
        return cleared;
    }

    test_support::GlobalsScope globals;
    CVelquinDoc doc;
    forms::ScriptedOpener opener;
    platform::RecordingMessageService recorder;
    int viewUpdates = 0;

private:
    platform::ScopedMessageService m_messages;
};

// What the model keeps a flag for among the bits of a mask.
inline std::int32_t Flagged(std::int32_t mask) { return mask & ~CalcBit::ShoeSeat & CalcBit::All; }

}  // namespace pier::ui::test
