// The pile-foundation program's document as the import reads it: a new document with the program's
// settings, its stream in the layout's order, its options applied when read, and a print order
// longer than the document can hold refused.

#include "common/model/globals.h"
#include "common/pile/catalogue/pile_product_table_scope.h"
#include "common/pile/import/zw_pile_calc.h"
#include "common/pile/model/model_stream_writer.h"
#include "common/pile/si_with_steel_bars.h"
#include "platform/core/cp932.h"
#include "support/le_bytes.h"
#include "support/pile_document_reading.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zw_pile_calc_test {

using test_support::LeBytes;

class PileDocument : public pile_test::SIWithSteelBars {
protected:
    test_support::PileDocumentReadingScope pileDocument;
};

TEST_F(PileDocument, ANewDocumentHoldsTheProgramsSettingsAndAppliesItsDefaultOptions) {
    g_UnitSystem = 0;
    g_CodeEdition = 2;
    g_Gravity = 9.8;
    g_pileAnalysisKind = -1;
    CZWPileCalc document;
    EXPECT_EQ(g_UnitSystem, 1);
    EXPECT_EQ(g_CodeEdition, 4);
    EXPECT_EQ(g_Gravity, 9.80665);
    EXPECT_EQ(g_pileAnalysisKind, 1);
    EXPECT_EQ(document.m_nVersion, 100);
    const CSafetyPileInfo& model = document.m_model;
    EXPECT_EQ(model.m_considerSoilReduction, 1);
    EXPECT_EQ(model.m_joint.m_nJointValue1, 2);
    EXPECT_EQ(model.m_level2SettingsA[0], 0);
    EXPECT_EQ(model.m_level2SettingsG[4], 1);
    EXPECT_EQ(model.GetArrangementValue0(), 1.0);
    EXPECT_EQ(model.GetArrangementValue1(), 1.0);
    EXPECT_EQ(model.m_spacingLimit.m_dValues[CLV2PileDistancePrasticLimit::kPlasticityRatio], 4.0);
    EXPECT_EQ(document.m_directionNames[1], "橋軸直角方向");
    EXPECT_EQ(document.m_sideNames[3], "右側");
    EXPECT_TRUE(document.m_pageFormat.GetContentsLevels().empty());
    EXPECT_EQ(document.m_nPrintHead, -1);
}

// Options, names, factor and setting, the model, the page format, the print-order head, the count
// 11 and the eleven records of six ints.
// A count above 11 is followed by 11 records only.
LeBytes DocumentBytes(CZWPileCalc& document, std::int32_t printOrderCount = 11) {
    LeBytes b;
    b.I32(0).I32(2).I32(0).F64(9.8);
    for (const char* name : {"橋軸", "直角", "起点側", "終点側", "左側", "右側"}) b.ShortString(platform::Utf8ToCp932(name));
    b.F64(1.25).I32(3);
    platform::Archive model;
    pile_test::WriteModelVersion(model, document.m_model, 25);
    for (std::uint8_t byte : model.Bytes()) b.U8(byte);
    for (std::uint8_t byte : test_support::StoreRecord(document.m_pageFormat)) b.U8(byte);
    b.I32(4).I32(printOrderCount);
    for (std::int32_t i = 0; i < std::min(printOrderCount, 11); ++i) b.I32(0).I32(1).I32(1).I32(i < 10 ? i + 1 : -1).I32(0).I32(i % 2);
    return b;
}

void FillDocument(CZWPileCalc& document) {
    document.m_options.m_nEdition = 2;
    document.m_options.m_nUnitSystem = 0;
    document.m_options.m_dGravity = 9.8;
    document.m_directionNames = {"橋軸", "直角"};
    document.m_dFactor = 1.25;
    document.m_nSetting = 3;
    document.m_nPrintHead = 4;
    for (std::size_t i = 0; i < document.m_printOrder.size(); ++i) {
        CSequencePrintItem& item = document.m_printOrder[i];
        item.m_bSelected = 1;
        item.m_nNext = i < 10 ? static_cast<std::int32_t>(i) + 1 : -1;
        item.m_bDetail = static_cast<std::int32_t>(i % 2);
    }
    document.m_model.m_title = "基礎";
    // What loading sets anew: the limits of the spacing by the edition read (the rotation limit of
    // edition index 2 is 0.025), and the topic's plasticity limit from them.
    document.m_model.m_spacingLimit.m_dValues[CLV2PileDistancePrasticLimit::kRotation] = 0.025;
    document.m_model.m_level2Topic.m_dPlasticityRatioLimit = 4.0;
}

TEST_F(PileDocument, TheDocumentIsWrittenInTheLayoutsOrderAndItsOptionsApplyWhenRead) {
    CZWPileCalc document;
    FillDocument(document);
    const LeBytes expected = DocumentBytes(document);
    EXPECT_EQ(test_support::StoreRecord(document), expected.bytes());

    CZWPileCalc read;
    read.m_model.m_considerSoilReduction = 0;
    test_support::LoadRecord(read, expected);
    EXPECT_EQ(g_UnitSystem, 0);
    EXPECT_EQ(g_CodeEdition, 2);
    EXPECT_EQ(g_Gravity, 9.8);
    EXPECT_EQ(read.m_model.m_title, "基礎");
    EXPECT_EQ(read.m_model.m_considerSoilReduction, 1) << "the program's settings again after loading";
    EXPECT_EQ(read.m_printOrder[10].m_nNext, -1);
    EXPECT_EQ(test_support::StoreRecord(read), expected.bytes());
}

// The catalogue is read whenever a document is made or read, in that document's units: the shipped
// table's PC-steel area of a PHC pile stands in cm², which the SI reading multiplies by 100 (mm²).
TEST_F(PileDocument, ThePileCatalogueIsReadInTheUnitsOfTheDocumentMadeOrRead) {
    pile_test::PileProductTableScope catalogue;  // empty, the program's own folder
    CZWPileCalc document;
    ASSERT_FALSE(thePileProductTable.GetPhcPiles().empty());
    const double si = thePileProductTable.GetPhcPiles()[0].m_dPhcArea;
    document.m_options.m_nUnitSystem = 0;
    const std::vector<std::uint8_t> gravitational = test_support::StoreRecord(document);

    g_UnitSystem = 1;
    CZWPileCalc read;
    test_support::LoadRecord(read, gravitational);
    EXPECT_EQ(g_UnitSystem, 0);
    EXPECT_DOUBLE_EQ(thePileProductTable.GetPhcPiles()[0].m_dPhcArea * 100.0, si);
}

TEST_F(PileDocument, APrintOrderLongerThanTheDocumentHoldsIsRefusedAndAShorterOneRead) {
    CZWPileCalc document;
    FillDocument(document);
    for (const std::int32_t count : {12, -1, 0x7FFFFFFF})
        test_support::ExpectRefused<CZWPileCalc>(DocumentBytes(document, count), platform::ArchiveException::Cause::Generic);
    CZWPileCalc shorter;
    test_support::LoadRecord(shorter, DocumentBytes(document, 8));
    EXPECT_EQ(shorter.m_printOrder[7].m_nNext, 8);
    EXPECT_EQ(shorter.m_printOrder[8].m_nNext, -1) << "records the file does not hold keep their defaults";
}

TEST_F(PileDocument, ADocumentCutShortAnywhereIsRefused) {
    CZWPileCalc document;
    test_support::ExpectEveryTruncationRefused<CZWPileCalc>(test_support::StoreRecord(document));
}

}  // namespace zw_pile_calc_test
