// The list-building threads: their lists, the messages 1069 and 1071 sent to
// the window and waited for, and the list freed once after the window copied it.
#include "ListThreads.h"
#include "ShellTestSupport.h"
#include "WindowMessages.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QPointer>

namespace {

// A window that copies every list it receives and keeps a weak reference to
// the block, to see when the block is freed.
class ListWindow : public QObject {
public:
    struct Received {
        int number;
        QStringList lines;
    };
    std::vector<Received> received;
    std::vector<std::weak_ptr<void>> blocks;

    bool event(QEvent* e) override
    {
        if (!corvane::WindowMessage::isMessage(e))
            return QObject::event(e);
        auto* m = static_cast<corvane::WindowMessage*>(e);
        received.push_back({m->number(), ListaDaMensagem(*m)});
        blocks.push_back(m->rawBlock());
        return true;
    }
};

bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

TEST(MontaTemposSaida, EveryPrintIntervalFromStartPlusOneStep)
{
    const TFormatSettings dot = formatSettingsOf(QLocale::c());
    const QStringList list = MontaTemposSaida(0, 3600, 30, 4, dot);
    ASSERT_EQ(list.size(), 30);
    EXPECT_EQ(list.front(), "120.000");
    EXPECT_EQ(list[1], "240.000");
    EXPECT_EQ(list.back(), "3600.000");

    const QStringList every = MontaTemposSaida(100, 130, 10, 1, dot);
    EXPECT_EQ(every, (QStringList{"110.000", "120.000", "130.000"})); // the start is never listed
    EXPECT_TRUE(MontaTemposSaida(0, 29, 30, 1, dot).isEmpty());
    EXPECT_TRUE(MontaTemposSaida(0, 100, 0, 1, dot).isEmpty());

    const TFormatSettings comma = formatSettingsOf(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(MontaTemposSaida(0, 1, 0.5, 1, comma), (QStringList{"0,500", "1,000"}));
}

TEST(MontaTemposSaida, LongListsCarryNoAccumulatedRounding)
{
    // A step of 0.1 s over a day: repeated addition drifts by far more than
    // the last listed digit and loses or adds the final time.
    const TFormatSettings dot = formatSettingsOf(QLocale::c());
    const QStringList list = MontaTemposSaida(0, 86400, 0.1, 1, dot);
    ASSERT_EQ(list.size(), 864000);
    EXPECT_EQ(list[9], "1.000");
    EXPECT_EQ(list[863999], "86400.000");
    EXPECT_EQ(list[431999], "43200.000");
}

TEST(ListThreads, MessagesDeliveredAndTheirListsFreedOnce)
{
    ListWindow window;
    QPointer<TMontaListaEstacao> times = new TMontaListaEstacao();
    times->Inicializa(&window, 0, 3600, 30, 4);
    QPointer<TMontaListaNosMalha> nodes = new TMontaListaNosMalha();
    nodes->Inicializa(&window, 3);
    times->start();
    nodes->start();
    // Both threads free themselves once their message was handled.
    ASSERT_TRUE(waitFor([&] { return window.received.size() == 2 && times.isNull() && nodes.isNull(); }));

    for (const auto& r : window.received) {
        if (r.number == WM_LISTA_NOS) {
            EXPECT_EQ(r.lines, (QStringList{"1", "2", "3"}));
        } else {
            ASSERT_EQ(r.number, WM_LISTA_TEMPOS);
            EXPECT_EQ(r.lines.size(), 30);
        }
    }
    for (const auto& b : window.blocks)
        EXPECT_TRUE(b.expired()); // nobody holds the list any more
}

TEST(ListThreads, AnEmptyListIsStillSentAndAZeroStepSendsNothing)
{
    ListWindow window;
    QPointer<TMontaListaEstacao> empty = new TMontaListaEstacao();
    empty->Inicializa(&window, 0, 10, 30, 1);
    empty->start();
    ASSERT_TRUE(waitFor([&] { return empty.isNull(); }));
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_TRUE(window.received[0].lines.isEmpty());

    QPointer<TMontaListaEstacao> none = new TMontaListaEstacao();
    none->Inicializa(&window, 0, 10, 0, 1);
    none->start();
    ASSERT_TRUE(waitFor([&] { return none.isNull(); }));
    EXPECT_EQ(window.received.size(), 1u);

    QPointer<TMontaListaNosMalha> noNodes = new TMontaListaNosMalha();
    noNodes->Inicializa(&window, 0);
    noNodes->start();
    ASSERT_TRUE(waitFor([&] { return noNodes.isNull(); }));
    ASSERT_EQ(window.received.size(), 2u);
    EXPECT_TRUE(window.received[1].lines.isEmpty());
}

TEST(ListThreads, AWindowThatIsGoneGetsNothing)
{
    auto* window = new ListWindow();
    QPointer<TMontaListaNosMalha> nodes = new TMontaListaNosMalha();
    nodes->Inicializa(window, 5);
    delete window;
    nodes->start();
    EXPECT_TRUE(waitFor([&] { return nodes.isNull(); }));
}

} // namespace
