#include "model/exchange/DrawingExport.h"
#include "model/exchange/DrawingImport.h"
#include "model/lottery/LotteryLoad.h"
#include "tests/model/EngineFixture.h"
#include "tests/support/LotteryBuilder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

using lottery::DateForm;
using lottery::Delimiter;
using lottery::ImportLayout;
using lottery::ImportReport;
using lottery::ImportStatus;
using lottery::TextFile;
using lottery::YearForm;
using testsupport::LotteryBuilder;
using testsupport::TestDrawing;

std::string DataFile(const std::string& name) {
    return (std::filesystem::path(IMPORT_TEST_DATA) / name).string();
}

std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string Repeated(const std::string& text, std::size_t times) {
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

std::vector<std::string> Lines(const TextFile& text) {
    std::vector<std::string> lines;
    lottery::LineReader reader(text);
    lottery::TextLine line;
    while (reader.next(line))
        lines.emplace_back(line.text);
    return lines;
}

TEST(ImportText, ReadsEveryEncodingAndLineEnd) {
    struct Case {
        const char* name;
        std::string bytes;
        lottery::TextEncoding encoding;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"LF", "a,b\nc\n", lottery::TextEncoding::Utf8, {"a,b", "c"}},
        {"CR LF", "a,b\r\nc\r\n", lottery::TextEncoding::Utf8, {"a,b", "c"}},
        {"CR", "a,b\rc", lottery::TextEncoding::Utf8, {"a,b", "c"}},
        {"mixed, blank kept", "a\r\n\nb\r", lottery::TextEncoding::Utf8, {"a", "", "b"}},
        {"LF past a word",
         "1\n\n\n\n\n\n\n\n\n10",
         lottery::TextEncoding::Utf8,
         {"1", "", "", "", "", "", "", "", "", "10"}},
        {"UTF-8",
         "Gr\xC3\xB6\xC3\x9F"
         "e\n",
         lottery::TextEncoding::Utf8,
         {"Gr\xC3\xB6\xC3\x9F"
          "e"}},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "Date\n",
         lottery::TextEncoding::Utf8WithMark,
         {"Date"}},
        {"Latin-1",
         "Gr\xF6\xDF"
         "e\n",
         lottery::TextEncoding::Latin1,
         {"Gr\xC3\xB6\xC3\x9F"
          "e"}},
        {"overlong UTF-8 is Latin-1",
         "\xC0\xAF\n",
         lottery::TextEncoding::Latin1,
         {"\xC3\x80\xC2\xAF"}},
    };
    for (const Case& c : cases) {
        const TextFile text = lottery::DecodeText(c.bytes);
        EXPECT_EQ(text.encoding(), c.encoding) << c.name;
        EXPECT_EQ(Lines(text), c.lines) << c.name;
        EXPECT_EQ(text.lineCount(), c.lines.size()) << c.name;
    }
}

TEST(ImportText, SplitsFieldsAndFindsTheDelimiter) {
    struct Case {
        const char* line;
        Delimiter delimiter;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"01/03/26, 4 ,11", Delimiter::Comma, {"01/03/26", "4", "11"}},
        {"2301,\"$1,250,000\",\"say \"\"hi\"\"\"",
         Delimiter::Comma,
         {"2301", "$1,250,000", "say \"hi\""}},
        {"a,,b,", Delimiter::Comma, {"a", "", "b", ""}},
        {"03.01.2026;7;12", Delimiter::Semicolon, {"03.01.2026", "7", "12"}},
        {"2026-02-02\t6\t13", Delimiter::Tab, {"2026-02-02", "6", "13"}},
        {"  03/02/26   4  9 ", Delimiter::Spaces, {"03/02/26", "4", "9"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lottery::SplitFields(c.line, c.delimiter), c.fields) << c.line;
        // Three lines of the shape are enough to find how they are delimited.
        const std::string line = std::string(c.line) + "\n";
        EXPECT_EQ(lottery::FindDelimiter(lottery::DecodeText(line + line + line)), c.delimiter)
            << c.line;
    }
}

