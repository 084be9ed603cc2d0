#pragma once

#include "platform/controls/Dialog.h"

#include <cstdint>

namespace statistics {

// "Number Table Range" (161): the first and last drawing the table counts. OK keeps the dialog
// open with a message unless the two name a range of drawings on file.
class CNumberRangeDlg : public platform::Dialog {
public:
    CNumberRangeDlg(std::int32_t drawingCount, int first, int last);

    int m_firstDrawing;
    int m_lastDrawing;

protected:
    void onOK() override;
    void doDataExchange(platform::DataExchange& exchange) override;

private:
    std::int32_t m_drawingCount;
};

} // namespace statistics
