#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

// A file's bytes as they are, and a file written with exactly these bytes.
inline std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace testsupport
