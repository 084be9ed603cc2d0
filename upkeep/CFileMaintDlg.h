#pragma once

#include "platform/controls/Dialog.h"

#include <cstdint>

namespace upkeep {

// "File Maintenance" (109): how many of the oldest drawings to remove. OK keeps the dialog
// open with a message unless at least two drawings would remain; Cancel sets the count to 0.
class CFileMaintDlg : public platform::Dialog {
public:
    explicit CFileMaintDlg(std::int32_t drawingsOnFile);

    std::int16_t m_deleteCount = 0;
    int m_totalCount = 0;

protected:
    void onOK() override;
    void onCancel() override;
    void doDataExchange(platform::DataExchange& exchange) override;

private:
    std::int32_t m_drawingsOnFile;
};

} // namespace upkeep
