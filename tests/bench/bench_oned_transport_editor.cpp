// The 1D transport window's heavy input edits: the change of a water-quality
// model's mesh between two 5,000-section networks (every per-section row
// removed and made again in one transaction, the pages read again) and the
// import of a 10,000-line boundary series, first as new steps and then onto
// the existing ones; the map points of a time mean over 100 results.
#include "ClientDataSet.h"
#include "FronteiraTransp1D.h"
#include "LinhasTransporte1D.h"
#include "ResultLayouts.h"
#include "ShellTestSupport.h"
#include "StudyFolders.h"
#include "TMalha1D.h"
#include "TdmKqz.h"
#include "TfrmModTransporte1D.h"
#include "ValoresSecoesTransp1D.h"
#include "bench_oned_network.h"
#include "bench_timing.h"

#include <QApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int kSecoes = 5000;

// Mesh `m1did` of kSecoes sections in one reach: the open end first, the
// upstream end last; section ids from `primeiro`.
QString malha(int m1did, int primeiro)
{
    QStringList s;
    s << QStringLiteral(
             "INSERT INTO MALHA1D (M1DID, M1DTITULO, ESTID, M1DFOIVERIFICADA, M1DCONSTANTEDAGRAVIDADE) "
             "VALUES (%1, 'M%1', 1, -1, 9.81)")
             .arg(m1did)
      << QStringLiteral("INSERT INTO SETOR (SETID, SETNOME, M1DID) VALUES (%1, 'TRECHO', %1)").arg(m1did);
    for (int i = 0; i < kSecoes; ++i) {
        const int id = primeiro + i;
        const int tipo = i == 0 ? 1 : i == kSecoes - 1 ? 6 : 2;
        s << QStringLiteral(
                 "INSERT INTO SECAO1D (SE1ID, M1DID, SE1NOME, SE1DISTANCIA, SE1TIPO, SE1MARGEMDIRX, "
                 "SE1MARGEMDIRY, SE1MARGEMESQX, SE1MARGEMESQY) VALUES (%1, %2, 'S%1', %3, %4, %3, 0, %3, "
                 "40)")
                 .arg(id)
                 .arg(m1did)
                 .arg(bench::num(50.0 * i))
                 .arg(tipo);
        if (i > 0)
            s << QStringLiteral("INSERT INTO CONECSECAO1D (DESE1ID, PARASE1ID, M1DID, SETID) VALUES (%1, %2, %3, %3)")
                     .arg(id - 1)
                     .arg(id)
                     .arg(m1did);
    }
    return s.join(QStringLiteral(";\n"));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("11.2.0"));
    shelltest::isolateSettings();
    shelltest::ScratchDir scratch;
    const QString file = scratch.path(QStringLiteral("projeto.mdb"));
    shelltest::copyTemplate(file);
    shelltest::execRaw(
        file,
        QStringLiteral("BEGIN;") +
            QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%1/');").arg(scratch.path()) +
            malha(10, 100000) + QStringLiteral(";\n") + malha(20, 200000) +
            QStringLiteral(";\nINSERT INTO MODTRANSP1D (MT1ID, MT1TITULO, ESTID, M1DID, "
                           "MT1TIPOMODELO, MT1ESTADOEXECUCAO, MT1DIRETORIO) VALUES (7, 'QA', 1, "
                           "10, 3, 'NT', 'SORVEL7');COMMIT;"));
    shelltest::Recorder rec;
    auto module = shelltest::openModule(file, rec);
    module->SetEstudoID(1);
    LancaLinhasTransporte1D(ProjectConnection(), 7, 10, 3);

    int destino = 20;
    {
        TfrmModTransporte1D w;
        w.tipoModelo = 3;
        w.pergunta = [](const QString&) { return true; };
        w.mensagem = [](const QString& t, TMsgDlgType) { std::printf("message: %s\n", qPrintable(t)); };
        w.show();
        bool ok = true;
        const double troca = bench::bestOf(3, [&] {
            ok = ok && w.aceitaMalha(destino);
            w.tblModelo().Post();
            destino = destino == 20 ? 10 : 20;
        });
        std::printf("mesh change of a kind-3 model on %d sections (rows made again): %.3f s%s\n", kSecoes, troca,
                    ok ? "" : " (refused)");
        w.close();
    }

    // 10,000 lines onto the upstream section's salinity series: new steps,
    // then the same file onto the existing steps.
    QStringList linhas{QStringLiteral("# passo valor")};
    for (int k = 1; k <= 10000; ++k)
        linhas << QStringLiteral("%1\t%2").arg(k).arg(bench::num(30 + 0.001 * k));
    // The upstream end of the mesh the model was left on.
    const int montante = (destino == 20 ? 100000 : 200000) + kSecoes - 1;
    int erro = 0;
    const double novos = bench::bestOf(1, [&] {
        erro += ImportaValoresFronteiraTransp1D(ProjectConnection(), linhas, 7, montante, TFronteiraTransp1D::Montante,
                                                QStringLiteral("CFVVALOR"))
                    .linhaErro;
    });
    const double existentes = bench::bestOf(3, [&] {
        erro += ImportaValoresFronteiraTransp1D(ProjectConnection(), linhas, 7, montante, TFronteiraTransp1D::Montante,
                                                QStringLiteral("CFVVALOR"))
                    .linhaErro;
    });
    std::printf("boundary import of 10000 lines: %.3f s as new steps, %.3f s onto existing steps%s\n", novos,
                existentes, erro ? " (a line failed)" : "");

    // The map points of a time mean over 100 spatial results of the 5,000
    // sections (each file read once, its sections found through a map).
    const QString pasta = scratch.path(QStringLiteral("Resultados/SORVEL7"));
    QDir().mkpath(pasta);
    const int primeiro = 100000;
    for (int k = 0; k < 100; ++k) {
        corvane::ClientDataSet ds;
        CriaArquivoResultado(ds, CamposQualidade1D(false, {}));
        ds.appendRows(kSecoes);
        for (int i = 0; i < kSecoes; ++i) {
            ds.setStringAt(static_cast<std::size_t>(i), 0, QStringLiteral("S%1").arg(primeiro + i));
            ds.setFloatAt(static_cast<std::size_t>(i), 1, 0.001 * (i + k));
        }
        ds.saveToFile(QDir(pasta).filePath(NomeArquivoResultado(QStringLiteral("MQU"), 60.0 * k)));
    }
    const TMalha1D rede(10);
    TExtracaoSecoes1D e;
    e.pasta = pasta;
    e.arquivo = scratch.path(QStringLiteral("CONC.TXT"));
    e.tInicial = 0;
    e.tFinal = 60.0 * 99;
    e.passo = 60;
    e.media = true;
    e.texto = true;
    const double media = bench::bestOf(3, [&] { ExtraiValoresSecoes(rede.secao(), e); });
    std::printf("map points of a mean over 100 files of %d sections: %.3f s\n", kSecoes, media);
    return 0;
}
