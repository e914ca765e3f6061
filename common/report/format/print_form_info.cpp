/*
 * Keeps a report's page format: copies it, reads and writes it in several stored versions, and
 * answers questions about page geometry, header and footer lines and contents levels. Layout()
 * picks the set of constants for the running program, and the stored version, the cover record and
 * the header font follow from it. Copy and Serialize both name the stored fields one by one, so a
 * new field has to be added to each. Loading ends in HoldToSheetRanges, so the arithmetic done
 * later starts from bounded numbers. The geometry methods work on the run's values, which have to
 * be filled before lengths are converted.
 */
#include "common/report/format/print_form_info.h"

#include "common/model/globals.h"
#include "common/report/pages/contents_info.h"
#include "common/report/pages/print_page_manage_info.h"
#include "platform/core/archive.h"
#include "platform/core/checked_integer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

ZW_IMPLEMENT_PERSISTENT(CPrintFormInfo, platform::PersistentObject, 0)

const CPrintFormInfo::ProgramLayout& CPrintFormInfo::Layout() {
    // The values follow the order of ProgramLayout's members: version, cover chapter, contents
    // chapter, header font taken from the body font.
    static const ProgramLayout pier{kCurrentVersion, CPrintPageManageInfo::kCoverPage, CPrintPageManageInfo::kContentsPage,
                                    false};
    static const ProgramLayout abutment{kAbutmentVersion, 11, 12, true};
    // The flag is read on every call, so a change of program shows at once here, while an existing
    // object's m_nVersion stays until it is copied over or serialized.
    return g_AbutmentProgram != 0 ? abutment : pier;
}

CPrintFormInfo::CPrintFormInfo() = default;

// m_run is not copied and starts with its defaults, so a copy has 0 units per millimetre until a
// run fills it.
CPrintFormInfo::CPrintFormInfo(const CPrintFormInfo& other) : platform::PersistentObject(other) { Copy(other); }

CPrintFormInfo& CPrintFormInfo::operator=(const CPrintFormInfo& other) {
    Copy(other);
    return *this;
}

// Fields are copied by name because a memberwise assignment would also overwrite the target's
// m_run. A stored field left out here would keep its old value in every copy.
void CPrintFormInfo::Copy(const CPrintFormInfo& other) {
    if (this == &other) return;
    m_nVersion = other.m_nVersion;
    m_bOddEven = other.m_bOddEven;
    m_bPageNumbering = other.m_bPageNumbering;
    m_nFirstPageNumber = other.m_nFirstPageNumber;
    m_nPageNumberPosition = other.m_nPageNumberPosition;
    m_strPageNumberFormat = other.m_strPageNumberFormat;
    m_bChapterNumbering = other.m_bChapterNumbering;
    m_nFirstChapterNumber = other.m_nFirstChapterNumber;
    m_strChapterNumberFormat = other.m_strChapterNumberFormat;
    m_dLeftMargin = other.m_dLeftMargin;
    m_dRightMargin = other.m_dRightMargin;
    m_dTopMargin = other.m_dTopMargin;
    m_dBottomMargin = other.m_dBottomMargin;
    m_nHeaderPosition = other.m_nHeaderPosition;
    m_nFooterPosition = other.m_nFooterPosition;
    m_strHeaderOdd = other.m_strHeaderOdd;
    m_strHeaderEven = other.m_strHeaderEven;
    m_strFooterOdd = other.m_strFooterOdd;
    m_strFooterEven = other.m_strFooterEven;
    m_nFrameStyle = other.m_nFrameStyle;
    m_nFrameWidth = other.m_nFrameWidth;
    m_bodyFont.Copy(other.m_bodyFont);
    m_dLinePitch = other.m_dLinePitch;
    m_bCoverPage = other.m_bCoverPage;
    m_bContentsPages = other.m_bContentsPages;
    m_headerFont.Copy(other.m_headerFont);
    m_footerFont.Copy(other.m_footerFont);
    m_dHeaderDistance = other.m_dHeaderDistance;
    m_dFooterDistance = other.m_dFooterDistance;
    m_coverElements.Copy(other.m_coverElements);
    for (std::size_t i = 0; i < m_headingFonts.size(); ++i) m_headingFonts[i].Copy(other.m_headingFonts[i]);
    m_contentsLevels = other.m_contentsLevels;
}

// The reads must keep this order, since the stream has no field marks. The version, the header and
// footer fonts and distances, the cover elements, the heading fonts and the contents levels are
// not touched and keep what the object held before the call.
std::int32_t CPrintFormInfo::ReadOlderLayout(platform::Archive& ar) {
    m_bodyFont.m_strFace = "ＭＳ 明朝";
    m_bodyFont.m_nSize = 100;
    m_dLinePitch = 12.0;
    m_bCoverPage = 0;
    m_bContentsPages = 0;

    // This int belongs to the print order but lies between two fields of this class, so it has to
    // be taken from the stream here and handed back.
    std::int32_t head = 0;
    ar >> m_bOddEven >> head >> m_bPageNumbering >> m_nFirstPageNumber >> m_nPageNumberPosition;
    m_strPageNumberFormat = ar.ReadString();
    ar >> m_bChapterNumbering >> m_nFirstChapterNumber;
    m_strChapterNumberFormat = ar.ReadString();
    ar >> m_dLeftMargin >> m_dRightMargin >> m_dTopMargin >> m_dBottomMargin;
    ar >> m_nHeaderPosition >> m_nFooterPosition;
    m_strHeaderOdd = ar.ReadString();
    m_strHeaderEven = ar.ReadString();
    m_strFooterOdd = ar.ReadString();
    m_strFooterEven = ar.ReadString();
    ar >> m_nFrameStyle;
    m_nFrameWidth = 0;
    return head;
}

