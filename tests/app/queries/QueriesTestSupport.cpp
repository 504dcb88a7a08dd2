/*
 * Gives each query test its own copy of the template database, connected to the shared
 * MetaConsulta object, and keeps dialogs from blocking the run. Message boxes are answered by a
 * hook that records their text, while a timer polls for modal windows and hands them the queued
 * actions in order. The remaining helpers run SQL with positional parameters and fill the query
 * catalogue tables.
 */
#include "QueriesTestSupport.h"

#include "MessageDlg.h"
#include "TADOQueryZv.h"
#include "TMetaConsulta.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QWidget>

namespace querytest {

void QueryTest::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    const QString base = dir_.filePath(QStringLiteral("base.mdb"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANE_TEMPLATE_FILE), base));
    // QFile::copy carries the permissions over, so a read-only template would give a base the
    // tests could not write to.
    QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner);
    db = std::make_unique<TADOConnectionZV>(QStringLiteral("Data Source=") + base);
    db->Open();
    TMetaConsulta& c = MetaConsulta();
    c.setConnection(db.get());
    c.UsesBibSecurity = false;
    c.ApplicationName.clear();
    // The hook captures this, so TearDown has to remove it before the fixture goes away.
    corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
        boxes << r.text;
        return static_cast<int>(mrOk);
    });
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
}

void QueryTest::TearDown()
{
    timer_.stop();
    corvane::setMessageBoxHook({});
    // The shared object outlives the test and holds a raw pointer, so it must let go before db is
    // destroyed.
    MetaConsulta().setConnection(nullptr);
    db.reset();
}

void QueryTest::poll()
{
    QWidget* w = QApplication::activeModalWidget();
    if (!w)
        last_ = nullptr;
    // With no action queued, last_ is left alone, so one queued later still reaches the window
    // already open. A window that becomes active again after a nested one closes counts as new and
    // takes the next action.
    if (!w || w == last_ || modal_.empty())
        return;
    last_ = w;
    auto action = std::move(modal_.front());
    modal_.pop_front();
    // Run from an event of its own: the action may open a modal window in
    // turn, and this timer must keep firing inside that window's loop.
    QPointer<QWidget> target = w;
    QTimer::singleShot(0, w, [this, action = std::move(action), target] {
        if (!target)
            return;
        // The action may delete the window, hence the second check of target before it is used.
        action(target);
        // A window closed by its action may open again (the same dialog).
        if (!target || !target->isVisible())
            last_ = nullptr;
    });
}

namespace {
// Parameters count from 1: values[0] goes to :P1, values[1] to :P2.
void bindAll(TADOQueryZv& q, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i)
        q.SetParam(QStringLiteral("P%1").arg(i + 1), values[i]);
}
} // namespace

void QueryTest::exec(const QString& sql, const QVariantList& values)
{
    TADOQueryZv q(db.get(), sql);
    bindAll(q, values);
    q.ExecSQL();
}

QString QueryTest::one(const QString& sql, const QVariantList& values)
{
    TADOQueryZv q(db.get(), sql);
    bindAll(q, values);
    q.Open();
    // The marker tells a result without rows from a first field that is empty text.
    return q.IsEmpty() ? QStringLiteral("(vazia)") : q.Fields(0).AsString();
}

void QueryTest::addQuery(int id, const QString& nome, const QString& titulo, int tipo, const QString& sql,
                         const QString& correta)
{
    exec(QStringLiteral("INSERT INTO CT_CONSULTAS (CONSULTAID, NOMECONSULTA, TITULO, TIPOCONSULTA, SQL, SQLCORRETA, "
                        "APPNAME) VALUES (:P1, :P2, :P3, :P4, :P5, :P6, 'Corvane')"),
         {id, nome, titulo, tipo, sql, correta});
}

void QueryTest::addParam(int id, int seq, const QString& nome, const QString& display, int tipo, bool busca,
                         const QString& tabela, const QString& lookup, const QString& campos, const QString& pai,
                         const QString& sqlLookup)
{
    // An empty pai is bound as a null QVariant, while the other empty texts are bound as empty
    // strings.
    exec(QStringLiteral("INSERT INTO CT_PARAMS (CONSULTAID, SEQPARAM, NOMEPARAM, NOMEPARAMDISPLAY, TIPOPARAM, BUSCA, "
                        "NOMETABELA, LOOKUPFIELD, DISPLAYFIELD, SELFRELATIONFIELD, SQLLOOKUP) VALUES (:P1, :P2, :P3, "
                        ":P4, :P5, :P6, :P7, :P8, :P9, :P10, :P11)"),
         {id, seq, nome, display, tipo, busca ? QStringLiteral("T") : QStringLiteral("F"), tabela, lookup, campos,
          pai.isEmpty() ? QVariant() : QVariant(pai), sqlLookup});
}

} // namespace querytest
