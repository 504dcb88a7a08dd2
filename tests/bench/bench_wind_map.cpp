// The wind map at size: a mesh of 200,000 quadratic triangles (401,401
// nodes) with a steady field at three stations; the model build with the
// wind evaluated at the nodes, the element vectors and the vector table are
// timed apart (best of three each).
#include "EngineBindings.h"
#include "MapaVento.h"
#include "Marquel.h"
#include "ModelEngines.h"
#include "ShellTestSupport.h"
#include "TdmKqz.h"
#include "bench_timing.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

// Nodes of a (2m+1) x (2n+1) grid 10 m apart and two triangles per 2 x 2 cell
// (corners, then the mid-side nodes 1-2, 2-3, 3-1).
QString sqlMalha(int m, int n)
{
    const QString nx = QString::number(2 * m + 1), ny = QString::number(2 * n + 1), M = QString::number(m);
    const auto N = [&](const QString& i, const QString& j) { return "((" + j + ")*" + nx + "+(" + i + ")+1)"; };
    const auto caso = [](const QString& a, const QString& b) {
        return "CASE b WHEN 0 THEN " + a + " ELSE " + b + " END";
    };
    return "WITH RECURSIVE k(v) AS (SELECT 0 UNION ALL SELECT v+1 FROM k WHERE v<" + nx + "*" + ny +
           "-1) INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ) SELECT 1, v+1, (v % " +
           nx + ")*10.0, (v / " + nx + ")*10.0, 5 FROM k;" +
           "WITH RECURSIVE k(v) AS (SELECT 0 UNION ALL SELECT v+1 FROM k WHERE v<" + QString::number(2 * m * n - 1) +
           "), c(v, bi, bj, b) AS (SELECT v, 2*((v/2) % " + M + "), 2*((v/2) / " + M +
           "), v % 2 FROM k) INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, ELENO6, "
           "ELENO7, ELENO8, ELENO9) SELECT 1, v+1, " +
           N("bi", "bj") + ", " + caso(N("bi+2", "bj"), N("bi+2", "bj+2")) + ", " +
           caso(N("bi+2", "bj+2"), N("bi", "bj+2")) + ", " + caso(N("bi+1", "bj"), N("bi+1", "bj+1")) + ", " +
           caso(N("bi+2", "bj+1"), N("bi+1", "bj+2")) + ", " + caso(N("bi+1", "bj+1"), N("bi", "bj+1")) +
           ", 0, 0, 0 FROM c;";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    shelltest::isolateSettings();
    shelltest::ScratchDir scratch;
    const QString file = scratch.path(QStringLiteral("projeto.mdb"));
    shelltest::copyTemplate(file);
    const int m = 500, n = 200;
    shelltest::execRaw(
        file, QStringLiteral("BEGIN; INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%1/');"
                             "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (1, 1, 'grande');"
                             "INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULORODADAMH, "
                             "MDHTEMPOINICIALSIMULACAO, MDHTEMPOFINALSIMULACAO, MDHPASSOTEMPOSIMULACAO) VALUES "
                             "(12, 1, 1, 'mh', 0, 3600, 60);"
                             "INSERT INTO VENTO (VENID, MDHID, VENTIPODISTGERAL, VENTIPODISTESPECIFICO, "
                             "VENTIPODIRECAOGERAL, VENTIPODIRECAOESPECIFICO, VENDISTMINIMA, VENPOTENCIA, "
                             "VENPARAMETROCWGERAL, VENPARAMETROCWESPECIFICO) VALUES (50, 12, 13, 14, 1, 1, 1, 2, 1, 1);"
                             "INSERT INTO ESTACAOVENTO (EVHID, VENID, EVHESTACAO, EVHCOORDX, EVHCOORDY, EVHANGULO, "
                             "EVHINTENSIDADE) VALUES (1, 50, 'a', 0, 0, 90, 5), (2, 50, 'b', 10000, 0, 180, 8), "
                             "(3, 50, 'c', 5000, 4000, 270, 3);")
                      .arg(scratch.path()) +
                  sqlMalha(m, n) + QStringLiteral("COMMIT;"));
    // Station fields are spread by the utility engine's inverse distance.
    corvane::EngineBindings e;
    e.marquel.ESTEMNOS = &::ESTEMNOS;
    setModelEngines(&e);
    shelltest::Recorder rec;
    auto module = shelltest::openModule(file, rec);
    const TFabricaMapaVento fabrica = FabricaMapaVentoHidro();
    TDadosMapaVento d;
    const double tModelo = bench::bestOf(3, [&] { d = fabrica(12, 0); });
    TCampoVento c;
    const double tCampo = bench::bestOf(3, [&] { c = CampoVentoElementos(d, 1); });
    const QString tabela = QDir(scratch.path()).filePath(QStringLiteral("Vetor.TXT"));
    const double tTabela = bench::bestOf(3, [&] { EscreveTabelaVento(tabela, c); });
    std::printf(
        "wind map: %d elements, %zu nodes; model build and node winds %.3f s, element vectors %.3f s "
        "(%.1f ns per element), vector table %.3f s (%.2f us per line); speeds %.3f to %.3f m/s\n",
        d.numElementos, d.x.size(), tModelo, tCampo, tCampo / d.numElementos * 1e9, tTabela,
        tTabela / d.numElementos * 1e6, c.minimo, c.maximo);
    module.reset();
    setModelEngines(nullptr);
    return c.vetores.size() == 200000u ? 0 : 1;
}
