#include "platform/vst/locale.h"

#include <array>
#include <windows.h>

char vst::regionalDecimalSeparator() noexcept {
    constexpr int kRoom = 2; // one character and its zero: the call fails on a longer separator
    std::array<char, kRoom> text{};
    const int written = GetLocaleInfoA(GetThreadLocale(), LOCALE_SDECIMAL, text.data(), kRoom);
    return written == kRoom ? text[0] : '.';
}
