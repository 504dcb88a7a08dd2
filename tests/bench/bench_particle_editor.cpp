// The particle window on a large model: the row change with the inventory of
// a model of 100,000 release steps and 1,000 stored clouds, and the first post
// of a model on a mesh of 20,000 land-boundary nodes (its land rows made).
#include "DialogosDriftan.h"
#include "ResultDataSource.h"
#include "ShellState.h"
#include "ShellTestSupport.h"
#include "StudyFolders.h"
#include "TdmKqz.h"
#include "TfrmDriftan.h"
#include "bench_timing.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdio>

// Fills a scratch project base with raw SQL and a results folder with empty files, then times two
// calls on an offscreen window. The rows and files are in place before the module opens the base,
// and the study id and base folder are set before the window is built, since the window works on
// that shared state. The scroll handler is timed first, on the stored model; the post follows on a
// newly appended row. Nothing is asserted, so the printed counts are what shows that the inventory
// found its files.
int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to be set before
    // that; without it the run would need a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("11.2.0"));
    shelltest::isolateSettings();
    shelltest::ScratchDir scratch;
    const QString file = scratch.path(QStringLiteral("projeto.mdb"));
    // The trailing slash matters: the results folder below is made by plain concatenation.
    const QString base = scratch.path(QStringLiteral("estudo")) + QLatin1Char('/');
    shelltest::copyTemplate(file);
    const auto exec = [&](const QString& sql) { shelltest::execRaw(file, sql); };
    exec(QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%1')").arg(base));
    exec(QStringLiteral("INSERT INTO MALHA (MALID, MALNOME) VALUES (1, 'grande')"));
    exec(QStringLiteral("INSERT INTO CONTORNO (CONID, MALID) VALUES (1, 1)"));
    // A ring of 20,000 land-boundary nodes.
    const int nos = 20000;
    QStringList linhasNo, linhasFronteira;
    for (int n = 1; n <= nos; ++n) {
        // The nodes zigzag along x: node 1 at (10, 10), node 2 at (20, 0), node 3 at (30, 10).
        linhasNo << QStringLiteral("(1,%1,%2,%3,5)").arg(n).arg(n * 10.0).arg((n % 2) * 10.0);
        linhasFronteira << QStringLiteral("(1,1,%1,'TE',%1)").arg(n);
    }
    // One statement carries all the rows, which spares 20,000 separate inserts during the setup.
    exec(QStringLiteral("INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ) VALUES ") +
         linhasNo.join(QLatin1Char(',')));
    exec(QStringLiteral("INSERT INTO FRONTEIRA (CONID, MALID, NONUMERO, FROTIPOFRONTEIRA, FROPOSICAO) VALUES ") +
         linhasFronteira.join(QLatin1Char(',')));
    exec(
        QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, MDHTITULORODADAMH, MDHCALCULOPERFILVELOCIDADE) "
                       "VALUES (5, 1, 'hidro', 'NC')"));
    // 100,000 release steps of 1 s, a cloud every 100 s: 1,000 clouds stored.
    exec(QStringLiteral(
        "INSERT INTO MODELOLAGRANGEANO (MTLID, ESTID, MALID, MDHID, MTLTITULO, MTLDIRETORIO, "
        "MTLESTADOEXECUCAO, MTLINSTINICIALREGIAO, MTLINSTANTEFINALVELOCIDADE, MTLPASSOTEMPOLANCAMENTO, "
        "MTLINTTEMPOIMPRNUVEM, MTLTEMPOINICIALNUVEM, MTLINTERVALOTEMPOCONCENTRACAO, "
        "MTLTEMPOINICIALCONCENTRACAO, MTLCALCULACONCENTRACAO, MTLTIPODISTPARTICULA) VALUES (101, 1, 1, 5, "
        "'grande', 'ML101', 'OK', 0, 100000, 1, 100, 0, 1000, 0, '1', 0)"));
    const QString pasta = base + QStringLiteral("Resultados/ML101/");
    QDir().mkpath(pasta);
    // The last k gives a cloud at 99,900 s. Every tenth k also gets a concentration, at 0, 1000,
    // ... 99,000 s, so 100 of them, in step with the interval of 1000 in the model's row.
    for (int k = 0; k < 1000; ++k) {
        QFile(pasta + NomeArquivoResultado(QStringLiteral("NUV"), k * 100.0)).open(QIODevice::WriteOnly);
        if (k % 10 == 0)
            QFile(pasta + NomeArquivoResultado(QStringLiteral("CON"), k * 100.0)).open(QIODevice::WriteOnly);
    }
    shelltest::Recorder rec;
    auto module = shelltest::openModule(file, rec);
    module->SetEstudoID(1);
    setDiretorioBase(base);

    TfrmDriftan w;
    // Stands in for the mesh dialog and accepts with 1, the one MALID inserted, so that no modal
    // dialog waits for a user.
    w.executaDialogoMalha = [](TDialogoMalhaML& d) { return d.aoAceitar(1); };
    w.show();
    QApplication::processEvents();
    const double troca = bench::bestOf(5, [&] { w.tblLagrangeanoAfterScroll(); });
    std::printf("row change and inventory (100,000 steps, %d clouds, %d concentrations): %.1f ms\n",
                w.fonteNuvem->RecordCount(), w.fonteConcentracao->RecordCount(), troca * 1000);

    auto& r = w.tblModelo();
    r.Append();
    // Events raised by the append are handled here, outside the timed post.
    QApplication::processEvents();
    r.FieldByName(QStringLiteral("MTLTITULO")).setValue(QStringLiteral("novo"));
    // A single repetition: a second call would no longer be the first post of this row.
    const double post = bench::bestOf(1, [&] { r.Post(); });
    std::printf("first post on a mesh of %d land-boundary nodes: %.1f ms\n", nos, post * 1000);
    w.close();
    return 0;
}
