// The sediment model record: a new model with its defaults and the rows made
// on its mesh, the checks before a post, the result times found, the mesh
// change, the deletion rules, the folder rename, and the run states with the
// access rules and the "Edita" button.
#include "JanelaSedFixture.h"

#include "CascadeDelete.h"
#include "DatabaseError.h"
#include "PlainButtons.h"
#include "RegistroModSed.h"
#include "SchemaColumns.h"
#include "StudyFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>

#include <cmath>

namespace {

using namespace sedtest;
using editortest::Caixas;
namespace C = col::MODELOSEDIMENTO;

// Drives the sediment model window through its dataset and buttons and checks the outcome in the
// current record, in the base read back by SQL, and in the result files on disk. A test stores its
// rows and files first, opens the window with abre() and goes to a record with vaiPara(); a row
// changed behind the window's back afterwards needs a Requery before the window shows it. Caixas
// takes the place of the message boxes, keeping their texts and giving the answers queued in
// respostas, while malhaEscolhida holds the mesh that the mesh choice returns.
class RegistroSed : public JanelaSed {};

// Append alone must fill the defaults, with the row still in insert state; the folder name and the
// rows on the mesh are looked for only after the Post.
TEST_F(RegistroSed, NewModelTakesEveryDefaultAndItsRowsOnTheMesh)
{
    abre();
    Caixas caixas;
    w->tblModelo().Append();
    ASSERT_EQ(w->tblModelo().State(), dsInsert);
    EXPECT_EQ(campo(C::MALID).AsInteger(), 1) << "the chosen mesh";
    // Every column a new model starts with.
    struct Caso {
        const char* coluna;
        QVariant valor;
    };
    const QString T = QStringLiteral("T");
    // The type written in the table picks the comparison below: 1.0 is compared as a number, while
    // 1 and "1" are compared as text. A new entry for a real column therefore needs its decimal
    // point.
    const Caso casos[] = {
        {C::MSDESTADOEXECUCAO, "NT"},
        {C::ESTID, 1},
        {C::MSDVISCSINEMATICA, 1.03e-6},
        {C::MSDCICLOVELOCIDADE, "F"},
        {C::MSDVANRIJN, T},
        {C::MSDMEYERPETER, T},
        {C::MSDNIELSEN, T},
        {C::MSDENGELUNDHANSEN, T},
        {C::MSDYALIN, T},
        {C::MSDVANRIJN2007, T},
        {C::MSDMADSEN, T},
        {C::MSDACKERSWHITE, T},
        {C::MSDMODOFILTRO, "N"},
        {C::MSDMODOFILTRODHACUM, "N"},
        {C::MSDMODOFILTROVAZAOSOLIDA, "N"},
        {C::MSDTERMOFILTRO, 1.0},
        {C::MSDTERMOFILTRODHACUM, 1.0},
        {C::MSDTERMOFILTROVAZAOSOLIDA, 1.0},
        {C::MSDPESOPONDFILTRO, 0.3333},
        {C::MSDPESOPONDFILTROVAZAOSOLIDA, 0.3333},
        {C::MSDPESOPONDFILTRODHACUM, 0.001},
        {C::MSDTIPOVELOCIDADE, 1.0},
        {C::MSDFATORACELERACAOMORFOLOGICA, 1.0},
        {C::MDSMODODEVAZAOFRONT, "1"},
        {C::MSDTIPOMODELO, 1.0},
        {C::MSDCOMCONDCONTINUACAO, 0.0},
        {C::MSDCOMENCOURACAMENTO, 0.0},
        {C::MSDCOMTRANSPTRANSV, 0.0},
        {C::MSDCOMCONDINTERNA, 0.0},
        {C::MSDCONST1EH, 0.05},
        {C::MSDCONST2EH, 2.5},
        {C::MSDCONST1NI, 12.0},
        {C::MSDCONST2NI, 0.5},
        {C::MSDCONST1MP, 8.0},
        {C::MSDCONST2MP, 1.5},
        {C::MSDCONST1VR, 0.053},
        {C::MSDCONST2VR, 2.1},
        {C::MSDFATORREGONDAVR, 0.4},
        {C::MSDCONST1VRSUSP, 0.012},
        {C::MSDCONST2VRSUSP, 2.4},
        {C::MSDCONST1VRARRASTO, 0.015},
        {C::MSDCONST2VRARRASTO, 1.5},
        {C::MSDCONST1YALIN, 0.635},
        {C::MSDCONST2YALIN, 2.45},
        {C::MSDCONST1MADSEN, 10.0},
        {C::MSDCONST2MADSEN, 0.7},
        {C::MSDINDARREBENTACAO, 0.78},
        {C::MSDCOEFICIENTEALFA, 1.0},
        {C::MSDCOEFICIENTEK, 1.0},
        {C::MSDPONTENCIA, 1.0},
    };
    for (const Caso& c : casos) {
        // The tolerance is absolute. For 12.0 neighbouring doubles lie about 1.8e-15 apart, so
        // just the exact value passes; for 1.03e-6 it allows about one part in a billion. The text
        // branch trims the field, so padding blanks in a column do not count as a difference.
        if (c.valor.typeId() == QMetaType::Double)
            EXPECT_NEAR(campo(c.coluna).AsFloat(), c.valor.toDouble(), 1e-15) << c.coluna;
        else
            EXPECT_EQ(campo(c.coluna).AsString().trimmed(), c.valor.toString()) << c.coluna;
    }
    // These must be null, and a start time defaulting to 0 would fail here. MDHID is null although
    // the mesh is already set: choosing the mesh does not choose a hydrodynamic model.
    for (const char* vazio : {C::MSDTITULO, C::MSDTEMPOINICIAL, C::MSDTEMPOFINAL, C::MSDPASSOTEMPO, C::MDHID})
        EXPECT_TRUE(campo(vazio).IsNull()) << vazio;
    // The title is filled because Post refuses a blank one. The folder is left alone so that Post
    // has to make it from the id, as MS7 for id 7; the time fields are still null and do not stop
    // the Post.
    campo(C::MSDTITULO).setValue(QStringLiteral("novo"));
    w->tblModelo().Post();
    const int id = campo(C::MSDID).AsInteger();
    EXPECT_EQ(campo(C::MSDDIRETORIO).AsString(), QStringLiteral("MS%1").arg(id)) << "a blank folder takes the id";
    // The limit value is part of the condition, so a row made with another limit lowers the count
    // just as a missing row does.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LIMITEEROSAOSED WHERE MSDID=%1 AND LESLIMITE=5.0").arg(id)),
              15);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONDFRONTMODSED WHERE MSDID=%1 AND FTSTIPONO='0'").arg(id)),
              12);
    // Nothing between the Append and the Post may open a message box; if one does, its text is
    // printed with the failure.
    EXPECT_TRUE(caixas.textos.isEmpty()) << caixas.textos.join(" | ").toStdString();
}

