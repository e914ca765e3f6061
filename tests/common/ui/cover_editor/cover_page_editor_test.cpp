// The cover page editor without windows: the paper's scale in the drawing area, the margin guide of
// each frame style, dragging, the pop-up menu's commands and what each changes, the two buttons,
// and Cancel's question. Elements are placed by their drawn rectangles on a recording surface of a
// 96-dpi screen.

#include "common/graphics/surface/recording_surface.h"
#include "common/model/soil/dib.h"
#include "common/report/cover/text_element.h"
#include "common/report/cover/text_element_picture.h"
#include "common/report/cover/text_element_signet.h"
#include "common/ui/cover_editor/cover_page_editor.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using namespace cover_editor;
using graphics::RecordingSurface;
using Kind = RecordingSurface::CallKind;

class FakeEditorHost : public CoverEditorHost {
public:
    graphics::DrawingSurface& MeasureSurface() override { return surface; }
    void PageChanged() override { ++pageChanges; }
    void MarkChanged() override { ++markChanges; }
    bool EditText(CTextElement& element, double paperWidth, std::int32_t& spread) override {
        ++dialogs;
        return editText ? editText(element, paperWidth, spread) : false;
    }
    bool EditSealFrame(CTextElementSignet& frame) override {
        ++dialogs;
        return editFrame ? editFrame(frame) : false;
    }
    bool EditFigureSize(double& width, double& height, std::int32_t wide, std::int32_t high) override {
        ++dialogs;
        return editSize ? editSize(width, height, wide, high) : false;
    }
    bool EditPosition(double& x, double& y, double w, double h) override {
        ++dialogs;
        return editPosition ? editPosition(x, y, w, h) : false;
    }
    std::optional<std::filesystem::path> ChooseBitmapFile() override { return bitmapFile; }

    RecordingSurface surface;
    int pageChanges = 0, markChanges = 0, dialogs = 0;
    std::function<bool(CTextElement&, double, std::int32_t&)> editText;
    std::function<bool(CTextElementSignet&)> editFrame;
    std::function<bool(double&, double&, std::int32_t, std::int32_t)> editSize;
    std::function<bool(double&, double&, double, double)> editPosition;
    std::optional<std::filesystem::path> bitmapFile;
};

// A4, 30 mm margins, a drawing area of 615 x 715 pixels: k = 700 / 297.
class CoverEditor : public ::testing::Test {
protected:
    // Opens the editor on the elements (laid out) and draws the page once, so that every element
    // has its drawn rectangle.
    void Open(CTextElementRoot elements, double left = 30.0, double right = 30.0, double top = 30.0,
              double bottom = 30.0, std::int32_t frameStyle = 0) {
        editor.CopyIn(elements, frameStyle, top, bottom, left, right, std::nullopt);
        editor.Open();
        editor.Resize(615, 715, 96);
        Draw();
    }
    void Draw() {
        page.Clear();
        editor.DrawPage(page);
    }
    static CTextElementRoot LaidOut(std::vector<std::unique_ptr<CTextElementBase>> elements) {
        CTextElementRoot root;
        root.m_bBuilt = 1;
        for (auto& element : elements) root.AddTail(std::move(element));
        return root;
    }
    static std::unique_ptr<CTextElementSignet> Frame(double x, double y) {
        auto frame = std::make_unique<CTextElementSignet>();  // 56.0 x 20.0 mm
        frame->m_dX = x;
        frame->m_dY = y;
        return frame;
    }
    static std::unique_ptr<CTextElementPicture> Picture(double x, double y, double width, double height) {
        auto picture = std::make_unique<CTextElementPicture>();
        picture->m_dX = x;
        picture->m_dY = y;
        picture->m_dWidth = width;
        picture->m_dHeight = height;
        return picture;
    }
    const CTextElementBase& At(std::size_t i) const { return *editor.Elements().Elements().at(i); }
    std::size_t Count() const { return editor.Elements().Elements().size(); }
    // The middle of an element's drawn rectangle.
    static graphics::Point Middle(const CTextElementBase& e) {
        return {(e.m_drawnRect.left + e.m_drawnRect.right) / 2, (e.m_drawnRect.top + e.m_drawnRect.bottom) / 2};
    }
    void RightClickAndRun(graphics::Point p, int command) {
        ASSERT_TRUE(editor.RightUp(p.x, p.y, false).has_value());
        editor.RunCommand(command);
        Draw();
    }

