// The model record in the hydrodynamic window: a new model and its first
// post, the checks before posting, the folder rename, the "Edita" unlock,
// deletion, the hidden shortcuts, and the focus an error code of a run gives.
#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "HydroFixture.h"
#include "ModelMessages.h"
#include "PaginaInterfaces.h"
#include "PaginaParametros.h"
#include "PaginaVento.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TfrmModeloHidrodinamico.h"
#include "WindowMessages.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>

namespace {

using hydrotest::HydroProject;

// Fixture that runs the real window with its message boxes replaced. Questions are recorded and
// answered with resposta, notices are recorded in mensagens, so no test waits for a user.
class ModelWindow : public HydroProject {
protected:
    void SetUp() override
    {
        // The project is set up before the window is built, and TearDown goes the other way round,
        // so the window does not outlive the project it works on.
        HydroProject::SetUp();
        w = std::make_unique<TfrmModeloHidrodinamico>();
        // The answer is read when the question comes up, not when the hook is set. A test can
        // therefore change resposta between two steps.
        caixas.pergunta = [this](const QString& t) {
            perguntas << t;
            return resposta;
        };
        // The kind of dialog is dropped; the tests compare texts alone.
        caixas.aviso = [this](const QString& t, TMsgDlgType) { mensagens << t; };
        w->show();
        // The pointer is borrowed from the window and is of no use once w is reset.
        par = w->paginaDe<TPaginaParametros>();
    }
    void TearDown() override
    {
        // The window has to go while the project is still there, hence before the base TearDown.
        w.reset();
        HydroProject::TearDown();
    }
    // Gives a null string when there is no row, which conta turns into 0. A count of 0 can
    // therefore also mean that the query found no row.
    QString valor(const QString& sql)
    {
        TADOQueryZv q(&conn(), sql);
        q.Open();
        return q.Eof() ? QString() : q.Fields(0).AsString();
    }
    int conta(const QString& sql) { return valor(sql).toInt(); }
    // An assertion that fails in here leaves this helper, not the test that called it, so the test
    // goes on from whatever record is current.
    void vaiPara(int mdhid) { ASSERT_TRUE(w->tblModelo().Locate(QStringLiteral("MDHID"), {mdhid})); }
    TField& campo(const char* nome) { return w->tblModelo().FieldByName(QString::fromLatin1(nome)); }
    // Enters edit mode only if the record is not in it yet, so several calls gather in one pending
    // change, and a record being inserted stays in insert. Nothing is stored until the test posts.
    void edita(const char* nome, const QVariant& v)
    {
        if (!corvane::isEditing(w->tblModelo()))
            w->tblModelo().Edit();
        campo(nome).setValue(v);
    }
    // Counts the tabs the window has not hidden, whichever page is in front.
    int abasVisiveis() const
    {
        int n = 0;
        for (int i = 0; i < w->bokModelo->count(); ++i)
            n += w->bokModelo->isTabVisible(i) ? 1 : 0;
        return n;
    }

