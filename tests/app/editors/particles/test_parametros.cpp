// The parameters page of the particle window: the mesh change in one
// transaction, the grids sized from the mesh, the sedimentation spacings,
// the velocity kind from the 3D choice.
#include "DriftanFixture.h"

#include "DataSource.h"
#include "DelphiFormat.h"
#include "EditNum.h"
#include "ErrosExecucao.h"
#include "PaginaParametrosML.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QRadioButton>
#include <QScrollArea>

namespace drifttest {
namespace {

// Drives the particle window's parameters page through its own controls and checks what reaches
// the window's model record and the database. The fixture stores a second mesh, a hydrodynamic
// model with profiles and particle model 101 with its land rows; a test then adjusts those rows
// with SQL and opens the window with abre(). That order matters, because the page shows what was
// stored when the window opened. Message boxes are answered from caixas.respostas and their texts
// are read back from caixas.textos.
class ParametrosDriftan : public DriftanTest {
protected:
    // Mesh 1 is not inserted here, although hydrodynamic model 6 and the last INSERT both use it,
    // so its rows must already be in the project.
    void modelos() override
    {
        // Mesh 2: 10000 m by 2500 m, four corner nodes, all on the land boundary.
        exec(QStringLiteral("INSERT INTO MALHA (MALID, MALNOME) VALUES (2, 'larga')"));
        exec(QStringLiteral("INSERT INTO CONTORNO (CONID, MALID) VALUES (2, 2)"));
        exec(
            QStringLiteral("INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ) VALUES "
                           "(2,1,0,0,5),(2,2,10000,0,5),(2,3,10000,2500,5),(2,4,0,2500,5)"));
        exec(
            QStringLiteral("INSERT INTO FRONTEIRA (CONID, MALID, NONUMERO, FROTIPOFRONTEIRA, FROPOSICAO) VALUES "
                           "(2,2,1,'TE',1),(2,2,2,'TE',2),(2,2,3,'TE',3),(2,2,4,'TE',4)"));
        // A hydrodynamic model with velocity profiles and two result depths.
        exec(QStringLiteral(
            "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, MDHTITULORODADAMH, MDHCALCULOPERFILVELOCIDADE, "
            "MDHNUMPONTOSVERTICAL) VALUES (6, 1, 'perfis', 'LO', 5)"));
        // PROID and depth differ on purpose of lookup: id 2 is the depth 3, and MTLPROFVEL stores
        // the id.
        exec(QStringLiteral(
            "INSERT INTO PROFUNDIDADERESULTADO3D (PROID, MDHID, PROPROFUNDIDADE) VALUES (1, 6, 1.5), (2, 6, 3)"));
        modelo(101, QStringLiteral("OK"));
        // Copies each boundary node of mesh 1, twelve by the counts below. The absorption 0.25
        // marks these rows, so they can be told from the ones a mesh change writes with 0.
        exec(
            QStringLiteral("INSERT INTO CONDFRONTTERRALAGRANGEANO (MALID, NONUMERO, MTLID, CTLPOSICAO, CTLABSORCAO) "
                           "SELECT MALID, NONUMERO, 101, FROPOSICAO, 0.25 FROM FRONTEIRA WHERE MALID=1"));
    }
    // Looked up through janela at each call, so a test that reopens the window asks again instead
    // of keeping an earlier reference.
    TPaginaParametrosML& pagina() { return *janela->paginaDe<TPaginaParametrosML>(); }
    // Reads the stored row, whereas tblModelo() gives the window's record. The column name goes
    // into the SQL text because a name cannot be a bound parameter.
    QVariant modelo101(const char* coluna)
    {
        return valor(
            QStringLiteral("SELECT %1 FROM MODELOLAGRANGEANO WHERE MTLID=101").arg(QString::fromLatin1(coluna)));
    }
};

TEST_F(ParametrosDriftan, ChangingTheMeshReplacesLandRowsClearsTheHydroModelAndSizesTheGrid)
{
    resultados(QStringLiteral("ML101"), QStringLiteral("NUV"), {0, 600});
    TfrmDriftan& w = abre();
    caixas.respostas = {mrYes};
    ASSERT_TRUE(w.TrocaMalha(2));
    EXPECT_TRUE(caixas.textos.last().startsWith(QStringLiteral("As condições de fronteira e as rodadas")));
    EXPECT_EQ(modelo101("MALID").toInt(), 2);
    EXPECT_TRUE(modelo101("MDHID").isNull());
    // Four rows, one for each boundary node of mesh 2, with absorption back at 0 instead of 0.25.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CONDFRONTTERRALAGRANGEANO WHERE MTLID=101 AND MALID=2 AND "
                                   "CTLABSORCAO=0"))
                  .toInt(),
              4);
    // The same count without the mesh filter: had the twelve rows of mesh 1 stayed, it would be
    // 16.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CONDFRONTTERRALAGRANGEANO WHERE MTLID=101")).toInt(), 4);
    EXPECT_TRUE(QDir(pasta(QStringLiteral("ML101"))).entryList(QDir::Files).isEmpty());
    // The grid from the mesh: 100 lines on the long side, 40 (not 25) on the short one.
    auto& r = w.tblModelo();
    // The short side in proportion would get 100 * 2500 / 10000 = 25 lines, so the lower limit of
    // 40 applies.
    EXPECT_EQ(r.FieldByName(QStringLiteral("MTLGRADESEDNUMDIVX")).AsInteger(), 100);
    EXPECT_EQ(r.FieldByName(QStringLiteral("MTLGRADESEDNUMDIVY")).AsInteger(), 40);
    // 100 lines leave 99 gaps: 10000 / 99 = 101.0101..., shown to three decimals as 101.010.
    EXPECT_DOUBLE_EQ(pagina().txtEspacamentoDirX->Value(), std::round(10000.0 / 99 * 1000) / 1000);
    EXPECT_EQ(r.FieldByName(QStringLiteral("MTLGRADESEDMAXX")).AsFloat(), 10000.0);
}

