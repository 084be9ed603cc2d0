#include "upkeep/CImportSummaryDlg.h"

#include "model/exchange/DrawingExport.h"
#include "model/pool/PoolTable.h"
#include "platform/controls/FileChooser.h"
#include "platform/controls/ListBox.h"
#include "platform/seams/MessageBox.h"
#include "platform/seams/WholeFileWriter.h"
#include "resources/Ids.h"
#include "resources/ImportDialogs.h"
#include "resources/Strings.h"

#include <filesystem>
#include <utility>

namespace upkeep {

CImportSummaryDlg::CImportSummaryDlg(const lottery::ImportReport& report, std::string sourcePath,
                                     const lottery::OpenLottery& openLottery)
    : platform::Dialog(resources::ImportSummaryDialogTemplate()), m_report(report),
      m_sourcePath(std::move(sourcePath)), m_openLottery(openLottery) {}

void CImportSummaryDlg::onInitDialog() {
    platform::Dialog::onInitDialog();
    controls().setText(ids::ImportSummaryText, lottery::ImportSummary(m_report));
    platform::ListBox& list = *controls().listBox(ids::RefusedLines);
    // Line numbers, then the reason, then the line as read.
    list.setTabStops({24, 260});
    for (const lottery::RefusedLine& line : m_report.refused)
        list.addString(lottery::RefusedLineText(line));
    list.setCurSel(0);
}

void CImportSummaryDlg::onCommand(int id) {
    if (id == ids::SaveRefusedLines)
        saveList();
}

void CImportSummaryDlg::saveList() {
    const std::filesystem::path source(m_sourcePath);
    platform::SaveFileRequest request;
    request.title = "Save Refused Lines";
    request.filter = "Text files (*.txt);;All files (*)";
    request.suggestedPath =
        (source.parent_path() / (source.stem().string() + "-refused.txt")).string();
    request.defaultSuffix = "txt";
    const std::optional<std::string> path = platform::ChooseSaveFile(request);
    if (!path)
        return;
    // The same refusals, in the same words, as an export's.
    lottery::ExportReport saved = lottery::CheckExportTarget(
        m_openLottery, poolbooks::UserPoolFile(resources::ProgramFolder), *path);
    if (saved.status == lottery::ExportStatus::Exported &&
        !platform::WriteWholeFile(*path, lottery::RefusedLinesText(m_report)))
        saved.status = lottery::ExportStatus::CannotWrite;
    if (saved.status != lottery::ExportStatus::Exported)
        platform::MessageBox(lottery::ExportMessage(saved, *path), platform::MessageIcon::Stop);
}

} // namespace upkeep
