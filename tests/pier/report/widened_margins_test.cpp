// A print run whose margins must be widened works on its own copy of the page format: the
// document's page format, its saved bytes and its modified flag stay as they were, whatever the
// user answers.

#include "common/graphics/surface/recording_surface.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/report/pier_report_context.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::uint8_t> Saved(pier::CVelquinDoc& document) {
    platform::Archive ar;
    document.Serialize(ar);
    return ar.Bytes();
}

TEST(WidenedMargins, StayInTheRunAndNeverReachTheDocument) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed(messages);
    pier::CVelquinDoc document;
    document.GetModel().GetPrintForm().m_dLeftMargin = 3.0;
    document.GetModel().GetPrintForm().m_dBottomMargin = 0.0;
    document.SetModifiedFlag(false);
    const std::vector<std::uint8_t> before = Saved(document);

    pier::PierReportContext context(document);
    context.Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
    graphics::RecordingSurface surface(graphics::MapMode::Text, 600);
    for (const platform::MessageAnswer answer : {platform::MessageAnswer::No, platform::MessageAnswer::Yes}) {
        messages.Script(answer);
        report::PrintJob job;
        EXPECT_EQ(context.Page().SetupPrintMetrics(surface, document.GetModel().GetPrintForm(), &job),
                  answer == platform::MessageAnswer::Yes);
        EXPECT_DOUBLE_EQ(context.Page().Format().m_dLeftMargin, 5.0);
        EXPECT_DOUBLE_EQ(context.Page().Format().m_dBottomMargin, 10.3);
    }
    EXPECT_EQ(messages.Shown().size(), 2u);
    EXPECT_DOUBLE_EQ(document.GetModel().GetPrintForm().m_dLeftMargin, 3.0);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(Saved(document), before);
}

}  // namespace
