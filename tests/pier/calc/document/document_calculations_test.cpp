// The program's calculations installed on a pier document: an older document opened with them has
// its forces recomputed as the calculation computes them when called by itself.

#include "pier/calc/document/document_calculations.h"

#include "../../model/document/old_document_bytes.h"
#include "pier/calc/stability/stability_forces.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/document/velquin_doc.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <vector>

namespace pier::calc {
namespace {

// A 2.50 document whose direct stability is done, with one bridge-axis load case and one stored
// result per direction.
std::vector<std::uint8_t> OldDocumentWithStability() {
    pier_document_test::OldPierDocument stored(250);
    stored.directStability = 1;
    stored.axisCases = {"常時"};
    stored.stabilityResults = 1;
    return stored.Document();
}

void Open(CVelquinDoc& doc, const std::vector<std::uint8_t>& bytes) {
    platform::Archive ar(bytes);
    doc.Serialize(ar);
}

double SumV(const CForceTableRoot& table) {
    double v = 0.0;
    for (std::ptrdiff_t i = 0; const CForceTableElement* element = table.GetElement(i, true); ++i) v += element->m_dV;
    return v;
}

TEST(DocumentCalculations, ADocumentBefore300HasItsStabilityForcesRecomputedOnOpening) {
    test_support::GlobalsScope restoreGlobals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService use(messages);
    const std::vector<std::uint8_t> bytes = OldDocumentWithStability();

    // The stored result as the file holds it, then recomputed by the calculation called directly.
    CVelquinDoc plain;
    Open(plain, bytes);
    ASSERT_EQ(plain.GetModel().GetSafetyResultCount(0), 1);
    const double stored = SumV(*plain.GetModel().GetSafetyResult(0, 0));
    ASSERT_EQ(CalcStabilityForces(plain.GetModel(), 0), 1);
    const double direct = SumV(*plain.GetModel().GetSafetyResult(0, 0));
    ASSERT_NE(direct, stored);

    DocumentCalculations calculations;
    CVelquinDoc doc;
    doc.SetFootingRecheck(&calculations);
    messages.Clear();
    Open(doc, bytes);
    EXPECT_DOUBLE_EQ(SumV(*doc.GetModel().GetSafetyResult(0, 0)), direct);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST(DocumentCalculations, ADocumentTurnedToADirectFoundationHasItsLevel2CasesBuilt) {
    test_support::GlobalsScope restoreGlobals;
    DocumentCalculations calculations;
    CVelquinDoc doc;
    doc.SetFootingRecheck(&calculations);
    doc.OnNewDocument();  // the new model root takes the calculations too
    CTarvoPCalc& model = doc.GetModel();
    model.SetFoundationType(1);
    model.GetEqCaseRoot().RemoveAll();
    model.SetFoundationType(0);
    for (int direction = 0; direction < 2; ++direction) EXPECT_GT(model.GetEqCaseRoot().GetCaseCount(direction), 0);
}

}  // namespace
}  // namespace pier::calc
