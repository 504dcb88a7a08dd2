// The measured radiation, air temperature and humidity of a water-quality
// model: the graph's data file, the removal of a step with the renumbering of
// the later ones, the import into a series that has rows, and the graph of
// the checked variables; the page's measured sheet follows the model row.
#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DadosMedidosTransporte.h"
#include "GraphProgram.h"
#include "GraphShapes.h"
#include "Grapher.h"
#include "GridZv.h"
#include "PaginaRadiacaoTransporte.h"
#include "TransporteFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using transptest::Transporte;

// Tests a series of five measured steps in model 21, from the page's buttons down to the rows of
// RADTEMPARUMDMODTRANS. preenche gives each step a radiation of 100 times its number, so passos()
// shows by the value which row ended up under which number. The page tests open the window with
// janela, move to the model with vaiPara, then work the page or its dataset and compare the table,
// the listed times or the visible sheet. Callbacks stand in for the file chooser and the graph
// dialog, and respostaSim sets the answer to questions.
class DadosMedidos : public Transporte {
protected:
    void preenche() override
    {
        Transporte::preenche();
        // MT2LETEMPRADUMD '2' makes the page show the measured series; the last test stores '1'
        // and gets the other sheet. The interval of 3600 s puts step 3 at (3 - 1) x 3600 = 7200 s.
        exec(
            QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2INTTEMPORADTEMPUMD = 3600, MT2LETEMPRADUMD = '2' "
                           "WHERE MT2ID = 21"));
        // One tuple per step, joined into a single INSERT; p = 3 gives "(21, 3, 300, 20, 0.8)".
        QStringList v;
        for (int p = 1; p <= 5; ++p)
            v << QStringLiteral("(21, %1, %2, 20, 0.8)").arg(p).arg(100 * p);
        exec(QStringLiteral("INSERT INTO RADTEMPARUMDMODTRANS (MT2ID, RTUPASSOTEMPO, RTURADIACAO, RTUTEMPERATURAAR, "
                            "RTUUMIDADE) VALUES ") +
             v.join(QLatin1Char(',')));
    }
    // "passo:radiação" of model 21 in step order.
    QStringList passos()
    {
        TADOQueryZv q(&conn(), QStringLiteral("SELECT RTUPASSOTEMPO, RTURADIACAO FROM RADTEMPARUMDMODTRANS WHERE "
                                              "MT2ID = 21 ORDER BY RTUPASSOTEMPO"));
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << QStringLiteral("%1:%2").arg(q.Fields(0).AsInteger()).arg(q.Fields(1).AsFloat());
        return r;
    }
};

TEST_F(DadosMedidos, DataFileHeaderAndRightAlignedColumnsWithADecimalPoint)
{
    const QString arquivo = scratch.path(QStringLiteral("dados.txt"));
    // Step 3 of a series every 3600 s from 0.
    EscreveDadosMedidos(arquivo, {{7200, 2, 7200.0 / 86400, 45000.5, 850.25, 21.5, 0.75}},
                        {QStringLiteral("Radiação"), QStringLiteral("Temperatura Ar"), QStringLiteral("Umidade")});
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList l = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    ASSERT_GE(l.size(), 2);
    // Four fixed time columns come first, then the names passed in, which makes the humidity
    // column 7.
    EXPECT_EQ(l[0].toStdString(), "Tempo_s\tTempo_h\tTempo_dias\tTempo_Data\tRadiação\tTemperatura Ar\tUmidade");
    // The seconds take 10 characters with four decimals, the hours and days 6 with two, so 7200 /
    // 86400 = 0.0833 is written as 0.08. The date number and the measured values follow without
    // padding.
    EXPECT_EQ(l[1].toStdString(), " 7200.0000\t  2.00\t  0.08\t45000.5\t850.25\t21.5\t0.75");
}

TEST_F(DadosMedidos, RemovingAStepRenumbersTheLaterOnes)
{
    janela(2);
    vaiPara(21);
    auto& p = *w->paginaDe<TPaginaRadiacaoTransporte>();
    EXPECT_EQ(p.bokDadosMedidos->currentWidget(), p.tabComDadosMedidos);
    auto& v = w->dados().sqlRadTempUmd;
    ASSERT_EQ(v.RecordCount(), 5);
    // Record numbers count from 1, so this is step 2, with radiation 200.
    v.setRecNo(2);
    p.btnRemoveRadTempUmdClick();
    EXPECT_EQ(perguntas.back().toStdString(), "Confirma a remoção do item?");
    // The value 200 is gone, and 300, 400 and 500 moved down one number with their rows.
    EXPECT_EQ(passos(), (QStringList{"1:100", "2:300", "3:400", "4:500"}));
    EXPECT_EQ(v.RecordCount(), 4);

    // No keeps every step; an insert follows the last.
    respostaSim = false;
    p.btnRemoveRadTempUmdClick();
    EXPECT_EQ(passos().size(), 4);
    p.btnInsereRadTempUmdClick();
    // Four steps are left, so the new one gets 4 + 1 = 5.
    EXPECT_EQ(v.FieldByName(QStringLiteral("RTUPASSOTEMPO")).AsInteger(), 5);
    // Drops the inserted row, which was not posted.
    v.Cancel();
}