    std::unique_ptr<TfrmModeloHidrodinamico> w;
    TPaginaParametros* par = nullptr;
    hydrotest::CaixasJanela caixas;
    QStringList perguntas, mensagens;
    bool resposta = true;
};

TEST_F(ModelWindow, NewModelGetsItsKeyFolderAndRowsAtTheFirstPost)
{
    w->tblModelo().Append();
    EXPECT_EQ(abasVisiveis(), 2); // parameters and notes only
    EXPECT_EQ(campo("MDHESTADOEXECUCAO").AsString(), "NT");
    EXPECT_EQ(campo("MDHNUMPONTOSVERTICAL").AsInteger(), 2);
    // The key is there right after Append, before anything is stored. The project's own models are
    // 11 and 12, so a new key has to lie above 12.
    const int mdhid = w->IdModelo();
    EXPECT_GT(mdhid, 12);
    campo("MDHTITULORODADAMH").setValue(QStringLiteral("novo"));
    // The title is demanded by the check before posting, and the mesh is where the rows of the
    // first post come from.
    campo("MALID").setValue(1);
    w->tblModelo().Post();
    const QString id = QString::number(mdhid);
    // The test set no folder, so the post itself supplied the name from the key: model 13 would
    // get "MH13".
    EXPECT_EQ(valor("SELECT MDHDIRETORIO FROM MODELOHIDRODINAMICO WHERE MDHID=" + id), "MH" + id);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDICOESFRONTEIRA WHERE MDHID=" + id), 12);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDICOESFRONTEIRA C JOIN [NO] N ON N.MALID=C.MALID AND "
                    "N.NONUMERO=C.NONUMERO WHERE C.CFRCOTAALAGAMENTO = -N.NOCOORDENADAZ AND MDHID=" +
                    id),
              12);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDICAOINICIAL WHERE CDIELEVACAO=0 AND CDIU=0 AND CDIV=0 AND MDHID=" + id),
              15);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM VENTO WHERE MDHID=" + id), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FLUXOSPORAREA WHERE MDHID=" + id), 3);
    // The remaining pages appear once the model is stored.
    EXPECT_EQ(abasVisiveis(), 9);
    // A second post lays nothing twice.
    edita("MDHTITULORODADAMH", QStringLiteral("outro"));
    w->tblModelo().Post();
    // The second post finds the rows in place; laying them again would show here as a count other
    // than 12.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDICOESFRONTEIRA WHERE MDHID=" + id), 12);
}

TEST_F(ModelWindow, ChecksBeforePosting)
{
    struct Caso {
        const char* titulo;
        const char* pasta;
        const char* texto;
        QWidget* TPaginaParametros::*foco;
    };
    // The first case pairs a blank title with a good folder, the others a good title with a bad
    // folder, so one check at a time can fail. The folder must be a plain name: "." and ".." are
    // refused, and so are both kinds of slash.
    const Caso casos[] = {
        {"   ", "MH12", "O título do modelo é de preenchimento obrigatório.", nullptr},
        {"dois", "..", "O nome do subdiretório especificado é inválido.", nullptr},
        {"dois", ".", "O nome do subdiretório especificado é inválido.", nullptr},
        {"dois", "a/b", "O nome do subdiretório especificado é inválido.", nullptr},
        {"dois", "a\\b", "O nome do subdiretório especificado é inválido.", nullptr},
    };
    for (const Caso& c : casos) {
        vaiPara(12);
        // Starts from page 7 so that a jump to the parameters page can be told from staying put.
        w->bokModelo->setCurrentIndex(7);
        edita("MDHTITULORODADAMH", QString::fromLatin1(c.titulo));
        campo("MDHDIRETORIO").setValue(QString::fromLatin1(c.pasta));
        // ADD_FAILURE doesn't leave the test, so the remaining cases still run if one of them
        // posts.
        try {
            w->tblModelo().Post();
            ADD_FAILURE() << c.pasta << " posted";
        } catch (const corvane::ComponentError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.texto)) << c.pasta;
        }
        // A refused post leaves the record in edit, with what the user typed still there to
        // correct.
        EXPECT_TRUE(corvane::isEditing(w->tblModelo())) << c.pasta;
        // The two checks differ in where they leave the user: a blank title keeps the current
        // page, a bad folder name brings the parameters page to the front.
        if (QString::fromLatin1(c.titulo).trimmed().isEmpty())
            EXPECT_EQ(w->bokModelo->currentIndex(), 7);
        else
            EXPECT_EQ(w->bokModelo->currentWidget(), w->tabParametros) << c.pasta;
        // Drops the refused values, so the next case starts from the stored row.
        w->tblModelo().Cancel();
    }
    // A blank folder takes the default name.
    vaiPara(12);
    // Spaces alone count as blank, and the post goes through with "MH12" instead of being refused.
    edita("MDHDIRETORIO", QStringLiteral("  "));
    w->tblModelo().Post();
    EXPECT_EQ(valor("SELECT MDHDIRETORIO FROM MODELOHIDRODINAMICO WHERE MDHID=12"), "MH12");
}

