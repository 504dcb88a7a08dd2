// The transport editor's largest text import: a node-station series matrix
// of 100,000 lines for 20 nodes (2,000,000 rates) imported into a
// substance's infiltration, in one transaction with prepared statements,
// best of two (the second answers Yes to the removal of the first).
// Target: at least 100,000 rows per second.
#include "InfiltracaoTransporte.h"
#include "ShellState.h"
#include "ShellTestSupport.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "bench_timing.h"

#include <QApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>

namespace {

// Builds a text matrix of rates in memory, imports it twice into the same infiltration record and
// checks the row count in the database. The text is made before the clock starts, so only the
// import is measured. The second import replaces the rows of the first, which is why the final
// count must equal one matrix and not two.
constexpr int kNos = 20, kLinhas = 100000;

QStringList matriz()
{
    QStringList linhas;
    // The two extra entries are the comment line and the line of node numbers ahead of the data.
    linhas.reserve(kLinhas + 2);
    linhas << QStringLiteral("# nós");
    QStringList nos;
    for (int n = 1; n <= kNos; ++n)
        nos << QString::number(n);
    linhas << nos.join(QLatin1Char('\t'));
    for (int i = 0; i < kLinhas; ++i) {
        // Times are an hour apart, in seconds. The last is 99,999 x 3600 = 359,996,400, which
        // still fits an int.
        QString l = QString::number(i * 3600);
        for (int n = 0; n < kNos; ++n)
            l += QLatin1Char('\t') + QString::number(0.001 * ((i + n) % 997), 'f', 3);
        linhas << l;
    }
    return linhas;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("11.2.0"));
    shelltest::isolateSettings();
    shelltest::ScratchDir scratch;
    const QString arquivo = scratch.path(QStringLiteral("projeto.mdb"));
    shelltest::copyTemplate(arquivo);
    QStringList nos;
    for (int n = 1; n <= kNos; ++n)
        nos << QStringLiteral("(1,%1,%2,0,5)").arg(n).arg(n * 10);
    shelltest::execRaw(
        arquivo, QStringLiteral("INSERT INTO ESTUDO (ESTID) VALUES (1); INSERT INTO MALHA (MALID, MALNOME) VALUES "
                                "(1, 'm'); INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, "
                                "NOCOORDENADAZ) VALUES %1; INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, "
                                "MT2TIPOMODELO, MT2TITULO, MT2DIRETORIO) VALUES (1, 1, 1, 2, 'q', 'MQA1'); "
                                "INSERT INTO INFILTRACAOMT (INFID, MT2ID, INFTIPOSUBST) VALUES (1, 1, 'O')")
                     .arg(nos.join(QLatin1Char(','))));
    shelltest::Recorder rec;
    auto modulo = shelltest::openModule(arquivo, rec);

    const QStringList linhas = matriz();
    TImportacaoUi ui;
    // Answers Yes to every question, without which the second run could not remove the rows of the
    // first.
    ui.confirm = [](const QString&) { return true; };
    bool ok = true;
    // The import stands to the left of && so that it runs even after an earlier failure, while ok
    // still remembers that failure.
    const double t = bench::bestOf(2, [&] { ok = ImportaNosSerieInfiltracao(linhas, 1, 1, ui) && ok; });
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT COUNT(*) FROM INFILTRACAOMTVARTEMPONOESP"));
    q.Open();
    const long long linhasGravadas = q.Fields(0).AsInteger();
    std::printf(
        "node-station series import, %d lines x %d nodes: %lld rows in %.3f s, %.0f rows/s (target >= "
        "100000 rows/s)%s\n",
        kLinhas, kNos, linhasGravadas, t, linhasGravadas / t, ok ? "" : " FAILED");
    // Exit code 0 needs both a successful import and exactly 100,000 x 20 = 2,000,000 stored rows,
    // so a partial import fails the run even if it reported success.
    return ok && linhasGravadas == static_cast<long long>(kLinhas) * kNos ? 0 : 1;
}
