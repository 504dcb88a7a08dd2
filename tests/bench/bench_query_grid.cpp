// A 100,000-row, 8-column stored query opened in the run window: seconds to
// the grid's first paint and to a text export, against opening the query
// alone and reading every value. Run by hand (offscreen):
//   QT_QPA_PLATFORM=offscreen bench_query_grid <template base>
#include "FieldText.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TMetaConsulta.h"
#include "TfrmCT_MostraCons.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Seconds since the last start or restart; the timer keeps running, so each stage below restarts
// it first.
double seconds(QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e9;
}

} // namespace

// Fills a scratch copy of the template with the table and its stored query, then times five stages
// one after another: open, first paint, raw read, formatted read and export. The last three work
// on the rows the window already holds open. Returns 2 when the argument is missing or the copy
// fails, otherwise 0; the ratios are only printed.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_query_grid <template base>\n");
        return 2;
    }
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("bench.mdb"));
    if (!QFile::copy(QString::fromLocal8Bit(argv[1]), base))
        return 2;
    // The copy inherits the template's permissions; write access is needed for the CREATE and
    // INSERT statements that follow.
    QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner);
    TADOConnectionZV db(QStringLiteral("Data Source=") + base);
    db.Open();
    db.ExecuteNative(
        QStringLiteral("CREATE TABLE GRANDE (A INTEGER, B REAL, C TEXT, D REAL, E INTEGER, F TEXT, "
                       "G REAL, H TEXT)"));
    db.ExecuteNative(QStringLiteral(
        "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 100000) "
        "INSERT INTO GRANDE SELECT I, I * 0.5, 'texto ' || I, I / 7.0, I % 13, 'outro ' || (I % 101), I * 1.5, "
        "'fim' FROM N"));
    // The CONSULTAID of 500 is the key that prepare() receives below, so the two must change
    // together.
    db.ExecuteNative(
        QStringLiteral("INSERT INTO CT_CONSULTAS (CONSULTAID, NOMECONSULTA, TITULO, TIPOCONSULTA, SQL, "
                       "SQLCORRETA) VALUES (500, 'Grande', 'Grande', 1, 'SELECT * FROM GRANDE', 'T')"));
    MetaConsulta().setConnection(&db);
    MetaConsulta().UsesBibSecurity = false;

    QElapsedTimer t;
    t.start();
    {
        // The inner block destroys the query before the timer is read, so the figure includes
        // closing it as well as opening it.
        TADOQueryZv q(&MetaConsulta().ReadConnection(), QStringLiteral("SELECT * FROM GRANDE"));
        q.Open();
    }
    const double openAlone = seconds(t);

    t.restart();
    std::unique_ptr<TfrmCT_MostraCons> w = TfrmCT_MostraCons::prepare(500, 0, false, true);
    w->FormShow();
    w->show();
    // repaint() paints at once, where update() would only queue the work, so the grid's painting
    // falls inside this figure. processEvents() then handles what show() left queued.
    w->grid()->viewport()->repaint();
    QApplication::processEvents();
    const double firstPaint = seconds(t);

    t.restart();
    // The character count gives the values read a visible use, and shows in the output how much
    // text was handled.
    size_t chars = 0;
    for (int r = 0; r < w->sqlMutante().RecordCount(); ++r)
        for (int c = 0; c < w->sqlMutante().FieldCount(); ++c)
            chars += static_cast<size_t>(w->sqlMutante().valueAt(r, c).toString().size());
    const double readAll = seconds(t);

    t.restart();
    size_t shown = 0;
    // The same loop as the raw read with fieldText added, so the difference between the two times
    // is roughly the cost of formatting.
    for (int r = 0; r < w->sqlMutante().RecordCount(); ++r)
        for (int c = 0; c < w->sqlMutante().FieldCount(); ++c)
            shown += static_cast<size_t>(
                corvane::fieldText(w->sqlMutante().Fields(c), w->sqlMutante().valueAt(r, c)).size());
    const double formatAll = seconds(t);

    t.restart();
    w->SalvaGradeTexto(dir.filePath(QStringLiteral("grande.txt")));
    const double exportText = seconds(t);

    std::printf("open the query alone      %8.3f s\n", openAlone);
    std::printf("run window to first paint %8.3f s  (%.2f x the open)\n", firstPaint, firstPaint / openAlone);
    std::printf("read every value          %8.3f s  (%zu characters)\n", readAll, chars);
    std::printf("format every value        %8.3f s  (%zu characters, as the grid shows them)\n", formatAll, shown);
    std::printf("text export               %8.3f s  (%.2f x the read)\n", exportText, exportText / readAll);
    // The window goes first, while the connection it was opened on is still set. The connection is
    // then detached from MetaConsulta() before db is destroyed at the end of main, so no pointer
    // to it is left there.
    w.reset();
    MetaConsulta().setConnection(nullptr);
    return 0;
}
