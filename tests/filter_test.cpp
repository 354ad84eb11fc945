/*
 * Feeds short signals through the filter and compares the results with worked values. One state
 * runs through a whole call of response, so each output depends on the samples before it.
 */
#include "plugin/Filter.h"
#include "tests/support/Plugin.h"

namespace {

using Samples = std::vector<float>;

Samples response(Samples input, float cutoff = 0.9f, float resonance = 0, float mode = 0) {
    marrowtide::FilterState state;
    for (float& sample : input) {
        const auto output = filter(state, marrowtide::lanes(sample, 0), cutoff, resonance, mode);
        sample = static_cast<float>(output[0]);
    }
    return input;
}

const Samples kImpulse{1, 0, 0, 0};

} // namespace

TEST_CASE("the low-pass smears an impulse and settles on a constant") {
    // At cutoff 0.9 two equal stages give 0.9 * 0.9 = 0.81, then 2 * 0.81 * 0.1 = 0.162. The
    // outputs for the constant are the running sums of these.
    CHECK(response(kImpulse) == Samples{0.80999994f, 0.16200003f, 0.024300011f, 0.0032400023f});
    CHECK(response({1, 1, 1, 1}) == Samples{0.80999994f, 0.972f, 0.99629998f, 0.99953997f});
}

TEST_CASE("the cutoff is held to its range") {
    CHECK(response(kImpulse, 2) == response(kImpulse, 0.9f));
    CHECK(response(kImpulse, kNaN) == response(kImpulse, 0.9f));
    CHECK(response(kImpulse, 0.05f) == response(kImpulse, 0.1f));
}

TEST_CASE("resonance and the high-pass mode shape the response") {
    // By hand, at cutoff 0.5: resonance 0.5 feeds back 1.5 times the stages' difference.
    CHECK(response({1, 0}, 0.5f, 0.5f) == Samples{0.25f, 0.34375f});
    // The high-pass is the input less the low-pass: 1 - 0.25, then 0 - 0.25. It starts at mode
    // 0.5, and NaN counts as below that.
    CHECK(response({1, 0}, 0.5f, 0, 0.5f) == Samples{0.75f, -0.25f});
    CHECK(response({1, 0}, 0.5f, 0, 0.49f) == Samples{0.25f, 0.25f});
    CHECK(response({1, 0}, 0.5f, 0, kNaN) == Samples{0.25f, 0.25f});
}
