// The hydrodynamic run of a transport model as the parameters page offers
// it: chosen by its title among the runs of the model's mesh, with the run's
// times and start date beside it; the station copy it offers; the couplings
// to the run's 1D models that the model takes; and the access of the run, of
// the velocity cycle and of the 3D velocity as the current model changes.
#include "DataPrograma.h"
#include "TransporteFixture.h"

#include "DBLookupCombo.h"
#include "Extensions.h"
#include "PaginaMalhaTransporte.h"
#include "PaginaParametrosTransporte.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

using namespace transptest;

namespace {

class HidroTransporte : public Transporte {
protected:
    void preenche() override
    {
        Transporte::preenche();
        // A second run of the mesh, and one of another mesh.
        exec(QString::fromUtf8(
            "INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULORODADAMH, MDHDIRETORIO, "
            "MDHESTADOEXECUCAO, MDHPASSOTEMPOSIMULACAO, MDHTEMPOINICIALSIMULACAO, MDHTEMPOFINALSIMULACAO, "
            "MDHINTTEMPORESULTESP, MDHDATAINICIALMODELO, MDHCALCULOPERFILVELOCIDADE) VALUES (6, 1, 1, 'Maré de "
            "março', 'MH6', 'OK', 60, 0, 86400, 600, '2020-03-02 00:00:00', 'NC')"));
        exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
        exec(
            QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULORODADAMH) VALUES (7, 1, 2, "
                           "'outra malha')"));
        // The 1D models coupled with the runs (the hydrodynamic window's
        // couplings): 40 and 41 with run 6, 40 with run 5.
        exec(QStringLiteral("INSERT INTO KELVRA1D (MH1ID, MH1TITULO, ESTID) VALUES (40, 'rio', 1), (41, 'canal', 1)"));
        exec(
            QStringLiteral("INSERT INTO ACOPLAMENTO1D (SE1ID, MALID, NOCENTRAL, MDHID, MH1ID) VALUES (1, 1, 1, 6, "
                           "40), (2, 1, 2, 6, 41), (3, 1, 3, 6, 41), (1, 1, 1, 5, 40)"));
        exec(QStringLiteral("PRAGMA foreign_keys=ON"));
        exec(
            QStringLiteral("INSERT INTO EstacaoModTransp2DH (ESTID, MALID, NONUMERO, MT2ID, ESTNUMERO, ESTNOME) "
                           "VALUES (1, 1, 3, 21, 1, 'E1')"));
    }
    TPaginaParametrosTransporte& pagina() { return *w->paginaDe<TPaginaParametrosTransporte>(); }
    static TAccessLevel nivel(QWidget* c) { return TExtensions::GetExtensions(c)->InterfaceLevel(); }
    // The run chosen in the combo by its title, as the user picks it.
    void escolhe(const QString& titulo)
    {
        TDBLookupComboBoxZv* c = pagina().cmbMDHID;
        const int i = c->findText(titulo);
        ASSERT_GE(i, 0) << titulo.toStdString();
        c->setCurrentIndex(i);
    }
    QString acoplamentos(int mt2id)
    {
        return valor(QStringLiteral("SELECT GROUP_CONCAT(MH1ID || ':' || IFNULL(MT1ID, '-'), ' ') FROM (SELECT * "
                                    "FROM ACOPLAMENTOMT1D WHERE MT2ID = %1 ORDER BY MH1ID)")
                         .arg(mt2id))
            .toString();
    }
    bool folha1D()
    {
        QTabWidget* folhas = w->abas.controle(QStringLiteral("tabParamHidro"));
        return folhas->isTabEnabled(folhas->indexOf(w->abas.aba(QStringLiteral("tabAcoplamento1D"))));
    }
};

TEST_F(HidroTransporte, TheRunIsChosenByItsTitleAmongTheRunsOfTheModelsMesh)
{
    janela(2);
    vaiPara(21);
    TDBLookupComboBoxZv* c = pagina().cmbMDHID;
    QStringList titulos;
    for (int i = 0; i < c->count(); ++i)
        titulos << c->itemText(i);
    EXPECT_EQ(titulos, QStringList({QString::fromUtf8("Maré de março"), QStringLiteral("mh")}));
    EXPECT_EQ(c->currentText(), QStringLiteral("mh"));
    EXPECT_EQ(nivel(c), alFull);
    // The other run: its times and start date beside it; the stations'
    // question, answered No, keeps the model's station.
    respostaSim = false;
    escolhe(QString::fromUtf8("Maré de março"));
    EXPECT_EQ(w->tblModelo().FieldByName(QStringLiteral("MDHID")).AsInteger(), 6);
    EXPECT_EQ(pagina().rodadaHidro.inicio->text(), QStringLiteral("0"));
    EXPECT_EQ(pagina().rodadaHidro.fim->text(), QStringLiteral("86400"));
    EXPECT_EQ(pagina().rodadaHidro.intervalo->text(), QStringLiteral("600"));
    EXPECT_EQ(pagina().rodadaHidro.data->text(), TextoDataPrograma(QDateTime(QDate(2020, 3, 2), QTime(0, 0)), false));
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("Deseja copiar as estações do modelo hidrodinâmico?")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EstacaoModTransp2DH WHERE MT2ID = 21")), 1);
    w->dados().PostaModelo();
    EXPECT_EQ(conta(QStringLiteral("SELECT MDHID FROM MODELOTRANSPORTE2DH WHERE MT2ID = 21")), 6);
}

