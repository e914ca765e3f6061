// One cover page: the element list, its stored form with the elements' own forms, its copy, and the
// default cover page.

#include "common/report/cover/scaling_surface.h"
#include "common/report/cover/text_element.h"
#include "common/report/cover/text_element_picture.h"
#include "common/report/cover/text_element_root.h"
#include "common/report/cover/text_element_signet.h"
#include "common/report/report_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace {

using test_support::LeBytes;

CTextElement* AddText(CTextElementRoot& root, const char* text, DrawnRect drawn = {}) {
    auto element = std::make_unique<CTextElement>();
    element->m_strText = text;
    element->m_drawnRect = drawn;
    CTextElement* raw = element.get();
    root.AddTail(std::move(element));
    return raw;
}

std::vector<std::string> Texts(const CTextElementRoot& root) {
    std::vector<std::string> texts;
    for (const auto& element : root.Elements()) {
        const auto* text = dynamic_cast<const CTextElement*>(element.get());
        texts.push_back(text ? text->m_strText : "(other)");
    }
    return texts;
}

TEST(TextElementRoot, HitTestSendToBackAndDeleteFindElementsByIdentity) {
    CTextElementRoot root;
    EXPECT_EQ(root.HitTest(5, 5), nullptr);
    ScalingSurface surface(10, 10);
    EXPECT_FALSE(root.FitAll(surface, kA4Margins30));

    CTextElement* a = AddText(root, "a", {0, 0, 10, 10});
    CTextElement* b = AddText(root, "b", {5, 5, 20, 20});
    CTextElement* c = AddText(root, "c", {100, 100, 110, 110});
    EXPECT_EQ(root.HitTest(7, 7), a) << "the topmost of two that overlap";
    EXPECT_EQ(root.HitTest(10, 10), b) << "right and bottom edges are outside";
    EXPECT_EQ(root.HitTest(0, 0), a);
    EXPECT_EQ(root.HitTest(99, 100), nullptr);

    EXPECT_EQ(root.SendToBack(c), 0) << "already the lowest";
    EXPECT_EQ(root.SendToBack(a), 1);
    EXPECT_EQ(Texts(root), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(root.HitTest(7, 7), b);

    CTextElement stranger;
    EXPECT_EQ(root.SendToBack(&stranger), 0);
    EXPECT_EQ(root.DeleteElement(&stranger), 0);
    EXPECT_EQ(root.DeleteElement(c), 1);
    EXPECT_EQ(Texts(root), (std::vector<std::string>{"b", "a"}));
}

TEST(TextElementRoot, StoresEveryElementWithItsClassAtItsFirstOccurrence) {
    CTextElementRoot root;
    root.m_bBuilt = 1;
    root.m_strTitleText = "not stored";
    auto text = std::make_unique<CTextElement>();
    text->m_dX = 30.5;
    text->m_dY = 89.3;
    text->m_strText = "設計";
    text->m_bSpread = 1;
    text->m_dSpreadWidth = 60.0;
    root.AddTail(std::move(text));
    root.AddTail(std::make_unique<CTextElementSignet>());
    auto second = std::make_unique<CTextElement>();
    second->m_font.m_nSize = 160;
    root.AddTail(std::move(second));

    LeBytes expected;
    expected.I32(0).I32(1).U16(3);
    // Object 1 is the class CTextElement, object 2 the first text.
    expected.NewClass(0, "CTextElement").I32(0).F64(30.5).F64(89.3);
    expected.I32(0).ShortString(report_bytes::kSekkeiCp932).I32(1).F64(60.0);
    report_bytes::Font(expected);
    // Class 3 CTextElementSignet, object 4 the frame.
    expected.NewClass(0, "CTextElementSignet").I32(0).F64(0.0).F64(0.0);
    expected.I32(0).F64(7.0).F64(13.0).F64(56.0).U16(4);
    expected.I32(0).ShortString(report_bytes::kSekkeiCp932).F64(14.0);
    for (int i = 0; i < 3; ++i) expected.I32(0).U8(0).F64(14.0);
    report_bytes::Font(expected);
    // The second text names class 1.
    expected.OldClass(1).I32(0).F64(0.0).F64(0.0).I32(0).U8(0).I32(0).F64(10.0);
    report_bytes::Font(expected, {.size = 160});
    EXPECT_EQ(test_support::StoreRecord(root), expected.bytes());

    CTextElementRoot read;
    AddText(read, "held before");
    test_support::LoadRecord(read, expected);
    EXPECT_EQ(Texts(read), (std::vector<std::string>{"設計", "(other)", ""}));
    EXPECT_EQ(read.m_bBuilt, 1);
    EXPECT_EQ(read.m_strTitleText, "");
    EXPECT_EQ(test_support::StoreRecord(read), expected.bytes());
    test_support::ExpectEveryTruncationRefused<CTextElementRoot>(expected);
}

TEST(TextElementRoot, APictureStoresItsBitmapAsAWholeImage) {
    // A 1 × 1 bitmap of 24 bits: file header, info header, one pixel padded to four bytes.
    LeBytes bmp;
    bmp.Raw("BM").U32(58).U32(0).U32(54);
    bmp.U32(40).I32(1).I32(1).U16(1).U16(24).U32(0).U32(4).I32(2835).I32(2835).U32(0).U32(0);
    bmp.U8(0x20).U8(0x40).U8(0x80).U8(0);

    LeBytes stored;
    stored.I32(0).I32(1).U16(1).NewClass(0, "CTextElementPicture").I32(0).F64(20.0).F64(40.0);
    stored.I32(0).F64(35.0).F64(35.0).Raw(std::string_view(reinterpret_cast<const char*>(bmp.bytes().data()),
                                                           bmp.bytes().size()));
    CTextElementRoot root;
    test_support::LoadRecord(root, stored);
    ASSERT_EQ(root.Elements().size(), 1u);
    const auto& picture = dynamic_cast<const CTextElementPicture&>(*root.Elements()[0]);
    EXPECT_EQ(picture.m_dWidth, 35.0);
    EXPECT_EQ(picture.m_bitmap.GetSize(), std::make_pair(1, 1));
    EXPECT_EQ(test_support::StoreRecord(root), stored.bytes());

    CTextElementRoot copy(root);
    const auto& copied = dynamic_cast<const CTextElementPicture&>(*copy.Elements()[0]);
    EXPECT_EQ(copied.m_bitmap.GetBits(), picture.m_bitmap.GetBits());
}

TEST(TextElementRoot, ADamagedElementListIsRefused) {
    struct Case {
        const char* what;
        LeBytes bytes;
        platform::ArchiveException::Cause cause;
    };
    std::vector<Case> cases;
    {
        LeBytes b;
        b.I32(0).I32(1).U16(1).NewClass(0, "CTextElementBase").I32(0).F64(0).F64(0);
        cases.push_back({"the abstract base", b, platform::ArchiveException::Cause::BadClass});
    }
    {
        LeBytes b;
        b.I32(0).I32(1).U16(1).NewClass(0, "CContentsLevelInfo").I32(0).I32(0).I32(0);
        cases.push_back({"a record that is no element", b, platform::ArchiveException::Cause::BadClass});
    }
    {
        LeBytes b;
        b.I32(0).I32(1).U16(2).NewClass(0, "CTextElement").I32(0).F64(0).F64(0).I32(0).U8(0).I32(0).F64(10.0);
        report_bytes::Font(b);
        b.U16(2);  // the same element again
        cases.push_back({"one element twice", b, platform::ArchiveException::Cause::BadIndex});
    }
    {
        LeBytes b;
        b.I32(0).I32(1).U16(1).NewClass(0, "CTextElementSignet").I32(0).F64(0).F64(0);
        b.I32(0).F64(7.0).F64(13.0).F64(154.0).U16(11);
        for (int i = 0; i < 11; ++i) b.I32(0).U8(0).F64(14.0);
        report_bytes::Font(b);
        cases.push_back({"more columns than the editor makes", b, platform::ArchiveException::Cause::Generic});
    }
    for (const Case& c : cases) {
        CTextElementRoot root;
        platform::Archive ar(c.bytes);
        try {
            root.Serialize(ar);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const platform::ArchiveException& e) {
            EXPECT_EQ(e.cause(), c.cause) << c.what;
        }
    }
}

TEST(TextElementRoot, CopyIsDeepAndReplacesWhatWasHeld) {
    CTextElementRoot from;
    from.m_bBuilt = 1;
    from.m_strTitleText = "表題";
    AddText(from, "one");
    from.AddTail(std::make_unique<CTextElementSignet>());

    CTextElementRoot to;
    AddText(to, "old");
    to.Copy(from);
    EXPECT_EQ(Texts(to), (std::vector<std::string>{"one", "(other)"}));
    EXPECT_EQ(to.m_bBuilt, 1);
    EXPECT_EQ(to.m_strTitleText, "表題");
    EXPECT_NE(to.Elements()[0].get(), from.Elements()[0].get());
    from.DeleteAll();
    EXPECT_EQ(to.Elements().size(), 2u);
}

// The default cover page on A4 paper with 30 mm margins, worked by hand. The printable height is
// 297 − 60 = 237 mm: title y = 30 + 59.25 → 89.3, date y = 30 + 118.5 = 148.5, client y = the smaller
// of 30 + 201.45 → 231.5 and 297 − 30 − 8 − 11.29 → 247.7. On the test surface a character of n points
// is 5n units of 0.1 mm wide and a line n units high: the client's 16 pt line is 16 units high, so
// the company y = 231.5 + 16 × 0.35278 + 3 = 240.14 → 240.1. Each line is centred in the 150 mm between
// the margins: x = 30 + (150 − width) / 2.
TEST(TextElementRoot, TheDefaultCoverPageStacksTitleDateClientAndCompany) {
    CTextElementRoot root;
    root.m_strTitleText = "橋脚設計計算書";
    AddText(root, "replaced");
    ScalingSurface surface(5, 1);
    root.BuildDefaultCoverPage(surface, kA4Margins30, CoverDate{2025, 6});
    EXPECT_EQ(root.m_bBuilt, 1);

    struct Line {
        const char* text;
        int size;
        int underline;
        double x, y;
    };
    const Line lines[] = {
        {"株式会社○○○", 160, 0, 30 + (150 - 7 * 16 * 0.5) / 2, 240.1},  // 56 mm wide: x = 77
        {"国土交通省", 160, 0, 30 + (150 - 5 * 16 * 0.5) / 2, 231.5},    // 40 mm: 85
        {"令和７年６月", 200, 0, 30 + (150 - 6 * 20 * 0.5) / 2, 148.5},    // 60 mm: 75
        {"橋脚設計計算書", 300, 1, 30 + (150 - 7 * 30 * 0.5) / 2, 89.3},   // 105 mm: 52.5
    };
    ASSERT_EQ(root.Elements().size(), std::size(lines));
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        const auto& text = dynamic_cast<const CTextElement&>(*root.Elements()[i]);
        EXPECT_EQ(text.m_strText, lines[i].text);
        EXPECT_EQ(text.m_font.m_strFace, "ＭＳ ゴシック");
        EXPECT_EQ(text.m_font.m_nSize, lines[i].size) << lines[i].text;
        EXPECT_EQ(text.m_font.m_bUnderline, lines[i].underline) << lines[i].text;
        EXPECT_DOUBLE_EQ(text.m_dX, lines[i].x) << lines[i].text;
        EXPECT_DOUBLE_EQ(text.m_dY, lines[i].y) << lines[i].text;
    }
}

