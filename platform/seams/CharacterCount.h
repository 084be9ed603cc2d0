#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

namespace platform {

// Characters, not bytes, as the user counts them: in UTF-8 every byte but the continuation
// bytes starts a character.
inline std::size_t CharacterCount(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u;
    }));
}

} // namespace platform
