/*
 * Holds a pile document together with the program-wide state it depends on. Creating or loading
 * one applies its options to the globals and then loads the pile catalogue, which follows the unit
 * system, before the model is read. Loading and storing share one field order up to the
 * print-order records, where they part.
 */
#include "common/pile/import/zw_pile_calc.h"

#include "common/model/globals.h"
#include "common/pile/catalogue/pile_product_table.h"
#include "common/rc/materials/steel_bar_table.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CZWPileCalc, platform::PersistentObject, 0)

CZWPileCalc::CZWPileCalc() {
    LoadSteelBarTable();
    Reset();
    // The catalogue's values follow the unit system, which the new document's options have just set.
    LoadPileProductTable();
}

// Fixed settings that copying defaults or loading the model would overwrite, so both Reset and
// Serialize apply them afterwards.
void CZWPileCalc::ApplyModelSettings() {
    m_model.m_considerSoilReduction = 1;
    m_model.m_joint.m_nJointValue1 = 2;
    m_model.m_level2SettingsA[0] = 0;
    m_model.m_level2SettingsG[4] = 1;
    g_pileAnalysisKind = 1;
    m_model.InitSpacingLimit();
}

void CZWPileCalc::Reset() {
    m_nVersion = kNewVersion;
    const CSafetyPileInfo defaults;
    m_model.CopyFrom(defaults);
    ApplyModelSettings();
    m_model.SetArrangementValue0(1.0);
    m_model.SetArrangementValue1(1.0);
    m_options = CZWPileOption();
    // Resetting a document therefore also changes the units the whole program works in.
    m_options.ApplyToGlobals();
    m_directionNames = {"橋軸方向", "橋軸直角方向"};
    m_sideNames = {"起点側", "終点側", "左側", "右側"};
    m_dFactor = 1.0;
    m_nSetting = 0;
    m_pageFormat = CPrintFormInfo();
    m_nPrintHead = -1;
    m_printOrder.fill(CSequencePrintItem());
    m_pageFormat.RemoveAllContentsLevels();
}

void CZWPileCalc::Serialize(platform::Archive& ar) {
    m_options.Serialize(ar);
    if (ar.IsLoading()) {
        m_options.ApplyToGlobals();
        // Older pile records of the model take values from the catalogue, in the document's units.
        LoadPileProductTable();
    }
    for (std::string& name : m_directionNames) ar.Transfer(name);
    for (std::string& name : m_sideNames) ar.Transfer(name);
    ar.Transfer(m_dFactor);
    ar.Transfer(m_nSetting);
    m_model.Serialize(ar);
    if (ar.IsLoading()) ApplyModelSettings();
    m_pageFormat.Serialize(ar);
    ar.Transfer(m_nPrintHead);
    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(kPrintOrderCount);
        for (CSequencePrintItem& item : m_printOrder) item.Serialize(ar);
        // Storing writes the full set of records; only loading has to deal with a differing count.
        return;
    }
    std::int32_t count = 0;
    ar >> count;
    // Checked before the loop because the count indexes a fixed array. A smaller count is accepted
    // and leaves the remaining records as they were.
    if (count < 0 || static_cast<std::size_t>(count) > kPrintOrderCount)
        platform::ThrowArchive(platform::ArchiveException::Cause::Generic, "print-order records of a pile document");
    for (std::int32_t i = 0; i < count; ++i) m_printOrder[static_cast<std::size_t>(i)].Serialize(ar);
}
