#include "plugin/APluginProgram.h"

namespace marrowtide {

APluginProgram::APluginProgram() {
    for (int index = 0; index < kNumParams; ++index)
        values[index] = kParameters[index].defaultValue;
    setName("Basic");
}

void APluginProgram::setName(const char* text) noexcept {
    for (int i = 0; i < kMaxNameLength; ++i)
        name[i] = *text != '\0' ? *text++ : '\0';
}

void APluginProgram::copyName(char* buffer) const noexcept {
    for (const char character : name) {
        *buffer++ = character;
        if (character == '\0')
            return;
    }
}

} // namespace marrowtide
