#include "model/exchange/DrawingExport.h"
#include "model/exchange/DrawingImport.h"
#include "model/lottery/LotteryLoad.h"
#include "tests/model/EngineFixture.h"
#include "tests/support/FileText.h"
#include "tests/support/LotteryBuilder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::FileText;
using testsupport::LotteryBuilder;
using testsupport::TestDrawing;

class DrawingExportTest : public lotterytest::EngineFixture {
protected:
    void TearDown() override {
        lottery::CloseLottery(m_engine, m_open);
        EngineFixture::TearDown();
    }
    void open(const std::string& path) {
        lottery::CloseLottery(m_engine, m_open);
        ASSERT_TRUE(lottery::OpenLotteryFile(m_engine, m_open, path).opened());
    }

    lottery::OpenLottery m_open;
};

TEST_F(DrawingExportTest, WritesAHeaderAndTheDrawingsAsStored) {
    open(LotteryBuilder(m_engine, m_dir.file("PICK5"))
             .params(1, 39, 5)
             .drawing(12, 19, 26, {3, 8, 9, 17, 22})
             .drawing(1, 3, 2026, {1, 2, 3, 4, 39})
             .build());
    const std::string path = m_dir.file("out.csv");
    const lottery::ExportReport report = lottery::ExportDrawings(m_engine, m_open, {}, path);
    EXPECT_EQ(report.status, lottery::ExportStatus::Exported);
    EXPECT_EQ(report.exported, 2);
    EXPECT_EQ(FileText(path), "Date,N1,N2,N3,N4,N5\n"
                              "12/19/26,3,8,9,17,22\n"
                              "01/03/2026,1,2,3,4,39\n");
    EXPECT_EQ(lottery::ExportMessage(report, path), "2 drawings exported to out.csv.");
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

TEST_F(DrawingExportTest, AFileThatCannotBeWrittenLeavesWhatWasThere) {
    open(LotteryBuilder(m_engine, m_dir.file("PICK6")).params(1, 49, 6).build());
    const std::string folder = m_dir.file("sub");
    std::filesystem::create_directory(folder);
    // A folder in the way of the file, and a file in a folder that is not there.
    for (const std::string& path : {folder, m_dir.file("missing/out.csv")}) {
        const lottery::ExportReport report = lottery::ExportDrawings(m_engine, m_open, {}, path);
        EXPECT_EQ(report.status, lottery::ExportStatus::CannotWrite) << path;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
    EXPECT_EQ(lottery::ExportMessage({lottery::ExportStatus::CannotWrite, 0}, "/x/out.csv"),
              "Cannot write out.csv.");
}

TEST_F(DrawingExportTest, TheLotteryItselfIsNeverWrittenOver) {
    const std::string lotteryFile = LotteryBuilder(m_engine, m_dir.file("PICK3"))
                                        .params(0, 9, 3)
                                        .drawing(1, 2, 26, {1, 2, 3})
                                        .build();
    open(lotteryFile);
    const lottery::ExportReport report = lottery::ExportDrawings(m_engine, m_open, {}, lotteryFile);
    EXPECT_EQ(report.status, lottery::ExportStatus::RefusedTarget);
    EXPECT_EQ(lottery::ExportMessage(report, lotteryFile),
              "PICK3.db is the lottery itself: it is not written over.");
    // Still the lottery: it opens again with its drawing.
    open(lotteryFile);
    EXPECT_EQ(m_open.drawingCount, 1);
}

// Export, then import into an empty lottery of the same parameters: the same drawings, record
// for record, whichever form the years have and whether the lottery allows repeats.
TEST_F(DrawingExportTest, AnExportImportsBackRecordForRecord) {
    struct Case {
        const char* name;
        lottery::LotteryParams params;
        std::vector<TestDrawing> drawings;
    };
    std::vector<TestDrawing> fourDigits = testsupport::ConsecutiveDrawings(400);
    for (TestDrawing& drawing : fourDigits)
        std::sort(drawing.numbers.begin(), drawing.numbers.end());
    std::vector<TestDrawing> twoDigits = fourDigits;
    for (TestDrawing& drawing : twoDigits)
        drawing.year %= 100;
    // Written 06/14/95, the year 95 would come back as 1995 among four-digit years.
    std::vector<TestDrawing> belowHundred = fourDigits;
    belowHundred.push_back({6, 14, 95, {1, 2, 3, 4, 5, 6}});
    belowHundred.push_back({1, 1, 0, {7, 8, 9, 10, 11, 12}});
    const Case cases[] = {
        {"two-digit years", {1, 49, 6, lottery::noRepeats}, twoDigits},
        {"four-digit years", {1, 49, 6, lottery::noRepeats}, fourDigits},
        {"four-digit years and some below 100", {1, 49, 6, lottery::noRepeats}, belowHundred},
        {"repeats, five numbers of 0 to 9",
         {0, 9, 5, lottery::repeatsAllowed},
         {{1, 3, 26, {9, 4, 9, 0, 0}}, {1, 4, 26, {0, 1, 2, 3, 4}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string index = std::to_string(&c - cases);
        const std::string original = LotteryBuilder(m_engine, m_dir.file("ORIG" + index))
                                         .params(c.params.lowNumber, c.params.highNumber,
                                                 c.params.numbersDrawn, c.params.duplicatesAllowed)
                                         .drawings(c.drawings)
                                         .build();
        const std::string csv = m_dir.file("export" + index + ".csv");
        open(original);
        ASSERT_EQ(lottery::ExportDrawings(m_engine, m_open, {}, csv).exported,
                  static_cast<std::int32_t>(c.drawings.size()));

        const std::string copy = LotteryBuilder(m_engine, m_dir.file("COPY" + index))
                                     .params(c.params.lowNumber, c.params.highNumber,
                                             c.params.numbersDrawn, c.params.duplicatesAllowed)
                                     .build();
        open(copy);
        lottery::TextFile text;
        ASSERT_EQ(lottery::ReadTextFile(csv, text), lottery::TextRead::Read);
        const lottery::ImportLayout layout =
            lottery::FindLayout(text, m_open.params(), lottery::LotteryYearForm(m_engine, m_open));
        const lottery::ImportReport report =
            lottery::ImportDrawings(m_engine, m_open, text, layout, {});
        EXPECT_TRUE(report.refused.empty());
        EXPECT_EQ(report.imported, static_cast<std::int32_t>(c.drawings.size()));
        lottery::CloseLottery(m_engine, m_open);
        EXPECT_EQ(testsupport::ReadDrawings(m_engine, copy),
                  testsupport::ReadDrawings(m_engine, original));
    }
}

} // namespace
