#pragma once

// What the Windows version does the platform's own way (the files ending in Win.cpp). Only the
// Windows build includes this header.
#include <QIcon>
#include <QImage>
#include <QString>
#include <QtGlobal>
#include <cstddef>

class QWidget;

namespace ui::detail {

// The non-client hit test of a window whose caption bar must not drag it: Windows computes the
// part of the window under the mouse; "caption" becomes "nowhere", so neither dragging nor a double
// click moves or maximises the window, while the system menu and the close button keep working; its
// edges are a border that neither drags nor resizes it.
// True when the message was answered (*result holds the answer).
bool CaptionHitTest(void* message, qintptr* result);

// The whole window as Windows draws it, caption bar and border included, read from the window's
// device context, at the window's logical outer size; a null picture when it cannot be read.
QImage CaptureWholeWindow(QWidget* window);

// The artwork drawn at build time: the picture of ":/art/name.svg" at width × height, from the
// pre-drawn picture of the nearest pixel ratio at or above what is asked.
QImage PrerenderedArt(const QString& resourcePath, int width, int height);
// The same as an icon with all its pre-drawn sizes.
QIcon PrerenderedIcon(const QString& resourcePath);

// Waits until a message or a posted event is there for the thread, at most `milliseconds`. The pause
// of a run waits so: Qt's own wait for more events (with a timer as the alarm) was seen to sleep on
// for good under Wine when the timer was due.
void WaitForMessage(int milliseconds);

// A text for the user before the application object exists (the command line's answer, a reason
// not to start), on standard error or standard output. Where that is a file or a pipe, it is written
// there; a windowed program started from a console has none, so it attaches to the console of the
// program that started it and writes there (standard output and error then lead there too); started
// from no console at all (a Start menu entry, a shortcut), `inBox` shows the text in a message box
// titled `title`, an error's with the error symbol.
void WriteStartText(bool error, const QString& text, bool inBox, const QString& title);

} // namespace ui::detail
