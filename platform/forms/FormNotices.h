#pragma once

#include <functional>

class QAction;

namespace ui {

class Form;

// What a form tells the side of the platform that reads it to a screen reader
// (platform/accessibility/Accessible): forms and controls do not call that side, it depends on them and sets
// these once, when the program is loaded. A notice that nobody has set is not given.
struct FormNotices {
    // Before the form's window is shown: every control without a name of its own gets one.
    std::function<void(Form&)> NameControls;
    // The form is now shown modally, or no longer.
    std::function<void(Form&)> ModalStateChanged;
    // A menu item's caption has changed.
    std::function<void(QAction&)> MenuItemRenamed;

    // The notices of every form.
    static FormNotices& Get();
};

} // namespace ui