TEST_F(ParametrosDriftan, TheSameMeshAsksNothingAndDecliningChangesNothing)
{
    TfrmDriftan& w = abre();
    // Choosing the current mesh counts as success, so the result is true with no question asked;
    // declining a real change gives false.
    EXPECT_TRUE(w.TrocaMalha(1));
    EXPECT_TRUE(caixas.textos.isEmpty());
    caixas.respostas = {mrNo};
    EXPECT_FALSE(w.TrocaMalha(2));
    EXPECT_EQ(modelo101("MALID").toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CONDFRONTTERRALAGRANGEANO WHERE MTLID=101")).toInt(), 12);
}

TEST_F(ParametrosDriftan, AFailingStatementInTheMeshChangeLeavesEverythingAsBefore)
{
    resultados(QStringLiteral("ML101"), QStringLiteral("NUV"), {0});
    // The condition on MALID=2 stops only the new mesh's rows. In SQLite, ABORT undoes the failing
    // statement but leaves the transaction open, so earlier statements of the change vanish only
    // if the caller rolls back.
    exec(
        QStringLiteral("CREATE TRIGGER falha_terra BEFORE INSERT ON CONDFRONTTERRALAGRANGEANO WHEN NEW.MALID=2 "
                       "BEGIN SELECT RAISE(ABORT, 'falha'); END"));
    TfrmDriftan& w = abre();
    caixas.respostas = {mrYes};
    EXPECT_ANY_THROW(w.TrocaMalha(2));
    EXPECT_EQ(modelo101("MALID").toInt(), 1);
    EXPECT_EQ(modelo101("MDHID").toInt(), 5);
    EXPECT_EQ(
        valor(QStringLiteral("SELECT COUNT(*) FROM CONDFRONTTERRALAGRANGEANO WHERE MTLID=101 AND CTLABSORCAO=0.25"))
            .toInt(),
        12);
    // A rollback cannot bring back a deleted file, so the result file must still be there after a
    // failed change.
    EXPECT_EQ(QDir(pasta(QStringLiteral("ML101"))).entryList(QDir::Files).size(), 1);
    // The exception must not leave the transaction open, or later statements on this connection
    // would join it.
    EXPECT_FALSE(ProjectConnection().InTransaction());
}

TEST_F(ParametrosDriftan, ASpacingOfZeroGivesNoLines)
{
    exec(
        QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLESTADOEXECUCAO='NT', MTLGRADESEDMINX=0, MTLGRADESEDMAXX=100, "
                       "MTLGRADESEDMINY=0, MTLGRADESEDMAXY=50, MTLGRADESEDNUMDIVX=11, MTLGRADESEDNUMDIVY=6"));
    abre();
    TPaginaParametrosML& p = pagina();
    // 11 lines over 0 to 100 leave 10 gaps of 10.
    EXPECT_DOUBLE_EQ(p.txtEspacamentoDirX->Value(), 10.0);
    p.txtEspacamentoDirX->setValue(0);
    p.redimensionaGradeSedimentacao(true, true);
    auto& r = janela->tblModelo();
    // Zero cannot divide the extent, so the count becomes 0 and the edit is left blank.
    EXPECT_EQ(r.FieldByName(QStringLiteral("MTLGRADESEDNUMDIVX")).AsInteger(), 0);
    EXPECT_TRUE(p.txtEspacamentoDirX->text().trimmed().isEmpty());
    p.txtEspacamentoDirY->setValue(25);
    p.redimensionaGradeSedimentacao(true, true);
    // 50 / 25 = 2 gaps, hence 3 lines; the blank X spacing does not hinder the Y count.
    EXPECT_EQ(r.FieldByName(QStringLiteral("MTLGRADESEDNUMDIVY")).AsInteger(), 3);
}

