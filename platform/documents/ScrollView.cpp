#include "platform/documents/ScrollView.h"

namespace platform {

ScrollView::ScrollView() {
    setPaintsItself(true);
}

} // namespace platform
