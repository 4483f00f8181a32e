#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The zoom of a program: every window, dialog, menu and font enlarged by one factor, drawn at the
// device's resolution, while the coordinates of the forms stay in their logical pixels. The factor is
// chosen before the application object exists (the toolkit reads it once), from the command line or
// the environment, and bounded by the screen the windows have to fit on.
namespace ui::Zoom {

constexpr int Smallest = 100; // percent
constexpr int Largest = 300;
constexpr int FitStep = 25;

// What the user asked for.
struct Request {
    enum class Kind { None, Percent, Fit };
    Kind kind = Kind::None;
    int percent = 100; // with Kind::Percent
    bool operator==(const Request& o) const { return kind == o.kind && percent == o.percent; }
};

// One value of the option or the variable: a whole number of percent, 100 to 300 (a trailing "%"
// allowed), or "fit". On a bad value: nothing, and the reason in *error (German, one line).
std::optional<Request> ParseValue(std::string_view text, std::string* error);

struct Parsed {
    Request request;
    std::string error;   // a bad option: the program stops with this message
    std::string warning; // a bad value of the variable: said, and the program starts unzoomed
};

// Takes "--zoom N" and "--zoom=N" out of the arguments, so that the toolkit sees only its own; the
// last one given counts. Without the option the variable's value (nullptr or empty: not set) is the
// fallback. argv stays terminated by a null pointer.
Parsed TakeFromArguments(int& argc, char** argv, const char* environment);

// A window's outer size in logical pixels without the window manager's frame: client area and menu.
struct Size {
    int width = 0;
    int height = 0;
};

// The window manager's frame around a window, in device pixels (window managers do not scale it).
struct Frame {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// The screen's area available to windows (without panels), in device pixels, its frame for a window
// of fixed size, and the pixel ratio the desktop applies already (Xft.dpi / 96). On Wayland the
// compositor's logical pixels take the place of device pixels (it scales the windows itself), and the
// caption bar the program draws into its windows is drawnFrame, enlarged with them.
struct Screen {
    int width = 0;
    int height = 0;
    Frame frame;
    double desktopRatio = 1.0;
    Frame drawnFrame;
    bool wayland = false;
};

// Room left for panels where the desktop publishes no work area (every Wayland compositor, an X
// server without _NET_WORKAREA): a top bar or a task bar of up to this height.
constexpr int PanelRoom = 48;

// The frame the program draws around its windows where the window system draws none it can read
// back, in logical pixels: the size of the usual frame of an X11 window manager at 100 %.
constexpr Frame DrawnFrame{1, 1, 20, 1};

// The smallest screen the windows are designed for; where the screen is unknown, the zoom is bounded
// by it.
constexpr int SmallestScreenWidth = 800;
constexpr int SmallestScreenHeight = 600;

// Whether every window, enlarged by the factor, fits into the screen's available area with its frame.
bool Fits(int percent, const std::vector<Size>& windows, const Screen& screen);

// --zoom fit: the largest multiple of FitStep from Smallest to Largest at which every window fits;
// Smallest where none does (the windows of an 800 × 600 screen open maximised).
int FitFactor(const std::vector<Size>& windows, const Screen& screen);

// The factor asked for, or where it does not fit, the largest whole percent below it that does (never
// below Smallest).
int Reduced(int percent, const std::vector<Size>& windows, const Screen& screen);

// The value for the toolkit's global scale factor: "1.75" for 175.
std::string ScaleFactorText(int percent);

// Where the program's windows will appear: the display and platform named by the toolkit's own
// arguments (-display, -platform, also with two dashes), else by DISPLAY and QT_QPA_PLATFORM; the
// Wayland display and the session's type as the environment has them (WAYLAND_DISPLAY,
// XDG_SESSION_TYPE).
struct Target {
    std::string platform; // empty: the toolkit's default
    std::string display;  // empty: not set
    std::string wayland;  // empty: not set
    std::string session;
};
Target TargetFromArguments(int argc, char** argv, const char* platformEnv, const char* displayEnv,
                           const char* waylandEnv = nullptr, const char* sessionEnv = nullptr);

// The platforms the toolkit tries, in its order, each until one connects: those named ("wayland;xcb"
// is a list), else Wayland where a Wayland display or session is announced and the toolkit's Wayland
// plugin is installed, then X11. Each without its options ("xcb:foo" is "xcb").
std::vector<std::string> PlatformOrder(const Target& target, bool waylandPlugin);

// Asks the screen of the platform the toolkit will choose, before the application object exists.
// On X11 the server and its window manager: the work area of the current desktop (else the root
// window's size less PanelRoom), the frame the window manager will put around a window of fixed size
// (asked with _NET_REQUEST_FRAME_EXTENTS, waiting at most waitMs), and Xft.dpi. On Wayland the
// compositor: its first output's logical size less PanelRoom, the frame drawn by the program.
// Nothing when no platform of the target answers, or the one that answers has no screen to ask.
std::optional<Screen> QueryScreen(const Target& target, int waitMs = 150);

// Whether the toolkit's Wayland platform plugin is installed.
bool WaylandPluginInstalled();

} // namespace ui::Zoom