    FakeEditorHost host;
    CoverPageEditor editor{host};
    RecordingSurface page;
    platform::RecordingMessageService boxes;
    platform::ScopedMessageService scope{boxes};
};

TEST(CoverPreviewScale, PaperIsCentredInTheAreaAtTheScaleOfItsTighterSide) {
    // 615 x 715 pixels, A4: by width (615 - 15) / 210 = 2.857, by height (715 - 15) / 297 = 2.357:
    // the height rules; the page is trunc(2.357 x 210) = 494 pixels wide and starts at
    // ((615 - 494 - 15) / 2 + 5, (715 - 700 - 15) / 2 + 5) = (58, 5).
    const CoverPreviewScale a4 = FitPreviewScale(615, 715, {210.0, 297.0}, 96);
    EXPECT_DOUBLE_EQ(a4.k, 700.0 / 297.0);
    EXPECT_EQ(a4.page.right - a4.page.left, 494);
    EXPECT_EQ(a4.originX, 58);
    EXPECT_EQ(a4.originY, 5);
    EXPECT_EQ(a4.page.left, 58);
    EXPECT_EQ(a4.page.top, 5);
    // A font of s tenths of a point: s x 0.0352778 mm x k pixels, so the factor is 25.4 / 96 x k.
    EXPECT_DOUBLE_EQ(a4.fontScale, 25.4 / 96.0 * 700.0 / 297.0);

    // A wide area: the height rules again, k = 585 / 297; the page trunc(1.9697 x 210) = 413 wide,
    // x = (1015 - 413 - 15) / 2 + 5 = 298.
    const CoverPreviewScale wide = FitPreviewScale(1015, 600, {210.0, 297.0}, 96);
    EXPECT_DOUBLE_EQ(wide.k, 585.0 / 297.0);
    EXPECT_EQ(wide.originX, 298);
    // A tall area: the width rules, k = 400 / 210; y = (1000 - trunc(565.7) - 15) / 2 + 5 = 215.
    const CoverPreviewScale tall = FitPreviewScale(415, 1000, {210.0, 297.0}, 96);
    EXPECT_DOUBLE_EQ(tall.k, 400.0 / 210.0);
    EXPECT_EQ(tall.originY, 215);
}

TEST_F(CoverEditor, WithoutAPrinterAnUnbuiltCoverIsBuiltForA4AndALaidOutEmptyOneStaysEmpty) {
    CTextElementRoot unbuilt;
    unbuilt.m_strTitleText = "橋脚の設計";
    Open(unbuilt);
    EXPECT_EQ(editor.Paper().width, 210.0);
    EXPECT_EQ(editor.Paper().height, 297.0);
    ASSERT_EQ(Count(), 4u);
    EXPECT_EQ(editor.Elements().m_bBuilt, 1);
    // The title at a quarter of the printable height: 30 + 237 x 0.25 = 89.25 -> 89.3.
    EXPECT_DOUBLE_EQ(At(3).m_dY, 89.3);
    EXPECT_FALSE(editor.IsModified());

    CoverPageEditor printed(host);
    CTextElementRoot empty;
    empty.m_bBuilt = 1;
    printed.CopyIn(empty, 0, 20, 20, 20, 20, CoverPaper{215.94, 279.44});
    printed.Open();
    EXPECT_EQ(printed.Paper().width, 215.9);
    EXPECT_EQ(printed.Paper().height, 279.4);
    EXPECT_TRUE(printed.Elements().Elements().empty());
}

