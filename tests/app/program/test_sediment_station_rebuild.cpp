// The station rebuild of a non-cohesive sediment model through the services
// the program installs at start-up: the sediment model built from the base
// gives the rebuild its classes, initial layer thicknesses, erosion limits
// and morphological factor, and a station without a series gets the model's
// own station layout.
#include "SedimentFixture.h"

#include "ClientDataSet.h"
#include "FonteReconstrucaoBase.h"
#include "ProgramServices.h"
#include "ReconstroiEstacoes.h"
#include "ShellState.h"
#include "TfrmResconstroiResultTemporais.h"

#include <QDir>
#include <QFile>

namespace {

class SedimentStationRebuild : public sedtest::SedimentFixture {
protected:
    void SetUp() override
    {
        SedimentFixture::SetUp();
        DefineModeloSedimentoReconstrucao({});
        corvane::installModelServices();
        setDiretorioBase(base()); // the open study's folder
    }
    void TearDown() override
    {
        setDiretorioBase(QString());
        DefineModeloSedimentoReconstrucao({});
        SedimentFixture::TearDown();
    }

    // Layered model of two classes continuing from eroded heights of 0.3 m
    // (class 1) and 0.2 m (class 2) at every node, morphological factor 2,
    // erosion limit 0.5 m but -0.4 m at node 4; stations 1 at node 2 and 2
    // at node 4.
    void escreveModeloEmCamadas()
    {
        escreveTudoSed({{"MSDTIPOMODELO", "0"},
                        {"MSDFATORACELERACAOMORFOLOGICA", "2"},
                        {"MSDCOMCONDCONTINUACAO", "1"},
                        {"MSDTITULO", "'camadas'"}},
                       2);
        QStringList v;
        for (int n = 1; n <= numNos(); ++n)
            v << QStringLiteral("(1,1,%1,11,0.3,60),(1,1,%1,12,0.2,40)").arg(n);
        exec(QStringLiteral("INSERT INTO CONDCONTINUAMODSED (MSDID,MALID,NONUMERO,CLSID,CCSALTURAERODIDA,"
                            "CCSPERCENTAGEM) VALUES ") +
             v.join(','));
        exec(QStringLiteral("UPDATE LIMITEEROSAOSED SET LESLIMITE=-0.4 WHERE NONUMERO=4"));
        exec(
            QStringLiteral("INSERT INTO ESTACAOMODSED (EMSID,MSDID,EMSNOME,NONUMERO,EMSELEMENTO,EMSCOORDENADAX,"
                           "EMSCOORDENADAY,EMSNUMERO) VALUES (7,1,'a',2,0,0,0,1),(8,1,'b',4,0,0,0,2)"));
    }

    // MSD files every 120 s up to 600 s: per class the x and y discharges
    // (class c at node n: 10 c + n and -(10 c + n)), the eroded thickness
    // 0.25 m (class 1) and 0.15 m (class 2), and the fraction.
    void escreveResultadosEmCamadas()
    {
        const TCamposArquivo campos = modeltest::doubleColumns(
            {"QSRX_AW_1", "QSRY_AW_1", "DSEm__1", "Em__1", "QSRX_AW_2", "QSRY_AW_2", "DSEm__2", "Em__2"});
        std::vector<std::vector<double>> linhas;
        for (int n = 1; n <= numNos(); ++n)
            linhas.push_back({10.0 + n, -(10.0 + n), 0.25, 50, 20.0 + n, -(20.0 + n), 0.15, 50});
        for (double t = 0; t <= 600; t += 120)
            modeltest::writeResultFile(pastaSed(), QStringLiteral("MSD"), t, campos, linhas);
    }