TEST(ImportDates, ReadsEachFormAndOnlyThatForm) {
    struct Case {
        const char* text;
        DateForm form;
        int month, day, year; // 0: not a date of that form
        YearForm years;
    };
    const Case cases[] = {
        {"12/19/26", DateForm::MonthDayYear, 12, 19, 26, YearForm::TwoDigits},
        {"1/3/2026", DateForm::MonthDayYear, 1, 3, 2026, YearForm::FourDigits},
        {"19/12/2026", DateForm::DayMonthYear, 12, 19, 2026, YearForm::FourDigits},
        {"19/12/26", DateForm::DayMonthYear, 12, 19, 26, YearForm::TwoDigits},
        {"2026-12-19", DateForm::YearMonthDay, 12, 19, 2026, YearForm::FourDigits},
        {"19.12.2026", DateForm::DayMonthYearDots, 12, 19, 2026, YearForm::FourDigits},
        {"19/12/2026", DateForm::MonthDayYear, 0, 0, 0, {}},
        {"26-12-19", DateForm::YearMonthDay, 0, 0, 0, {}},
        {"12/19/026", DateForm::MonthDayYear, 0, 0, 0, {}},
        {"02/30/2026", DateForm::MonthDayYear, 0, 0, 0, {}},
        {"12/19/26 ", DateForm::MonthDayYear, 0, 0, 0, {}},
        {"19.12.2026", DateForm::DayMonthYear, 0, 0, 0, {}},
        {"", DateForm::MonthDayYear, 0, 0, 0, {}},
        {"09/25/2020 12:00:00 AM", DateForm::MonthDayYear, 9, 25, 2020, YearForm::FourDigits},
        {"2020-09-25T00:00:00.000", DateForm::YearMonthDay, 9, 25, 2020, YearForm::FourDigits},
        {"09/25/2020 noon", DateForm::MonthDayYear, 0, 0, 0, {}},
        {"June 12, 1982", DateForm::MonthNameDayYear, 6, 12, 1982, YearForm::FourDigits},
        {"Saturday, Jun 12 82", DateForm::MonthNameDayYear, 6, 12, 82, YearForm::TwoDigits},
        {"Sept 4, 2021", DateForm::MonthNameDayYear, 9, 4, 2021, YearForm::FourDigits},
        {"Saturday, June 12th, 1982", DateForm::MonthNameDayYear, 6, 12, 1982,
         YearForm::FourDigits},
        {"1st March 2025", DateForm::DayMonthNameYear, 3, 1, 2025, YearForm::FourDigits},
        {"07-Jun-2023", DateForm::DayMonthNameYear, 6, 7, 2023, YearForm::FourDigits},
        {"Sat 07 Jun 2023", DateForm::DayMonthNameYear, 6, 7, 2023, YearForm::FourDigits},
        {"Jnue 12, 1982", DateForm::MonthNameDayYear, 0, 0, 0, {}},
        {"Ju 12, 1982", DateForm::MonthNameDayYear, 0, 0, 0, {}},
        {"Feb 30, 2021", DateForm::MonthNameDayYear, 0, 0, 0, {}},
        {"Sat Jun 12 1982 x", DateForm::MonthNameDayYear, 0, 0, 0, {}},
        {"12 June 1982", DateForm::MonthNameDayYear, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        const auto date = lottery::ReadWrittenDate(c.text, c.form);
        ASSERT_EQ(date.has_value(), c.month != 0) << c.text;
        if (!date)
            continue;
        EXPECT_EQ(date->month, c.month) << c.text;
        EXPECT_EQ(date->day, c.day) << c.text;
        EXPECT_EQ(date->year, c.year) << c.text;
        EXPECT_EQ(date->yearForm, c.years) << c.text;
    }
}

TEST(ImportDates, FindsTheFormAndSaysWhenAnotherReadsTheDatesToo) {
    struct Case {
        std::vector<std::string_view> texts;
        DateForm form;
        bool ambiguous;
    };
    const Case cases[] = {
        {{"01/02/03", "04/05/06"}, DateForm::MonthDayYear, true},
        {{"01/02/2026", "12/13/2026"}, DateForm::MonthDayYear, false},
        {{"01/02/2026", "13/12/2026"}, DateForm::DayMonthYear, false},
        {{"2026-01-02"}, DateForm::YearMonthDay, false},
        {{"02.01.2026", "x"}, DateForm::DayMonthYearDots, false},
    };
    for (const Case& c : cases) {
        lottery::DateFormTally tally;
        for (const std::string_view text : c.texts)
            tally.add(text);
        const lottery::DateFormFound found = tally.found();
        EXPECT_EQ(found.form, c.form) << c.texts[0];
        EXPECT_EQ(found.ambiguous, c.ambiguous) << c.texts[0];
    }
}

TEST(ImportDates, YearsTakeTheLotterysForm) {
    const lottery::WrittenDate fourDigits{12, 19, 2026, YearForm::FourDigits};
    const lottery::WrittenDate twoDigits{12, 19, 26, YearForm::TwoDigits};
    EXPECT_EQ(lottery::StoredYear(fourDigits, YearForm::TwoDigits), 26);
    EXPECT_EQ(lottery::StoredYear(fourDigits, YearForm::FourDigits), 2026);
    EXPECT_EQ(lottery::StoredYear(twoDigits, YearForm::TwoDigits), 26);
    EXPECT_EQ(lottery::StoredYear(twoDigits, YearForm::FourDigits), 2026);
    EXPECT_EQ(lottery::StoredYear({1, 1, 69, YearForm::TwoDigits}, YearForm::FourDigits), 1969);
    EXPECT_EQ(lottery::StoredYear({1, 1, 0, YearForm::TwoDigits}, YearForm::FourDigits), 2000);
    EXPECT_EQ(lottery::StoredYear({1, 1, 2000, YearForm::FourDigits}, YearForm::TwoDigits), 0);
}

class DrawingImportTest : public lotterytest::EngineFixture {
protected:
    void TearDown() override {
        lottery::CloseLottery(m_engine, m_open);
        EngineFixture::TearDown();
    }

    void open(LotteryBuilder builder) {
        m_path = builder.build();
        ASSERT_TRUE(lottery::OpenLotteryFile(m_engine, m_open, m_path).opened());
    }

    ImportLayout layoutOf(const TextFile& text) {
        return lottery::FindLayout(text, m_open.params(),
                                   lottery::LotteryYearForm(m_engine, m_open));
    }

    ImportReport import(const std::string& csv, const lottery::ImportProgress& progress = {}) {
        const TextFile text = lottery::DecodeText(csv);
        return lottery::ImportDrawings(m_engine, m_open, text, layoutOf(text), progress);
    }

    std::vector<TestDrawing> drawingsOnFile() {
        return testsupport::ReadDrawings(m_engine, m_path);
    }

    lottery::OpenLottery m_open;
    std::string m_path;
};

std::vector<std::size_t> RefusedLineNumbers(const ImportReport& report) {
    std::vector<std::size_t> numbers;
    for (const lottery::RefusedLine& line : report.refused)
        numbers.push_back(line.lineNumber);
    return numbers;
}

// The shapes published lists and people's own files come in, each into a lottery of its own.
TEST_F(DrawingImportTest, ReadsTheShapesResultListsComeIn) {
    struct Case {
        const char* file;
        std::int16_t high;
        Delimiter delimiter;
        bool header;
        int dateColumn;
        DateForm form;
        std::array<int, 6> numberColumns;
        std::int32_t imported;
        std::vector<std::size_t> refused;
        TestDrawing first; // as stored: oldest first
    };
    const Case cases[] = {
        {"us-draw-number-bonus.csv",
         49,
         Delimiter::Comma,
         true,
         1,
         DateForm::MonthDayYear,
         {2, 3, 4, 5, 6, 7},
         5,
         {5},
         {1, 3, 2026, {4, 11, 19, 23, 38, 45}}},
        {"uk-day-first-bom.csv",
         59,
         Delimiter::Comma,
         true,
         0,
         DateForm::DayMonthYear,
         {1, 2, 3, 4, 5, 6},
         4,
         {},
         {12, 10, 2025, {2, 8, 16, 27, 44, 59}}},
        {"de-dots-latin1.txt",
         49,
         Delimiter::Semicolon,
         true,
         1,
         DateForm::DayMonthYearDots,
         {2, 3, 4, 5, 6, 7},
         3,
         {},
         {1, 3, 2026, {7, 12, 25, 33, 41, 48}}},
        {"iso-tabs-no-header.tsv",
         49,
         Delimiter::Tab,
         false,
         0,
         DateForm::YearMonthDay,
         {1, 2, 3, 4, 5, 6},
         3,
         {},
         {2, 2, 2026, {6, 13, 22, 29, 37, 45}}},
        {"typed-spaces.txt",
         49,
         Delimiter::Spaces,
         true,
         0,
         DateForm::MonthDayYear,
         {1, 2, 3, 4, 5, 6},
         3,
         {},
         {3, 2, 26, {4, 9, 15, 26, 33, 41}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        lottery::CloseLottery(m_engine, m_open);
        open(LotteryBuilder(m_engine, m_dir.file(std::string("L") + std::to_string(&c - cases)))
                 .params(1, c.high, 6));
        TextFile text;
        ASSERT_EQ(lottery::ReadTextFile(DataFile(c.file), text), lottery::TextRead::Read);
        const ImportLayout layout = layoutOf(text);
        EXPECT_EQ(layout.delimiter, c.delimiter);
        EXPECT_EQ(layout.header, c.header);
        EXPECT_EQ(layout.dateColumn, c.dateColumn);
        EXPECT_EQ(layout.dateForm, c.form);
        EXPECT_FALSE(layout.dateFormAmbiguous);
        for (std::size_t i = 0; i < c.numberColumns.size(); ++i)
            EXPECT_EQ(layout.numberColumns[i], c.numberColumns[i]) << "number " << i + 1;
        const ImportReport report = lottery::ImportDrawings(m_engine, m_open, text, layout, {});
        EXPECT_EQ(report.status, ImportStatus::Imported);
        EXPECT_EQ(report.imported, c.imported);
        EXPECT_EQ(RefusedLineNumbers(report), c.refused);
        EXPECT_EQ(m_open.drawingCount, c.imported);
        const auto onFile = drawingsOnFile();
        ASSERT_FALSE(onFile.empty());
        EXPECT_EQ(onFile.front(), c.first);
    }
}

// Draw histories as lottery sites and open-data portals publish them: month names, packed
// numbers, | and a count of draws, the date over three columns, titles and totals around the
// drawings. Each shape reads into the same drawings, and they come back the same through an
// export and an import.
TEST_F(DrawingImportTest, PublishedHistoriesReadIntoTheDrawingsTheyHold) {
    const std::vector<TestDrawing> drawings = {{6, 12, 1982, {18, 30, 40, 48, 52}},
                                               {6, 19, 1982, {3, 11, 12, 14, 41}},
                                               {6, 26, 1982, {5, 9, 22, 37, 50}},
                                               {7, 3, 1982, {1, 2, 27, 33, 46}}};
    struct Case {
        const char* file;
        DateForm form;
        std::vector<std::pair<std::size_t, std::string>> refused;
        std::vector<TestDrawing> stored;
    };
    const Case cases[] = {
        {"month-names-packed-newest-first.csv",
         DateForm::MonthNameDayYear,
         {{7, "\"Jnue\" is not the name of a month"}},
         drawings},
        {"pipes-draw-counter.txt", DateForm::DayMonthNameYear, {}, drawings},
        {"weekday-pipes-in-quotes.csv", DateForm::DayMonthNameYear, {}, drawings},
        {"date-in-three-columns.csv", DateForm::MonthDayYearColumns, {}, drawings},
        {"day-month-name-commas-in-quotes.csv", DateForm::DayMonthNameYear, {}, drawings},
        {"two-digit-years-across-2000.csv",
         DateForm::MonthDayYear,
         {},
         {{6, 12, 1982, {18, 30, 40, 48, 52}},
          {12, 31, 1999, {3, 11, 12, 14, 41}},
          {1, 1, 2000, {5, 9, 22, 37, 50}},
          {5, 17, 2025, {1, 2, 27, 33, 46}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string index = std::to_string(&c - cases);
        lottery::CloseLottery(m_engine, m_open);
        open(LotteryBuilder(m_engine, m_dir.file("P" + index)).params(1, 52, 5));
        TextFile text;
        ASSERT_EQ(lottery::ReadTextFile(DataFile(c.file), text), lottery::TextRead::Read);
        const ImportLayout layout = layoutOf(text);
        EXPECT_EQ(layout.dateForm, c.form);
        EXPECT_EQ(layout.doubt, "");
        const ImportReport report = lottery::ImportDrawings(m_engine, m_open, text, layout, {});
        std::vector<std::pair<std::size_t, std::string>> refused;
        for (const lottery::RefusedLine& line : report.refused)
            refused.emplace_back(line.lineNumber, line.reason);
        EXPECT_EQ(refused, c.refused);
        EXPECT_EQ(drawingsOnFile(), c.stored);

        const std::string csv = m_dir.file("export" + index + ".csv");
        ASSERT_EQ(lottery::ExportDrawings(m_engine, m_open, {}, csv).exported, 4);
        lottery::CloseLottery(m_engine, m_open);
        open(LotteryBuilder(m_engine, m_dir.file("R" + index)).params(1, 52, 5));
        ASSERT_EQ(lottery::ReadTextFile(csv, text), lottery::TextRead::Read);
        EXPECT_EQ(import(FileBytes(csv)).imported, 4);
        EXPECT_EQ(drawingsOnFile(), c.stored);
    }
}

// Draw numbers of a young lottery are numbers of its range: only the heading, the leading zeros
// or the steps of one tell them from drawn numbers.
TEST_F(DrawingImportTest, AColumnThatCountsDrawsIsNeverTakenForNumbers) {
    open(LotteryBuilder(m_engine, m_dir.file("PICK6")).params(1, 49, 6));
    struct Case {
        const char* name;
        std::string csv;
    };
    const std::string lines[] = {"01/03/2026,1,2,3,4,5,6,7\n", "01/06/2026,8,9,10,11,12,13,14\n",
                                 "01/10/2026,15,16,17,18,19,20,21\n"};
    const auto numbered = [&](const char* a, const char* b, const char* c) {
        return std::string(a) + "," + lines[0] + b + "," + lines[1] + c + "," + lines[2];
    };
    const Case cases[] = {
        {"headed #", "#,Date,N1,N2,N3,N4,N5,N6,N7\n" + numbered("12", "7", "30")},
        {"headed No.", "No.,Date,N1,N2,N3,N4,N5,N6,N7\n" + numbered("12", "7", "30")},
        {"headed Draw under a title",
         "Results\nDraw,Date,N1,N2,N3,N4,N5,N6,N7\n" + numbered("12", "7", "30")},
        {"leading zeros", numbered("012", "007", "030")},
        {"steps down, newest first", numbered("46", "45", "44")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportLayout layout = layoutOf(lottery::DecodeText(c.csv));
        EXPECT_EQ(layout.dateColumn, 1);
        const std::array<int, 7> expected{2, 3, 4, 5, 6, 7, lottery::noColumn};
        EXPECT_EQ(layout.numberColumns, expected);
        EXPECT_EQ(layout.doubt, "column 9 holds numbers of the lottery too");
    }
}

TEST_F(DrawingImportTest, TheAmbiguousFormReadsAsTheUserChooses) {
    open(LotteryBuilder(m_engine, m_dir.file("PICK6")).params(1, 49, 6));
    const TextFile text = lottery::DecodeText("01/02/03,1,2,3,4,5,6\n");
    ImportLayout layout = layoutOf(text);
    EXPECT_TRUE(layout.dateFormAmbiguous);
    EXPECT_EQ(layout.dateForm, DateForm::MonthDayYear);
    struct Case {
        DateForm form;
        TestDrawing stored;
    };
    for (const Case& c : {Case{DateForm::MonthDayYear, {1, 2, 3, {1, 2, 3, 4, 5, 6}}},
                          Case{DateForm::DayMonthYear, {2, 1, 3, {1, 2, 3, 4, 5, 6}}}}) {
        layout.dateForm = c.form;
        lottery::LineReader reader(text);
        lottery::TextLine line;
        ASSERT_TRUE(reader.next(line));
        const lottery::LineReading reading = lottery::ReadLine(text, line, layout, m_open.params());
        ASSERT_EQ(reading.kind, lottery::LineReading::Kind::Drawing);
        int month = 0;
        int day = 0;
        int year = 0;
        engine::TableEngine::DateDecode(reading.drawing.date, month, day, year);
        EXPECT_EQ((TestDrawing{month, day, year, {1, 2, 3, 4, 5, 6}}), c.stored);
    }
}

TEST_F(DrawingImportTest, YearsFollowTheDrawingsOnFileAndTheUsersChoiceWhenThereAreNone) {
    struct Case {
        const char* name;
        std::vector<TestDrawing> onFile;
        std::optional<YearForm> chosen; // for an empty lottery
        const char* line;
        int storedYear;
    };
    const Case cases[] = {
        {"two-digit lottery", {{1, 3, 26, {1, 2, 3, 4, 5, 6}}}, {}, "2026-12-19,1,2,3,4,5,6", 26},
        {"four-digit lottery",
         {{1, 3, 2026, {1, 2, 3, 4, 5, 6}}},
         {},
         "12/19/26,1,2,3,4,5,6",
         2026},
        {"empty, four chosen", {}, YearForm::FourDigits, "12/19/26,1,2,3,4,5,6", 2026},
        {"empty, two chosen", {}, YearForm::TwoDigits, "2026-12-19,1,2,3,4,5,6", 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lottery::CloseLottery(m_engine, m_open);
        open(LotteryBuilder(m_engine, m_dir.file(std::string("Y") + std::to_string(&c - cases)))
                 .params(1, 49, 6)
                 .drawings(c.onFile));
        const std::optional<YearForm> lotteryYears = lottery::LotteryYearForm(m_engine, m_open);
        EXPECT_EQ(lotteryYears.has_value(), !c.onFile.empty());
        const TextFile text = lottery::DecodeText(c.line);
        ImportLayout layout = lottery::FindLayout(text, m_open.params(), lotteryYears);
        if (c.chosen)
            layout.years = *c.chosen;
        EXPECT_EQ(lottery::ImportDrawings(m_engine, m_open, text, layout, {}).imported, 1);
        const auto onFile = drawingsOnFile();
        ASSERT_EQ(onFile.size(), c.onFile.size() + 1);
        EXPECT_EQ(onFile.back(), (TestDrawing{12, 19, c.storedYear, {1, 2, 3, 4, 5, 6}}));
    }
}

TEST_F(DrawingImportTest, RefusesEachBadLineWithItsReasonAndStoresTheRest) {
    open(LotteryBuilder(m_engine, m_dir.file("PICK6"))
             .params(1, 49, 6)
             .drawing(1, 3, 2026, {1, 2, 3, 4, 5, 6}));
    const std::string csv = "Draw Date,N1,N2,N3,N4,N5,N6\n"
                            "01/03/2026,1,2,3,4,5,6\n"    // on file: skipped
                            "01/06/2026,40,3,17,8,9,22\n" // stored sorted
                            "01/07/2026,0,3,17,3,9,22\n"
                            "01/08/2026,40,3,17,3,9,22\n"
                            "01/09/2026,1,2,x,4,5,6\n"
                            "01/10/2026,1,2,,4,5,6\n"
                            "01/11/2026,1,2,3,4,5\n"
                            "02/30/2026,1,2,3,4,5,6\n"
                            "01/06/2026,1,2,3,4,5,6\n"
                            "01/06/2026,40,3,17,8,9,22\n" // the same drawing again: on file
                            "01/03/2026,1,2,3,4,5,7\n"
                            "\n";
    const ImportReport report = import(csv);
    EXPECT_EQ(report.status, ImportStatus::Imported);
    EXPECT_EQ(report.imported, 1);
    EXPECT_EQ(report.onFile, 2);
    const std::vector<std::pair<std::size_t, std::string>> expected = {
        {4, "All numbers must be between 1 and 49"},
        {5, "No duplicate numbers are allowed for this lottery..."},
        {6, "\"x\" is not a whole number"},
        {7, "The line has 5 numbers where this lottery draws 6"},
        {8, "The line has 6 fields where the file's lines have 7"},
        {9, "\"02/30/2026\" is not a date of the form MM/DD/YYYY"},
        {10, "Line 3 has another drawing for this date"},
        {12, "The lottery has another drawing for this date"},
    };
    ASSERT_EQ(report.refused.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(report.refused[i].lineNumber, expected[i].first);
        EXPECT_EQ(report.refused[i].reason, expected[i].second);
    }
    EXPECT_EQ(report.refused[0].text, "01/07/2026,0,3,17,3,9,22");
    EXPECT_EQ(lottery::ImportSummary(report),
              "1 drawing imported, 2 already on file, 8 lines refused");
    EXPECT_EQ(lottery::RefusedLineText(report.refused[0]),
              "4\tAll numbers must be between 1 and 49\t01/07/2026,0,3,17,3,9,22");
    EXPECT_EQ(drawingsOnFile(), (std::vector<TestDrawing>{{1, 3, 2026, {1, 2, 3, 4, 5, 6}},
                                                          {1, 6, 2026, {3, 8, 9, 17, 22, 40}}}));
    EXPECT_EQ(m_open.drawingCount, 2);
    EXPECT_EQ(m_open.lastDrawing, 2);
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(DrawingImportTest, ARepeatsLotteryKeepsTheOrderDrawn) {
    open(LotteryBuilder(m_engine, m_dir.file("PICK3")).params(0, 9, 3, lottery::repeatsAllowed));
    EXPECT_EQ(import("05/02/26,9,4,9\n").imported, 1);
    EXPECT_EQ(drawingsOnFile(), (std::vector<TestDrawing>{{5, 2, 26, {9, 4, 9}}}));
}

TEST_F(DrawingImportTest, StopsAtTheLimitOnDrawingsAndStillSkipsDrawingsOnFile) {
    open(LotteryBuilder(m_engine, m_dir.file("FULL"))
             .params(1, 49, 6)
             .drawings(testsupport::ConsecutiveDrawings(lottery::maxDrawings - 1)));
    const ImportReport report = import("01/01/2000,1,8,15,22,29,36\n" // on file
                                       "01/01/2100,1,2,3,4,5,6\n"     // the last that fits
                                       "01/02/2100,1,2,3,4,5,6\n"     // one too many
                                       "01/02/2000,1,2,3,4,5,6\n");   // another on file
    EXPECT_EQ(report.imported, 1);
    EXPECT_EQ(report.onFile, 1);
    ASSERT_EQ(report.refused.size(), 2u);
    EXPECT_EQ(report.refused[0].lineNumber, 3u);
    EXPECT_EQ(report.refused[0].reason,
              "The lottery holds 32767 drawings, the most Drawkeep can keep in one file");
    EXPECT_EQ(report.refused[1].lineNumber, 4u);
    EXPECT_EQ(report.refused[1].reason, "The lottery has another drawing for this date");
    EXPECT_EQ(m_open.drawingCount, lottery::maxDrawings);
}

// Files no one keeps, made to hurt: each hostile line is refused by its number and shown by its
// start alone, and the good lines around it are stored.
TEST_F(DrawingImportTest, HostileLinesAreRefusedByNumberAndNeverCopiedWhole) {
    open(LotteryBuilder(m_engine, m_dir.file("PICK6")).params(1, 49, 6));
    const std::string header = "Draw Date,N1,N2,N3,N4,N5,N6\n";
    const std::string good = "01/03/2026,1,2,3,4,5,6\n";
    const std::string alsoGood = "01/06/2026,7,8,9,10,11,12\n";
    const std::string tooLong = "The line is longer than 64 KB";
    const std::string manyFields = "1" + Repeated(",1", 19999);
    const std::string e = "\xC3\xA9"; // é in UTF-8
    struct Case {
        const char* name;
        std::string csv;
        std::size_t lineNumber;
        std::string reason;
        std::string shown;
    };
    const Case cases[] = {
        {"a million blank lines before the header",
         std::string(1'000'000, '\n') + header + good + "x\n" + alsoGood, 1'000'003,
         "The line has 1 fields where the file's lines have 7", "x"},
        {"blank lines of every kind",
         Repeated("\r\n", 50000) + Repeated(" \t\n", 1000) + Repeated("\r", 1000) + header + good +
             "x\n" + alsoGood,
         52'003, "The line has 1 fields where the file's lines have 7", "x"},
        {"a line of 10 MB", header + good + std::string(10 << 20, '7') + "\n" + alsoGood, 3,
         tooLong, std::string(60, '7') + "..."},
        {"an over-long first line", std::string(100000, ',') + "\r\n" + good + alsoGood, 1, tooLong,
         std::string(60, ',') + "..."},
        {"a line of 20,000 fields", header + good + manyFields + "\n" + alsoGood, 3,
         "The line has 20000 fields where the file's lines have 7", manyFields},
        {"UTF-8 cut where a character begins",
         header + good + "x" + Repeated(e, 40000) + "\n" + alsoGood, 3, tooLong,
         "x" + Repeated(e, 29) + "..."},
        {"Latin-1 cut and decoded",
         header + good + "x" + std::string(70000, '\xE9') + "\n" + alsoGood, 3, tooLong,
         "x" + Repeated(e, 59) + "..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lottery::CloseLottery(m_engine, m_open);
        open(LotteryBuilder(m_engine, m_dir.file("H" + std::to_string(&c - cases)))
                 .params(1, 49, 6));
        const ImportReport report = import(c.csv);
        EXPECT_EQ(report.imported, 2);
        ASSERT_EQ(report.refused.size(), 1u);
        EXPECT_EQ(report.refused[0].lineNumber, c.lineNumber);
        EXPECT_EQ(report.refused[0].reason, c.reason);
        EXPECT_EQ(report.refused[0].text, c.shown);
    }
}

TEST_F(DrawingImportTest, AFloodOfBadLinesIsCountedPastTheListedOnes) {
    open(LotteryBuilder(m_engine, m_dir.file("PICK6")).params(1, 49, 6));
    const ImportReport report =
        import(Repeated("01/03/2026,1,2,3,4,5,60\n", lottery::maxListedRefusals + 5));
    EXPECT_EQ(report.refused.size(), lottery::maxListedRefusals);
    EXPECT_EQ(report.refused.back().lineNumber, lottery::maxListedRefusals);
    EXPECT_EQ(report.unlisted, 5u);
    EXPECT_EQ(lottery::ImportSummary(report),
              "0 drawings imported, 0 already on file, 100005 lines refused, the first 100000 "
              "listed");
}

TEST_F(DrawingImportTest, CancelStoresNothing) {
    open(LotteryBuilder(m_engine, m_dir.file("PICK6")).params(1, 49, 6));
    std::string csv;
    for (const TestDrawing& drawing : testsupport::ConsecutiveDrawings(200))
        csv += testsupport::CsvLine(drawing) + "\n";
    const ImportReport report =
        import(csv, [](std::size_t done, std::size_t) { return done < 150; });
    EXPECT_EQ(report.status, ImportStatus::Cancelled);
    EXPECT_EQ(report.imported, 0);
    EXPECT_EQ(m_open.drawingCount, 0);
    EXPECT_EQ(m_open.lastDrawing, 0);
    EXPECT_TRUE(drawingsOnFile().empty());
    // The lottery takes the same file afterwards.
    EXPECT_EQ(import(csv).imported, 200);
}

TEST_F(DrawingImportTest, AHistoryOf32000LinesImports) {
    open(LotteryBuilder(m_engine, m_dir.file("PICK6")).params(1, 49, 6));
    const auto history = testsupport::ConsecutiveDrawings(32000);
    std::string csv = "Draw Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus\n";
    for (const TestDrawing& drawing : history)
        csv += testsupport::CsvLine(drawing) + ",7\n";
    const ImportReport report = import(csv);
    EXPECT_EQ(report.imported, 32000);
    EXPECT_TRUE(report.refused.empty());
    EXPECT_EQ(m_open.drawingCount, 32000);
    const auto onFile = drawingsOnFile();
    ASSERT_EQ(onFile.size(), history.size());
    for (std::size_t i = 0; i < history.size(); i += 997) {
        TestDrawing sorted = history[i];
        std::sort(sorted.numbers.begin(), sorted.numbers.end());
        EXPECT_EQ(onFile[i], sorted);
    }
}

TEST_F(DrawingImportTest, PreviewShowsTheLinesAsReadAndAsUnderstood) {
    open(LotteryBuilder(m_engine, m_dir.file("PICK6"))
             .params(1, 49, 6)
             .drawing(1, 3, 26, {1, 2, 3, 4, 5, 6}));
    const TextFile text = lottery::DecodeText("Draw Date,N1,N2,N3,N4,N5,N6\n"
                                              "1/3/2026,1,2,3,4,5,6\n"
                                              "1/6/2026,40,3,17,8,9,22\n"
                                              "\n"
                                              "1/7/2026,0,3,17,8,9,22\n"
                                              "1/3/2026,1,2,3,4,5,7\n");
    const auto preview = lottery::PreviewLines(m_engine, m_open, text, layoutOf(text), 4);
    ASSERT_EQ(preview.size(), 4u);
    EXPECT_EQ(preview[1].lineNumber, 2u);
    EXPECT_EQ(preview[1].asRead, "1/3/2026,1,2,3,4,5,6");
    EXPECT_EQ(preview[0].asUnderstood, "Header, skipped");
    EXPECT_EQ(preview[1].asUnderstood, "01/03/26: 1 2 3 4 5 6 (already on file)");
    EXPECT_EQ(preview[2].asUnderstood, "01/06/26: 3 8 9 17 22 40");
    EXPECT_EQ(preview[3].asUnderstood, "Blank line, skipped");
    const auto whole = lottery::PreviewLines(m_engine, m_open, text, layoutOf(text), 10);
    ASSERT_EQ(whole.size(), 6u);
    EXPECT_EQ(whole[4].asUnderstood, "Refused: All numbers must be between 1 and 49");
    EXPECT_EQ(whole[5].asUnderstood, "Refused: The lottery has another drawing for this date");
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(DrawingImportTest, TextFilesThatCannotBeReadSayWhy) {
    TextFile text;
    EXPECT_EQ(lottery::ReadTextFile(m_dir.file("missing.csv"), text),
              lottery::TextRead::CannotRead);
    EXPECT_EQ(lottery::ReadTextFile(m_dir.path().string(), text), lottery::TextRead::CannotRead);
    const std::string lotteryFile =
        LotteryBuilder(m_engine, m_dir.file("PICK6")).params(1, 49, 6).build();
    EXPECT_EQ(lottery::ReadTextFile(lotteryFile, text), lottery::TextRead::NotText);
    EXPECT_EQ(lottery::TextReadMessage(lottery::TextRead::NotText, lotteryFile),
              "PICK6.db is not a text file.");
    const std::string blank = m_dir.file("blank.csv");
    std::ofstream(blank) << "\n  \r\n\t\n";
    EXPECT_EQ(lottery::ReadTextFile(blank, text), lottery::TextRead::Empty);
}

} // namespace
