#pragma once

// The codes a key-press handler sees for the keys the dialogs act on (OnKeyPress, FormKeyPress);
// digits and letters are their characters.
namespace Tasten {

constexpr char16_t Rueckschritt = 8;
constexpr char16_t Eingabe = 13;
constexpr char16_t Esc = 27;

} // namespace Tasten