    // The rebuild as the window's button runs it, on the installed services.
    TResultadoReconstrucao reconstroi(double tIni, double tFim)
    {
        const TFonteReconstrucao fonte = FonteReconstrucaoBaseDeDados();
        const auto modelos = fonte.modelos(trSedimentoNaoCoesivo, 1);
        EXPECT_EQ(modelos.size(), 1u);
        if (modelos.empty())
            return TResultadoReconstrucao::Interrompida;
        TServicosReconstrucao s = fonte.servicos(modelos.front());
        s.configura = [](int) {};
        s.passo = [](const QString&) {};
        s.cancelado = [] { return false; };
        s.erro = [this](const QString& texto) { erros << texto; };
        return ReconstroiEstacoes(modelos.front().modelo, fonte.estacoes(trSedimentoNaoCoesivo, 1), tIni, tFim, s);
    }

    void leSerie(int numero, corvane::ClientDataSet& d) const
    {
        d.loadFromFile(QDir(pastaSed()).filePath(NomeArquivoSerieEstacao(QStringLiteral("EMS"), numero)));
    }

    QStringList erros;
};

QStringList nomesDosCampos(corvane::ClientDataSet& d)
{
    QStringList nomes;
    for (int i = 0; i < d.fieldCount(); ++i)
        nomes << d.field(i).fieldName();
    return nomes;
}

// New series for both stations: the model's EMS layout, the discharges of
// the station's node, and the bed change min(-(S0 + F (S1 - S0)), L) from
// the model's initial heights S0 = 0.5, the eroded ones S1 = 0.4, its
// factor F = 2 and its node's limit L.
TEST_F(SedimentStationRebuild, NewSeriesTakeTheModelsLayoutAndBedData)
{
    escreveModeloEmCamadas();
    escreveResultadosEmCamadas();
    open();
    ASSERT_EQ(reconstroi(0, 600), TResultadoReconstrucao::Concluida) << erros.join(" | ").toStdString();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(" | ").toStdString();

    const struct {
        int numero;
        int no;
        double variacaoFundo;
    } casos[] = {{1, 2, -(0.5 + 2 * (0.4 - 0.5))}, {2, 4, -0.4}};
    for (const auto& c : casos) {
        corvane::ClientDataSet d;
        leSerie(c.numero, d);
        EXPECT_EQ(nomesDosCampos(d),
                  QStringList({"TEMPO", "HCORR_AW", "QSRX_AW_1", "QSRY_AW_1", "QSRX_AW_2", "QSRY_AW_2", "VOLFRONT"}))
            << c.numero;
        ASSERT_EQ(d.rowCount(), 11u) << c.numero; // 0 s to 600 s
        for (std::size_t r = 0; r < d.rowCount(); ++r) {
            EXPECT_DOUBLE_EQ(d.floatAt(r, 0), 60000.0 * double(r)) << c.numero;
            EXPECT_NEAR(d.floatAt(r, 1), c.variacaoFundo, 1e-12) << c.numero << " row " << r;
            EXPECT_NEAR(d.floatAt(r, 2), 10.0 + c.no, 1e-12) << c.numero;
            EXPECT_NEAR(d.floatAt(r, 5), -(20.0 + c.no), 1e-12) << c.numero;
        }
    }
}

// A model whose bed data cannot be read (its erosion limit names a node
// outside the mesh) is refused with the model's own message, and no series
// is written.
TEST_F(SedimentStationRebuild, AModelThatCannotBeReadIsRefused)
{
    escreveModeloEmCamadas();
    escreveResultadosEmCamadas();
    exec(QStringLiteral("INSERT INTO LIMITEEROSAOSED (MSDID,MALID,NONUMERO,LESLIMITE) VALUES (1,1,9999,0.5)"));
    open();
    try {
        reconstroi(0, 600);
        ADD_FAILURE() << "the rebuild went on";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("O nó 9999 do limite de erosão não pertence à malha."));
    }
    EXPECT_FALSE(QFile::exists(QDir(pastaSed()).filePath(NomeArquivoSerieEstacao(QStringLiteral("EMS"), 1))));
}

} // namespace
