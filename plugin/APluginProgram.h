#pragma once

#include "plugin/parameters.h"

namespace marrowtide {

/// One stored program: a value for each parameter, and a name. [any thread]
class APluginProgram {
public:
    static constexpr int kMaxNameLength = 51;

    APluginProgram();

    /// Takes a text of any length and keeps what fits.
    void setName(const char* text) noexcept;
    void copyName(char* buffer) const noexcept;

    ParameterValues values{};

private:
    /// The last byte is always zero, so a name read during a renaming still ends in time.
    std::array<std::atomic<char>, kMaxNameLength + 1> name{};
};

} // namespace marrowtide
