#pragma once

#include "model/exchange/DrawingImport.h"
#include "platform/controls/Dialog.h"

#include <optional>
#include <string>

namespace engine {
class TableEngine;
}

namespace upkeep {

// "Import Drawings" (301): how the file's lines become drawings, as found by itself and as the
// user changes it, with the first lines of the file as read and as understood. Nothing is
// stored here; OK checks that every number drawn has a column of its own.
class CImportDlg : public platform::Dialog {
public:
    CImportDlg(engine::TableEngine& engine, const lottery::OpenLottery& openLottery,
               const lottery::TextFile& text, std::string path);

    // How the lines are to be read once the dialog closed with OK.
    lottery::ImportLayout m_layout;
    // The user chose to give the lottery's two-digit years four digits before the import.
    bool m_convertYears = false;

    // How many lines of the file the dialog shows.
    static constexpr std::size_t previewLines = 12;

protected:
    void onInitDialog() override;
    void onOK() override;
    void onCommand(int id) override;
    void onSelectionChange(int id) override;

private:
    void fillColumns();
    void showLayout();
    void showPreview();
    void takeChoices();

    engine::TableEngine& m_engine;
    const lottery::OpenLottery& m_openLottery;
    const lottery::TextFile& m_text;
    std::string m_path;
    std::optional<lottery::YearForm> m_lotteryYears;
};

} // namespace upkeep
