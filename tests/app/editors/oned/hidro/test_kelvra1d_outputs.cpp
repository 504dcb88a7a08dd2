// The result page's outputs from the window: the profile and station tables
// handed to the result window, and the station graph in a recording graph
// program, on a model that ran.
#include "Kelvra1DFixture.h"

#include "ClientDataSet.h"
#include "DialogosSaida1D.h"
#include "GraphDocument.h"
#include "GraphProgram.h"
#include "GraphShapes.h"
#include "PaginaResultados1D.h"
#include "ResultLayouts.h"
#include "ShellState.h"

#include <QListWidget>

namespace {

using oned1dtest::Kelvra1DWindow;

class Kelvra1DSaidas : public Kelvra1DWindow {
protected:
    QString estadoInicial() const override { return QStringLiteral("OK"); }
    void preenche() override
    {
        Kelvra1DWindow::preenche();
        for (double t : {0.0, 3600.0}) {
            corvane::ClientDataSet ds;
            for (const auto& c : CamposHidro1D())
                ds.addFieldDef(c.name, c.type, c.size);
            ds.createDataSet();
            for (int s = 1; s <= 5; ++s) {
                ds.append();
                ds.fieldByName(QStringLiteral("SECAO")).setAsString(QStringLiteral("S%1").arg(s));
                ds.fieldByName(QStringLiteral("ELEVACAO")).setAsFloat(1 + t / 3600);
                ds.post();
            }
            QDir().mkpath(resultados("rio"));
            ds.saveToFile(resultados("rio") + NomeArquivoResultado(PrefixoResultado::Hidro1D, t));
        }
        corvane::ClientDataSet e;
        for (const char* c : {"TEMPO", "ELEVACAO", "VELOCIDADE", "VAZAO", "RAIOHIDRAULICO", "AREA"})
            e.addFieldDef(QString::fromLatin1(c), corvane::FieldType::Double);
        e.createDataSet();
        for (double t : {0.0, 600000.0}) {
            e.append();
            e.fieldByName(QStringLiteral("TEMPO")).setAsFloat(t);
            e.post();
        }
        e.saveToFile(resultados("rio") + QStringLiteral("E1D00001.CDS"));
    }
    void SetUp() override
    {
        Kelvra1DWindow::SetUp();
        rascunho = base + QStringLiteral("Rascunho");
        QDir().mkpath(rascunho);
        setDiretorioRascunho(rascunho);
        w->mostraResultado = [this](const QString& t, int tipo) {
            mostrados << QStringLiteral("%1|%2").arg(t).arg(tipo);
        };
        corvane::GraphProgram::setFactory([this] {
            grafico = std::make_shared<corvane::GraphApplication>();
            return grafico;
        });
    }
    void TearDown() override
    {
        corvane::GraphProgram::setFactory({});
        Kelvra1DWindow::TearDown();
    }
    QString rascunho;
    QStringList mostrados;
    std::shared_ptr<corvane::GraphApplication> grafico;
};

TEST_F(Kelvra1DSaidas, ProfileAndStationTablesGoToTheResultWindow)
{
    ASSERT_EQ(w->numeroResultados(), 2);
    w->vieResultados->setCurrentIndex(w->vieResultados->model()->index(1, 0));
    w->btnVeResultClick();
    ASSERT_EQ(mostrados.size(), 1);
    EXPECT_TRUE(mostrados[0].startsWith("Resultado do tempo ")) << mostrados[0].toStdString();
    EXPECT_TRUE(mostrados[0].endsWith("|15"));
    corvane::ClientDataSet ds(rascunho + QStringLiteral("/result.CDS"));
    ds.open();
    ASSERT_EQ(ds.rowCount(), 5u);
    EXPECT_EQ(ds.floatAt(0, ds.fieldIndex(QStringLiteral("ELEV"))), 2.0) << "the focused time, 3600 s";

    w->btnVePerfilClick();
    EXPECT_EQ(mostrados.value(1), "Resultado da estação E1|19");
}

TEST_F(Kelvra1DSaidas, StationGraphDrawsTheCheckedStations)
{
    w->executaDialogoGrafico = [](TdlgGrapherPerfil1D& d) {
        d.quantidades[2]->setChecked(true);
        return d.aceita();
    };
    w->btnGrapherPerfilClick();
    ASSERT_NE(grafico, nullptr);
    corvane::GraphGraph& g = *grafico->documents().back()->graphs().front();
    ASSERT_EQ(g.plotCount(), 2);
    EXPECT_EQ(g.plot(1).displayName(), "Elevação : E1");
    EXPECT_EQ(g.plot(2).displayName(), "Vazão : E1");
    EXPECT_TRUE(QFileInfo::exists(rascunho + QStringLiteral("/ESTACOES1D.TXT")));
}

} // namespace
