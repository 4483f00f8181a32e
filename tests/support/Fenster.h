#pragma once

#include <QString>
#include <functional>

#include "platform/Testing.h"
#include "platform/forms/Form.h"

// Helpers that drive windows as a user would.
namespace TestSupport {

// Presses and releases ESC as the keyboard does: the key event goes to the focused widget (the active
// window when nothing has the focus, an open menu first) through the application's event path, past every
// filter.
void DrueckeEsc();

// Runs `action` on the next form that is shown modally, once it is on screen.
inline void BeimNaechstenDialog(std::function<void(ui::Form&)> action) {
    ui::OnNextShowModal(std::move(action));
}

} // namespace TestSupport
