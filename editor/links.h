// Where the editor's two links lead.
#pragma once

namespace marrowtide {

constexpr const char* kWebAddress = "https://vontrelby.example/";
constexpr const char* kMailAddress = "mailto:info@vontrelby.example";

} // namespace marrowtide
