/*
 * Checks what the DLL takes from its surroundings when it loads, and that it goes when released.
 * The second locale is set after loading and must not count, so the texts differ by the first
 * alone.
 */
#include "tests/support/Plugin.h"
#include "tests/wine/dll.h"

TEST_CASE("values show the decimal separator that was in force when the library was loaded") {
    const LCID english = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    const LCID german = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN);
    const auto display = [](LCID atLoad, LCID later) {
        REQUIRE(SetThreadLocale(atLoad));
        const host::Library library(kDllPath);
        REQUIRE(SetThreadLocale(later));
        return Plugin(library.entry()).text(host::kParameterDisplay, kTime1);
    };
    CHECK(display(english, german) == "0.25");
    CHECK(display(german, english) == "0,25");
}

TEST_CASE("the library unloads after use") {
    {
        // The plugin is declared last and so goes first, while the DLL's code is still there.
        const host::Library library(kDllPath);
        const Plugin plugin(library.entry());
        plugin.switchOn(44100);
        plugin.render(noise(1000));
        REQUIRE(GetModuleHandleA("marrowtide.dll") != nullptr);
    }
    CHECK(GetModuleHandleA("marrowtide.dll") == nullptr);
}
