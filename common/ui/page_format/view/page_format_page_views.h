#pragma once
// The six pages of "ﾍﾟｰｼﾞの設定" on the screen, each a thin view over its page logic
// (../page_format_pages.h): its controls with the ids of the template, laid out with sizers in dialog
// units, the values shown when the sheet opens and the user's changes handed to the logic.

#include "common/ui/page_format/page_format_pages.h"
#include "common/ui/page_format/view/font_button.h"
#include "common/ui/sheets/view/property_sheet.h"

#include <array>
#include <memory>
#include <vector>

class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxSpinButton;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

// "ﾍﾟｰｼﾞ番号" (411).
class CPPagePrintPageFormatPG1 : public sheets::PropertyPage {
public:
    CPPagePrintPageFormatPG1(sheets::Sheet& sheet, PageNumberPage& page);

private:
    void AfterOpen() override;
    void ShowEnableStates();
    void Spin(int editId, int step);

    PageNumberPage& m_page;
    wxCheckBox* m_oddEven = nullptr;
    wxCheckBox* m_pageNumbering = nullptr;
    wxChoice* m_position = nullptr;
    wxTextCtrl* m_pagePattern = nullptr;
    wxCheckBox* m_chapterNumbering = nullptr;
    wxTextCtrl* m_chapterPattern = nullptr;
    std::vector<wxWindow*> m_pageControls;     // 1940, 1941 with its spin, 1943
    std::vector<wxWindow*> m_chapterControls;  // 1947 with its spin, 1945
};

// "ﾏｰｼﾞﾝ" (412).
class CPPagePrintPageFormatPG2 : public sheets::PropertyPage {
public:
    CPPagePrintPageFormatPG2(sheets::Sheet& sheet, MarginPage& page);

private:
    void AfterOpen() override;
    void ShowPicture();

    MarginPage& m_page;
    std::array<wxStaticText*, 4> m_hints{};
    wxStaticBitmap* m_picture = nullptr;
    int m_shownPicture = 0;
};

// "ﾍｯﾀﾞ/ﾌｯﾀ" (413).
class CPPagePrintPageFormatPG3 : public sheets::PropertyPage {
public:
    CPPagePrintPageFormatPG3(sheets::Sheet& sheet, HeaderFooterPage& page);

private:
    void AfterOpen() override;

    HeaderFooterPage& m_page;
    wxChoice* m_headerPosition = nullptr;
    wxChoice* m_footerPosition = nullptr;
    std::unique_ptr<page_format::FontStatics> m_headerFont;
    std::unique_ptr<page_format::FontStatics> m_footerFont;
    std::array<wxTextCtrl*, 4> m_texts{};  // header odd, footer odd, header even, footer even
};

// "枠線" (450).
class CPPagePrintPageFormatPG4 : public sheets::PropertyPage {
public:
    CPPagePrintPageFormatPG4(sheets::Sheet& sheet, FramePage& page);

private:
    void AfterOpen() override;
    void ShowWidth();
    void ShowPicture();

    FramePage& m_page;
    std::array<wxRadioButton*, 3> m_styles{};
    wxTextCtrl* m_width = nullptr;
    wxSpinButton* m_spin = nullptr;
    wxStaticBitmap* m_picture = nullptr;
};

// "ﾌｫﾝﾄ" (647).
class CPPagePrintPageFormatFont : public sheets::PropertyPage {
public:
    CPPagePrintPageFormatFont(sheets::Sheet& sheet, FontPage& page);

private:
    void AfterOpen() override;

    FontPage& m_page;
    std::vector<std::unique_ptr<page_format::FontStatics>> m_fonts;  // by row
};

// "表紙/目次" (648). The cover editor comes through the opener's seam; the contents levels open
// dialog 706 here.
class CPPagePrintPageFormatFrontPage : public sheets::PropertyPage {
public:
    CPPagePrintPageFormatFrontPage(sheets::Sheet& sheet, CoverContentsPage& page);
    void SetCoverEditor(CoverEditor editor) { m_coverEditor = std::move(editor); }

private:
    void AfterOpen() override;
    void ShowEnableStates();

    CoverContentsPage& m_page;
    CoverEditor m_coverEditor;
    wxCheckBox* m_cover = nullptr;
    wxCheckBox* m_contents = nullptr;
    wxWindow* m_coverButton = nullptr;
    wxWindow* m_contentsButton = nullptr;
};
