#pragma once

#include "model/lottery/OpenLottery.h"

#include <cstdint>
#include <string>

namespace engine {
class TableEngine;
}

namespace lottery {

enum class ExportStatus {
    Exported,
    CannotWrite,  // the file could not be written; a file there before is as it was
    ReadFailed,   // not every drawing could be read (shown); nothing was written
    IsTheLottery, // the path names the lottery's own file, which is never written over
};

struct ExportReport {
    ExportStatus status = ExportStatus::Exported;
    std::int32_t exported = 0;
};

// The drawings of the open lottery as CSV: a header line "Date,N1,...", then one line per
// drawing oldest first, the date as stored (MM/DD/YY or MM/DD/YYYY; always MM/DD/YYYY in a
// lottery of four-digit years, so that an import gives the same dates back) and the lottery's
// numbers in their stored order. Every line ends with a line feed.
std::string DrawingsCsv(engine::TableEngine& engine, const OpenLottery& openLottery,
                        std::int32_t& drawings);

// Writes DrawingsCsv to `path` once every drawing was read, with WriteWholeFile. The lottery's
// own file is never written over.
ExportReport ExportDrawings(engine::TableEngine& engine, const OpenLottery& openLottery,
                            const std::string& path);

// Writes `text` to `path` through a file beside it that takes its place once complete, so that a
// failed write never leaves half a file, nor spoils one that was there. False when it failed.
bool WriteWholeFile(const std::string& path, const std::string& text);

// "N drawings exported to NAME." or why the file could not be written.
std::string ExportMessage(const ExportReport& report, const std::string& path);

} // namespace lottery