TEST_F(DadosMedidos, TheDateAndTimeListingCountsFromTheHydrodynamicStartDate)
{
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHDATAINICIALMODELO = '2020-03-01 00:00:00' WHERE MDHID = 5"));
    exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2TEMPOINICIALSIMULACAOTRANSP = 1800 WHERE MT2ID = 21"));
    janela(2);
    vaiPara(21);
    auto& p = *w->paginaDe<TPaginaRadiacaoTransporte>();
    const struct {
        int item;
        const char* campo;
        const char* titulo;
    } casos[] = {{3, "TEMPODTHR", "Data"}, {2, "TEMPODIAS", "Tempo (dias)"}, {0, "TEMPO", "Tempo (s)"}};
    // The choice of the time unit changes both the field and the caption of the first grid column.
    // Item 0 comes last, so the seconds have to replace another unit.
    for (const auto& k : casos) {
        p.rgrTempoRadiacaoSolarMedida[static_cast<std::size_t>(k.item)]->setChecked(true);
        ASSERT_FALSE(p.grdRadTempArUmd->Columns().empty());
        EXPECT_EQ(p.grdRadTempArUmd->Columns()[0].FieldName.toStdString(), k.campo);
        EXPECT_EQ(p.grdRadTempArUmd->Columns()[0].Caption.toStdString(), k.titulo);
    }
    // Step 3 every 3600 s from 1800 s: 7200 + 1800 s after the start date;
    // a model without a start date lists no date.
    auto& v = w->dados().sqlRadTempUmd;
    v.setRecNo(3);
    // 7200 + 1800 = 9000 s is 2 h 30 min after midnight of the start date.
    EXPECT_EQ(v.FieldByName(QStringLiteral("TEMPODTHR")).AsString().toStdString(), "01/03/2020 02:30");
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHDATAINICIALMODELO = NULL WHERE MDHID = 5"));
    // The date was changed directly in the table, so the dataset must be read again before its
    // computed field can show it; the record is then set anew.
    v.Requery();
    v.setRecNo(3);
    EXPECT_TRUE(v.FieldByName(QStringLiteral("TEMPODTHR")).AsString().isEmpty());
}

TEST_F(DadosMedidos, TheSeriesStepEditMovesTheTimesOfTheRows)
{
    janela(2);
    vaiPara(21);
    auto* passo = w->findChild<QLineEdit*>(QStringLiteral("txtIntervaloTempoRadTemUmi"));
    ASSERT_NE(passo, nullptr);
    EXPECT_EQ(passo->text().toDouble(), 3600.0);
    auto& v = w->dados().sqlRadTempUmd;
    v.setRecNo(3);
    EXPECT_EQ(v.FieldByName(QStringLiteral("TEMPO")).AsFloat(), 7200.0);
    // Typed and stored: step 3 now two steps of 900 s from the start.
    w->tblModelo().Edit();
    passo->setFocus();
    // Selecting the old text first lets the typed 900 replace 3600 instead of being added to it.
    passo->selectAll();
    QTest::keyClicks(passo, QStringLiteral("900"));
    // As the navigator's post: the text being typed first.
    w->srcModelo()->UpdateRecord();
    w->dados().PostaModelo();
    EXPECT_EQ(
        valor(QStringLiteral("SELECT MT2INTTEMPORADTEMPUMD FROM MODELOTRANSPORTE2DH WHERE MT2ID = 21")).toDouble(),
        900.0);
    v.setRecNo(3);
    // The rows themselves were not touched: step 3 moves from 2 x 3600 to 2 x 900 = 1800 s because
    // its time is computed from the model's interval.
    EXPECT_EQ(v.FieldByName(QStringLiteral("TEMPO")).AsFloat(), 1800.0);
}

