#pragma once

#include "platform/controls/Dialog.h"

#include <cstdint>
#include <string>

namespace engine {
class TableEngine;
}

namespace shell {

// The "New Lottery" dialog (103). OK keeps the dialog open with a message while the file name
// is not a bare name of up to 8 characters or names a lottery already in the folder; Cancel
// empties the file name.
class CNewLotteryDlg : public platform::Dialog {
public:
    CNewLotteryDlg(engine::TableEngine& engine, std::string folder);

    std::int16_t m_lowNumber = 1;
    std::int16_t m_highNumber = 51;
    std::int16_t m_numbersDrawn = 6;
    std::string m_duplicates = "N";
    std::string m_fileName;

protected:
    void onOK() override;
    void onCancel() override;
    void doDataExchange(platform::DataExchange& exchange) override;

private:
    engine::TableEngine& m_engine;
    std::string m_folder;
};

// The table name of a new lottery in folder, without the extension.
std::string LotteryTableName(const std::string& folder, const std::string& fileName);

} // namespace shell
