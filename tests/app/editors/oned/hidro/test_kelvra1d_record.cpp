// The model record of the 1D hydrodynamic window: a new model with its mesh
// and its first posts, the checks before posting, the result sub-folder and
// its rename, the mesh change, the filter modes, the edit lock of a model
// that ran, the hidden debug key, the result-time list, the focus of a run
// error, the entry from the hydrodynamic window and deletion.
#include "Kelvra1DFixture.h"

#include "DatabaseError.h"
#include "LinhasModelo1D.h"
#include "PaginaParametros1D.h"
#include "ReiniciaTransporte1D.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

namespace {

using oned1dtest::Kelvra1DProject;
using oned1dtest::Kelvra1DWindow;

// Two appends that differ in the chosen mesh. The first stops at the dialog, the second goes
// through to the stored row, its folder and its boundary rows, which must all belong to mesh 30.
TEST_F(Kelvra1DWindow, NewModelTakesItsMeshItsRowsAndItsFolderAtItsFirstPost)
{
    // A choice of 0 stands for the cancelled dialog. Append must then fall back out of the insert
    // state, and the count of 1 is the model that was in the base already.
    malhaEscolhida = 0;
    w->tblModelo().Append();
    EXPECT_EQ(dialogos, 1);
    EXPECT_NE(w->tblModelo().State(), dsInsert) << "a cancelled mesh dialog leaves no new row";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM KELVRA1D"), 1);

    malhaEscolhida = 30;
    w->tblModelo().Append();
    ASSERT_EQ(w->tblModelo().State(), dsInsert);
    EXPECT_EQ(campo("M1DID").AsInteger(), 30);
    EXPECT_EQ(campo("MH1ESTADOEXECUCAO").AsString(), "VE");
    EXPECT_TRUE(perguntas.isEmpty()) << "a model never stored has no results to confirm";
    campo("MH1TITULO").setValue(QStringLiteral("novo"));
    w->tblModelo().Post();
    // The id is read after the post, because the folder name is built from it. It must be above
    // 20, the stored model, so the filters on MH1ID below cannot pick up that model's rows by
    // mistake.
    const int id = w->IdModelo();
    ASSERT_GT(id, 20);
    const QString sid = QString::number(id);
    // The model can be verified and run at once: its folder is there.
    EXPECT_EQ(campo("PRADUNIRETORIO").AsString(), "PRADUN" + sid);
    EXPECT_EQ(valor("SELECT PRADUNIRETORIO FROM KELVRA1D WHERE MH1ID = " + sid), "PRADUN" + sid);
    EXPECT_TRUE(QFileInfo(resultados("PRADUN" + sid)).isDir());
    // The first post also fills the tables that depend on the mesh: three initial conditions at
    // level 0, an upstream boundary at section 33 and an open boundary at section 31.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDINICPRADUN WHERE CIHELEVACAO = 0 AND MH1ID = " + sid), 3);
    EXPECT_EQ(valor("SELECT SE1ID FROM FRONTMONTANTEPRADUN WHERE MH1ID = " + sid), "33");
    EXPECT_EQ(valor("SELECT SE1ID FROM FRONTABERTAPRADUN WHERE MH1ID = " + sid), "31");

    // A second post of the same row must keep the name and the folder given at the first one. A
    // name made anew at each post would cut the model off from its results.
    edita("MH1OBSERVACAO", QStringLiteral("nota"));
    w->tblModelo().Post();
    EXPECT_EQ(campo("PRADUNIRETORIO").AsString(), "PRADUN" + sid);
    EXPECT_TRUE(QFileInfo::exists(resultados("PRADUN" + sid)));
}

// A new model has no initial date: its box shows nothing (not the first day
// of the calendar) and the model is stored without one.
TEST_F(Kelvra1DWindow, ANewModelShowsAnEmptyInitialDateAndStoresNone)
{
    malhaEscolhida = 30;
    w->tblModelo().Append();
    ASSERT_EQ(w->tblModelo().State(), dsInsert);
    auto* data = w->findChild<QDateEdit*>(QStringLiteral("txtDataInicialModelo"));
    ASSERT_NE(data, nullptr);
    // The text is compared and not the date, since a QDateEdit holds a valid date even when its
    // box shows nothing.
    EXPECT_EQ(data->text().trimmed(), QString());
    campo("MH1TITULO").setValue(QStringLiteral("novo"));
    w->tblModelo().Post();
    // COALESCE turns a NULL into the word 'vazia', so an empty string or a default date in the
    // column would fail here.
    EXPECT_EQ(valor("SELECT COALESCE(PRADUNATAINICIALMODELO, 'vazia') FROM KELVRA1D WHERE MH1ID = " +
                    QString::number(w->IdModelo())),
              "vazia");
}

TEST_F(Kelvra1DWindow, BlankTitleIsRefusedAndFocused)
{
    // Spaces and not an empty string: the check has to look past white space to find the title
    // blank.
    edita("MH1TITULO", QStringLiteral("   "));
    try {
        w->tblModelo().Post();
        // FAIL leaves the test at once, so the checks on the state after a refusal run only when
        // the post was in fact refused.
        FAIL() << "a blank title was stored";
    } catch (const corvane::ComponentError& e) {
        EXPECT_STREQ(e.what(), "O título do modelo é de preenchimento obrigatório.");
    }
    // A refusal leaves the row in edition with the focus on the title, so the user can correct it
    // in place, while the base still holds the old title.
    EXPECT_TRUE(corvane::isEditing(w->tblModelo()));
    EXPECT_EQ(w->focusWidget(), w->txtTitulo);
    EXPECT_EQ(valor("SELECT MH1TITULO FROM KELVRA1D WHERE MH1ID = 20"), "RIO");
}

TEST_F(Kelvra1DWindow, SubFolderNamesThatAreNotOneFolderAreRefused)
{
    // Two names are the relative folders, two hold a separator and the last holds a colon. Joined
    // to the results path, none of them is the plain name of one folder below it.
    for (const char* nome : {"..", ".", "a/b", "a\\b", "x:"}) {
        edita("PRADUNIRETORIO", QString::fromLatin1(nome));
        try {
            w->tblModelo().Post();
            // ADD_FAILURE goes on, unlike FAIL, so the Cancel below still runs and the other names
            // are tried too.
            ADD_FAILURE() << nome << " was stored";
        } catch (const corvane::ComponentError& e) {
            EXPECT_STREQ(e.what(), "O nome do subdiretório especificado é inválido.") << nome;
        }
        // The refused name is dropped here, so each round starts from the stored row and not from
        // the edit of the round before.
        w->tblModelo().Cancel();
    }
    EXPECT_EQ(valor("SELECT PRADUNIRETORIO FROM KELVRA1D WHERE MH1ID = 20"), "rio");
}

TEST_F(Kelvra1DWindow, RenamingTheSubFolder)
{
    // Both folders get a file: the one in "rio" must follow the rename, and the one in "ocupada"
    // makes that folder exist and must still be there at the end.
    campo1D(resultados("rio") + "M1D00000000m000.CDS");
    grava(resultados("ocupada") + "outro.CDS");
    // To a folder in use: No keeps the edit, Yes takes the old name back.
    respostas = {false};
    edita("PRADUNIRETORIO", QStringLiteral("ocupada"));
    // The answer No ends the post in EAbort and leaves the row in edition, with the typed name
    // there to be changed.
    EXPECT_THROW(w->tblModelo().Post(), corvane::EAbort);
    EXPECT_TRUE(corvane::isEditing(w->tblModelo()));
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], "O subdiretório especificado já existe. Utiliza o nome anterior?");
    // The same edit is posted again, this time with Yes: "rio" goes back into the field and the
    // post carries on to the end.
    respostas = {true};
    w->tblModelo().Post();
    EXPECT_EQ(valor("SELECT PRADUNIRETORIO FROM KELVRA1D WHERE MH1ID = 20"), "rio");

    // A refused post moves nothing; a stored one moves every file.
    edita("PRADUNIRETORIO", QStringLiteral("livre"));
    // The empty title makes the post fail while a new folder name is pending. Had the folder moved
    // before the row was accepted, the stored name "rio" would point to a folder that is gone.
    campo("MH1TITULO").setValue(QString());
    EXPECT_THROW(w->tblModelo().Post(), corvane::ComponentError);
    EXPECT_TRUE(QFileInfo::exists(resultados("rio") + "M1D00000000m000.CDS"));
    EXPECT_FALSE(QFileInfo::exists(resultados("livre")));
    campo("MH1TITULO").setValue(QStringLiteral("RIO"));
    w->tblModelo().Post();
    EXPECT_TRUE(QFileInfo::exists(resultados("livre") + "M1D00000000m000.CDS"));
    EXPECT_FALSE(QFileInfo::exists(resultados("rio")));
    EXPECT_TRUE(QFileInfo::exists(resultados("ocupada") + "outro.CDS"));
}

