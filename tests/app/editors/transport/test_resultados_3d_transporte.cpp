// The 3D sheet of the results page, from the window: shown only for a
// water-quality model with MT2BAROCLINICO 1, its own list of the times, the
// level and depth lists of the coupled hydrodynamic model, the table of one
// time cut at a level or a depth, the refusals of an empty cut, and the
// occurrence table of its own filter.
#include "AcoesResultadosTransporte.h"
#include "ClientDataSet.h"
#include "ComposicaoMapa.h"
#include "GradeClausulas.h"
#include "Isolinhas.h"
#include "MapProgram.h"
#include "MapViewer.h"
#include "MapasResultadoTransporte.h"
#include "PaginasEntradaTransporte.h"
#include "PlainButtons.h"
#include "ResultDataSource.h"
#include "ResultFileFixture.h"
#include "Resultados3DTransporte.h"
#include "TAppSurfer.h"
#include "TdlgSurferMapaTransporte.h"
#include "TransporteFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using transptest::Transporte;

// Two models carry the data: 21 with the level and depth files, and 23 with one plain
// concentration column. A test opens the window with janela(kind), moves to the model with
// vaiPara(id) and then calls folha(), which puts in the hooks that fill titulos, visoes and
// result.cds.
class Resultados3D : public Transporte {
protected:
    void preenche() override
    {
        // The base fill has to run first: an UPDATE that matches no row changes nothing, so models
        // 21 and 23 and hydrodynamic model 5 must already exist.
        Transporte::preenche();
        // From 0 to 1200 every 600 gives three times, 0, 600 and 1200, one for each CON file
        // written below.
        exec(
            QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2TIPOMODELO = 5, MT2BAROCLINICO = 1, "
                           "MT2ESTADOEXECUCAO = 'OK', MT2TEMPOINICIALSIMULACAOTRANSP = 0, "
                           "MT2TEMPOFINALSIMULACAOTRANSP = 1200, MT2INTTEMPORESULTESP = 600, "
                           "MT2INTTEMPOSIMULACAOTRANSP = 60 WHERE MT2ID = 21"));
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHNUMPONTOSVERTICAL = 4 WHERE MDHID = 5"));
        // Plane 7 is outside the four vertical points and the planes are inserted out of order, so
        // the level list must both drop a row and sort the others: 0, 2, 3.
        exec(QStringLiteral("INSERT INTO PLANORESULTADO3D (MDHID, PLAPLANO) VALUES (5, 3), (5, 0), (5, 2), (5, 7)"));
        exec(
            QStringLiteral("INSERT INTO PROFUNDIDADERESULTADO3D (PROID, MDHID, PROPROFUNDIDADE) VALUES "
                           "(1, 5, 1.1), (2, 5, -1.1)"));
        const QString pasta = base + QStringLiteral("Resultados/MQA21");
        // The plain field holds salinity n + j, so at 600 s node 1 has 2 here but 1.2 at level 2.
        // A cut read from the wrong file gives another number.
        for (int j = 0; j < 3; ++j) {
            std::vector<std::vector<double>> con;
            for (int n = 1; n <= 15; ++n)
                con.push_back({double(n + j), 20});
            modeltest::writeResultFile(pasta, QStringLiteral("CON"), 600.0 * j,
                                       modeltest::doubleColumns({"CONC_SALINIDADE", "CONC_TEMPERATURA"}), con);
        }
        // Kind 0 model 23: concentration n + j at time j.
        exec(
            QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO = 'OK', "
                           "MT2TEMPOINICIALSIMULACAOTRANSP = 0, MT2TEMPOFINALSIMULACAOTRANSP = 1200, "
                           "MT2INTTEMPORESULTESP = 600, MT2INTTEMPOSIMULACAOTRANSP = 60 WHERE MT2ID = 23"));
        for (int j = 0; j < 3; ++j) {
            std::vector<std::vector<double>> con;
            for (int n = 1; n <= 15; ++n)
                con.push_back({double(n + j)});
            modeltest::writeResultFile(base + QStringLiteral("Resultados/MTE23"), QStringLiteral("CON"), 600.0 * j,
                                       modeltest::doubleColumns({"CONCENTRACAO"}), con);
        }
        // At 600 s node n holds salinity n + level / 10 and temperature 20 -
        // level on each of four levels, and n ± 0.5 at the depths ±1.1 m.
        std::vector<std::vector<double>> cni, cpl;
        // Rows are grouped by node: CNI has four rows per node, one per level, 60 in all, and CPL
        // has two, 30 in all. Node 1 at level 2 is the row 1.2, 18, 2.
        for (int n = 1; n <= 15; ++n) {
            for (int l = 0; l < 4; ++l)
                cni.push_back({n + l / 10.0, 20.0 - l, double(l)});
            // PLANO holds the depth times 100000 with its sign, so 1.1 m is stored as 110000.
            cpl.push_back({n + 0.5, 21, 110000});
            cpl.push_back({n - 0.5, 19, -110000});
        }
        modeltest::writeResultFile(pasta, QStringLiteral("CNI"), 600,
                                   modeltest::doubleColumns({"CONC_SALINIDADE", "CONC_TEMPERATURA", "NIVEL"}), cni);
        modeltest::writeResultFile(pasta, QStringLiteral("CPL"), 600,
                                   modeltest::doubleColumns({"CONC_SALINIDADE", "CONC_TEMPERATURA", "PLANO"}), cpl);
    }
    TPaginaResultadosTransporte& pagina() { return *w->paginaDe<TPaginaResultadosTransporte>(); }
    // Call this after the window is on its model and before the click under test. Each shown table
    // then only leaves its title and view number in the fixture, and its data goes to the scratch
    // file that coluna() reads.
    TResultados3DTransporte& folha()
    {
        TAcoesResultadosTransporte& a = *pagina().acoes;
        a.mostra = [this](const QString& t, int v) {
            titulos << t;
            visoes.push_back(v);
        };
        a.arquivoResultado = [this] { return scratch.path(QStringLiteral("result.cds")); };
        return *pagina().resultados3D;
    }
    // The file is loaded anew on each call, so the values are those of the last table written. A
    // column that does not exist gives an empty vector, which is why the tests assert the size
    // before they index.
    std::vector<double> coluna(const QString& nome)
    {
        corvane::ClientDataSet ds;
        ds.loadFromFile(scratch.path(QStringLiteral("result.cds")));
        std::vector<double> v;
        const int c = ds.fieldIndex(nome);
        for (std::size_t r = 0; c >= 0 && r < ds.rowCount(); ++r)
            v.push_back(ds.floatAt(r, c));
        return v;
    }
    // Makes the row current and the only one selected, whatever was selected before. Row 1 is the
    // time 600 s.
    void focaTempo(TResultados3DTransporte& f, int linha)
    {
        QTableView* v = f.vieResult3D;
        v->selectionModel()->setCurrentIndex(v->model()->index(linha, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // Both lists grow by one entry for each table shown and are not cleared within a test, so
    // entry 0 belongs to the first table and entry 1 to the second.
    QStringList titulos;
    std::vector<int> visoes;
};

TEST_F(Resultados3D, TheSheetListsTheTimesLevelsAndDepthsOfABaroclinicWaterQualityModel)
{
    // The kind given here matches the MT2TIPOMODELO = 5 that preenche() gives model 21.
    janela(5);
    vaiPara(21);
    TPaginaResultadosTransporte& p = pagina();
    // indexOf() returns -1 for a page that is not in the tab widget, so the sign tells whether the
    // sheet is shown.
    ASSERT_GE(p.pgcResultados->indexOf(p.tab3d), 0);
    TResultados3DTransporte& f = folha();
    EXPECT_EQ(f.fonteTempos3D->RecordCount(), 3);
    EXPECT_EQ(f.fonteTempos3D->TempoSegundos(2), 1200.0);
    // Levels below the vertical point count, in order, with their texts.
    QStringList niveis;
    for (int i = 0; i < f.cmbNivelZMapa3D->count(); ++i)
        niveis << f.cmbNivelZMapa3D->itemText(i);
    // The leading blank entry stands for no level chosen. It shifts the list, so a combo index is
    // not the plane number: index 1 is plane 0.
    EXPECT_EQ(niveis, (QStringList{QString(), QStringLiteral("Superfície"), QStringLiteral("2Abaixo"),
                                   QStringLiteral("Fundo")}));
    // Two stored depths and the blank entry.
    EXPECT_EQ(f.cmbProfundidadeMapa3D->count(), 3);
    EXPECT_TRUE(f.btnVeResultadosEspacial3D->isEnabled());
    // The listing unit shows one column.
    f.rgrHorasResult3D->setChecked(true);
    EXPECT_TRUE(f.vieResult3D->isColumnHidden(0));
    EXPECT_FALSE(f.vieResult3D->isColumnHidden(1));

    // Without the flag the sheet leaves the tab bar.
    w->tblModelo().Edit();
    // The flag is changed in a pending edit and the page is told of it by hand. Nothing is posted,
    // so the sheet must follow the value being edited, and Cancel() drops it at the end.
    w->tblModelo().FieldByName(QStringLiteral("MT2BAROCLINICO")).setValue(0);
    p.campoAlterado(QStringLiteral("MT2BAROCLINICO"));
    EXPECT_LT(p.pgcResultados->indexOf(p.tab3d), 0);
    w->tblModelo().Cancel();
}

// The table of a listed time whose field was cut short afterwards (a run
// killed as it rewrote it) is refused, naming the file and the counts,
// instead of a table short of nodes.
TEST_F(Resultados3D, TheTableOfAFieldCutShortIsRefused)
{
    janela(5);
    vaiPara(21);
    TPaginaResultadosTransporte& p = pagina();
    ASSERT_EQ(p.fonteTempos->RecordCount(), 3);
    // The time is listed and selected while its file is still whole. Only then is the file
    // rewritten with 3 rows, so the shortage is met when the table is read and not when the times
    // are listed.
    p.vieResult->selectRow(1);
    modeltest::writeField(base + QStringLiteral("Resultados/MQA21"), QStringLiteral("CON"), 600,
                          modeltest::doubleColumns({"CONC_SALINIDADE", "CONC_TEMPERATURA"}), 3);
    try {
        // The handler is called directly instead of through click(), because Qt does not support
        // an exception leaving a slot through its signal dispatch.
        p.acoes->btnVeConcentracaoClick();
        // ADD_FAILURE() records the failure and goes on, while FAIL() would leave the test at this
        // point.
        ADD_FAILURE() << "a short field shown";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
            QStringLiteral("CON00000600m000.CDS tem 3 linhas e o modelo precisa de 15 (uma por nó da malha)")))
            << e.what();
    }
    EXPECT_TRUE(titulos.isEmpty());
}

