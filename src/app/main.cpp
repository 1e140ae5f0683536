#include "app/main_loop.h"

// The command line changes nothing.
int main() {
    return RunProgram();
}
