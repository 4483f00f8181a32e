#pragma once

#include <QString>
#include <functional>

#include "platform/Form.h"

// Helpers that drive windows as a user would.
namespace TestSupport {

// Runs `action` on the next form that is shown modally, once it is on screen.
inline void BeimNaechstenDialog(std::function<void(ui::Form&)> action) {
    ui::Form::OnNextShowModal(std::move(action));
}

} // namespace TestSupport
