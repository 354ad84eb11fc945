/*
 * Loads the DLL at the first call and keeps it until exit.
 */
#include "tests/support/Plugin.h"
#include "tests/wine/dll.h"

host::Entry pluginEntry() {
    static const host::Library library(kDllPath);
    return library.entry();
}