// One sequence of transfers serves both directions, so reading and writing cannot drift apart. The
// order of the calls is the file format; moving one makes existing documents unreadable.
void CPrintFormInfo::Serialize(platform::Archive& ar) {
    const std::int32_t written = Layout().version;
    // Loading empties the list first, because a version 0 stream has none and would leave the old
    // entries in place. Storing stamps the program's version, so that the branches below write
    // exactly the parts that version has.
    if (ar.IsLoading())
        m_contentsLevels.clear();
    else
        m_nVersion = written;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_bOddEven);
    ar.Transfer(m_bPageNumbering);
    ar.Transfer(m_nFirstPageNumber);
    ar.Transfer(m_nPageNumberPosition);
    ar.Transfer(m_strPageNumberFormat);
    ar.Transfer(m_bChapterNumbering);
    ar.Transfer(m_nFirstChapterNumber);
    ar.Transfer(m_strChapterNumberFormat);
    ar.Transfer(m_dLeftMargin);
    ar.Transfer(m_dRightMargin);
    ar.Transfer(m_dTopMargin);
    ar.Transfer(m_dBottomMargin);
    ar.Transfer(m_nHeaderPosition);
    ar.Transfer(m_nFooterPosition);
    ar.Transfer(m_strHeaderOdd);
    ar.Transfer(m_strHeaderEven);
    ar.Transfer(m_strFooterOdd);
    ar.Transfer(m_strFooterEven);
    ar.Transfer(m_nFrameStyle);
    ar.Transfer(m_nFrameWidth);
    ar.Transfer(m_dLinePitch);
    ar.Transfer(m_bCoverPage);
    ar.Transfer(m_bContentsPages);

    // The branches need the version found in the stream, and m_nVersion is overwritten at the end.
    const std::int32_t version = m_nVersion;
    if (version >= 2) {
        m_headerFont.Serialize(ar);
        m_footerFont.Serialize(ar);
        ar.Transfer(m_dHeaderDistance);
        ar.Transfer(m_dFooterDistance);
    } else {
        // Storing as version 1 comes through here too and resets these members in memory. With the
        // abutment layout HeaderFooterFont and HeaderFooterDistance do not read them. Size 85 is
        // 8.5 pt.
        for (CUseFontInfo* font : {&m_headerFont, &m_footerFont}) {
            font->m_strFace = "ＭＳ 明朝";
            font->m_nSize = 85;
        }
        m_dHeaderDistance = 1.0;
        m_dFooterDistance = 1.0;
    }
    // The body font has to be read before the version 0 branch below, which copies it into the
    // heading fonts.
    m_bodyFont.Serialize(ar);
    m_coverElements.Serialize(ar);

    if (version >= 1) {
        for (CUseFontInfo& font : m_headingFonts) font.Serialize(ar);
        if (ar.IsStoring()) {
            ar.WriteCount(m_contentsLevels.size());
            for (CContentsLevelInfo& level : m_contentsLevels) level.Serialize(ar);
        } else {
            const std::size_t count = ar.ReadCount();
            // The count is checked before the resize, so a damaged one cannot ask for a huge
            // allocation: 22 is accepted, 23 throws. After the throw the object is only partly
            // read.
            if (count > kMaxContentsLevels)
                platform::ThrowArchive(platform::ArchiveException::Cause::Generic, "page format: contents levels");
            m_contentsLevels.resize(count);
            for (CContentsLevelInfo& level : m_contentsLevels) level.Serialize(ar);
        }
    } else {
        // Only loading gets here, as both programs write version 1 or higher.
        for (CUseFontInfo& font : m_headingFonts) font.Copy(m_bodyFont);
    }
    // A version 1 document read by the pier program holds 2 from here on, and its next store
    // includes the header and footer fonts.
    m_nVersion = written;
    // A document written elsewhere may hold any value: a line pitch of 0 would divide by zero, a first
    // page number near the integer's end overflow as the pages are counted.
    if (ar.IsLoading()) HoldToSheetRanges();
}

