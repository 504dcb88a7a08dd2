// The mesh change of a transport model (rows re-keyed on compatible meshes,
// rebuilt otherwise, all in one transaction with the result files deleted
// after it), the velocity choice and the oxygen-saturation calculator.
#include "TransporteFixture.h"

#include "AcoesResultadosTransporte.h"
#include "ConstrutorForm.h"
#include "DBControls.h"
#include "EditNum.h"
#include "LinhasIniciaisTransporte.h"
#include "PaginaMalhaTransporte.h"
#include "PaginasEntradaTransporte.h"
#include "PlainContainers.h"
#include "SettingsFrames.h"
#include "ShellState.h"
#include "TdlgSurferMapaTransporte.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

#include <deque>
#include <stdexcept>

using namespace transptest;

namespace {

// Changes the mesh of model 21 by calling the mesh page's accept handler, then compares row
// counts, the current record and a marker result file with what they were. Mesh 1 is the start,
// mesh 2 its compatible copy and mesh 3 an incompatible grid, which together lead to the re-keying
// and the rebuilding of the rows. SetUp gives the model values that differ from the defaults, so
// kept rows can be told from rebuilt ones. The last tests use the same window for the map grid,
// the velocity codes and the saturation calculator.
class MalhaTransporte : public Transporte {
protected:
    void preenche() override
    {
        Transporte::preenche();
        // Mesh 2: mesh 1 again on contour 2 (compatible); mesh 3: a 3 x 3
        // grid on contour 3 (not compatible).
        exec(QStringLiteral("INSERT INTO MALHA (MALID, MALNOME) VALUES (2, 'copia'), (3, 'outra')"));
        exec(QStringLiteral("INSERT INTO CONTORNO (CONID, MALID) VALUES (2, 2), (3, 3)"));
        // Copying from mesh 1 keeps node numbers and coordinates identical, which is what lets
        // mesh 2 count as compatible.
        exec(
            QStringLiteral("INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ) SELECT "
                           "2, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ FROM [NO] WHERE MALID = 1"));
        exec(
            QStringLiteral("INSERT INTO FRONTEIRA (CONID, MALID, NONUMERO, FROTIPOFRONTEIRA, FROPOSICAO) SELECT 2, 2, "
                           "NONUMERO, FROTIPOFRONTEIRA, FROPOSICAO FROM FRONTEIRA WHERE MALID = 1"));
        QStringList nos, fronteira;
        int pos = 0;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                // Nodes are numbered from 1 along x, then y: i = 2, j = 1 gives node 6 at (20,
                // 10).
                const int n = j * 3 + i + 1;
                nos << QStringLiteral("(3,%1,%2,%3,2.0)").arg(n).arg(i * 10).arg(j * 10);
                // Node 5 is the centre of the grid and gets no boundary row. The other eight do:
                // 3, 6 and 9 at x = 20 are AB, the rest TE. The position counter rises only for
                // these, so node 6 gets position 5.
                if (n != 5)
                    fronteira << QStringLiteral("(3,3,%1,'%2',%3)").arg(n).arg(i == 2 ? "AB" : "TE").arg(++pos);
            }
        exec(QStringLiteral("INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ) VALUES ") +
             nos.join(QLatin1Char(',')));
        exec(QStringLiteral("INSERT INTO FRONTEIRA (CONID, MALID, NONUMERO, FROTIPOFRONTEIRA, FROPOSICAO) VALUES ") +
             fronteira.join(QLatin1Char(',')));
    }
    void SetUp() override
    {
        // All rows below are written before janela(2) opens the window, so its datasets load them
        // without a Requery.
        Transporte::SetUp();
        // Model 21 (kind 2) with its rows on mesh 1, edited values, a
        // station, a recirculation node, a land series step and a source.
        CriaLinhasIniciais(conn(), 2, 21, 1);
        // The default is 7.0, as the rebuild test shows; 9.5 here and 4.5 below mark rows that
        // were carried over and not created again.
        sql(QStringLiteral("UPDATE CONDICAOINICIAL2DH SET CINCONCOD = 9.5 WHERE MT2ID = 21"));
        sql(QStringLiteral("UPDATE CONDFRONTTERRAEULERIANO SET CFECONCOD = 4.5 WHERE MT2ID = 21"));
        sql(
            QStringLiteral("INSERT INTO EstacaoModTransp2DH (ESTID, MALID, NONUMERO, MT2ID, ESTNUMERO, ESTNOME) "
                           "VALUES (1, 1, 7, 21, 1, 'A')"));
        sql(
            QStringLiteral("INSERT INTO NOSRECIRCULACAO (MT2ID, NRENORESULT, NRETIPOSUBSTANCIA, NRETIPORECIRCULACAO) "
                           "VALUES (21, 3, 'O', '0')"));
        sql(
            QStringLiteral("INSERT INTO CONCENTRACAOFRONTTERRA (CFTID, MT2ID, NONUMERO, MALID, CFTVALOR, "
                           "CFTPASSOTEMPO, CFTTIPOCONC) VALUES (1, 21, 1, 1, 2.0, 1, 'O')"));
        sql(
            QStringLiteral("INSERT INTO FONTEBRISOL (FOEID, MT2ID, MALID, NONUMERO, FOETIPOCONC, FOETEMPOINICIAL) "
                           "VALUES (1, 21, 1, 7, 'O', 50)"));
        QDir().mkpath(base + QStringLiteral("Resultados/MQA21"));
        escreve(base + QStringLiteral("Resultados/MQA21/CON0.cds"));
        janela(2);
        vaiPara(21);
    }
    void sql(const QString& texto) { ExecutaSql(conn(), texto); }
    TPaginaMalhaTransporte& pagina()
    {
        auto* p = PaginaDaLista<TPaginaMalhaTransporte>(w->paginas());
        // The method returns a reference, so a missing page is reported by an exception, which
        // fails the test instead of dereferencing null.
        if (!p)
            throw std::logic_error("no mesh page");
        return *p;
    }
    // Changes the model to mesh `nova`, answering the questions in turn.
    void troca(int nova, std::deque<bool> respostas)
    {
        // The lambda owns the answers and is mutable so that it can use them up. Once they run out
        // it answers yes, so {} means consent to everything, and a test that expects no question
        // has to check that perguntas is empty.
        w->pergunta = [this, r = std::move(respostas)](const QString& t) mutable {
            perguntas << t;
            const bool sim = r.empty() || r.front();
            if (!r.empty())
                r.pop_front();
            return sim;
        };
        pagina().btnAceitaMalhaClick(nova);
    }
    int linhas(const char* tabela, const QString& onde = QString())
    {
        // The filter on model 21 is built in, so the counts stay those of model 21 even when the
        // window stands on another row.
        return conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MT2ID = 21%2")
                         .arg(QLatin1String(tabela), onde.isEmpty() ? QString() : QStringLiteral(" AND ") + onde));
    }
    // Rows of the model per table: land, open, initial, station,
    // recirculation, land series, infiltration.
    std::string contagens()
    {
        // The order of the tables fixes the order of the numbers: SetUp leaves "12 3 15 1 1 1 2",
        // that is 12 land, 3 open and 15 initial rows, one each of station, recirculation and land
        // series, and 2 infiltration rows.
        QStringList l;
        for (const char* t : {"CONDFRONTTERRAEULERIANO", "CONDFRONTABERTAEULERIANO", "CONDICAOINICIAL2DH",
                              "EstacaoModTransp2DH", "NOSRECIRCULACAO", "CONCENTRACAOFRONTTERRA", "INFILTRACAOMT"})
            l << QString::number(linhas(t));
        return l.join(QLatin1Char(' ')).toStdString();
    }
    bool temResultado() { return QFile::exists(base + QStringLiteral("Resultados/MQA21/CON0.cds")); }
    // Reads the window's current record, which may hold values not stored yet; linhas asks the
    // database.
    QVariant campo(const char* nome) { return w->tblModelo().FieldByName(QString::fromLatin1(nome)).Value(); }
};

