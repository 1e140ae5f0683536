// Ends the test process when a stretch of work runs past its time: a hang in
// the loading of a picture would otherwise hold ctest until its own timeout
// with nothing said about which file did it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class Watchdog {
  public:
    Watchdog(std::string name, std::chrono::seconds limit)
        : what(std::move(name)), thread([this, limit] { Watch(limit); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        woken.notify_one();
        thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

  private:
    void Watch(std::chrono::seconds limit) {
        std::unique_lock lock(mutex);
        if (!woken.wait_for(lock, limit, [this] { return done; })) {
            std::fprintf(stderr, "hung for %lld s: %s\n", static_cast<long long>(limit.count()),
                         what.c_str());
            std::fflush(stderr);
            std::abort();
        }
    }

    std::string what;
    std::mutex mutex;
    std::condition_variable woken;
    bool done = false;
    std::thread thread;
};
