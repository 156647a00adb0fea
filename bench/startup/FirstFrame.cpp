/*
 * Times how long a launched program takes to draw its first frame, as seen by the X server. The
 * constructor connects to the display, checks for the DAMAGE extension and subscribes to the root
 * window's child events. `measure` drops any stale events, then forks and runs the program in its
 * own process group. It reads events in short slices: each new top-level window gets a damage
 * monitor, a map marks it as shown, and the first damage on a shown window stops the clock.
 * Afterwards the whole process group is killed and reaped, and the queue is drained again.
 */
#include "bench/startup/FirstFrame.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <set>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

// Uses the steady clock, so a change to the wall clock cannot shift a measured time.
double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

[[noreturn]] void runChild(const FirstFrame::Launch &launch)
{
    // The child's process group id is its own pid, so endChild's kill(-pid) also reaches any
    // process the program starts.
    setpgid(0, 0);
    // Exit code 127: the parent's waitpid sees the early end, and measure returns nothing.
    if (chdir(launch.workingDirectory.c_str()) != 0)
        _exit(127);
    for (const std::string &entry : launch.environment)
        putenv(const_cast<char *>(entry.c_str()));
    std::vector<char *> argv;
    for (const std::string &arg : launch.argv)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    // execv does no PATH search, so argv[0] must be a path; it returns only on failure.
    execv(argv[0], argv.data());
    _exit(127);
}

void endChild(pid_t pid)
{
    // The second kill covers a child killed before its setpgid ran, when no group with that id
    // exists yet.
    kill(-pid, SIGKILL);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

FirstFrame::FirstFrame(const std::string &display)
{
    connection_ = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("cannot connect to the X display " + display);
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (damage == nullptr || !damage->present)
        throw std::runtime_error("the X server has no DAMAGE extension");
    // Extension event codes are offsets: if first_event were 100, DamageNotify (offset 0) would
    // arrive as type 100.
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    // DAMAGE requires a version to be negotiated before any damage object is made; the reply is
    // only freed.
    std::unique_ptr<xcb_damage_query_version_reply_t, decltype(&std::free)> version(
        xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr),
        &std::free);
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // Substructure events on the root report every top-level window that any client creates.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
}

FirstFrame::~FirstFrame() { xcb_disconnect(connection_); }

// Throws away queued events from earlier runs, so an old map or damage is never counted.
void FirstFrame::drainEvents()
{
    xcb_flush(connection_);
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection_))
        std::free(event);
}

std::optional<double> FirstFrame::measure(const Launch &launch, int timeoutMs)
{
    drainEvents();
    // The clock starts before fork, so fork and exec time are included.
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0)
        runChild(launch);

    std::set<xcb_window_t> watched;
    std::set<xcb_window_t> mapped;
    std::optional<double> result;
    const int fd = xcb_get_file_descriptor(connection_);
    while (!result && millisecondsSince(start) < timeoutMs) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return std::nullopt; // ended before it drew
        pollfd wait{fd, POLLIN, 0};
        // Waits at most 5 ms, so the child's exit and the timeout are still checked when no events
        // come.
        poll(&wait, 1, 5);
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection_)) {
            // The high bit only marks events sent with SendEvent; masking it leaves the event
            // code.
            const unsigned type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Watched from its creation, so no drawing after its map can be missed.
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                // A parent of root_ means a top-level window; insert().second skips a window that
                // is already watched.
                if (created->parent == root_ && watched.insert(created->window).second) {
                    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                    xcb_change_window_attributes(connection_, created->window, XCB_CW_EVENT_MASK, &mask);
                    xcb_damage_create(connection_, xcb_generate_id(connection_), created->window,
                                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(connection_);
                }
            } else if (type == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (watched.contains(map->window))
                    mapped.insert(map->window);
            } else if (type == damageEvent_) {
                const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                if (mapped.contains(damage->drawable) && !result)
                    result = millisecondsSince(start);
            }
            std::free(event);
        }
    }
    // The child is ended even after a result, and the damage from its closing is drained.
    endChild(pid);
    drainEvents();
    return result;
}
