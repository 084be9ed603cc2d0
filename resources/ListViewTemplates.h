#pragma once

#include "resources/ResourceTypes.h"

namespace resources {

// The page of a list view: one sorted list box that the view stretches over its client area.
// The pool view adds UseTabStops through extraListStyle.
DialogTemplate ListViewTemplate(int templateId, int listBoxId, unsigned extraListStyle = NoStyle);

// Template 106 with list box 118.
DialogTemplate DrawingsViewTemplate();
// Template 105 with list box 117.
DialogTemplate StatisticsViewTemplate();

} // namespace resources