TEST_F(Resultados3D, TheTableOfATimeAtALevelOrADepth)
{
    janela(5);
    vaiPara(21);
    TResultados3DTransporte& f = folha();
    focaTempo(f, 1);
    // An empty cut is refused, the selector named.
    f.rgrNivelZ->setChecked(true);
    // Index 0 is the blank entry, so the level cut is chosen without a level. The depth cut is
    // then tried with no depth picked. Both must throw before a table is shown, which the empty
    // titulos confirms.
    f.cmbNivelZMapa3D->setCurrentIndex(0);
    EXPECT_ANY_THROW(f.btnVeResultadosEspacial3DClick());
    f.rgrProfundidade->setChecked(true);
    EXPECT_ANY_THROW(f.btnVeResultadosEspacial3DClick());
    EXPECT_TRUE(titulos.isEmpty());

    // Level 2 of the time 600 s.
    f.rgrNivelZ->setChecked(true);
    // Index 2 is plane 2 only because plane 1 is not stored: the entries are blank, 0, 2 and 3.
    f.cmbNivelZMapa3D->setCurrentIndex(2);
    f.btnVeResultadosEspacial3DClick();
    ASSERT_EQ(titulos.size(), 1);
    EXPECT_EQ(titulos[0].toStdString(), "Resultado do tempo 600 - Nível Z = 2Abaixo");
    EXPECT_EQ(visoes[0], 8);
    auto cs = coluna(QStringLiteral("CS"));
    ASSERT_EQ(cs.size(), 15u);
    // Node n at level 2 holds n + 0.2, so node 1 gives 1.2 and node 15 gives 15.2. The temperature
    // is 20 - 2 = 18 on every node.
    EXPECT_DOUBLE_EQ(cs[0], 1.2);
    EXPECT_DOUBLE_EQ(cs[14], 15.2);
    EXPECT_DOUBLE_EQ(coluna(QStringLiteral("CT"))[3], 18.0);
    EXPECT_EQ(coluna(QStringLiteral("NO")).back(), 15.0);

    // The depth measured from the bottom: -1.1 m, PLANO -110000.
    f.rgrProfundidade->setChecked(true);
    EXPECT_EQ(f.cmbNivelZMapa3D->currentIndex(), 0) << "choosing the depth clears the level";
    // The depth -1.1 was inserted second but comes first after the blank entry. The assertion that
    // follows stops the test if the order differs, before a table of the other depth is compared.
    f.cmbProfundidadeMapa3D->setCurrentIndex(1);
    ASSERT_DOUBLE_EQ(f.profundidade().toDouble(), -1.1);
    f.btnVeResultadosEspacial3DClick();
    ASSERT_EQ(titulos.size(), 2);
    EXPECT_EQ(titulos[1].toStdString(), "Resultado do tempo 600 - Profundidade = -1.1");
    cs = coluna(QStringLiteral("CS"));
    ASSERT_EQ(cs.size(), 15u);
    // Node 7 at the negative depth holds 7 - 0.5 = 6.5. The positive depth would give 7.5 and the
    // plain field 8.
    EXPECT_DOUBLE_EQ(cs[6], 6.5);
}

