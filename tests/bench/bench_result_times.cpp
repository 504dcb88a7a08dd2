// The hydrodynamic window's list of result times, rebuilt as a record change
// rebuilds it: a model of 20,813 nodes (a 13 x 1601 channel) run "OK" with N
// spatial fields one hour apart, written by the run's own writer. Usage:
// bench_result_times N [repeats] (default 1000 fields, 9 repeats); the last
// line is the median milliseconds of one rebuild.
#include "PaginaTemposResultado.h"
#include "ResultLayouts.h"
#include "ResultadosHidro.h"
#include "ShellState.h"
#include "ShellTestSupport.h"
#include "StudyFolders.h"
#include "TfrmModeloHidrodinamico.h"

#include "ClientDataSet.h"

#include <QApplication>
#include <QDir>
#include <QStackedWidget>
#include <QStringList>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kAcross = 13, kAlong = 1601; // 20,813 nodes
constexpr int kNos = kAcross * kAlong;
constexpr double kIntervalo = 3600;

// Builds one script with an INSERT of 13 nodes for each of the 1601 rows across the channel and
// runs it in a single call.
void montaMalha(const QString& arquivo)
{
    // With BEGIN and COMMIT around the whole script the rows go in as one transaction, instead of
    // one commit for each of the 1601 statements.
    QStringList sql = {QStringLiteral("BEGIN")};
    for (int j = 0; j < kAlong; ++j) {
        QStringList nos;
        // Numbers run across the channel first, starting at 1: i = 3 in row j = 2 is node 2 * 13 +
        // 3 + 1 = 30, at x = 30, y = 20.
        for (int i = 0; i < kAcross; ++i)
            nos << QStringLiteral("(1,%1,%2,%3,5)").arg(j * kAcross + i + 1).arg(i * 10).arg(j * 10);
        sql << QStringLiteral(
                   "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ) VALUES ") +
                   nos.join(QLatin1Char(','));
    }
    sql << QStringLiteral("COMMIT");
    shelltest::execRaw(arquivo, sql.join(QStringLiteral(";\n")));
}

// N fields of levels and currents through the run's writer.
void gravaCampos(const QString& pasta, int n)
{
    QDir().mkpath(pasta);
    // EUV holds three values per node side by side, at 3i, 3i + 1 and 3i + 2. The depth of 5
    // matches the one stored for the nodes, and vazio fills the places of results these files do
    // not carry.
    std::vector<double> X(kNos), Y(kNos), H(kNos, 5.0), EUV(3 * kNos), vazio;
    std::vector<int32_t> elementos(11, 0);
    std::vector<int16_t> iar;
    ContextoResultados ctx;
    ctx.numNos = kNos;
    // The context points at local vectors, so it is valid only inside this function.
    ctx.X = &X;
    ctx.Y = &Y;
    ctx.Elementos = &elementos;
    ctx.profundidade = &H;
    corvane::ClientDataSet tbl;
    for (int k = 0; k < n; ++k) {
        const double t = k * kIntervalo;
        for (int i = 0; i < kNos; ++i) {
            EUV[3 * i] = 0.5 * std::sin(i * 1e-3 + k * 0.1);
            EUV[3 * i + 1] = std::cos(i * 2e-3 - k * 0.1);
            EUV[3 * i + 2] = std::sin(i * 3e-3 + k * 0.2);
        }
        const CamposResultado r{EUV, vazio, vazio, vazio, vazio, vazio, vazio, iar};
        GravaArquivoHidro(tbl, QDir(pasta).filePath(NomeArquivoResultado(QStringLiteral("M"), t)), CamposHidro(false),
                          ctx, r);
    }
}