TEST_F(CoverEditor, MarginGuideIsACyanBoxTwoBlackLinesOrABlackBoxByFrameStyle) {
    struct Case {
        std::int32_t style;
        std::size_t boxes, lines;
        graphics::Colour colour;
    };
    for (const Case c : {Case{0, 1, 0, {0, 255, 255}}, Case{1, 0, 2, {0, 0, 0}}, Case{2, 1, 0, {0, 0, 0}}}) {
        SCOPED_TRACE(c.style);
        Open(LaidOut({}), 30.0, 30.0, 30.0, 30.0, c.style);
        const auto boxes = page.CallsOf(Kind::DrawPolyline);
        const auto lines = page.CallsOf(Kind::DrawLine);
        ASSERT_EQ(boxes.size(), c.boxes);
        ASSERT_EQ(lines.size(), c.lines);
        const auto& guide = c.boxes != 0 ? boxes[0] : lines[0];
        EXPECT_EQ(guide.pen.colour, c.colour);
        // Left margin: trunc(30 x 700 / 297) + 58 = 70 + 58; top: 70 + 5; right: trunc(180 k) + 58 = 482.
        EXPECT_EQ(guide.points[0], (graphics::Point{128, 75}));
        if (c.boxes != 0) { EXPECT_EQ(guide.points[2], (graphics::Point{482, 5 + 629})); }
    }
    // The white paper at the page rectangle, the elements clipped to it.
    const auto rects = page.CallsOf(Kind::DrawRectangle);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[2].rect, (graphics::Rect{58, 5, 58 + 494, 5 + 700}));
    EXPECT_EQ(page.CallsOf(Kind::SetClipRect).at(0).rect, rects[2].rect);
}

TEST_F(CoverEditor, DragStoresTheCornerPlusTheTravelInMillimetresUnrounded) {
    Open(LaidOut([] {
        std::vector<std::unique_ptr<CTextElementBase>> v;
        v.push_back(Frame(40.0, 50.0));
        return v;
    }()));
    const CTextElementBase& frame = At(0);
    // Its corner: (58 + trunc(40 k), 5 + trunc(50 k)) = (58 + 94, 5 + 117).
    ASSERT_EQ(frame.m_drawnRect.left, 152);
    ASSERT_EQ(frame.m_drawnRect.top, 122);

    // A press and release on the spot: neither a repaint nor a change.
    editor.LeftDown(160, 130);
    EXPECT_EQ(editor.Selected(), &frame);
    editor.LeftUp(160, 130);
    EXPECT_EQ(host.pageChanges, 1);  // the resize's only
    EXPECT_FALSE(editor.IsModified());
    EXPECT_EQ(editor.Selected(), nullptr);

    // Pressed 8, 8 inside the corner and moved by (+10, +7): x = (152 + 10 - 58) / k = 104 x 297 / 700.
    editor.LeftDown(160, 130);
    editor.MouseMove(165, 134, true);
    editor.MouseMove(170, 137, true);
    EXPECT_EQ(host.pageChanges, 1);  // only the mark follows the pointer
    editor.LeftUp(170, 137);
    EXPECT_DOUBLE_EQ(frame.m_dX, 104.0 * 297.0 / 700.0);
    EXPECT_DOUBLE_EQ(frame.m_dY, 124.0 * 297.0 / 700.0);
    EXPECT_EQ(host.pageChanges, 2);
    EXPECT_TRUE(editor.IsModified());

    // Moves lost on the way: the element still ends where the button came up. Pressed (18, 15) inside
    // the drawn corner (152, 122), which this host does not draw again, released at (190, 147):
    // x = (190 - 18 - 58) / k, y = (147 - 15 - 5) / k.
    editor.LeftDown(170, 137);
    editor.MouseMove(175, 139, true);
    editor.LeftUp(190, 147);
    EXPECT_DOUBLE_EQ(frame.m_dX, 114.0 * 297.0 / 700.0);
    EXPECT_DOUBLE_EQ(frame.m_dY, 127.0 * 297.0 / 700.0);

    // A move without the button, or over nothing, moves nothing.
    const double x = frame.m_dX;
    editor.MouseMove(300, 300, false);
    editor.LeftDown(5, 5);
    editor.MouseMove(300, 300, true);
    editor.LeftUp(300, 300);
    EXPECT_EQ(frame.m_dX, x);
}

TEST_F(CoverEditor, OverlappingElementsSelectTheOneNearerTheHead) {
    std::vector<std::unique_ptr<CTextElementBase>> v;
    v.push_back(Frame(40.0, 50.0));
    v.push_back(Frame(45.0, 55.0));
    Open(LaidOut(std::move(v)));
    editor.LeftDown(At(1).m_drawnRect.left + 2, At(1).m_drawnRect.top + 2);
    EXPECT_EQ(editor.Selected(), &At(0));
    editor.LeftUp(0, 0);
}

