#pragma once

#include <QEvent>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ui {

class Form;

// The process-wide services the windows are written against: title, help file, message processing,
// pacing, the keyboard, the screen and the random generator.
namespace Application {

// Called once by each program's main() after the QApplication exists.
void Init(const QString& title, const QString& helpFileName);

// The text the desktop shows for the program in its task bar.
void SetTitle(const QString& title);
QString Title();

// The help file, found beside the executable.
void SetHelpFile(const QString& fileName);
QString HelpFile();
void ShowHelp(int context);
void QuitHelp();

// Runs pending window messages once (timers, repaints, clicks), after bringing what was drawn to the
// screen.
void ProcessMessages();
// Runs them as ProcessMessages does once they are due: when 5 ms have passed since they were last
// run (by any of these calls, or a pause that serves them); otherwise it returns at once. For a run
// whose steps are far shorter than that (a Galton board at speed 0), so that the screen, ESC, the
// pause item and the marquee are served as often as anyone can notice and not a hundred times as
// often.
void ProcessMessagesWhenDue();
// Waits for the next window message and runs it: a pause loop that serves the menu, the timer,
// repaints and ESC without sleeping a fixed time and without spinning.
void WaitMessages();
// Pauses for this long; what was drawn before is on the screen first, so a paced animation is seen
// frame by frame. A pause of 5 ms or more serves window messages as ProcessMessages does while it
// lasts (a screen reader's queries, the pause item, timers, repaints), so nothing waits for it to
// end; a shorter one only waits, and Sleep(0) costs next to nothing.
void Sleep(int milliseconds);
// Brings everything drawn since the last flush to the screen.
void Flush();

// Whether ESC was pressed since the last query (kept by an event filter).
bool EscapePressed();

namespace detail {
// Every key press of the program passes here before any filter may consume it, so that the run loops'
// ESC query sees the key wherever the focus is.
void NoteKeyPress(const QEvent* event);
} // namespace detail

void Beep();

// Switches Caps Lock off where the platform keeps such a state (Xkb on X11).
void CapsLockOff();
bool CapsLockOn();

QSize ScreenSize();

// The hourglass cursor while an object of this class lives.
class WaitCursor {
  public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The one pseudo-random generator of the program. Without a seed it is seeded from the clock;
// with a seed (SetSeed) Random draws from the program's own RandomGenerator, started afresh from the
// seed by every Randomize, so that the same seed gives the same numbers everywhere.
void Randomize();
// A uniform integer 0 .. n − 1 (0 when n < 1).
int Random(int n);
// The seed the next Randomize starts from; none: the clock (and, if a seed was in use, the generator
// is seeded from the clock at once).
void SetSeed(std::optional<std::uint32_t> seed);
std::optional<std::uint32_t> Seed();

} // namespace Application
} // namespace ui
