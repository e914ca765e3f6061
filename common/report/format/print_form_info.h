#pragma once
// The page format of a document's report: page and chapter numbering, margins, header and footer
// texts with their fonts and distances, the page frame, the body font and line pitch, the heading
// fonts, the cover and contents pages, the cover page layout and the contents depth per chapter.
// Lengths are millimetres, font sizes tenths of a point, the line pitch points.
//
// Beside the stored fields the report run keeps a few values here while it measures and draws
// (document path and title, current chapter, page box, units per millimetre); they are neither
// stored nor copied.

#include "common/report/cover/text_element_root.h"
#include "common/report/fonts/use_font_info.h"
#include "common/report/format/contents_level_info.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CPrintElementRoot;
class CPrintPageManageInfo;
class CPrintPageManageRoot;
class CPrintTable;

// The local date and time of now; empty when the clock cannot be read.
std::optional<std::tm> LocalClockNow();

class CPrintFormInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // The version the pier program writes; the abutment program keeps the smaller version 1, which
    // stores no header and footer fonts nor their distances.
    static constexpr std::int32_t kCurrentVersion = 2;
    static constexpr std::int32_t kAbutmentVersion = 1;
    // The contents list is kept per chapter; no table of chapters, old titles included, runs past
    // this many entries, so a longer stored list is a damaged one.
    static constexpr std::size_t kMaxContentsLevels = 22;

    // The ranges the page-format sheet allows; a stored value outside them is held to them when read.
    static constexpr std::int32_t kLowestNumber = -10, kHighestNumber = 9999;  // first page and chapter
    static constexpr double kLowestMargin = 0.0, kHighestMargin = 1000.0;       // mm
    static constexpr double kLowestPitch = 3.0, kHighestPitch = 30.0;           // points
    static constexpr double kLowestDistance = 0.0, kHighestDistance = 100.0;    // header and footer, mm
    static constexpr std::int32_t kHighestFrameWidth = 100;                     // 0.1 mm
    static constexpr std::int32_t kLowestFontSize = 60, kHighestFontSize = 200; // tenths of a point

    // What differs between the two programs' page formats, chosen by g_AbutmentProgram: the version
    // written, the chapter indices of the cover and contents pages in the page lists (the pier's
    // chapters run 0..10, the abutment's 0..9), and the header and footer lines: the pier keeps their
    // fonts and distances, the abutment derives the font from the body font, (size - 15) / 10 pt in
    // whole points, and sets its lines 1 mm from the body, a body-font height high.
    struct ProgramLayout {
        std::int32_t version;
        int coverChapter;
        int contentsChapter;
        bool headerFromBodyFont;
    };
    static const ProgramLayout& Layout();

    CPrintFormInfo();
    CPrintFormInfo(const CPrintFormInfo& other);
    CPrintFormInfo& operator=(const CPrintFormInfo& other);

    // Stored form: the fields in declaration order, except that the body font follows the two
    // distances; versions 0 and 1 lack the header and footer fonts and distances, version 0 the
    // heading fonts and the contents list. The program's version is written, and held after reading.
    void Serialize(platform::Archive& ar) override;
    // Reads the page format of the oldest documents, which carries no version, keeps the head of the
    // print order as its second int (returned) and leaves the later settings: the body font becomes
    // "ＭＳ 明朝" 10 pt at a 12 pt line pitch, no cover or contents pages, the thinnest frame pen.
    std::int32_t ReadOlderLayout(platform::Archive& ar);
    // Holds every value to the sheet's ranges (switches to 0 or 1, choices to their list).
    void HoldToSheetRanges();
    // Every stored field, the version included; the run's values stay.
    virtual void Copy(const CPrintFormInfo& other);

    std::string GetPageNumberFormat() const { return m_strPageNumberFormat; }
    std::string GetChapterNumberFormat() const { return m_strChapterNumberFormat; }
    std::string GetOddHeaderText() const { return m_strHeaderOdd; }
    std::string GetEvenHeaderText() const { return m_strHeaderEven; }
    std::string GetOddFooterText() const { return m_strFooterOdd; }
    std::string GetEvenFooterText() const { return m_strFooterEven; }
    void SetPageNumberFormat(std::string text) { m_strPageNumberFormat = std::move(text); }
    void SetChapterFormat(std::string text) { m_strChapterNumberFormat = std::move(text); }
    // Texts 1..4: odd header, even header, odd footer, even footer.
    void SetHeaderFooterText1(std::string text) { m_strHeaderOdd = std::move(text); }
    void SetHeaderFooterText2(std::string text) { m_strHeaderEven = std::move(text); }
    void SetHeaderFooterText3(std::string text) { m_strFooterOdd = std::move(text); }
    void SetHeaderFooterText4(std::string text) { m_strFooterEven = std::move(text); }

    // Contents levels, one per chapter in chapter order.
    void RemoveAllContentsLevels() { m_contentsLevels.clear(); }
    // Appends a copy; returns 1.
    int AddContentsLevel(const CContentsLevelInfo& level);
    // Copies the chapter's record into `out` and returns 1; 0 and `out` untouched for a chapter
    // outside the list.
    int GetContentsLevel(int chapter, CContentsLevelInfo& out) const;
    const std::vector<CContentsLevelInfo>& GetContentsLevels() const { return m_contentsLevels; }

    // ---- header and footer lines ----
    // The font of the header (footer 0) or footer line (1), its size a whole number of points, and
    // the distance of the line from the body, mm (ProgramLayout).
    CUseFontInfo HeaderFooterFont(int footer) const;
    double HeaderFooterDistance(int footer) const;
    // Replaces the runs of the root by those of the typed text: "$$" a dollar sign, "$D" the date
    // "yyyy/mm/dd", "$T" the time "hh:mm:ss", "$F" the document path, "$f" its title, "$N" and "$n" the
    // current chapter number in full-width and half-width digits (two blanks when chapter numbering
    // is off or there is no chapter), "$S" the chapter name, "$U" switches underlining; any other
    // code and a '$' at the end vanish. Codes other than F/f and N/n ignore case. The clock is read
    // once; without a clock the date and time are blanks and signs.
    void ParseHeaderText(std::string_view text, CPrintElementRoot& root) const;
    void ParseHeaderText(std::string_view text, CPrintElementRoot& root, const std::optional<std::tm>& now) const;
    // 1 when the page carries a header line (footer 0) or a footer line (footer 1): the page number
    // on that side, or a text of either page kind.
    int HasHeaderOrFooterLine(int footer) const;
    // The page number a contents entry keeps for a heading on the page of that index (0-based):
    // index + first page number; CContentsInfo::kNoPageNumber without page numbering.
    int GetPageNumberForContents(int pageIndex) const;
    // The contents pages' table: the body face at its size, weight 400, upright, every row the given
    // height.
    void SetupContentsTable(CPrintTable& table, int rowHeight) const;

    // ---- the cover page and the contents pages of a print run ----
    // Appends the cover page's record (chapter index Layout().coverChapter: the pier's 12, the
    // abutment's 11) to the active page list; 1.
    int AddCoverPage(CPrintPageManageRoot& root) const;
    // The paper of the default printer, mm, rounded to 0.1.
    struct PaperSize {
        double width = 210.0;
        double height = 297.0;
    };
    // Draws the cover page: its elements are placed in millimetres from the paper's corner, one left
    // and one top margin outside the page box. A cover page not laid out yet gets the default one
    // first, on the printer's paper (none: A4) and this format's margins. 1.
    int DrawCoverPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record,
                      const std::optional<PaperSize>& printerPaper);
    // After all chapters: the contents entries of the active set cut into contents pages (chapter
    // index 13: positions 1..3 hold the first entry, the last entry and the top-offset choice),
    // inserted behind the cover page (or first without one); every entry's page number grows by
    // their count; then the contents columns are measured in the surface's current font. Without
    // entries, one page with the title only. The pages carry Layout().contentsChapter (13 or 12). Returns the result of the measuring (1).
    int PaginateContents(graphics::DrawingSurface& surface, CPrintPageManageRoot& root) const;
    // How many entries from `first` go on one contents page: `last` and the top-offset choice (0 the
    // table 20 mm below the top of the page box; 1 at 2 mm, which only a page that takes all
    // remaining entries gets). At least one entry goes on every page, even one that does not fit.
    // 0 when `first` is past the last entry, else 1.
    int FitContentsEntries(const CPrintPageManageRoot& root, int first, int& last, int& choice) const;
    // Measures (no surface) or draws one contents page of entries first..last: the table centred in
    // the page box, "目　次" over a first page (first 0), each entry's line and, with a page number,
    // a dotted leader and the number. Returns the room left below the table (negative when it does
    // not fit), or -1 when an entry cannot be fetched.
    int DrawContentsPage(graphics::DrawingSurface* surface, const CPrintPageManageRoot& root, int first, int last,
                         int choice) const;
    // The contents page of a record; 1, or 0 when an entry cannot be fetched.
    int DrawContentsPageRecord(graphics::DrawingSurface& surface, const CPrintPageManageRoot& root,
                               const CPrintPageManageInfo& record) const;

    // ---- the run's values, in device units of the print device context ----
    struct PageBox {
        std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    };
    struct RunState {
        std::string documentPath;
        std::string documentTitle;
        std::int32_t chapterNumber = 0;
        std::string chapterName;
        PageBox pageBox;
        std::int32_t originX = 0, originY = 0;
        std::int32_t yDirection = 1;
        double unitsPerMm = 0.0;
        std::int32_t bodyFontHeight = 0;
    };
    RunState& Run() { return m_run; }
    const RunState& Run() const { return m_run; }

    // mm × units per millimetre, truncated toward zero.
    std::int32_t ToUnits(double mm) const;
    std::int32_t GetBodyWidth() const { return m_run.pageBox.right - m_run.pageBox.left; }
    std::int32_t GetBodyHeight() const;
    // Width and height of the page body; returns the height.
    std::int32_t GetBodySize(std::array<std::int32_t, 2>& size) const;
    std::int32_t PageX(std::int32_t x) const { return m_run.originX + x; }
    std::int32_t PageY(std::int32_t y) const { return m_run.originY + y * m_run.yDirection; }

    // ---- stored fields, in declaration order ----
    std::int32_t m_nVersion = Layout().version;
    std::int32_t m_bOddEven = 0;              // 1: even pages mirror and use the even texts
    std::int32_t m_bPageNumbering = 1;
    std::int32_t m_nFirstPageNumber = 1;      // -10..9999
    std::int32_t m_nPageNumberPosition = 4;   // 0..2 top left/centre/right, 3..5 bottom
    std::string m_strPageNumberFormat = "PAGE ?";
    std::int32_t m_bChapterNumbering = 1;
    std::int32_t m_nFirstChapterNumber = 1;   // -10..9999
    std::string m_strChapterNumberFormat = "§?.";
    double m_dLeftMargin = 30.0;
    double m_dRightMargin = 30.0;
    double m_dTopMargin = 30.0;
    double m_dBottomMargin = 30.0;
    std::int32_t m_nHeaderPosition = 0;       // 0 left, 1 centre, 2 right
    std::int32_t m_nFooterPosition = 0;
    std::string m_strHeaderOdd;
    std::string m_strHeaderEven;
    std::string m_strFooterOdd;
    std::string m_strFooterEven;
    std::int32_t m_nFrameStyle = 0;           // 0 none, 1 lines above and below, 2 box
    std::int32_t m_nFrameWidth = 0;           // 0.1 mm; 0 the thinnest pen
    CUseFontInfo m_bodyFont{"ＭＳ 明朝", 100};
    double m_dLinePitch = 12.0;               // points
    std::int32_t m_bCoverPage = 1;
    std::int32_t m_bContentsPages = 1;
    CUseFontInfo m_headerFont{"ＭＳ 明朝", 85};
    CUseFontInfo m_footerFont{"ＭＳ 明朝", 85};
    double m_dHeaderDistance = 1.0;           // mm between the header line and the margin
    double m_dFooterDistance = 1.0;
    CTextElementRoot m_coverElements;
    std::array<CUseFontInfo, 3> m_headingFonts{CUseFontInfo{"ＭＳ 明朝", 100}, CUseFontInfo{"ＭＳ 明朝", 100},
                                               CUseFontInfo{"ＭＳ 明朝", 100}};

private:
    std::vector<CContentsLevelInfo> m_contentsLevels;
    RunState m_run;
};
