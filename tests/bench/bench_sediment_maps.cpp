// The sediment window's result maps on about 20,000 nodes: one map time
// drawn in the in-process map program phase by phase (vectors at "C + c",
// Δh isolines, the predominant-class map), and the occurrence probability
// over 100 stored times against reading the same files alone (the bound is
// 1.5 times).
//
//   bench_sediment_maps [times]   (default 100)
#include "SedimentFixture.h"
#include "bench_channel.h"
#include "bench_timing.h"

#include "ClientDataSet.h"
#include "ComposicaoMapa.h"
#include "LeitoresModSed.h"
#include "MapProgram.h"
#include "MapasSed.h"
#include "MessageDlg.h"
#include "ProbabilidadeSed.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "VetoresSed.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// Makes the fixture's helpers callable from main, which is no test case and so cannot reach them
// as protected members.
class Canal : public bench::CanalBench<sedtest::SedimentFixture> {
public:
    using SedimentFixture::escreveCanalSed;
    using SedimentFixture::escreveModeloSed;
    using SedimentFixture::pastaSed;
    QString pastaBase() const { return base(); }
};

// The file names, the model record and both readers derive their times from this interval, so they
// agree as long as all of them use it.
constexpr double kIntervalo = 120;

// Writes one file for each stored time, with the three columns filled by position in the order in
// which they were defined.
void escreveCampos(const QString& pasta, int campos, int nos)
{
    QDir().mkpath(pasta);
    for (int k = 0; k < campos; ++k) {
        corvane::ClientDataSet ds;
        for (const char* n : {"HCORR_AW", "QSRX_AW", "QSRY_AW"})
            ds.addFieldDef(n, corvane::FieldType::Double);
        // The columns have to be defined before this call, which creates the data set from them.
        ds.createDataSet();
        ds.appendRows(static_cast<std::size_t>(nos));
        for (int i = 0; i < nos; ++i) {
            // Cycles through -3 to 3 times 1e-5, so each field has positive, negative and zero
            // values: k = 0, i = 5 gives 2e-5. Adding k shifts the pattern from one time to the
            // next.
            ds.setFloatAt(static_cast<std::size_t>(i), 0, 1e-5 * ((k + i) % 7 - 3));
            ds.setFloatAt(static_cast<std::size_t>(i), 1, 0.01);
            ds.setFloatAt(static_cast<std::size_t>(i), 2, -0.02);
        }
        ds.saveToFile(pasta + QLatin1Char('/') + NomeArquivoResultado(QStringLiteral("MSD"), k * kIntervalo));
    }
}

