#pragma once

#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

#include "platform/HelpFile.h"

class QWidget;

namespace ui {

// The program's help viewer: a top-level window of its own that shows one topic of the help file by
// its context number. It has no modality and no owner window, so it stays usable while one of our
// forms is shown modally (forms disable the other forms, never this window). Whatever goes wrong —
// no file, an unreadable or malformed file, an unknown topic — is said in the viewer's own window and
// the program goes on.
class HelpViewer {
  public:
    static HelpViewer& Instance();

    // The help file to read; a relative name is taken from the program's folder. The file is read at
    // the next ShowTopic and kept until the path changes; a file that could not be read is tried again.
    void SetHelpFile(const QString& path);
    QString HelpFileName() const;

    // Opens the viewer, or brings it to the front, at the topic with this context number.
    void ShowTopic(int context);
    // Closes the viewer window; nothing happens when it is not shown.
    void Quit();

    bool IsShown() const;
    // The context number shown, or -1 when the viewer is closed or shows a message instead.
    int CurrentTopic() const;
    // The message the viewer shows instead of a topic; empty when a topic is shown.
    QString LastMessage() const;

    // The viewer's window (nullptr before the first ShowTopic), its caption and its text as shown.
    QWidget* Window() const;
    QString Caption() const;
    QString ShownText() const;

    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;

  private:
    HelpViewer();
    ~HelpViewer();

    class HelpWindow;
    void EnsureWindow();
    void ShowPage(const QString& caption, const QString& bodyHtml);
    static void DestroyWindow();

    QString path_;
    QString loadedPath_;
    std::optional<HelpFile> file_;
    QPointer<QWidget> window_; // a HelpWindow; deleted when the application shuts down
    int current_ = -1;
    QString message_;
};

} // namespace ui
