// Messages between model workers and windows.
//
// Three cases:
//  - within the window thread a sent message is a direct call (sendMessage
//    delivers it at once);
//  - a worker posts a message to a window (postMessage), or sends it and waits
//    until the window has handled it (sendMessage, a blocking queued call);
//  - a window asks a worker something (solver tuning, cancel) through the
//    worker's Mailbox, which the worker empties between steps, so a worker
//    waiting on its window never deadlocks.
// A message's event type is its message number (from 1025). Its data block is
// shared: every window that holds it keeps it alive, and it is freed once,
// when the last holder lets go.
#pragma once

#include <QEvent>
#include <QObject>
#include <QString>

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace corvane {

class WindowMessage : public QEvent {
public:
    WindowMessage(int number, std::shared_ptr<void> block = {}, std::intptr_t wParam = 0, std::intptr_t lParam = 0);

    int number() const { return static_cast<int>(type()); }
    std::intptr_t wParam() const { return wParam_; }
    std::intptr_t lParam() const { return lParam_; }

    // The data block, typed by the receiver who knows the message number.
    template <class T>
    std::shared_ptr<T> block() const
    {
        return std::static_pointer_cast<T>(block_);
    }
    const std::shared_ptr<void>& rawBlock() const { return block_; }

    // The receiver's answer to a sent message.
    void setResult(std::intptr_t r) { result_ = r; }
    std::intptr_t result() const { return result_; }

    // Whether an event is one of these messages (type in the message range).
    static bool isMessage(const QEvent* e);

private:
    std::shared_ptr<void> block_;
    std::intptr_t wParam_;
    std::intptr_t lParam_;
    std::intptr_t result_ = 0;
};

// Queues the message for the window's event loop and returns at once.
void postMessage(QObject* window, int number, std::shared_ptr<void> block = {}, std::intptr_t wParam = 0,
                 std::intptr_t lParam = 0);

// Delivers the message and waits until the window has handled it; returns the
// window's answer. In the window's own thread this is a direct call.
std::intptr_t sendMessage(QObject* window, int number, std::shared_ptr<void> block = {}, std::intptr_t wParam = 0,
                          std::intptr_t lParam = 0);

// Requests from windows to a worker, taken by the worker between steps.
template <class Request>
class Mailbox {
public:
    void put(Request r)
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(r));
    }
    std::vector<Request> takeAll()
    {
        std::lock_guard lock(mutex_);
        std::vector<Request> out(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
        queue_.clear();
        return out;
    }
    bool empty() const
    {
        std::lock_guard lock(mutex_);
        return queue_.empty();
    }

private:
    mutable std::mutex mutex_;
    std::deque<Request> queue_;
};

} // namespace corvane
