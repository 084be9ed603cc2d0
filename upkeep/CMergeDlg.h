#pragma once

#include "platform/controls/Dialog.h"

#include <string>

namespace engine {
class TableEngine;
}

namespace lottery {
struct OpenLottery;
}

namespace upkeep {

// "Merge Data from Disk" (114). OK performs the merge, showing "Merging record i of n records"
// as it goes; a source that is not this lottery keeps the dialog open with "Not a Lottery
// file!". Cancel empties the file name.
class CMergeDlg : public platform::Dialog {
public:
    CMergeDlg(engine::TableEngine& engine, lottery::OpenLottery& openLottery);

    std::string m_fileName;
    int m_currentRecord = 0;
    int m_totalCount = 0;

protected:
    void onOK() override;
    void onCancel() override;
    void doDataExchange(platform::DataExchange& exchange) override;

private:
    void showProgress(bool repaint);

    engine::TableEngine& m_engine;
    lottery::OpenLottery& m_openLottery;
};

} // namespace upkeep