TEST_F(RegistroSed, NewModelWithoutAMeshIsNotInserted)
{
    // Model 7 gives the cursor a record to return to, which shows that the abandoned insert leaves
    // neither a half-made row nor a lost position.
    modelo(7);
    abre();
    malhaEscolhida = 0; // the mesh choice cancelled
    w->tblModelo().Append();
    EXPECT_NE(w->tblModelo().State(), dsInsert);
    EXPECT_EQ(w->tblModelo().RecordCount(), 1);
    EXPECT_EQ(campo(C::MSDID).AsInteger(), 7);
}

TEST_F(RegistroSed, RowsOnTheMeshGiveAZeroDischargePerClassAndRollBackTogether)
{
    modelo(5);
    // Two classes on twelve boundary nodes give the 12 x 2 = 24 discharge rows counted at the end.
    classes(5, 2);
    // Boundary rows already there make the boundary insert fail: the
    // limits written before it go back too.
    exec(
        QStringLiteral("INSERT INTO CONDFRONTMODSED (MSDID, MALID, NONUMERO, CONID, FTSPOSICAO, FTSTIPONO) "
                       "VALUES (5, 1, 1, 1, 1, '2')"));
    abre();
    // With the first flag false the stored boundary row is kept and the new ones collide with it.
    // The call with the first flag true further down removes the old rows before it inserts.
    EXPECT_ANY_THROW(CriaLinhasMalha(conn(), 5, 1, {false, true, true}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LIMITEEROSAOSED WHERE MSDID=5")), 0);
    // The one row left is the row planted above, so the failed call has neither added to it nor
    // removed it.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONDFRONTMODSED WHERE MSDID=5")), 1);
    // A new mesh: the old rows go, the new ones come with one zero
    // discharge per boundary node and class.
    CriaLinhasMalha(conn(), 5, 2, {true, true, true});
    // The counts are restricted to mesh 2, so rows still lying on mesh 1 could not make up the
    // number.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LIMITEEROSAOSED WHERE MSDID=5 AND MALID=2")), 15);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONDFRONTMODSED WHERE MSDID=5 AND MALID=2")), 12);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM VAZAOMODSED WHERE MSDID=5 AND VTSVAZAOSOLIDA=0 AND "
                                   "VTSPASSOTEMPO=0")),
              24);
}

