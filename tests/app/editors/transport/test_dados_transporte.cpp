// The model row of the transport data module: a new row's values and its
// first post, the results folder's name rules, the delete, the verified
// state given up on an edit and the retry of a failed post.
#include "TransporteFixture.h"

#include "ExecucoesVivas.h"

#include <QDir>
#include <QFileInfo>

using namespace transptest;

namespace {
// Exercises the model row's whole life through the data module: append, checked post, rename,
// delete and close. The tests open a window with janela, reach a row with vaiPara or novoModelo,
// change fields of tblModelo and store them through PostaModelo, which runs the checks and the
// follow-up work around the plain post. Results are compared in three places that have to agree:
// the dataset, the database tables and the folders under Resultados. PostaModelo needs the row in
// edit first, and a refused post leaves it there until Cancel.
class DadosTransporte : public Transporte {};
} // namespace

TEST_F(DadosTransporte, TheFirstPostCreatesTheChildRowsOfItsKindOnce)
{
    // Each kind names its substances by letter in the order their rows are created, the initial
    // concentration expected at every node, and the prefix of its results folder.
    const struct {
        int tipo;
        const char* infiltracoes;
        double inicial;
        const char* prefixo;
    } casos[] = {{3, "ANZGC", 0.05, "MQA"}, {0, "E", 0, "MTE"}, {20, "E", 0, "MSC"}, {2, "DO", 0.05, "MQA"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        janela(c.tipo, c.tipo == 0 || c.tipo == 20);
        const int id = novoModelo();
        ASSERT_GT(id, 0);
        QString letras;
        TADOQueryZv q(&conn(),
                      QStringLiteral("SELECT INFTIPOSUBST FROM INFILTRACAOMT WHERE MT2ID = %1 ORDER BY INFID").arg(id));
        // Reading in INFID order makes the string show the order of creation as well as the set of
        // letters.
        for (q.Open(); !q.Eof(); q.Next())
            letras += q.Fields(0).AsString();
        EXPECT_EQ(letras, QLatin1String(c.infiltracoes));
        // 15 nodes, 12 on the boundary: every one a land row (none is "AG"),
        // the 3 not "TE" open rows too.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONDICAOINICIAL2DH WHERE MT2ID = %1").arg(id)), 15);
        // Compares with a tolerance because the concentration is a floating-point number; 0.05
        // need not survive an exact comparison.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONDICAOINICIAL2DH WHERE MT2ID = %1 AND "
                                       "ABS(CINCONCENTRACAOINICIAL - %2) < 1e-12")
                            .arg(id)
                            .arg(c.inicial)),
                  15);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONDFRONTTERRAEULERIANO WHERE MT2ID = %1").arg(id)), 12);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONDFRONTABERTAEULERIANO WHERE MT2ID = %1").arg(id)), 3);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PARAMFONTEMODTRANSP WHERE MT2ID = %1 AND "
                                       "PFTTIPODAFONTEOD = 'I'")
                            .arg(id)),
                  1);
        // The default folder is the prefix followed by the new key, so the name can only be built
        // once the row has its number.
        EXPECT_EQ(
            valor(QStringLiteral("SELECT MT2DIRETORIO FROM MODELOTRANSPORTE2DH WHERE MT2ID = %1").arg(id)).toString(),
            QLatin1String(c.prefixo) + QString::number(id));
        // Later posts (here after the land list was emptied, as a mesh
        // change leaves it) add nothing.
        exec(QStringLiteral("DELETE FROM CONDFRONTTERRAEULERIANO WHERE MT2ID = %1").arg(id));
        auto& t = w->tblModelo();
        t.Edit();
        t.FieldByName(QStringLiteral("MT2TITULO")).setValue(QStringLiteral("outro"));
        w->dados().PostaModelo();
        // A second creation would show here as 30 rows, and in the next check as twice the
        // letters, for example 10 instead of 5 for kind 3.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONDICAOINICIAL2DH WHERE MT2ID = %1").arg(id)), 15);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INFILTRACAOMT WHERE MT2ID = %1").arg(id)),
                  int(strlen(c.infiltracoes)));
        // Each kind gets its own window, so this one is closed before the next pass opens another.
        w->close();
    }
}