TEST_F(ModelWindow, RenamingTheFolderMovesTheResults)
{
    const QString resultados = base + QStringLiteral("Resultados/");
    QDir().mkpath(resultados + "MH11");
    // The folder of model 12 must exist on disk, as that is what makes the name "MH12" taken for
    // model 11.
    QDir().mkpath(resultados + "MH12");
    QFile f(resultados + "MH11/M00003600m000.CDS");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    vaiPara(11);
    edita("MDHDIRETORIO", QStringLiteral("MH12")); // taken: keep the earlier name
    // The question is answered Yes, the fixture's default. The post then goes through with the
    // earlier name, so the stored folder is still "MH11".
    w->tblModelo().Post();
    EXPECT_TRUE(perguntas.last().startsWith(QString::fromUtf8("O subdiretório especificado já existe.")));
    EXPECT_EQ(valor("SELECT MDHDIRETORIO FROM MODELOHIDRODINAMICO WHERE MDHID=11"), "MH11");
    edita("MDHDIRETORIO", QStringLiteral("novo"));
    // A free name moves the folder with what is in it: the file turns up under "novo" and "MH11"
    // is gone.
    w->tblModelo().Post();
    EXPECT_TRUE(QFile::exists(resultados + "novo/M00003600m000.CDS"));
    EXPECT_FALSE(QDir(resultados + "MH11").exists());
    // Declining the earlier name abandons the post.
    resposta = false;
    edita("MDHDIRETORIO", QStringLiteral("MH12"));
    // With No the post ends in EAbort and the record stays in edit, so the test has to cancel it
    // itself.
    EXPECT_THROW(w->tblModelo().Post(), corvane::EAbort);
    EXPECT_TRUE(corvane::isEditing(w->tblModelo()));
    w->tblModelo().Cancel();
}

TEST_F(ModelWindow, ResultTimesFollowTheFilesOfTheCurrentModel)
{
    exec(
        "UPDATE MODELOHIDRODINAMICO SET MDHTEMPOINICIALSIMULACAO=0, MDHTEMPOFINALSIMULACAO=10800, "
        "MDHPASSOTEMPOSIMULACAO=30, MDHINTTEMPORESULTESP=3600, MDHINTTEMPORESULTTEMP=3600");
    const QString pasta = base + QStringLiteral("Resultados/MH11/");
    QDir().mkpath(pasta);
    // This is the number of nodes in the model's mesh, which is the number of rows a complete
    // result file must have.
    const auto nos = static_cast<std::size_t>(
        valor("SELECT COUNT(*) FROM [NO] WHERE MALID=(SELECT MALID FROM MODELOHIDRODINAMICO WHERE MDHID=11)").toInt());
    // With no nodes, a file of 0 rows would count as complete and the last part of the test would
    // prove nothing.
    ASSERT_GT(nos, 0u);
    // Hides the fixture's campo inside this test. It writes the result file of time t with one
    // column and the given number of rows, 0 included.
    const auto campo = [&](double t, std::size_t linhas) {
        corvane::ClientDataSet ds;
        ds.addFieldDef(QStringLiteral("ELEVACAO"), corvane::FieldType::Double);
        ds.createDataSet();
        ds.appendRows(linhas);
        ds.saveToFile(pasta + NomeArquivoResultado(QStringLiteral("M"), t));
    };
    for (double t : {0.0, 3600.0, 10800.0}) // a gap at 7200 s
        campo(t, nos);
    // The times were changed by SQL behind the window's back, so its table has to be read again
    // before a model is chosen.
    w->tblModelo().Requery();
    vaiPara(11);
    // Results are due each 3600 s up to 10800 s. The file of 7200 s is missing, so the list stops
    // at 3600 although the file of 10800 s is there.
    EXPECT_EQ(w->listasTempos.tempos2D(), (std::vector<double>{0, 3600}));
    // A missing file just ends the list; it is a file with too few rows that brings a message.
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
    vaiPara(12); // "NT": no results listed
    EXPECT_TRUE(w->listasTempos.tempos2D().empty());

    // The field of 3600 s as a killed run left it: the list ends before it,
    // and the window names it once however often the list is rebuilt.
    campo(7200, nos);
    campo(3600, 0);
    vaiPara(11);
    // Builds the list again right after the move to the record has built it. The single message
    // expected below shows that the notice is not repeated.
    w->AtualizaTemposResultado();
    EXPECT_EQ(w->listasTempos.tempos2D(), (std::vector<double>{0}));
    ASSERT_EQ(mensagens.size(), 1) << mensagens.join(" | ").toStdString();
    EXPECT_TRUE(
        mensagens[0].contains(QStringLiteral("M00003600m000.CDS tem 0 linhas e o modelo precisa de %1").arg(nos)))
        << mensagens[0].toStdString();
}