TEST_F(DadosMedidos, AnImportIntoAStoredSeriesAsksAndNoAppends)
{
    janela(2);
    vaiPara(21);
    auto& p = *w->paginaDe<TPaginaRadiacaoTransporte>();
    const QString arquivo = scratch.path(QStringLiteral("met.txt"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The line starting with # is a heading and gives no row. The indices 1 and 2 already exist in
    // the stored series.
    f.write("# indice radiacao temperatura umidade\n1 700 19 0.7\n2 710 19.5 0.72\n");
    f.close();
    p.escolheArquivo = [&arquivo] { return arquivo; };
    respostaSim = false;
    p.btnImportaRadTempUmdClick();
    ASSERT_FALSE(perguntas.isEmpty());
    // The No keeps the five stored steps, and the imported rows continue after them: indices 1 and
    // 2 of the file become steps 6 and 7.
    EXPECT_EQ(passos(), (QStringList{"1:100", "2:200", "3:300", "4:400", "5:500", "6:700", "7:710"}));
    EXPECT_EQ(w->dados().sqlRadTempUmd.RecordCount(), 7);
}

TEST_F(DadosMedidos, OnlyTheHumidityDrawsOneSeriesFromColumnSeven)
{
    std::shared_ptr<corvane::GraphApplication> grafico;
    // The factory keeps the application it creates in grafico, so the test can inspect the drawing
    // afterwards. It refers to a local variable, hence the reset with an empty factory further
    // down.
    corvane::GraphProgram::setFactory([&grafico] {
        grafico = std::make_shared<corvane::GraphApplication>();
        return grafico;
    });
    janela(2);
    vaiPara(21);
    auto& p = *w->paginaDe<TPaginaRadiacaoTransporte>();
    const QString arquivo = scratch.path(QStringLiteral("grafico.txt"));
    // Replaces the dialog's modal run: it sets the choices a user would make and returns the
    // result of the accept button.
    p.executaGrafico = [&arquivo](TdlgGraficoRadTemUmidade& d) {
        d.chkRadiacao->setChecked(false);
        d.chkUmidade->setChecked(true);
        d.txtArqDadosMedidos->setText(arquivo);
        return d.btnFazGraficoDadosMedidosClick();
    };
    p.btnGraficoDadosMedidosRadTempUmidadeClick();
    ASSERT_TRUE(grafico);
    corvane::GraphGraph& g = grafico->Documents().item(1).Shapes().item(QStringLiteral("Graph 1"));
    ASSERT_EQ(g.plotCount(), 1);
    // Each variable keeps its column in the file even when it is the only one drawn: humidity is
    // the third after the four time columns. The x column 2 is the time in hours.
    EXPECT_EQ(g.plot(1).yColumn(), 7);
    EXPECT_EQ(g.plot(1).xColumn(), 2);
    EXPECT_EQ(g.plot(1).integer(QStringLiteral("line.forecolor")), 16711680);
    EXPECT_EQ(g.plot(1).integer(QStringLiteral("symbol.index")), 43);
    ASSERT_EQ(g.legendCount(), 1);
    EXPECT_EQ(g.legend(1).integer(QStringLiteral("columncount")), 1);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // One header line and five steps.
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 6);
    corvane::GraphProgram::setFactory({});

    // The accept checks in order.
    TdlgGraficoRadTemUmidade d(nullptr);
    // With no variable checked the accept already throws; once one is checked, the next refusal is
    // the empty file name, whose message is compared below.
    d.chkRadiacao->setChecked(false);
    EXPECT_ANY_THROW(d.btnFazGraficoDadosMedidosClick());
    d.chkTempAr->setChecked(true);
    try {
        d.btnFazGraficoDadosMedidosClick();
        FAIL();
    } catch (const std::exception& x) {
        EXPECT_EQ(std::string(x.what()), "O nome do arquivo é de preenchimento obrigatório.");
    }
}

TEST_F(DadosMedidos, ThePrescribedValuesHideTheSeries)
{
    // Type '1' goes with the prescribed maximum of 1250, while the cloud cover of 40 is stored
    // too, so the sheet shown after the click has a value to display.
    exec(
        QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2LETEMPRADUMD = '1', MT2TIPORADIACAOSOLAR = '1', "
                       "MT2RADIACAOSOLAR = 1250, MT2PERCNEBULOSIDADE = 40 WHERE MT2ID = 21"));
    janela(2);
    vaiPara(21);
    auto& p = *w->paginaDe<TPaginaRadiacaoTransporte>();
    EXPECT_EQ(p.bokDadosMedidos->currentWidget(), p.tabSemDadosMedidos);
    // "Com máxima prescrita" shows the maximum; the other kind the cloud
    // cover, and the choice is the row's.
    EXPECT_EQ(p.bokRadiacaoSolar->currentWidget(), p.tabRadiacaoConstante);
    EXPECT_EQ(p.tabRadiacaoConstante->findChild<QLineEdit*>(QStringLiteral("txtTemp2"))->text().toStdString(), "1250");
    const auto itens = p.rgrTipoRadiacaoSolar->findChildren<QRadioButton*>();
    ASSERT_EQ(itens.size(), 2);
    // The first button stands for type '2', so its index is not the stored value. A click also
    // puts the row in edit, as no Edit is called before the Post below.
    itens[0]->click();
    EXPECT_EQ(p.bokRadiacaoSolar->currentWidget(), p.tabRadiacaoVariavel);
    EXPECT_EQ(p.tabRadiacaoVariavel->findChild<QLineEdit*>(QStringLiteral("txtPercNebulosidade"))->text().toStdString(),
              "40");
    auto& t = w->tblModelo();
    EXPECT_EQ(t.FieldByName(QStringLiteral("MT2TIPORADIACAOSOLAR")).AsString().toStdString(), "2");
    t.Post();
    // Reads the table rather than the dataset, to prove that the choice was stored.
    EXPECT_EQ(ValorSql(conn(), QStringLiteral("SELECT MT2TIPORADIACAOSOLAR FROM MODELOTRANSPORTE2DH WHERE MT2ID = 21"))
                  .toString()
                  .toStdString(),
              "2");
}

} // namespace
