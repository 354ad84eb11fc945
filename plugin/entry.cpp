#include "plugin/APlugin.h"

/// The library's one export, which exports.def names `main`. Each call makes a new effect, and the
/// host owns it from then on. Null if the host does not speak the interface or memory is short.
extern "C" vst::EffectRecord* marrowtideMain(vst::HostCallback host) noexcept {
    try {
        if (!host || host(nullptr, vst::audioMasterVersion, 0, 0, nullptr, 0) == 0)
            return nullptr;
        return (new marrowtide::APlugin(host))->record();
    } catch (...) {
        return nullptr;
    }
}
