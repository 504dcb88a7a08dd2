#include "step_threads.h"

#include <algorithm>
#include <cstdlib>

namespace corvane::kelvra {

StepThreads::~StepThreads()
{
    stopWorkers();
}

void StepThreads::stopWorkers()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    active_ = 1;
    wake_.notify_all();
    for (std::thread& t : workers_)
        t.join();
    workers_.clear();
    stop_ = false;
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
    for (int i = 1; i < count; ++i)
        workers_.emplace_back(&StepThreads::work, this, i, generation_);
}

void StepThreads::work(int index, uint64_t seen)
{
    for (;;) {
        Job job;
        void* context;
        int active;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
            if (stop_)
                return;
            seen = generation_;
            job = job_;
            context = context_;
            active = active_;
        }
        if (index < active)
            job(context, index, active);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            --running_;
        }
        finished_.notify_one();
    }
}

void StepThreads::run(Job job, void* context, int participants)
{
    const int active = std::clamp(participants, 1, count_);
    if (active == 1) {
        job(context, 0, 1);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = job;
        context_ = context;
        active_ = active;
        running_ = count_ - 1;
        ++generation_;
    }
    wake_.notify_all();
    job(context, 0, active);
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [&] { return running_ == 0; });
}

void StepThreads::barrier()
{
    if (active_ == 1)
        return;
    std::unique_lock<std::mutex> lock(mutex_);
    const uint64_t round = barrierRound_;
    if (++arrived_ == active_) {
        arrived_ = 0;
        ++barrierRound_;
        lock.unlock();
        passed_.notify_all();
        return;
    }
    passed_.wait(lock, [&] { return barrierRound_ != round; });
}

int stepThreadCount()
{
    if (const char* v = std::getenv("CORVANE_KELVRA_THREADS")) {
        char* end = nullptr;
        const long n = std::strtol(v, &end, 10);
        if (end != v && *end == '\0' && n >= 1 && n <= 64)
            return static_cast<int>(n);
    }
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores, 1u, 8u));
}

} // namespace corvane::kelvra
