// The result maps' own work: the vector table "C + c" of a mesh of 100,000
// quadratic triangles (rows per second, the file written once), and an
// animation of 50 pictures, seconds per picture split into the map (base map
// and isolines of 2,500 points in a new plot), its export and the assembly
// of the animated GIF. Usage: bench_result_maps [elements] [pictures].
#include "AnimacaoGIF.h"
#include "BlnFile.h"
#include "ComposicaoMapa.h"
#include "ElementGeometry.h"
#include "Isolinhas.h"
#include "PlotDocument.h"
#include "VetoresResultado.h"
#include "bench_timing.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

using Relogio = std::chrono::steady_clock;

double segundos(Relogio::time_point desde)
{
    return std::chrono::duration<double>(Relogio::now() - desde).count();
}

// A strip of squares 10 m wide, each split into two 6-node triangles.
struct Malha {
    // Every vector here has one entry per grid node, in the same order; the connectivity in nod
    // refers to them by node number.
    std::vector<double> x, y, U, V, E, P, rug, rugc, UBM, DPO;
    std::vector<int> nod;
    int ne = 0;

    explicit Malha(int elementos)
    {
        const int quadrados = std::max(1, elementos / 2);
        // The strip is laid out about 1.25 times as wide as high, and the number of rows is
        // rounded up, so there can be more elements than asked for. 100,000 elements give 50,000
        // squares in 250 x 200; 10 elements give 5 squares, laid out as 2 x 3, so 12 triangles.
        const int nx = std::max(1, int(std::sqrt(quadrados * 1.25))), ny = (quadrados + nx - 1) / nx;
        // Nodes stand at the corners and middles of the squares, hence two steps per square plus
        // the closing one: 250 x 200 squares need 501 x 401 nodes.
        const int cx = 2 * nx + 1, cy = 2 * ny + 1;
        for (int j = 0; j < cy; ++j)
            for (int i = 0; i < cx; ++i) {
                x.push_back(5.0 * i);
                y.push_back(5.0 * j);
                U.push_back(std::sin(0.01 * i));
                V.push_back(std::cos(0.013 * j));
                E.push_back(0.1 * std::sin(0.02 * (i + j)));
                P.push_back(5 + 0.01 * j);
                rug.push_back(0.05);
                rugc.push_back(0.05);
                UBM.push_back(0);
                DPO.push_back(0);
            }
        // Node numbers start at 1 and run along x first, so number n belongs to entry n - 1 of the
        // node vectors.
        auto no = [cx](int i, int j) { return j * cx + i + 1; };
        std::vector<std::array<int, 6>> els;
        for (int q = 0; q < nx * ny; ++q) {
            // Lower left corner of square q, counted in node steps of half a square: with nx =
            // 250, square 251 starts at i = 2, j = 2.
            const int i = 2 * (q % nx), j = 2 * (q / nx);
            // Three corners counterclockwise, then the middles of sides 1-2, 2-3 and 3-1. The two
            // triangles share the diagonal and its middle node (i + 1, j + 1), so the mesh has no
            // gap there.
            els.push_back({no(i, j), no(i + 2, j), no(i, j + 2), no(i + 1, j), no(i + 1, j + 1), no(i, j + 1)});
            els.push_back(
                {no(i + 2, j), no(i + 2, j + 2), no(i, j + 2), no(i + 2, j + 1), no(i + 1, j + 2), no(i + 1, j + 1)});
        }
        ne = int(els.size());
        // The connectivity is stored column by column: local node k of element e is at k * ne + e,
        // so with 100,000 elements the third node of element 5 is at 200,005. Columns after the
        // sixth stay zero.
        nod.assign(size_t(kColunasConectividade) * size_t(ne), 0);
        for (int e = 0; e < ne; ++e)
            for (int k = 0; k < 6; ++k)
                nod[size_t(k) * size_t(ne) + size_t(e)] = els[size_t(e)][size_t(k)];
    }
    TEntradaVetores entrada() const
    {
        TEntradaVetores t;
        t.U = U;
        t.V = V;
        t.elevacao = E;
        t.profundidade = P;
        t.x = x;
        t.y = y;
        t.rugosidade = rug;
        t.rugosidadeCorrigida = rugc;
        t.UBM = UBM;
        t.DPO = DPO;
        t.numElementos = ne;
        t.nod = nod;
        return t;
    }
};