TEST_F(CoverEditor, MenuGreysItemsWithoutAnElementAndPasteUntilSomethingWasCopied) {
    std::vector<std::unique_ptr<CTextElementBase>> v;
    v.push_back(Frame(40.0, 50.0));
    Open(LaidOut(std::move(v)));
    const graphics::Point onFrame = Middle(At(0));

    auto empty = editor.RightUp(10, 700, false);
    ASSERT_TRUE(empty.has_value());
    EXPECT_FALSE(empty->elementHit);
    EXPECT_FALSE(empty->pasteEnabled);
    auto hit = editor.RightUp(onFrame.x, onFrame.y, false);
    EXPECT_TRUE(hit->elementHit);
    EXPECT_FALSE(hit->pasteEnabled);
    EXPECT_FALSE(editor.RightUp(onFrame.x, onFrame.y, true).has_value());  // the left button held

    editor.RunCommand(kCmdCopy);
    EXPECT_EQ(editor.Selected(), nullptr);
    EXPECT_TRUE(editor.RightUp(10, 700, false)->pasteEnabled);
    EXPECT_FALSE(editor.IsModified());
}

TEST_F(CoverEditor, SendToBackOfTheBottomElementChangesNothing) {
    std::vector<std::unique_ptr<CTextElementBase>> v;
    v.push_back(Frame(40.0, 50.0));
    v.push_back(Frame(40.0, 150.0));
    Open(LaidOut(std::move(v)));
    const CTextElementBase* top = &At(0);
    const CTextElementBase* bottom = &At(1);
    RightClickAndRun(Middle(*bottom), kCmdSendToBack);
    EXPECT_FALSE(editor.IsModified());
    EXPECT_EQ(host.pageChanges, 1);
    RightClickAndRun(Middle(*top), kCmdSendToBack);
    EXPECT_TRUE(editor.IsModified());
    EXPECT_EQ(&At(0), bottom);
    EXPECT_EQ(&At(1), top);
}

TEST_F(CoverEditor, DeleteAsksThenPasteBringsACopyBackAtTheRightClickPoint) {
    std::vector<std::unique_ptr<CTextElementBase>> v;
    auto frame = Frame(40.0, 50.0);
    frame->SetColumnTitle(2, "照査");
    v.push_back(std::move(frame));
    v.push_back(Frame(40.0, 150.0));
    Open(LaidOut(std::move(v)));

    boxes.Script(platform::MessageAnswer::No);
    RightClickAndRun(Middle(At(0)), kCmdDelete);
    EXPECT_EQ(Count(), 2u);
    EXPECT_FALSE(editor.IsModified());

    boxes.Script(platform::MessageAnswer::Yes);
    RightClickAndRun(Middle(At(0)), kCmdDelete);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].text, "削除してよろしいですか");
    EXPECT_EQ(boxes.Shown()[1].icon, platform::MessageIcon::Question);
    EXPECT_EQ(Count(), 1u);
    EXPECT_TRUE(editor.IsModified());

    // Pasted at (300, 400): ((300 - 58) / k, (400 - 5) / k) mm, topmost.
    ASSERT_TRUE(editor.RightUp(300, 400, false)->pasteEnabled);
    editor.RunCommand(kCmdPaste);
    ASSERT_EQ(Count(), 2u);
    const auto* pasted = dynamic_cast<const CTextElementSignet*>(&At(0));
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetColumnTitle(2), "照査");
    EXPECT_DOUBLE_EQ(pasted->m_dX, 242.0 * 297.0 / 700.0);
    EXPECT_DOUBLE_EQ(pasted->m_dY, 395.0 * 297.0 / 700.0);
}

