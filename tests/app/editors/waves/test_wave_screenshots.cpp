// Pictures of the wave windows: the propagation window's grid and
// bathymetry pages, a run in progress, and a result table of each window in
// the result window ("mpo_grades.png", "mpo_batimetria.png",
// "mpo_progresso.png", "mpo_resultado.png", "mgo_parametros.png",
// "mgo_progresso.png", "mgo_resultado.png" in the test's folder). Runs
// offscreen and under Xvfb.
#include "ModelMessages.h"
#include "OndasFixture.h"
#include "PaginaPontosMPO.h"
#include "PaginaResultadosMGO.h"
#include "PaginaResultadosMPO.h"
#include "PlainButtons.h"
#include "ShellState.h"
#include "Swelkin.h"
#include "TSwelkin.h"
#include "TfrmGeracaoOndas.h"
#include "TfrmPropagOndas.h"
#include "TfrmResultado.h"
#include "WindowMessages.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QProgressBar>

namespace {

// Gives both tests one project: propagation model 3 and generation model 5, the ids their
// IdModelo() assertions expect, with the engine tables bound so that a click on btnExecuta can
// start a run.
class WaveScreenshots : public ondastest::ProjetoOndas {
protected:
    void SetUp() override
    {
        // The base step comes first: the lines below copy `engines` and build a path from `base`,
        // neither of which this class sets.
        ProjetoOndas::SetUp();
        // The onda exports of the fixture and the Swelkin library's.
        tabelas = engines;
// SWELKIN_EXPORTS applies LIGA to each name in its list, so every listed export gets its own
// assignment to the field of the same name.
#define LIGA(nome) tabelas.swelkin.nome = &::nome;
        SWELKIN_EXPORTS(LIGA)
#undef LIGA
        setModelEngines(&tabelas);
        RegistraSwelkin();
        setDiretorioRascunho(base + QStringLiteral("Rascunho"));
        QDir().mkpath(DiretorioRascunho());
    }
    void preencheOndas() override
    {
        exec(QString::fromUtf8(
            "INSERT INTO REFDIF (RDFID,RDFTITULO,ESTID,RDFDIRETORIO,RDFESTADOEXECUCAO,RDFNUMDIVXGRADE,RDFNUMDIVYGRADE,"
            "RDFCOMPLTC,RDFCOMPLIO,RDFNUMDIVINTY,RDFPOSICAOXORIGEM,RDFPOSICAOYORIGEM,RDFANGULONORTE,RDFANGULOLTCNORTE,"
            "RDFLINHAINICLTC,RDFLINHAFINALLTC,RDFLINHAINICLIO,RDFLINHAFINALLIO,RDFMETINTPROF,RDFMETINTCOR,"
            "RDFMINXGRADEPROF,RDFMAXXGRADEPROF,RDFMINYGRADEPROF,RDFMAXYGRADEPROF,RDFNUMDIVXGRADEPROF,"
            "RDFNUMDIVYGRADEPROF,RDFNIVELDOMAR,RDFKAP,RDFCOEFAMORTFUNDO,RDFCONSTANTEGRAVIDADE,RDFCOMLAMINADAGUA,"
            "RDFCOMTENSAORADSXX,RDFTIPOCAMPOONDA) VALUES (3,'Praia de declive 1:50',1,'praia','NT',181,5,900,80,1,0,"
            "0,0,0,1,181,1,5,'2','2',-50,950,-50,130,201,37,0,0.78,0.04,9.81,'1','1','1')"));
        // Rows hang together by id: frequency 31 belongs to propagation model 3, and the wave
        // component below belongs to frequency 31.
        exec(
            QStringLiteral("INSERT INTO REFDIFCOMPFREQUENCIA (RCFID,RDFID,RCFFREQUENCIA,RCFNIVELMARE,"
                           "RCFVARIACAODENSIDADE,RCFFATORESPALHAMENTO) VALUES (31,3,8,0,0,1)"));
        exec(QStringLiteral("INSERT INTO REFDIFCOMPONDA (RCFID,RCOAMPLITUDE,RCODIRECAO) VALUES (31,0.1,180)"));
        QStringList pontos;
        // A plane beach falling 1 in 50: depth is 28 at x = -400 and 1 at x = 950. The 28 by 5
        // points span the depth grid of the REFDIF row (x -50 to 950, y -50 to 130) and start
        // further out in x.
        for (int x = -400; x <= 950; x += 50)
            for (int y = -50; y <= 130; y += 45)
                pontos << QStringLiteral("(3,%1,%2,%3)").arg(x).arg(y).arg(20.0 - x / 50.0);
        exec(QStringLiteral("INSERT INTO REFDIFBATIMETRIA (RDFID,RDBCOORDX,RDBCOORDY,RDBPROFUNDIDADE) VALUES ") +
             pontos.join(','));
        // Results every 3600 from 0 to 7200 give three times: 0, 3600 and 7200.
        exec(QStringLiteral(
            "INSERT INTO MODGERACAOONDA (MGOID,MALID,ESTID,MGOESTADOEXECUCAO,MGOFILTROELEV,MGODIRETORIO,MGOPASSOTEMPO,"
            "MGOINTTEMPORESULT,MGOTEMPOINICIAL,MGOTEMPOFINAL,MGOTITULO,MGOVISCCINEMATICAAGUA,"
            "MGOFRONTABERCOMOPISTARESTRITA,MGONIVELMEDIO,MGODELTAPISTA,MGOFOLGA) VALUES (5,1,1,'NT',2,'Ondas5',1,"
            "3600,0,7200,'Vento oeste',1.0E-6,'0',0.5,0.01,0)"));
        exec(
            QStringLiteral("INSERT INTO VENTO (VENID,MGOID,VENTIPODISTGERAL,VENTIPODISTESPECIFICO,VENTIPODIRECAOGERAL,"
                           "VENTIPODIRECAOESPECIFICO,VENINTTEMPOGERAL,VENINTTEMPOESPECIFICO,VENDISTMINIMA,VENPOTENCIA,"
                           "VENINTENSIDADE,VENANGULO,VENPARAMETROCWGERAL,VENPARAMETROCWESPECIFICO) VALUES (7,5,11,0,"
                           "0,0,600,0,0,2,10,0,1,1)"));
    }
    static void foto(QWidget& w, const char* nome)
    {
        // Pending layout and paint events run first, so that the grab shows the page just
        // selected.
        QApplication::processEvents();
        const QImage img = w.grab().toImage();
        // EXPECT rather than ASSERT: a failed picture is reported and the test goes on to the next
        // one. The bare file name resolves against the working directory.
        EXPECT_FALSE(img.isNull());
        EXPECT_TRUE(img.save(QString::fromLatin1(nome))) << nome;
    }
    // A member, not a local of SetUp, because setModelEngines receives its address and the tests
    // run after SetUp has returned.
    corvane::EngineBindings tabelas;
};

TEST_F(WaveScreenshots, PropagationGridsRunAndResultTable)
{
    // Declared before the window, so it is destroyed after it; its texts also explain a failed
    // mostraTabela below.
    editortest::Caixas caixas;
    TfrmPropagOndas w;
    w.resize(1000, 700);
    w.show();
    ASSERT_EQ(w.IdModelo(), 3);
    w.bokModelo->setCurrentWidget(w.pagina(QStringLiteral("tabGrades")));
    foto(w, "mpo_grades.png");
    w.bokModelo->setCurrentWidget(w.pagina(QStringLiteral("tabBatimetria")));
    foto(w, "mpo_batimetria.png");
    // An empty table would still give a valid picture, so the rows read are checked apart.
    EXPECT_GT(w.paginaDe<TPaginaPontosMPO>()->modelo->lidas(), 0);

    // The run on the library, caught at its first progress report.
    bool fotografado = false;
    w.btnExecuta->click();
    ASSERT_TRUE(espera(
        [&] {
            // The flag keeps this to one picture although the condition is evaluated repeatedly.
            // The gauge is tested before the end of the run, so one call can both take the picture
            // and finish the wait.
            if (!fotografado && w.paginaProgresso.gauge->value() > 0) {
                foto(w, "mpo_progresso.png");
                fotografado = true;
            }
            return !w.Executando();
        },
        60000));
    // Fails if the run ended without the gauge ever being seen above 0.
    EXPECT_TRUE(fotografado);
    auto* r = w.paginaDe<TPaginaResultadosMPO>();
    r->lstArquivos->setCurrentRow(0);
    ASSERT_TRUE(r->mostraTabela()) << caixas.textos.join(" | ").toStdString();
    // The window comes from Instancia() and is not created here, so the test hides it and does not
    // delete it.
    TfrmResultado* janela = TfrmResultado::Instancia();
    foto(*janela, "mpo_resultado.png");
    janela->hide();
    w.close();
}

TEST_F(WaveScreenshots, GenerationParametersRunAndResultTable)
{
    editortest::Caixas caixas;
    TfrmGeracaoOndas w;
    w.resize(900, 640);
    w.show();
    ASSERT_EQ(w.IdModelo(), 5);
    foto(w, "mgo_parametros.png");
    // A run in progress as its messages leave it: the second of three steps.
    auto s = std::make_shared<TStatusModelo>();
    // 3600 is the middle one of the times 0, 3600 and 7200 set up in preencheOndas.
    s->tempo = 3600;
    s->msg = QString::fromUtf8("Executando o Modelo de Geração de Ondas");
    // The start message goes before the progress message, as in a run. Sending them by hand fixes
    // what the picture shows, whatever the engine's speed.
    corvane::sendMessage(&w, ModelMessage::InicioGeracaoOndas);
    corvane::sendMessage(&w, ModelMessage::ProgressoGeraOndas, s);
    foto(w, "mgo_progresso.png");
    w.boknavegacao->setCurrentWidget(w.tabEdita);
    w.btnExecuta->click();
    ASSERT_TRUE(espera([&] { return !w.Executando(); }));
    auto* p = w.paginaResultados();
    // Rows count from 0, so this picks the second time in the list.
    p->lstTempos->setCurrentRow(1);
    ASSERT_TRUE(p->mostraTabela());
    TfrmResultado* janela = TfrmResultado::Instancia();
    foto(*janela, "mgo_resultado.png");
    janela->hide();
    w.close();
}

} // namespace
