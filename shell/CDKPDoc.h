#pragma once

#include "platform/documents/Document.h"
#include "upkeep/LotteryContext.h"

#include <memory>
#include <string>

namespace engine {
class TableEngine;
}

namespace shell {

// The document of the open lottery. All its state is the OpenLottery: it is handed the lottery
// the application loaded for it, keeps the table open for its whole life, closes it when it
// closes, and carries the lottery's commands and their enabling rules. It never writes on
// Save: every change is already in the table.
class CDKPDoc : public platform::Document {
public:
    // A document of the template's own making: it holds no lottery, and does not open.
    CDKPDoc(engine::TableEngine& engine, lottery::OpenLottery& openLottery);
    ~CDKPDoc() override;

    // The document of the lottery an open has just loaded into `loaded`, which it takes over.
    static std::unique_ptr<CDKPDoc> forLoadedLottery(engine::TableEngine& engine,
                                                     lottery::OpenLottery& loaded);

    // Only a document that holds its lottery opens.
    bool onOpenDocument(const std::string& path) override;
    void onCloseDocument() override;

    // Brings the per-number figures up to date with what `notice` says changed and updates
    // every view but the sender with it.
    void Recompute(platform::View* sender, const lottery::ChangeNotice& notice);

private:
    void addCommands();
    void addEnablingRules();
    upkeep::LotteryContext lotteryContext() const;
    void runDrawingCommand(upkeep::DrawingCommand command);
    void closeLottery();

    engine::TableEngine& m_engine;
    lottery::OpenLottery& m_openLottery;
    bool m_ownsLottery = false;
};

} // namespace shell
