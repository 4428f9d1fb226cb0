// SPDX-License-Identifier: GPL-3.0-or-later
// Ends a test that stops making progress (a hang) with a message that says where it was.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

// Far longer than any test here takes on a slow machine under the sanitizers.
inline constexpr std::chrono::seconds kHangLimit{120};

class Watchdog {
  public:
    explicit Watchdog(std::chrono::seconds limit) : m_limit(limit), m_thread([this] { watch(); }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // What runs from now on; restarts the clock.
    void progress(std::string place) {
        const std::lock_guard lock(m_mutex);
        m_where = std::move(place);
        ++m_count;
        m_wake.notify_all();
    }

  private:
    void watch() {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            const unsigned long seen = m_count;
            if (m_wake.wait_for(lock, m_limit, [&] { return m_stop || m_count != seen; }))
                continue;
            // A hang cannot be failed from its own thread; abort so that the run fails at once.
            std::fprintf(stderr, "HANG: no progress for %lld s in %s\n",
                         static_cast<long long>(m_limit.count()), m_where.c_str());
            std::fflush(stderr);
            std::abort();
        }
    }

    std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_where = "start";
    unsigned long m_count = 0;
    bool m_stop = false;
    std::thread m_thread; // last: starts once the rest is ready
};