// Brings the page of `w` forward through every stack of pages above it, so
// that the list is rebuilt in view, as a user watching it sees it.
void mostraPagina(QWidget* w)
{
    // w climbs together with p, so w is always the direct child of the widget being examined. That
    // matters because a stack can only bring forward a widget that is one of its own pages.
    for (QWidget* p = w->parentWidget(); p; w = p, p = p->parentWidget()) {
        auto* pilha = qobject_cast<QStackedWidget*>(p);
        if (!pilha)
            continue;
        // A QTabWidget keeps its pages in an inner stack. Switching through the tab widget keeps
        // the tab bar in step with the page shown.
        if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget()))
            abas->setCurrentWidget(w);
        else
            pilha->setCurrentWidget(w);
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("11.2.0"));
    const int campos = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int vezes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    shelltest::isolateSettings();
    shelltest::ScratchDir scratch;
    const QString arquivo = scratch.path(QStringLiteral("projeto.mdb"));
    // The trailing slash is needed, because the folder name Resultados is appended directly.
    const QString base = scratch.path(QStringLiteral("estudo")) + QLatin1Char('/');
    QDir().mkpath(base + QStringLiteral("Resultados"));
    shelltest::copyTemplate(arquivo);
    // The final time is that of the last field: 1000 fields an hour apart end at 999 * 3600 =
    // 3,596,400. Both result intervals repeat kIntervalo, so the model record agrees with the
    // files that gravaCampos writes.
    shelltest::execRaw(arquivo,
                       QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%1'); "
                                      "INSERT INTO MALHA (MALID, MALNOME) VALUES (1, 'canal'); "
                                      "INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULORODADAMH, "
                                      "MDHDIRETORIO, MDHESTADOEXECUCAO, MDHTEMPOINICIALSIMULACAO, "
                                      "MDHTEMPOFINALSIMULACAO, MDHPASSOTEMPOSIMULACAO, MDHINTTEMPORESULTESP, "
                                      "MDHINTTEMPORESULTTEMP, MDHCALCULOPERFILVELOCIDADE) VALUES (5, 1, 1, 'canal', "
                                      "'MH5', 'OK', 0, %2, 60, %3, %3, 'NC')")
                           .arg(base)
                           .arg((campos - 1) * kIntervalo)
                           .arg(kIntervalo));
    // Runs after the insert above, since each node belongs to mesh 1 created there.
    montaMalha(arquivo);
    shelltest::Recorder rec;
    auto modulo = shelltest::openModule(arquivo, rec);
    modulo->SetEstudoID(1);
    setDiretorioBase(base);
    // The fields are written before the window exists, so the window finds a finished run.
    gravaCampos(DiretorioResultados(QStringLiteral("MH5")), campos);

    TfrmModeloHidrodinamico w;
    w.resize(1366, 768);
    w.show();
    if (!w.tblModelo().Locate(QStringLiteral("MDHID"), {5})) {
        std::fprintf(stderr, "model 5 not found\n");
        return 1;
    }
    QTableView* lista = w.paginaDe<TPaginaTemposResultado>()->vista(false);
    mostraPagina(lista);
    // Lets the pending show and page changes take effect now; otherwise their cost would fall into
    // the first timed round.
    QApplication::processEvents();
    // A widget counts as visible only when all its ancestors are, so this also checks that
    // mostraPagina brought every page above the list forward.
    if (!lista->isVisible()) {
        std::fprintf(stderr, "the list of result times is not shown\n");
        return 1;
    }
    std::vector<double> ms;
    for (int k = 0; k < vezes; ++k) {
        const auto t0 = std::chrono::steady_clock::now();
        w.AtualizaTemposResultado();
        // Inside the timed part, so the repainting that a rebuild leaves pending is measured with
        // it.
        QApplication::processEvents();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    const std::size_t listados = w.listasTempos.tempos2D().size();
    // A rebuild that missed some fields would look faster than it is, so the figures are printed
    // only when the count is right.
    if (listados != static_cast<std::size_t>(campos)) {
        std::fprintf(stderr, "listed %zu of %d fields\n", listados, campos);
        return 1;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("result times of %d fields of %d nodes, %d rebuilds: min %.2f ms, max %.2f ms\n", campos, kNos, vezes,
                ms.front(), ms.back());
    // The sorted middle value: with 9 rounds index 4, the fifth; with an even number of rounds it
    // is the upper of the two middle ones.
    std::printf("%.2f\n", ms[ms.size() / 2]);
    return 0;
}