TEST_F(Kelvra1DWindow, AcceptingTheModelsOwnMeshChangesNothing)
{
    // Mesh 10 is the one the model already has, so the call accepts it without a question and
    // without opening an edit, and the station row survives.
    EXPECT_TRUE(w->aceitaMalha(10));
    EXPECT_FALSE(corvane::isEditing(w->tblModelo()));
    EXPECT_TRUE(perguntas.isEmpty());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ESTACAOPRADUN WHERE MH1ID = 20"), 1);
}

TEST_F(Kelvra1DWindow, AnUnverifiedMeshIsRefusedAndTheDialogStaysOpen)
{
    // The false result is what tells the dialog not to close. The message gives the reason and the
    // model keeps mesh 10.
    EXPECT_FALSE(w->aceitaMalha(40));
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(mensagens[0], "A malha 1D ainda não foi verificada, volte a tela de malha 1D e verifique.");
    EXPECT_EQ(campo("M1DID").AsInteger(), 10);
}

TEST_F(Kelvra1DWindow, AnotherVerifiedMeshReplacesTheRowsOfTheOldOne)
{
    campo1D(resultados("rio") + "M1D00000000m000.CDS");
    respostas = {false};
    EXPECT_FALSE(w->aceitaMalha(30));
    // value(0) gives an empty string when no question was asked, so the comparison fails cleanly
    // where an index would be out of range.
    EXPECT_EQ(perguntas.value(0), "Os resultados que possam existir serão removidos. Confirma?");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ESTACAOPRADUN WHERE MH1ID = 20"), 1);
    EXPECT_TRUE(QFileInfo::exists(resultados("rio") + "M1D00000000m000.CDS"));

    // A failure on the way leaves the old mesh, its rows and its results.
    ExecutaSql(conn(),
               QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON CONDINICPRADUN BEGIN SELECT RAISE(ABORT, "
                              "'falha injetada'); END"),
               {});
    // The trigger aborts the insert of the initial conditions, part of the way through the change.
    // Since the result file must survive, files may be removed only after the work in the base has
    // succeeded; a rollback cannot bring a deleted file back.
    EXPECT_ANY_THROW(w->aceitaMalha(30));
    // Any edit the failed call left open is dropped, so the checks below see the stored row.
    w->tblModelo().Cancel();
    EXPECT_EQ(valor("SELECT M1DID FROM KELVRA1D WHERE MH1ID = 20"), "10");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ESTACAOPRADUN WHERE MH1ID = 20"), 1);
    EXPECT_TRUE(QFileInfo::exists(resultados("rio") + "M1D00000000m000.CDS"));
    // The trigger has to go before the next try, or the insert would abort again.
    ExecutaSql(conn(), QStringLiteral("DROP TRIGGER falha"), {});

    // Accepted: the row holds the new mesh at once, with its rows; a "Desfaz"
    // afterwards has nothing left to undo.
    EXPECT_TRUE(w->aceitaMalha(30));
    w->tblModelo().Cancel();
    EXPECT_FALSE(QFileInfo::exists(resultados("rio") + "M1D00000000m000.CDS"));
    EXPECT_EQ(campo("MH1ESTADOEXECUCAO").AsString(), "VE");
    EXPECT_EQ(campo("M1DID").AsInteger(), 30);
    EXPECT_EQ(valor("SELECT M1DID FROM KELVRA1D WHERE MH1ID = 20"), "30");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ESTACAOPRADUN WHERE MH1ID = 20"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ELEVFRONTABERTAVARIAVELPRADUN WHERE MH1ID = 20"), 0);
    // This count and the next one work as a pair: three rows with sections above 30 and three rows
    // in all mean that no row of the old mesh is left.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDINICPRADUN WHERE MH1ID = 20 AND CIHELEVACAO = 0 AND SE1ID > 30"), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDINICPRADUN WHERE MH1ID = 20"), 3);
    EXPECT_EQ(valor("SELECT SE1ID FROM FRONTMONTANTEPRADUN WHERE MH1ID = 20"), "33");
    EXPECT_EQ(valor("SELECT SE1ID FROM FRONTABERTAPRADUN WHERE MH1ID = 20"), "31");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FRONTLATERALPRADUN WHERE MH1ID = 20"), 1);
    w->tblModelo().Post();
    EXPECT_EQ(valor("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D WHERE MH1ID = 20"), "VE");
}

