#include "wheeling/CTicketFiltersDlg.h"

#include "platform/controls/DataExchange.h"
#include "platform/seams/MessageBox.h"
#include "resources/Ids.h"
#include "resources/WheelingDialogs.h"

#include <charconv>
#include <optional>

namespace wheeling {

using namespace lottery;

namespace {

constexpr int firstField = ids::FilterSumFrom;

std::string Text(const std::optional<int>& value) {
    return value ? std::to_string(*value) : std::string();
}

void Refuse(platform::Dialog& dialog, const std::string& text, int field) {
    // Either answer goes back to the dialog, with what was typed.
    platform::InputError(text);
    dialog.controls().focus(field);
}

} // namespace

CTicketFiltersDlg::CTicketFiltersDlg(const LotteryParams& params, const TicketFilters& filters)
    : platform::Dialog(resources::TicketFiltersDialogTemplate()), m_params(params),
      m_filters(filters) {
    const auto from = [](const std::optional<CountRange>& range) {
        return range ? std::optional<int>(range->from) : std::nullopt;
    };
    const auto to = [](const std::optional<CountRange>& range) {
        return range ? std::optional<int>(range->to) : std::nullopt;
    };
    m_texts = {Text(from(filters.sum)),  Text(to(filters.sum)),   Text(from(filters.odd)),
               Text(to(filters.odd)),    Text(from(filters.low)), Text(to(filters.low)),
               Text(filters.longestRun), Text(filters.perDecade), Text(filters.sharedWithPast)};
}

void CTicketFiltersDlg::doDataExchange(platform::DataExchange& exchange) {
    for (std::size_t i = 0; i < m_texts.size(); ++i)
        exchange.text(firstField + static_cast<int>(i), m_texts[i]);
}

bool CTicketFiltersDlg::read() {
    const int drawn = CountedNumbers(m_params.numbersDrawn);
    const int highestSum = drawn * m_params.highNumber;
    const std::array<int, 9> highest{highestSum, highestSum, drawn, drawn, drawn,
                                     drawn,      drawn,      drawn, drawn};
    std::array<std::optional<int>, 9> values{};
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        const std::string& text = m_texts[i];
        const int field = firstField + static_cast<int>(i);
        const std::size_t start = text.find_first_not_of(' ');
        if (start == std::string::npos)
            continue;
        const std::size_t end = text.find_last_not_of(' ') + 1;
        int value = 0;
        const auto [past, error] = std::from_chars(text.data() + start, text.data() + end, value);
        if (error != std::errc() || past != text.data() + end || value < 0 || value > highest[i]) {
            Refuse(*this,
                   "Type a whole number from 0 to " + std::to_string(highest[i]) +
                       ",\nor leave the field empty.",
                   field);
            return false;
        }
        values[i] = value;
    }
    TicketFilters filters;
    std::optional<CountRange>* ranges[] = {&filters.sum, &filters.odd, &filters.low};
    for (std::size_t r = 0; r < 3; ++r) {
        const std::optional<int>& from = values[2 * r];
        const std::optional<int>& to = values[2 * r + 1];
        const int fromField = firstField + static_cast<int>(2 * r);
        if (from.has_value() != to.has_value()) {
            Refuse(*this, "Fill both fields of a range, or neither.",
                   from ? fromField + 1 : fromField);
            return false;
        }
        if (from && *from > *to) {
            Refuse(*this, "The first number of a range may not\nbe above the second.", fromField);
            return false;
        }
        if (from)
            *ranges[r] = CountRange{*from, *to};
    }
    filters.longestRun = values[6];
    filters.perDecade = values[7];
    filters.sharedWithPast = values[8];
    m_filters = filters;
    return true;
}

void CTicketFiltersDlg::onOK() {
    if (updateData(true) && read())
        endDialog(Ok);
}

} // namespace wheeling
