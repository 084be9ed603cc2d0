#pragma once

#include "engine/TableEngine.h"
#include "model/lottery/LotteryFile.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// One drawing as a test writes it: the date as typed and up to seven numbers (the rest 0).
struct TestDrawing {
    int month = 1;
    int day = 1;
    int year = 26;
    std::vector<std::int16_t> numbers;
};

// Writes a lottery file with the given parameters and drawings, the way the program creates
// one, and returns its name with ".db". Any engine failure fails the test.
class LotteryBuilder {
public:
    LotteryBuilder(engine::TableEngine& engine, std::string name)
        : m_engine(engine), m_name(std::move(name)) {}

    LotteryBuilder& params(std::int16_t low, std::int16_t high, std::int16_t drawn,
                           std::int16_t duplicates = lottery::noRepeats) {
        m_params = {low, high, drawn, duplicates, m_params.extra};
        return *this;
    }
    // The builder's drawings get no extras (0), as a file of another program might hold them.
    LotteryBuilder& extraPool(const lottery::ExtraPool& pool) {
        m_params.extra = pool;
        return *this;
    }
    LotteryBuilder& drawing(int month, int day, int year,
                            std::initializer_list<std::int16_t> numbers) {
        m_drawings.push_back({month, day, year, numbers});
        return *this;
    }
    LotteryBuilder& drawings(const std::vector<TestDrawing>& drawings) {
        m_drawings.insert(m_drawings.end(), drawings.begin(), drawings.end());
        return *this;
    }

    std::string build() {
        EXPECT_TRUE(lottery::CreateLotteryTable(m_engine, m_name, m_params));
        engine::TableHandle table = 0;
        engine::RecordHandle record = 0;
        expectOk(m_engine.TableOpen(m_name, table, 0, 0), "TableOpen");
        expectOk(m_engine.RecBufOpen(table, record), "RecBufOpen");
        // One transaction: a bench lottery of 32,767 drawings is written in well under a second.
        expectOk(m_engine.TransactionBegin(table), "TransactionBegin");
        for (const TestDrawing& drawing : m_drawings) {
            engine::EngineDate date = 0;
            expectOk(
                engine::TableEngine::DateEncode(drawing.month, drawing.day, drawing.year, date),
                "DateEncode");
            expectOk(m_engine.RecBufEmpty(record), "RecBufEmpty");
            expectOk(m_engine.PutDate(record, lottery::dateField, date), "PutDate");
            for (int i = 0; i < lottery::numbersPerRecord; ++i) {
                const std::size_t index = static_cast<std::size_t>(i);
                const std::int16_t number =
                    index < drawing.numbers.size() ? drawing.numbers[index] : std::int16_t{0};
                expectOk(m_engine.PutShort(record, lottery::firstNumberField + i, number),
                         "PutShort");
            }
            expectOk(m_engine.RecAppend(table, record), "RecAppend");
        }
        expectOk(m_engine.TransactionCommit(table), "TransactionCommit");
        expectOk(m_engine.RecBufClose(record), "RecBufClose");
        expectOk(m_engine.TableClose(table), "TableClose");
        return m_name + ".db";
    }

private:
    static void expectOk(engine::EngineStatus status, const char* operation) {
        EXPECT_EQ(status, engine::status::Ok) << operation;
    }

    engine::TableEngine& m_engine;
    std::string m_name;
    lottery::LotteryParams m_params{1, 49, 6, lottery::noRepeats};
    std::vector<TestDrawing> m_drawings;
};

// Every drawing of a lottery file, oldest first, with all seven numbers, read on a handle of
// its own. Any engine failure fails the test.
inline std::vector<TestDrawing> ReadDrawings(engine::TableEngine& engine, const std::string& path) {
    std::vector<TestDrawing> result;
    engine::TableHandle table = 0;
    engine::RecordHandle record = 0;
    if (engine.TableOpen(path, table, 0, 0) != engine::status::Ok) {
        ADD_FAILURE() << "cannot open " << path;
        return result;
    }
    EXPECT_EQ(engine.RecBufOpen(table, record), engine::status::Ok);
    EXPECT_EQ(engine.RecFirst(table), engine::status::Ok);
    while (engine.RecNext(table) == engine::status::Ok) {
        EXPECT_EQ(engine.RecGet(table, record), engine::status::Ok);
        engine::EngineDate date = 0;
        EXPECT_EQ(engine.GetDate(record, lottery::dateField, date), engine::status::Ok);
        TestDrawing drawing;
        EXPECT_EQ(engine::TableEngine::DateDecode(date, drawing.month, drawing.day, drawing.year),
                  engine::status::Ok);
        for (int i = 0; i < lottery::numbersPerRecord; ++i) {
            std::int16_t number = 0;
            EXPECT_EQ(engine.GetShort(record, lottery::firstNumberField + i, number),
                      engine::status::Ok);
            drawing.numbers.push_back(number);
        }
        result.push_back(drawing);
    }
    EXPECT_EQ(engine.RecBufClose(record), engine::status::Ok);
    EXPECT_EQ(engine.TableClose(table), engine::status::Ok);
    return result;
}

// Numbers left out count as 0, as they are stored.
inline bool operator==(const TestDrawing& a, const TestDrawing& b) {
    const auto number = [](const TestDrawing& drawing, std::size_t i) {
        return i < drawing.numbers.size() ? drawing.numbers[i] : std::int16_t{0};
    };
    for (std::size_t i = 0; i < static_cast<std::size_t>(lottery::numbersPerRecord); ++i)
        if (number(a, i) != number(b, i))
            return false;
    return a.month == b.month && a.day == b.day && a.year == b.year;
}

inline std::ostream& operator<<(std::ostream& out, const TestDrawing& drawing) {
    out << drawing.month << '/' << drawing.day << '/' << drawing.year << ':';
    for (std::int16_t number : drawing.numbers)
        out << ' ' << number;
    return out;
}

// The drawing as a line of a CSV file, "month/day/year,n1,...", without the line break.
inline std::string CsvLine(const TestDrawing& drawing) {
    std::string line = std::to_string(drawing.month) + "/" + std::to_string(drawing.day) + "/" +
                       std::to_string(drawing.year);
    for (std::int16_t number : drawing.numbers)
        line += "," + std::to_string(number);
    return line;
}

// n drawings on consecutive days from 1/1/2000 on, each drawing the numbers first..first+5
// shifted by its index, so that no two share a date and every date is valid.
inline std::vector<TestDrawing> ConsecutiveDrawings(int count, int high = 49) {
    std::vector<TestDrawing> result;
    result.reserve(static_cast<std::size_t>(count));
    int month = 1;
    int day = 1;
    int year = 2000;
    static constexpr std::array<int, 12> daysIn{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int i = 0; i < count; ++i) {
        TestDrawing drawing{month, day, year, {}};
        for (int k = 0; k < 6; ++k)
            drawing.numbers.push_back(static_cast<std::int16_t>(1 + (i + k * 7) % high));
        result.push_back(drawing);
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        const int monthDays = daysIn[static_cast<std::size_t>(month - 1)] + (month == 2 && leap);
        if (++day > monthDays) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    return result;
}

} // namespace testsupport