TEST_F(ModelWindow, EditaRemovesTheResultsAndUnlocks)
{
    const QString pasta = base + QStringLiteral("Resultados/MH11/");
    QDir().mkpath(pasta);
    // An empty file is enough here, since the test asks only whether it still exists.
    QFile f(pasta + "M00000000m000.CDS");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // A particle model run on it, with a cloud and the pictures of an
    // animation drawn from it.
    exec(
        "INSERT INTO MODELOLAGRANGEANO (MTLID, ESTID, MALID, MDHID, MTLDIRETORIO, MTLESTADOEXECUCAO) SELECT 31, ESTID, "
        "MALID, 11, 'ML31', 'OK' FROM MODELOHIDRODINAMICO WHERE MDHID=11");
    const QString particulas = base + QStringLiteral("Resultados/ML31/");
    QDir().mkpath(particulas + "GIF");
    // One file lies in the results folder itself and one in its GIF subfolder, so the removal has
    // to reach below the top level.
    for (const char* arquivo : {"NUV00000600m000.CDS", "GIF/GIF600.GIF"}) {
        QFile a(particulas + arquivo);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    }
    vaiPara(11); // "OK": read-only, "Edita" usable
    EXPECT_FALSE(w->Editavel());
    EXPECT_TRUE(par->txtsubDiretorio->isReadOnly());
    EXPECT_TRUE(w->navHidro->UserButton(1)->Btn()->isEnabled());
    // Declining comes first: the results must still be there, and the same call is then repeated
    // with Yes.
    resposta = false;
    w->editaModelo();
    EXPECT_TRUE(QFile::exists(pasta + "M00000000m000.CDS"));
    resposta = true;
    w->editaModelo();
    EXPECT_TRUE(perguntas.last().startsWith(QString::fromUtf8("Para editar este modelo, serão removidos")));
    EXPECT_FALSE(QFile::exists(pasta + "M00000000m000.CDS"));
    EXPECT_FALSE(QFile::exists(particulas + "NUV00000600m000.CDS"));
    EXPECT_FALSE(QFile::exists(particulas + "GIF/GIF600.GIF")) << "the pictures go with the results";
    // The model comes back as "VE" and not "NT": it had run, so its data had passed the checks,
    // and what it lost is the results.
    EXPECT_EQ(valor("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=11"), "VE");
    EXPECT_TRUE(w->Editavel());
    EXPECT_FALSE(par->txtsubDiretorio->isReadOnly());
    // The button is off again because the model is now editable and there is nothing left to
    // unlock.
    EXPECT_FALSE(w->navHidro->UserButton(1)->Btn()->isEnabled());
    // Editing the record of a verified model turns it "NT" again.
    edita("MDHTITULORODADAMH", QStringLiteral("um'"));
    // The state is read from the record in edit, before a post: typing in a field is enough to
    // turn it.
    EXPECT_EQ(campo("MDHESTADOEXECUCAO").AsString(), "NT");
}

