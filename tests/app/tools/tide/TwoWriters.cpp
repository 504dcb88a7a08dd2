/*
 * Runs two writer processes against one project base and then checks what they stored.
 * executaDoisEscritores() creates the base, starts the writers through the program's own command
 * line and reads their figures back from standard output. Each writer imports in a loop and codes
 * its number and the import number into the levels, so verificaBase() can match the stored rows
 * with what each writer reported. The text printed by imprime() is the only channel for the
 * figures, so leFiguras() must change together with it. Failed checks are gathered as sentences in
 * problemas instead of stopping the run.
 */
#include "TwoWriters.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ImportaMedicoesMare.h"
#include "ShellTestSupport.h"
#include "TADOConnectionZV.h"
#include "TdmKqz.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <set>

namespace tidetest {

namespace {

// The analysis both writers import into.
constexpr int kAnalise = 1;
// A level's whole part: the writer times this plus the import number.
constexpr int kFaixaEscritor = 100000;

// One import: 3,000 five-minute levels from 1 March 2021; every level's
// whole part names the writer and the import, its fraction the line.
QStringList linhasDaImportacao(int escritor, int importacao)
{
    QStringList l;
    l.reserve(kMedicoesPorImportacao);
    // Writer 2 on import 7 gives 200007. The two parts come back by division and remainder, which
    // holds while a writer makes fewer than 100000 imports.
    const int grupo = escritor * kFaixaEscritor + importacao;
    for (int i = 0; i < kMedicoesPorImportacao; ++i)
        l << QStringLiteral("%1 03 2021 %2 %3.%4")
                 .arg(1 + i / 288, 2, 10, QLatin1Char('0'))
                 .arg((i % 288) * 5 / 60.0, 0, 'f', 4)
                 .arg(grupo)
                 .arg(i, 4, 10, QLatin1Char('0'));
    return l;
}

// Prints the figures as key=value pairs on one line. The free text goes on a line of its own, with
// its line breaks folded into blanks by simplified(), because the reader works line by line.
void imprime(const FigurasEscritor& f, int escritor)
{
    if (!f.outraMensagem.isEmpty())
        std::printf("outra=%s\n", f.outraMensagem.simplified().toUtf8().constData());
    std::printf("escritor=%d importacoes=%d ocupada=%d formato=%d outras=%d avisada=%d espera_max_s=%.3f\n", escritor,
                f.importacoes, f.ocupada, f.formato, f.outras, f.avisadaNoInicio ? 1 : 0, f.esperaMaximaS);
    std::fflush(stdout);
}

// Reads back what imprime() printed. Lines with other beginnings, such as "pronto", are skipped,
// and a writer that printed no figures yields the defaults, with zero imports.
FigurasEscritor leFiguras(const QString& saida)
{
    FigurasEscritor f;
    static const QRegularExpression par(QStringLiteral("(\\w+)=(\\S+)"));
    for (const QString& linha : saida.split(QLatin1Char('\n'))) {
        if (linha.startsWith(QLatin1String("outra=")))
            f.outraMensagem = linha.mid(6);
        if (!linha.startsWith(QLatin1String("escritor=")))
            continue;
        // Each blank-separated pair is matched by name, so the order of the pairs does not matter
        // and an unknown key is ignored.
        for (auto m = par.globalMatch(linha); m.hasNext();) {
            const auto c = m.next();
            const QString k = c.captured(1), v = c.captured(2);
            if (k == QLatin1String("importacoes"))
                f.importacoes = v.toInt();
            else if (k == QLatin1String("ocupada"))
                f.ocupada = v.toInt();
            else if (k == QLatin1String("formato"))
                f.formato = v.toInt();
            else if (k == QLatin1String("outras"))
                f.outras = v.toInt();
            else if (k == QLatin1String("avisada"))
                f.avisadaNoInicio = v == QLatin1String("1");
            else if (k == QLatin1String("espera_max_s"))
                f.esperaMaximaS = v.toDouble();
        }
    }
    return f;
}

// The checks of the base once both writers have ended (it is only read).
void verificaBase(const QString& base, ResultadoDoisEscritores& r)
{
    sqlite3* db = nullptr;
    // SQLite usually hands back a connection even when opening fails. The message is read from it
    // first, and it is closed on this path too.
    if (sqlite3_open_v2(base.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        r.problemas << QStringLiteral("the base cannot be opened: %1").arg(QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_close(db);
        return;
    }
    // Runs one statement and calls linha for each row. A statement that cannot be prepared becomes
    // a problem, and the callback does not run, so the values it would fill keep their initial
    // state.
    const auto consulta = [&](const char* sql, const std::function<void(sqlite3_stmt*)>& linha) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
            r.problemas << QStringLiteral("%1: %2").arg(QString::fromUtf8(sql), QString::fromUtf8(sqlite3_errmsg(db)));
            return;
        }
        while (sqlite3_step(st) == SQLITE_ROW)
            linha(st);
        sqlite3_finalize(st);
    };
    // A sound base answers with the single row "ok". A damaged one may answer with several rows,
    // which are joined, so the comparison below fails and the text is reported.
    consulta("PRAGMA integrity_check", [&](sqlite3_stmt* st) {
        r.integridade += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    });
    if (r.integridade != QLatin1String("ok"))
        r.problemas << QStringLiteral("integrity check: %1").arg(r.integridade);
    long long distintas = 0;
    consulta("SELECT COUNT(*), COUNT(DISTINCT MDMPOSICAO) FROM MEDICOES_MARE WHERE ANMID = 1", [&](sqlite3_stmt* st) {
        r.linhas = sqlite3_column_int64(st, 0);
        distintas = sqlite3_column_int64(st, 1);
    });
    // Two writers that both took the same next position would show here: 6000 rows with 5999
    // distinct positions report 1.
    if (distintas != r.linhas)
        r.problemas << QStringLiteral("%1 measurements share a position").arg(r.linhas - distintas);
    // Every import whole: its 3,000 rows, at consecutive positions.
    std::map<int, std::set<int>> importacoes;
    consulta(
        "SELECT CAST(MDMNIVEL AS INTEGER), COUNT(*), MAX(MDMPOSICAO) - MIN(MDMPOSICAO) FROM MEDICOES_MARE "
        "WHERE ANMID = 1 GROUP BY CAST(MDMNIVEL AS INTEGER)",
        [&](sqlite3_stmt* st) {
            const int grupo = sqlite3_column_int(st, 0);
            const int n = sqlite3_column_int(st, 1), extensao = sqlite3_column_int(st, 2);
            // Rows at positions 3001 to 6000 give a difference of 2999. With 3000 rows and no
            // shared position, that means no row of the other writer lies between them.
            if (n != kMedicoesPorImportacao || extensao != kMedicoesPorImportacao - 1)
                r.problemas << QStringLiteral("import %1 of writer %2 holds %3 rows over %4 positions")
                                   .arg(grupo % kFaixaEscritor)
                                   .arg(grupo / kFaixaEscritor)
                                   .arg(n)
                                   .arg(extensao + 1);
            importacoes[grupo / kFaixaEscritor].insert(grupo % kFaixaEscritor);
        });
    sqlite3_close(db);
    for (int e = 1; e <= 2; ++e) {
        const int feitas = r.escritores[e - 1].importacoes;
        const std::set<int>& guardadas = importacoes[e];
        // Import numbers are distinct in the set, so a size equal to the reported count, a
        // smallest of 1 and a largest equal to the count prove that exactly 1 to feitas are
        // stored. The test for 0 comes first because begin() of an empty set must not be read.
        const bool todas = static_cast<int>(guardadas.size()) == feitas &&
                           (feitas == 0 || (*guardadas.begin() == 1 && *guardadas.rbegin() == feitas));
        if (!todas)
            r.problemas << QStringLiteral("writer %1 reported %2 imports, the base holds %3")
                               .arg(e)
                               .arg(feitas)
                               .arg(guardadas.size());
    }
    // The total is checked as well, so rows that belong to neither writer's imports are noticed.
    if (r.linhas !=
        static_cast<long long>(kMedicoesPorImportacao) * (r.escritores[0].importacoes + r.escritores[1].importacoes))
        r.problemas << QStringLiteral("%1 measurements stored for %2 imports")
                           .arg(r.linhas)
                           .arg(r.escritores[0].importacoes + r.escritores[1].importacoes);
}

} // namespace

// Body of one writer process. It returns 2 when the base does not open and 0 once the loop has
// ended; refused imports are counted in the figures and do not change the exit code.
int executaEscritor(const QString& base, int escritor, double segundos, int esperaMs)
{
    shelltest::isolateSettings();
    // The generated lines write their fractions with a point, so the separator is fixed here
    // whatever the regional settings of the machine.
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    shelltest::Recorder rec;
    const auto module = shelltest::openModule(base, rec);
    if (!module->bdKqzADO.Connected()) {
        std::fprintf(stderr, "%s\n", rec.log.join(QLatin1Char('\n')).toUtf8().constData());
        return 2;
    }
    // Replaces the wait set on the connection. With 0 or less, the wait the connection already has
    // stays in force.
    if (esperaMs > 0)
        sqlite3_busy_timeout(module->bdKqzADO.handle(), esperaMs);
    FigurasEscritor f;
    for (const QString& t : rec.informs)
        f.avisadaNoInicio = f.avisadaNoInicio || t.contains(QString::fromUtf8("já está aberta em outra instância"));
    std::printf("pronto\n");
    // Output to a pipe is buffered, so without the flush the parent would keep waiting for
    // "pronto" and would not start the second writer.
    std::fflush(stdout);
    const QString ocupada = corvane::busyDatabaseMessage(base);
    QElapsedTimer relogio;
    relogio.start();
    // The time is looked at between imports only, so the last import may run past the limit.
    while (relogio.elapsed() < segundos * 1000) {
        // A refused import does not advance the count, so its number is used again on the next
        // turn. The stored numbers therefore have no holes, as verificaBase() expects, provided a
        // refusal leaves no rows behind.
        const QStringList linhas = linhasDaImportacao(escritor, f.importacoes + 1);
        QElapsedTimer uma;
        uma.start();
        try {
            ImportaMedicoesMare(kAnalise, linhas, false);
            ++f.importacoes;
        } catch (const corvane::ComponentError& e) {
            // Refusals are told apart by text: the busy message must match whole, the format
            // message by its beginning, and the rest count as others, of which the first text is
            // kept.
            if (e.message() == ocupada)
                ++f.ocupada;
            else if (e.message().startsWith(QLatin1String("Arquivo com formato incorreto")))
                ++f.formato;
            else if (++f.outras == 1)
                f.outraMensagem = e.message();
        }
        // Taken after refusals too, so the longest time includes an import that waited for the
        // lock and then gave up.
        f.esperaMaximaS = std::max(f.esperaMaximaS, double(uma.nsecsElapsed()) * 1e-9);
    }
    imprime(f, escritor);
    return 0;
}

int programaEscritor(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    // Six arguments, counting the program's own name.
    if (a.size() != 6 || a[1] != QLatin1String("--escritor")) {
        std::fprintf(stderr, "usage: tide_import_writer --escritor <base> <writer> <seconds> <wait ms>\n");
        return 2;
    }
    return executaEscritor(a[2], a[3].toInt(), a[4].toDouble(), a[5].toInt());
}

// Creates the base, starts both writers, collects their figures and then checks the file. The
// order matters: the second writer must find the base already open, and the checks must come after
// both processes were waited for.
ResultadoDoisEscritores executaDoisEscritores(const QString& programa, const QString& pasta, double segundos,
                                              int esperaMs)
{
    ResultadoDoisEscritores r;
    const QString base = pasta + QStringLiteral("/dois-escritores.mdb");
    shelltest::copyTemplate(base);
    shelltest::execRaw(base, QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (1, 'B', "
                                            "'%1')")
                                 .arg(pasta));
    // The period, 1 to 12 March, covers the days that linhasDaImportacao() generates.
    shelltest::execRaw(base, QStringLiteral("INSERT INTO ANALISEMARE (ANMID, ESTID, ANMNOMEESTACAO, ANMLATITUDE, "
                                            "ANMLONGITUDE, ANMDATAINICIAL, ANMDATAFINAL, ANMHORAINICIAL, "
                                            "ANMHORAFINAL, ANMINTERVALO, ANMVALORMINIMO, ANMMULTIPLICADOR, "
                                            "ANMNIVELREFERENCIA, ANMCRITERIORAYLEIGH) VALUES (%1, 1, 'Porto', -22.9, "
                                            "-43.1, '2021-03-01 00:00:00', '2021-03-12 00:00:00', 0, 0, 5, 0, 1, 0, "
                                            "1)")
                                 .arg(kAnalise));
    QElapsedTimer relogio;
    relogio.start();
    QProcess p[2];
    for (int e = 0; e < 2; ++e) {
        p[e].setProcessChannelMode(QProcess::SeparateChannels);
        p[e].start(programa, {QStringLiteral("--escritor"), base, QString::number(e + 1), QString::number(segundos),
                              QString::number(esperaMs)});
        // The second starts once the first holds the base.
        QByteArray saida;
        // Collects output until the mark arrives, as it may come in pieces. The loop also ends
        // when 30 seconds pass without new output or the process stops, and the test below then
        // tells the two outcomes apart.
        while (e == 0 && !saida.contains("pronto\n") && p[e].waitForReadyRead(30000))
            saida += p[e].readAllStandardOutput();
        if (e == 0 && !saida.contains("pronto\n")) {
            r.problemas << QStringLiteral("the first writer did not open the base: %1")
                               .arg(QString::fromUtf8(p[e].readAllStandardError()));
            // The second writer has not been started at this point, so only the first has to be
            // ended before returning.
            p[e].kill();
            p[e].waitForFinished();
            return r;
        }
    }
    for (int e = 0; e < 2; ++e) {
        // The wait allows two minutes beyond the import time, for the start and for a last import
        // still waiting on the lock.
        if (!p[e].waitForFinished(int(segundos * 1000) + 120000) || p[e].exitCode() != 0)
            r.problemas << QStringLiteral("writer %1 ended with code %2: %3")
                               .arg(e + 1)
                               .arg(p[e].exitCode())
                               .arg(QString::fromUtf8(p[e].readAllStandardError()));
        r.escritores[e] = leFiguras(QString::fromUtf8(p[e].readAllStandardOutput()));
    }
    r.segundos = double(relogio.nsecsElapsed()) * 1e-9;
    verificaBase(base, r);
    // Busy refusals are not listed as problems, since two writers may meet at the lock. A format
    // refusal is one, because the generated lines are the same in form for every import.
    for (int e = 0; e < 2; ++e) {
        const FigurasEscritor& f = r.escritores[e];
        if (f.formato > 0)
            r.problemas
                << QStringLiteral("writer %1 was told %2 times that its file is malformed").arg(e + 1).arg(f.formato);
        if (f.outras > 0)
            r.problemas
                << QStringLiteral("writer %1 was refused %2 times: %3").arg(e + 1).arg(f.outras).arg(f.outraMensagem);
    }
    // The warning at start is checked both ways: the second writer must have seen it, and the
    // first, which opened the base alone, must not.
    if (!r.escritores[1].avisadaNoInicio)
        r.problemas << QStringLiteral("the second writer was not told at start that the base is in use");
    if (r.escritores[0].avisadaNoInicio)
        r.problemas << QStringLiteral("the first writer was told that the base is in use");
    return r;
}

QStringList descreve(const ResultadoDoisEscritores& r)
{
    QStringList l;
    for (int e = 0; e < 2; ++e) {
        const FigurasEscritor& f = r.escritores[e];
        l << QStringLiteral(
                 "writer %1: %2 whole imports, %3 refused as busy, %4 as malformed, %5 otherwise; longest "
                 "import %6 s; told at start: %7")
                 .arg(e + 1)
                 .arg(f.importacoes)
                 .arg(f.ocupada)
                 .arg(f.formato)
                 .arg(f.outras)
                 .arg(f.esperaMaximaS, 0, 'f', 3)
                 .arg(f.avisadaNoInicio ? QStringLiteral("yes") : QStringLiteral("no"));
    }
    l << QStringLiteral("base: integrity %1, %2 measurements, run %3 s")
             .arg(r.integridade)
             .arg(r.linhas)
             .arg(r.segundos, 0, 'f', 1);
    // Problems come last, one a line, after the figures that are present in every run.
    for (const QString& p : r.problemas)
        l << QStringLiteral("PROBLEM: ") + p;
    return l;
}

} // namespace tidetest