TEST_F(Kelvra1DWindow, OnceEveryNStepsNeedsAtLeastTwoSteps)
{
    TPaginaParametros1D* p = w->paginaParametros();
    struct Caso {
        int n;
        int esperado;
    };
    // An N of 1 is raised to 2 when the button is clicked, and an N of 5 stays as it is.
    for (const Caso c : {Caso{1, 2}, Caso{5, 5}}) {
        // N is stored first, so the row is no longer in edition when the button is clicked: the
        // click itself has to open the edit before it can write the mode and N.
        edita("MH1TERMOFILTRO", c.n);
        w->tblModelo().Post();
        p->elevacao.umaVez->click();
        EXPECT_EQ(campo("MH1MODOFILTRO").AsString(), "U") << c.n;
        EXPECT_EQ(campo("MH1TERMOFILTRO").AsInteger(), c.esperado) << c.n;
        EXPECT_EQ(campo("MH1MODOFILTROVAZAO").AsString(), "N") << "the discharge filter is a group of its own";
        p->elevacao.nenhuma->click();
        EXPECT_EQ(campo("MH1MODOFILTRO").AsString(), "O");
        // The Cancel takes back what the clicks wrote, so the second case starts from the stored
        // mode again.
        w->tblModelo().Cancel();
    }
    // Without an N the buttons change nothing.
    edita("MH1TERMOFILTROVAZAO", QVariant());
    p->vazao.umaVez->click();
    EXPECT_EQ(campo("MH1MODOFILTROVAZAO").AsString(), "N");
}

