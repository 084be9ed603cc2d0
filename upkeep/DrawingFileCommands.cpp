#include "upkeep/DrawingFileCommands.h"

#include "model/exchange/DrawingExport.h"
#include "model/exchange/DrawingImport.h"
#include "model/pool/PoolTable.h"
#include "platform/controls/FileChooser.h"
#include "platform/controls/Progress.h"
#include "platform/seams/MessageBox.h"
#include "resources/Strings.h"
#include "upkeep/CImportDlg.h"
#include "upkeep/CImportSummaryDlg.h"

#include <filesystem>

namespace upkeep {

using namespace lottery;

namespace {

std::string LotteryFolder(const OpenLottery& openLottery) {
    return std::filesystem::path(openLottery.lotteryPath).parent_path().string();
}

void ShowSummary(const ImportReport& report, const std::string& path,
                 const OpenLottery& openLottery) {
    if (report.refused.empty()) {
        platform::MessageBox(ImportSummary(report) + ".");
        return;
    }
    CImportSummaryDlg summary(report, path, openLottery);
    summary.doModal();
}

} // namespace

std::optional<ChangeNotice> OnImportDrawings(const LotteryContext& context) {
    OpenLottery& open = context.openLottery;
    platform::OpenFileRequest request;
    request.title = "Import Drawings";
    request.filter = "Text files (*.csv *.txt *.tsv);;All files (*)";
    request.startFolder = LotteryFolder(open);
    const std::optional<std::string> path = platform::ChooseOpenFile(request);
    if (!path)
        return std::nullopt;
    TextFile text;
    const TextRead read = ReadTextFile(*path, text);
    if (read != TextRead::Read) {
        platform::MessageBox(TextReadMessage(read, *path), platform::MessageIcon::Stop);
        return std::nullopt;
    }
    CImportDlg dialog(context.engine, open, text, *path);
    if (dialog.doModal() != platform::Dialog::Ok)
        return std::nullopt;
    if (dialog.m_convertYears) {
        const YearsConversion converted = ConvertToFourDigitYears(context.engine, open);
        if (converted == YearsConversion::DateTaken)
            platform::MessageBox(dateTakenMessage, platform::MessageIcon::Stop);
        if (converted != YearsConversion::Converted)
            return std::nullopt;
    }

    ImportReport report;
    {
        platform::ProgressScope progress("Importing drawings...", text.lineCount());
        report = ImportDrawings(
            context.engine, open, text, dialog.m_layout,
            [&progress](std::size_t done, std::size_t) { return progress.advance(done); });
    }
    // A cancel needs no word; a failure to store was shown by the engine's message.
    if (report.status == ImportStatus::Imported)
        ShowSummary(report, *path, open);
    // Converted years move drawings, which the views must show even when none was imported.
    if (report.imported == 0 && !dialog.m_convertYears)
        return std::nullopt;
    return ChangeNotice(Change::DrawingsMerged);
}

void OnExportDrawings(const LotteryContext& context) {
    const OpenLottery& open = context.openLottery;
    const std::filesystem::path lotteryFile(open.lotteryPath);
    platform::SaveFileRequest request;
    request.title = "Export Drawings";
    request.filter = "CSV files (*.csv);;All files (*)";
    request.suggestedPath =
        (lotteryFile.parent_path() / (lotteryFile.stem().string() + ".csv")).string();
    request.defaultSuffix = "csv";
    const std::optional<std::string> path = platform::ChooseSaveFile(request);
    if (!path)
        return;
    const ExportReport report = ExportDrawings(
        context.engine, open, poolbooks::UserPoolFile(resources::ProgramFolder), *path);
    platform::MessageBox(ExportMessage(report, *path), report.status == ExportStatus::Exported
                                                           ? platform::MessageIcon::None
                                                           : platform::MessageIcon::Stop);
}

} // namespace upkeep
