#pragma once
// What a pier input form reaches when it opens a dialog, standing in for the main window: a
// document, an opener that answers as the test scripts it, and a count of the views' updates.

#include "pier/model/document/velquin_doc.h"
#include "pier/ui/forms/form_base.h"

namespace pier_test {

class StandInFormContext : public pier::ui::FormContext {
public:
    pier::CVelquinDoc& Document() override { return doc; }
    forms::FormOpener& Opener() override { return opener; }
    void UpdateAllViews() override { ++updates; }

    pier::CVelquinDoc doc;
    forms::ScriptedOpener opener;
    int updates = 0;
};

}  // namespace pier_test
