#pragma once

#include "platform/controls/DialogTemplate.h"

namespace resources {

// The page of a list view: one sorted list box that the view stretches over its client area.
// The pool view adds UseTabStops through extraListStyle.
platform::DialogTemplate ListViewTemplate(int templateId, int listBoxId,
                                          unsigned extraListStyle = platform::NoStyle);

// Template 106 with list box 118.
platform::DialogTemplate DrawingsViewTemplate();
// Template 105 with list box 117.
platform::DialogTemplate StatisticsViewTemplate();

} // namespace resources
