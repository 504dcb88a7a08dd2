// Inputs of the hydrodynamic window at size: the automatic absorption nodes
// of 50 groups (a file of automatic groups) on meshes of 50,000 to 200,000
// nodes, in time per group and node, with the mesh loaded once; and the
// viscosity import of 200,000 lines in one transaction, in rows per second
// against plain prepared inserts of the same rows.
#include "GruposAbsorcao.h"
#include "ShellTestSupport.h"
#include "SqliteStatement.h"
#include "TdmKqz.h"
#include "ViscosidadeHidro.h"
#include "bench_timing.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Declared here because absorcao calls it before its definition; the later unnamed namespace is
// the same one within this source.
int ValorNos();

// 50 automatic groups, each a strip across a mesh of nx × ny nodes 10 m apart.
QStringList arquivoGrupos(int nx, int ny, int grupos)
{
    // The text has a header, one line per group and a closing line of values: 52 lines for 50
    // groups. The header holds the group count, a 1, then as many zeros and as many ones as there
    // are groups, 102 fields in all.
    QStringList l;
    QString cab = QStringLiteral("%1 1").arg(grupos);
    for (int j = 0; j < grupos; ++j)
        cab += QStringLiteral(" 0");
    for (int j = 0; j < grupos; ++j)
        cab += QStringLiteral(" 1");
    l << cab;
    // Strip width in metres: with 250 columns and 50 groups it is 50 m, or five node columns.
    const double faixa = 10.0 * nx / grupos;
    // Read as width, height and centre, the first strip of a 250 x 200 mesh is 49 m wide around x
    // = 20 and spans -4.5 to 44.5, which takes in columns 0 to 40. The next starts at 45.5. Taking
    // 1 m off the width and 5 m off the centre keeps strip edges between columns, so no node falls
    // into two groups.
    for (int j = 0; j < grupos; ++j)
        l << QStringLiteral("%1 %2 %3 %4 0 1 2 1")
                 .arg(faixa - 1)
                 .arg(10.0 * ny)
                 .arg(faixa * (j + 0.5) - 5)
                 .arg(5.0 * (ny - 1));
    QString valores = QStringLiteral("0");
    for (int j = 0; j < grupos; ++j)
        valores += QStringLiteral(" 0.5");
    l << valores;
    return l;
}

void absorcao(int nx, int ny)
{
    const int n = nx * ny;
    std::vector<double> x(n), y(n);
    // Nodes are numbered row by row, and k / nx is an integer division: with nx = 250, node index
    // 251 lies at (10, 10).
    for (int k = 0; k < n; ++k) {
        x[k] = 10.0 * (k % nx);
        y[k] = 10.0 * (k / nx);
    }
    int cargas = 0;
    bool carregada = false;
    TMalhaAbsorcao malha;
    malha.totalNos = n;
    // Hands out pointers to the local vectors, valid only until absorcao returns. The flag
    // outlives the repetitions, so the count reaches 1 at the first call and stays there.
    malha.coordenadas = [&](const std::vector<double>*& px, const std::vector<double>*& py) {
        if (!carregada) // the window's cache: read once while the mesh stays the same
            ++cargas;
        carregada = true;
        px = &x;
        py = &y;
    };
    const QStringList arquivo = arquivoGrupos(nx, ny, 50);
    TImportacaoUi ui;
    // Answers yes to any question of the import, so the run needs no user.
    ui.confirm = [](const QString&) { return true; };
    bool ok = true;
    const double t = bench::bestOf(3, [&] { ok = ImportaGruposAbsorcao(arquivo, 12, malha, ui) && ok; });
    // Counted after the timing, so the query is not part of t.
    const int guardados = ValorNos();
    std::printf(
        "absorption: 50 groups x %d nodes: %.3f s, %.1f ns per group and node, %d nodes stored, "
        "mesh loads %d%s\n",
        n, t, t / (50.0 * n) * 1e9, guardados, cargas, ok ? "" : " (FAILED)");
}

} // namespace

namespace {
int ValorNos()
{
    // Counts the whole table without a model filter; COUNT yields one row even when the table is
    // empty.
    corvane::SqliteStatement st(ProjectConnection().handle(), QStringLiteral("SELECT COUNT(*) FROM NOSGRUPOABSORCAO"));
    return st.step() ? st.value(0).toInt() : 0;
}

void viscosidade(int linhas)
{
    QStringList arquivo;
    // Viscosities cycle through 1e-6 to 7e-6: element 6 gets 7e-6 and element 7 gets 1e-6 again.
    for (int e = 1; e <= linhas; ++e)
        arquivo << QStringLiteral("%1 %2").arg(e).arg(1e-6 * (e % 7 + 1));
    TImportacaoUi ui;
    ui.confirm = [](const QString&) { return true; };
    bool ok = true;
    const double t = bench::bestOf(3, [&] { ok = ImportaViscosidade(arquivo, 12, 1, ui) && ok; });
    TADOConnectionZV& db = ProjectConnection();
    const double plano = bench::bestOf(3, [&] {
        db.BeginTrans();
        // Clears what the import or the previous repetition stored, so each round inserts the full
        // set into an empty table. The deletion counts towards the plain time.
        corvane::SqliteStatement(db.handle(), QStringLiteral("DELETE FROM VISCOSIDADEMH")).step();
        corvane::SqliteStatement ins(db.handle(), QStringLiteral("INSERT INTO VISCOSIDADEMH (MDHID, MALID, ELENUMERO, "
                                                                 "VISVISCOSIDADE) VALUES (12, 1, ?1, ?2)"));
        for (int e = 1; e <= linhas; ++e) {
            ins.reset();
            ins.bind(1, e);
            ins.bind(2, 1e-6);
            ins.step();
        }
        db.CommitTrans();
    });
    std::printf("viscosity import: %d lines in %.3f s, %.0f rows/s (plain prepared inserts: %.0f rows/s)%s\n", linhas,
                t, linhas / t, linhas / plano, ok ? "" : " (FAILED)");
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    shelltest::isolateSettings();
    shelltest::ScratchDir scratch;
    const QString file = scratch.path(QStringLiteral("projeto.mdb"));
    shelltest::copyTemplate(file);
    const int elementos = 200000;
    QString sql = QStringLiteral(
                      "BEGIN; INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%1/');"
                      "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (1, 1, 'grande');"
                      "INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULORODADAMH) VALUES "
                      "(12, 1, 1, 'mh');"
                      "WITH RECURSIVE e(n) AS (SELECT 1 UNION ALL SELECT n+1 FROM e WHERE n<%2) "
                      "INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1) SELECT 1, n, 1 FROM e; COMMIT;")
                      .arg(scratch.path())
                      .arg(elementos);
    shelltest::execRaw(file, sql);
    shelltest::Recorder rec;
    auto module = shelltest::openModule(file, rec);
    // Meshes of 50,000, 100,000 and 200,000 nodes: a steady time per group and node across them
    // means the cost grows linearly with the mesh.
    for (const auto& [nx, ny] : {std::pair{250, 200}, std::pair{500, 200}, std::pair{500, 400}})
        absorcao(nx, ny);
    viscosidade(elementos);
    return 0;
}
