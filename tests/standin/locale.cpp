/*
 * Fixes the decimal separator to a point, whatever the system's settings.
 */
#include "platform/vst/locale.h"

char vst::regionalDecimalSeparator() noexcept { return '.'; }
