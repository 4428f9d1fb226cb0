// Ends a test that stops making progress (a hang) with a message that says where it was.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class TWatchdog {
  public:
    explicit TWatchdog(std::chrono::seconds limit) : Limit(limit), Thread([this] { Watch(); }) {}
    ~TWatchdog() {
        {
            const std::lock_guard lock(Mutex);
            Stop = true;
        }
        Wake.notify_all();
        Thread.join();
    }
    TWatchdog(const TWatchdog&) = delete;
    TWatchdog& operator=(const TWatchdog&) = delete;

    // What runs from now on; restarts the clock.
    void Progress(std::string where) {
        const std::lock_guard lock(Mutex);
        Where = std::move(where);
        ++Count;
        Wake.notify_all();
    }

  private:
    void Watch() {
        std::unique_lock lock(Mutex);
        while (!Stop) {
            const unsigned long seen = Count;
            if (Wake.wait_for(lock, Limit, [&] { return Stop || Count != seen; }))
                continue;
            // A hang cannot be failed from its own thread; abort so that the run fails at once.
            std::fprintf(stderr, "HANG: no progress for %lld s in %s\n",
                         static_cast<long long>(Limit.count()), Where.c_str());
            std::fflush(stderr);
            std::abort();
        }
    }

    std::chrono::seconds Limit;
    std::mutex Mutex;
    std::condition_variable Wake;
    std::string Where = "start";
    unsigned long Count = 0;
    bool Stop = false;
    std::thread Thread; // last: starts once the rest is ready
};