TEST_F(Resultados3D, TheOccurrenceTableOfTheSheetsOwnFilterAndTimes)
{
    // The routine reads the same times on any kind (here 0, whose files are
    // simple): concentration n + j above 14.5 over times 1 and 2 of the 3D
    // list; the 2DH filter stays empty.
    janela(0);
    vaiPara(23);
    TResultados3DTransporte& f = folha();
    // The clause row must exist before its cells can be set: insere() adds row 0, and the
    // variable, the operator and the value then go into it one by one.
    f.vieFiltro3d->insere();
    auto* m = f.vieFiltro3d->model();
    ASSERT_FALSE(f.vieFiltro3d->Variaveis().isEmpty());
    m->setData(m->index(0, TGradeClausulas::Tipo), f.vieFiltro3d->Variaveis().front());
    m->setData(m->index(0, TGradeClausulas::Operador), QStringLiteral(">"));
    m->setData(m->index(0, TGradeClausulas::Valor), QStringLiteral("14.5"));
    QTableView* v = f.vieResult3D;
    v->selectionModel()->clearSelection();
    // The Select flag adds to the selection without clearing it, so rows 1 and 2, the times 600
    // and 1200, end up selected together.
    for (int r = 1; r <= 2; ++r)
        v->selectionModel()->select(v->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(pagina().acoes->vieFiltro->NumClausulas(), 0);
    f.btnVeResultadoProbabilidade3DClick();
    ASSERT_EQ(titulos.size(), 1);
    EXPECT_EQ(titulos[0].toStdString(), "Resultado de % Ocorrência - 3D");
    EXPECT_EQ(visoes[0], 26);
    // Entry i is node i + 1. Node 13 holds 14 and 15 at the two selected times, one of them above
    // 14.5, hence 50. Had time 0 been counted too, it would be one in three.
    const auto p = coluna(QStringLiteral("PROBABILIDADE"));
    ASSERT_EQ(p.size(), 15u);
    EXPECT_EQ(p[11], 0.0);   // 13, 14
    EXPECT_EQ(p[12], 50.0);  // 14, 15
    EXPECT_EQ(p[13], 100.0); // 15, 16
    EXPECT_EQ(p[14], 100.0);
}

TEST_F(Resultados3D, TheMapButtonReadsTheThreeDimensionalFilesAtTheChosenCut)
{
    // The test keeps its own pointer to the map application that the factory hands out, since it
    // needs it at the end to find the viewer.
    auto servidor = std::make_shared<corvane::MapApplication>();
    DefineSurferDoModulo(
        std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [servidor] { return servidor; }}));
    // The routine is the same on every kind; kind 0 has the simplest layers.
    janela(0);
    vaiPara(23);
    TResultados3DTransporte& f = folha();
    TAcoesResultadosTransporte& a = *pagina().acoes;
    a.arquivoRascunho = [this](const QString& n) { return scratch.path(n); };
    std::vector<TEntradaCampoEstatistico> campos;
    // The drawing routines are replaced, so nothing is drawn. The field routine keeps its input
    // for the checks below and answers with made-up extremes for the mesh's 15 nodes, which lets
    // the button's handler run on.
    a.ajustaRotinas = [&](TRotinasMapaTransporte& r) {
        r.isolinhas = [](const TPlotDocumentoMapa&, int32_t&, bool&, const TParamIsolinhas&) {};
        r.finaliza = [](bool, const TPlotDocumentoMapa&) {};
        r.campo = [&](const TEntradaCampoEstatistico& e) {
            campos.push_back(e);
            TExtremosEstatistico x;
            x.minimo = 1;
            x.maximo = 2;
            x.numNos = 15;
            return x;
        };
    };
    QString titulo;
    // Runs in place of the dialog: it notes the caption, leaves the base map out and returns true
    // as an accepted dialog would.
    a.executaMapa = [&titulo](TdlgSurferMapaTransporte& d) {
        titulo = d.windowTitle();
        d.chkMapaBase->setChecked(false);
        return true;
    };
    f.rgrNivelZ->setChecked(true);
    f.cmbNivelZMapa3D->setCurrentIndex(3); // level 3, the bottom
    QTableView* v = f.vieResult3D;
    v->selectionModel()->clearSelection();
    v->selectionModel()->select(v->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    f.btnVeResultadosSurfer3D->click();
    EXPECT_EQ(titulo.toStdString(), "Saída para o Surfer");
    ASSERT_EQ(campos.size(), 1u) << mensagens.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(campos[0].tresD);
    // The request must carry the plane number, a null depth because the cut is by level, and the
    // time of the selected row, 600.
    EXPECT_EQ(campos[0].nivel.toInt(), 3);
    EXPECT_TRUE(campos[0].profundidade.isNull());
    EXPECT_EQ(campos[0].tInicial, 600.0);
    // The Surfer object is held for the whole module, so it is taken away here, or later tests
    // would still reach this test's map application.
    DefineSurferDoModulo(nullptr);
    delete corvane::MapViewer::forApplication(servidor);
}

TEST_F(Resultados3D, NoSheetForAModelWithoutTheFlagOrOfKindZero)
{
    // The sheet needs both conditions, so each half of the test breaks one: first the right kind
    // without the flag, then the flag on kind 0. The flag is written before the window opens, and
    // the first window is closed before the second one.
    exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2BAROCLINICO = 0 WHERE MT2ID = 21"));
    janela(5);
    vaiPara(21);
    EXPECT_LT(pagina().pgcResultados->indexOf(pagina().tab3d), 0);
    w->close();
    exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2BAROCLINICO = 1 WHERE MT2ID = 23"));
    janela(0);
    vaiPara(23);
    EXPECT_LT(pagina().pgcResultados->indexOf(pagina().tab3d), 0);
}

} // namespace