TEST_F(DadosTransporte, ANewRowOfTheHydrodynamicEditorTakesItsMeshWithoutTheDialog)
{
    int dialogos = 0;
    auto& j = janela(2);
    // Returning 0 stands for a cancelled dialog; the counter shows whether the dialog was asked
    // for at all.
    j.escolheMalha = [&] {
        ++dialogos;
        return 0;
    };
    // From the menu the dialog's cancel leaves no row.
    const int antes = j.tblModelo().RecordCount();
    j.tblModelo().Append();
    EXPECT_EQ(dialogos, 1);
    // The cancelled append must leave the dataset browsing, with no half-made row waiting to be
    // posted.
    EXPECT_EQ(j.tblModelo().State(), dsBrowse);
    EXPECT_EQ(j.tblModelo().RecordCount(), antes);
    // Given a mesh and a hydrodynamic model, the row takes them.
    j.dados().malhaid = 1;
    j.dados().modeloHidroId = 5;
    j.tblModelo().Append();
    // Still the one call of the cancelled append: with a mesh given, the chooser is skipped.
    EXPECT_EQ(dialogos, 1);
    EXPECT_EQ(j.tblModelo().FieldByName(QStringLiteral("MALID")).AsInteger(), 1);
    EXPECT_EQ(j.tblModelo().FieldByName(QStringLiteral("MDHID")).AsInteger(), 5);
    j.tblModelo().Cancel();
}

TEST_F(DadosTransporte, TheTitleAndTheFolderNameAreCheckedBeforeThePost)
{
    auto& j = janela(2);
    vaiPara(21);
    auto& t = j.tblModelo();
    // Each case breaks one rule and keeps the other field valid, so the message identifies the
    // check that refused. A title of blanks counts as empty, and a folder must be a single name,
    // neither "." nor ".." nor a path.
    const struct {
        const char* titulo;
        const char* pasta;
        const char* mensagem;
    } casos[] = {
        {"  ", "MQA21", "O título do modelo é de preenchimento obrigatório."},
        {"qa", "..", "O nome do subdiretório especificado é inválido."},
        {"qa", ".", "O nome do subdiretório especificado é inválido."},
        {"qa", "a/b", "O nome do subdiretório especificado é inválido."},
        {"qa", "MQA22", "O subdiretório especificado já existe."},
    };
    // The last case needs this folder on the disk, since its name is refused for being taken.
    QDir().mkpath(base + QStringLiteral("Resultados/MQA22"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pasta);
        t.Edit();
        t.FieldByName(QStringLiteral("MT2TITULO")).setValue(QString::fromUtf8(c.titulo));
        t.FieldByName(QStringLiteral("MT2DIRETORIO")).setValue(QString::fromLatin1(c.pasta));
        try {
            j.dados().PostaModelo();
            ADD_FAILURE() << "posted";
        } catch (const corvane::ComponentError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
        EXPECT_EQ(t.State(), dsEdit) << "the row stays in edit";
        // Gives up the refused values, so the next case starts from the stored row.
        t.Cancel();
    }
    EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("Resultados/MQA22")));
}

TEST_F(DadosTransporte, ARenameMovesTheResultsOnlyToAFreeNameOtherThanByCase)
{
    const QString resultados = base + QStringLiteral("Resultados/");
    const QString pastaDeTrabalho = QDir::currentPath();
    QDir().mkpath(resultados + QStringLiteral("MQA21"));
    escreve(resultados + QStringLiteral("MQA21/CON00000000m000.CDS"));
    auto& j = janela(2);
    vaiPara(21);
    auto& t = j.tblModelo();
    t.Edit();
    // Differs from the current folder by case alone. Where file names ignore case, that name
    // already exists as the model's own folder, so the check for a taken name must let it pass.
    t.FieldByName(QStringLiteral("MT2DIRETORIO")).setValue(QStringLiteral("mqa21"));
    j.dados().PostaModelo();
    // Case only: no file moves; the folder takes the name's case, so the
    // results stay where the row now names them.
    EXPECT_TRUE(QFileInfo::exists(resultados + QStringLiteral("mqa21/CON00000000m000.CDS")));
    t.Edit();
    t.FieldByName(QStringLiteral("MT2DIRETORIO")).setValue(QStringLiteral(" novo "));
    j.dados().PostaModelo();
    // The blanks around the name are trimmed, in the row as well as in the folder.
    EXPECT_EQ(t.FieldByName(QStringLiteral("MT2DIRETORIO")).AsString(), QStringLiteral("novo"));
    EXPECT_TRUE(QFileInfo::exists(resultados + QStringLiteral("novo/CON00000000m000.CDS")));
    // The old name must be gone, which shows that the folder was moved and not copied.
    EXPECT_FALSE(QFileInfo::exists(resultados + QStringLiteral("mqa21")));
    EXPECT_EQ(QDir::currentPath(), pastaDeTrabalho) << "the working directory never follows the results";
}

