// A rebuilding mesh change of a water-quality model between two meshes of
// 200,000 nodes (400 x 500 grids, 1,796 boundary nodes each): the old rows
// deleted and the default land, open, initial-condition and infiltration
// rows of the new mesh made, in one transaction, best of three (the model
// going back and forth). Target: 3 s.
#include "LinhasIniciaisTransporte.h"
#include "ShellState.h"
#include "ShellTestSupport.h"
#include "TADOQueryZv.h"
#include "TrocaMalhaTransporte.h"
#include "bench_timing.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>

namespace {

// Times the switch of one transport model between two equally large meshes, rows included. Both
// meshes and the model's starting rows are stored before the clock starts. Each run then asks for
// the mesh the model is not on, and the record held in memory follows the database only when the
// change was applied. That makes the runs depend on each other: each starts from the state the
// previous one left.
constexpr int kNx = 400, kNy = 500;

// The nodes and boundary of mesh `malid` in one transaction of plain statements.
void montaMalha(const QString& arquivo, int malid)
{
    QStringList sql = {QStringLiteral("BEGIN")};
    // Starts again for each mesh, so both have boundary positions 1 to 1,796.
    int pos = 0;
    for (int j = 0; j < kNy; ++j) {
        QStringList nos, fronteira;
        for (int i = 0; i < kNx; ++i) {
            const int n = j * kNx + i + 1;
            nos << QStringLiteral("(%1,%2,%3,%4,5)").arg(malid).arg(n).arg(i * 10).arg(j * 10);
            // Only the outer ring of the grid is boundary. The contour id is the mesh id, written
            // by the repeated first placeholder, and must match the CONTORNO rows inserted in
            // main. The last column becomes AB, the rest of the ring TE.
            if (i == 0 || i == kNx - 1 || j == 0 || j == kNy - 1)
                fronteira << QStringLiteral("(%1,%1,%2,'%3',%4,%4)")
                                 .arg(malid)
                                 .arg(n)
                                 .arg(i == kNx - 1 ? "AB" : "TE")
                                 .arg(++pos);
        }
        // One INSERT carries a whole grid row of 400 nodes, so a mesh takes 500 node statements
        // rather than 200,000.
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
    QCoreApplication app(argc, argv);
    shelltest::isolateSettings();
    shelltest::ScratchDir scratch;
    const QString arquivo = scratch.path(QStringLiteral("projeto.mdb"));
    const QString base = scratch.path(QStringLiteral("estudo")) + QLatin1Char('/');
    // The folder name ends in MQA9, the same directory name that the model row and the structure
    // passed to the mesh change carry.
    QDir().mkpath(base + QStringLiteral("Resultados/MQA9"));
    shelltest::copyTemplate(arquivo);
    shelltest::execRaw(arquivo,
                       QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%1'); "
                                      "INSERT INTO MALHA (MALID, MALNOME) VALUES (1, 'um'), (2, 'dois'); "
                                      "INSERT INTO CONTORNO (CONID, MALID) VALUES (1, 1), (2, 2); "
                                      "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MT2TIPOMODELO, MT2TITULO, "
                                      "MT2DIRETORIO, MT2ESTADOEXECUCAO) VALUES (9, 1, 1, 1, 'qa', 'MQA9', 'NT')")
                           .arg(base));
    montaMalha(arquivo, 1);
    montaMalha(arquivo, 2);
    shelltest::Recorder rec;
    auto modulo = shelltest::openModule(arquivo, rec);
    modulo->SetEstudoID(1);
    setDiretorioBase(base);
    // Gives model 9 its default rows on mesh 1, so that the first timed change already has old
    // rows to delete, like the later ones.
    CriaLinhasIniciais(ProjectConnection(), 1, 9, 1);

    // Mirrors the model row inserted above and has to agree with it, since the mesh change is told
    // the current state through this structure.
    TModeloTrocaMalha m{9, 1, 1, QStringLiteral("MQA9")};
    // The meshes are compatible: No keeps nothing, Yes rebuilds.
    int pergunta = 0;
    // The counter is raised before the test: the first question gives 1 and is answered No, the
    // second gives 2 and is answered Yes.
    const auto confirma = [&pergunta](const QString&) { return ++pergunta % 2 == 0; };
    const double t = bench::bestOf(3, [&] {
        // Picks the other mesh, so three applied changes go 1 to 2, 2 to 1 and 1 to 2, and the
        // model ends on mesh 2.
        const int nova = m.malid == 1 ? 2 : 1;
        // Each run has to begin with the No answer, whatever number of questions the previous run
        // asked.
        pergunta = 0;
        if (AlteraMalhaTransporte(ProjectConnection(), m, nova, confirma).aplicada)
            m.malid = nova;
    });
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT COUNT(*) FROM CONDICAOINICIAL2DH WHERE MT2ID = 9 AND MALID = :MALID"));
    // Counts on the mesh the model ended on, so the printed number is that of the rows made by the
    // last applied change.
    q.SetParam(QStringLiteral("MALID"), m.malid);
    q.Open();
    std::printf("rebuilding mesh change on %d nodes (%d initial-condition rows): %.3f s (target 3 s)\n", kNx * kNy,
                q.Fields(0).AsInteger(), t);
    return 0;
}
