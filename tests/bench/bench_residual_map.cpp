// A residual result map: the time mean of 100 stored output times of a
// 40,000-node field, then the isoline map of its elevation drawn by our map
// program. Times the mean alone (100 files read through LeResultadoTempo),
// a plain read of the same files, and the whole map.
// Usage: bench_residual_map [times] [nodes] (defaults 100, 40000).
#include "ClientDataSet.h"
#include "ComposicaoMapa.h"
#include "MapasResultado.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"
#include "TAppSurfer.h"
#include "bench_timing.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Writes one file per stored time, named by NomeArquivoResultado, so the readings later find it
// from the same folder and time. The values depend on both node and time, so the files differ and
// their mean is not trivial: at node 0 and t = 1800 the elevation is 0.5 * sin(0.36), about 0.176.
void gravaTempos(const QString& pasta, const std::vector<double>& tempos, int numNos)
{
    for (double t : tempos) {
        corvane::ClientDataSet ds(QDir(pasta).filePath(NomeArquivoResultado("M", t)));
        CriaArquivoResultado(ds, CamposHidro(false));
        ds.appendRows(numNos);
        // The column positions are looked up once per file, which keeps the search by name out of
        // the node loop.
        const int U = ds.fieldIndex("U"), V = ds.fieldIndex("V"), E = ds.fieldIndex("ELEVACAO");
        for (int k = 0; k < numNos; ++k) {
            ds.setFloatAt(k, U, std::sin(k * 1e-3 + t * 1e-4));
            ds.setFloatAt(k, V, std::cos(k * 2e-3 - t * 1e-4));
            ds.setFloatAt(k, E, 0.5 * std::sin(k * 3e-3 + t * 2e-4));
        }
        ds.close();
    }
}

// Hands the map code the same reading that the timed loops in main use: campos passes the same
// null pointer and empty list to LeResultadoTempo, so the whole map and the plain read can be
// compared. variacaoFundo leaves both vectors as they came.
class Leitores : public TLeitoresMapa {
public:
    explicit Leitores(QString pasta) : pasta_(std::move(pasta)) {}
    void variacaoFundo(double, std::vector<double>&, std::vector<double>&) override {}
    void campos(double t, const std::vector<double>& profundidade, CamposTempo& c) override
    {
        LeResultadoTempo(pasta_, t, nullptr, profundidade, {}, c);
    }

private:
    QString pasta_;
};

// Questions answered yes, boxes printed.
class AvisosNoConsole : public TAvisosMapa {
public:
    bool pergunta(const QString&) override { return true; }
    void mensagem(const QString& t, int) override { std::printf("%s\n", qPrintable(t)); }
    void registra(const QString&) override {}
    void ampulheta(bool) override {}
    void processaEventos() override {}
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Text that is not a number gives 0 from atoi and so ends up as 2, which keeps at least two
    // times in the mean.
    const int n = argc > 1 ? std::max(2, std::atoi(argv[1])) : 100;
    // The mesh is square, so the node count asked for is rounded down to a perfect square: 1000
    // gives a side of 31 and 961 nodes. The report prints the rounded count.
    const int lado = static_cast<int>(std::sqrt(argc > 2 ? std::max(100, std::atoi(argv[2])) : 40000));
    const int numNos = lado * lado;
    QTemporaryDir pasta;
    std::vector<double> tempos;
    for (int j = 0; j < n; ++j)
        tempos.push_back(1800.0 * j);
    gravaTempos(pasta.path(), tempos, numNos);

    std::vector<double> x, y, h(std::size_t(numNos), 10.0), rh(std::size_t(numNos), 0.05);
    // The x index runs fastest, so node k = j * lado + i lies at (10 i, 10 j); with a side of 200,
    // node 201 lies at (10, 10).
    for (int j = 0; j < lado; ++j)
        for (int i = 0; i < lado; ++i)
            x.push_back(10.0 * i), y.push_back(10.0 * j);
    std::vector<int32_t> nod;

    const double leitura = bench::bestOf(3, [&] {
        double soma = 0;
        CamposTempo c;
        for (double t : tempos) {
            LeResultadoTempo(pasta.path(), t, nullptr, h, {}, c);
            // One value of each reading goes into a sum that is then compared with a number it
            // cannot reach. The result is thus used, and the compiler cannot drop the loop as dead
            // code.
            soma += c.E[0];
        }
        if (soma == 1e300)
            std::puts("");
    });
    CamposTempo media, trabalho;
    const double mediaS = bench::bestOf(3, [&] {
        MediaTemporal(
            tempos, std::size_t(numNos),
            [&](double t, CamposTempo& c) { LeResultadoTempo(pasta.path(), t, nullptr, h, {}, c); }, media, trabalho);
    });

    // Has to come before the first SurferDoModulo() call in the timed map. Only the third factory
    // entry is filled, and it makes a map program inside this process.
    DefineSurferDoModulo(std::make_unique<TAppSurfer>(
        corvane::MapServerFactory{nullptr, nullptr, [] { return std::make_shared<corvane::MapApplication>(); }}));
    TContextoMapasResultado c;
    c.pastaRascunho = pasta.path();
    // The context keeps addresses, not copies, so these vectors must stay alive and in place
    // through each map drawn below.
    c.x = &x, c.y = &y, c.h = &h, c.rh = &rh, c.nod = &nod;
    c.maxX = c.maxY = 10.0 * (lado - 1);
    c.tempos = tempos;
    c.tempos2D = tempos;
    for (double t : tempos)
        c.textos << QString::number(t);
    c.selecionadas = {n / 2};
    c.criaLeitores = [&] { return std::make_unique<Leitores>(pasta.path()); };
    c.avisos = std::make_shared<AvisosNoConsole>();
    TOpcoesMapasResultado o;
    o.vetores = false;
    o.isolinhas = true;
    o.mapaBase = false;
    o.residual = true;
    // Both ends are indexes into the list of times, and 0 to n - 1 covers the same files as the
    // mean timed alone.
    o.mediaInicio = 0;
    o.mediaFim = n - 1;
    o.textoTipoIsolinha = QStringLiteral("Elevação");
    o.iso.metodo = 2; // triangulation with linear interpolation
    o.iso.gradeXMax = o.iso.gradeYMax = c.maxX;
    o.iso.subDivisoesX = o.iso.subDivisoesY = 200;
    const double mapa = bench::bestOf(3, [&] {
        // Connecting lies inside the timed part, so its cost counts in the whole map.
        SurferDoModulo().Connect(true, false);
        GeraMapasResultado(false, false, false, o, c);
    });
    std::printf("residual map over %d times of %d nodes\n", n, numNos);
    std::printf("  plain read of the %d files: %8.3f s (%.1f ms per file)\n", n, leitura, 1e3 * leitura / n);
    std::printf("  time mean alone:            %8.3f s (%.1f ms per file)\n", mediaS, 1e3 * mediaS / n);
    std::printf("  whole map (mean, table, 200 x 200 grid, layers): %8.3f s\n", mapa);
    DefineSurferDoModulo(nullptr);
    return 0;
}
