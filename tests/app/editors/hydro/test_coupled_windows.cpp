// The end of a run relayed to the shown coupled windows.
#include "JanelasAcopladas.h"
#include "ModelMessages.h"
#include "WindowMessages.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A coupled window that records the messages it takes.
class FakeWindow : public QWidget {
public:
    // The list is held by reference and shared, so entries from several windows fall into one
    // sequence and their relative order can be compared. It must outlive the windows.
    FakeWindow(QString name, QStringList& log) : name_(std::move(name)), log_(log) {}
    bool event(QEvent* e) override
    {
        // Show, paint and other ordinary events must still reach QWidget, or the window would not
        // behave as a shown one.
        if (!corvane::WindowMessage::isMessage(e))
            return QWidget::event(e);
        auto* m = static_cast<corvane::WindowMessage*>(e);
        QString entry = name_ + ":" + QString::number(m->number());
        // The block is read as a QString for this number alone, which gives entries such as
        // "mqa:1053=OK"; other messages log just their number.
        if (m->number() == ModelMessage::EstadoFinal)
            entry += "=" + *m->block<QString>();
        log_ << entry;
        return true;
    }

private:
    QString name_;
    QStringList& log_;
};

TEST(JanelasAcopladas, EndOfRunGoesToShownWindowsInOrder)
{
    QStringList log;
    FakeWindow quality("mqa", log), waves("mgo", log), hidden("sed", log);
    quality.show();
    waves.show();
    JanelasAcopladas r;
    r.define(JanelaAcoplada::Qualidade, &quality);
    r.define(JanelaAcoplada::GeracaoOndas, &waves);
    r.define(JanelaAcoplada::SedimentoNaoCoesivo, &hidden);
    auto status = std::make_shared<int>(42);
    std::weak_ptr<int> weak = status;
    QStringList stored;
    r.relayFim("OK", status, true, [&](JanelaAcoplada t) { stored << QString::number(static_cast<int>(t)); });
    QCoreApplication::processEvents();
    // Each shown window first gets the final state and then its own number, 1025 or 1056. The
    // closing 1062 comes after both windows have had theirs.
    EXPECT_EQ(log, (QStringList{"mqa:1053=OK", "mqa:1025", "mgo:1053=OK", "mgo:1056", "mqa:1062", "mgo:1062"}));
    // The hidden and missing windows get their state column.
    EXPECT_EQ(stored, (QStringList{"1", "2", "3"}));
    // The status block is released once, by its last holder.
    status.reset();
    // With the test's own pointer gone, expiry proves that no message or window still holds the
    // block.
    EXPECT_TRUE(weak.expired());
}

TEST(JanelasAcopladas, UncoupledQualityWindowAndDestroyedWindowsCountAsNotShown)
{
    QStringList log, stored;
    auto* quality = new FakeWindow("mqa", log);
    quality->show();
    JanelasAcopladas r;
    r.define(JanelaAcoplada::Qualidade, quality);
    // The window is visible here, so the false argument alone keeps it from being sent anything.
    r.relayFim("CA", {}, false, [&](JanelaAcoplada t) { stored << QString::number(static_cast<int>(t)); });
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(stored.first(), "0");
    // The window is on the heap so that it can die before the relay, which must then answer null
    // and not a dangling pointer.
    delete quality;
    EXPECT_EQ(r.mostrada(JanelaAcoplada::Qualidade), nullptr);
}

} // namespace
