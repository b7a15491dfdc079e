#pragma once

#include "engine/text/TextLayout.hpp"

namespace solvarin {

class Element;

/// Reads `fontSize`, `minFontSize`, `bold`, `align="left|center|right"`, `valign="top|middle|bottom"`, `wrap`,
/// `ellipsis`, `markup` and `lineSpacing`; what is absent stays as it is.
void ReadTextStyle(const Element& element, TextStyle& style);

/// Reads `color`, `outline` (its width), `outlineColor` and `gradient="top bottom"`; what is absent stays as it is.
void ReadTextPaint(const Element& element, TextPaint& paint);

} // namespace solvarin
