#pragma once
// The abutment program running as the user starts it, on a new document: SetUp starts it with the
// numbers read and written in the C form, TearDown drops the test's edits (closing asks nothing about
// them) and closes the main window. The program-wide globals are put back after each test. A test that
// starts the program itself overrides SetUp and calls StartTamsolo.

#include <gtest/gtest.h>
#include <wx/weakref.h>

#include "abutment/app/main_frame.h"
#include "support/globals_scope.h"

namespace abutment {
class CTamsoloDoc;
class CTarvoACalc;
}  // namespace abutment

namespace abutment_gui_test {

class RunningTamsolo : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program started without a document argument and its first events handled.
    void StartTamsolo();
    // The modified marks cleared, the main window closed and its closing handled.
    void CloseTamsolo();

    abutment::CTamsoloDoc& Doc();
    abutment::CTarvoACalc& Model();

    test_support::GlobalsScope globals_;
    wxWeakRef<abutment::CMainFrame> frame_;
};

}  // namespace abutment_gui_test
