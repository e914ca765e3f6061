#pragma once
// What the cover page editor (dialog 253 "表紙の設定") decides: the paper shown at a reduced scale in
// its drawing area with the margin guide, the working copy of the cover elements drawn at their
// places, and what the mouse and the pop-up menu do to them. It holds no toolkit type: the view
// forwards the mouse in drawing-area pixels, paints through DrawPage and DrawMark, and answers the
// CoverEditorHost (element dialogs, the bitmap file, a surface to measure on, repaints).
//
// Opener contract (the page-format sheet's cover/contents page): CopyIn(its cover elements, the
// frame style and the four margins as they stand, the default printer's paper or none); run; on OK
// copy Elements() back into its own cover and mark its page changed. Nothing reaches the document
// before the page-format sheet's own OK.
//
// The selection mark is drawn over the page image (DrawMark), not inverted into it: a selection
// change only redraws the mark; the page image is redrawn (PageChanged) when an element changed.

#include "common/report/cover/text_element_root.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

class CTextElement;
class CTextElementSignet;

namespace cover_editor {

// The paper of the default printer, mm.
struct CoverPaper {
    double width = 210.0;
    double height = 297.0;
};

// What the editor asks of its view.
class CoverEditorHost {
public:
    virtual ~CoverEditorHost() = default;
    // A surface of the drawing area (pixels, the screen's resolution) to measure texts on.
    virtual graphics::DrawingSurface& MeasureSurface() = 0;
    // The page image must be drawn again (an element changed).
    virtual void PageChanged() = 0;
    // Only the selection mark moved or came or went.
    virtual void MarkChanged() = 0;
    // The element dialogs; true on OK. The text and seal-box dialogs change the element in place.
    virtual bool EditText(CTextElement& element, double paperWidth, std::int32_t& spread) = 0;
    virtual bool EditSealFrame(CTextElementSignet& frame) = 0;
    virtual bool EditFigureSize(double& width, double& height, std::int32_t pixelsWide, std::int32_t pixelsHigh) = 0;
    virtual bool EditPosition(double& x, double& y, double paperWidth, double paperHeight) = 0;
    // The file-open dialog for a bitmap; empty when cancelled.
    virtual std::optional<std::filesystem::path> ChooseBitmapFile() = 0;
};

// The commands of pop-up menu 83.
enum CoverCommand : int {
    kCmdCopy = 32774,
    kCmdPaste = 32775,
    kCmdEdit = 32777,
    kCmdSendToBack = 32778,
    kCmdPosition = 32779,
    kCmdDelete = 32780,
    kCmdAlignLeft = 32781,
    kCmdAlignCentre = 32782,
    kCmdAlignRight = 32783,
    kCmdAddText = 32798,
    kCmdAddSealFrame = 32799,
    kCmdAddBitmap = 32800,
};

// What the pop-up menu of a right click offers.
struct CoverMenuState {
    bool elementHit = false;    // edit, copy, delete, send to back, position and the aligns
    bool pasteEnabled = false;  // something was copied or deleted
};

// Scale of the paper in the drawing area.
struct CoverPreviewScale {
    double k = 1.0;          // pixels per millimetre
    double fontScale = 1.0;  // factor of the font sizes
    int originX = 0, originY = 0;
    graphics::Rect page;     // the paper in the drawing area
};
// The paper of W × H mm centred in an area of w × h pixels, 5 pixels kept at the top left and 10 at
// the bottom right for the shadow; ppi the screen's pixels per inch.
CoverPreviewScale FitPreviewScale(int areaWidth, int areaHeight, const CoverPaper& paper, int pixelsPerInch);

class CoverPageEditor {
public:
    static constexpr const char* kDeleteQuestion = "削除してよろしいですか";
    static constexpr const char* kResetQuestion = "現在の設定を無効にし,初期設定値に戻します";
    static constexpr const char* kFitQuestion = "現在の設定をﾏｰｼﾞﾝ内に収まるように位置/文字ｻｲｽﾞを調整します";
    static constexpr const char* kNarrowWidth = "横方向の表示幅(ﾏｰｼﾞﾝ間)が,100mm未満です";
    static constexpr const char* kNarrowHeight = "縦方向の表示幅(ﾏｰｼﾞﾝ間)が,100mm未満です";

