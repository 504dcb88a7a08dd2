// A layered bed of two classes that continues an earlier run (a carried
// class change at every node) with a morphological factor of 10, run from
// its window on the real bed engine: the depth change that the window's
// spatial reader and the other editors' reader give at each stored time is
// the engine's own HCORR of the step that ended there, node by node: the
// carried change counts once, only the change since is scaled, and the
// fixed-bed nodes of the upstream boundary stay at 0.
#include "SedimentFixture.h"

#include "DialogoExecucaoSed.h"
#include "EditorFixture.h"
#include "ShellState.h"
#include "TModSed.h"
#include "TResultModSed.h"
#include "TfrmModeloSedimentos.h"
#include "Tolvik.h"

#include <QApplication>
#include <QDeadlineTimer>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The engine's depth change after each step, by the step's end time.
std::map<double, std::vector<double>> hcorrDoMotor;

void SEDICAMADAEspiao(CORVANE_PARAMS(TOLVIK_SEDICAMADA_ARGS))
{
    ::SEDICAMADA(CORVANE_ARG_NAMES(TOLVIK_SEDICAMADA_ARGS));
    hcorrDoMotor[TEMPO].assign(HCORR, HCORR + NN);
}

class ContinuacaoRealSed : public sedtest::SedimentFixture {
protected:
    static constexpr double kFam = 10;
    void SetUp() override
    {
        SedimentFixture::SetUp();
        QCoreApplication::setApplicationVersion(QStringLiteral("11.2.0"));
        hcorrDoMotor.clear();
        tabelas = tolvik.tables;
        tabelas.tolvik.SEDIUNICO = &::SEDIUNICO;
        tabelas.tolvik.SEDICAMADA = &SEDICAMADAEspiao;
        tabelas.tolvik.LIBMEMMSM = &::LIBMEMMSM;
        tabelas.tolvik.LIBMEMMS = &::LIBMEMMS;
        setModelEngines(&tabelas);
        RegistraTModSed();
    }
    void TearDown() override
    {
        w.reset();
        setModelEngines(nullptr);
        QCoreApplication::setApplicationVersion(QString());
        SedimentFixture::TearDown();
    }
    QString estado()
    {
        TADOQueryZv q(&ProjectConnection(),
                      QStringLiteral("SELECT MSDESTADOEXECUCAO FROM MODELOSEDIMENTO WHERE MSDID=1"));
        q.Open();
        return q.Fields(0).AsString();
    }
    // The carried change of class 11 and 12 at node n (m, positive when
    // deposited): erosion of the first class, deposition of the second,
    // varying along the mesh so that no two nodes carry the same.
    static double carregada(int n, int classe) { return classe == 11 ? -0.002 * n : 0.0005 * n; }
    corvane::EngineBindings tabelas;
    std::unique_ptr<TfrmModeloSedimentos> w;
};

TEST_F(ContinuacaoRealSed, ReadersGiveTheEnginesDepthChangeOfAContinuedRunWithFactorTen)
{
    escreveTudoSed({{"MSDTIPOMODELO", "0"},
                    {"MSDCOMCONDCONTINUACAO", "1"},
                    {"MSDFATORACELERACAOMORFOLOGICA", "10"},
                    {"MSDESTADOEXECUCAO", "'NT'"},
                    {"MSDTITULO", "'canal'"}},
                   2);
    QStringList v;
    for (int n = 1; n <= numNos(); ++n)
        v << QStringLiteral("(1,1,%1,11,%2,0.5),(1,1,%1,12,%3,0.5)").arg(n).arg(carregada(n, 11)).arg(carregada(n, 12));
    exec(QStringLiteral("INSERT INTO CONDCONTINUAMODSED (MSDID,MALID,NONUMERO,CLSID,CCSALTURAERODIDA,CCSPERCENTAGEM) "
                        "VALUES ") +
         v.join(','));
    open();
    module->SetEstudoID(1);
    setDiretorioBase(base());
    editortest::Caixas caixas;
    w = std::make_unique<TfrmModeloSedimentos>();
    w->show();
    ASSERT_TRUE(w->tblModelo().Locate(QStringLiteral("MSDID"), {1}));
    w->btnVerificarClick();
    ASSERT_EQ(estado(), QStringLiteral("VE")) << caixas.textos.join(" | ").toStdString();
    w->executaDialogo = [](TDialogoExecucaoSed& d) { return d.aoComecar(); };
    w->btnExecutaClick();
    const QDeadlineTimer prazo(120000);
    while (estado() == QLatin1String("EX") && !prazo.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(estado(), QStringLiteral("OK")) << caixas.textos.join(" | ").toStdString();

    TResultModSed leitor(1, 1);
    bool moveu = false;
    for (const double t : {120.0, 360.0, 600.0}) {
        SCOPED_TRACE(t);
        ASSERT_TRUE(hcorrDoMotor.count(t)) << "no step ended at " << t;
        const std::vector<double>& motor = hcorrDoMotor[t];
        ASSERT_EQ(motor.size(), static_cast<std::size_t>(numNos()));
        const TResultadoEspacialMS janela = w->LeResultadoEspacial(QString::number(t));
        std::vector<double> outros;
        leitor.NoTempo(t, outros);
        ASSERT_EQ(janela.dh.size(), motor.size());
        ASSERT_EQ(outros.size(), motor.size());
        // The engine rounds a change below 4e-6 m to 0; the readers do not.
        constexpr double tol = 5e-6;
        for (std::size_t i = 0; i < motor.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            EXPECT_NEAR(janela.dh[i], motor[i], tol) << "window reader, node " << n;
            EXPECT_NEAR(outros[i], motor[i], tol) << "other editors' reader, node " << n;
            // The carried change unscaled: the run's own change is what the
            // engine added to it, so a reading that scales the whole sum
            // lands far from it wherever something is carried.
            const double s = carregada(n, 11) + carregada(n, 12);
            double soma = 0;
            for (std::size_t c = 0; c < 2; ++c)
                soma += janela.DSEm[i * 2 + c];
            moveu = moveu || std::abs(soma - s) > 1e-6;
        }
    }
    EXPECT_TRUE(moveu) << "the run moved no sediment: the factor was never put to the test";
}

} // namespace