TEST_F(MalhaTransporte, SameMeshOrNoChangesNothing)
{
    // The model is already on mesh 1. With no answers given a question would get a yes, so the
    // empty list shows that nothing was asked.
    troca(1, {});
    EXPECT_TRUE(perguntas.isEmpty());
    troca(3, {false});
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], QStringLiteral("As condições de fronteira e as rodadas que possam existir serão "
                                           "removidas. Confirma?"));
    EXPECT_EQ(contagens(), std::string("12 3 15 1 1 1 2"));
    EXPECT_EQ(campo("MALID").toInt(), 1);
    // A refusal also keeps the link to the hydrodynamic model, which an accepted change clears.
    EXPECT_EQ(campo("MDHID").toInt(), 5);
    EXPECT_TRUE(temResultado());
}

TEST_F(MalhaTransporte, CompatibleMeshWithYesKeepsTheRowsOnTheNewMesh)
{
    troca(2, {true});
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas[0].startsWith(QStringLiteral("Os resultados serão removidos, mas porque as malhas")));
    EXPECT_EQ(contagens(), std::string("12 3 15 1 1 1 2"));
    // One count checks both keys and the edited value: all 12 rows must have moved to mesh 2 and
    // contour 2 and still hold 4.5.
    EXPECT_EQ(linhas("CONDFRONTTERRAEULERIANO", QStringLiteral("MALID = 2 AND CONID = 2 AND CFECONCOD = 4.5")), 12);
    EXPECT_EQ(linhas("CONDFRONTABERTAEULERIANO", QStringLiteral("MALID = 2 AND CONID = 2")), 3);
    EXPECT_EQ(linhas("CONDICAOINICIAL2DH", QStringLiteral("MALID = 2 AND CINCONCOD = 9.5")), 15);
    EXPECT_EQ(linhas("EstacaoModTransp2DH", QStringLiteral("MALID = 2")), 1);
    EXPECT_EQ(linhas("FONTEBRISOL", QStringLiteral("MALID = 2 AND FOETEMPOINICIAL = 50")), 1);
    EXPECT_EQ(linhas("CONCENTRACAOFRONTTERRA", QStringLiteral("MALID = 2")), 1);
    EXPECT_FALSE(temResultado());
    EXPECT_EQ(campo("MALID").toInt(), 2);
    // The hydrodynamic link is dropped even though the model's own rows are kept.
    EXPECT_TRUE(campo("MDHID").isNull());
    // The stored row holds the new mesh with its rows: the record is not
    // left in an edit whose cancel would give the old mesh back.
    EXPECT_FALSE(corvane::isEditing(w->tblModelo()));
    // The same two values as above, this time from the stored row, to prove that the change was
    // posted.
    EXPECT_EQ(linhas("MODELOTRANSPORTE2DH", QStringLiteral("MALID = 2 AND MDHID IS NULL")), 1);
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("txtMalha"))->text(), QStringLiteral("copia"));
    // The lists show the rows of the new mesh.
    EXPECT_EQ(w->dados().sqlCondicaoInicial.RecordCount(), 15);
}

