#pragma once
// Time from starting a program to the first drawing of its first top-level window, seen
// from the X server: the harness watches the root window for new windows, puts a damage
// monitor on each as it is created, and stops the clock at the first damage that follows
// a window's map. Nothing is asked of the program itself, so any program can be timed.
//
// Only one timed program may run on the display at a time (another client's windows
// would be taken for its own).

#include <optional>
#include <string>
#include <vector>

struct xcb_connection_t;

class FirstFrame
{
public:
    // Connects to `display` (":36"); throws std::runtime_error when the server or its
    // damage extension is missing.
    explicit FirstFrame(const std::string &display);
    ~FirstFrame();
    FirstFrame(const FirstFrame &) = delete;
    FirstFrame &operator=(const FirstFrame &) = delete;

    struct Launch
    {
        std::vector<std::string> argv;       // argv[0] is the program's path
        std::string workingDirectory;
        std::vector<std::string> environment; // NAME=value, added to the harness's own
    };

    // Starts the program, waits for its first drawn frame, then ends it. Milliseconds,
    // or nothing when it drew nothing within `timeoutMs` or ended first.
    std::optional<double> measure(const Launch &launch, int timeoutMs);

private:
    void drainEvents();

    xcb_connection_t *connection_ = nullptr;
    unsigned root_ = 0;
    unsigned damageEvent_ = 0;
};
