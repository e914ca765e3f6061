// The print order: the chapter records, the chain from the head, the order of a new document, the
// stored form and what a damaged stored chain does.

#include "common/report/order/print_order.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using test_support::LeBytes;

LeBytes& Record(LeBytes& b, std::int32_t selected, std::int32_t choice, std::int32_t next, std::int32_t detail) {
    return b.I32(0).I32(selected).I32(choice).I32(next).I32(0).I32(detail);
}

TEST(PrintOrder, ANewDocumentListsNothingAndPrintsQuantitiesAndCostInSummary) {
    PrintOrder order;
    EXPECT_EQ(order.GetHead(), -1);
    EXPECT_TRUE(order.Chapters().empty());
    for (int chapter = 0; chapter < PrintOrder::kChapterCount; ++chapter) {
        const bool summary = chapter == 9 || chapter == 10;
        const CSequencePrintItem& record = *order.GetRecord(chapter);
        EXPECT_EQ(record.m_bSelected, 0) << chapter;
        EXPECT_EQ(record.m_nNext, -1) << chapter;
        EXPECT_EQ(record.m_bDetail, summary ? 0 : 1) << chapter;
        EXPECT_EQ(record.m_bDetailChoice, summary ? 0 : 1) << chapter;
        EXPECT_EQ(order.IsDetailed(chapter), summary ? 0 : 1) << chapter;
    }
    EXPECT_EQ(order.GetRecord(11), nullptr);
    EXPECT_EQ(order.IsDetailed(-1), 0);
}

TEST(PrintOrder, StoresTheHeadThenElevenRecordsOfSixInts) {
    PrintOrder order;
    order.Select(8);
    order.Select(0);
    order.GetRecord(0)->m_bDetail = 0;

    LeBytes expected;
    expected.I32(8);
    for (int chapter = 0; chapter < 11; ++chapter) {
        const bool summary = chapter >= 9;
        if (chapter == 0)
            Record(expected, 1, 1, -1, 0);
        else if (chapter == 8)
            Record(expected, 1, 1, 0, 1);
        else
            Record(expected, 0, summary ? 0 : 1, -1, summary ? 0 : 1);
    }
    EXPECT_EQ(test_support::StoreRecord(order), expected.bytes());

    PrintOrder read;
    test_support::LoadRecord(read, expected);
    EXPECT_EQ(read, order);
    EXPECT_EQ(read.Chapters(), (std::vector<int>{8, 0}));
    test_support::ExpectEveryTruncationRefused<PrintOrder>(expected);
}

TEST(PrintOrder, CheckingAndUncheckingChaptersKeepsTheChainInTheOrderChecked) {
    PrintOrder order;
    for (int chapter : {8, 0, 2}) order.Select(chapter);
    EXPECT_EQ(order.Chapters(), (std::vector<int>{8, 0, 2}));
    EXPECT_EQ(order.FindLast(), 2);
    EXPECT_EQ(order.FindPredecessor(8), 8);  // the head is its own predecessor
    EXPECT_EQ(order.FindPredecessor(2), 0);
    EXPECT_EQ(order.FindPredecessor(5), -1);
    order.Select(0);  // already listed: stays where it is
    EXPECT_EQ(order.Chapters(), (std::vector<int>{8, 0, 2}));

    order.Deselect(8);  // the head: its successor becomes the head
    EXPECT_EQ(order.GetHead(), 0);
    EXPECT_EQ(order.GetRecord(8)->m_bSelected, 0);
    order.Deselect(2);  // the last: the chain ends at its predecessor
    EXPECT_EQ(order.Chapters(), (std::vector<int>{0}));
    order.Select(8);  // back in, at the end
    EXPECT_EQ(order.Chapters(), (std::vector<int>{0, 8}));
    order.Deselect(0);
    order.Deselect(8);
    EXPECT_EQ(order.GetHead(), -1);
    EXPECT_EQ(order.FindLast(), -1);
    EXPECT_EQ(order.FindPredecessor(8), -1);
}