// The same window with its model in state "OK", the state in which the window locks the run
// parameters and lists results.
class Kelvra1DRun : public Kelvra1DWindow {
protected:
    QString estadoInicial() const override { return QStringLiteral("OK"); }
};

TEST_F(Kelvra1DRun, AModelThatRanIsReadOnlyButForItsOwnTexts)
{
    // The lock is partial. What would change the results, such as the final time and the mesh, is
    // closed; the title, the notes and the sub-folder stay open, and so does the button that gives
    // up the results to edit the model.
    TPaginaParametros1D* p = w->paginaParametros();
    EXPECT_TRUE(p->txtTempoFinal->isReadOnly());
    EXPECT_FALSE(p->btnEditaMalha->isEnabled());
    EXPECT_FALSE(w->txtTitulo->isReadOnly());
    EXPECT_FALSE(w->memObservacao->isReadOnly());
    EXPECT_FALSE(p->txtsubDiretorio->isReadOnly());
    EXPECT_TRUE(w->navegador->UserButton(1)->Enabled());
    // Stations: the name editable, the section not.
    auto* grade = w->findChild<QTableView*>(QStringLiteral("grdEstacao"));
    ASSERT_NE(grade, nullptr);
    // Whether a cell can be edited is asked of the grid's model, because the lock goes column by
    // column: 0 is the name and 1 the section.
    EXPECT_TRUE(grade->model()->flags(grade->model()->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(grade->model()->flags(grade->model()->index(0, 1)) & Qt::ItemIsEditable);

    // Ctrl+Shift+D: the debugging state, editable again.
    QKeyEvent k(QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    // sendEvent delivers the key straight to the window and returns after it was handled, so the
    // checks can follow at once whatever widget has the focus.
    QApplication::sendEvent(w.get(), &k);
    // The new state is read from the base with no post by the test: the key stores it by itself.
    EXPECT_EQ(valor("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D WHERE MH1ID = 20"), "DE");
    EXPECT_EQ(w->txtEstadoExecucao->text(), "Debug");
    EXPECT_FALSE(p->txtTempoFinal->isReadOnly());
    EXPECT_FALSE(w->navegador->UserButton(1)->Enabled());
    EXPECT_TRUE(grade->model()->flags(grade->model()->index(0, 1)) & Qt::ItemIsEditable);
}

TEST_F(Kelvra1DRun, ResultListCountsEveryOutputStepUpToTheFirstMissingFile)
{
    // Step 600, interval 3600: files at 0, 3600 and 7200, not at 10800; the
    // file at 14400 is never reached.
    for (const char* t : {"00000000", "00000600", "00003600", "00007200", "00014400"})
        campo1D(resultados("rio") + "M1D" + QLatin1String(t) + "m000.CDS");
    // The file at 600 is a time step but not an output time, so it is not counted. The count goes
    // 0, 3600, 7200 and stops at 10800, which gives 3.
    w->MontaListaResultados();
    EXPECT_EQ(w->numeroResultados(), 3);
    EXPECT_EQ(ContaResultados1D(resultados("rio"), 0, 14400, 600, 3600), 3);
    // An interval of 0 gives no results even though the file of time 0 exists; stepping by 0 would
    // never get past the first time.
    EXPECT_EQ(ContaResultados1D(resultados("rio"), 0, 14400, 600, 0), 0);

    ExecutaSql(conn(), QStringLiteral("UPDATE KELVRA1D SET MH1ESTADOEXECUCAO = 'VE'"));
    // The UPDATE went past the dataset, so the row must be read again. The files are still on
    // disk, yet the list is empty: the state of the model counts as well as its files.
    w->tblModelo().Requery();
    EXPECT_EQ(w->numeroResultados(), 0);
}

// A field cut short as a killed run leaves it (rows short of the sections,
// or none) ends the list before its time: the whole fields before it are
// listed, and one message names the file and the counts however often the
// list is rebuilt.
TEST_F(Kelvra1DRun, AFieldCutShortEndsTheListInOneMessage)
{
    // Whole fields for every output time but 7200, which is written next with 3 rows where the
    // model needs 5.
    for (const char* t : {"00000000", "00003600", "00010800", "00014400"})
        campo1D(resultados("rio") + "M1D" + QLatin1String(t) + "m000.CDS");
    const QString curto = resultados("rio") + QStringLiteral("M1D00007200m000.CDS");
    campo1D(curto, 10, 3);
    // Counts the messages that name the short file, read afresh at each call, so that other
    // messages do not disturb the count.
    const auto nomeando = [this] {
        return static_cast<int>(std::count_if(mensagens.begin(), mensagens.end(), [](const QString& m) {
            return m.contains(QStringLiteral("M1D00007200m000.CDS"));
        }));
    };
    w->MontaListaResultados();
    // Only 0 and 3600 are listed. The whole fields at 10800 and 14400 lie behind the short one and
    // do not count.
    EXPECT_EQ(w->numeroResultados(), 2);
    ASSERT_EQ(nomeando(), 1) << mensagens.join(" | ").toStdString();
    EXPECT_TRUE(mensagens.last().contains(QStringLiteral("tem 3 linhas e o modelo precisa de 5 (uma por seção)")))
        << mensagens.last().toStdString();
    w->MontaListaResultados();
    w->MontaListaResultados();
    EXPECT_EQ(nomeando(), 1);

    // The empty table a kill leaves under the final name.
    campo1D(curto, 10, 0);
    // The file now has 0 rows and not 3, so it is reported again. Having named the file once is
    // not enough to keep the list silent when its content changes.
    w->MontaListaResultados();
    EXPECT_EQ(w->numeroResultados(), 2);
    ASSERT_EQ(nomeando(), 2);
    EXPECT_TRUE(mensagens.last().contains(QStringLiteral("tem 0 linhas e o modelo precisa de 5")))
        << mensagens.last().toStdString();

    // With the field whole, the list runs through 0, 3600, 7200, 10800 and 14400, and no message
    // is added.
    campo1D(curto);
    w->MontaListaResultados();
    EXPECT_EQ(w->numeroResultados(), 5);
    EXPECT_EQ(nomeando(), 2);
}

TEST_F(Kelvra1DRun, EditaRemovesTheResultsAndResetsTheTransportModels)
{
    // One file in the model's own folder and one in the folder of a transport model that refers to
    // it through MH1ID 20. Both have to go.
    campo1D(resultados("rio") + "M1D00000000m000.CDS");
    campo1D(resultados("transp") + "MQU00000000m000.CDS");
    ExecutaSql(conn(), QStringLiteral("INSERT INTO MODTRANSP1D (MT1ID, MT1TITULO, M1DID, ESTID, MH1ID, "
                                      "MT1ESTADOEXECUCAO, MT1DIRETORIO) VALUES (90, 'T', 10, 1, 20, 'OK', 'transp')"));
    respostas = {true};
    // click() runs the whole action before it returns, so the answer to its question must be set
    // beforehand.
    w->navegador->UserButton(1)->Btn()->click();
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], "Para editar este modelo, serão removidos todos os resultados associados. Confirma?");
    EXPECT_EQ(valor("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D WHERE MH1ID = 20"), "VE");
    EXPECT_FALSE(QFileInfo::exists(resultados("rio") + "M1D00000000m000.CDS"));
    // The transport model falls back to "NT", further than the "VE" of the hydrodynamic model,
    // because the flow it was computed from is gone.
    EXPECT_EQ(valor("SELECT MT1ESTADOEXECUCAO FROM MODTRANSP1D WHERE MT1ID = 90"), "NT");
    EXPECT_FALSE(QFileInfo::exists(resultados("transp") + "MQU00000000m000.CDS"));
}

TEST_F(Kelvra1DWindow, ResultsOfAModelWithoutSubFolderNeverReachOtherModels)
{
    // An empty name is the "Resultados" folder itself, where the other
    // models keep their folders and files.
    campo1D(resultados("") + "M1D00000000m000.CDS");
    campo1D(resultados("outro") + "M1D00000000m000.CDS");
    ExecutaSql(conn(), QStringLiteral("UPDATE KELVRA1D SET PRADUNIRETORIO = NULL, MH1ESTADOEXECUCAO = 'OK'"));
    w->tblModelo().Requery();
    // With no name there is no folder that belongs to this model alone, so no file may be deleted.
    // The state still has to go back to "VE".
    w->RemoveResultados(QString(), true);
    EXPECT_TRUE(QFileInfo::exists(resultados("") + "M1D00000000m000.CDS"));
    EXPECT_TRUE(QFileInfo::exists(resultados("outro") + "M1D00000000m000.CDS"));
    EXPECT_EQ(valor("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D WHERE MH1ID = 20"), "VE");
}

TEST_F(Kelvra1DWindow, TransportModelsOfAnotherModelKeepTheirResults)
{
    campo1D(resultados("transp") + "MQU00000000m000.CDS");
    ExecutaSql(conn(), QStringLiteral("INSERT INTO MODTRANSP1D (MT1ID, MT1TITULO, M1DID, ESTID, MH1ID, "
                                      "MT1ESTADOEXECUCAO, MT1DIRETORIO) VALUES (90, 'T', 10, 1, 20, 'OK', 'transp')"));
    // Transport model 90 refers to model 20, so a reset for model 21 must leave both its state and
    // its files alone.
    ReiniciaModelosTransp1D(21);
    EXPECT_EQ(valor("SELECT MT1ESTADOEXECUCAO FROM MODTRANSP1D WHERE MT1ID = 90"), "OK");
    EXPECT_TRUE(QFileInfo::exists(resultados("transp") + "MQU00000000m000.CDS"));
}

TEST_F(Kelvra1DWindow, RunErrorsOfTheBoundaryChecksBringTheirPageAndKindForward)
{
    auto* fronteira = w->abas.controle(QStringLiteral("tabFronteira"));
    ASSERT_NE(fronteira, nullptr);
    struct Caso {
        int codigo;
        const char* aba;
        const char* tipo;
    };
    // Each code leads to one inner page and to the control of that page that chooses the kind of
    // flow or boundary.
    for (const Caso c : {Caso{38, "tabLateral", "rgrTipoVazaoLateral"}, Caso{39, "tabMontante", "rgrTipoVazaoMontante"},
                         Caso{40, "tabAberta", "rgrTipoFronteiraAberta"}}) {
        // The window goes back to the parameters page before each case; otherwise the page left by
        // the case before would hide a call that changes nothing.
        w->bokModelo->setCurrentWidget(w->tabParametros);
        w->MostraErroExecucao(QStringLiteral("erro"), c.codigo);
        EXPECT_EQ(w->bokModelo->currentWidget()->objectName(), "tabFronteira") << c.codigo;
        EXPECT_EQ(fronteira->currentWidget()->objectName(), c.aba) << c.codigo;
        auto* tipo = fronteira->currentWidget()->findChild<QWidget*>(QString::fromLatin1(c.tipo));
        ASSERT_NE(tipo, nullptr) << c.tipo;
        QWidget* foco = w->focusWidget();
        // The focus may land on the group or on a button inside it, and either is accepted.
        EXPECT_TRUE(foco && (foco == tipo || tipo->isAncestorOf(foco))) << c.codigo;
    }
    w->bokModelo->setCurrentWidget(w->tabParametros);
    // A code outside the three shows its message but leaves the page where it was. With the three
    // before, that makes 4 messages.
    w->MostraErroExecucao(QStringLiteral("outro"), 1);
    EXPECT_EQ(w->bokModelo->currentWidget(), w->tabParametros);
    EXPECT_EQ(mensagens.size(), 4);
}

TEST_F(Kelvra1DWindow, CtrlMShowsTheModelsMesh)
{
    QKeyEvent k(QEvent::KeyPress, Qt::Key_M, Qt::ControlModifier);
    QApplication::sendEvent(w.get(), &k);
    // The view was asked for once, with mesh 10 and model 20.
    EXPECT_EQ(vistas, QStringList{"10/20"});
}

TEST_F(Kelvra1DWindow, DeletingAModelRemovesItsFolderUnlessTheBaseRefuses)
{
    editortest::Caixas caixas; // the navigator's "Delete record?" answered OK
    campo1D(resultados("rio") + "M1D00000000m000.CDS");
    ExecutaSql(conn(), QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULORODADAMH, "
                                      "MDHDIRETORIO, MDHESTADOEXECUCAO) VALUES (11, 1, 1, 'mh', 'mh', 'NT')"));
    ExecutaSql(
        conn(),
        QStringLiteral("INSERT INTO ACOPLAMENTO1D (MDHID, MALID, MH1ID, SE1ID, NOCENTRAL) VALUES (11, 1, 20, 1, 5)"));
    // The coupling row still refers to model 20, so the base refuses the deletion. The folder may
    // go only after the row has gone, or a refusal would leave a model without its results.
    w->navegador->NavButton(nbDelete)->click();
    // The coupled model stays, with its results; the navigator says why.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM KELVRA1D WHERE MH1ID = 20"), 1);
    ASSERT_FALSE(caixas.textos.isEmpty());
    EXPECT_EQ(caixas.textos.last(), QString::fromUtf8("Não foi possível remover o registro de KELVRA1D: 1 linha(s) de "
                                                      "ACOPLAMENTO1D ainda se referem a ele."));
    EXPECT_TRUE(QFileInfo::exists(resultados("rio") + "M1D00000000m000.CDS"));

    // Without the coupling the same click goes through, and takes the initial conditions and the
    // folder along with the model.
    ExecutaSql(conn(), QStringLiteral("DELETE FROM ACOPLAMENTO1D"));
    w->navegador->NavButton(nbDelete)->click();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM KELVRA1D"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDINICPRADUN"), 0);
    EXPECT_FALSE(QFileInfo::exists(resultados("rio")));
}