TEST_F(MalhaTransporte, RebuiltChangesGiveTheDefaultsOfTheNewMesh)
{
    struct Caso {
        int malha;
        std::deque<bool> respostas;
        int perguntas;
        const char* contagens;
    };
    // Compatible answered No then Yes, and a mesh that is not compatible:
    // 6 land and 2 open nodes on mesh 3, 9 nodes.
    for (const Caso& caso : {Caso{2, {false, true}, 2, "12 3 15 0 0 0 2"}, Caso{3, {true}, 1, "8 3 9 0 0 0 2"}}) {
        SCOPED_TRACE(caso.malha);
        // Each case needs its own project and window, so the fixture is taken down and set up by
        // hand; the last one is left to the framework's own TearDown.
        TearDown();
        SetUp();
        // The number of questions is checked per case, so those of the case before must not be
        // counted.
        perguntas.clear();
        troca(caso.malha, caso.respostas);
        EXPECT_EQ(perguntas.size(), caso.perguntas);
        EXPECT_EQ(contagens(), std::string(caso.contagens));
        // The rows with default values are compared with all the initial rows of the model, so a
        // single leftover 9.5 would make the two counts differ.
        EXPECT_EQ(linhas("CONDICAOINICIAL2DH", QStringLiteral("CINCONCOD = 7.0 AND CINCONCENTRACAOINICIAL = 0.05 AND "
                                                              "MALID = %1")
                                                   .arg(caso.malha)),
                  linhas("CONDICAOINICIAL2DH"));
        EXPECT_EQ(linhas("INFILTRACAOMT", QStringLiteral("INFTIPOSUBST = 'O'")), 1);
        EXPECT_EQ(linhas("INFILTRACAOMT", QStringLiteral("INFTIPOSUBST = 'D'")), 1);
        // The source outlives the rebuild with its start time, unlike the station, the
        // recirculation node and the land series, whose counts fall to 0.
        EXPECT_EQ(linhas("FONTEBRISOL", QStringLiteral("FOETEMPOINICIAL = 50")), 1);
        EXPECT_FALSE(temResultado());
        EXPECT_EQ(campo("MALID").toInt(), caso.malha);
        // A second rebuild in a row (the infiltration rows are replaced).
        w->dados().PostaModelo();
        // Going back from mesh 2 is again a compatible change and needs No then Yes; from mesh 3
        // one Yes is enough. The final 2 in the counts would be 4 if the infiltration rows were
        // added to and not replaced.
        troca(1, caso.malha == 2 ? std::deque<bool>{false, true} : std::deque<bool>{true});
        EXPECT_EQ(contagens(), std::string("12 3 15 0 0 0 2"));
    }
}

