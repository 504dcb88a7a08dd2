// Opening the transport editor on a water-quality model of a mesh of 200,000
// nodes (a 400 x 500 grid, its 1,796 boundary nodes land and open): the
// window's showing with the data module's datasets opened and the first
// refresh of the current row, best of three. Target: 2 s.
#include "AcoesResultadosTransporte.h"
#include "PaginasEntradaTransporte.h"
#include "ShellState.h"
#include "ShellTestSupport.h"
#include "TADOQueryZv.h"
#include "TdmMQA.h"
#include "TfrmModeloEuleriano.h"
#include "bench_timing.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QStringList>

#include <cstdio>

namespace {

// Measures how long the transport editor takes to come up on a large mesh, in two ways. A scratch
// project is filled by plain SQL, a first window creates the model, and its id is handed to the
// windows that are timed. The first figure shows and closes one existing window repeatedly; the
// second builds a new window in each run and waits until its node box is full. Project, module and
// base directory must be set up before the first window is made.
constexpr int kNx = 400, kNy = 500;

// The mesh's nodes and boundary in one transaction of plain statements.
void montaMalha(const QString& arquivo)
{
    // A single transaction spares the database a commit for each of the roughly thousand INSERT
    // statements that follow.
    QStringList sql = {QStringLiteral("BEGIN")};
    // Runs on across the grid rows, so boundary positions are unique and gapless from 1 to 2 x
    // (400 + 500) - 4 = 1,796. They follow the order in which the nodes are visited, row by row,
    // not a walk round the edge.
    int pos = 0;
    for (int j = 0; j < kNy; ++j) {
        QStringList nos, fronteira;
        for (int i = 0; i < kNx; ++i) {
            // Nodes are numbered from 1 along each row: i = 0, j = 1 gives 401, and the last node
            // is 200,000.
            const int n = j * kNx + i + 1;
            nos << QStringLiteral("(1,%1,%2,%3,5)").arg(n).arg(i * 10).arg(j * 10);
            // The test for the last column decides the type, so its two corners are AB as well:
            // 500 nodes are AB and the other 1,296 are TE.
            if (i == 0 || i == kNx - 1 || j == 0 || j == kNy - 1)
                fronteira << QStringLiteral("(1,1,%1,'%2',%3,%3)").arg(n).arg(i == kNx - 1 ? "AB" : "TE").arg(++pos);
        }
        sql << QStringLiteral(
                   "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ) VALUES ") +
                   nos.join(QLatin1Char(','));
        if (!fronteira.isEmpty())
            sql << QStringLiteral(
                       "INSERT INTO FRONTEIRA (CONID, MALID, NONUMERO, FROTIPOFRONTEIRA, FROPOSICAO, "
                       "FROPOSICAOCONABERTO) VALUES ") +
                       fronteira.join(QLatin1Char(','));
    }
    sql << QStringLiteral("COMMIT");
    shelltest::execRaw(arquivo, sql.join(QStringLiteral(";\n")));
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which is when Qt chooses its platform
    // plugin; after that it has no effect.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("11.2.0"));
    shelltest::isolateSettings();
    shelltest::ScratchDir scratch;
    const QString arquivo = scratch.path(QStringLiteral("projeto.mdb"));
    const QString base = scratch.path(QStringLiteral("estudo")) + QLatin1Char('/');
    QDir().mkpath(base + QStringLiteral("Resultados"));
    shelltest::copyTemplate(arquivo);
    // The hydrodynamic model gets id 5 here, the value written to MDHID when the transport model
    // is created below.
    shelltest::execRaw(arquivo, QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%1'); "
                                               "INSERT INTO MALHA (MALID, MALNOME) VALUES (1, 'grande'); "
                                               "INSERT INTO CONTORNO (CONID, MALID) VALUES (1, 1); "
                                               "INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, "
                                               "MDHTITULORODADAMH, MDHDIRETORIO, MDHESTADOEXECUCAO) VALUES (5, 1, 1, "
                                               "'mh', 'MH5', 'OK')")
                                    .arg(base));
    montaMalha(arquivo);
    shelltest::Recorder rec;
    auto modulo = shelltest::openModule(arquivo, rec);
    modulo->SetEstudoID(1);
    setDiretorioBase(base);

    // The model, created by the window as a user creates it.
    int id = 0;
    {
        // The creating window lives in its own block, so it is closed and destroyed before the
        // measured one is built.
        TfrmModeloEuleriano w;
        // Answers the choice of mesh with mesh 1, the only one in the project, so nobody has to
        // pick it.
        w.escolheMalha = [] { return 1; };
        w.tipoModelo = 1;
        w.show();
        w.tblModelo().Append();
        w.tblModelo().FieldByName(QStringLiteral("MT2TITULO")).setValue(QStringLiteral("grande"));
        w.tblModelo().FieldByName(QStringLiteral("MDHID")).setValue(5);
        w.dados().PostaModelo();
        // Read after PostaModelo, since the id is wanted from the stored record.
        id = w.tblModelo().FieldByName(QStringLiteral("MT2ID")).AsInteger();
        w.close();
    }
    TfrmModeloEuleriano w;
    w.tipoModelo = 1;
    w.modTranspID = id;
    int linhas = 0;
    // The window is constructed outside the clock. Each run covers showing it, handling the
    // pending events, counting the initial-condition rows and closing it again.
    const double t = bench::bestOf(3, [&] {
        w.show();
        QApplication::processEvents();
        linhas = w.dados().sqlCondicaoInicial.RecordCount();
        w.close();
    });
    std::printf("transport editor open on %d nodes (%d initial-condition rows): %.3f s (target 2 s)\n", kNx * kNy,
                linhas, t);
    // A window of its own: shown, then until the node boxes hold the list
    // the node-list thread builds.
    int nos = 0;
    // Here construction and destruction fall inside the clock too, because the window is local to
    // the timed function.
    const double tn = bench::bestOf(3, [&] {
        TfrmModeloEuleriano outra;
        outra.tipoModelo = 1;
        outra.modTranspID = id;
        outra.show();
        auto* caixa = outra.paginaDe<TPaginaResultadosTransporte>()->acoes->cmbNoNodal;
        // Events have to be processed for the list to reach the box. Each pass handles them for at
        // most 10 ms before the count is checked again, and the loop ends only when the box holds
        // all 200,000 nodes.
        while (caixa->count() < kNx * kNy)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        nos = caixa->count();
        outra.close();
    });
    std::printf("a new window until its node boxes list the %d nodes: %.3f s\n", nos, tn);
    return 0;
}
