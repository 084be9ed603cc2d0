#pragma once

#include "platform/seams/MessageBox.h"

#include <string>

namespace statistics {

inline constexpr const char* tooFewOnFileMessage =
    "A minimum of 10 drawings is\nrequired for statistics...";
inline constexpr const char* notOnFileMessage = "Can't compute on non\nexisting drawings...";
inline constexpr const char* rangeTooShortMessage =
    "A minimum of 10 drawings\nis required for computing statistics...";

// Refusals of a range of drawings: the stop icon and OK.
inline void Refusal(const std::string& text) {
    platform::MessageBox(text, platform::MessageIcon::Stop);
}

} // namespace statistics
