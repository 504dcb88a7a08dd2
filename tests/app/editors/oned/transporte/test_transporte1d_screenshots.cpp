// Pictures of the 1D transport window of a water-quality model with stored
// results: its parameter, kinetic, boundary, initial-condition and result
// pages ("transporte1d_parametros.png", "transporte1d_cinetica.png",
// "transporte1d_fronteira.png", "transporte1d_condicoes.png",
// "transporte1d_resultados.png" in the test's folder). Runs offscreen and
// under Xvfb.
#include "Transporte1DFixture.h"

#include "ErrosExecucao.h"
#include "ResultDataSource.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"

#include <QImage>

namespace {

using transp1dtest::Transporte1DWindow;

TEST_F(Transporte1DWindow, PagesWithResults)
{
    abre(1);
    novoModelo(10, QStringLiteral("qualidade"));
    edita("MH1ID", 20);
    edita("MT1TEMPOFINAL", 720.0);
    edita("MT1INTERVALOTEMPO", 60.0);
    edita("MT1INTTEMPORESULTTESP", 180.0);
    // The record is posted before its folder is read and the files are written into it.
    w->tblModelo().Post();
    const QString pasta = DiretorioResultados(campo("MT1DIRETORIO").AsString());
    QDir().mkpath(pasta);
    // Gives files at 0, 180, 360, 540 and 720 s, the five results counted at the end. Whole
    // multiples of 180 are exact in a double, so the last time is not lost to rounding.
    for (double t = 0; t <= 720; t += 180)
        campo1D(pasta + NomeArquivoResultado(QStringLiteral("MQU"), t));
    exec(QStringLiteral("INSERT INTO ESTACAOSORVEL (EQ1ID, SE1ID, MT1ID, EQ1NUMERO, EQ1NOME) VALUES (900, 2, %1, 1, "
                        "'A')")
             .arg(w->IdModelo()));
    edita("MT1ESTADOEXECUCAO", QStringLiteral("OK"));
    w->tblModelo().Post();
    // A fixed size keeps the pictures comparable from run to run.
    w->resize(900, 680);
    // A failed ASSERT leaves only this lambda, so a missing page fails the test while the
    // remaining pages are still pictured.
    const auto foto = [&](const char* aba, const char* nome) {
        QWidget* pagina = w->abas.aba(QString::fromLatin1(aba));
        ASSERT_TRUE(pagina) << aba;
        MostraPaginasDe(*w, pagina);
        // Lets pending layout and paint events run, so the grab shows the new page rather than the
        // previous one.
        QApplication::processEvents();
        const QImage img = w->grab().toImage();
        EXPECT_FALSE(img.isNull());
        EXPECT_TRUE(img.save(QString::fromLatin1(nome))) << nome;
    };
    foto("tabHidrodinamicos", "transporte1d_parametros.png");
    foto("tabReacoesCineticas", "transporte1d_cinetica.png");
    foto("tabFronteira", "transporte1d_fronteira.png");
    foto("tabCondicoesIniciais", "transporte1d_condicoes.png");
    foto("tabResultados", "transporte1d_resultados.png");
    EXPECT_EQ(w->listaResultados().RecordCount(), 5);
}

} // namespace
