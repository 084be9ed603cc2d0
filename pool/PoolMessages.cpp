#include "pool/PoolMessages.h"

#include "platform/seams/MessageBox.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace pool {

void ShowInputError(const std::string& text) {
    platform::MessageBox(text, platform::MessageIcon::None, platform::MessageButtons::Ok);
}

std::string AmountText(float amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(amount));
    return text;
}

bool FitsAmount(double amount) {
    return std::isfinite(amount) &&
           std::fabs(amount) <= static_cast<double>(std::numeric_limits<float>::max());
}

} // namespace pool