TEST_F(CoverEditor, PasteAfterAResetPastesTheCopyTheEditorKeptNotAFreedElement) {
    std::vector<std::unique_ptr<CTextElementBase>> v;
    v.push_back(Frame(40.0, 50.0));
    v.push_back(Picture(20.0, 150.0, 30.0, 20.0));
    Open(LaidOut(std::move(v)));
    RightClickAndRun(Middle(At(0)), kCmdCopy);
    boxes.Script(platform::MessageAnswer::Yes);
    RightClickAndRun(Middle(At(1)), kCmdDelete);  // the picture becomes what is pasted
    boxes.Script(platform::MessageAnswer::Yes);
    editor.ResetLayout();
    ASSERT_EQ(Count(), 4u);
    ASSERT_NE(editor.CopySource(), nullptr);
    RightClickAndRun({200, 200}, kCmdPaste);
    RightClickAndRun({200, 300}, kCmdPaste);
    ASSERT_EQ(Count(), 6u);
    EXPECT_EQ(At(0).GetType(), CTextElementBase::kPicture);
    EXPECT_EQ(static_cast<const CTextElementPicture&>(At(1)).m_dWidth, 30.0);
    EXPECT_NE(&At(0), editor.CopySource());
}

TEST_F(CoverEditor, PositionBeyondThePaperComesBackInsideAndAlignsMeetTheMargins) {
    std::vector<std::unique_ptr<CTextElementBase>> v;
    v.push_back(Frame(250.0, -4.0));  // outside the paper, as a drag may leave it
    Open(LaidOut(std::move(v)), 25.2, 30.0);
    const CTextElementBase& frame = At(0);
    // The dialog closed with both values left as they were: x beyond 210 -> 207.0, y below 0 -> 0.
    host.editPosition = [](double&, double&, double w, double h) { return w == 210.0 && h == 297.0; };
    RightClickAndRun(Middle(frame), kCmdPosition);
    EXPECT_EQ(frame.m_dX, 207.0);
    EXPECT_EQ(frame.m_dY, 0.0);

    // Exactly on the paper's edge stays.
    host.editPosition = [](double& x, double& y, double, double) { x = 210.0; y = 297.0; return true; };
    RightClickAndRun(Middle(frame), kCmdPosition);
    EXPECT_EQ(frame.m_dX, 210.0);
    EXPECT_EQ(frame.m_dY, 297.0);
    host.editPosition = [](double& x, double& y, double, double) { x = 100.0; y = 100.0; return true; };
    RightClickAndRun(Middle(frame), kCmdPosition);

    // Left: x = 25.2 exactly. Right: 210 - 30 - 56 = 124.0. Centre: 25.2 + (154.8 - 56) / 2 = 74.6.
    RightClickAndRun(Middle(frame), kCmdAlignLeft);
    EXPECT_EQ(frame.m_dX, 25.2);
    RightClickAndRun(Middle(frame), kCmdAlignRight);
    EXPECT_DOUBLE_EQ(frame.m_dX, 124.0);
    RightClickAndRun(Middle(frame), kCmdAlignCentre);
    EXPECT_DOUBLE_EQ(frame.m_dX, 74.6);
    EXPECT_TRUE(editor.IsModified());
}

