#pragma once

#include "host/Library.h"

/// The tests run in the project's top folder.
constexpr const char* kDllPath = R"(.\dist\marrowtide.dll)";
