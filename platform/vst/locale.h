#pragma once

namespace vst {

/// The decimal separator of the calling thread's regional settings, for texts that the host shows.
/// A full stop if they name none that fits one character. [any thread]
char regionalDecimalSeparator() noexcept;

} // namespace vst
