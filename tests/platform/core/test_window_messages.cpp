/*
 * Checks delivery, replies and block lifetime of messages sent or posted to QObject receivers. The
 * test's main thread plays the window thread: a send from there runs the handler at once, while
 * posts and sends from a worker need pumpUntil to turn the event loop. Handlers therefore run on
 * the main thread, and workers are joined before their results are read.
 */
#include "WindowMessages.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <functional>

using namespace corvane;

namespace {

// A window stand-in: runs a handler for each message it receives.
class Receiver : public QObject {
public:
    std::function<void(WindowMessage&)> onMessage;
    int received = 0;

protected:
    bool event(QEvent* e) override
    {
        // This test guards the static_cast below, which is valid only for events that isMessage
        // accepts.
        if (!WindowMessage::isMessage(e))
            return QObject::event(e);
        ++received;
        if (onMessage)
            onMessage(*static_cast<WindowMessage*>(e));
        return true;
    }
};

// Runs the event loop until `done` or a timeout.
bool pumpUntil(const std::function<bool()>& done, int ms = 5000)
{
    // Call it on the receivers' thread, as processEvents handles only the calling thread's events.
    // The condition is evaluated once more at the end, so one met in the last round before the
    // timeout still counts.
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Counts destructions to show when the last owner lets go. The counter is atomic because that may
// happen on either thread.
struct StatusBlock {
    static std::atomic<int> freed;
    double time = 0;
    ~StatusBlock() { ++freed; }
};
std::atomic<int> StatusBlock::freed{0};

constexpr int kStatus = 1025;
constexpr int kQuestion = 1030;

} // namespace

TEST(WindowMessages, SendInWindowThreadIsDirectCall)
{
    Receiver w;
    w.onMessage = [](WindowMessage& m) { m.setResult(m.wParam() * 2); };
    // No event loop runs here, so a queued delivery could not produce the 42.
    EXPECT_EQ(sendMessage(&w, kStatus, {}, 21), 42);
    EXPECT_EQ(w.received, 1);
}

TEST(WindowMessages, PostedMessageArrivesInEventLoopWithItsBlock)
{
    Receiver w;
    double seen = -1;
    w.onMessage = [&](WindowMessage& m) {
        EXPECT_EQ(m.number(), kStatus);
        seen = m.block<StatusBlock>()->time;
    };
    auto block = std::make_shared<StatusBlock>();
    block->time = 3600;
    postMessage(&w, kStatus, block);
    // Drops the test's own reference, leaving the queued message to keep the block alive until the
    // handler reads 3600.
    block.reset();
    EXPECT_EQ(w.received, 0); // not delivered before the loop runs
    ASSERT_TRUE(pumpUntil([&] { return w.received == 1; }));
    EXPECT_EQ(seen, 3600);
}

TEST(WindowMessages, WorkerBlockedInSendStillReceivesMailboxRequest)
{
    Receiver w;
    Mailbox<int> mailbox;
    // The window answers a question and, while the worker waits for that
    // answer, asks the worker to tighten its solver.
    w.onMessage = [&](WindowMessage& m) {
        // Put before the handler returns and so before the worker's send ends; takeAll right after
        // the send then finds the 7.
        mailbox.put(7);
        m.setResult(1);
    };
    std::atomic<bool> finished{false};
    std::intptr_t answer = 0;
    std::vector<int> requests;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        answer = sendMessage(&w, kQuestion);
        requests = mailbox.takeAll();
        finished = true;
    }));
    worker->start();
    ASSERT_TRUE(pumpUntil([&] { return finished.load(); })) << "worker deadlocked in its send";
    // answer and requests are plain variables written by the worker, so they are read only after
    // the join.
    worker->wait();
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(requests, std::vector<int>{7});
    EXPECT_TRUE(mailbox.empty());
}

TEST(WindowMessages, StatusBlockSharedByWindowsIsFreedOnce)
{
    // The counter is shared by the whole process, and the block of the posting test may already
    // have raised it.
    StatusBlock::freed = 0;
    Receiver editor, coupled;
    std::shared_ptr<StatusBlock> kept;
    editor.onMessage = [&](WindowMessage& m) {
        // The editor relays the same block to the coupled model's window.
        postMessage(&coupled, kStatus, m.rawBlock());
    };
    coupled.onMessage = [&](WindowMessage& m) { kept = m.block<StatusBlock>(); };
    std::unique_ptr<QThread> worker(
        QThread::create([&] { sendMessage(&editor, kStatus, std::make_shared<StatusBlock>()); }));
    worker->start();
    // Waits for the second window because the relay is a post, which arrives only in a later turn
    // of the loop.
    ASSERT_TRUE(pumpUntil([&] { return coupled.received == 1; }));
    // The worker's own reference has to be gone before the counts below, or kept would not be the
    // last owner.
    worker->wait();
    EXPECT_EQ(StatusBlock::freed, 0); // still held by the coupled window
    kept.reset();
    EXPECT_EQ(StatusBlock::freed, 1);
}

TEST(WindowMessages, NumbersOutsideMessageRangeAreRefused)
{
    EXPECT_THROW(WindowMessage(10), std::out_of_range);
    EXPECT_NO_THROW(WindowMessage(1025));
}
