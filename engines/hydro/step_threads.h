// The threads that share the work of a time step: the caller and count - 1
// workers started once per run, idle between jobs. A job runs on every
// participant at once; the work each one takes depends only on its index and
// the count, and every sum keeps one order whatever the count, so a step
// gives the same bits on any number of threads. Nothing is allocated after
// the threads are started.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace corvane::kelvra {

class StepThreads {
public:
    // job(context, index, count): index 0 is the caller.
    using Job = void (*)(void* context, int index, int count);

    StepThreads() = default;
    StepThreads(const StepThreads&) = delete;
    StepThreads& operator=(const StepThreads&) = delete;
    ~StepThreads();

    // Participants from now on (at least 1); starts or stops workers.
    void resize(int count);
    int count() const { return count_; }
    // Runs job on the first `participants` (at most count()) and returns
    // when all have finished; job sees that number as its count.
    void run(Job job, void* context, int participants);
    // Inside a job: returns once every participant of the job has reached it.
    void barrier();

private:
    void stopWorkers();
    // A worker's loop; seen is the count of jobs started before it.
    void work(int index, uint64_t seen);

    // A wait first spins for about the time of a short job, then sleeps:
    // the jobs and barriers of a solve follow each other within
    // microseconds, and a sleeping thread takes far longer to wake.
    template <class Ready>
    static bool spinUntil(Ready ready);

    int count_ = 1;
    int active_ = 1; // participants of the current job
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_, finished_, passed_;
    Job job_ = nullptr;
    void* context_ = nullptr;
    std::atomic<uint64_t> generation_{0}; // jobs started
    std::atomic<int> running_{0};         // workers still in the current job
    std::atomic<bool> stop_{false};
    std::atomic<uint64_t> barrierRound_{0};
    std::atomic<int> arrived_{0};
};

// The thread count of a run: CORVANE_KELVRA_THREADS when it holds a whole
// number from 1 to 64, otherwise the machine's cores, at most 8.
int stepThreadCount();

// Participants for `work` units when each should have at least `least`:
// threads pay only where a share outweighs waking them.
inline int participantsFor(int64_t work, int64_t least)
{
    const int64_t p = least > 0 ? work / least : work;
    return static_cast<int>(p < 1 ? 1 : (p > 64 ? 64 : p));
}

// Rows [begin, end) of participant index among count for rows 0..n-1.
inline void shareOf(int n, int index, int count, int& begin, int& end)
{
    const int64_t b = static_cast<int64_t>(n) * index / count, e = static_cast<int64_t>(n) * (index + 1) / count;
    begin = static_cast<int>(b);
    end = static_cast<int>(e);
}

} // namespace corvane::kelvra
