#pragma once

namespace ui {

class Form;

// Gives every control of the form without a name of its own the caption of the visible label beside or
// above it (never a panel's text), with a labelled-by relation, so that a screen reader can say what a
// field, a bar, a value or a picture is; a control without such a label is named after the form and
// its kind.
void NameControlsAfterLabels(Form& f);

} // namespace ui
