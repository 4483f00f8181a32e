#pragma once

#include <QPointer>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "platform/help/HelpFile.h"

class QWidget;

namespace ui {

// The program's help viewer: a top-level window of its own that shows one topic of the help file by
// its context number. It has no modality and no owner window, so it stays usable while one of our
// forms is shown modally (forms disable the other forms, never this window). Whatever goes wrong —
// no file, an unreadable or malformed file, an unknown topic — is said in the viewer's own window and
// the program goes on.
//
// Inside the viewer: back and forward through the pages seen (Alt+Left / Alt+Right, Backspace, two
// buttons), a contents page with every topic of the file (button "Inhalt", Alt+Home), find in the
// page (Ctrl+F, F3 and Shift+F3, every match highlighted) or, with "in allen Themen", in every topic
// (a page that lists each topic with its number of places; Enter opens the first), printing the page (Ctrl+P)
// and a larger or smaller text (Ctrl++ / Ctrl+−, Ctrl+0 for the normal size).
class HelpViewer {
  public:
    static HelpViewer& Instance();

    // The help file to read; a relative name is taken from the program's folder. The file is read at
    // the next ShowTopic and kept until the path changes; a file that could not be read is tried again.
    void SetHelpFile(const QString& path);
    QString HelpFileName() const;

    // Opens the viewer, or brings it to the front, at the topic with this context number.
    void ShowTopic(int context);
    // Opens the viewer at the contents page.
    void ShowContents();
    // Closes the viewer window; nothing happens when it is not shown.
    void Quit();

    bool IsShown() const;
    // The context number shown, or -1 when the viewer is closed or shows the contents or a message.
    int CurrentTopic() const;
    bool ShowsContents() const;
    bool ShowsSearchResults() const;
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
    // A page of the history: a context number, or the contents page.
    static constexpr int ContentsPage = -2;
    // The list of the topics a text occurs in (searchText_).
    static constexpr int SearchPage = -3;

    void EnsureWindow();
    // Shows the page and, with remember, makes it the newest entry of the history.
    void Open(int page, bool remember);
    void Back();
    void Forward();
    // Reads the file if it is not read yet; returns the message when it cannot be read.
    QString EnsureFile();
    void Render(int page);
    void ShowPage(const QString& caption, const QString& bodyHtml);
    QString ContentsHtml() const;
    // Lists the topics the text occurs in; opens the first of them. False when there is none.
    void ShowSearch(const QString& text);
    bool OpenFirstHit();
    static void DestroyWindow();

    QString path_;
    QString loadedPath_;
    std::optional<HelpFile> file_;
    QPointer<QWidget> window_; // a HelpWindow; deleted when the application shuts down
    int current_ = -1;         // the page shown: a context, ContentsPage, or -1 for a message
    QString message_;
    QString searchText_;
    std::vector<int> history_;
    int historyPos_ = -1;
};

} // namespace ui