TEST_F(MalhaTransporte, TheProgramsGeographicFlagFollowsTheModelsMesh)
{
    sql(QStringLiteral("UPDATE MALHA SET MALUSALONGLAT = 1 WHERE MALID = 3"));
    // The flag belongs to the whole program, not to the window; setting it by hand stands for a
    // value left by another window.
    setMalhaGeografica(true);
    // Leaving the row and coming back makes the window set the flag again for the model's mesh.
    vaiPara(22);
    vaiPara(21);
    EXPECT_FALSE(MalhaGeografica()) << "a metric mesh clears what another window left";
    troca(3, {true});
    ASSERT_EQ(campo("MALID").toInt(), 3);
    EXPECT_TRUE(MalhaGeografica());
    // The change is stored before the window moves off the row, so the return to model 21 below
    // finds it on mesh 3.
    w->dados().PostaModelo();
    vaiPara(22);
    EXPECT_FALSE(MalhaGeografica());
    vaiPara(21);
    EXPECT_TRUE(MalhaGeografica());
}

TEST_F(MalhaTransporte, AFailureAfterTheDeletionsLeavesEverythingAsBefore)
{
    // The trigger aborts the first insert of an open boundary row, which the rebuild for mesh 3
    // reaches after its deletions. The old rows can then only be there if the transaction was
    // rolled back.
    sql(
        QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON CONDFRONTABERTAEULERIANO BEGIN SELECT "
                       "RAISE(ABORT, 'falha'); END"));
    EXPECT_ANY_THROW(troca(3, {true}));
    EXPECT_EQ(contagens(), std::string("12 3 15 1 1 1 2"));
    EXPECT_EQ(linhas("CONDICAOINICIAL2DH", QStringLiteral("MALID = 1 AND CINCONCOD = 9.5")), 15);
    // The files can't be rolled back, so they must still be untouched when the database work
    // fails.
    EXPECT_TRUE(temResultado());
    EXPECT_EQ(campo("MALID").toInt(), 1);
    // The window's list has to show the restored rows too, not the emptied state from the middle
    // of the change.
    EXPECT_EQ(w->dados().sqlCondFronteiraTerra.RecordCount(), 12);
}

// The map dialog's isoline grid spans the model's mesh: set when the window
// stands on a mesh, kept (with the user's edits) on the same mesh, set again
// after a mesh change, and for a new row only once it is stored.
TEST_F(MalhaTransporte, TheMapGridSpansTheNodesOfTheModelsMesh)
{
    // The dialog is owned by the results page and keeps its frame while the window moves between
    // rows, so one reference serves the whole test.
    TframeIsolinha& f = *w->paginaDe<TPaginaResultadosTransporte>()->acoes->dlgSurferMapa->fraIsolinhas;
    const auto limites = [&f] {
        return std::vector<double>{f.txtMinimoDirX->Value(), f.txtMaximoDirX->Value(), f.txtMinimoDirY->Value(),
                                   f.txtMaximoDirY->Value()};
    };
    EXPECT_EQ(limites(), (std::vector<double>{0, 40, 0, 20})) << "mesh 1";
    EXPECT_GT(f.txtSubDivisoesDirX->Value(), f.txtSubDivisoesDirY->Value()) << "twice as wide as high";
    EXPECT_GT(f.txtEspacamentoDirX->Value(), 0);
    // 35 differs from the 40 that mesh 1 gives, so a grid set anew on the way to model 22 and back
    // would be noticed.
    f.txtMaximoDirX->setValue(35);
    vaiPara(22);
    vaiPara(21);
    EXPECT_EQ(limites(), (std::vector<double>{0, 35, 0, 20})) << "the same mesh keeps the user's grid";

    troca(3, {true});
    // Mesh 3 has three nodes 10 apart in each direction, hence 0 to 20 both ways.
    EXPECT_EQ(limites(), (std::vector<double>{0, 20, 0, 20})) << "mesh 3";
    w->dados().PostaModelo();

    auto& t = w->tblModelo();
    t.Append();
    // The new row is already on mesh 1 while the grid still spans mesh 3, so the next check can
    // tell the two apart.
    EXPECT_EQ(campo("MALID").toInt(), 1);
    EXPECT_EQ(limites(), (std::vector<double>{0, 20, 0, 20})) << "a row being inserted moves nothing";
    t.FieldByName(QStringLiteral("MT2TITULO")).setValue(QStringLiteral("novo"));
    w->dados().PostaModelo();
    // The maximum is 40 and not the 35 typed earlier: the user's edit was given up when the mesh
    // changed.
    EXPECT_EQ(limites(), (std::vector<double>{0, 40, 0, 20})) << "the stored row's mesh";
}

