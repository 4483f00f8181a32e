#pragma once

#include <string>
#include <string_view>

namespace ui {

// A value from outside (an option, a variable) quoted in a message: cut after 40 bytes at a character
// boundary and marked with "…", so that a line stays a line whatever was passed.
inline std::string QuotedValue(std::string_view text) {
    constexpr std::size_t Shown = 40;
    if (text.size() <= Shown) return std::string(text);
    std::size_t cut = Shown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "…";
}

} // namespace ui
