// Ends a test that stops making progress (a hang) with a message that says where it was.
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
    explicit Watchdog(std::chrono::seconds limit) : limit(limit), thread([this] { watch(); }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_all();
        thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // What runs from now on; restarts the clock.
    void progress(std::string where) {
        const std::lock_guard lock(mutex);
        where = std::move(where);
        ++count;
        wake.notify_all();
    }

  private:
    void watch() {
        std::unique_lock lock(mutex);
        while (!stop) {
            const unsigned long seen = count;
            if (wake.wait_for(lock, limit, [&] { return stop || count != seen; }))
                continue;
            // A hang cannot be failed from its own thread; abort so that the run fails at once.
            std::fprintf(stderr, "HANG: no progress for %lld s in %s\n",
                         static_cast<long long>(limit.count()), where.c_str());
            std::fflush(stderr);
            std::abort();
        }
    }

    std::chrono::seconds limit;
    std::mutex mutex;
    std::condition_variable wake;
    std::string where = "start";
    unsigned long count = 0;
    bool stop = false;
    std::thread thread; // last: starts once the rest is ready
};
