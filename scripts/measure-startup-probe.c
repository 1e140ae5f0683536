/* Launches a program and watches one pixel of the X screen until it shows
 * the expected colour; prints the milliseconds from the launch to then.
 * Reads the pixel with XGetImage every millisecond: a screenshot tool is far
 * too slow to time a start of a hundred milliseconds.
 *
 *   measure-startup-probe X Y RRGGBB TIMEOUT_MS PROGRAM [ARGUMENTS...]
 *
 * The program is ended (SIGTERM) once the pixel shows. Exit status 0 when it
 * did, 1 on a timeout, 2 on bad arguments or no display. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Milliseconds(const struct timespec* since) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)(now.tv_sec - since->tv_sec) * 1000.0 +
           (double)(now.tv_nsec - since->tv_nsec) / 1e6;
}

int main(int argc, char** argv) {
    if (argc < 6) {
        fprintf(stderr, "usage: %s X Y RRGGBB TIMEOUT_MS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const int x = atoi(argv[1]), y = atoi(argv[2]);
    const unsigned long wanted = strtoul(argv[3], NULL, 16);
    const double timeout = atof(argv[4]);
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);

    struct timespec launched;
    clock_gettime(CLOCK_MONOTONIC, &launched);
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[5], argv + 5);
        perror("exec");
        _exit(127);
    }
    int status = 1;
    while (Milliseconds(&launched) < timeout) {
        XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
        if (image != NULL) {
            const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFFul;
            XDestroyImage(image);
            if (pixel == wanted) {
                printf("%.1f\n", Milliseconds(&launched));
                status = 0;
                break;
            }
        }
        if (waitpid(child, NULL, WNOHANG) == child) {
            fprintf(stderr, "the program ended before the pixel showed\n");
            XCloseDisplay(display);
            return 1;
        }
        usleep(1000);
    }
    if (status != 0) {
        fprintf(stderr, "timed out after %.0f ms\n", timeout);
    }
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    XCloseDisplay(display);
    return status;
}