TEST_F(DadosTransporte, DeletingAModelRemovesItsFilesAndChildRowsAndNothingElse)
{
    const QString resultados = base + QStringLiteral("Resultados/");
    auto& j = janela(3);
    const int id = novoModelo();
    const QString pasta = resultados + QStringLiteral("MQA") + QString::number(id) + QLatin1Char('/');
    // The sub-folder tests the limit of the delete: the result file beside it goes, but the folder
    // itself then has to stay.
    QDir().mkpath(pasta + QStringLiteral("sub"));
    escreve(pasta + QStringLiteral("CON00003600m000.CDS"));
    escreve(resultados + QStringLiteral("vizinho.txt"));
    // Adds a condition by hand, so that the check on the emptied tables below also covers a row
    // not made by the first post.
    exec(QStringLiteral("INSERT INTO NOSRECIRCULACAO (MT2ID, NRENORESULT, NRETIPOSUBSTANCIA, NRETIPORECIRCULACAO) "
                        "VALUES (%1, 3, 'A', '0')")
             .arg(id));
    editortest::Caixas caixas; // "Delete record?": OK
    j.navegador->BtnClick(abDelete);
    EXPECT_FALSE(QFileInfo::exists(pasta + QStringLiteral("CON00003600m000.CDS")));
    EXPECT_TRUE(QFileInfo::exists(pasta + QStringLiteral("sub"))) << "a folder with a sub-folder stays";
    EXPECT_TRUE(QFileInfo::exists(resultados + QStringLiteral("vizinho.txt")));
    for (const char* tabela : {"INFILTRACAOMT", "CONDICAOINICIAL2DH", "NOSRECIRCULACAO", "MODELOTRANSPORTE2DH"})
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MT2ID = %2").arg(QLatin1String(tabela)).arg(id)),
                  0)
            << tabela;

    // A row whose folder names "Resultados" itself (left by an older
    // program) goes without touching any file.
    exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2DIRETORIO = '..' WHERE MT2ID = 21"));
    // The window is closed and opened again so that it reads the folder name just changed in the
    // table. caixas is still alive and answers the second delete's question too.
    j.close();
    janela(2);
    vaiPara(21);
    w->navegador->BtnClick(abDelete);
    EXPECT_TRUE(QFileInfo::exists(resultados + QStringLiteral("vizinho.txt")));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODELOTRANSPORTE2DH WHERE MT2ID = 21")), 0);
}

TEST_F(DadosTransporte, EditingAVerifiedModelMakesItAndItsHydrodynamicModelsNotRun)
{
    // Ties model 21 to hydrodynamic model 5. Model 23 gets a finished state so that the loss of it
    // can be seen.
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MT2ID = 21 WHERE MDHID = 5"));
    exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO = 'OK' WHERE MT2ID = 23"));
    // The passes differ in hidroHnd: without it the hydrodynamic model's state falls to 'NT', with
    // it the state stays 'OK'. The transport models fall to 'NT' both times.
    for (bool doHidro : {false, true}) {
        SCOPED_TRACE(doHidro);
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO = 'OK' WHERE MDHID = 5"));
        exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO = 'VE' WHERE MT2ID = 21"));
        auto& j = janela(2);
        QWidget hidro;
        if (doHidro)
            j.hidroHnd = &hidro;
        vaiPara(21);
        j.tblModelo().Edit();
        // The state changes as soon as the edit begins, before any post.
        EXPECT_EQ(j.tblModelo().FieldByName(QStringLiteral("MT2ESTADOEXECUCAO")).AsString(), QStringLiteral("NT"));
        j.dados().PostaModelo();
        EXPECT_EQ(estado(21), QStringLiteral("NT"));
        EXPECT_EQ(estado(23), QStringLiteral("NT")) << "another model of the hydrodynamic model";
        EXPECT_EQ(valor(QStringLiteral("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID = 5")).toString(),
                  doHidro ? QStringLiteral("OK") : QStringLiteral("NT"));
        // Restores what the pass changed in model 23; the other two states are set at the start of
        // each pass.
        exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO = 'OK' WHERE MT2ID = 23"));
        // hidro lives only for this pass, so the pointer to it is cleared before the window
        // closes.
        j.hidroHnd = nullptr;
        j.close();
    }
}

