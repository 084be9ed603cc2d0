#pragma once

#include "model/lottery/LotteryFile.h"
#include "platform/controls/Dialog.h"

#include <cstdint>
#include <string>

namespace engine {
class TableEngine;
}

namespace shell {

// The "New Lottery" dialog (103). It names the folder the lottery will be made in. OK keeps the
// dialog open with a message while the file name is not a new lottery's name
// (lottery::IsNewLotteryName), names a lottery already in the folder, or the numbers make a
// lottery in which no drawing could be stored, its extra pool included; Cancel empties the file
// name.
class CNewLotteryDlg : public platform::Dialog {
public:
    CNewLotteryDlg(engine::TableEngine& engine, std::string folder);

    std::int16_t m_lowNumber = 1;
    std::int16_t m_highNumber = 51;
    std::int16_t m_numbersDrawn = 6;
    std::string m_duplicates = "N";
    std::string m_fileName;
    std::int16_t m_extraDrawn = 0;
    std::int16_t m_extraLow = 1;
    std::int16_t m_extraHigh = 10;
    bool m_extraFromMain = false;

    // The lottery the numbers describe.
    lottery::LotteryParams params() const;

protected:
    void onInitDialog() override;
    void onOK() override;
    void onCancel() override;
    void doDataExchange(platform::DataExchange& exchange) override;

private:
    engine::TableEngine& m_engine;
    std::string m_folder;
};

} // namespace shell
