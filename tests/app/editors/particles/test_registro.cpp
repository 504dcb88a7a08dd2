// The model record of the particle window: a new model and its first post,
// the results folder name and its rename, the edit lock and "Edita", the
// hydrodynamic model without profiles, the deletion.
#include "DriftanFixture.h"

#include "DataSource.h"
#include "DatabaseError.h"
#include "PaginaParametrosML.h"

#include <QRadioButton>

namespace drifttest {
namespace {

// Drives the window's model table as a user would and compares what it shows with what the
// database and the results folders then hold. Model 101 starts finished ('OK') and 102 not run
// ('NT'), so each test picks the one whose state it needs. Rows and result files are set up before
// abre(), so that the window loads them. The helpers that go through the window need abre() first,
// while campo and linhasTerra query the database and so see what was really stored.
class RegistroDriftan : public DriftanTest {
protected:
    void modelos() override
    {
        // Three of the twelve boundary nodes are open water.
        exec(QStringLiteral("UPDATE FRONTEIRA SET FROTIPOFRONTEIRA='AG' WHERE FROTIPOFRONTEIRA='AB'"));
        modelo(101, QStringLiteral("OK"), QStringLiteral("a"));
        modelo(102, QStringLiteral("NT"), QStringLiteral("b"));
    }
    // With three of the twelve boundary nodes turned to water, a model with its full set of land
    // rows counts 12 - 3 = 9.
    int linhasTerra(int mtlid)
    {
        return valor(QStringLiteral("SELECT COUNT(*) FROM CONDFRONTTERRALAGRANGEANO WHERE MTLID=%1").arg(mtlid))
            .toInt();
    }
    QString campo(int mtlid, const char* coluna)
    {
        return valor(QStringLiteral("SELECT %1 FROM MODELOLAGRANGEANO WHERE MTLID=%2")
                         .arg(QString::fromLatin1(coluna))
                         .arg(mtlid))
            .toString();
    }
    // The outcome of Locate is dropped: with a key that is not there, the test would go on with
    // whatever record is current. Needs the window open.
    void vaiPara(int mtlid) { janela->tblModelo().Locate(QStringLiteral("MTLID"), {mtlid}); }
    // Edits the record's folder and posts; the refusal's text, if any.
    QString gravaPasta(const QString& nome)
    {
        // An empty return means that the post was accepted, not that the name was stored as given:
        // a blank name and a move that fails both return empty, yet the record ends with another
        // name. Callers therefore check the column too.
        auto& r = janela->tblModelo();
        r.Edit();
        r.FieldByName(QStringLiteral("MTLDIRETORIO")).setValue(nome);
        try {
            r.Post();
        } catch (const std::exception& e) {
            // A refused post leaves the record in edit; cancelling drops the bad name, so that the
            // next call starts again from the stored one.
            r.Cancel();
            return QString::fromUtf8(e.what());
        }
        return {};
    }
};

TEST_F(RegistroDriftan, ANewModelTakesItsMeshFolderAndLandRowsAtItsFirstPost)
{
    TfrmDriftan& w = abre();
    auto& r = w.tblModelo();
    r.Append();
    QApplication::processEvents(); // the mesh dialog follows the insert
    ASSERT_EQ(r.State(), dsInsert);
    EXPECT_EQ(w.IdMalha(), 1);
    const int id = w.MTLID();
    // The keys already taken are 101 and 102, so a fresh key must lie above them.
    EXPECT_GT(id, 102);
    EXPECT_EQ(r.FieldByName(QStringLiteral("MTLDIRETORIO")).AsString(), QStringLiteral("ML%1").arg(id));
    EXPECT_EQ(r.FieldByName(QStringLiteral("MTLNUMSUBDIVISOES")).AsInteger(), 40);
    EXPECT_EQ(r.FieldByName(QStringLiteral("MTLCICLOVELOCIDADE")).AsString(), QStringLiteral("F"));
    // The pages of a model being inserted: parameters, containment and notes.
    for (const char* nome :
         {"tabFonte", "tabRegioes", "tabFronteira", "tabBarreira", "tabResultados", "tabCampoProximo"})
        EXPECT_FALSE(w.bokModelo->isTabVisible(w.bokModelo->indexOf(w.pagina(QString::fromLatin1(nome))))) << nome;
    EXPECT_TRUE(w.bokModelo->isTabVisible(w.bokModelo->indexOf(w.pagina(QStringLiteral("tabContencaoRecolhimento")))));
    // The refusal must leave the insert alive, since the same record gets its title and is posted
    // again just below.
    EXPECT_THROW(r.Post(), corvane::ComponentError) << "a blank title is refused";
    r.FieldByName(QStringLiteral("MTLTITULO")).setValue(QStringLiteral("novo"));
    r.Post();
    EXPECT_EQ(linhasTerra(id), 9);
    // A sum over no rows is NULL, which also reads as 0.0; the count of nine above is what gives
    // this check its weight.
    EXPECT_EQ(valor(QStringLiteral("SELECT SUM(CTLABSORCAO) FROM CONDFRONTTERRALAGRANGEANO WHERE MTLID=%1").arg(id))
                  .toDouble(),
              0.0);
    EXPECT_EQ(campo(id, "MTLESTADOEXECUCAO"), QStringLiteral("NT"));
    // The land rows belong to the first post alone. Were they written at each post, this harmless
    // change of the notes would be refused or bring the count to 18.
    r.Edit();
    r.FieldByName(QStringLiteral("MTLOBSERVACAO")).setValue(QStringLiteral("nota"));
    r.Post();
    EXPECT_EQ(linhasTerra(id), 9) << "a second post adds no rows";
}

TEST_F(RegistroDriftan, CancellingTheMeshDialogDropsTheInsert)
{
    TfrmDriftan& w = abre();
    // Makes the mesh dialog end without a mesh; it must be set before Append, as the dialog opens
    // while the events are processed.
    malhaEscolhida = -1;
    w.tblModelo().Append();
    QApplication::processEvents();
    EXPECT_NE(w.tblModelo().State(), dsInsert);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MODELOLAGRANGEANO")).toInt(), 2);
}

TEST_F(RegistroDriftan, TheResultsFolderName)
{
    resultados(QStringLiteral("ML102"), QStringLiteral("NUV"), {0, 600});
    // An existing folder of that name, so that "OUTRA" is refused as taken although it is a valid
    // name.
    QDir().mkpath(pasta(QStringLiteral("OUTRA")));
    TfrmDriftan& w = abre();
    vaiPara(102);
    // The name typed, the refusal expected (empty when accepted) and the name the record must hold
    // afterwards.
    struct Caso {
        QString nome, erro, gravado;
    };
    const QString invalido = QStringLiteral("O nome do subdiretório especificado é inválido.");
    const Caso casos[] = {
        {QStringLiteral("a/b"), invalido, QStringLiteral("ML102")},
        {QStringLiteral(".."), invalido, QStringLiteral("ML102")},
        {QStringLiteral("x\\y"), invalido, QStringLiteral("ML102")},
        {QStringLiteral("OUTRA"), QStringLiteral("O subdiretório especificado já existe."), QStringLiteral("ML102")},
        // Another letter case is another folder: the results follow it.
        {QStringLiteral("ml102"), QString(), QStringLiteral("ml102")},
        {QStringLiteral("  "), QString(), QStringLiteral("ML102")},
    };
    // The cases run in order on one record, each starting from the folder the last one left. The
    // four refusals keep ML102, the fifth moves to ml102, and the blank name then falls back to
    // "ML" plus the key, which brings the files back to ML102. The two files, of 0 and 600 s, must
    // be in the stored folder after each step.
    for (const Caso& c : casos) {
        EXPECT_EQ(gravaPasta(c.nome), c.erro) << c.nome.toStdString();
        EXPECT_EQ(campo(102, "MTLDIRETORIO"), c.gravado) << c.nome.toStdString();
        EXPECT_EQ(QDir(pasta(c.gravado)).entryList(QDir::Files).size(), 2) << c.nome.toStdString();
    }
    EXPECT_EQ(w.focusWidget(), w.txtsubDiretorio);
}

TEST_F(RegistroDriftan, ARenameMovesTheResultsAfterThePost)
{
    resultados(QStringLiteral("ML102"), QStringLiteral("NUV"), {0, 600});
    abre();
    vaiPara(102);
    EXPECT_EQ(gravaPasta(QStringLiteral("NOVA")), QString());
    EXPECT_EQ(campo(102, "MTLDIRETORIO"), QStringLiteral("NOVA"));
    // The old folder itself must go, not just its files.
    EXPECT_FALSE(QDir(pasta(QStringLiteral("ML102"))).exists());
    EXPECT_EQ(QDir(pasta(QStringLiteral("NOVA"))).entryList(QDir::Files).size(), 2);
}

TEST_F(RegistroDriftan, AMoveThatFailsKeepsTheOldNameAndSaysSo)
{
    resultados(QStringLiteral("ML102"), QStringLiteral("NUV"), {0, 600});
    // A plain file where the new folder would go: the files cannot move.
    QFile bloqueio(pasta(QStringLiteral("NOVA")));
    // Opening for writing is what creates the blocking file; nothing needs to be written in it.
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    abre();
    vaiPara(102);
    // The post itself succeeds, for the move comes after it: the failure arrives as an error box,
    // not as an exception.
    EXPECT_EQ(gravaPasta(QStringLiteral("NOVA")), QString());
    // The name goes back to the folder where the files still are, so the record never points at a
    // place without its results.
    EXPECT_EQ(campo(102, "MTLDIRETORIO"), QStringLiteral("ML102"));
    EXPECT_EQ(QDir(pasta(QStringLiteral("ML102"))).entryList(QDir::Files).size(), 2);
    ASSERT_FALSE(caixas.textos.isEmpty());
    EXPECT_EQ(caixas.tipos.last(), mtError);
}

TEST_F(RegistroDriftan, AFinishedModelIsReadOnlyUntilEditaClearsItsResults)
{
    resultados(QStringLiteral("ML101"), QStringLiteral("NUV"), {0, 600});
    // A model that ran has its land-boundary rows already.
    exec(
        QStringLiteral("INSERT INTO CONDFRONTTERRALAGRANGEANO (MALID,NONUMERO,MTLID,CTLPOSICAO,CTLABSORCAO) VALUES "
                       "(1,1,101,1,0)"));
    TfrmDriftan& w = abre();
    vaiPara(101);
    EXPECT_FALSE(w.Editavel());
    EXPECT_EQ(w.txtEstadoExecucao->text(), QStringLiteral("Rodou sem Erros"));
    EXPECT_TRUE(w.txtTitulo->isReadOnly());
    EXPECT_TRUE(w.navegador->UserButton(1)->Enabled());
    // Answering No must leave the state as it was; the same button is then pressed again with Yes,
    // so only the answer differs between the two outcomes.
    caixas.respostas = {mrNo};
    w.navegador->UserButton(1)->Btn()->click();
    EXPECT_EQ(campo(101, "MTLESTADOEXECUCAO"), QStringLiteral("OK"));
    caixas.respostas = {mrYes};
    w.navegador->UserButton(1)->Btn()->click();
    // Unlocking leads to 'VE', not 'NT': removing results does not undo the verification. A later
    // edit does that, as EditingAVerifiedModelUnverifiesIt shows.
    EXPECT_EQ(campo(101, "MTLESTADOEXECUCAO"), QStringLiteral("VE"));
    // The window unlocks at once, as the user sees it.
    EXPECT_TRUE(w.Editavel());
    EXPECT_EQ(w.txtEstadoExecucao->text(), QStringLiteral("Não Executado & Verificado"));
    EXPECT_FALSE(w.txtTitulo->isReadOnly());
    EXPECT_FALSE(w.navegador->UserButton(1)->Enabled());
    // An empty list also comes from a folder that is gone, so this asks only that no result file
    // remains.
    EXPECT_TRUE(QDir(pasta(QStringLiteral("ML101"))).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(caixas.textos.last().startsWith(QStringLiteral("Para editar este modelo, serão removidos")));
}

TEST_F(RegistroDriftan, AHydrodynamicModelWithoutProfilesResetsTheVelocityKind)
{
    // The key starts empty so that setting it below is a real change, and the velocity kind 3 and
    // profile 7 are there to be reset.
    exec(QStringLiteral("UPDATE MODELOLAGRANGEANO SET MDHID=NULL, MTLTIPOVELOCIDADE=3, MTLPROFVEL=7 WHERE MTLID=102"));
    TfrmDriftan& w = abre();
    vaiPara(102);
    auto& r = w.tblModelo();
    r.Edit();
    // Assigning the field is enough to start the reset: the checks that follow read the record
    // while it is still in edit, and the post then only has to store the result.
    r.FieldByName(QStringLiteral("MDHID")).setValue(5);
    EXPECT_EQ(r.FieldByName(QStringLiteral("MTLTIPOVELOCIDADE")).AsInteger(), 1);
    EXPECT_TRUE(r.FieldByName(QStringLiteral("MTLPROFVEL")).IsNull());
    EXPECT_FALSE(w.paginaDe<TPaginaParametrosML>()->rgrVel3D->isEnabled());
    EXPECT_EQ(r.FieldByName(QStringLiteral("MTLDATAINICIAL")).AsDateTime().date(), QDate(2020, 1, 1))
        << "the reference date starts as the hydrodynamic model's";
    r.Post();
    EXPECT_EQ(campo(102, "MTLTIPOVELOCIDADE"), QStringLiteral("1"));
}

TEST_F(RegistroDriftan, EditingAVerifiedModelUnverifiesIt)
{
    exec(QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLESTADOEXECUCAO='VE' WHERE MTLID=102"));
    TfrmDriftan& w = abre();
    vaiPara(102);
    w.tblModelo().Edit();
    // Even a change to the notes alone takes the verified state away.
    w.tblModelo().FieldByName(QStringLiteral("MTLOBSERVACAO")).setValue(QStringLiteral("x"));
    w.tblModelo().Post();
    EXPECT_EQ(campo(102, "MTLESTADOEXECUCAO"), QStringLiteral("NT"));
}

TEST_F(RegistroDriftan, DeletingAModelRemovesItsResultFolder)
{
    resultados(QStringLiteral("ML102"), QStringLiteral("NUV"), {0});
    TfrmDriftan& w = abre();
    vaiPara(102);
    // The answer must be queued before the click, because the navigator asks for confirmation
    // during the delete.
    caixas.respostas = {mrOk};
    w.navegador->BtnClick(abDelete);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MODELOLAGRANGEANO WHERE MTLID=102")).toInt(), 0);
    EXPECT_FALSE(QDir(pasta(QStringLiteral("ML102"))).exists());
}

TEST_F(RegistroDriftan, TheModelShownAfterADeleteListsItsOwnResults)
{
    resultados(QStringLiteral("ML101"), QStringLiteral("NUV"), {0, 600});
    TfrmDriftan& w = abre();
    vaiPara(102);
    // Model 102 has no files, so its list is empty. This makes the count of 2 at the end proof
    // that the list was filled again for model 101, and not left over from before.
    ASSERT_EQ(w.fonteNuvem->RecordCount(), 0);
    caixas.respostas = {mrOk};
    w.navegador->BtnClick(abDelete);
    ASSERT_EQ(w.IdModelo(), 101);
    EXPECT_EQ(w.fonteNuvem->RecordCount(), 2) << "the results of the model shown were emptied";
}

} // namespace
} // namespace drifttest
