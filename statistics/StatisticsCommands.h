#pragma once

namespace engine {
class TableEngine;
}
namespace lottery {
struct OpenLottery;
}

namespace statistics {

// The document's commands of the comparison and the statistics. Each runs its dialog through
// the installed modal runner on the open lottery; none changes the file, the figures or a view.

// Compare drawings (32771): the whole file proposed.
void OnCompare(engine::TableEngine& engine, const lottery::OpenLottery& openLottery);
// Hot Numbers (32777): the latest 10 drawings proposed.
void OnHotNumbers(engine::TableEngine& engine, const lottery::OpenLottery& openLottery);
// Cold Numbers (32778): the whole file proposed.
void OnColdNumbers(engine::TableEngine& engine, const lottery::OpenLottery& openLottery);
// High-Low Average (32779): the whole file proposed.
void OnHighLow(engine::TableEngine& engine, const lottery::OpenLottery& openLottery);
// Forecast (32780): the whole file proposed.
void OnForecast(engine::TableEngine& engine, const lottery::OpenLottery& openLottery);

} // namespace statistics