TEST_F(ParametrosDriftan, TheVelocityKindFollowsThe3DChoice)
{
    exec(QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLESTADOEXECUCAO='NT', MDHID=6"));
    abre();
    TPaginaParametrosML& p = pagina();
    ASSERT_TRUE(p.rgrVel3D->isEnabled());
    auto& r = janela->tblModelo();
    // Reads the field afresh at each call, so one lambda serves after each click.
    const auto tipo = [&] { return r.FieldByName(QStringLiteral("MTLTIPOVELOCIDADE")).AsInteger(); };
    p.rgrVel3D->click();
    EXPECT_EQ(tipo(), 4) << "3D starts on the variable level";
    p.rgrProfundidade->click();
    ASSERT_EQ(p.cmbProfundidade->currentText(), QStringLiteral("Variável"));
    EXPECT_EQ(tipo(), 5);
    // Index 1 is the depth 3, after 1.5. setCurrentIndex does not emit activated, so the click
    // that follows, on a button already checked, is what gives the page a signal of a user's
    // choice.
    p.cmbProfundidade->setCurrentIndex(1);
    p.rgrProfundidade->click();
    EXPECT_EQ(tipo(), 3);
    p.rgrVel2DH->click();
    EXPECT_EQ(tipo(), 1);
    EXPECT_FALSE(p.grpVel3D->isEnabled());

    // A stored variable depth and a stored depth show again as stored.
    const std::pair<const char*, QString> guardados[] = {{"MTLTIPOVELOCIDADE=5, MTLPROFVEL=NULL", "Variável"},
                                                         {"MTLTIPOVELOCIDADE=3, MTLPROFVEL=2", "3"}};
    for (const auto& [sets, texto] : guardados) {
        // Closing and reopening makes the page load the values from the database rather than keep
        // its own state.
        janela->close();
        exec(QStringLiteral("UPDATE MODELOLAGRANGEANO SET %1").arg(QLatin1String(sets)));
        abre();
        EXPECT_TRUE(pagina().cmbProfundidade->currentText().startsWith(texto)) << sets;
    }
}

// The 3D level lists as the page shows them: the planes of the hydrodynamic
// model below its point count by name, the depths with five places. Leaves
// "ml_parametros.png" in the test's folder.
TEST_F(ParametrosDriftan, The3DListsNameThePlanesAndDepths)
{
    exec(QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLESTADOEXECUCAO='NT', MDHID=6"));
    // Model 6 has 5 points, so plane 5 is left out and planes 0, 2 and 4 give the three named
    // entries after "Variável".
    exec(QStringLiteral("INSERT INTO PLANORESULTADO3D (MDHID, PLAPLANO) VALUES (6, 0), (6, 2), (6, 4), (6, 5)"));
    abre();
    TPaginaParametrosML& p = pagina();
    const auto itens = [](const QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    };
    EXPECT_EQ(itens(p.cmbNivelZ), QStringList({"Variável", "Superfície", "2Abaixo", "Fundo"}));
    // The expected texts use the separator in force, so the test holds under a decimal point or
    // comma.
    const QChar d = FormatSettings().DecimalSeparator;
    // "Variável" is the depth 999999 of the list ordered by depth: last.
    EXPECT_EQ(itens(p.cmbProfundidade), QStringList({QStringLiteral("1") + d + QStringLiteral("50000"),
                                                     QStringLiteral("3") + d + QStringLiteral("00000"), "Variável"}));
    p.rgrVel3D->click();
    p.cmbNivelZ->setCurrentIndex(2);
    // Emitted by hand because Qt sends activated only for a choice made by the user, not for
    // setCurrentIndex.
    emit p.cmbNivelZ->activated(2);
    EXPECT_EQ(janela->tblModelo().FieldByName(QStringLiteral("MTLNIVELVEL")).AsInteger(), 2);
    EXPECT_EQ(p.cmbNivelZ->currentText(), QStringLiteral("2Abaixo"));

    // "ml_parametros.png": the window at 1366x768 on this page, in the test's folder.
    janela->resize(1366, 768);
    MostraPaginasDe(*janela, p.cmbNivelZ);
    // Lets the resize and page change settle first, since scrolling relies on the final layout.
    QApplication::processEvents();
    // Climbs through the parents and scrolls each enclosing scroll area, so nested ones also bring
    // the group into view.
    for (QWidget* w = p.cmbNivelZ->parentWidget(); w; w = w->parentWidget())
        if (auto* rolagem = qobject_cast<QScrollArea*>(w))
            rolagem->ensureWidgetVisible(p.grpVel3D);
    QApplication::processEvents();
    EXPECT_TRUE(janela->grab().toImage().save(QStringLiteral("ml_parametros.png")));
}

TEST_F(ParametrosDriftan, OptionsMakeTheirGroupsEditable)
{
    exec(QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLESTADOEXECUCAO='NT', MTLCALCULACONCENTRACAO='1'"));
    abre();
    TPaginaParametrosML& p = pagina();
    EXPECT_TRUE(p.grpConcentracao->isEnabled());
    p.chkCalculaConcentracao->click();
    EXPECT_EQ(janela->tblModelo().FieldByName(QStringLiteral("MTLCALCULACONCENTRACAO")).AsString(),
              QStringLiteral("0"));
    EXPECT_FALSE(p.grpConcentracao->isEnabled());
    // The two switches store different marks: "0" for concentration turned off, "T" for the
    // velocity cycle turned on.
    p.chkCicloVelocidade->click();
    EXPECT_EQ(janela->tblModelo().FieldByName(QStringLiteral("MTLCICLOVELOCIDADE")).AsString(), QStringLiteral("T"));
    EXPECT_TRUE(p.grpCicloVel->isEnabled());
}

TEST_F(ParametrosDriftan, TheConcentrationSwitchEnablesTheSourcesChoiceAndTheConcentrationResults)
{
    // A model that may be edited: a run one keeps its switches.
    exec(QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLESTADOEXECUCAO='NT'"));
    TfrmDriftan& w = abre();
    QCheckBox* calcula = pagina().chkCalculaConcentracao;
    auto* porFonte = w.findChild<QWidget*>(QStringLiteral("chkConcPorFonte"));
    auto* resultados = w.findChild<QWidget*>(QStringLiteral("grpResultadoConcentracao"));
    // Stops here if a name is not found, before the loop would use a null pointer.
    ASSERT_TRUE(porFonte && resultados);
    // Two clicks pass through both states, whichever one the box starts in.
    for (int vez = 0; vez < 2; ++vez) {
        calcula->click();
        SCOPED_TRACE(calcula->isChecked());
        EXPECT_EQ(porFonte->isEnabled(), calcula->isChecked());
        EXPECT_EQ(resultados->isEnabled(), calcula->isChecked());
    }
}

} // namespace
} // namespace drifttest
