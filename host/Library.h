/*
 * Loads a DLL, finds the function it exports as main and unloads the DLL on destruction, so
 * nothing obtained from it may be used after that.
 */
#pragma once

#include "host/Effect.h"

#include <stdexcept>
#include <string>
#include <windows.h>

namespace host {

/// A plug-in's DLL, loaded for as long as this object lives.
class Library {
public:
    explicit Library(const std::string& path) : module(LoadLibraryA(path.c_str())) {
        // After a throw here the destructor does not run, so FreeLibrary never gets a null module.
        if (!module)
            throw std::runtime_error("cannot load " + path);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { FreeLibrary(module); }

    Entry entry() const {
        auto* address = reinterpret_cast<void*>(GetProcAddress(module, "main"));
        if (!address)
            throw std::runtime_error("the library exports no main");
        return reinterpret_cast<Entry>(address);
    }

    const HMODULE module; // NOLINT(misc-misplaced-const)
};

} // namespace host
