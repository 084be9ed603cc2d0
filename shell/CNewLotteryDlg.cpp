#include "shell/CNewLotteryDlg.h"

#include "lottery/LotteryFile.h"
#include "platform/controls/DataExchange.h"
#include "platform/seams/MessageBox.h"
#include "resources/Ids.h"
#include "resources/ShellDialogs.h"

#include <algorithm>
#include <utility>

namespace shell {

namespace {

constexpr std::size_t maxNameCharacters = 8;

std::size_t CharacterCount(const std::string& text) {
    // UTF-8: every byte but the continuation bytes starts a character.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u;
    }));
}

// A bare name: no extension, and no folder either, so that the lottery lands in the folder
// the program chose and nowhere else.
bool IsBareShortName(const std::string& name) {
    return name.find_first_of("./") == std::string::npos &&
           CharacterCount(name) <= maxNameCharacters;
}

} // namespace

CNewLotteryDlg::CNewLotteryDlg(engine::TableEngine& engine, std::string folder)
    : platform::Dialog(resources::NewLotteryDialogTemplate()), m_engine(engine),
      m_folder(std::move(folder)) {}

void CNewLotteryDlg::doDataExchange(platform::DataExchange& exchange) {
    exchange.integer(ids::NewNumbersDrawn, m_numbersDrawn, 3, 7);
    exchange.text(ids::NewDuplicates, m_duplicates, 1);
    exchange.integer(ids::NewHighNumber, m_highNumber, 8, 98);
    exchange.integer(ids::NewLowNumber, m_lowNumber, 0, 3);
    exchange.text(ids::NewFileName, m_fileName, 30);
}

void CNewLotteryDlg::onOK() {
    if (!updateData(true))
        return;
    if (m_fileName.empty()) {
        endDialog(Ok);
        return;
    }
    if (!IsBareShortName(m_fileName)) {
        platform::MessageBox("No extension is allowed!\nUse up to 8 characters only!");
        return;
    }
    if (lottery::LotteryTableExists(m_engine, LotteryTableName(m_folder, m_fileName) + ".db")) {
        platform::MessageBox("Lottery already exists!\nUse OPEN to use lottery...",
                             platform::MessageIcon::Stop);
        return;
    }
    endDialog(Ok);
}

void CNewLotteryDlg::onCancel() {
    m_fileName.clear();
    endDialog(Cancel);
}

std::string LotteryTableName(const std::string& folder, const std::string& fileName) {
    if (folder.empty())
        return fileName;
    return folder.back() == '/' ? folder + fileName : folder + "/" + fileName;
}

} // namespace shell