// A refused Post must raise the exact message and leave the row in edit state, so that the user
// can correct the value without typing everything again.
TEST_F(RegistroSed, PostRefusesABlankTitleAndAnInvalidFolder)
{
    modelo(7);
    abre();
    vaiPara(7);
    struct Caso {
        QString titulo, pasta;
        const char* mensagem;
    };
    // Each case has a single fault: the blank title comes with a valid folder, the bad folders
    // with a valid title. The title is two spaces, so blank means blank after trimming. The names
    // "." and ".." hold no separator, and a check for slashes alone would let them through.
    const Caso casos[] = {
        {QStringLiteral("  "), QStringLiteral("ok"), "O título do modelo é de preenchimento obrigatório."},
        {QStringLiteral("t"), QStringLiteral("a/b"), "O nome do subdiretório especificado é inválido."},
        {QStringLiteral("t"), QStringLiteral("a\\b"), "O nome do subdiretório especificado é inválido."},
        {QStringLiteral("t"), QStringLiteral(".."), "O nome do subdiretório especificado é inválido."},
        {QStringLiteral("t"), QStringLiteral("."), "O nome do subdiretório especificado é inválido."},
    };
    for (const Caso& c : casos) {
        edita(C::MSDTITULO, c.titulo);
        campo(C::MSDDIRETORIO).setValue(c.pasta);
        // ADD_FAILURE does not throw, so a Post that wrongly succeeds is recorded with its folder
        // and the loop goes on to the remaining checks.
        try {
            w->tblModelo().Post();
            ADD_FAILURE() << "posted " << c.pasta.toStdString();
        } catch (const corvane::ComponentError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem)) << c.pasta.toStdString();
        }
        EXPECT_EQ(w->tblModelo().State(), dsEdit);
        // The row must leave edit state here, otherwise the refused values would still be pending
        // when the next case starts its own edit.
        w->tblModelo().Cancel();
    }
    // Read from the base and not from the dataset, to show that none of the refused folder names
    // was stored.
    EXPECT_EQ(valor(QStringLiteral("SELECT MSDDIRETORIO FROM MODELOSEDIMENTO WHERE MSDID=7")), QStringLiteral("sed7"));
}

TEST_F(RegistroSed, RenameMovesTheResultFilesAndRefusesAnExistingFolder)
{
    modelo(7, QStringLiteral("OK"));
    resultado(QStringLiteral("sed7"), 0);
    // Writing a result is what makes the folder "ocupada" exist, and that existing folder is the
    // reason for the first refusal.
    resultado(QStringLiteral("ocupada"), 0);
    abre();
    vaiPara(7);
    edita(C::MSDDIRETORIO, QStringLiteral("ocupada"));
    EXPECT_THROW(w->tblModelo().Post(), corvane::ComponentError);
    w->tblModelo().Cancel();
    edita(C::MSDDIRETORIO, QStringLiteral("nova"));
    w->tblModelo().Post();
    // The result written at time 0 must be found under the new name, and the old folder must be
    // gone: the files are moved, not copied.
    EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("Resultados/nova/MSD00000000m000.CDS")));
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("Resultados/sed7")));
}

TEST_F(RegistroSed, ResultTimesStopAtTheFirstMissingFile)
{
    // Both models get the same files, so the difference in what is listed for them can come just
    // from their states, OK and VE.
    modelo(7, QStringLiteral("OK"));
    modelo(8, QStringLiteral("VE"));
    for (const char* pasta : {"sed7", "sed8"}) {
        resultado(QString::fromLatin1(pasta), 0);
        resultado(QString::fromLatin1(pasta), 7200);
    }
    abre();
    // The result page's buttons follow the times found.
    const auto botoesResultado = [this](bool habilitados) {
        for (const char* nome : {"btnsurferMapas", "btnVeMapas", "btnVeNoNodal", "btnVeGraficoSerieNodal",
                                 "btnVeResultadoProbabilidade", "btnVeMapaProbabilidade", "btnAnimacao"}) {
            auto* b = w->findChild<QWidget*>(QString::fromLatin1(nome));
            ASSERT_NE(b, nullptr) << nome;
            // Qt sets WA_ForceDisabled on a widget that was itself disabled. isEnabled() would
            // also be false when a parent is disabled, and would not tell whether the window had
            // switched this very button.
            EXPECT_EQ(b->testAttribute(Qt::WA_ForceDisabled), !habilitados) << nome;
        }
    };
    vaiPara(7);
    // Interval 3600, step 600, 0 to 7200: 0 is there, 3600 is missing.
    EXPECT_EQ(w->temposResultado, std::vector<double>({0.0}));
    EXPECT_TRUE(w->resultadosHabilitados);
    botoesResultado(true);
    // Fills the gap at 3600. The file for 7200 was there from the start but is listed only now,
    // because the count does not look beyond the first missing time.
    resultado(QStringLiteral("sed7"), 3600);
    w->tblModelo().Requery();
    vaiPara(7);
    EXPECT_EQ(w->temposResultado, std::vector<double>({0.0, 3600.0, 7200.0}));
    // A model not run lists no times, whatever lies in its folder.
    vaiPara(8);
    EXPECT_TRUE(w->temposResultado.empty());
    EXPECT_FALSE(w->resultadosHabilitados);
    botoesResultado(false);
}

