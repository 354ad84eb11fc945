#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <windows.h>

namespace win32 {

/// Passes a handle on, or throws if Windows gave none.
template <class Handle>
Handle required(Handle handle) {
    if (!handle)
        throw std::runtime_error("Windows refused a handle");
    return handle;
}

/// This DLL, not the host's program.
inline HINSTANCE thisModule() {
    static const char somethingInside = 0;
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       &somethingInside, &module);
    return module;
}

struct ObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

/// Owns a bitmap or a font.
template <class Handle>
using Object = std::unique_ptr<std::remove_pointer_t<Handle>, ObjectDeleter>;

/// An off-screen device context with an object selected, which must outlive it.
class MemoryContext {
public:
    explicit MemoryContext(HGDIOBJ object)
        : context(required(CreateCompatibleDC(nullptr))), previous(SelectObject(context, object)) {}
    MemoryContext(const MemoryContext&) = delete;
    MemoryContext& operator=(const MemoryContext&) = delete;
    ~MemoryContext() {
        SelectObject(context, previous);
        DeleteDC(context);
    }

    HDC get() const { return context; }

private:
    HDC context;
    HGDIOBJ previous;
};

} // namespace win32
