#pragma once

// Caps Lock through Xkb on X11; where there is no X display of our own (none, natively on Wayland,
// XWayland) there is no such state for the program to change.
namespace ui::Application::detail {
bool CapsLockState();
void SwitchCapsLockOff();
} // namespace ui::Application::detail