// Puts model 7 on mesh 1 with one input of each kind tied to a mesh node: a bed node, a
// continuation condition and a station, all at node 3. The rows come through the linhas() hook, so
// they are stored before a test calls abre(). Limits and boundary rows are not among them; a test
// that needs those calls CriaLinhasMalha itself.
class TrocaMalha : public JanelaSed {
protected:
    void linhas() override
    {
        modelo(7);
        classes(7, 1);
        exec(QStringLiteral("INSERT INTO FUNDO (FUNID, FUNNOME, MSDID) VALUES (1, 'f', 7)"));
        exec(QStringLiteral("INSERT INTO NOSDOFUNDO (MALID, NONUMERO, FUNID, MSDID) VALUES (1, 3, 1, 7)"));
        exec(
            QStringLiteral("INSERT INTO CONDCONTINUAMODSED (MSDID, MALID, NONUMERO, CLSID, CCSALTURAERODIDA) "
                           "VALUES (7, 1, 3, 71, 0.1)"));
        exec(
            QStringLiteral("INSERT INTO ESTACAOMODSED (EMSID, MSDID, EMSNOME, MALID, NONUMERO, EMSNUMERO) "
                           "VALUES (1, 7, 'e', 1, 3, 1)"));
    }
    // Counts the rows of model 7 lying on one mesh. The table name is pasted into the statement
    // because SQL cannot take it as a bound value, so it has to be a name written in the test.
    int naMalha(const char* tabela, int malid)
    {
        return conta(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MSDID=7 AND MALID=%2").arg(QLatin1String(tabela)).arg(malid));
    }
};

// The count walked the model's steps while their files were there: a step
// that no longer moved the time (below half a millisecond, or lost at 1e17 s)
// counted one stored file for ever. It ends the count with a word naming the
// folder; a time no file name can hold finds no file.
TEST_F(RegistroSed, AStepThatCannotMoveTheTimeEndsTheCountNamingTheFolder)
{
    // Complete results for the ordinary case: 0, 3600 and 7200 are the three times it has to
    // count.
    for (double t : {0.0, 3600.0, 7200.0})
        resultado(QStringLiteral("sed7"), t);
    const QString pasta = DiretorioResultados(QStringLiteral("sed7"));
    // An empty file is enough, since the count depends on which files are present. The name comes
    // from NomeArquivoResultado, so the test does not carry a second copy of the naming rule.
    const auto vazio = [&](double t) {
        QFile(pasta + NomeArquivoResultado(QStringLiteral("MSD"), t)).open(QIODevice::WriteOnly);
    };
    // Doubles near 1e17 are 16 apart, so 1e17 + 1 gives 1e17 again. The file lets the count take
    // that first time before it finds that the step does not move it.
    vazio(1e17);
    // Files for the whole seconds up to 1000 cover the stretch walked by a million steps of 0.001
    // s.
    for (int s = 1; s <= 1000; ++s)
        vazio(s);
    const QString parado = QString::fromUtf8(
                               "O passo de tempo do modelo é pequeno demais para os tempos dos "
                               "resultados da pasta %1: dois tempos seguidos seriam iguais. Os tempos "
                               "de resultado seguintes não são listados.")
                               .arg(pasta);
    const QString demais = QString::fromUtf8(
                               "Os resultados da pasta %1 guardam mais de 1000000 tempos: a lista dos "
                               "tempos não os mostra. Os tempos de resultado seguintes não são "
                               "listados.")
                               .arg(pasta);
    // In the last case 1000000 steps of 0.001 s reach only 1000 s of the 2000 asked for, so the
    // limit on the number of times ends the count and not the final time. An empty problema means
    // that the count ended in the normal way, either at the final time or at a missing file.
    const struct {
        double inicio, fim, passo, intervalo;
        int tempos;
        QString problema;
    } casos[] = {
        {0, 7200, 600, 3600, 3, {}},      {0, 7200, 1e-4, 3600, 1, parado},         {1e17, 1e17 + 1e6, 1, 1, 1, parado},
        {1e300, 1e300, 600, 3600, 0, {}}, {0, 2000, 0.001, 0.001, 1000000, demais},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.inicio) + " by " + std::to_string(c.passo));
        // Declared inside the loop, so a message left by one case cannot satisfy or spoil the
        // next.
        QString problema;
        EXPECT_EQ(ContaTemposResultado(pasta, c.inicio, c.fim, c.passo, c.intervalo, 0, &problema), c.tempos);
        EXPECT_EQ(problema, c.problema);
    }
}

