// The wave-propagation window opening on a model of 100,000 bathymetry
// points (the rows fetched as the grid scrolls), against a plain read of all
// those points; and the text import of those points in one transaction.
#include "ImportaPontosMPO.h"
#include "PaginaPontosMPO.h"
#include "ShellState.h"
#include "ShellTestSupport.h"
#include "TdmKqz.h"
#include "TfrmPropagOndas.h"
#include "bench_timing.h"

#include <QApplication>
#include <QDir>
#include <QTableView>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("11.2.0"));
    shelltest::isolateSettings();
    shelltest::ScratchDir scratch;
    const QString file = scratch.path(QStringLiteral("projeto.mdb"));
    const QString base = scratch.path(QStringLiteral("estudo")) + QLatin1Char('/');
    QDir().mkpath(base + QStringLiteral("Resultados"));
    shelltest::copyTemplate(file);
    shelltest::execRaw(file, QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%1')").arg(base));
    shelltest::execRaw(file, QStringLiteral("INSERT INTO REFDIF (RDFID, RDFTITULO, ESTID, RDFDIRETORIO, "
                                            "RDFESTADOEXECUCAO) VALUES (3, 'Praia', 1, 'praia', 'NT')"));
    const int n = 100000;
    QStringList linhas;
    for (int i = 0; i < n; ++i)
        linhas << QStringLiteral("%1 %2 %3").arg(i % 1000 * 2.5).arg(i / 1000 * 4.0).arg(20.0 - (i % 1000) * 0.01);

    shelltest::Recorder recorder;
    auto module = shelltest::openModule(file, recorder);
    module->SetEstudoID(1);
    setDiretorioBase(base);
    TImportacaoUi ui;
    ui.showError = [](const QString& t) { std::printf("import error: %s\n", qPrintable(t)); };
    const double importa = bench::bestOf(1, [&] { ImportaPontosMPO(PontosMPO::Batimetria, 3, linhas, ui); });
    std::printf("import of %d points: %.3f s\n", n, importa);

    int lidas = 0;
    const double abre = bench::bestOf(3, [&] {
        TfrmPropagOndas janela;
        janela.show();
        auto* p = janela.paginaDe<TPaginaPontosMPO>();
        janela.bokModelo->setCurrentWidget(janela.pagina(QStringLiteral("tabBatimetria")));
        QCoreApplication::processEvents();
        lidas = p->modelo->lidas();
        janela.close();
    });
    std::printf("window opened on %d points (bathymetry page shown, %d rows read): %.3f s (limit 1 s)\n", n, lidas,
                abre);
    const double tudo = bench::bestOf(3, [&] {
        TModeloPontosMPO m(PontosMPO::Batimetria);
        m.recarrega(3);
        while (m.canFetchMore({}))
            m.fetchMore({});
    });
    std::printf("every point read page by page: %.3f s\n", tudo);
    return abre < 1.0 ? 0 : 1;
}
