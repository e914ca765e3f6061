// The program's text tables, read as the program reads them at start-up.

#include "common/pile/catalogue/pile_product_table.h"
#include "common/rc/materials/steel_bar_table.h"
#include "fuzz/targets/fuzz_target.h"
#include "platform/core/message_service.h"

#include <sstream>
#include <string>

namespace zw_fuzz {

namespace {

// A table that fails to load says so once; one that loads says nothing.
void CheckLoadMessages(int loaded, const platform::RecordingMessageService& messages, const char* table) {
    const std::size_t shown = messages.Shown().size();
    if (!loaded && shown != 1) throw Finding(std::string(table) + ": a failed load showed " + std::to_string(shown) + " messages");
    if (loaded && shown != 0) throw Finding(std::string(table) + ": a load that succeeded showed a message");
}

}  // namespace

// STEELBAR.TBL: the grades and both bar lists; every grade is then looked up and its bar list walked
// as the grade and bar combo boxes do.
void FuzzSteelBarTable(Input input) {
    std::istringstream file(std::string(input.begin(), input.end()));
    CSteelBarTable table;
    const int loaded = table.Load(file);
    CheckLoadMessages(loaded, RecordedMessages(), CSteelBarTable::kFileName);
    if (!loaded) return;

    for (const CSDInfoList& grade : table.GetGrades()) {
        if (grade.m_nKind != kDeformedBar && grade.m_nKind != kRoundBar)
            throw Finding("grade " + grade.m_strName + " of unknown bar kind " + std::to_string(grade.m_nKind));
        CSDInfoList found;
        if (!table.FindGrade(grade.m_strName, found, 1)) throw Finding("grade " + grade.m_strName + " not found by its name");
        SteelBarPosition position = table.GetBarListStart(grade.m_strName.c_str());
        const int count = table.GetBarCount();
        int walked = 0;
        for (CSteelBar bar; position; ++walked) table.GetNextBar(position, bar);
        if (walked != count) throw Finding("grade " + grade.m_strName + ": the bar list walks " + std::to_string(walked) +
                                           " bars of " + std::to_string(count));
    }
}

// PILE.TBL: the RC, PC and PHC product lists, each product then handed out by its index.
void FuzzPileTable(Input input) {
    std::istringstream file(std::string(input.begin(), input.end()));
    CPileProductTable table;
    if (!table.ReadPileTable(file)) return;
    CPcPileProduct product;
    for (int i = 0; i < static_cast<int>(table.GetPcPiles().size()); ++i)
        if (!table.GetPcPile(product, i)) throw Finding("PC pile " + std::to_string(i) + " of the list not handed out");
    for (int i = 0; i < static_cast<int>(table.GetPhcPiles().size()); ++i)
        if (!table.GetPhcPile(product, i)) throw Finding("PHC pile " + std::to_string(i) + " of the list not handed out");
}

// METAL.TBL: the structural steels with their allowable stresses.
void FuzzMetalTable(Input input) {
    std::istringstream file(std::string(input.begin(), input.end()));
    CPileProductTable table;
    table.ReadMetalTable(file);
}

}  // namespace zw_fuzz
