#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system/Zoom.h"

using namespace ui::Zoom;

namespace {

using Kind = Request::Kind;

// The arguments of a program as main() gets them, null-terminated, with room to be rewritten.
struct Argumente {
    explicit Argumente(std::vector<std::string> a) : texte(std::move(a)) {
        for (auto& t : texte) zeiger.push_back(t.data());
        zeiger.push_back(nullptr);
        argc = static_cast<int>(texte.size());
    }
    std::vector<std::string> Rest() const {
        std::vector<std::string> r;
        for (int i = 0; i < argc; ++i) r.emplace_back(zeiger[static_cast<std::size_t>(i)]);
        EXPECT_EQ(zeiger[static_cast<std::size_t>(argc)], nullptr) << "argv is not terminated";
        return r;
    }
    std::vector<std::string> texte;
    std::vector<char*> zeiger;
    int argc;
};

struct ParseFall {
    std::vector<std::string> argv;
    const char* umgebung;
    Request erwartet;
    bool fehler;                   // the program stops
    bool warnung;                  // the variable is said to be bad
    std::vector<std::string> rest; // what the toolkit gets
};

TEST(Zoom, TakesTheOptionOrTheVariable) {
    const Request keiner{};
    const std::vector<ParseFall> faelle = {
        {{"zinkel1"}, nullptr, keiner, false, false, {"zinkel1"}},
        {{"zinkel1", "--zoom", "150"}, nullptr, {Kind::Percent, 150}, false, false, {"zinkel1"}},
        {{"zinkel1", "--zoom=200"}, nullptr, {Kind::Percent, 200}, false, false, {"zinkel1"}},
        {{"zinkel1", "--zoom", "175%"}, nullptr, {Kind::Percent, 175}, false, false, {"zinkel1"}},
        {{"zinkel1", "--zoom", " 100 "}, nullptr, {Kind::Percent, 100}, false, false, {"zinkel1"}},
        {{"zinkel1", "--zoom", "300"}, nullptr, {Kind::Percent, 300}, false, false, {"zinkel1"}},
        {{"zinkel1", "--zoom", "FIT"}, nullptr, {Kind::Fit, 100}, false, false, {"zinkel1"}},
        // Bounds and garbage stop the program.
        {{"zinkel1", "--zoom", "99"}, nullptr, keiner, true, false, {"zinkel1"}},
        {{"zinkel1", "--zoom", "301"}, nullptr, keiner, true, false, {"zinkel1"}},
        {{"zinkel1", "--zoom", "50"}, nullptr, keiner, true, false, {"zinkel1"}},
        {{"zinkel1", "--zoom", "400"}, nullptr, keiner, true, false, {"zinkel1"}},
        {{"zinkel1", "--zoom", "abc"}, nullptr, keiner, true, false, {"zinkel1"}},
        {{"zinkel1", "--zoom", "1.5"}, nullptr, keiner, true, false, {"zinkel1"}},
        {{"zinkel1", "--zoom", "-150"}, nullptr, keiner, true, false, {"zinkel1"}},
        {{"zinkel1", "--zoom", ""}, nullptr, keiner, true, false, {"zinkel1"}},
        {{"zinkel1", "--zoom", "99999999999"}, nullptr, keiner, true, false, {"zinkel1"}},
        {{"zinkel1", "--zoom"}, nullptr, keiner, true, false, {"zinkel1"}},
        // The variable is the fallback; the option wins, even over a bad variable.
        {{"zinkel1"}, "200", {Kind::Percent, 200}, false, false, {"zinkel1"}},
        {{"zinkel1"}, "fit", {Kind::Fit, 100}, false, false, {"zinkel1"}},
        {{"zinkel1"}, "", keiner, false, false, {"zinkel1"}},
        {{"zinkel1", "--zoom", "150"}, "250", {Kind::Percent, 150}, false, false, {"zinkel1"}},
        {{"zinkel1", "--zoom", "150"}, "quatsch", {Kind::Percent, 150}, false, false, {"zinkel1"}},
        // A bad variable alone is said and the program starts unzoomed; a bad option is not saved by a
        // good variable.
        {{"zinkel1"}, "quatsch", keiner, false, true, {"zinkel1"}},
        {{"zinkel1"}, "500", keiner, false, true, {"zinkel1"}},
        {{"zinkel1", "--zoom", "abc"}, "150", keiner, true, false, {"zinkel1"}},
        // The last option counts; the toolkit's own arguments stay, in their order.
        {{"zinkel1", "--zoom", "150", "--zoom", "200"},
         nullptr,
         {Kind::Percent, 200},
         false,
         false,
         {"zinkel1"}},
        {{"zinkel1", "--zoom", "abc", "--zoom", "200"},
         nullptr,
         {Kind::Percent, 200},
         false,
         false,
         {"zinkel1"}},
        {{"zinkel1", "-platform", "xcb", "--zoom", "150", "-display", ":3"},
         nullptr,
         {Kind::Percent, 150},
         false,
         false,
         {"zinkel1", "-platform", "xcb", "-display", ":3"}},
        {{"zinkel1", "--zoomed"}, nullptr, keiner, false, false, {"zinkel1", "--zoomed"}},
    };
    for (const auto& f : faelle) {
        Argumente a(f.argv);
        const Parsed p = TakeFromArguments(a.argc, a.zeiger.data(), f.umgebung);
        std::string wie;
        for (const auto& s : f.argv) wie += s + " ";
        wie += "| ZINKEL_ZOOM=" + std::string(f.umgebung ? f.umgebung : "(unset)");
        EXPECT_EQ(p.request, f.erwartet) << wie;
        EXPECT_EQ(!p.error.empty(), f.fehler) << wie << ": " << p.error;
        EXPECT_EQ(!p.warning.empty(), f.warnung) << wie << ": " << p.warning;
        EXPECT_EQ(a.Rest(), f.rest) << wie;
    }
}

TEST(Zoom, MessagesNameTheValueAndTheRange) {
    std::string fehler;
    EXPECT_FALSE(ParseValue("abc", &fehler));
    EXPECT_NE(fehler.find("\"abc\""), std::string::npos) << fehler;
    EXPECT_NE(fehler.find("100 bis 300"), std::string::npos) << fehler;
    EXPECT_FALSE(ParseValue("400", &fehler));
    EXPECT_NE(fehler.find("400"), std::string::npos) << fehler;
    EXPECT_EQ(fehler.find('\n'), std::string::npos) << "one line";
}

TEST(Zoom, ScaleFactorTexts) {
    EXPECT_EQ(ScaleFactorText(100), "1");
    EXPECT_EQ(ScaleFactorText(150), "1.5");
    EXPECT_EQ(ScaleFactorText(175), "1.75");
    EXPECT_EQ(ScaleFactorText(200), "2");
    EXPECT_EQ(ScaleFactorText(128), "1.28");
    EXPECT_EQ(ScaleFactorText(305), "3.05");
}

// The start window of both programs: 792 × 554 under a menu bar of 20 pixels; openbox's frame.
const Size kFenster{792, 574};
const Frame kOpenbox{1, 1, 20, 1};

Screen S(int width, int height, Frame frame, double ratio, Frame drawn = {}) {
    Screen s;
    s.width = width;
    s.height = height;
    s.frame = frame;
    s.desktopRatio = ratio;
    s.drawnFrame = drawn;
    return s;
}

struct FitFall {
    Screen schirm;
    int passend; // --zoom fit
    int aus300;  // --zoom 300, reduced
    int aus150;  // --zoom 150, reduced
};

TEST(Zoom, FitAndReductionAgainstTheScreen) {
    const std::vector<FitFall> faelle = {
        // 1080 lines: 574 × 1,75 = 1004,5 → 1005 + 21 fits, 574 × 2 does not.
        {S(1920, 1080, kOpenbox, 1.0), 175, 184, 150},
        // A projector of 1280 × 800: 574 × 1,35 = 775 + 21 = 796.
        {S(1280, 800, kOpenbox, 1.0), 125, 135, 135},
        {S(1024, 768, kOpenbox, 1.0), 125, 129, 129},
        // One line short of 125 % (574 × 1,25 = 717,5 → 718 + 21 = 739).
        {S(1000, 738, kOpenbox, 1.0), 100, 124, 124},
        // Too small for 101 %: nothing below 100.
        {S(800, 600, kOpenbox, 1.0), 100, 100, 100},
        // 4K: 300 % fits in width (2376 + 2) and height (1722 + 21).
        {S(3840, 2160, kOpenbox, 1.0), 300, 300, 150},
        // The frame counts: a caption bar of 80 pixels makes 175 % too tall on 1080 lines.
        {S(1920, 1080, {1, 1, 80, 1}, 1.0), 150, 174, 150},
        // Without a frame (no window manager) 1080 lines take 188 %.
        {S(1920, 1080, {}, 1.0), 175, 188, 150},
        // A desktop at 144 dpi enlarges 1,5 × already: 1,5 × 1,25 × 574 = 1076,25 does not fit.
        {S(1920, 1080, kOpenbox, 1.5), 100, 122, 122},
        // The width can be what stops it: 792 × 1,75 + 2 = 1388.
        {S(1387, 2000, kOpenbox, 1.0), 150, 174, 150},
        {S(1388, 2000, kOpenbox, 1.0), 175, 175, 150},
        // Wayland, 1280 × 800 less the room for a panel, the frame drawn by the program and enlarged
        // with the window: (574 + 21) × 1,26 = 749,7 fits into 752 lines, × 1,27 does not.
        {S(1280, 800 - PanelRoom, {}, 1.0, DrawnFrame), 125, 126, 126},
    };
    for (const auto& f : faelle) {
        const std::string wie = std::to_string(f.schirm.width) + "x" + std::to_string(f.schirm.height) +
                                " frame top " + std::to_string(f.schirm.frame.top) + " ratio " +
                                std::to_string(f.schirm.desktopRatio);
        EXPECT_EQ(FitFactor({kFenster}, f.schirm), f.passend) << wie;
        EXPECT_EQ(Reduced(300, {kFenster}, f.schirm), f.aus300) << wie;
        EXPECT_EQ(Reduced(150, {kFenster}, f.schirm), f.aus150) << wie;
        // What is chosen fits, one step more does not (unless it is the bound).
        if (f.passend > Smallest) {
            EXPECT_TRUE(Fits(f.passend, {kFenster}, f.schirm)) << wie;
        }
        if (f.passend < Largest) {
            EXPECT_FALSE(Fits(f.passend + FitStep, {kFenster}, f.schirm)) << wie;
        }
        if (f.aus300 > Smallest && f.aus300 < 300) {
            EXPECT_FALSE(Fits(f.aus300 + 1, {kFenster}, f.schirm)) << wie;
        }
    }
}

TEST(Zoom, EveryWindowMustFit) {
    // A window taller than the start window decides alone.
    const Screen s = S(1920, 1080, kOpenbox, 1.0);
    EXPECT_EQ(FitFactor({kFenster, Size{600, 700}}, s), 150);
    EXPECT_EQ(Reduced(200, {Size{600, 700}, kFenster}, s), 151);
    EXPECT_EQ(FitFactor({}, s), Largest) << "nothing to fit: nothing limits";
}

TEST(Zoom, TheToolkitsArgumentsNameTheTarget) {
    struct Fall {
        std::vector<std::string> argv;
        const char* plattform;
        const char* anzeige;
        Target erwartet;
    };
    const std::vector<Fall> faelle = {
        {{"zinkel1"}, nullptr, ":0", {"", ":0", "", ""}},
        {{"zinkel1"}, "offscreen", ":0", {"offscreen", ":0", "", ""}},
        {{"zinkel1", "-display", ":7"}, nullptr, ":0", {"", ":7", "", ""}},
        {{"zinkel1", "--display", ":7", "-platform", "xcb"}, "wayland", nullptr, {"xcb", ":7", "", ""}},
        {{"zinkel1", "--platform", "offscreen"}, nullptr, nullptr, {"offscreen", "", "", ""}},
        {{"zinkel1", "-display"}, nullptr, ":1", {"", ":1", "", ""}},
    };
    for (const auto& f : faelle) {
        Argumente a(f.argv);
        const Target t = TargetFromArguments(a.argc, a.zeiger.data(), f.plattform, f.anzeige);
        EXPECT_EQ(t.platform, f.erwartet.platform) << f.argv.size();
        EXPECT_EQ(t.display, f.erwartet.display) << f.argv.size();
    }
    // No screen to ask, or nobody answering: nothing, at once.
    EXPECT_FALSE(QueryScreen({"offscreen", ":0", "", ""}));
    EXPECT_FALSE(QueryScreen({"wayland", ":0", "zinkel-kein-compositor", ""}));
    EXPECT_FALSE(QueryScreen({"xcb", "", "", ""}));
}

TEST(Zoom, ThePlatformTheToolkitWillTry) {
    struct Fall {
        Target ziel;
        bool waylandPlugin;
        std::vector<std::string> reihe;
    };
    using V = std::vector<std::string>;
    const std::vector<Fall> faelle = {
        // A desktop session: Wayland first, where its plugin is installed; X11 if it does not connect.
        {{"", ":0", "wayland-0", "wayland"}, true, V{"wayland", "xcb"}},
        {{"", ":0", "wayland-0", ""}, true, V{"wayland", "xcb"}},
        {{"", ":0", "", "wayland"}, true, V{"wayland", "xcb"}},
        {{"", ":0", "wayland-0", "wayland"}, false, V{"xcb"}},
        {{"", ":0", "", "x11"}, true, V{"xcb"}},
        // Named: as named, without options, in the order of the list.
        {{"xcb", ":0", "wayland-0", "wayland"}, true, V{"xcb"}},
        {{"wayland-egl", "", "wayland-0", ""}, false, V{"wayland-egl"}},
        {{"wayland;xcb:nograb", ":0", "", ""}, true, V{"wayland", "xcb"}},
        {{"offscreen", ":0", "wayland-0", ""}, true, V{"offscreen"}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(PlatformOrder(f.ziel, f.waylandPlugin), f.reihe)
            << f.ziel.platform << " / " << f.ziel.wayland << " / " << f.ziel.session;
}

} // namespace
