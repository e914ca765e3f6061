#pragma once
// The document of the pile-foundation program as far as the pier program reads it: the options,
// the names, the analysis model with its stored results, and the report settings that follow it.
// The pier program only reads these documents (the import of pile reactions); writing exists for the
// tests.

#include "common/pile/import/zw_pile_option.h"
#include "common/pile/model/safety_pile_info.h"
#include "common/report/format/print_form_info.h"
#include "common/report/order/sequence_print_item.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>
#include <string>

namespace platform {
class Archive;
}

class CZWPileCalc : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Print-order records the document holds; also the most it can take.
    static constexpr std::size_t kPrintOrderCount = 11;
    static constexpr std::int32_t kNewVersion = 100;

    // Loads the steel-bar table, resets the document and loads the pile catalogue in its units.
    CZWPileCalc();

    // A new document: a default model with the pile program's own settings, the default options
    // applied to the program-wide settings, the names, a default page format without contents
    // levels and a default print order.
    void Reset();

    // The options (applied to the program-wide settings when read, and the pile catalogue loaded
    // again in their units), the two direction names and the
    // four side names, the factor and the setting, the model (which gets the pile program's
    // settings again after reading), the page format, the print-order head, then the count of
    // print-order records (written as 11; more than 11 is a damaged document) and the records.
    void Serialize(platform::Archive& ar) override;

    std::int32_t m_nVersion = kNewVersion;  // major × 100 + minor of the document read; not stored
    CSafetyPileInfo m_model;
    CZWPileOption m_options;
    std::array<std::string, 2> m_directionNames;
    std::array<std::string, 4> m_sideNames;
    double m_dFactor = 1.0;
    std::int32_t m_nSetting = 0;
    CPrintFormInfo m_pageFormat;
    std::int32_t m_nPrintHead = -1;
    std::array<CSequencePrintItem, kPrintOrderCount> m_printOrder;

private:
    // The settings the pile program gives its model on reset and after loading.
    void ApplyModelSettings();
};
