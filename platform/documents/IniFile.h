#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A settings file of "[Section]" and "key=value" lines, read and written exactly as named
// (section names keep their blanks). Lines it does not understand and sections it does not
// touch are kept as they were, except lines longer than any entry of ours can be: those are
// dropped unread.
class IniFile {
public:
    // A path as long as the system takes one (4,096 bytes), after a key.
    static constexpr std::size_t MaximumLineBytes = 4096 + 64;

    // A missing file reads as empty; false only when the file exists and cannot be read.
    bool load(const std::string& path);
    // Writes through a temporary file, so a failed write leaves the old file whole; creates
    // the folder.
    bool save(const std::string& path) const;

    std::optional<std::string> value(const std::string& section, const std::string& key) const;
    void setValue(const std::string& section, const std::string& key, const std::string& value);
    void remove(const std::string& section, const std::string& key);

private:
    struct Line {
        std::string key; // empty for comments and blank lines
        std::string text;
    };
    struct Section {
        std::string name;
        std::vector<Line> lines;
    };
    Section* find(const std::string& name);
    const Section* find(const std::string& name) const;

    std::vector<Section> m_sections; // the first one, unnamed, holds lines before any section
};

} // namespace platform
