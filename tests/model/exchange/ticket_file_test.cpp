#include "model/exchange/TicketFile.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace lottery;

const LotteryParams sixOf49{1, 49, 6, noRepeats};

std::string Written(testsupport::TempFolder& folder, const std::string& name,
                    const std::string& text) {
    const std::string path = folder.file(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(TicketFileTest, ReadsTicketsOfEverySeparator) {
    testsupport::TempFolder folder;
    const std::vector<std::vector<std::int16_t>> expected{{1, 2, 3, 4, 5, 6},
                                                          {7, 11, 23, 30, 41, 49}};
    const std::vector<std::pair<const char*, std::string>> files{
        {"comma", "1,2,3,4,5,6\n7,11,23,30,41,49\n"},
        {"semicolon with heading", "a;b;c;d;e;f\r\n1;2;3;4;5;6\r\n\r\n7;11;23;30;41;49\r\n"},
        {"tab", "1\t2\t3\t4\t5\t6\n7\t11\t23\t30\t41\t49"},
        {"spaces", "  1 2  3 4 5 6\n\n7 11 23 30 41 49 \n"},
        {"mixed", "1,2,3,4,5,6\n7 11 23 30 41 49\n"},
        {"as exported", TicketFileText({{1, 2, 3, 4, 5, 6}, {7, 11, 23, 30, 41, 49}})},
    };
    for (const auto& [what, text] : files) {
        const TicketFileReading reading =
            ReadTicketFile(Written(folder, "tickets.txt", text), sixOf49);
        EXPECT_EQ(reading.tickets, expected) << what;
        EXPECT_EQ(reading.refusedLine, 0u) << what;
    }
}

TEST(TicketFileTest, RefusesTheFirstLineThatIsNoTicketOfTheLottery) {
    testsupport::TempFolder folder;
    const std::vector<std::pair<std::string, std::string>> files{
        {"1,2,3,4,5,6\n1,2,3,4,5\n", "5 numbers where a ticket has 6"},
        {"1,2,3,4,5,6\n1,2,3,4,5,50\n", "50 is not between 1 and 49"},
        {"1,2,3,4,5,6\n1,2,3,4,5,5\n", "5 twice on one ticket"},
        {"1,2,3,4,5,6\n1,2,x,4,5,6\n", "\"x\" is not a number"},
    };
    for (const auto& [text, reason] : files) {
        const TicketFileReading reading = ReadTicketFile(Written(folder, "bad.csv", text), sixOf49);
        EXPECT_EQ(reading.refusedLine, 2u) << text;
        EXPECT_EQ(reading.reason, reason) << text;
        EXPECT_TRUE(reading.tickets.empty()) << text;
    }
    const TicketFileReading missing = ReadTicketFile(folder.file("none.csv"), sixOf49);
    EXPECT_EQ(missing.read, TextRead::CannotRead);
    EXPECT_FALSE(TicketFileMessage(missing, "none.csv").empty());
    EXPECT_EQ(TicketFileMessage(ReadTicketFile(Written(folder, "e.csv", "\n\n"), sixOf49), "e.csv"),
              TextReadMessage(TextRead::Empty, "e.csv"));
}

} // namespace