TEST_F(TrocaMalha, CompatibleMeshKeptWithYesRecreatedOtherwise)
{
    abre();
    vaiPara(7);
    // The model row was written by SQL and not posted through the window, so its limits and
    // boundary rows have to be made here.
    CriaLinhasMalha(conn(), 7, 1, {false, true, true});
    {
        Caixas caixas; // Yes to the question of compatible meshes
        malhaEscolhida = 2;
        par().btnEditaMalha->click();
        EXPECT_EQ(campo(C::MALID).AsInteger(), 2);
        // Just one box: once the meshes are compatible and the user says Yes, no second question
        // about losing the inputs may follow.
        ASSERT_EQ(caixas.textos.size(), 1);
        EXPECT_TRUE(caixas.textos[0].contains(QStringLiteral("malhas são compatíveis")));
    }
    w->tblModelo().Post();
    // Equal counts on mesh 2 and over both meshes mean that no row stayed behind on mesh 1. Two
    // empty tables would also compare equal, which is why fixed numbers are checked next.
    for (const char* t : {"NOSDOFUNDO", "LIMITEEROSAOSED", "CONDCONTINUAMODSED", "ESTACAOMODSED", "CONDFRONTMODSED"})
        EXPECT_EQ(naMalha(t, 2), conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MSDID=7").arg(t))) << t;
    EXPECT_EQ(naMalha("CONDFRONTMODSED", 2), 12);
    // The boundary rows must change their CONID as well as their mesh.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONDFRONTMODSED WHERE MSDID=7 AND CONID=2")), 12);
    EXPECT_EQ(naMalha("NOSDOFUNDO", 2), 1);
    EXPECT_TRUE(campo(C::MDHID).IsNull()) << "the hydrodynamic model is chosen again";

    // Back to mesh 1 answering No, then Yes: the inputs go, limits and
    // boundary rows come afresh.
    Caixas caixas;
    // The answers are used in order: No to keeping the inputs of a compatible mesh, then Yes to
    // going on without them.
    caixas.respostas = {mrNo, mrYes};
    w->btnAceitaMalhaClick(1);
    w->tblModelo().Post();
    // Both meshes are added up, so inputs that had merely been moved would be noticed too.
    EXPECT_EQ(naMalha("NOSDOFUNDO", 1) + naMalha("NOSDOFUNDO", 2), 0);
    EXPECT_EQ(naMalha("CONDCONTINUAMODSED", 1) + naMalha("CONDCONTINUAMODSED", 2), 0);
    EXPECT_EQ(naMalha("ESTACAOMODSED", 1) + naMalha("ESTACAOMODSED", 2), 0);
    EXPECT_EQ(naMalha("LIMITEEROSAOSED", 1), 15);
    EXPECT_EQ(naMalha("CONDFRONTMODSED", 1), 12);
    EXPECT_EQ(naMalha("LIMITEEROSAOSED", 2), 0);
}

TEST_F(TrocaMalha, TheNewMeshIsStoredWithItsRowsInOneTransactionOrNotAtAll)
{
    resultado(QStringLiteral("sed7"), 0);
    abre();
    vaiPara(7);
    CriaLinhasMalha(conn(), 7, 1, {false, true, true});
    const int limites = naMalha("LIMITEEROSAOSED", 1);
    // Asks the base directly, because the dataset could show a new mesh that has not been stored.
    const auto malhaGravada = [this] {
        return conta(QStringLiteral("SELECT MALID FROM MODELOSEDIMENTO WHERE MSDID=7"));
    };
    // value(0) gives an empty name for an empty folder. Without the check that follows, the later
    // tests for the file would be looking at the folder itself.
    const QString arquivo = QDir(DiretorioResultados(QStringLiteral("sed7"))).entryList(QDir::Files).value(0);
    ASSERT_FALSE(arquivo.isEmpty());
    {
        // Declined: nothing is written.
        Caixas caixas;
        caixas.respostas = {mrNo, mrNo};
        w->btnAceitaMalhaClick(2);
    }
    EXPECT_EQ(malhaGravada(), 1);
    EXPECT_EQ(naMalha("LIMITEEROSAOSED", 1), limites);
    {
        // A failure on the way leaves the old mesh, its rows and its results.
        exec(
            QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON LIMITEEROSAOSED BEGIN SELECT RAISE(ABORT, "
                           "'falha injetada'); END"));
        // The trigger stops the change when the first new limit row is written, that is, after the
        // user has confirmed it and the work has begun.
        Caixas caixas;
        caixas.respostas = {mrNo, mrYes};
        EXPECT_ANY_THROW(w->btnAceitaMalhaClick(2));
        // The dataset may still hold the mesh that was being set; Cancel brings back the stored
        // row before the field is compared below.
        w->tblModelo().Cancel();
        EXPECT_EQ(malhaGravada(), 1);
        EXPECT_EQ(naMalha("LIMITEEROSAOSED", 1), limites);
        EXPECT_EQ(naMalha("LIMITEEROSAOSED", 2), 0);
        EXPECT_EQ(naMalha("NOSDOFUNDO", 1), 1);
        EXPECT_TRUE(QFileInfo::exists(DiretorioResultados(QStringLiteral("sed7")) + arquivo));
        EXPECT_EQ(campo(C::MALID).AsInteger(), 1);
        // The trigger has to go, or the accepted change that follows would fail in the same way.
        exec(QStringLiteral("DROP TRIGGER falha"));
    }
    // Accepted: the row holds the new mesh at once, with its rows; a
    // "Desfaz" afterwards has nothing left to undo.
    Caixas caixas;
    caixas.respostas = {mrNo, mrYes};
    w->btnAceitaMalhaClick(2);
    w->tblModelo().Cancel();
    EXPECT_EQ(malhaGravada(), 2);
    EXPECT_EQ(naMalha("LIMITEEROSAOSED", 2), 15);
    EXPECT_EQ(naMalha("LIMITEEROSAOSED", 1), 0);
    EXPECT_EQ(naMalha("NOSDOFUNDO", 1), 0);
    // An accepted change of mesh takes the old results with it, whereas the failed one above had
    // to leave this same file in place.
    EXPECT_FALSE(QFileInfo::exists(DiretorioResultados(QStringLiteral("sed7")) + arquivo));
    EXPECT_EQ(campo(C::MALID).AsInteger(), 2);
}

class RemoveSed : public JanelaSed {};

// One model for each outcome: 7 is used by one hydrodynamic model not yet run, 8 by one that has
// run, 9 by two. The refusals come first, so that the count of three models proves they deleted
// nothing.
TEST_F(RemoveSed, HydrodynamicModelsThatUseTheModelDecideTheDelete)
{
    modelo(7);
    modelo(8);
    modelo(9);
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MSDID=7 WHERE MDHID=1"));
    exec(
        QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULORODADAMH, MDHESTADOEXECUCAO, "
                       "MSDID) VALUES (2, 1, 1, 'rodado', 'OK', 8), (3, 1, 1, 'a', 'NT', 9), (4, 1, 1, 'b', 'NT', 9)"));
    resultado(QStringLiteral("sed7"), 0);
    abre();
    Caixas caixas;
    // The refusal the delete raises (the navigator shows it).
    const auto recusa = [&]() -> QString {
        // Returns the text of the refusal, or an empty string when the delete went through, so
        // both outcomes can be compared in the same way.
        try {
            w->removeModelo();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    };
    // Used by a run model: refused, naming it.
    vaiPara(8);
    EXPECT_EQ(recusa(), QStringLiteral("O modelo sendo utilizado pelo um modelo hidrodinâmico: rodado, que "
                                       "já foi rodado."));
    // Used by two: the count.
    vaiPara(9);
    EXPECT_EQ(recusa(),
              QStringLiteral("O modelo não pode ser removido pois esta sendo utilizado por 2 modelos hidrodinâmicos."));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODELOSEDIMENTO")), 3);
    // Used by one not run: asked, unlinked and deleted with its results.
    vaiPara(7);
    EXPECT_EQ(recusa(), QString());
    EXPECT_TRUE(caixas.textos.last().startsWith(
        QStringLiteral("O modelo esta sendo utilizado pelo modelo hidrodinâmico: mh.")));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODELOSEDIMENTO WHERE MSDID=7")), 0);
    // The link is emptied rather than left pointing at a deleted model; a null MSDID reads back as
    // an empty string.
    EXPECT_TRUE(valor(QStringLiteral("SELECT MSDID FROM MODELOHIDRODINAMICO WHERE MDHID=1")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("Resultados/sed7")));
    EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("Resultados"))) << "the study's folder stays";
}

