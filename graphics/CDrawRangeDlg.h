#pragma once

#include "platform/controls/Dialog.h"

#include <cstdint>

namespace graphics {

// "Set Drawing Range" (112): the first and last drawing the charts cover. OK keeps the dialog
// open with a message unless the two name a range of drawings on file.
class CDrawRangeDlg : public platform::Dialog {
public:
    explicit CDrawRangeDlg(std::int32_t drawingCount);

    int m_firstDrawing = 1;
    int m_lastDrawing = 0;

protected:
    void onOK() override;
    void doDataExchange(platform::DataExchange& exchange) override;

private:
    std::int32_t m_drawingCount;
};

inline constexpr const char* nonExistingDrawingsMessage =
    "Can not chart with non\nexisting drawings...";

} // namespace graphics