TEST(TextElementRoot, WithoutADateTheDateLineKeepsBlanksAndALongTitleShrinks) {
    CTextElementRoot root;
    for (int i = 0; i < 20; ++i) root.m_strTitleText += "橋";  // 20 × 30 pt × 0.5 mm = 300 mm
    ScalingSurface surface(5, 1);
    root.BuildDefaultCoverPage(surface, kA4Margins30, std::nullopt);
    const auto& date = dynamic_cast<const CTextElement&>(*root.Elements()[2]);
    EXPECT_EQ(date.m_strText, "令和　　年　　月");
    const auto& title = dynamic_cast<const CTextElement&>(*root.Elements()[3]);
    // 1 + trunc((150/300 + 1) × 30 × 0.5) = 23 pt first, down to 15 pt: 20 × 15 × 0.5 = 150 mm.
    EXPECT_EQ(title.m_font.m_nSize, 150);
    EXPECT_DOUBLE_EQ(title.m_dX, 30.0);
}

TEST(TextElementRoot, AStoredPageWithoutElementsStaysEmpty) {
    LeBytes stored;
    stored.I32(0).I32(1).U16(0);
    CTextElementRoot root;
    test_support::LoadRecord(root, stored);
    EXPECT_EQ(root.m_bBuilt, 1);
    EXPECT_TRUE(root.Elements().empty());
}

}  // namespace