TEST_F(MalhaTransporte, ARowNeverStoredTakesTheMeshWithoutQuestions)
{
    auto& t = w->tblModelo();
    t.Append();
    // The id is read while the row is still being inserted, to look for child rows under it
    // further down.
    const int id = t.FieldByName(QStringLiteral("MT2ID")).AsInteger();
    troca(3, {});
    EXPECT_TRUE(perguntas.isEmpty());
    EXPECT_EQ(campo("MALID").toInt(), 3);
    // No initial rows may be written for a model that isn't stored; they would be left without a
    // parent if the insert were cancelled.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONDICAOINICIAL2DH WHERE MT2ID = %1").arg(id)), 0);
    // These counts are those of model 21, which must not suffer from a change made on the new row.
    EXPECT_EQ(contagens(), std::string("12 3 15 1 1 1 2"));
    EXPECT_TRUE(temResultado());
    // Drops the unsaved row, so the dataset isn't left in an insert when the window is taken down.
    t.Cancel();
}

TEST_F(MalhaTransporte, VelocityChoiceStoresItsCode)
{
    auto& p = pagina();
    auto& t = w->tblModelo();
    struct Caso {
        QRadioButton* principal;
        QRadioButton* sub;
        int codigo;
    };
    // The 2DH choice gives 1 whichever 3D option is checked; the 3D choice gives 2 for the level
    // and 3 for the depth.
    for (const Caso& c : {Caso{p.rgrVel3D, p.rgrNivelZ3d, 2}, Caso{p.rgrVel3D, p.rgrProfundidade3d, 3},
                          Caso{p.rgrVel2DH, p.rgrNivelZ3d, 1}, Caso{p.rgrVel2DH, p.rgrProfundidade3d, 1}}) {
        // The sub-option is set first, so the click on the main choice comes last and finds both
        // in place. A real click is used there because setChecked doesn't emit the clicked signal.
        c.sub->setChecked(true);
        c.principal->click();
        EXPECT_EQ(t.FieldByName(QStringLiteral("MT2TIPOVELOCIDADE")).AsInteger(), c.codigo);
        EXPECT_EQ(TExtensions::GetExtensions(p.grpVel3D)->InterfaceLevel(), c.codigo != 1 ? alFull : alReadOnly);
        // The level box opens for code 2 alone; with code 3 the group is open but this box stays
        // read-only.
        EXPECT_EQ(p.cmbNivelZ->S()->InterfaceLevel(), c.codigo == 2 ? alFull : alReadOnly);
        // The handler must leave the flag down, or the next choice would not be stored.
        EXPECT_FALSE(w->dados().notNow);
    }
    // Nothing is stored while another handler writes the row.
    w->dados().notNow = true;
    // The last case left code 1 with the depth option checked, so without the flag this click
    // would store 3.
    p.rgrVel3D->click();
    EXPECT_EQ(t.FieldByName(QStringLiteral("MT2TIPOVELOCIDADE")).AsInteger(), 1);
    w->dados().notNow = false;
}

TEST_F(MalhaTransporte, CalculatorShowsTheSaturationLessTheAltitudeTerm)
{
    auto& p = pagina();
    EXPECT_EQ(p.txtODSat->text(), QStringLiteral("9.9019"));
    p.txtAltitudeCalc->setText(QStringLiteral("1000"));
    // The recalculation is called directly after the text is set, so the check doesn't depend on
    // typing events.
    p.AlteraODSat();
    // The altitude term is proportional: 0.1148 for 1000 and half of it, 0.0574, for the 500 used
    // below.
    EXPECT_EQ(p.txtODSat->text(), QString::number(ODSaturado(16, 0, 0) - 0.1148, 'f', 4));
    EXPECT_NEAR(ODSaturado(20, 0, 0), 9.12, 0.005);
    // A larger second argument must lower the saturation at the same temperature.
    EXPECT_LT(ODSaturado(16, 35, 0), ODSaturado(16, 0, 0));
    // Another mesh: its altitude comes with it.
    sql(QStringLiteral("UPDATE MALHA SET MALALTITUDE = 500 WHERE MALID = 3"));
    troca(3, {true});
    EXPECT_EQ(p.txtAltitudeCalc->text(), QStringLiteral("500.00"));
    // AlteraODSat isn't called here, so the mesh change itself has to refresh the result along
    // with the altitude.
    EXPECT_EQ(p.txtODSat->text(), QString::number(ODSaturado(16, 0, 0) - 0.0574, 'f', 4));
}

} // namespace
