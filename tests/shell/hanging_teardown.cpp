// A program whose work is done: "hangs" then never ends by itself, as when Qt's teardown
// deadlocks; "ends" ends at once with status 3. Both first arm the guard for status 7.
#include "shell/shutdown.h"

#include <chrono>
#include <cstring>
#include <thread>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    tarnholt::endProcessIfTeardownHangs(7, std::chrono::milliseconds(200));
    if (std::strcmp(argv[1], "hangs") == 0) {
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }
    return 3;
}
