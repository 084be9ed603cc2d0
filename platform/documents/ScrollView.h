#pragma once

#include "platform/documents/View.h"

namespace platform {

// A view that paints itself through onDraw on a painter drawing context (the chart). It does
// not scroll: what it draws fits the client area.
class ScrollView : public View {
public:
    ScrollView();
};

} // namespace platform