TEST_F(CoverEditor, FitScalesAWidePictureBetweenTheMarginsAndNeedsAHundredMillimetresEachWay) {
    struct Case {
        double left, right, top, bottom;
        const char* message;  // null: fitted
    };
    const Case cases[] = {
        {30.0, 30.0, 30.0, 30.0, nullptr},
        {60.0, 60.0, 30.0, 30.0, "横方向の表示幅(ﾏｰｼﾞﾝ間)が,100mm未満です"},
        {55.0, 55.0, 30.0, 30.0, nullptr},  // exactly 100.0 mm
        {30.0, 30.0, 100.0, 100.0, "縦方向の表示幅(ﾏｰｼﾞﾝ間)が,100mm未満です"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        boxes.Clear();
        std::vector<std::unique_ptr<CTextElementBase>> v;
        v.push_back(Picture(5.0, 40.0, 200.0, 100.0));
        CoverPageEditor fit(host);
        fit.CopyIn(LaidOut(std::move(v)), 0, c.top, c.bottom, c.left, c.right, std::nullopt);
        fit.Open();
        boxes.Script(platform::MessageAnswer::Yes);
        fit.FitToMargins();
        ASSERT_GE(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, CoverPageEditor::kFitQuestion);
        const auto& picture = static_cast<const CTextElementPicture&>(*fit.Elements().Elements()[0]);
        if (c.message != nullptr) {
            ASSERT_EQ(boxes.Shown().size(), 2u);
            EXPECT_EQ(boxes.Shown()[1].text, c.message);
            EXPECT_EQ(boxes.Shown()[1].icon, platform::MessageIcon::None);
            EXPECT_EQ(picture.m_dWidth, 200.0);
            EXPECT_FALSE(fit.IsModified());
        } else {
            // 200 x 100 into W - L - R: the width to the room, the height by the same ratio, x on L.
            const double room = 210.0 - c.left - c.right;
            EXPECT_DOUBLE_EQ(picture.m_dWidth, room);
            EXPECT_DOUBLE_EQ(picture.m_dHeight, 100.0 * room / 200.0);
            EXPECT_EQ(picture.m_dX, c.left);
            EXPECT_TRUE(fit.IsModified());
        }
    }
}

TEST_F(CoverEditor, ResetAsksAndLeavesTheFourDefaultElements) {
    std::vector<std::unique_ptr<CTextElementBase>> v;
    for (int i = 0; i < 5; ++i) v.push_back(Frame(40.0, 20.0 + 30 * i));
    Open(LaidOut(std::move(v)));
    boxes.Script(platform::MessageAnswer::No);
    editor.ResetLayout();
    EXPECT_EQ(Count(), 5u);
    boxes.Script(platform::MessageAnswer::Yes);
    editor.ResetLayout();
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].text, "現在の設定を無効にし,初期設定値に戻します");
    EXPECT_EQ(boxes.Shown()[0].icon, platform::MessageIcon::Warning);
    ASSERT_EQ(Count(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(At(i).GetType(), CTextElementBase::kText);
    EXPECT_EQ(static_cast<const CTextElement&>(At(1)).m_strText, "国土交通省");
    EXPECT_TRUE(editor.IsModified());
}

TEST_F(CoverEditor, CancelAsksOnlyAfterAChangeAndCancelledElementDialogsAreNone) {
    std::vector<std::unique_ptr<CTextElementBase>> v;
    auto text = std::make_unique<CTextElement>();
    text->m_strText = "表題";
    text->m_dX = 40.0;
    text->m_dY = 60.0;
    v.push_back(std::move(text));
    v.push_back(Frame(40.0, 150.0));
    Open(LaidOut(std::move(v)));
    // The dialogs change their clones, then are cancelled: the layout stays.
    host.editText = [](CTextElement& e, double, std::int32_t& spread) { e.m_strText = "変更"; spread = 1; return false; };
    host.editFrame = [](CTextElementSignet& f) { f.SetColumnCount(2); return false; };
    editor.DoubleClick(Middle(At(0)).x, Middle(At(0)).y);
    RightClickAndRun(Middle(At(1)), kCmdEdit);
    RightClickAndRun({300, 300}, kCmdAddText);
    EXPECT_EQ(host.dialogs, 3);
    EXPECT_EQ(static_cast<const CTextElement&>(At(0)).m_strText, "表題");
    EXPECT_EQ(static_cast<const CTextElementSignet&>(At(1)).GetColumnCount(), 4u);
    EXPECT_EQ(Count(), 2u);
    EXPECT_TRUE(editor.Cancel());
    EXPECT_TRUE(boxes.Shown().empty());

    // Edited with OK: the element takes the clone and the dialog's spread flag; Cancel then asks.
    host.editText = [](CTextElement& e, double w, std::int32_t& spread) {
        e.m_strText = "変更";
        spread = w == 210.0 ? 1 : 0;
        return true;
    };
    editor.DoubleClick(Middle(At(0)).x, Middle(At(0)).y);
    EXPECT_EQ(static_cast<const CTextElement&>(At(0)).m_strText, "変更");
    EXPECT_EQ(static_cast<const CTextElement&>(At(0)).m_bSpread, 1);
    boxes.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(editor.Cancel());
    boxes.Script(platform::MessageAnswer::Yes);
    EXPECT_TRUE(editor.Cancel());
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].text, "変更を無効にしてよろしいですか");
}

