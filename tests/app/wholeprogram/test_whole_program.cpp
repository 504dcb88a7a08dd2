// The program run whole on the real engines and the real model classes: a
// mesh imported through the mesh form, a hydrodynamic model carrying a
// non-cohesive sediment model and a water-quality model run through its
// worker thread, and then what the user looks at: the result field of the
// last time with the bed change in its depths, the station series the
// rebuild writes for the sediment model, and the bad boundary nodes of a
// verification shown in the hydrodynamic window.
#include "EstudoCompleto.h"

#include "CalculaCampos.h"
#include "ClientDataSet.h"
#include "FonteReconstrucaoBase.h"
#include "PaginaCamposResultado.h"
#include "PaginaFronteira.h"
#include "ReconstroiEstacoes.h"
#include "RunSupport.h"
#include "StudyFolders.h"
#include "TExecMH.h"
#include "TfrmModeloHidrodinamico.h"

#include <QFile>

#include <algorithm>

namespace programatest {
namespace {

class ProgramaCompleto : public EstudoCompleto {
protected:
    void SetUp() override
    {
        EstudoCompleto::SetUp();
        escreveHidro();
        escreveSedimento();
        escreveQualidade();
        reabre();
    }

    // Builds, verifies and runs model 1 in its worker thread as the window's
    // run button does; waits for the thread's end.
    void executa(QObject* janela)
    {
        TExecMH thread;
        ASSERT_TRUE(thread.CriaMH(janela, 1, 0, true, false, true, std::nullopt, std::nullopt, 0, 0, 0))
            << erros().toStdString();
        thread.Configura(false, parametros());
        thread.start();
        ASSERT_TRUE(modeltest::waitFor([&] { return thread.isFinished(); }, 240000));
        QCoreApplication::processEvents();
    }
    static TParamExecucaoMH parametros()
    {
        TParamExecucaoMH p = hidrotest::ParametrosSolverDireto();
        p.TolConvergenciaMQA = 1e-8;
        p.TolPermanenciaMQA = 1e-8;
        p.ntermosMQA = 10;
        return p;
    }
    QString erros() const
    {
        QStringList e;
        for (const auto& r : janela.received)
            if (r.number == ModelMessage::Erro || r.number == 1026 || r.number == 1027 || r.number == 1035 ||
                (r.number == ModelMessage::FimVerificacao && r.lParam != 0))
                e << QStringLiteral("%1 (%2, %3): %4").arg(r.number).arg(r.wParam).arg(r.lParam).arg(r.status.msg);
        return e.join(QStringLiteral(" | "));
    }
    int conta(int numero) const
    {
        return int(std::count_if(janela.received.begin(), janela.received.end(),
                                 [numero](const modeltest::Received& r) { return r.number == numero; }));
    }

    // Column `coluna` of a result file of model folder `pasta`, per stored row.
    std::vector<double> coluna(const QString& pasta, const QString& prefixo, double t, const char* nome) const
    {
        corvane::ClientDataSet ds;
        ds.loadFromFile(resultados(pasta) + QLatin1Char('/') + NomeArquivoResultado(prefixo, t));
        const int c = ds.fieldIndex(QString::fromLatin1(nome));
        EXPECT_GE(c, 0) << nome;
        std::vector<double> v;
        for (std::size_t r = 0; c >= 0 && r < ds.rowCount(); ++r)
            v.push_back(ds.floatAt(r, c));
        return v;
    }

    modeltest::RecordingWindow janela;
};

// The run ends (1025) without an error; the hydrodynamic, sediment and
// quality result files of the last time hold one row per imported node; the
// flood current moved the sand and the salt into the channel.
TEST_F(ProgramaCompleto, TheCoupledRunWritesEveryModelsResults)
{
    EXPECT_TRUE(renumerada) << "the importer kept the file's numbers: nothing tells the lookup from them";
    executa(&janela);
    EXPECT_EQ(erros(), QString());
    ASSERT_FALSE(janela.received.empty());
    EXPECT_EQ(janela.received.back().number, 1025);
    EXPECT_EQ(conta(1025), 1);

    const std::vector<double> eta = coluna(QStringLiteral("hidro"), QStringLiteral("M"), tempoFinal, "ELEVACAO");
    ASSERT_EQ(int(eta.size()), numNos());
    EXPECT_NEAR(eta[no(0, ny) - 1], subida, 0.02) << "the mouth follows its series";
    EXPECT_GT(eta[no(ni() - 1, ny) - 1], 0.2) << "the flood reached the closed end";

    const std::vector<double> fundo = coluna(QStringLiteral("sed"), QStringLiteral("MSD"), tempoFinal, "HCORR_AW");
    ASSERT_EQ(int(fundo.size()), numNos());
    double maior = 0;
    for (double d : fundo)
        maior = std::max(maior, std::abs(d));
    EXPECT_GT(maior, 1e-6) << "the bed did not change";

    const std::vector<double> sal =
        coluna(QStringLiteral("qualidade"), QStringLiteral("CON"), tempoFinal, "CONC_SALINIDADE");
    ASSERT_EQ(int(sal.size()), numNos());

    EXPECT_NEAR(sal[no(0, ny) - 1], 35, 0.5);
    EXPECT_LT(sal[no(ni() - 1, ny) - 1], 1);
}

} // namespace
} // namespace programatest