// The hydrodynamic model lets go of the model in the delete's transaction:
// a delete the base then refuses leaves it linked, the model, its rows and
// its results as they were; a "Não" to the question changes nothing.
TEST_F(RemoveSed, AnUnlinkBeforeARefusedDeleteIsUndone)
{
    modelo(7);
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MSDID=7 WHERE MDHID=1"));
    resultado(QStringLiteral("sed7"), 0);
    abre();
    vaiPara(7);
    Caixas caixas;
    // Looks at the three things a delete touches: the model row, the link held by the hydrodynamic
    // model and the result folder. The trace says which of the two attempts changed them.
    const auto inalterado = [&](const char* como) {
        SCOPED_TRACE(como);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODELOSEDIMENTO WHERE MSDID=7")), 1);
        EXPECT_EQ(valor(QStringLiteral("SELECT MSDID FROM MODELOHIDRODINAMICO WHERE MDHID=1")), "7");
        EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("Resultados/sed7")));
    };
    // Answering No ends in EAbort and not in CascadeDeleteError, so a caller can tell a change of
    // mind from a refusal by the base.
    caixas.respostas = {mrNo};
    EXPECT_THROW(w->removeModelo(), corvane::EAbort);
    inalterado("question answered No");
    exec(
        QStringLiteral("CREATE TRIGGER recusa BEFORE DELETE ON MODELOSEDIMENTO BEGIN SELECT RAISE(ABORT, "
                       "'recusado'); END"));
    // The trigger acts on the delete of the model row itself, by which time the link has already
    // been cleared. Only a rollback that covers both statements can bring the 7 back.
    caixas.respostas = {mrYes};
    EXPECT_THROW(w->removeModelo(), corvane::CascadeDeleteError);
    inalterado("delete refused after the unlink");
    exec(QStringLiteral("DROP TRIGGER recusa"));
}

