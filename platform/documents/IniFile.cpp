#include "platform/documents/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cctype>

namespace platform {
namespace {

std::string trimmed(const std::string& text) {
    const auto notBlank = [](unsigned char c) { return !std::isspace(c); };
    const auto first = std::find_if(text.begin(), text.end(), notBlank);
    const auto last = std::find_if(text.rbegin(), text.rend(), notBlank).base();
    return first < last ? std::string(first, last) : std::string();
}

bool sameKey(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

bool IniFile::load(const std::string& path) {
    m_sections.assign(1, Section{});
    QFile file(QString::fromStdString(path));
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Room for the longest line kept, its "\r\n" and the NUL readLine ends it with.
    std::vector<char> buffer(MaximumLineBytes + 3);
    const auto capacity = static_cast<qint64>(buffer.size());
    while (true) {
        qint64 read = file.readLine(buffer.data(), capacity);
        if (read <= 0)
            break;
        std::string text(buffer.data(), static_cast<std::size_t>(read));
        if (text.back() != '\n' && !file.atEnd()) {
            // Far too long to be ours: skipped to its end, never held.
            while (read > 0 && buffer[static_cast<std::size_t>(read - 1)] != '\n')
                read = file.readLine(buffer.data(), capacity);
            continue;
        }
        if (text.back() == '\n')
            text.pop_back();
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text.size() > MaximumLineBytes)
            continue;
        const std::string bare = trimmed(text);
        if (bare.size() >= 2 && bare.front() == '[' && bare.back() == ']') {
            m_sections.push_back({trimmed(bare.substr(1, bare.size() - 2)), {}});
            continue;
        }
        const std::size_t equals = bare.empty() ? std::string::npos : text.find('=');
        std::string key;
        if (equals != std::string::npos && bare.front() != ';' && bare.front() != '#' && equals > 0)
            key = trimmed(text.substr(0, equals));
        m_sections.back().lines.push_back({key, text});
    }
    return true;
}

bool IniFile::save(const std::string& path) const {
    const QString fileName = QString::fromStdString(path);
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath()))
        return false;
    std::string content;
    for (const Section& section : m_sections) {
        if (!section.name.empty())
            content += "[" + section.name + "]\n";
        for (const Line& line : section.lines)
            content += line.text + "\n";
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto size = static_cast<qint64>(content.size());
    return file.write(content.data(), size) == size && file.commit();
}

IniFile::Section* IniFile::find(const std::string& name) {
    const auto found =
        std::find_if(m_sections.begin() + (m_sections.empty() ? 0 : 1), m_sections.end(),
                     [&](const Section& s) { return sameKey(s.name, name); });
    return found == m_sections.end() ? nullptr : &*found;
}

const IniFile::Section* IniFile::find(const std::string& name) const {
    return const_cast<IniFile*>(this)->find(name);
}

std::optional<std::string> IniFile::value(const std::string& section,
                                          const std::string& key) const {
    const Section* found = find(section);
    if (!found)
        return std::nullopt;
    for (const Line& line : found->lines) {
        if (!line.key.empty() && sameKey(line.key, key))
            return trimmed(line.text.substr(line.text.find('=') + 1));
    }
    return std::nullopt;
}

void IniFile::setValue(const std::string& section, const std::string& key,
                       const std::string& value) {
    if (m_sections.empty())
        m_sections.push_back({});
    Section* found = find(section);
    if (!found) {
        // A blank line keeps the new section apart from the one before it.
        Section& last = m_sections.back();
        if (!last.lines.empty() && !trimmed(last.lines.back().text).empty())
            last.lines.push_back({{}, {}});
        m_sections.push_back({section, {}});
        found = &m_sections.back();
    }
    const std::string text = key + "=" + value;
    for (Line& line : found->lines) {
        if (!line.key.empty() && sameKey(line.key, key)) {
            line.text = text;
            return;
        }
    }
    // Before the blank lines that end the section, so sections stay apart.
    auto place = found->lines.end();
    while (place != found->lines.begin() && std::prev(place)->key.empty() &&
           trimmed(std::prev(place)->text).empty())
        --place;
    found->lines.insert(place, {key, text});
}

void IniFile::remove(const std::string& section, const std::string& key) {
    Section* found = find(section);
    if (!found)
        return;
    std::erase_if(found->lines,
                  [&](const Line& line) { return !line.key.empty() && sameKey(line.key, key); });
}

} // namespace platform
