#pragma once

// Caps Lock through Xkb on X11; where there is no X display there is no such state to change.
namespace ui::Application::detail {
bool CapsLockState();
void SwitchCapsLockOff();
} // namespace ui::Application::detail
