#pragma once

#include "listframe/CListViewFrame.h"
#include "model/wheeling/CoveringDesign.h"
#include "model/wheeling/WheelTickets.h"
#include "wheeling/WheelPreferences.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class TableEngine;
}
namespace lottery {
struct OpenLottery;
}
namespace platform {
class ComboBox;
}

namespace wheeling {

struct WheelMethod;

// The Wheeling view: the tickets of the current method over the best-ranked numbers or the
// player's own (with keys on every ticket), under the method's heading and the "Numbers used"
// line, in a sorted list box. The full and short methods list only the tickets that pass the
// filters. The method changes through its command, from the view's menu or the toolbar's combo
// box; any change of the drawings returns the view to One Ticket. Guarantee and Check Tickets
// show what the listed tickets guarantee and how they fared in drawings, and Export Tickets
// writes them to a file, leaving the listing as it is.
class CWheel : public listframe::CListViewFrame {
public:
    // Finds the toolbar's wheeling combo box, which the main frame owns; it may find none.
    using ComboFinder = std::function<platform::ComboBox*()>;

    CWheel(engine::TableEngine& engine, lottery::OpenLottery& openLottery, ComboFinder methodCombo);

    // Exchanges the selected line with m_lineText, then carries out a pending listing: this is
    // how the first listing comes up.
    void doDataExchange(platform::DataExchange& exchange) override;
    // A notice that the drawings changed returns to One Ticket and lists it; otherwise the view
    // lists only when its own command asked for it.
    void onUpdate(platform::View* sender, long hint, platform::UpdateHint* hintObject) override;
    void onBeginPrinting(platform::DrawingContext& context, platform::PrintInfo& info) override;

    // A method that asks for its system count changes nothing when the dialog is cancelled, nor
    // does one the lottery has too few numbers for.
    void OnWheelMethod(const WheelMethod& method);
    // Searches for the guaranteed wheel over the request's K best-ranked numbers, or over the
    // player's numbers beside the keys, under a progress bar with Cancel, and lists it. A request
    // CheckWheelRequest refuses, a cancelled search and one that found no wheel (said in a
    // message) leave the listing as it was.
    bool buildGuaranteedWheel(const lottery::GuaranteedWheelRequest& request,
                              const lottery::WheelNumberChoice& choice = {});

    lottery::WheelMode mode() const { return m_mode; }
    const lottery::Tickets& tickets() const { return m_tickets; }
    const WheelPreferences& preferences() const { return m_preferences; }
    // The numbers the next method plays and its dialog offers, as the command line gives them;
    // the settings file is left as it is.
    void useNumbers(const lottery::WheelNumberChoice& choice) { m_preferences.numbers = choice; }

protected:
    std::string printHeading() const override;
    std::string printLotteryPath() const override;
    int printTotalLines() const override;
    // Line 0, the heading, is not printed.
    int printBase() const override { return 1; }
    std::string printLine(int index) override;

private:
    void addCommands();
    void list();
    void showModeIn(platform::ComboBox& combo) const;
    void OnMethodChosen();
    void OnShowGuarantee();
    void OnCheckTickets();
    void OnFilters();
    void OnExportTickets();
    void remember(const lottery::WheelNumberChoice& choice);
    // The numbers the method builds from: the best-ranked or the player's, and the heading's
    // word on them and on the filters.
    lottery::SystemNumbers wheelNumbers() const;
    std::string headingNotes() const;
    bool keyed() const;
    std::vector<lottery::TicketNumbers> ticketNumbers() const;
    // "3 if 3": the guarantee of the guaranteed wheel built last.
    std::string guaranteeText() const;

    engine::TableEngine& m_engine;
    lottery::OpenLottery& m_openLottery;
    ComboFinder m_methodCombo;
    lottery::WheelMode m_mode = lottery::WheelMode::OneTicket;
    int m_systemCount = 0;
    int m_shortStep = 0;
    lottery::Tickets m_tickets;
    // The numbers the listed tickets are built from, ascending.
    std::vector<int> m_numbersUsed;
    // The numbers of the listed wheel; the player's last choice and filters.
    lottery::WheelNumberChoice m_wheelChoice;
    WheelPreferences m_preferences;
    std::size_t m_dropped = 0;
    // The guaranteed wheel built last, and what it was asked to keep.
    lottery::GuaranteedWheelRequest m_wheelRequest;
    lottery::Tickets m_guaranteedTickets;
    // Raised by the view's own commands and a change of the drawings; the next update lists.
    bool m_listingDue = true;
};

} // namespace wheeling