// "Edita" on a model that ran: its dependent models lose their results; the
// one that ran is to be verified again, the one never checked (typed over
// since) stays "Não Executado".
TEST_F(ModelWindow, EditaLeavesADependentModelNeverCheckedNotRun)
{
    exec(
        "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MDHID, MT2TIPOMODELO, MT2DIRETORIO, MT2ESTADOEXECUCAO) "
        "VALUES (1,1,11,1,'MQA1','OK'),(2,1,11,1,'MQA2','NT')");
    for (const char* d : {"MQA1", "MQA2"}) {
        const QString pasta = base + QStringLiteral("Resultados/%1/").arg(QLatin1String(d));
        QDir().mkpath(pasta);
        QFile f(pasta + "M00000000m000.CDS");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    vaiPara(11);
    resposta = true;
    // Goes through the button itself instead of calling editaModelo, so the link between the two
    // is covered as well.
    w->navHidro->UserButton(1)->Btn()->click();
    EXPECT_EQ(valor("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=11"), "VE");
    // Both dependents had result files and both lose them, but the state follows what it was
    // before: "OK" becomes "VE" and "NT" stays "NT".
    EXPECT_EQ(valor("SELECT MT2ESTADOEXECUCAO FROM MODELOTRANSPORTE2DH WHERE MT2ID=1"), "VE");
    EXPECT_EQ(valor("SELECT MT2ESTADOEXECUCAO FROM MODELOTRANSPORTE2DH WHERE MT2ID=2"), "NT");
    for (const char* d : {"MQA1", "MQA2"})
        EXPECT_FALSE(QFile::exists(base + QStringLiteral("Resultados/%1/M00000000m000.CDS").arg(QLatin1String(d))))
            << d;
}

// On a model with results the results folder and the start date stay read
// only, and look it, whatever the window does meanwhile: a run's end or
// failure gives the folder its full level back, the start date's popup item
// asks for it writable.
TEST_F(ModelWindow, TheFolderAndTheStartDateOfAModelWithResultsLookReadOnly)
{
    const QString pasta = base + QStringLiteral("Resultados/MH11/");
    QDir().mkpath(pasta);
    QFile f(pasta + "M00000000m000.CDS");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    vaiPara(11);
    ASSERT_FALSE(w->Editavel());
    // Read-only controls are recognised by their background, which takes the application's button
    // colour. The colour is checked apart from the property, as one can be right while the other
    // is wrong.
    const auto pareceSoLeitura = [](const QWidget* c) {
        return c->palette().color(QPalette::Active, QPalette::Base) == QApplication::palette().color(QPalette::Button);
    };
    // The cases run one after another on the same window without resetting it, so each has to
    // leave both controls locked for the next.
    const struct {
        const char* caso;
        std::function<void()> janela;
    } casos[] = {
        {"opened", [] {}},
        {"a run failed",
         [&] {
             // The error goes out with code 0, unlike the 7 used in the focus test further down,
             // so this case is about the end of the run alone.
             auto s = std::make_shared<TStatusModelo>();
             s->msg = QStringLiteral("falhou");
             corvane::sendMessage(w.get(), ModelMessage::Erro, s, 0, 0);
         }},
        {"the start date's popup item", [&] { par->mnuAcertoDataClick(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        c.janela();
        for (QWidget* campo : std::initializer_list<QWidget*>{par->txtsubDiretorio, par->txtDataInicialModelo}) {
            SCOPED_TRACE(campo->objectName().toStdString());
            EXPECT_TRUE(campo->property("readOnly").toBool());
            EXPECT_TRUE(pareceSoLeitura(campo));
        }
    }
}

TEST_F(ModelWindow, DeletingAModelOthersUseChangesNothing)
{
    exec("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MDHID, MT2TIPOMODELO) VALUES (1,1,11,1),(2,1,11,2)");
    // The navigator's delete, as the user gives it ("Delete record?": OK).
    vaiPara(11);
    w->navHidro->BtnClick(abDelete);
    // Asserted and not just expected, because the next line reads the second entry.
    ASSERT_EQ(mensagens.size(), 2);
    EXPECT_EQ(mensagens[1], QString::fromUtf8("O modelo não pode ser removido pois existe(m) modelo(s) usando os seus "
                                              "resultados: \r2 Modelo(s) de Qualidade de Água\r"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MODELOHIDRODINAMICO WHERE MDHID=11"), 1);
    vaiPara(12);
    w->navHidro->BtnClick(abDelete);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MODELOHIDRODINAMICO WHERE MDHID=12"), 0);
    // Model 12 had no dependents and is gone from the window's table too; the one record left is
    // model 11.
    EXPECT_EQ(w->tblModelo().RecordCount(), 1);
}

TEST_F(ModelWindow, HiddenShortcuts)
{
    std::vector<std::pair<int, int>> mostradas;
    // A fake mesh view stands in for the real one and records the mesh and model it is asked to
    // show. The hook holds a reference to a local list, so it must not be called after this test.
    hydrotest::VistaMalhaFalsa::instala()->mostrada = [&](int malid, int mdhid) {
        mostradas.emplace_back(malid, mdhid);
    };
    vaiPara(12);
    QKeyEvent ctrlM(QEvent::KeyPress, Qt::Key_M, Qt::ControlModifier);
    // The event is sent straight to the window and handled before the call returns, so the test
    // needs neither keyboard focus nor an event loop.
    QApplication::sendEvent(w.get(), &ctrlM);
    EXPECT_EQ(mostradas, (std::vector<std::pair<int, int>>{{1, 12}}));
    QKeyEvent debug(QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::sendEvent(w.get(), &debug);
    // The shortcut stores the state at once: the query finds "DE" without a post.
    EXPECT_EQ(valor("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=12"), "DE");
    EXPECT_TRUE(w->Editavel()); // "DE" edits like "NT"
}

TEST_F(ModelWindow, EditaShowsItsPictureAndEscapeClosesAsTheCloseBoxDoes)
{
    const QIcon glyph = w->navHidro->UserButton(1)->Btn()->icon();
    EXPECT_FALSE(glyph.isNull());
    // Equal cache keys mean that both icons share the same data, which is stricter than merely
    // looking alike.
    EXPECT_EQ(glyph.cacheKey(), TDBNavigatorZv::editGlyph().cacheKey());
    // The close handling stores the pending input before the window goes.
    vaiPara(12);
    // The change is left pending on purpose. Escape must store it on the way out, not throw it
    // away as a cancel would.
    edita("MDHTITULORODADAMH", QStringLiteral("pelo Esc"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w.get(), &escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(valor("SELECT MDHTITULORODADAMH FROM MODELOHIDRODINAMICO WHERE MDHID=12"), "pelo Esc");
}

TEST_F(ModelWindow, VerticalPointsAndProfileModeFollowEachOther)
{
    vaiPara(12);
    // Setting one field moves the other, in both directions. 21 points turn the mode to "MA";
    // choosing "NC" then brings the points down to 1, and the mode is not turned back.
    edita("MDHNUMPONTOSVERTICAL", 21);
    EXPECT_EQ(campo("MDHCALCULOPERFILVELOCIDADE").AsString(), "MA");
    campo("MDHCALCULOPERFILVELOCIDADE").setValue(QStringLiteral("NC"));
    EXPECT_EQ(campo("MDHNUMPONTOSVERTICAL").AsInteger(), 1);
    w->tblModelo().Cancel();
}

TEST_F(ModelWindow, ErrorCodeOfARunFocusesItsControl)
{
    vaiPara(12);
    auto* interfaces = w->paginaDe<TPaginaInterfaces>();
    ASSERT_NE(interfaces, nullptr);
    // Starts from another page and another inner tab, so both moves to the control can be seen.
    w->bokModelo->setCurrentIndex(7);
    par->bokDados->setCurrentWidget(par->tabAlagaSeca);
    auto s = std::make_shared<TStatusModelo>();
    s->msg = QStringLiteral("peso fora dos limites");
    // The last argument is the error code. Code 7 leads to the weight of the elevation interface,
    // and the window has to bring up the page and the inner tab that hold it.
    corvane::sendMessage(w.get(), ModelMessage::Erro, s, 0, 7);
    EXPECT_EQ(w->bokModelo->currentWidget(), w->tabParametros);
    EXPECT_EQ(par->bokDados->currentWidget(), par->tabFiltragem);
    EXPECT_EQ(w->ControleDoCodigo(7), interfaces->elevacao.peso);
    EXPECT_EQ(mensagens, QStringList{"peso fora dos limites"});
    // A run that reports an error leaves the window's run state at "RP".
    EXPECT_EQ(w->estadoExec, "RP");
    // A question answered No focuses its code's control; a coupled model's
    // question does not.
    par->bokDados->setCurrentWidget(par->tabAlagaSeca);
    resposta = false;
    // This question and the next go out with the same code 7 and the same answer; only the text
    // differs. It is the "MQA: " in front that marks the question as a coupled model's and keeps
    // the focus where it was.
    s->msg = QStringLiteral("MQA: continua?");
    // The answer comes back twice, as the result of the message and in s->tempo: 0 for No, 1 for
    // Yes.
    EXPECT_EQ(corvane::sendMessage(w.get(), ModelMessage::Pergunta, s, 0, 7), 0);
    EXPECT_EQ(s->tempo, 0);
    EXPECT_EQ(par->bokDados->currentWidget(), par->tabAlagaSeca);
    s->msg = QStringLiteral("Continua?");
    corvane::sendMessage(w.get(), ModelMessage::Pergunta, s, 0, 7);
    EXPECT_EQ(par->bokDados->currentWidget(), par->tabFiltragem);
    resposta = true;
    EXPECT_EQ(corvane::sendMessage(w.get(), ModelMessage::Pergunta, s, 0, 7), 1);
    EXPECT_EQ(s->tempo, 1);
}

// The wind checks' codes focus the wind frame's own edits: the interval of a
// variable wind (uniform, at stations) and the drag calibration.
TEST_F(ModelWindow, WindCheckCodesNameTheWindFramesControls)
{
    vaiPara(12);
    auto* vento = w->paginaDe<TPaginaVento>();
    ASSERT_NE(vento, nullptr);
    const TfraVento& f = *vento->fraVento;
    const std::pair<int, QWidget*> casos[] = {
        {18, f.txtIntTempoGeral}, {20, f.txtIntTempoGeralVar}, {47, f.txtParametroCwGeral}};
    // The null check comes first, since a missing edit would otherwise equal a look-up that finds
    // nothing.
    for (const auto& [codigo, controle] : casos) {
        ASSERT_NE(controle, nullptr) << codigo;
        EXPECT_EQ(w->ControleDoCodigo(codigo), controle) << codigo;
    }
}

TEST_F(ModelWindow, InterfaceModeButtons)
{
    vaiPara(12);
    auto* p = w->paginaDe<TPaginaInterfaces>();
    // Starts with a count of 1 so that the button's effect on it shows: umaVez sets the mode to
    // "U" and raises the count to 2.
    edita("MDHTERMOEQEFI", 1);
    p->elevacao.umaVez->click();
    EXPECT_EQ(campo("MDHMODOEFI").AsString(), "U");
    EXPECT_EQ(campo("MDHTERMOEQEFI").AsInteger(), 2);
    // This button changes the mode to "O" but leaves the count at 2.
    p->elevacao.nenhuma->click();
    EXPECT_EQ(campo("MDHMODOEFI").AsString(), "O");
    EXPECT_EQ(campo("MDHTERMOEQEFI").AsInteger(), 2);
    // With the count null the same kind of button must not touch the mode. The earlier mode is
    // read first, so the test doesn't depend on what it was.
    campo("MDHTERMOEQVFI").Clear();
    const QString antes = campo("MDHMODOVFI").AsString();
    p->velocidade.nenhuma->click();
    EXPECT_EQ(campo("MDHMODOVFI").AsString(), antes); // no count: the mode stays
    w->tblModelo().Cancel();
}

} // namespace
