#pragma once
// The system look, with every role set, so a control without a skin does not take the
// skinned colours of the panel it lies on.

#include <QPalette>

namespace PlainPalette {

QPalette get();
QPalette resolvedAll(const QPalette &source);

} // namespace PlainPalette
