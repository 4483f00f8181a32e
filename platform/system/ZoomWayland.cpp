/*
 * Asks a Wayland compositor for the size and scale of one output over a short-lived connection of
 * its own, and looks through Qt's plugin folders for a Wayland platform plugin. The callbacks
 * share one Query on the stack of QueryWaylandOutput. A first round trip announces the globals and
 * binds the output, a second brings that output's events. The size is worked out only after both.
 */
#include "platform/system/ZoomWayland.h"

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <wayland-client.h>

#include <cstdint>
#include <cstring>

// The screen of a Wayland compositor, asked before the toolkit connects: the first output's logical
// size (from xdg-output where the compositor has it, else its current mode divided by its scale).
// xdg-output is not part of the core protocol; its two interfaces are declared here as the protocol
// file describes them, so that no generated code is needed.
namespace ui::Zoom {

namespace {

// The library reads one type entry per argument; numbers and strings have null there.
const wl_interface* const kNone[] = {nullptr, nullptr, nullptr, nullptr};
// Declared ahead because the request table below needs its address before its definition.
extern const wl_interface kXdgOutput;
const wl_interface* const kGetOutputTypes[] = {&kXdgOutput, &wl_output_interface};
// The position in the table is the opcode sent on the wire: destroy is 0, get_xdg_output is 1. The
// calls below pass these numbers, so the order must stay.
const wl_message kManagerRequests[] = {
    {"destroy", "", const_cast<const wl_interface**>(kNone)},
    {"get_xdg_output", "no", const_cast<const wl_interface**>(kGetOutputTypes)}};
const wl_interface kXdgOutputManager = {"zxdg_output_manager_v1", 3, 2, kManagerRequests, 0, nullptr};
const wl_message kOutputRequests[] = {{"destroy", "", const_cast<const wl_interface**>(kNone)}};
const wl_message kOutputEvents[] = {{"logical_position", "ii", const_cast<const wl_interface**>(kNone)},
                                    {"logical_size", "ii", const_cast<const wl_interface**>(kNone)},
                                    {"done", "", const_cast<const wl_interface**>(kNone)},
                                    {"name", "2s", const_cast<const wl_interface**>(kNone)},
                                    {"description", "2s", const_cast<const wl_interface**>(kNone)}};
const wl_interface kXdgOutput = {"zxdg_output_v1", 3, 1, kOutputRequests, 5, kOutputEvents};

// The library picks the handler by event number, as if this were an array of function pointers.
// The members must therefore keep the order of kOutputEvents.
struct XdgOutputListener {
    void (*logicalPosition)(void*, wl_proxy*, int32_t, int32_t);
    void (*logicalSize)(void*, wl_proxy*, int32_t, int32_t);
    void (*done)(void*, wl_proxy*);
    void (*name)(void*, wl_proxy*, const char*);
    void (*description)(void*, wl_proxy*, const char*);
};

struct Query {
    wl_output* output = nullptr;
    wl_proxy* manager = nullptr;
    int modeWidth = 0, modeHeight = 0, scale = 1;
    int logicalWidth = 0, logicalHeight = 0;
};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    auto* q = static_cast<Query*>(data);
    // The first output announced wins. Version 2 brings the scale event: a compositor offering 4
    // is bound at 2, one offering 1 at 1, where scale keeps its default of 1.
    if (!q->output && std::strcmp(interface, wl_output_interface.name) == 0) {
        q->output = static_cast<wl_output*>(
            wl_registry_bind(registry, name, &wl_output_interface, version < 2 ? version : 2));
    } else if (!q->manager && std::strcmp(interface, kXdgOutputManager.name) == 0) {
        q->manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &kXdgOutputManager, 1));
    }
}
void GlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistry = {Global, GlobalRemove};

void Geometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*,
              int32_t) {}
