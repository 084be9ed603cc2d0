/*
 * Writes the drawings of the open lottery to a CSV file and words the outcome for the user.
 * ExportDrawings first has the target checked, then builds the whole text in memory with
 * DrawingsCsv, and touches the disk only when the number of drawings read matches the lottery's
 * count. The ExportReport carries status, target and count from these steps to ExportMessage.
 */
#include "model/exchange/DrawingExport.h"

#include "engine/EngineErrors.h"
#include "engine/TableEngine.h"
#include "model/exchange/DrawingImport.h"
#include "model/lottery/DrawingDate.h"
#include "model/lottery/ReadDrawings.h"
#include "platform/seams/WholeFileWriter.h"

#include <algorithm>

namespace lottery {

using engine::EngineCheck;

namespace {

// The date as stored, but with four digits for every year of a lottery that keeps four: the
// import reads 06/14/95 there as 1995, and 06/14/0095 as the year 95 it was.
std::string ExportedDateText(engine::EngineDate date, YearForm years) {
    if (years == YearForm::TwoDigits)
        return StoredDateText(date);
    int month = 0;
    int day = 0;
    int year = 0;
    engine::TableEngine::DateDecode(date, month, day, year);
    // Zero padding gives the year four digits even when it is small, as in 06/14/0095; without it
    // the year would come out as 95.
    char text[24];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", month, day, year);
    return text;
}

// The extras' headings, which the import takes for extra numbers again.
std::string ExtraHeadings(const ExtraPool& pool) {
    // The headings must match the extras DrawingsCsv writes per row, which uses the same count. A
    // count of 0 adds no column, and each heading brings its own leading comma because the text is
    // appended to the number headings.
    const int extras = CountedExtras(pool);
    if (extras == 0)
        return {};
    if (pool.fromMainNumbers)
        return extras == 1 ? ",Bonus" : ",Bonus1,Bonus2";
    return extras == 1 ? ",Extra" : ",Extra1,Extra2";
}

} // namespace

std::string DrawingsCsv(engine::TableEngine& engine, const OpenLottery& openLottery,
                        std::int32_t& drawings) {
    const int counted = CountedNumbers(openLottery.numbersDrawn);
    const int extras = CountedExtras(openLottery.extra);
    std::string csv = "Date";
    for (int i = 1; i <= counted; ++i)
        csv += ",N" + std::to_string(i);
    csv += ExtraHeadings(openLottery.extra);
    csv += '\n';
    // Set before the early return, so that an empty lottery or a buffer that does not open gives
    // the heading line alone and a count of 0.
    drawings = 0;
    // A record buffer of its own, so that the reading does not overwrite what the open lottery's
    // buffer holds. It is closed again after the last drawing.
    engine::RecordHandle record = 0;
    if (openLottery.drawingCount <= 0 ||
        EngineCheck(engine.RecBufOpen(openLottery.tableHandle, record)) != engine::status::Ok)
        return csv;
    // Only an estimate of 32 characters a row, to spare repeated growth; longer rows still fit.
    csv.reserve(csv.size() + static_cast<std::size_t>(openLottery.drawingCount) * 32);
    // When the year form cannot be told, dates go out just as StoredDateText gives them.
    const YearForm years = LotteryYearForm(engine, openLottery).value_or(YearForm::TwoDigits);
    drawings =
        ReadDrawings(engine, openLottery.tableHandle, record, 1, openLottery.drawingCount,
                     [&](std::int32_t, const DrawRecord& drawing) {
                         csv += ExportedDateText(drawing.date, years);
                         for (int i = 0; i < counted; ++i) {
                             csv += ',';
                             csv += std::to_string(drawing.numbers[static_cast<std::size_t>(i)]);
                         }
                         for (int i = 0; i < extras; ++i) {
                             csv += ',';
                             csv += std::to_string(drawing.extras[static_cast<std::size_t>(i)]);
                         }
                         csv += '\n';
                         return true;
                     });
    EngineCheck(engine.RecBufClose(record));
    return csv;
}

ExportReport ExportDrawings(engine::TableEngine& engine, const OpenLottery& openLottery,
                            const std::filesystem::path& poolFile, const std::string& path) {
    // A CSV renamed over the open table would leave the program writing to a file that is gone
    // and the drawings lost with it; over the pool, every account.
    ExportReport report = CheckExportTarget(openLottery, poolFile, path);
    if (report.status != ExportStatus::Exported)
        return report;
    const std::string csv = DrawingsCsv(engine, openLottery, report.exported);
    // A short read stops here, before the file is touched. If the record buffer did not open, 0
    // read against 5 on file ends as ReadFailed, while an empty lottery matches 0 and is exported
    // as a heading line.
    if (report.exported != std::max(openLottery.drawingCount, 0)) {
        report.status = ExportStatus::ReadFailed;
        return report;
    }
    if (!platform::WriteWholeFile(path, csv))
        report.status = ExportStatus::CannotWrite;
    return report;
}

ExportReport CheckExportTarget(const OpenLottery& openLottery,
                               const std::filesystem::path& poolFile, const std::string& path) {
    // Only a refusal changes the status, and ExportDrawings goes on only with Exported, so a new
    // report has to start with that status. Nothing is opened for writing here.
    ExportReport report;
    report.target = FindOutputTarget(openLottery, poolFile, path);
    if (report.target != OutputTarget::Free)
        report.status = ExportStatus::RefusedTarget;
    return report;
}

std::string ExportMessage(const ExportReport& report, const std::string& path) {
    // Messages built here show the file name without its folders; the refusal text is given the
    // full path instead.
    const std::string name = std::filesystem::path(path).filename().string();
    switch (report.status) {
    case ExportStatus::CannotWrite:
        return "Cannot write " + name + ".";
    case ExportStatus::RefusedTarget:
        return RefusedTargetText(report.target, path);
    case ExportStatus::ReadFailed:
        return "Not every drawing could be read: " + name + " was not written.";
    case ExportStatus::Exported:
        break;
    }
    // Only a count of exactly 1 takes the singular, so an empty lottery reads "0 drawings exported
    // to".
    return std::to_string(report.exported) +
           (report.exported == 1 ? " drawing exported to " : " drawings exported to ") + name + ".";
}

} // namespace lottery
