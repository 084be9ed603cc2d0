#pragma once

#include "model/exchange/OutputTarget.h"
#include "model/lottery/OpenLottery.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {
class TableEngine;
}

namespace lottery {

enum class ExportStatus {
    Exported,
    CannotWrite,   // the file could not be written; a file there before is as it was
    ReadFailed,    // not every drawing could be read (shown); nothing was written
    RefusedTarget, // the path names one of the program's own files (target says which)
};

struct ExportReport {
    ExportStatus status = ExportStatus::Exported;
    std::int32_t exported = 0;
    OutputTarget target = OutputTarget::Free;
};

// The drawings of the open lottery as CSV: a header line "Date,N1,...", then one line per
// drawing oldest first, the date as stored (MM/DD/YY or MM/DD/YYYY; always MM/DD/YYYY in a
// lottery of four-digit years, so that an import gives the same dates back) and the lottery's
// numbers in their stored order. Every line ends with a line feed.
std::string DrawingsCsv(engine::TableEngine& engine, const OpenLottery& openLottery,
                        std::int32_t& drawings);

// Writes DrawingsCsv to `path` whole or not at all, once every drawing was read. The program's
// own files (FindOutputTarget, with the user's poolFile) are never written over.
ExportReport ExportDrawings(engine::TableEngine& engine, const OpenLottery& openLottery,
                            const std::filesystem::path& poolFile, const std::string& path);

// The refusal of a target of the program's own, or Exported for a path that may be written.
ExportReport CheckExportTarget(const OpenLottery& openLottery,
                               const std::filesystem::path& poolFile, const std::string& path);

// "N drawings exported to NAME." or why the file could not be written.
std::string ExportMessage(const ExportReport& report, const std::string& path);

} // namespace lottery
