/*
 * Keeps a set of worker threads parked between jobs and runs one job on the caller and the workers
 * together. resize() starts the workers; run() publishes the job under the mutex by raising a
 * generation number, works as index 0, then waits until the running count falls to zero. Inside a
 * job, barrier() holds participants until the last one arrives. Waits spin, then yield, then sleep
 * on a condition variable. run() and resize() share plain fields, so they must not overlap.
 */
#include "step_threads.h"

#include <algorithm>
#include <cstdlib>

namespace corvane::kelvra {

namespace {

inline void pause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

// A wait's spins, then its yields, before it sleeps (some tens of
// microseconds in all on an idle machine). A busy machine's waits yield: a
// participant that is not running then gets its core sooner.
constexpr int kSpins = 256, kYields = 2000;

} // namespace

template <class Ready>
bool StepThreads::spinUntil(Ready ready)
{
    for (int k = 0; k < kSpins; ++k) {
        if (ready())
            return true;
        pause();
    }
    for (int k = 0; k < kYields; ++k) {
        if (ready())
            return true;
        std::this_thread::yield();
    }
    return ready();
}

StepThreads::~StepThreads()
{
    stopWorkers();
}

void StepThreads::stopWorkers()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_.store(true);
    }
    active_ = 1;
    wake_.notify_all();
    for (std::thread& t : workers_)
        t.join();
    workers_.clear();
    // Cleared only after the joins; workers started later by resize() would otherwise exit at
    // once.
    stop_.store(false);
    count_ = 1;
}

void StepThreads::resize(int count)
{
    count = std::max(count, 1);
    if (count == count_)
        return;
    stopWorkers();
    count_ = count;
    workers_.reserve(static_cast<std::size_t>(count - 1));
    // The generation is read here, not in the new thread, so a worker neither repeats an old job
    // nor misses one started before its loop begins.
    for (int i = 1; i < count; ++i)
        workers_.emplace_back(&StepThreads::work, this, i, generation_.load());
}

void StepThreads::work(int index, uint64_t seen)
{
    for (;;) {
        const auto started = [&] {
            return stop_.load(std::memory_order_acquire) || generation_.load(std::memory_order_acquire) != seen;
        };
        if (!spinUntil(started)) {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, started);
        }
        if (stop_.load(std::memory_order_acquire))
            return;
        // The job's fields were written before its generation.
        seen = generation_.load(std::memory_order_acquire);
        const Job job = job_;
        void* const context = context_;
        const int active = active_;
        if (index < active)
            job(context, index, active);
        // Workers beyond the active count also report: with count_ 8 and 3 participants, running_
        // starts at 7 and indices 3 to 7 skip the job but still decrement. So no worker is still
        // reading the job's fields when run() returns.
        if (running_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            std::lock_guard<std::mutex> lock(mutex_);
            finished_.notify_one();
        }
    }
}

void StepThreads::run(Job job, void* context, int participants)
{
    const int active = std::clamp(participants, 1, count_);
    if (active == 1) {
        active_ = 1; // the job's barriers wait for no one
        job(context, 0, 1);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = job;
        context_ = context;
        active_ = active;
        running_.store(count_ - 1, std::memory_order_relaxed);
        generation_.fetch_add(1, std::memory_order_release);
    }
    wake_.notify_all();
    job(context, 0, active);
    const auto done = [&] { return running_.load(std::memory_order_acquire) == 0; };
    if (!spinUntil(done)) {
        std::unique_lock<std::mutex> lock(mutex_);
        finished_.wait(lock, done);
    }
}

void StepThreads::barrier()
{
    if (active_ == 1)
        return;
    // Read before arriving; afterwards the last participant could already have advanced the round,
    // and this one would wait for another.
    const uint64_t round = barrierRound_.load(std::memory_order_acquire);
    if (arrived_.fetch_add(1, std::memory_order_acq_rel) + 1 == active_) {
        // Reset before the new round is published, or an early arrival at the next barrier could
        // be erased.
        arrived_.store(0, std::memory_order_relaxed);
        {
            // The lock keeps the change from falling between a sleeper's check and its wait, which
            // would lose the wake-up.
            std::lock_guard<std::mutex> lock(mutex_);
            barrierRound_.store(round + 1, std::memory_order_release);
        }
        passed_.notify_all();
        return;
    }
    const auto passed = [&] { return barrierRound_.load(std::memory_order_acquire) != round; };
    if (!spinUntil(passed)) {
        std::unique_lock<std::mutex> lock(mutex_);
        passed_.wait(lock, passed);
    }
}
int stepThreadCount()
{
    if (const char* v = std::getenv("CORVANE_KELVRA_THREADS")) {
        char* end = nullptr;
        const long n = std::strtol(v, &end, 10);
        // Text such as "8x", an empty value or an overflowing number falls through to the core
        // count.
        if (end != v && *end == '\0' && n >= 1 && n <= 64)
            return static_cast<int>(n);
    }
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency() may return 0 when unknown, which becomes 1.
    return static_cast<int>(std::clamp(cores, 1u, 8u));
}

} // namespace corvane::kelvra