// A channel of 1,111 x 4 nine-node elements (2,223 x 9 = 20,007 nodes) with
// two classes: Δh, discharges and shares varying along it.
void mapa(TContextoMapaSed& c, const QString& rascunho)
{
    // The sizes are tied together: nx = 2 * ex + 1 and ny = 2 * ey + 1, since neighbouring
    // nine-node elements share their side nodes. Changing one of each pair means changing the
    // other.
    const int nx = 2223, ny = 9, ex = 1111, ey = 4;
    const auto no = [&](int i, int j) { return j * nx + i + 1; };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            c.x.push_back(5.0 * i);
            c.y.push_back(5.0 * j);
            c.h.push_back(3 + 0.001 * i);
            c.rh.push_back(0.02);
        }
    c.numElementos = ex * ey;
    // Eleven columns of 4,444 entries, stored column by column. The loop below fills the first
    // nine; the last two stay zero.
    c.nod.assign(std::size_t(11) * std::size_t(c.numElementos), 0);
    int e = 0;
    for (int b = 0; b < ey; ++b)
        for (int a = 0; a < ex; ++a, ++e) {
            const int i = 2 * a, j = 2 * b;
            // Four corners counterclockwise, then the middles of sides 1-2, 2-3, 3-4 and 4-1, then
            // the centre.
            const int nos[9] = {no(i, j),         no(i + 2, j),     no(i + 2, j + 2), no(i, j + 2),    no(i + 1, j),
                                no(i + 2, j + 1), no(i + 1, j + 2), no(i, j + 1),     no(i + 1, j + 1)};
            for (int k = 0; k < 9; ++k)
                c.nod[std::size_t(k) * std::size_t(c.numElementos) + std::size_t(e)] = nos[k];
        }
    c.pastaRascunho = rascunho;
    c.diretorio = QStringLiteral("sed1");
    c.porFormula = false;
    // Names, ids and diameters go together by position, and their number must match the two values
    // per node pushed into r below.
    c.classes.nomes = {QStringLiteral("fina"), QStringLiteral("grossa")};
    c.classes.ids = {1, 2};
    c.classes.diametros = {0.2, 0.6};
    c.tempos = {3600};
    c.textos = {QStringLiteral("3600.0000")};
    c.selecionadas = {0};
    const std::size_t N = c.x.size();
    TResultadoEspacialMS r;
    for (std::size_t n = 0; n < N; ++n) {
        // n % nx is the position along the channel and n / nx the one across, so s is a smooth
        // wave between -1 and 1.
        const double s = std::sin(0.01 * double(n % nx)) * std::cos(0.3 * double(n / nx));
        r.dh.push_back(0.05 * s);
        for (int k = 0; k < 2; ++k) {
            // The classes of a node lie side by side, class k of node n at 2 * n + k. The x
            // discharge never turns negative, and that of the second class is twice that of the
            // first.
            r.qx.push_back((k + 1) * (1 + s));
            r.qy.push_back(0.5 * s);
            // The two shares add up to 1 at every node: s = 0.5 gives 0.7 and 0.3. The larger one
            // changes class with the sign of s, so the class map has areas of both.
            r.Em.push_back(k == 0 ? 0.5 + 0.4 * s : 0.5 - 0.4 * s);
            r.DSEm.push_back(k == 0 ? 0.5 + 0.4 * s : 0.5 - 0.4 * s);
        }
    }
    // The result is captured by value because r ends with this function while the context lives
    // on. The same result is returned whatever index is asked for.
    c.le = [r](int) { return r; };
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int campos = argc > 1 ? std::max(2, std::atoi(argv[1])) : 100;
    // Answers any message box with No, so that no dialog stops the run waiting for a user.
    corvane::setMessageBoxHook([](const corvane::MessageRequest&) { return int(mrNo); });

    // One map time, phase by phase.
    QTemporaryDir pasta;
    // Kept here as well as in the factory, so that desenha can close the documents of the same
    // program that draws them.
    auto servidor = std::make_shared<corvane::MapApplication>();
    auto s = std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [servidor] { return servidor; }});
    DefineSurferDoModulo(std::move(s));
    TContextoMapaSed c;
    mapa(c, pasta.path());
    TOpcoesMapaSed o;
    o.mapaBase = false;
    o.isolinhas = false;
    o.arquivoVetores = pasta.filePath(QStringLiteral("VETORES.DAT"));
    o.posicao = TPosicaoVetores::Cc;
    o.classesMarcadas = {0, 1};
    // The last node is the far corner of the channel, so its coordinates are the largest ones: x =
    // 5 * 2222 = 11,110 and y = 5 * 8 = 40.
    o.iso.gradeXMax = c.x.back();
    o.iso.gradeYMax = c.y.back();
    o.iso.subDivisoesX = 200;
    o.iso.subDivisoesY = 40;
    // Changes the shared options o and leaves them changed; since all three switches are set on
    // each call, no measurement depends on the one before.
    const auto desenha = [&](bool vetores, bool isolinhas, bool classes) {
        o.vetores = vetores;
        o.isolinhas = isolinhas;
        o.classes = classes;
        return bench::bestOf(3, [&] {
            // Closes what the round before left open, so that plots do not pile up and slow the
            // later rounds.
            servidor->CloseAll(0);
            SurferDoModulo().Connect(true, false);
            GeraMapasResultadoSed(false, false, o, c);
        });
    };
    const TResultadoEspacialMS r = c.le(0);
    const double arquivoVetores = bench::bestOf(3, [&] {
        TEntradaVetoresSed e;
        e.malha = {c.nod, c.numElementos, c.x, c.y};
        e.porFormula = false;
        e.classes = c.classes.nomes;
        e.qx = r.qx;
        e.qy = r.qy;
        EscreveArquivoVetoresSed(o.arquivoVetores, TPosicaoVetores::Cc, e);
    });
    // With all three layers switched off this gives the common cost, which is subtracted from each
    // of the next three times to leave the layer's own share.
    const double base = desenha(false, false, false);
    const double vetores = desenha(true, false, false);
    const double isolinhas = desenha(false, true, false);
    const double classes = desenha(false, false, true);
    std::fflush(stdout);
    std::printf("one map time on %zu nodes, %d elements:\n", c.x.size(), c.numElementos);
    std::printf("  empty plot and mesh layer      %.3f s\n", base);
    std::printf("  vectors \"C + c\" (file %.3f s)  %.3f s\n", arquivoVetores, vetores - base);
    std::printf("  Δh isolines                    %.3f s\n", isolinhas - base);
    std::printf("  predominant-class map          %.3f s\n", classes - base);
    DefineSurferDoModulo(nullptr);

    // The probability over the stored times.
    Canal canal;
    canal.SetUp();
    canal.dimensiona(1111, 4);
    canal.escreveCanalSed(0);
    // The final time is that of the last file: 100 fields give 99 * 120 = 11,880.
    canal.escreveModeloSed({{"MSDINTTEMPORESULTESP", QString::number(kIntervalo)},
                            {"MSDTEMPOFINAL", QString::number((campos - 1) * kIntervalo)}});
    canal.open();
    const int nos = canal.nos();
    escreveCampos(canal.pastaSed(), campos, nos);
    // LeArquivoMSD below is given just the folder name sed and not a full path, so the base folder
    // is set first.
    setDiretorioBase(canal.pastaBase());
    std::vector<int> linhas;
    for (int k = 0; k < campos; ++k)
        linhas.push_back(k);
    // Being volatile, the sum must really be written, which keeps the compiler from dropping the
    // values read.
    volatile double soma = 0;
    const double leitura = bench::bestOf(3, [&] {
        std::vector<double> v(static_cast<std::size_t>(nos));
        for (int k = 0; k < campos; ++k) {
            corvane::ClientDataSet ds;
            ds.loadFromFile(canal.pastaSed() + QLatin1Char('/') +
                            NomeArquivoResultado(QStringLiteral("MSD"), k * kIntervalo));
            // Takes a single column from each file, so this is the least that any use of the
            // stored times has to pay.
            for (std::size_t i = 0; i < ds.rowCount(); ++i)
                v[i] = ds.floatAt(i, 0);
            soma = soma + v[0];
        }
    });
    TClausulaSed clausula;
    clausula.formula = 0;
    clausula.operador = 1;
    const TFundoCamadas camadas;
    std::vector<double> p;
    const double probabilidade = bench::bestOf(3, [&] {
        // The entries of linhas are field indexes, and the reader turns index l into the time l *
        // 120, the same rule by which the files were named.
        ProbabilidadeSed(
            static_cast<std::size_t>(nos), linhas,
            [&](int l) {
                return LeArquivoMSD(QStringLiteral("sed"), QString::number(l * kIntervalo), 1, 1, 1, 1, camadas);
            },
            [](int) { return true; }, {clausula}, true, 1, p);
    });
    // The bound decides only the word printed; the exit code is 0 in both cases.
    const double razao = probabilidade / leitura;
    std::printf(
        "probability over %d times x %d nodes: %.3f s; reading the files alone %.3f s (%.2fx, bound 1.5x: %s)\n",
        campos, nos, probabilidade, leitura, razao, razao <= 1.5 ? "within" : "OVER");
    // No test runner is at work here, so SetUp and TearDown of the fixture are called by hand.
    canal.TearDown();
    corvane::setMessageBoxHook({});
    return 0;
}
