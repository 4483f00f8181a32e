#pragma once

// The ways into the platform that tests and benchmarks have, and the programs have not: what they
// pretend (the screen, the random numbers), what they answer in place of a user (the next modal form,
// the save and print dialogs, the error box) and what they count. The programs' own code never
// includes this header; their build stops at it.

#ifdef ZINKEL_PROGRAM_CODE
#error "platform/Testing.h is for tests and benchmarks, not for the programs"
#endif

#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QPrinter;

namespace ui {

class Form;
class SavePictureDialog;

namespace Application {
// In place of Init in a test binary: no help file, the text journal on, Caps Lock untouched, and the
// error box records its messages instead of showing them.
void InitForTests();
// How often the default beep has sounded.
int BeepCount();
// Pretends a screen of this size; an empty size gives the real screen back.
void SetScreenSizeOverride(QSize size);
// Random(n) returns these values in turn (each taken modulo n), cycling.
void SetRandomSequence(std::vector<int> values);
// Randomize() seeds with this value instead of the clock; 0 gives the clock back.
void FixRandomSeed(std::uint32_t seed);
// Ends both, and forgets the seed.
void ClearRandomOverrides();
} // namespace Application

// The error box calls the hook instead of showing a modal box.
void SetMessageHook(std::function<void(const QString& caption, const QString& text)> hook);
// The messages shown since the last call of ClearMessages, while the hook of InitForTests is on.
const QStringList& RecordedMessages();
void ClearMessages();

// Runs the action once the next form shown modally is on screen. If the form is still open after the
// action, it is closed as by its close button.
void OnNextShowModal(std::function<void(Form&)> action);
// The actions set that no form has taken yet.
int PendingModalActions();

// Answers every save dialog: return the chosen path, or nothing for "Abbrechen"; the hook may set
// FilterIndex as the user's choice of type. It stands for the whole dialog, its checks included.
void SetSavePictureHook(std::function<std::optional<QString>(SavePictureDialog&)> hook);
// Answers every print dialog: confirm (true) or cancel (false) without showing anything; the printer
// prints to the PDF the hook sets.
void SetPrintHook(std::function<bool(QPrinter&)> hook);

namespace detail {
// The next PDF proposal starts in the user's documents folder again.
void ForgetPdfFolder();
} // namespace detail

} // namespace ui
