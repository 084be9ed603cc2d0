#include "cli/DrawingFileCommands.h"

#include "cli/CommandLine.h"
#include "cli/ExtraPoolOptions.h"
#include "cli/LotterySession.h"
#include "model/exchange/DrawingExport.h"
#include "model/exchange/DrawingImport.h"
#include "model/lottery/LotteryLoad.h"

#include <array>
#include <optional>
#include <ostream>

namespace cli {

int RunImport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const std::string& file = arguments[0];
    std::optional<std::array<int, lottery::maxExtraNumbers>> extraColumns;
    if (arguments.size() > 2) {
        if (arguments.size() == 4 && arguments[2] == "--extra-columns")
            extraColumns = ParseExtraColumns(arguments[3]);
        if (!extraColumns) {
            err << UsageText(*FindCommand("--import"));
            return nothingDone;
        }
    }
    lottery::TextFile text;
    const lottery::TextRead read = lottery::ReadTextFile(file, text);
    if (read != lottery::TextRead::Read) {
        err << "drawkeep: " << lottery::TextReadMessage(read, file) << '\n';
        return nothingDone;
    }
    LotterySession session;
    if (!session.open(arguments[1], err))
        return nothingDone;
    lottery::OpenLottery& open = session.lottery();
    lottery::ImportLayout layout =
        lottery::FindLayout(text, open.params(), lottery::LotteryYearForm(session.engine(), open));
    if (extraColumns)
        layout.extraColumns = *extraColumns;
    if (!lottery::HasColumnForEveryNumber(layout, open.params())) {
        err << "drawkeep: " << file << ": no column of numbers found for every number drawn.\n";
        return nothingDone;
    }
    const lottery::ImportReport report =
        lottery::ImportDrawings(session.engine(), open, text, layout, {});
    if (report.status != lottery::ImportStatus::Imported) {
        err << "drawkeep: nothing was imported.\n";
        return nothingDone;
    }
    for (const lottery::RefusedLine& line : report.refused)
        err << file << ':' << line.lineNumber << ": " << line.reason << ": " << line.text << '\n';
    out << lottery::ImportSummary(report) << '\n';
    return report.refused.empty() ? allDone : someRefused;
}

int RunExport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    LotterySession session;
    if (!session.open(arguments[0], err))
        return nothingDone;
    const std::string& file = arguments[1];
    const lottery::ExportReport report =
        lottery::ExportDrawings(session.engine(), session.lottery(), file);
    if (report.status != lottery::ExportStatus::Exported) {
        err << "drawkeep: " << lottery::ExportMessage(report, file) << '\n';
        return nothingDone;
    }
    out << lottery::ExportMessage(report, file) << '\n';
    return allDone;
}

} // namespace cli