void Mode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
    auto* q = static_cast<Query*>(data);
    // An output may announce several modes; only the current one counts.
    if (flags & WL_OUTPUT_MODE_CURRENT) {
        q->modeWidth = width;
        q->modeHeight = height;
    }
}
void OutputDone(void*, wl_output*) {}
void Scale(void* data, wl_output*, int32_t factor) {
    // The mode's size is divided by this later, so it must not become 0.
    static_cast<Query*>(data)->scale = factor > 0 ? factor : 1;
}
void OutputName(void*, wl_output*, const char*) {}
void OutputDescription(void*, wl_output*, const char*) {}
const wl_output_listener kOutput = {Geometry, Mode, OutputDone, Scale, OutputName, OutputDescription};

void LogicalPosition(void*, wl_proxy*, int32_t, int32_t) {}
void LogicalSize(void* data, wl_proxy*, int32_t width, int32_t height) {
    auto* q = static_cast<Query*>(data);
    q->logicalWidth = width;
    q->logicalHeight = height;
}
void XdgDone(void*, wl_proxy*) {}
void XdgName(void*, wl_proxy*, const char*) {}
void XdgDescription(void*, wl_proxy*, const char*) {}
const XdgOutputListener kXdgOutputEvents = {LogicalPosition, LogicalSize, XdgDone, XdgName, XdgDescription};

} // namespace

WaylandAnswer QueryWaylandOutput(const std::string& socket) {
    WaylandAnswer answer;
    wl_display* display = wl_display_connect(socket.empty() ? nullptr : socket.c_str());
    if (!display) return answer;
    answer.connected = true;
    // The listeners keep this address, so q has to outlive the proxies, which are destroyed before
    // the return.
    Query q;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistry, &q);
    wl_display_roundtrip(display);
    wl_proxy* xdgOutput = nullptr;
    if (q.output) {
        wl_output_add_listener(q.output, &kOutput, &q);
        if (q.manager) {
            // Opcode 1 is get_xdg_output; the null holds the place of the new object's id, which
            // the library fills in.
            xdgOutput = wl_proxy_marshal_constructor(q.manager, 1, &kXdgOutput, nullptr, q.output);
            if (xdgOutput)
                wl_proxy_add_listener(
                    xdgOutput,
                    reinterpret_cast<void (**)(void)>(const_cast<XdgOutputListener*>(&kXdgOutputEvents)), &q);
        }
        wl_display_roundtrip(display);
    }
    // Without a logical size, a mode of 3840 × 2160 at scale 2 gives 1920 × 1080. With neither,
    // width and height stay 0 although connected is true.
    if (q.logicalWidth > 0 && q.logicalHeight > 0) {
        answer.width = q.logicalWidth;
        answer.height = q.logicalHeight;
    } else if (q.modeWidth > 0 && q.modeHeight > 0) {
        answer.width = q.modeWidth / q.scale;
        answer.height = q.modeHeight / q.scale;
    }
    answer.scale = q.scale;
    if (xdgOutput) {
        // Opcode 0 tells the compositor to destroy its object; wl_proxy_destroy frees only the
        // client's side.
        wl_proxy_marshal(xdgOutput, 0);
        wl_proxy_destroy(xdgOutput);
    }
    if (q.manager) {
        wl_proxy_marshal(q.manager, 0);
        wl_proxy_destroy(q.manager);
    }
    if (q.output) wl_output_destroy(q.output);
    wl_registry_destroy(registry);
    // Disconnecting does not send what is still buffered, such as the destroy requests above.
    wl_display_flush(display);
    wl_display_disconnect(display);
    return answer;
}

bool WaylandPluginInstalled() {
    QStringList folders;
    // This variable names the folder of the platform plugins itself, so nothing is appended.
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
        folders << own;
    // "/a::/b" gives "/a/platforms" and "/b/platforms"; an empty part kept would become
    // "/platforms" at the root.
    for (const QString& p : qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts))
        folders << p + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    // A folder that does not exist lists no files, so the search just goes on to the next.
    for (const QString& f : folders)
        if (!QDir(f).entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty()) return true;
    return false;
}

} // namespace ui::Zoom
