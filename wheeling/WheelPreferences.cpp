#include "wheeling/WheelPreferences.h"

#include "model/wheeling/WheelTickets.h"
#include "platform/documents/Application.h"
#include "platform/documents/IniFile.h"

#include <charconv>
#include <optional>
#include <string>

namespace wheeling {

using namespace lottery;

namespace {

constexpr const char* section = "Wheeling";

std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [past, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || past != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

void WriteLimit(platform::IniFile& settings, const char* key, const std::optional<int>& limit) {
    if (limit)
        settings.setValue(section, key, std::to_string(*limit));
    else
        settings.remove(section, key);
}

void WriteRange(platform::IniFile& settings, const char* key,
                const std::optional<CountRange>& range) {
    if (range)
        settings.setValue(section, key,
                          std::to_string(range->from) + "-" + std::to_string(range->to));
    else
        settings.remove(section, key);
}

std::optional<int> ReadLimit(const platform::IniFile& settings, const char* key) {
    const std::optional<std::string> text = settings.value(section, key);
    return text ? Number(*text) : std::nullopt;
}

std::optional<CountRange> ReadRange(const platform::IniFile& settings, const char* key) {
    const std::optional<std::string> text = settings.value(section, key);
    const std::size_t dash = text ? text->find('-') : std::string::npos;
    if (dash == std::string::npos)
        return std::nullopt;
    const std::optional<int> from = Number(std::string_view(*text).substr(0, dash));
    const std::optional<int> to = Number(std::string_view(*text).substr(dash + 1));
    if (!from || !to || *from > *to)
        return std::nullopt;
    return CountRange{*from, *to};
}

} // namespace

void WritePreferences(platform::IniFile& settings, const WheelPreferences& preferences) {
    settings.setValue(section, "OwnNumbers", preferences.numbers.own ? "1" : "0");
    settings.setValue(section, "Numbers", NumberListText(preferences.numbers.numbers));
    settings.setValue(section, "Keys", NumberListText(preferences.numbers.keys));
    const TicketFilters& filters = preferences.filters;
    WriteRange(settings, "FilterSum", filters.sum);
    WriteRange(settings, "FilterOdd", filters.odd);
    WriteRange(settings, "FilterLow", filters.low);
    WriteLimit(settings, "FilterLongestRun", filters.longestRun);
    WriteLimit(settings, "FilterPerDecade", filters.perDecade);
    WriteLimit(settings, "FilterSharedWithPast", filters.sharedWithPast);
}

WheelPreferences ReadPreferences(const platform::IniFile& settings, const LotteryParams& params) {
    WheelPreferences preferences;
    const NumberListReading numbers =
        ReadNumberList(settings.value(section, "Numbers").value_or(""), params, maxSystemCount);
    const NumberListReading keys =
        ReadNumberList(settings.value(section, "Keys").value_or(""), params, maxSystemCount);
    if (numbers.refusal == NumberListRefusal::None) {
        preferences.numbers.numbers = numbers.numbers;
        if (keys.refusal == NumberListRefusal::None &&
            CheckKeys(params, numbers.numbers, keys.numbers) == KeyRefusal::None)
            preferences.numbers.keys = keys.numbers;
        preferences.numbers.own =
            settings.value(section, "OwnNumbers").value_or("0") == "1" && !numbers.numbers.empty();
    }
    TicketFilters& filters = preferences.filters;
    filters.sum = ReadRange(settings, "FilterSum");
    filters.odd = ReadRange(settings, "FilterOdd");
    filters.low = ReadRange(settings, "FilterLow");
    filters.longestRun = ReadLimit(settings, "FilterLongestRun");
    filters.perDecade = ReadLimit(settings, "FilterPerDecade");
    filters.sharedWithPast = ReadLimit(settings, "FilterSharedWithPast");
    return preferences;
}

WheelPreferences LoadWheelPreferences(const LotteryParams& params) {
    const platform::Application* application = platform::Application::instance();
    if (!application)
        return {};
    platform::IniFile settings;
    settings.load(application->settingsFilePath());
    return ReadPreferences(settings, params);
}

void SaveWheelPreferences(const WheelPreferences& preferences) {
    const platform::Application* application = platform::Application::instance();
    if (!application)
        return;
    platform::IniFile settings;
    const std::string path = application->settingsFilePath();
    settings.load(path);
    WritePreferences(settings, preferences);
    settings.save(path);
}

} // namespace wheeling