TEST_F(CoverEditor, AddedElementsGoOnTopAtTheClickAndAnEmptyTextIsNotAdded) {
    Open(LaidOut({}));
    host.editText = [](CTextElement&, double, std::int32_t&) { return true; };
    RightClickAndRun({100, 100}, kCmdAddText);
    EXPECT_EQ(Count(), 0u);
    EXPECT_FALSE(editor.IsModified());

    host.editText = [](CTextElement& e, double, std::int32_t& spread) {
        e.m_strText = "設計計算書";
        spread = 1;
        return true;
    };
    RightClickAndRun({100, 100}, kCmdAddText);
    host.editFrame = [](CTextElementSignet&) { return true; };
    RightClickAndRun({158, 205}, kCmdAddSealFrame);
    ASSERT_EQ(Count(), 2u);
    EXPECT_EQ(At(0).GetType(), CTextElementBase::kSignet);
    // (158 - 58) / k = 100 x 297 / 700 = 42.43 mm; (205 - 5) / k = 84.86 mm.
    EXPECT_DOUBLE_EQ(At(0).m_dX, 100.0 * 297.0 / 700.0);
    EXPECT_DOUBLE_EQ(At(0).m_dY, 200.0 * 297.0 / 700.0);
    EXPECT_EQ(static_cast<const CTextElement&>(At(1)).m_bSpread, 1);
    EXPECT_TRUE(editor.IsModified());
}

// A 24-bit .bmp of w x h pixels, or only its first `keep` bytes (its pixels are written only when
// kept).
void WriteBitmap(const std::filesystem::path& path, std::uint32_t w, std::uint32_t h, std::size_t keep = SIZE_MAX) {
    const std::uint64_t row = (std::uint64_t{w} * 3 + 3) / 4 * 4;
    const std::uint64_t total = 54 + row * h;
    std::vector<std::uint8_t> bytes(54, 0);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, static_cast<std::uint32_t>(total));
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    bytes[26] = 1;
    bytes[28] = 24;
    if (keep > 54) bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(keep, total)), 0x80);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(CoverEditor, ABitmapThatCannotBeReadAddsNothingAndAGoodOneComesAtScreenSize) {
    const auto folder = std::filesystem::temp_directory_path() / "cover_editor_bitmaps";
    std::filesystem::create_directories(folder);
    WriteBitmap(folder / "truncated.bmp", 40, 30, 100);
    WriteBitmap(folder / "huge.bmp", 1u << 30, 1u << 20, 54);  // a header claiming far more than the file holds
    WriteBitmap(folder / "good.bmp", 48, 24);
    Open(LaidOut({}));
    for (const char* name : {"truncated.bmp", "huge.bmp", "missing.bmp"}) {
        SCOPED_TRACE(name);
        host.bitmapFile = folder / name;
        RightClickAndRun({100, 100}, kCmdAddBitmap);
        EXPECT_EQ(Count(), 0u);
    }
    ASSERT_EQ(boxes.Shown().size(), 2u);  // the missing file is not opened at all
    EXPECT_EQ(boxes.Shown()[0].text, "Read error");

    host.bitmapFile = folder / "good.bmp";
    RightClickAndRun({100, 100}, kCmdAddBitmap);
    ASSERT_EQ(Count(), 1u);
    // 48 x 24 pixels at 25.4 / 96 mm a pixel: 12.7 x 6.35 mm.
    const auto& picture = static_cast<const CTextElementPicture&>(At(0));
    EXPECT_DOUBLE_EQ(picture.m_dWidth, 48 * 25.4 / 96);
    EXPECT_DOUBLE_EQ(picture.m_dHeight, 24 * 25.4 / 96);
    // Its size dialog gets the bitmap's pixels.
    std::int32_t wide = 0, high = 0;
    host.editSize = [&](double& w, double&, std::int32_t pw, std::int32_t ph) {
        wide = pw;
        high = ph;
        w = 100.0;
        return true;
    };
    RightClickAndRun(Middle(At(0)), kCmdEdit);
    EXPECT_EQ(wide, 48);
    EXPECT_EQ(high, 24);
    EXPECT_EQ(picture.m_dWidth, 100.0);
    std::filesystem::remove_all(folder);
}

}  // namespace
