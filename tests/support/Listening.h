#pragma once

#include "tests/support/Plugin.h"

#include <utility>

/// One automate request.
struct Sent {
    int index;
    float value;

    bool operator==(const Sent&) const = default;
};

struct Sends : std::vector<Sent> {
    using vector::vector;

    friend std::ostream& operator<<(std::ostream& out, const Sends& sends) {
        for (const Sent& sent : sends)
            out << '[' << sent.index << ": " << sent.value << ']';
        return out;
    }
};

/// A plug-in whose host notes every change that it is told of.
struct Listening : Plugin {
    explicit Listening(host::Entry entry = pluginEntry()) : Plugin(entry) {
        onAutomate = [this](int index, float value) {
            CHECK(get(index) == value);
            heard.push_back({index, value});
            if (reaction)
                std::exchange(reaction, nullptr)();
        };
    }

    /// What the host was told since the last call.
    Sends sent() { return std::exchange(heard, {}); }

    Sends heard;
    std::function<void()> reaction; ///< runs once, inside the next automate request
};