// The same window with its model verified but not run.
class Kelvra1DVerificado : public Kelvra1DWindow {
protected:
    QString estadoInicial() const override { return QStringLiteral("VE"); }
};

TEST_F(Kelvra1DVerificado, EditingAVerifiedCoupledModelUnverifiesItsHydrodynamicModel)
{
    // Without a coupling a verified model stays verified while edited.
    w->tblModelo().Edit();
    EXPECT_EQ(campo("MH1ESTADOEXECUCAO").AsString(), "VE");
    w->tblModelo().Cancel();

    ExecutaSql(conn(), QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULORODADAMH, "
                                      "MDHDIRETORIO, MDHESTADOEXECUCAO) VALUES (11, 1, 1, 'mh', 'mh', 'VE')"));
    ExecutaSql(conn(), QStringLiteral("INSERT INTO ACOPLAMENTO1D (MDHID, MALID, MH1ID, SE1ID, NOCENTRAL) VALUES "
                                      "(11, 1, 20, 1, 5)"));
    // Edit alone, before any post, already stores "NT" for both models: a change to the 1D model
    // makes the check of the coupled pair out of date.
    w->tblModelo().Edit();
    EXPECT_EQ(valor("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID = 11"), "NT");
    EXPECT_EQ(valor("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D WHERE MH1ID = 20"), "NT");
    EXPECT_EQ(campo("MH1ESTADOEXECUCAO").AsString(), "NT") << "the row shows the stored state";
}

TEST_F(Kelvra1DWindow, EditaMHDuringACoupledRunReturnsAtOnce)
{
    // The window is closed first, so that its being visible afterwards is the work of EditaMH.
    w->close();
    // A call that waited for the window to close would hang the test here. It must come back with
    // the id it was given and leave the window open on that model.
    EXPECT_EQ(w->EditaMH(true, 20, nullptr, 0, 0), 20);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->IdModelo(), 20);
}

} // namespace