TEST_F(HidroTransporte, AKeyThatNamesNoRunOfTheMeshIsRefusedAndDeletesNothing)
{
    janela(2);
    vaiPara(21);
    auto& t = w->tblModelo();
    // The key of another mesh's run, or of none, as a stored row may hold it.
    for (const int chave : {7, 99}) {
        SCOPED_TRACE(chave);
        mensagens.clear();
        perguntas.clear();
        t.Edit();
        t.FieldByName(QStringLiteral("MDHID")).setValue(chave);
        EXPECT_TRUE(perguntas.isEmpty());
        EXPECT_EQ(mensagens,
                  QStringList{
                      QString::fromUtf8("O modelo hidrodinâmico %1 não é uma rodada da malha do modelo.").arg(chave)});
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EstacaoModTransp2DH WHERE MT2ID = 21")), 1);
        EXPECT_THROW(w->dados().PostaModelo(), corvane::ComponentError);
        EXPECT_EQ(conta(QStringLiteral("SELECT MDHID FROM MODELOTRANSPORTE2DH WHERE MT2ID = 21")), 5);
        t.Cancel();
    }
}

TEST_F(HidroTransporte, AModelOnARunTakesACouplingRowPerOneDModelOfTheRun)
{
    janela(2);
    // A new model from the menu: no run until it is stored, then the run
    // chosen brings its two 1D models, and the coupling sheet opens.
    const int id = novoModelo();
    EXPECT_EQ(acoplamentos(id), QString());
    EXPECT_FALSE(folha1D());
    respostaSim = false;
    escolhe(QString::fromUtf8("Maré de março"));
    EXPECT_EQ(acoplamentos(id), QStringLiteral("40:- 41:-"));
    EXPECT_TRUE(folha1D());
    EXPECT_EQ(w->dados().sqlAcoplamento1D.RecordCount(), 2);
    // The 1D transport model chosen for river 40 stays when the model moves
    // to run 5, which has the river only.
    exec(QStringLiteral("INSERT INTO MODTRANSP1D (MT1ID, MT1TITULO, MH1ID, MT1TIPOMODELO) VALUES (61, 'a', 40, 2)"));
    exec(QStringLiteral("UPDATE ACOPLAMENTOMT1D SET MT1ID = 61 WHERE MH1ID = 40 AND MT2ID = %1").arg(id));
    escolhe(QStringLiteral("mh"));
    EXPECT_EQ(acoplamentos(id), QStringLiteral("40:61"));
    w->dados().PostaModelo();

    // Opened from the hydrodynamic editor of run 6, a new model takes its
    // couplings with its first post.
    w->close();
    w->modTranspID = 0;
    w->dados().modeloHidroId = 6;
    w->dados().malhaid = 1;
    w->show();
    auto& t = w->tblModelo();
    ASSERT_EQ(t.State(), dsInsert);
    t.FieldByName(QStringLiteral("MT2TITULO")).setValue(QStringLiteral("do hidro"));
    w->dados().PostaModelo();
    EXPECT_EQ(acoplamentos(t.FieldByName(QStringLiteral("MT2ID")).AsInteger()), QStringLiteral("40:- 41:-"));
    EXPECT_TRUE(folha1D());
}

TEST_F(HidroTransporte, TheRunCycleAnd3DAccessFollowTheCurrentModel)
{
    // Model 21 is the water quality of run 5; 22 is coupled to none.
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MT2ID = 21 WHERE MDHID = 5"));
    exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MDHID = 6, MT2ESTADOEXECUCAO = 'NT' WHERE MT2ID = 22"));
    janela(2);
    auto& p = pagina();
    auto* malha = w->paginaDe<TPaginaMalhaTransporte>();
    vaiPara(21);
    EXPECT_EQ(nivel(p.cmbMDHID), alReadOnly);
    EXPECT_EQ(nivel(p.chkCicloVelocidade), alReadOnly);
    EXPECT_EQ(nivel(malha->rgrVel3D), alFull);
    vaiPara(22);
    EXPECT_EQ(nivel(p.cmbMDHID), alFull);
    EXPECT_EQ(nivel(p.chkCicloVelocidade), alFull);
    // Run 6 computed no vertical profile: no 3D velocity.
    EXPECT_EQ(nivel(malha->rgrVel3D), alReadOnly);
    EXPECT_EQ(nivel(malha->grpVel3D), alReadOnly);
    // The cycle's instants only while "Ciclo" is checked.
    auto* ciclo = qobject_cast<QAbstractButton*>(p.chkCicloVelocidade);
    ASSERT_NE(ciclo, nullptr);
    EXPECT_EQ(nivel(p.grpCicloVelocidade), alReadOnly);
    ciclo->click();
    EXPECT_EQ(w->tblModelo().FieldByName(QStringLiteral("MT2CICLOVELOCIDADE")).AsString(), QStringLiteral("T"));
    EXPECT_EQ(nivel(p.grpCicloVelocidade), alFull);
    ciclo->click();
    EXPECT_EQ(nivel(p.grpCicloVelocidade), alReadOnly);
    w->tblModelo().Cancel();
    // Back on the coupled model, locked again.
    vaiPara(21);
    EXPECT_EQ(nivel(p.cmbMDHID), alReadOnly);
}

} // namespace