// The abutment's report has ten chapters, quantities 8 and cost 9: ten records are stored, and a
// head or a next chapter of 10, which the pier's report has, is refused.
TEST(PrintOrder, TheAbutmentsTenChaptersStoreTenRecordsAndRefuseAnEleventh) {
    PrintOrder order(10, 8, 9);
    EXPECT_EQ(order.GetChapterCount(), 10);
    EXPECT_EQ(order.GetRecord(10), nullptr);
    order.Select(10);
    EXPECT_TRUE(order.Chapters().empty());
    order.Select(9);
    order.Select(2);

    LeBytes expected;
    expected.I32(9);
    for (int chapter = 0; chapter < 10; ++chapter) {
        const bool summary = chapter >= 8;
        if (chapter == 9)
            Record(expected, 1, 0, 2, 0);
        else if (chapter == 2)
            Record(expected, 1, 1, -1, 1);
        else
            Record(expected, 0, summary ? 0 : 1, -1, summary ? 0 : 1);
    }
    EXPECT_EQ(test_support::StoreRecord(order), expected.bytes());
    PrintOrder read(10, 8, 9);
    test_support::LoadRecord(read, expected);
    EXPECT_EQ(read, order);
    EXPECT_EQ(read.Chapters(), (std::vector<int>{9, 2}));

    for (auto [head, next9] : {std::pair{10, -1}, std::pair{9, 10}}) {
        LeBytes bytes;
        bytes.I32(head);
        for (int chapter = 0; chapter < 10; ++chapter) Record(bytes, 0, 1, chapter == 9 ? next9 : -1, 1);
        PrintOrder damaged(10, 8, 9);
        platform::Archive ar(bytes);
        EXPECT_THROW(damaged.Serialize(ar), platform::ArchiveException) << head << " " << next9;
        EXPECT_EQ(damaged, PrintOrder(10, 8, 9));
    }
}

TEST(PrintOrder, ADamagedChainIsRefusedAndTheOrderHeldStays) {
    struct Case {
        const char* what;
        std::int32_t head;
        std::int32_t next0;  // next of chapter 0
        std::int32_t next1;  // next of chapter 1
    };
    const Case cases[] = {
        {"head beyond the chapters", 11, -1, -1},
        {"head below -1", -2, -1, -1},
        {"next beyond the chapters", 0, 11, -1},
        {"a chain in a circle", 0, 1, 0},
        {"a chapter that follows itself", 1, -1, 1},
    };
    for (const Case& c : cases) {
        LeBytes bytes;
        bytes.I32(c.head);
        Record(bytes, 1, 1, c.next0, 1);
        Record(bytes, 1, 1, c.next1, 1);
        for (int chapter = 2; chapter < 11; ++chapter) Record(bytes, 0, 1, -1, 1);

        PrintOrder order;
        order.Select(3);
        const PrintOrder before = order;
        platform::Archive ar(bytes);
        EXPECT_THROW(order.Serialize(ar), platform::ArchiveException) << c.what;
        EXPECT_EQ(order, before) << c.what;
    }
}

TEST(PrintOrder, WalkingAChainSetByHandStopsAtACircle) {
    PrintOrder order;
    order.SetHead(4);
    order.GetRecord(4)->m_nNext = 5;
    order.GetRecord(5)->m_nNext = 4;
    EXPECT_EQ(order.Chapters(), (std::vector<int>{4, 5}));
    EXPECT_THROW(order.CheckChain(), platform::ArchiveException);
}

// A chain converted from an older layout is kept as far as it is sound, and then stores and reads
// back: a circle ends where it meets a chapter again, a link or a head out of range ends the chain.
TEST(PrintOrder, AnUnsoundChainIsEndedWhereItFailsAndThenReadsBack) {
    struct Case {
        const char* what;
        std::int32_t head;
        std::vector<std::pair<int, std::int32_t>> links;  // chapter, its next
        std::vector<int> kept;
    };
    const Case cases[] = {
        {"a circle", 4, {{4, 5}, {5, 4}}, {4, 5}},
        {"a chapter that follows itself", 2, {{2, 2}}, {2}},
        {"a link out of range", 1, {{1, 3}, {3, 11}}, {1, 3}},
        {"a head out of range", 12, {}, {}},
        {"a sound chain", 0, {{0, 7}, {7, -1}}, {0, 7}},
    };
    for (const Case& c : cases) {
        PrintOrder order;
        order.SetHead(c.head);
        for (const auto& [chapter, next] : c.links) order.GetRecord(chapter)->m_nNext = next;
        order.EndChainWhereUnsound();
        EXPECT_EQ(order.Chapters(), c.kept) << c.what;
        EXPECT_NO_THROW(order.CheckChain()) << c.what;
        platform::Archive out;
        order.Serialize(out);
        PrintOrder reread;
        platform::Archive in(out.Bytes());
        EXPECT_NO_THROW(reread.Serialize(in)) << c.what;
        EXPECT_EQ(reread.Chapters(), c.kept) << c.what;
    }
}

}  // namespace