class EstadosSed : public JanelaSed {};

TEST_F(EstadosSed, StateTextsAndTheReadOnlyRule)
{
    struct Caso {
        const char* codigo;
        const char* texto;
        bool editavel;
    };
    const Caso casos[] = {
        {"NT", "Não Executado", true},
        {"VE", "Não Executado & Verificado", true},
        {"OK", "Rodou sem Erros", false},
        {"RP", "Rodou Parcialmente", false},
        {"AC", "", false},
        {"TA", "Execução interrompida", false},
        {"CA", "Cancelado pelo usuário", false},
        {"DE", "Debug", true},
    };
    // Ids follow the order of the table from 10 on, so the loop after abre() must start from the
    // same number to meet each case with its own model.
    int id = 10;
    for (const Caso& c : casos)
        modelo(id++, QString::fromLatin1(c.codigo));
    modelo(30, QStringLiteral("EX"));
    abre();
    id = 10;
    for (const Caso& c : casos) {
        vaiPara(id++);
        EXPECT_EQ(w->txtEstadoExecucao->text(), QString::fromUtf8(c.texto)) << c.codigo;
        EXPECT_EQ(w->Editavel(), c.editavel) << c.codigo;
        // Button 1 is the opposite of the access rule: it is enabled just where the fields are
        // locked, because it is the way to unlock them.
        EXPECT_EQ(w->navegador->UserButton(1)->Enabled(), !c.editavel) << c.codigo;
        EXPECT_EQ(par().txtInstanteFinal->isReadOnly(), !c.editavel) << c.codigo;
    }
    // Left running by an ended program: interrupted at the next showing.
    EXPECT_EQ(valor(QStringLiteral("SELECT MSDESTADOEXECUCAO FROM MODELOSEDIMENTO WHERE MSDID=30")),
              QStringLiteral("TA"));
}