void CPrintFormInfo::HoldToSheetRanges() {
    // Any nonzero value counts as on: 7 and -1 both become 1.
    for (std::int32_t* flag : {&m_bOddEven, &m_bPageNumbering, &m_bChapterNumbering, &m_bCoverPage, &m_bContentsPages})
        *flag = *flag != 0 ? 1 : 0;
    m_nFirstPageNumber = std::clamp(m_nFirstPageNumber, kLowestNumber, kHighestNumber);
    m_nFirstChapterNumber = std::clamp(m_nFirstChapterNumber, kLowestNumber, kHighestNumber);
    // HasHeaderOrFooterLine splits this range into 0..2 and 3..5; a position outside it would put
    // the number on neither side.
    m_nPageNumberPosition = std::clamp(m_nPageNumberPosition, 0, 5);
    for (double* margin : {&m_dLeftMargin, &m_dRightMargin, &m_dTopMargin, &m_dBottomMargin})
        *margin = std::clamp(*margin, kLowestMargin, kHighestMargin);
    m_nHeaderPosition = std::clamp(m_nHeaderPosition, 0, 2);
    m_nFooterPosition = std::clamp(m_nFooterPosition, 0, 2);
    m_nFrameStyle = std::clamp(m_nFrameStyle, 0, 2);
    m_nFrameWidth = std::clamp(m_nFrameWidth, 0, kHighestFrameWidth);
    m_dLinePitch = std::clamp(m_dLinePitch, kLowestPitch, kHighestPitch);
    m_dHeaderDistance = std::clamp(m_dHeaderDistance, kLowestDistance, kHighestDistance);
    m_dFooterDistance = std::clamp(m_dFooterDistance, kLowestDistance, kHighestDistance);
    // Only the sizes are held, so a stored 0 becomes 60, which is 6 pt; the faces stay as read.
    for (CUseFontInfo* font : {&m_bodyFont, &m_headerFont, &m_footerFont, &m_headingFonts[0], &m_headingFonts[1],
                               &m_headingFonts[2]})
        font->m_nSize = std::clamp(font->m_nSize, kLowestFontSize, kHighestFontSize);
}

CUseFontInfo CPrintFormInfo::HeaderFooterFont(int footer) const {
    // The pier's stored font is returned unrounded: 85 stays 8.5 pt.
    if (!Layout().headerFromBodyFont) return footer != 0 ? m_footerFont : m_headerFont;
    // Works on a copy, so the body font keeps its size. A body size of 100 gives 85 / 10 = 8,
    // hence 80; the lower bound of one point matters for sizes below 25.
    CUseFontInfo font(m_bodyFont);
    // Whole points: a 10 pt and a 10.4 pt body both give 8 pt.
    font.m_nSize = std::max(1, (m_bodyFont.m_nSize - 15) / 10) * 10;
    return font;
}

double CPrintFormInfo::HeaderFooterDistance(int footer) const {
    if (Layout().headerFromBodyFont) return 1.0;
    return footer != 0 ? m_dFooterDistance : m_dHeaderDistance;
}

int CPrintFormInfo::AddContentsLevel(const CContentsLevelInfo& level) {
    m_contentsLevels.push_back(level);
    return 1;
}

int CPrintFormInfo::GetContentsLevel(int chapter, CContentsLevelInfo& out) const {
    // With three levels, chapters 0 to 2 are found and 3 returns 0.
    if (chapter < 0 || static_cast<std::size_t>(chapter) >= m_contentsLevels.size()) return 0;
    out.Copy(m_contentsLevels[static_cast<std::size_t>(chapter)]);
    return 1;
}

// 2.5 mm at 11.81 units per mm is 29.525 and gives 29; -2.5 mm gives -29. While unitsPerMm is
// still 0.0, every length comes out as 0.
std::int32_t CPrintFormInfo::ToUnits(double mm) const {
    return platform::TruncateToInteger<std::int32_t>(mm * m_run.unitsPerMm);
}

// The absolute value covers a y axis that points up: top 0 and bottom -2800 give 2800.
std::int32_t CPrintFormInfo::GetBodyHeight() const {
    return std::abs(m_run.pageBox.top - m_run.pageBox.bottom);
}

std::int32_t CPrintFormInfo::GetBodySize(std::array<std::int32_t, 2>& size) const {
    size = {GetBodyWidth(), GetBodyHeight()};
    return size[1];
}

int CPrintFormInfo::HasHeaderOrFooterLine(int footer) const {
    // With the defaults, numbering on at position 4, the footer has a line and the header has none
    // until a text is set.
    const bool numberHere = m_bPageNumbering != 0 && (footer ? m_nPageNumberPosition >= 3 && m_nPageNumberPosition <= 5
                                                             : m_nPageNumberPosition >= 0 && m_nPageNumberPosition <= 2);
    // An even text counts even when m_bOddEven is 0, so the answer is the same for every page of
    // the run.
    const bool text = footer ? !m_strFooterOdd.empty() || !m_strFooterEven.empty()
                             : !m_strHeaderOdd.empty() || !m_strHeaderEven.empty();
    return numberHere || text ? 1 : 0;
}

// Page index 4 with a first page number of 1 gives 5; a first number of -10 gives -10 for index 0.
int CPrintFormInfo::GetPageNumberForContents(int pageIndex) const {
    return m_bPageNumbering ? pageIndex + m_nFirstPageNumber : CContentsInfo::kNoPageNumber;
}
