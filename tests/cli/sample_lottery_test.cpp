#include "engine/TableEngine.h"
#include "model/lottery/LotteryLoad.h"
#include "model/lottery/OpenLottery.h"
#include "model/lottery/ReadDrawings.h"
#include "platform/seams/Clock.h"
#include "tests/support/StartProgram.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// The sample `make run` opens looks like a real history: 300 drawings on Wednesdays and
// Saturdays, four-digit years in date order, the latest in the week before today, so that today
// is free for a drawing added by hand.
TEST(SampleLottery, IsTwiceAWeekWithFourDigitYearsUpToToday) {
    testsupport::TempFolder folder;
    const std::string sample = folder.file("SAMPLE.db");
    const pid_t child = testsupport::StartProgram(DKP_SAMPLE_MAKER, {sample}, {});
    ASSERT_NE(child, 0);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    engine::TableEngine engine;
    ASSERT_EQ(engine.EngineInit("DKP", 2), engine::status::Ok);
    lottery::OpenLottery open;
    ASSERT_TRUE(lottery::OpenLotteryFile(engine, open, sample).opened());
    EXPECT_EQ(open.drawingCount, 300);
    namespace chrono = std::chrono;
    const auto dayOf = [](int y, int m, int d) {
        return chrono::sys_days{chrono::year_month_day{chrono::year{y},
                                                       chrono::month{static_cast<unsigned>(m)},
                                                       chrono::day{static_cast<unsigned>(d)}}};
    };
    std::vector<chrono::sys_days> drawn;
    lottery::ReadDrawings(engine, open.tableHandle, open.recordHandle, 1, open.drawingCount,
                          [&](std::int32_t, const lottery::DrawRecord& drawing) {
                              int month = 0;
                              int day = 0;
                              int year = 0;
                              engine::TableEngine::DateDecode(drawing.date, month, day, year);
                              EXPECT_GE(year, 1000) << "a two-digit year";
                              drawn.push_back(dayOf(year, month, day));
                              return true;
                          });
    lottery::CloseLottery(engine, open);
    ASSERT_EQ(drawn.size(), 300u);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const chrono::weekday on{drawn[i]};
        EXPECT_TRUE(on == chrono::Wednesday || on == chrono::Saturday) << i;
        if (i > 0) {
            EXPECT_LT(drawn[i - 1], drawn[i]) << i;
        }
    }
    const platform::CalendarDate today = platform::Today();
    const chrono::sys_days todayDay = dayOf(today.year, today.month, today.day);
    EXPECT_LT(drawn.back(), todayDay);
    EXPECT_GE(drawn.back(), todayDay - chrono::days{4});
}

} // namespace
