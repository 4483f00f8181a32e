#!/usr/bin/env python3
"""Start-up and memory of a program against the bare window, on the X display of DISPLAY (a desktop
with a window manager, as scripts/bench.sh starts it).

    start_speicher.py PROGRAM BARE ZOOM RUNS [WINDOWS]

Start-up: from the moment the process is started to the moment its start window ("Zinkel") is on the
screen with its menu bar drawn, RUNS times each, the program and the bare window in turn (A B A B …),
so that both meet the same machine; min and median of each, and the median of the run-by-run ratios.
Memory: the resident size of one program instance at its start window, then after each window named in
WINDOWS (menu keys, comma-separated, "alt+b alt+b Return" style for a shared letter) was opened and
closed again; the bare window's at its start for comparison. Prints one line per figure.
"""
import ctypes
import os
import statistics
import subprocess
import sys
import time

TITLE = b"Zinkel"


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x.XPending.argtypes = [ctypes.c_void_p]
x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
x.XGetImage.restype = ctypes.POINTER(XImage)
x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                        ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x.XFree.argtypes = [ctypes.c_void_p]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
# A window may go between an event and a request about it; such errors are no concern here.
_ignore = ERROR_HANDLER(lambda d, e: 0)
x.XSetErrorHandler(_ignore)

SUBSTRUCTURE_NOTIFY = 1 << 19
CREATE_NOTIFY = 16
IS_VIEWABLE = 2

d = x.XOpenDisplay(None)
if not d:
    sys.exit("no display")
root = x.XDefaultRootWindow(d)


def name_of(w):
    n = ctypes.c_char_p()
    if not x.XFetchName(d, w, ctypes.byref(n)) or not n.value:
        return None
    v = n.value
    x.XFree(n)
    return v


def drawn(w, zoom):
    """Whether the menu bar at the window's top shows its items: light background with dark letters."""
    a = XWindowAttributes()
    if not x.XGetWindowAttributes(d, w, ctypes.byref(a)) or a.map_state != IS_VIEWABLE:
        return False
    # Where the first item ("&Beenden") stands, read on a grid of one point per logical pixel.
    sw, sh = min(a.width, int(70 * zoom)), min(a.height, int(18 * zoom))
    img = x.XGetImage(d, w, 0, 0, sw, sh, 0xFFFFFFFF, 2)
    if not img:
        return False
    i = img.contents
    data = ctypes.string_at(i.data, i.bytes_per_line * i.height)
    x.XFree(i.data)
    x.XFree(img)
    px = i.bits_per_pixel // 8
    step = max(1, int(zoom))
    light = dark = n = 0
    for r in range(0, sh, step):
        row = data[r * i.bytes_per_line:r * i.bytes_per_line + sw * px]
        for c in range(0, sw * px, px * step):
            s = row[c] + row[c + 1] + row[c + 2]
            n += 1
            if 3 * 200 <= s < 3 * 255:
                light += 1
            elif s < 3 * 90:
                dark += 1
    # A window not yet painted shows black, or the screen's pattern of black and white.
    return light > n // 2 and dark > 0


def start(cmd, env, zoom, timeout=30):
    """Starts the command; returns (process, seconds until its start window was drawn)."""
    x.XSelectInput(d, root, SUBSTRUCTURE_NOTIFY)
    x.XSync(d, 1)  # nothing left over from the last start
    ev = ctypes.create_string_buffer(192)
    candidates = []
    t0 = time.perf_counter()
    p = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    while time.perf_counter() - t0 < timeout:
        while x.XPending(d):
            x.XNextEvent(d, ev)
            if ctypes.c_int.from_buffer(ev, 0).value == CREATE_NOTIFY:
                candidates.append(ctypes.c_ulong.from_buffer(ev, 40).value)
        for w in candidates:
            if drawn(w, zoom) and name_of(w) == TITLE:
                t = time.perf_counter() - t0
                x.XSelectInput(d, root, 0)
                return p, t, w
        time.sleep(0.0005)
    p.kill()
    sys.exit("%s: no start window within %d s" % (cmd[0], timeout))


def stop(p):
    p.terminate()
    try:
        p.wait(5)
    except subprocess.TimeoutExpired:
        p.kill()
        p.wait()


def rss_mb(p):
    with open("/proc/%d/status" % p.pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def wait_title(pattern_not, secs=20):
    """Waits until the active window is not the one named pattern_not; returns its name."""
    end = time.time() + secs
    while time.time() < end:
        r = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True, text=True)
        n = r.stdout.strip()
        if r.returncode == 0 and n and n != pattern_not:
            return n
        time.sleep(0.05)
    return None


def wait_start_window(secs=20):
    end = time.time() + secs
    while time.time() < end:
        r = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True, text=True)
        if r.stdout.strip() == TITLE.decode():
            return True
        time.sleep(0.05)
    return False


def settle(p, secs=0.6):
    """The resident size once it no longer grows (the window drawn, the event loop idle)."""
    time.sleep(secs)
    return rss_mb(p)


def main():
    program, bare, zoom, runs = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    windows = [k for k in sys.argv[5].split(",") if k] if len(sys.argv) > 5 else []
    prog_name = os.path.basename(program)
    env = dict(os.environ)
    env.pop("QT_SCALE_FACTOR", None)
    bare_env = dict(env)
    bare_env["QT_SCALE_FACTOR"] = "%g" % (zoom / 100)
    cmd = [program, "--zoom", str(zoom)]
    bare_cmd = [bare, prog_name]
    z = zoom / 100
    ours, theirs, ratios = [], [], []
    for _ in range(runs + 1):  # the first pair warms the caches and is not counted
        p, t_a, _w = start(cmd, env, z)
        stop(p)
        q, t_b, _w = start(bare_cmd, bare_env, z)
        stop(q)
        ours.append(t_a)
        theirs.append(t_b)
        ratios.append(t_a / t_b)
    ours, theirs, ratios = ours[1:], theirs[1:], ratios[1:]
    ms = lambda v: "%.0f" % (v * 1000)
    print("start-up  %-8s zoom %3d: %s ms min, %s ms median; bare window %s / %s ms; ratio median %.2f (min %.2f)"
          % (prog_name, zoom, ms(min(ours)), ms(statistics.median(ours)), ms(min(theirs)),
             ms(statistics.median(theirs)), statistics.median(ratios), min(ratios)))

    q, _t, _w = start(bare_cmd, bare_env, z)
    bare_rss = settle(q)
    stop(q)
    p, _t, w = start(cmd, env, z)
    at_start = settle(p)
    largest = at_start
    for keys in windows:
        subprocess.run(["xdotool", "windowactivate", "--sync", str(w)], capture_output=True)
        subprocess.run(["xdotool", "key", "--clearmodifiers"] + keys.split(), capture_output=True)
        if not wait_title(TITLE.decode()):
            stop(p)
            sys.exit("%s: keys %s opened no window" % (prog_name, keys))
        largest = max(largest, settle(p))
        subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+F4"], capture_output=True)
        if not wait_start_window():
            stop(p)
            sys.exit("%s: the start window did not come back after %s" % (prog_name, keys))
    after = settle(p, 1.0)
    stop(p)
    print("memory    %-8s zoom %3d: %.0f MB at the start window (bare window %.0f MB), %.0f MB with the "
          "largest window open, %.0f MB after opening and closing every window"
          % (prog_name, zoom, at_start, bare_rss, largest, after))
    print("figures   %s %d %.4f %.4f %.1f %.1f %.1f %.1f" % (prog_name, zoom, statistics.median(ours),
                                                          statistics.median(ratios), at_start, bare_rss,
                                                          largest, after))


main()