    explicit CoverPageEditor(CoverEditorHost& host) : host_(host) {}

    // The opener's working copy and the page geometry of the frame and margin pages.
    void CopyIn(const CTextElementRoot& elements, std::int32_t frameStyle, double top, double bottom, double left,
                double right, std::optional<CoverPaper> printerPaper);
    // The dialog opens: the elements prepared, the paper (the printer's rounded to 0.1 mm, else A4)
    // and, when the cover was never laid out, the default cover page built for it.
    void Open();
    // The drawing area's size in pixels changed: the paper is fitted into it again.
    void Resize(int areaWidth, int areaHeight, int pixelsPerInch);

    // The page image: shadow, white paper, margin guide, the elements (clipped to the paper).
    void DrawPage(graphics::DrawingSurface& surface);
    // The selection mark of the selected element over the page image (nothing without one).
    void DrawMark(graphics::DrawingSurface& surface);

    // The mouse, in drawing-area pixels.
    void LeftDown(int x, int y);
    void MouseMove(int x, int y, bool leftDown);
    void LeftUp(int x, int y);
    void DoubleClick(int x, int y);
    // Selects the element under the pointer and says what the pop-up menu offers; nothing while
    // the left button is down.
    std::optional<CoverMenuState> RightUp(int x, int y, bool leftDown);
    // A command of the pop-up menu (after RightUp), or a button's.
    void RunCommand(int command);
    // "初期値に設定(&I)" and "自動調整(&F)".
    void ResetLayout();
    void FitToMargins();
    // OK: the elements released; the opener then takes Elements().
    void Accept();
    // Cancel, Escape or the close box: true when the dialog may close (asks after a change).
    bool Cancel();

    const CTextElementRoot& Elements() const { return elements_; }
    CTextElementRoot& Elements() { return elements_; }
    const CTextElementBase* Selected() const { return selected_; }
    const CTextElementBase* CopySource() const { return copySource_.get(); }
    bool IsModified() const { return modified_; }
    bool IsDragging() const { return dragging_; }
    const CoverPaper& Paper() const { return paper_; }
    const CoverPreviewScale& Scale() const { return scale_; }
    CoverArea Area() const;
    std::int32_t FrameStyle() const { return frameStyle_; }

private:
    // A drawing-area point in mm on the paper.
    double ToMmX(int x) const { return (x - scale_.originX) / scale_.k; }
    double ToMmY(int y) const { return (y - scale_.originY) / scale_.k; }
    void Changed();
    void EditSelected();
    void PasteCopy();
    void SetPosition();
    void Align(int command);
    void AddText();
    void AddSealFrame();
    void AddBitmap();
    void DeleteSelected();
    void AddAtLastPoint(std::unique_ptr<CTextElementBase> element);

    CoverEditorHost& host_;
    CTextElementRoot elements_;
    std::int32_t frameStyle_ = 0;
    double top_ = 0.0, bottom_ = 0.0, left_ = 0.0, right_ = 0.0;
    std::optional<CoverPaper> printerPaper_;
    CoverPaper paper_;
    CoverPreviewScale scale_;
    CTextElementBase* selected_ = nullptr;
    // What "貼付け(&P)" pastes: a copy taken at "ｺﾋﾟｰ(&C)" or "削除(&D)", owned here, so that neither a
    // deletion nor a reset can leave it pointing at a freed element.
    std::unique_ptr<CTextElementBase> copySource_;
    graphics::Point last_;
    graphics::Point dragOffset_;
    bool dragging_ = false;
    bool moved_ = false;
    bool modified_ = false;
};

}  // namespace cover_editor