TEST_F(EstadosSed, DebugKeyMakesAModelWithResultsEditable)
{
    modelo(7, QStringLiteral("OK"));
    resultado(QStringLiteral("sed7"), 0);
    abre();
    vaiPara(7);
    ASSERT_FALSE(w->Editavel());
    QKeyEvent k(QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::sendEvent(w.get(), &k);
    // The new state is already in the base although the test never posts.
    EXPECT_EQ(valor(QStringLiteral("SELECT MSDESTADOEXECUCAO FROM MODELOSEDIMENTO WHERE MSDID=7")),
              QStringLiteral("DE"));
    EXPECT_TRUE(w->Editavel());
    EXPECT_EQ(w->temposResultado, std::vector<double>({0.0})) << "the results stay listed";
    // Ctrl+M: the model's mesh in the view; closing the window closes it.
    QKeyEvent m(QEvent::KeyPress, Qt::Key_M, Qt::ControlModifier);
    QApplication::sendEvent(w.get(), &m);
    ASSERT_EQ(malhasMostradas.size(), 1u);
    EXPECT_EQ(malhasMostradas[0], (std::array<int, 3>{1, 1, 7}));
    w->close();
    EXPECT_EQ(malhasFechadas, 1);
}

TEST_F(EstadosSed, EditingAVerifiedModelMakesItAndItsHydrodynamicModelNotRun)
{
    modelo(7, QStringLiteral("VE"));
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MSDID=7, MDHESTADOEXECUCAO='VE' WHERE MDHID=1"));
    abre();
    // Stands in for the hydrodynamic window and records the messages sent to it. It is local to
    // the test while the window belongs to the fixture, so HidroHnd has to be cleared before the
    // test ends.
    JanelaHidroFalsa hidro;
    w->HidroHnd = &hidro;
    vaiPara(7);
    edita(C::MSDTEMPOFINAL, 3600);
    // The state falls back to NT as soon as a field is edited, before any Post; the base follows
    // only when the row is posted.
    EXPECT_EQ(campo(C::MSDESTADOEXECUCAO).AsString(), QStringLiteral("NT"));
    ASSERT_FALSE(hidro.recebidas.empty());
    EXPECT_EQ(hidro.recebidas[0].numero, 1045);
    EXPECT_EQ(hidro.recebidas[0].texto, QStringLiteral("NT"));
    // The hydrodynamic window writes its own row: the propagation leaves it out.
    EXPECT_EQ(valor(QStringLiteral("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=1")),
              QStringLiteral("VE"));
    w->tblModelo().Post();
    EXPECT_EQ(valor(QStringLiteral("SELECT MSDESTADOEXECUCAO FROM MODELOSEDIMENTO WHERE MSDID=7")),
              QStringLiteral("NT"));
    w->HidroHnd = nullptr;
}

TEST_F(EstadosSed, EditaButtonClearsTheResultsUncoupledAndCoupled)
{
    // Model 7 stands alone and model 8 is coupled to hydrodynamic model 1, whose results lie in
    // "mh". The second hydrodynamic model, "outro", is linked to neither, and its results must
    // survive both clearings.
    modelo(7, QStringLiteral("OK"));
    modelo(8, QStringLiteral("OK"));
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MSDID=8, MDHESTADOEXECUCAO='OK' WHERE MDHID=1"));
    exec(
        QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULORODADAMH, MDHESTADOEXECUCAO, "
                       "MDHDIRETORIO) VALUES (2, 1, 1, 'outro', 'OK', 'outro')"));
    const QString s7 = resultado(QStringLiteral("sed7"), 0);
    const QString s8 = resultado(QStringLiteral("sed8"), 0);
    const QString h = resultado(QStringLiteral("mh"), 0);
    const QString outro = resultado(QStringLiteral("outro"), 0);
    abre();
    Caixas caixas;
    vaiPara(7);
    w->editaModelo();
    EXPECT_EQ(caixas.textos.last(),
              QStringLiteral("Para editar este modelo, serão removidos todos os resultados associados. Confirma?"));
    EXPECT_FALSE(QFileInfo::exists(s7));
    EXPECT_TRUE(QFileInfo::exists(h) && QFileInfo::exists(s8) && QFileInfo::exists(outro));
    // The state becomes VE and not NT: the results are gone, but the model still counts as
    // verified until one of its inputs is edited.
    EXPECT_EQ(valor(QStringLiteral("SELECT MSDESTADOEXECUCAO FROM MODELOSEDIMENTO WHERE MSDID=7")),
              QStringLiteral("VE"));
    EXPECT_EQ(valor(QStringLiteral("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=1")),
              QStringLiteral("OK"));
    EXPECT_TRUE(w->Editavel());
    EXPECT_FALSE(w->resultadosHabilitados);

    // Coupled, opened by the hydrodynamic window: its results go too, it
    // hears "VE" and then rebuilds its result list, and its row is left to it.
    JanelaHidroFalsa hidro;
    w->HidroHnd = &hidro;
    vaiPara(8);
    w->editaModelo();
    EXPECT_TRUE(caixas.textos.last().contains(QStringLiteral(" Inclusive os resultados hidrodinâmicos.")));
    EXPECT_FALSE(QFileInfo::exists(s8));
    EXPECT_FALSE(QFileInfo::exists(h));
    EXPECT_TRUE(QFileInfo::exists(outro));
    // The whole list is compared, so a missing, repeated or swapped message fails. The state has
    // to arrive before the call to rebuild the list.
    ASSERT_EQ(hidro.numeros(), std::vector<int>({1045, 1029}));
    EXPECT_EQ(hidro.recebidas[0].texto, QStringLiteral("VE"));
    EXPECT_EQ(valor(QStringLiteral("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=1")),
              QStringLiteral("OK"));
    EXPECT_EQ(valor(QStringLiteral("SELECT MSDESTADOEXECUCAO FROM MODELOSEDIMENTO WHERE MSDID=8")),
              QStringLiteral("VE"));
    w->HidroHnd = nullptr;

    // Answering No changes nothing.
    exec(QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDESTADOEXECUCAO='OK' WHERE MSDID=7"));
    // The state was changed by SQL behind the window, which would otherwise still treat model 7 as
    // editable.
    w->tblModelo().Requery();
    vaiPara(7);
    caixas.respostas = {mrNo};
    w->editaModelo();
    EXPECT_EQ(valor(QStringLiteral("SELECT MSDESTADOEXECUCAO FROM MODELOSEDIMENTO WHERE MSDID=7")),
              QStringLiteral("OK"));
}

} // namespace
