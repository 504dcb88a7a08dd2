// The 1D hydrodynamic window's result readers on large runs: the result-time
// list over 5,000 stored M1D files, and the station worksheet of 20 stations
// of 10,000 rows each on the 2,000-section benchmark network.
#include "ClientDataSet.h"
#include "LinhasModelo1D.h"
#include "ResultLayouts.h"
#include "ResultadosPradun.h"
#include "ShellTestSupport.h"
#include "StudyFolders.h"
#include "TMalha1D.h"
#include "TdmKqz.h"
#include "bench_oned_network.h"
#include "bench_timing.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <vector>

// Sets up a scratch project holding the benchmark network, then fills one result folder with two
// kinds of input and times a reader on each. The empty spatial files feed the result-time count,
// and the station tables feed the worksheet export. The mesh is read from the open project module,
// so the database steps come first.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    shelltest::isolateSettings();
    shelltest::ScratchDir scratch;
    const QString file = scratch.path(QStringLiteral("projeto.mdb"));
    shelltest::copyTemplate(file);
    // One transaction wraps the thousands of inserts, so they are committed once. The base
    // directory gets a trailing slash here.
    shelltest::execRaw(file, QStringLiteral("BEGIN;") +
                                 bench::rede().replace(QStringLiteral("%BASE%"), scratch.path() + QLatin1Char('/')) +
                                 QStringLiteral(";COMMIT;"));
    shelltest::Recorder rec;
    auto module = shelltest::openModule(file, rec);

    // 5,000 spatial results every 30 s (their presence is what is counted).
    const QString pasta = scratch.path(QStringLiteral("Resultados/rio"));
    QDir().mkpath(pasta);
    // Opening for writing is enough to create each empty file. The last name carries time 30 *
    // 4999 = 149970, the upper end given to the count below.
    for (int i = 0; i < 5000; ++i) {
        QFile f(QDir(pasta).filePath(NomeArquivoResultado(PrefixoResultado::Hidro1D, 30.0 * i)));
        f.open(QIODevice::WriteOnly);
    }
    int n = 0;
    const double lista = bench::bestOf(3, [&] { n = ContaResultados1D(pasta, 0, 30.0 * 4999, 30, 30); });
    std::printf("result list over 5000 M1D files: %d times in %.1f ms\n", n, lista * 1000);

    // 20 stations of 10,000 rows.
    std::vector<TEstacaoSerie1D> estacoes;
    for (int e = 1; e <= 20; ++e) {
        corvane::ClientDataSet ds;
        for (const char* c : {"TEMPO", "ELEVACAO", "VELOCIDADE", "VAZAO", "RAIOHIDRAULICO", "AREA"})
            ds.addFieldDef(QString::fromLatin1(c), corvane::FieldType::Double);
        ds.createDataSet();
        ds.setLogChanges(false);
        for (int r = 0; r < 10000; ++r) {
            ds.append();
            ds.fieldByName(QStringLiteral("TEMPO")).setAsFloat(30000.0 * r);
            ds.fieldByName(QStringLiteral("ELEVACAO")).setAsFloat(1 + 0.001 * r);
            ds.fieldByName(QStringLiteral("VELOCIDADE")).setAsFloat(0.5);
            ds.fieldByName(QStringLiteral("VAZAO")).setAsFloat(20);
            ds.fieldByName(QStringLiteral("RAIOHIDRAULICO")).setAsFloat(2);
            ds.fieldByName(QStringLiteral("AREA")).setAsFloat(40);
            ds.post();
        }
        // The station number is padded to five digits, so station 7 is stored as E1D00007.CDS.
        ds.saveToFile(QDir(pasta).filePath(QStringLiteral("E1D%1.CDS").arg(e, 5, 10, QLatin1Char('0'))));
        // The third value runs from 100 to 2000, which stays within the section ids 1 to 2000 of
        // the network.
        estacoes.push_back({QStringLiteral("E%1").arg(e), e, 100 * e});
    }
    // Mesh 10 is the one bench::rede() inserts. It is loaded outside the timed call, so its cost
    // is not in the worksheet figure.
    TMalha1D malha(10);
    const QString planilha = scratch.path(QStringLiteral("ESTACOES1D.TXT"));
    const double folha = bench::bestOf(
        3, [&] { GravaSerieEstacoes(planilha, estacoes, true, pasta, malha.secao(), 1025, 9.81, 46023); });
    std::printf("station worksheet of 20 stations x 10000 rows: %.1f ms (%lld bytes)\n", folha * 1000,
                static_cast<long long>(QFileInfo(planilha).size()));
    return 0;
}