void vetores(int elementos, const QString& pasta)
{
    const Malha m(elementos);
    const QString arquivo = pasta + "/vetores.dat";
    const TEntradaVetores e = m.entrada();
    const double t = bench::bestOf(3, [&] { GeraArquivoVetores(arquivo, TPosicaoVetores::Cc, e); });
    std::ifstream f(arquivo.toStdString(), std::ios::binary);
    size_t linhas = 0;
    // Rows are counted in the finished file rather than derived from the element count, so the
    // rates hold however many rows an element yields. One line is left out of the count below.
    for (std::string l; std::getline(f, l);)
        ++linhas;
    const double mb = double(QFileInfo(arquivo).size()) / 1e6;
    std::printf("vector table C + c: %d elements, %zu rows, %.1f MB in %.3f s: %.0f rows/s, %.0f MB/s\n", m.ne,
                linhas - 1, mb, t, (linhas - 1) / t, mb / t);
    // The same rows built and thrown away: the share of the disk.
    const double semDisco = bench::bestOf(3, [&] {
        TSaidaVetores saida;
        // The sink takes the text and drops it, so computing and formatting the rows still cost
        // their time while the disk costs none.
        saida.grava = [](std::string_view) {};
        TExtremosVelocidade v;
        EscreveVetoresPosicao(cpEntreDois, e, saida, v);
        EscreveVetoresPosicao(cpDoisIntermedios, e, saida, v);
    });
    std::printf("  rows without the file: %.3f s, %.0f rows/s\n", semDisco, (linhas - 1) / semDisco);
}

// The data table of one picture: a smooth field moving with time k.
void tabela(const std::string& arquivo, int k)
{
    std::ofstream d(arquivo, std::ios::binary);
    // 50 x 50 points two units apart, so 2,500 points from 0 to 98 both ways. The point count,
    // grid limits and extents set in animacao repeat these numbers and must change with them.
    for (int j = 0; j < 50; ++j)
        for (int i = 0; i < 50; ++i)
            d << 2 * i << ' ' << 2 * j << ' ' << std::sin(0.1 * i + 0.2 * k) * std::cos(0.08 * j) << "\r\n";
}

void animacao(int quadros, const QString& pasta)
{
    auto servidor = std::make_shared<corvane::MapApplication>();
    // The factory refers to the local servidor, so the program must be dropped before this
    // function returns, which its last statement does.
    auto s = std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [&] { return servidor; }});
    s->Connect(false, false);
    DefineSurferDoModulo(std::move(s));
    corvane::BlnPolyline terra;
    // The ring repeats its first point to close the polygon.
    terra.points = {{0, 90}, {100, 90}, {100, 100}, {0, 100}, {0, 90}};
    corvane::writeBlnFile((pasta + "/terra.bln").toStdString(), {terra});
    corvane::PlotDocument base;
    base.AddBaseMap((pasta + "/terra.bln").toStdString());
    // The base plot is saved once, and each picture then draws its base map from this file, so
    // that work counts in the map's share.
    base.SaveAs((pasta + "/base.srf").toStdString());

    TOpcoesAnimacao o;
    o.ultimo = quadros - 1;
    o.incluiTempo = true;
    o.tipoTempo = 2;
    o.fonte = "Arial";
    o.arquivoAnimacao = pasta + "/filme.gif";
    TJanelaAnimacao j;
    TAnimacaoGIF a(o, pasta, j);
    double mapa = 0, exporta = 0;
    for (int k = 0; k < quadros; ++k) {
        a.passoQuadro(k, QString::number(600 * k));
        const auto t0 = Relogio::now();
        TPlotDocument plot;
        DesenhaMapaBase(plot, (pasta + "/base.srf").toStdString(), true, true, false);
        TParamIsolinhas p;
        p.titulo = "Elevação";
        // Each picture overwrites the same data and grid files, so tabela has to write the new
        // field before DesenhaIsolinhas is called.
        p.arquivoDados = (pasta + "/IsoVelo.TXT").toStdString();
        p.arquivoGrade = (pasta + "/_2D.GRD").toStdString();
        tabela(p.arquivoDados, k);
        // The field is a product of a sine and a cosine, so these limits hold it in every picture.
        p.minimo = -1;
        p.maximo = 1;
        p.gradeXMax = p.gradeYMax = 98;
        p.subDivisoesX = p.subDivisoesY = 100;
        p.extensaoX = p.extensaoY = 98;
        p.numPontos = 2500;
        p.pastaRascunho = pasta.toStdString();
        int32_t metodo = 2;
        bool oferece = false;
        DesenhaIsolinhas(nullptr, plot, metodo, oferece, p);
        a.rotuloTempo(*plot, k, 600.0 * k);
        AjustaLimitesMapa(plot, false, 0, 0, 0, 0);
        // One instant ends the map's share and starts the export's, so no time between the two is
        // lost or counted twice.
        const auto t1 = Relogio::now();
        a.exportaQuadro(plot);
        mapa += std::chrono::duration<double>(t1 - t0).count();
        exporta += segundos(t1);
    }
    const auto t2 = Relogio::now();
    // The assembly runs once, after the last picture was exported; its time is divided by the
    // number of pictures only in the report.
    a.monta();
    const double monta = segundos(t2);
    std::printf("animation of %d pictures (%.0f kB): per picture map %.3f s, export %.3f s, assembly %.3f s\n", quadros,
                QFileInfo(o.arquivoAnimacao).size() / 1e3, mapa / quadros, exporta / quadros, monta / quadros);
    DefineSurferDoModulo(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is built, since Qt picks its platform there; a platform already
    // chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int elementos = argc > 1 ? std::max(2, std::atoi(argv[1])) : 100000;
    const int quadros = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
    QTemporaryDir pasta;
    vetores(elementos, pasta.path());
    animacao(quadros, pasta.path());
    return 0;
}
