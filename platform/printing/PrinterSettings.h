#pragma once

class QPrinter;

namespace platform {

// The printer the application prints on, with the paper and orientation of Print Setup and the
// printer chosen in the last Print dialog. It lives until the process ends.
QPrinter& ApplicationPrinter();

} // namespace platform
