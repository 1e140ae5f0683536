/* Counts the presents that reach the X screen: the DAMAGE extension on the
 * root window reports every changed area, and areas that follow each other
 * with no pause over 2 ms belong to one present.
 *
 *   measure-pace-probe [QUIET_SECONDS]
 *
 * Prints "watching" once it listens, then watches until SIGTERM or SIGINT,
 * or until the screen has stood still for QUIET_SECONDS after a first
 * present, and prints the count, the most presents that began within any
 * one second, and the seconds from the first present to the last. Exit status 0, or
 * 2 with no display or no DAMAGE extension. */
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

/* Debian ships libXdamage without a header unless libxdamage-dev is
 * installed; these are the few declarations of <X11/extensions/Xdamage.h>
 * used here. */
typedef XID Damage;
enum { DamageNotifyCode = 0, DamageReportRawRectangles = 0 };
typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display* display;
    Drawable drawable;
    Damage damage;
    int level;
    Bool more;
    Time timestamp;
    XRectangle area;
    XRectangle geometry;
} XDamageNotifyEvent;
Bool XDamageQueryExtension(Display* display, int* eventBase, int* errorBase);
Damage XDamageCreate(Display* display, Drawable drawable, int level);

enum { PauseMs = 2, WindowMs = 1000 };

static volatile sig_atomic_t stopped = 0;

static void Stop(int signal) {
    (void)signal;
    stopped = 1;
}

static double Seconds(const struct timespec* since) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)(now.tv_sec - since->tv_sec) + (double)(now.tv_nsec - since->tv_nsec) / 1e9;
}

/* starts: the server times of the presents, ascending. */
static size_t MostInAnySecond(const unsigned long* starts, size_t count) {
    size_t most = 0;
    size_t first = 0;
    for (size_t last = 0; last < count; ++last) {
        while (starts[last] - starts[first] >= WindowMs) {
            ++first;
        }
        if (last - first + 1 > most) {
            most = last - first + 1;
        }
    }
    return most;
}

int main(int argc, char** argv) {
    const double quiet = argc > 1 ? atof(argv[1]) : 0.0;
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "measure-pace-probe: cannot open the display %s\n",
                getenv("DISPLAY") ? getenv("DISPLAY") : "(DISPLAY not set)");
        return 2;
    }
    int eventBase = 0, errorBase = 0;
    if (!XDamageQueryExtension(display, &eventBase, &errorBase)) {
        fprintf(stderr, "measure-pace-probe: the X server has no DAMAGE extension\n");
        return 2;
    }
    signal(SIGTERM, Stop);
    signal(SIGINT, Stop);
    XDamageCreate(display, DefaultRootWindow(display), DamageReportRawRectangles);
    XSync(display, False);
    printf("watching\n");
    fflush(stdout);

    size_t count = 0, capacity = 1024;
    unsigned long* starts = malloc(capacity * sizeof *starts);
    unsigned long lastArea = 0;
    struct timespec lastSeen;
    clock_gettime(CLOCK_MONOTONIC, &lastSeen);
    while (!stopped && starts != NULL &&
           (quiet <= 0.0 || count == 0 || Seconds(&lastSeen) < quiet)) {
        if (XPending(display) == 0) {
            struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != eventBase + DamageNotifyCode) {
            continue;
        }
        const unsigned long time = ((XDamageNotifyEvent*)&event)->timestamp;
        if (count == 0 || time - lastArea > PauseMs) {
            if (count == capacity) {
                capacity *= 2;
                unsigned long* grown = realloc(starts, capacity * sizeof *starts);
                if (grown == NULL) {
                    break;
                }
                starts = grown;
            }
            starts[count++] = time;
        }
        lastArea = time;
        clock_gettime(CLOCK_MONOTONIC, &lastSeen);
    }
    const double span = count > 1 ? (double)(lastArea - starts[0]) / 1000.0 : 0.0;
    printf("presents %zu\nmost in one second %zu\nseconds %.1f\n", count,
           starts != NULL ? MostInAnySecond(starts, count) : 0, span);
    free(starts);
    XCloseDisplay(display);
    return 0;
}