TEST_F(DadosTransporte, AFailedPostIsRetriedOnceAfterItsMessage)
{
    auto& j = janela(2);
    vaiPara(21);
    // A trigger refuses the first write of the row only.
    exec(QStringLiteral("CREATE TABLE FALHAS (N INTEGER)"));
    exec(QStringLiteral("INSERT INTO FALHAS VALUES (1)"));
    // While FALHAS has a row, the trigger empties it and then fails the update. In SQLite,
    // RAISE(FAIL) keeps the changes made before it, so the DELETE holds and the second try finds
    // nothing to refuse; with ABORT the row would come back and the retry would fail too.
    exec(
        QStringLiteral("CREATE TRIGGER RECUSA BEFORE UPDATE ON MODELOTRANSPORTE2DH WHEN (SELECT COUNT(*) FROM FALHAS) "
                       "> 0 BEGIN DELETE FROM FALHAS; SELECT RAISE(FAIL, 'ocupado'); END"));
    auto& t = j.tblModelo();
    t.Edit();
    t.FieldByName(QStringLiteral("MT2TITULO")).setValue(QStringLiteral("qa2"));
    // Starts with the retry still to be used. It is not set again before the second failure below,
    // which therefore throws.
    j.dados().ReleuDB = false;
    j.dados().PostaModelo();
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].contains(QStringLiteral("ocupado"))) << mensagens[0].toStdString();
    EXPECT_EQ(tiposMensagem[0], mtInformation);
    EXPECT_EQ(valor(QStringLiteral("SELECT MT2TITULO FROM MODELOTRANSPORTE2DH WHERE MT2ID = 21")).toString(),
              QStringLiteral("qa2"));
    // Once retried, the next failure reaches the caller.
    exec(QStringLiteral("INSERT INTO FALHAS VALUES (1)"));
    t.Edit();
    t.FieldByName(QStringLiteral("MT2TITULO")).setValue(QStringLiteral("qa3"));
    EXPECT_THROW(j.dados().PostaModelo(), corvane::DatabaseError);
    // The count is unchanged: the second failure arrives as an exception, without another message.
    EXPECT_EQ(mensagens.size(), 1);
    t.Cancel();
}

TEST_F(DadosTransporte, APostCarriesTheTimesToThe1DModelsCoupledToTheModel)
{
    // Both 1D models start with zero times, but only 31 is coupled to model 21 in the next
    // statement; 32 shows that the update stops at the coupling.
    exec(
        QStringLiteral("INSERT INTO MODTRANSP1D (MT1ID, MT1TITULO, MT1TEMPOINICIAL, MT1TEMPOFINAL) VALUES (31, 'a', 0, "
                       "0), (32, 'b', 0, 0)"));
    exec(QStringLiteral("INSERT INTO ACOPLAMENTOMT1D (MT2ID, AHTID, MH1ID, MT1ID) VALUES (21, 1, 1, 31)"));
    auto& j = janela(2);
    vaiPara(21);
    auto& t = j.tblModelo();
    t.Edit();
    t.FieldByName(QStringLiteral("MT2TEMPOINICIALSIMULACAOTRANSP")).setValue(600.0);
    t.FieldByName(QStringLiteral("MT2TEMPOFINALSIMULACAOTRANSP")).setValue(7200.0);
    t.FieldByName(QStringLiteral("MT2CICLOVELOCIDADE")).setValue(QStringLiteral("T"));
    t.FieldByName(QStringLiteral("MT2INTTEMPORESULTESP")).setValue(900.0);
    j.dados().PostaModelo();
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT MT1TEMPOINICIAL FROM MODTRANSP1D WHERE MT1ID = 31")).toDouble(), 600);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT MT1TEMPOFINAL FROM MODTRANSP1D WHERE MT1ID = 31")).toDouble(), 7200);
    // The cycle flag changes its form on the way: 'T' in the transport row becomes 1 in the 1D
    // row.
    EXPECT_EQ(valor(QStringLiteral("SELECT MT1CICLOVELOCIDADE FROM MODTRANSP1D WHERE MT1ID = 31")).toInt(), 1);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT MT1INTTEMPORESULTTESP FROM MODTRANSP1D WHERE MT1ID = 31")).toDouble(),
                     900);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT MT1TEMPOFINAL FROM MODTRANSP1D WHERE MT1ID = 32")).toDouble(), 0)
        << "a 1D model not coupled to this one";
}

TEST_F(DadosTransporte, TheCloseDropsTheRunsLockFilesAndKeepsTheModelsKeyAndState)
{
    const QString pasta = base + QStringLiteral("Resultados/MTE23/");
    QDir().mkpath(pasta);
    // The lock file and the result file lie side by side, so the clean-up has to choose by file
    // and cannot simply empty the folder.
    escreve(pasta + QStringLiteral("a.LCK"));
    escreve(pasta + QStringLiteral("CON00000000m000.CDS"));
    exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO = 'OK' WHERE MT2ID = 23"));
    auto& j = janela(0, true);
    vaiPara(23);
    j.close();
    EXPECT_FALSE(QFileInfo::exists(pasta + QStringLiteral("a.LCK")));
    EXPECT_TRUE(QFileInfo::exists(pasta + QStringLiteral("CON00000000m000.CDS")));
    // The window object outlives its close, and its key and state can still be read by whoever
    // opened it.
    EXPECT_EQ(j.modTranspID, 23);
    EXPECT_EQ(static_cast<TfrmModelotransporte2dh&>(j).estado, QStringLiteral("OK"));
}
