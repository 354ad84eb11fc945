#pragma once

#include "host/Effect.h"

/// The plug-in's entry point, for programs that link its code instead of loading the DLL.
extern "C" void* marrowtideMain(host::Callback callback);
