#pragma once

#include "model/exchange/DrawingImport.h"
#include "platform/controls/Dialog.h"

#include <string>

namespace upkeep {

// "Import Drawings" (302), after an import that refused lines: the summary, the refused lines
// with their line numbers, text and reasons, and Save to keep them as a text file.
class CImportSummaryDlg : public platform::Dialog {
public:
    // The refused lines are never saved over the open lottery's file.
    CImportSummaryDlg(const lottery::ImportReport& report, std::string sourcePath,
                      const lottery::OpenLottery& openLottery);

protected:
    void onInitDialog() override;
    void onCommand(int id) override;

private:
    void saveList();

    const lottery::ImportReport& m_report;
    std::string m_sourcePath;
    const lottery::OpenLottery& m_openLottery;
};

} // namespace upkeep
