/*
 * Constructs a scroll view with its paints-itself flag switched on.
 */
#include "platform/ScrollView.h"

namespace platform {

ScrollView::ScrollView() {
    setPaintsItself(true);
}

} // namespace platform
