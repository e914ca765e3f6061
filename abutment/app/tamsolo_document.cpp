#include "abutment/app/tamsolo_document.h"

#include "abutment/model/text/abutment_names.h"
#include "common/model/text/name_tables.h"
#include "platform/core/message_service.h"

#include <string>
#include <vector>

namespace abutment {

wxIMPLEMENT_DYNAMIC_CLASS(TamsoloDocument, wxDocument);

namespace {

// Stands in for dialog 474: the listed positions, "再計算実行" as Yes, "ｷｬﾝｾﾙ" as No.
int ConfirmShearRecheckByQuestion(const std::vector<calc::ShearRecheckEntry>& entries) {
    std::string text = "計算対象/せん断ｽﾊﾟﾝの変更があった計算ｹｰｽ\n";
    for (const calc::ShearRecheckEntry& entry : entries) {
        text += entry.level1 != 0 ? "\n" : "\nﾚﾍﾞﾙ2 ";
        text += std::string(GetFootingSectionName(entry.section, 1)) + ":" + GetRebarSideName(entry.side);
        text += " " + std::to_string(entry.cases.size()) + "ｹｰｽ";
    }
    text += "\n\n再計算実行しますか";
    const platform::MessageAnswer answer = platform::Messages().Show(
        text, GetProgramTitle(), platform::MessageIcon::Question, platform::MessageButtons::YesNo);
    return answer == platform::MessageAnswer::Yes ? 1 : 0;
}

}  // namespace

TamsoloDocument::TamsoloDocument() : m_shearRecheck(calc::MakeDocumentShearRecheckSteps(ConfirmShearRecheckByQuestion)) {
    m_abutment.SetPostLoadCalculations(&m_postLoad);
    m_abutment.SetFootingShearRecheck(&m_shearRecheck);
    // The window's title follows the flag however it was set.
    m_abutment.SetModifiedListener([this](bool modified) { wxDocument::Modify(modified); });
}

bool TamsoloDocument::OnNewDocument() {
    if (!wxDocument::OnNewDocument()) return false;
    m_abutment.OnNewDocument();
    UpdateAllViews();
    return true;
}

}  // namespace abutment
