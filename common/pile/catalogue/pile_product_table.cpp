#include "common/pile/catalogue/pile_product_table.h"

#include "common/pile/sections/pile_base.h"
#include "common/pile/sections/pile_kind.h"
#include "common/rc/section/rc_base.h"
#include "platform/core/message_service.h"
#include "common/model/program_data.h"

#include <cstdio>
#include <fstream>
#include <functional>

CPileProductTable thePileProductTable;

namespace {

void ShowTableMessage(const std::string& text, const char* caption) {
    platform::Messages().Show(text, caption, platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

std::string OpenFailedText(const char* fileName) {
    char text[128];
    std::snprintf(text, sizeof text, CPileProductTable::kOpenFailed, fileName);
    return text;
}

// Reads one table from the program's folder; false after its message.
bool LoadTable(const char* fileName, const char* caption, const char* failedText,
               const std::function<bool(std::istream&)>& read) {
    std::ifstream file(ProgramDataFolder() / fileName, std::ios::binary);
    if (!file) {
        ShowTableMessage(OpenFailedText(fileName), caption);
        return false;
    }
    if (!read(file)) {
        ShowTableMessage(failedText, caption);
        return false;
    }
    return true;
}

// How far along its chain of equalities a record agrees with the pile.
template <class Record, class Level>
int BestMatch(const std::vector<Record>& records, Level level) {
    int best = 0;
    int bestLevel = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int reached = level(records[i]);
        if (reached > bestLevel) {
            best = static_cast<int>(i);
            bestLevel = reached;
        }
    }
    return best;
}

// Number of leading conditions that hold.
int LeadingMatches(std::initializer_list<bool> conditions) {
    int count = 0;
    for (bool holds : conditions) {
        if (!holds) break;
        ++count;
    }
    return count;
}

}  // namespace

int CPileProductTable::Load() {
    m_pcPiles.clear();
    m_phcPiles.clear();
    m_rcPiles.clear();
    m_metals.clear();
    if (!LoadTable(kPileFileName, kPileCaption, kPileListFailed, [this](std::istream& f) { return ReadPileTable(f); }))
        return 0;
    if (!LoadTable(kMetalFileName, kMetalCaption, kMetalListFailed, [this](std::istream& f) { return ReadMetalTable(f); }))
        return 0;
    return 1;
}

int CPileProductTable::GetPcPile(CPcPileProduct& out, int index) const {
    if (index < 0 || index >= static_cast<int>(m_pcPiles.size())) return 0;
    out = m_pcPiles[static_cast<std::size_t>(index)];
    return 1;
}

int CPileProductTable::GetPhcPile(CPcPileProduct& out, int index) const {
    if (index < 0 || index >= static_cast<int>(m_phcPiles.size())) return 0;
    out = m_phcPiles[static_cast<std::size_t>(index)];
    return 1;
}

int CPileProductTable::FindPile(const CPileBase& pile) const {
    const double D = pile.GetDiameter();
    const double t = pile.GetWallThickness();
    const int productClass = pile.GetProductValueB();
    switch (pile.GetKind()) {
        case kPilePrecastRC: {
            const CRcBase* section = pile.GetRcSection();
            const char* barName = section ? section->GetLayerBarName(0) : nullptr;
            const std::string bar = barName ? barName : "";
            const int barCount = section ? section->GetLayerBarCount(0) : 0;
            return BestMatch(m_rcPiles, [&](const CRcPileProduct& p) {
                return LeadingMatches({p.m_dOuterDiameter == D, p.m_dWallThickness == t,
                                       p.m_nTypeFlag == pile.GetProductValueA(), p.m_nClass == productClass,
                                       p.m_strBarName == bar, p.m_nBarCount == barCount});
            });
        }
        case kPilePC:
        case kPilePHC: {
            const double stress = pile.GetProductStressValue();
            return BestMatch(pile.GetKind() == kPilePC ? m_pcPiles : m_phcPiles, [&](const CPcPileProduct& p) {
                return LeadingMatches({p.m_dOuterDiameter == D, p.m_dWallThickness == t, p.m_nClass == productClass,
                                       p.m_dStressValue == stress});
            });
        }
        default:
            return -1;
    }
}

int LoadPileProductTable() { return thePileProductTable.Load(); }
