/*
 * Checks before printing that a print order has something to print and that its chapters are
 * ready, leaving the readiness test and the display of messages to the caller's callbacks.
 */
#include "common/report/order/print_gate.h"

#include "common/report/format/print_form_info.h"
#include "common/report/order/print_order.h"

#include <vector>

std::string PrintBlockedText(const std::string& chapterName, const std::string& calculationName) {
    return "[" + chapterName + "]は" + calculationName + "を終了しないと印刷できません";
}

int CheckPrintOrderReady(const PrintOrder& order, const CPrintFormInfo& form,
                         const std::function<int(int chapter)>& chapterReady,
                         const std::function<void(const std::string&)>& show) {
    const std::vector<int> chapters = order.Chapters();
    if (chapters.empty()) {
        if (form.m_bCoverPage != 0 || form.m_bContentsPages != 0) return 1;
        show("印刷項目が設定されていません");
        return 0;
    }
    // Stops at the first chapter that is not ready, so later chapters are not asked.
    for (int chapter : chapters)
        if (chapterReady(chapter) == 0) return 0;
    return 1;
}
