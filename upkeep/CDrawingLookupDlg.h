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

// Asks for the date of a drawing on file. OK keeps the dialog open with a message while the
// date is not a date or no drawing has it; Cancel empties the date.
class CDrawingLookupDlg : public platform::Dialog {
public:
    std::string m_date;

protected:
    CDrawingLookupDlg(platform::DialogTemplate dialogTemplate, int maxDateLength,
                      engine::TableEngine& engine, lottery::OpenLottery& openLottery);

    void onOK() override;
    void onCancel() override;
    void doDataExchange(platform::DataExchange& exchange) override;

private:
    int m_maxDateLength;
    engine::TableEngine& m_engine;
    lottery::OpenLottery& m_openLottery;
};

// "Edit Drawing" (107).
class CEditDrawingDlg : public CDrawingLookupDlg {
public:
    CEditDrawingDlg(engine::TableEngine& engine, lottery::OpenLottery& openLottery);
};

// "Delete Drawing" (120).
class CDeleteDrawingDlg : public CDrawingLookupDlg {
public:
    CDeleteDrawingDlg(engine::TableEngine& engine, lottery::OpenLottery& openLottery);
};

} // namespace upkeep
