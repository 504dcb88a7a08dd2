// The coupling pages in the window: coupled-model groups with fake editors
// registered in the application control, the wave node lists, the 1D
// couplings and the propagation script.
#include "AcopladosFixture.h"
#include "ClientDataSet.h"
#include "DBLookupCombo.h"
#include "DatabaseError.h"
#include "EditoresAcoplados.h"
#include "FileDialogs.h"
#include "GraphProgram.h"
#include "MessageDlg.h"
#include "PaginaAcoplamento1D.h"
#include "PaginaModelosAcoplados.h"
#include "PaginaNosAcoplados.h"
#include "PaginaRoteiroOndas.h"
#include "TAppControl.h"
#include "TextFileLines.h"
#include "TfrmModeloHidrodinamico.h"

#include <QFile>
#include <QLineEdit>

namespace {

// The wave-script dialogs answered by the test (one without an answer is
// cancelled); nothing opens.
class DialogosRoteiroTeste : public TDialogosRoteiroOndas {
public:
    // Puts a fresh object on the page and returns it for the test to fill in. The page shares
    // ownership, so a callback set on the temporary result stays in force after the statement. A
    // second call replaces the object, and callbacks set on the first no longer apply.
    static std::shared_ptr<DialogosRoteiroTeste> em(TPaginaRoteiroOndas& p)
    {
        auto d = std::make_shared<DialogosRoteiroTeste>();
        p.dialogos = d;
        return d;
    }
    // An unset callback returns false here, which counts as a cancel; calling an empty
    // std::function would throw instead.
    bool associaModelos(TPaginaRoteiroOndas&, TRoteiroLido& r) override { return associa && associa(r); }
    bool pedeParametros(TPaginaRoteiroOndas&, TDialogoParametrosOnda& d) override
    {
        return parametros && parametros(d);
    }
    std::function<bool(TRoteiroLido&)> associa;
    std::function<bool(TDialogoParametrosOnda&)> parametros;
};

// The coupled editors as fakes: each records its calls and returns a key.
struct Chamada {
    QString editor;
    // A chave of 0 means the editor was asked for a new model. tipo stays 0 for the editors that
    // are given no kind.
    int tipo = 0, chave = 0;
    bool comJanela = false;
};

// One class implements all five editor interfaces, so the same object can answer for whichever
// form name the page asks. The EditaMH overloads differ only in their parameter lists; the name
// written to the log tells which one ran.
class EditoresFalsos : public QWidget,
                       public TEditorQualidadeAcoplado,
                       public TEditorSedCoesivoAcoplado,
                       public TEditorSedimentoAcoplado,
                       public TEditorGeracaoOndasAcoplado,
                       public TEditorHidro1DAcoplado {
public:
    // The log is held by reference and belongs to the fixture, because calls must still be
    // readable after the fake that made them is gone.
    EditoresFalsos(std::vector<Chamada>& log, int devolve, QString estado)
        : log_(log), devolve_(devolve), estado_(std::move(estado))
    {
    }
    int EditaMH(bool, int tipo, int mt2id, int, int, QWidget* w, int, int, double) override
    {
        log_.push_back({"qualidade", tipo, mt2id, w != nullptr});
        return devolve_;
    }
    int EditaModSedCoesivoMH(bool, int mt2id, int, int, QWidget* w, int, int, double, QString& e) override
    {
        log_.push_back({"coesivo", 0, mt2id, w != nullptr});
        // The state goes back to the page through the reference parameter. The page stores it in
        // the model's record, as the sediment test checks.
        e = estado_;
        return devolve_;
    }
    int EditaMH(bool, int msdid, int, int, QWidget* w, int, int, double, QString& e) override
    {
        log_.push_back({"sedimento", 0, msdid, w != nullptr});
        e = estado_;
        return devolve_;
    }
    int EditaMH(bool, int mgoid, int, int, int, int, QWidget* w) override
    {
        log_.push_back({"ondas", 0, mgoid, w != nullptr});
        return devolve_;
    }
    int EditaMH(bool, int mh1id, QWidget* w, int, int) override
    {
        log_.push_back({"1d", 0, mh1id, w != nullptr});
        // Unlike the other fakes this one returns the key it was given, not devolve_.
        return mh1id;
    }

private:
    std::vector<Chamada>& log_;
    int devolve_;
    QString estado_;
};

// Base of the window tests. Message boxes and file dialogs are answered by hooks, so nothing waits
// for a user, and box texts gather in caixas. A test calls registra() before building the window
// if it needs editors, then mostra() to show it on model 12.
class CoupledPages : public hydrotest::AcopladosProject {
protected:
    void SetUp() override
    {
        AcopladosProject::SetUp();
        // The hook reads resposta at the moment a box appears, so a test can change the answer
        // between clicks. It captures the fixture, which is why TearDown has to clear it.
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            caixas << r.text;
            return resposta;
        });
    }
    void TearDown() override
    {
        corvane::setMessageBoxHook({});
        TFileDialogZv::setHook({});
        AcopladosProject::TearDown();
    }
    // Registers the same factory under the five form names. devolve and estado are copied into it,
    // while the calls of every fake it makes land in the one chamadas vector.
    void registra(int devolve, const QString& estado = QStringLiteral("NT"))
    {
        for (const char* c :
             {EditoresAcoplados::Qualidade, EditoresAcoplados::SedimentoCoesivo, EditoresAcoplados::Sedimento,
              EditoresAcoplados::GeracaoOndas, EditoresAcoplados::Hidro1D})
            control.RegisterFormClass(QString::fromLatin1(c), [this, devolve, estado] {
                return new EditoresFalsos(chamadas, devolve, estado);
            });
    }
    void mostra(TfrmModeloHidrodinamico& w)
    {
        w.show();
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {12}));
    }
    // Reads the state from the table, so it shows what has been saved. campo() below reads the
    // window's dataset instead and also sees an edit not yet posted.
    QString estado()
    {
        return valor(QStringLiteral("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=12"));
    }
    QString campo(TfrmModeloHidrodinamico& w, const char* c)
    {
        return w.tblModelo().FieldValues(QString::fromLatin1(c)).toString();
    }
    // Writes the file in the scratch folder and makes the next file dialogs choose it. The path is
    // captured by value because the hook outlives this function; the file is closed when f goes
    // out of scope, before a dialog can run.
    void arquivo(const QString& nome, const QByteArray& texto)
    {
        const QString caminho = scratch.path(nome);
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
        TFileDialogZv::setHook([caminho](TFileDialogZv& d) {
            d.setFileName(caminho);
            return true;
        });
    }
    TAppControl control;
    std::vector<Chamada> chamadas;
    QStringList caixas;
    int resposta = mrYes;
};

TEST_F(CoupledPages, AbsentEditorsLeaveTheButtonsWithoutEffect)
{
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaModelosAcoplados>();
    ASSERT_NE(p, nullptr);
    bool perguntou = false;
    // With no editor registered the page must not even ask for the kind, since there would be
    // nothing to open with the answer.
    p->pedeTipoModelo = [&] {
        perguntou = true;
        return 5;
    };
    for (TBitBtnZv* b :
         {p->btnInsereMQAAcoplado, p->btnInsereTolvikmentoAcoplado, p->btnInsereModSed, p->btnInsereModGeraOnda})
        b->click();
    EXPECT_FALSE(perguntou);
    EXPECT_TRUE(caixas.isEmpty()) << caixas.join('\n').toStdString();
    w.close();
}

TEST_F(CoupledPages, KindDialogAndTheInsertButtonAlwaysOpenANewModel)
{
    registra(22);
    // Coupled (a post clears the key of an uncoupled model).
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHMQAACOPLADO=1 WHERE MDHID=12"));
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaModelosAcoplados>();
    // A kind of 0 is the cancelled dialog. The 5 used further down is the kind whose text the page
    // shows as "Salinidade & Temperatura".
    p->pedeTipoModelo = [] { return 0; };
    p->btnInsereMQAAcoplado->click();
    EXPECT_TRUE(chamadas.empty()) << "cancelled kind dialog opens nothing";
    EXPECT_EQ(campo(w, "MT2ID"), QString());
    p->pedeTipoModelo = [] { return 5; };
    p->btnInsereMQAAcoplado->click();
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].tipo, 5);
    EXPECT_EQ(chamadas[0].chave, 0);
    // The 22 comes from the fake editor's return value: the page stores it in the record and the
    // combo follows.
    EXPECT_EQ(campo(w, "MT2ID"), "22");
    EXPECT_EQ(p->cmbModeloQualidade->KeyValue().toInt(), 22);
    // Its kind shown whole beside it.
    auto* tipo = w.findChild<QLineEdit*>(QStringLiteral("txtTipoModeloQualidade"));
    ASSERT_NE(tipo, nullptr);
    EXPECT_EQ(tipo->text(), QStringLiteral("Salinidade & Temperatura"));
    // The field must be at least as wide as its text plus 4 pixels, or the end of the longer kind
    // names could be cut off.
    EXPECT_GE(tipo->minimumWidth(), tipo->fontMetrics().horizontalAdvance(tipo->text()) + 4);
    EXPECT_TRUE(p->btnEditaMQA->isVisibleTo(p->grpModSalinidade));
    EXPECT_EQ(estado(), "NT") << "the choice invalidates the verified model";
    // Attached now: edit opens it with its kind, insert still a new one.
    p->btnEditaMQA->click();
    EXPECT_EQ(chamadas.back().chave, 22);
    EXPECT_EQ(chamadas.back().tipo, 5);
    // Key 22 is attached by now, yet insert passes 0 again. Reusing the attached key would open
    // the old model instead of a new one.
    p->btnInsereMQAAcoplado->click();
    EXPECT_EQ(chamadas.back().chave, 0);
    w.tblModelo().Cancel();
    w.close();
}

TEST_F(CoupledPages, ShowButtonOfTheSedimentGroupsChangesNoRecord)
{
    registra(23, QStringLiteral("NT"));
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHCOMTOLVIK=1, MDHESTADOEXECUCAO='OK' WHERE MDHID=12"));
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaModelosAcoplados>();
    p->btnVisualizaModSedCoesivo->click();
    p->btnMostraTolvikmentoNaoCoesivo->click();
    ASSERT_EQ(chamadas.size(), 2u);
    // Both fakes returned 23, but a show button must drop that key and leave the dataset out of
    // edit mode; otherwise viewing a model that ran would alter it.
    EXPECT_FALSE(corvane::isEditing(w.tblModelo()));
    EXPECT_EQ(campo(w, "MDHMT2ID_MSEDCOESIVO"), QString());
    EXPECT_EQ(campo(w, "MDHESTADOEXECUCAO"), "OK");
    // While the model ran, its inputs stay: the edit button is no way round.
    EXPECT_FALSE(p->btnEditaModSedCoesivo->isEnabled());
    // Verified only, the edit button stores the key and the state the
    // editor gives.
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='VE' WHERE MDHID=12"));
    // The state was changed directly in the table, so the dataset has to read it again before the
    // button follows it.
    w.tblModelo().Requery();
    p->btnEditaModSedCoesivo->click();
    // The state goes from VE to the NT the fake handed back, together with the new key.
    EXPECT_EQ(campo(w, "MDHMT2ID_MSEDCOESIVO"), "23");
    EXPECT_EQ(campo(w, "MDHESTADOEXECUCAO"), "NT");
    w.tblModelo().Cancel();
    w.close();
}

// The coupled sediment group on a model that may be edited and on one that
// ran: the time step its list shows never takes typing, and on the model
// that ran no control of the group changes the coupling ("…" shows the
// coupled model).
TEST_F(CoupledPages, TheCoupledSedimentGroupTakesNoTypingInItsStepAndNothingOnAModelThatRan)
{
    for (const char* estado : {"NT", "OK"}) {
        // Names the state in any failure below, since both rounds run the same checks.
        SCOPED_TRACE(estado);
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHCOMTOLVIK=1, MDHESTADOEXECUCAO='%1' WHERE MDHID=12")
                 .arg(QLatin1String(estado)));
        TfrmModeloHidrodinamico w;
        mostra(w);
        auto* p = w.paginaDe<TPaginaModelosAcoplados>();
        const bool rodou = QLatin1String(estado) == QLatin1String("OK");
        // These step fields are read-only in both states, unlike the controls below, which depend
        // on whether the model ran.
        for (const char* nome : {"cmbTolvikmentoCoesivoPasso", "cmbModeloSedimentoPasso"}) {
            auto* passo = w.findChild<QLineEdit*>(QLatin1String(nome));
            ASSERT_NE(passo, nullptr) << nome;
            EXPECT_TRUE(passo->isReadOnly()) << nome;
        }
        EXPECT_EQ(p->chkComModeloSedimento->isEnabled(), !rodou);
        for (QWidget* c : std::initializer_list<QWidget*>{p->cmbTolvikmentoCoesivo, p->cmbModeloSedimento,
                                                          p->cmbFormulacao, p->btnInsereTolvikmentoAcoplado,
                                                          p->btnInsereModSed, p->btnEditaModSedCoesivo})
            EXPECT_EQ(c->isEnabled(), !rodou) << c->objectName().toStdString();
        EXPECT_TRUE(p->btnVisualizaModSedCoesivo->isEnabled());
        w.close();
    }
}

TEST_F(CoupledPages, WaveGenerationModelGetsNoWindowWhenNew)
{
    // The row for key 61 exists before the fake returns it, so the window is given the key of a
    // stored model.
    exec(QStringLiteral("INSERT INTO MODGERACAOONDA (MGOID, MALID, ESTID, MGOTITULO) VALUES (61, 1, 1, 'vento')"));
    registra(61);
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHINCLUIEFEITOONDAS=1 WHERE MDHID=12"));
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaModelosAcoplados>();
    TPaginaNosAcoplados::Lista& nos = w.paginaDe<TPaginaNosAcoplados>()->geracao();
    // Inserting and importing generation nodes needs a wave-generation model. Both buttons are
    // locked while MGOID is empty and open as soon as the insert below sets it.
    EXPECT_EQ(nos.insere->S()->AccessLevel(), alReadOnly) << "no wave-generation model yet";
    EXPECT_EQ(nos.importa->S()->AccessLevel(), alReadOnly);
    p->btnInsereModGeraOnda->click();
    ASSERT_EQ(chamadas.size(), 1u);
    // A new wave-generation model gets a null window, whereas editing the attached one, checked
    // further down, passes a window along with key 61.
    EXPECT_FALSE(chamadas[0].comJanela);
    EXPECT_EQ(campo(w, "MGOID"), "61");
    EXPECT_EQ(nos.insere->S()->AccessLevel(), alFull);
    EXPECT_EQ(nos.importa->S()->AccessLevel(), alFull);
    p->btnEditaModGeracaoOnda->click();
    EXPECT_EQ(chamadas.back().chave, 61);
    EXPECT_TRUE(chamadas.back().comJanela);
    w.tblModelo().Cancel();
    w.close();
}

TEST_F(CoupledPages, NodeListsRefuseTheOtherListsNodeAndFollowTheirRows)
{
    exec(QStringLiteral("INSERT INTO NOSMODELOONDAACOPLADOS VALUES (1, 4, 12, 1)"));
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaNosAcoplados>();
    ASSERT_NE(p, nullptr);
    // Removal follows the rows of its own list: the generation list is empty and its button
    // locked, the propagation list holds node 4 and its button is open.
    EXPECT_EQ(p->geracao().remove->S()->AccessLevel(), alReadOnly);
    EXPECT_EQ(p->propagacao().remove->S()->AccessLevel(), alFull);
    p->btnInsereNoAcopladoMGOClick();
    p->sqlNosAcopladosMGO.FieldByName(QStringLiteral("NONUMERO")).setValue(4);
    try {
        p->sqlNosAcopladosMGO.Post();
        FAIL();
    } catch (const corvane::ComponentError& e) {
        EXPECT_EQ(e.message(), "O nó 4 já esta acoplado ao modelo de propagação de onda.");
    }
    // The refused row stays in edit, so the number can be corrected and posted again, as the next
    // lines do with 5.
    EXPECT_TRUE(corvane::isEditing(p->sqlNosAcopladosMGO));
    p->sqlNosAcopladosMGO.FieldByName(QStringLiteral("NONUMERO")).setValue(5);
    p->sqlNosAcopladosMGO.Post();
    // The test typed just the node number; mesh 1 and kind 2 were filled in by the page.
    EXPECT_EQ(valor("SELECT MALID || '|' || NOATIPO FROM NOSMODELOONDAACOPLADOS WHERE NONUMERO=5"), "1|2");
    EXPECT_EQ(p->geracao().remove->S()->AccessLevel(), alFull);
    EXPECT_EQ(estado(), "NT");
    // The same node twice in one list, said plainly; the row itself passes.
    TADOQueryZv& g = p->sqlNosAcopladosMGO;
    p->btnInsereNoAcopladoMGOClick();
    g.FieldByName(QStringLiteral("NONUMERO")).setValue(5);
    EXPECT_THROW(g.Post(), corvane::ComponentError);
    g.Cancel();
    // Posting a row with its own number unchanged must not count as a duplicate of itself, so the
    // check has to leave out the current row.
    g.Edit();
    g.FieldByName(QStringLiteral("NONUMERO")).setValue(5);
    EXPECT_NO_THROW(g.Post());
    EXPECT_EQ(g.RecordCount(), 1);
    w.close();
}

TEST_F(CoupledPages, SelectionOnTheMeshWithConflictsAndTheEmptySelection)
{
    exec(QStringLiteral("INSERT INTO NOSMODELOONDAACOPLADOS VALUES (1, 4, 12, 1), (1, 2, 12, 2)"));
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaNosAcoplados>();
    TIntArray outrosVistos;
    const auto vista = hydrotest::VistaMalhaFalsa::instala();
    // Takes the place of the mesh view: it keeps the nodes the page passed as belonging to the
    // other list, then returns 2, 4 and 6 as a changed selection.
    vista->nos = [&](int, int, const TIntArray& outros, TIntArray& sel, bool& mudou) {
        outrosVistos = outros;
        sel = {2, 4, 6};
        mudou = true;
    };
    QString conflitos;
    p->escolheConflito = [&](const QString& nos) {
        conflitos = nos;
        // Choice 2 moves the conflicting node to this list.
        return 2;
    };
    resposta = mrNo; // keep the list's rows
    // "Save?" is answered No: nothing changes.
    p->btnSelecionaNosAcopladosMGOClick();
    EXPECT_EQ(outrosVistos, TIntArray{4});
    EXPECT_EQ(p->sqlNosAcopladosMGO.RecordCount(), 1);
    caixas.clear();
    int n = 0;
    corvane::setMessageBoxHook([&](const corvane::MessageRequest& r) {
        caixas << r.text;
        // The first box asks whether to save and the second whether to remove the old rows, so the
        // answers go by order. n must be set back to 0 before another selection, or its save
        // question would get No.
        return ++n == 1 ? mrYes : mrNo; // save, keep the old rows
    });
    p->btnSelecionaNosAcopladosMGOClick();
    EXPECT_EQ(caixas, (QStringList{"A composição de nós foi modificada. Deseja salvar as alterações?",
                                   "Deseja remover os nós já existentes?"}));
    EXPECT_EQ(conflitos, "4");
    // Node 2 was there already, 6 is new, and 4 has left the propagation list for this one, so it
    // appears once with kind 2.
    EXPECT_EQ(linhas("SELECT NONUMERO, NOATIPO FROM NOSMODELOONDAACOPLADOS ORDER BY 1"),
              (QStringList{"2|2", "4|2", "6|2"}));
    EXPECT_EQ(p->sqlNosAcopladosMGO.RecordCount(), 3);
    // An empty selection saved deletes every generation node.
    vista->nos = [](int, int, const TIntArray&, TIntArray& sel, bool& mudou) {
        sel.clear();
        mudou = true;
    };
    n = 0;
    p->btnSelecionaNosAcopladosMGOClick();
    EXPECT_EQ(p->sqlNosAcopladosMGO.RecordCount(), 0);
    // A locked model only shows its nodes.
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='OK' WHERE MDHID=12"));
    w.tblModelo().Requery();
    bool mostrou = false, selecionou = false;
    // On a model that ran, the page has to call the view that just shows nodes and not the one
    // that selects; separate flags tell them apart.
    vista->nosMostrados = [&](int, int, const TIntArray&, const TIntArray&) { mostrou = true; };
    vista->nos = [&](int, int, const TIntArray&, TIntArray&, bool&) { selecionou = true; };
    p->btnSelecionaNosAcopladosClick();
    EXPECT_TRUE(mostrou);
    EXPECT_FALSE(selecionou);
    w.close();
}

TEST_F(CoupledPages, NodeImportThroughTheFileDialog)
{
    // "5 x" reads as node 5, so the last line repeats it: two rows are stored and the repeat is
    // reported in a box.
    arquivo(QStringLiteral("nos.txt"), "3\n5 x\n5\n");
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaNosAcoplados>();
    p->btnImportaNosMPOClick();
    EXPECT_EQ(linhas("SELECT NONUMERO FROM NOSMODELOONDAACOPLADOS WHERE NOATIPO=1 ORDER BY 1"),
              (QStringList{"3", "5"}));
    EXPECT_EQ(p->sqlNosAcopladosMPO.RecordCount(), 2);
    EXPECT_TRUE(caixas.contains("O nó 5 não foi inserido, pois já estava acoplado."))
        << caixas.join('\n').toStdString();
    EXPECT_EQ(estado(), "NT");
    w.close();
}

TEST_F(CoupledPages, OneDCouplingDialogRefusalsAndTheList)
{
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaAcoplamento1D>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->btnRemoveAcoplamento1D->S()->AccessLevel(), alReadOnly);
    std::vector<bool> fechou;
    // The numbers are the 1D model, the section and the mesh node. The first choice is refused for
    // want of a model and the dialog stays open.
    std::vector<TLigacao1DMH> escolhas{{0, 0, 0}, {31, 51, 1}, {31, 51, 6}};
    p->dlgAcoplamento1D = [&](TLigacao1DMH&, bool, const std::function<bool(const TLigacao1DMH&)>& aceita) {
        for (const TLigacao1DMH& e : escolhas) {
            // true means the dialog may close, not that a coupling was stored. Node 1 gives true,
            // with a message and no record, and the loop ends before the third choice is tried.
            fechou.push_back(aceita(e));
            if (fechou.back())
                break;
        }
    };
    p->btnInsereAcoplamento1DClick();
    EXPECT_EQ(fechou, (std::vector<bool>{false, true})) << "a choice left open keeps the dialog";
    EXPECT_EQ(caixas, (QStringList{"Selecione um modelo hidrodinâmico 1D.", "O nó especificado não é central."}));
    EXPECT_EQ(p->sqlAcoplaHidro1D.RecordCount(), 0);
    escolhas = {{31, 51, 6}};
    p->btnInsereAcoplamento1DClick();
    ASSERT_EQ(p->sqlAcoplaHidro1D.RecordCount(), 1);
    EXPECT_EQ(p->sqlAcoplaHidro1D.FieldValues("MH1TITULO").toString(), "rio");
    EXPECT_EQ(p->sqlAcoplaHidro1D.FieldValues("SECAO").toString(), "foz");
    // Asks the delegate for the text it would paint, because the formatting to four decimals
    // happens there.
    const QModelIndex c = p->grdAcoplamento->model()->index(0, 3);
    QStyleOptionViewItem o;
    static_cast<TDelegadoTexto*>(p->grdAcoplamento->itemDelegateForColumn(3))->initStyleOption(&o, c);
    EXPECT_EQ(o.text, "20.0000") << "corners 4-1 of the column-8 side";
    // One coupling shown in the list is three rows in the table, and removing it has to delete all
    // three.
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM ACOPLAMENTOMT1D"), QStringList{"3"});
    EXPECT_EQ(p->btnRemoveAcoplamento1D->S()->AccessLevel(), alFull);
    p->btnRemoveAcoplamento1DClick();
    EXPECT_EQ(p->sqlAcoplaHidro1D.RecordCount(), 0);
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM ACOPLAMENTOMT1D"), QStringList{"0"});
    w.close();
}

TEST_F(CoupledPages, ScriptImportTimeUnitsAndTheGraphButton)
{
    // Quotes let a title contain a space. The number after it is the time in seconds, and the line
    // starting with # is skipped.
    arquivo(QStringLiteral("roteiro.txt"), "# t\n'Baia Norte' 3600 0.5 8 1.2 90\nSul 7200 0.4 9 1 180\n");
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaRoteiroOndas>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->btnSerieTemporalParamOnda->S()->AccessLevel(), alReadOnly);
    QStringList titulos;
    // Collects the titles the page read from the file and accepts; returning false would cancel
    // the import.
    DialogosRoteiroTeste::em(*p)->associa = [&](TRoteiroLido& r) {
        for (const auto& t : r.titulos)
            titulos << t.NOME;
        return true;
    };
    p->btnImportaRoteiroClick();
    EXPECT_EQ(titulos, (QStringList{"Baia Norte", "Sul"}));
    corvane::ClientDataSet trabalho;
    trabalho.loadFromFile(base + QStringLiteral("Rascunho/ROTEIRO.CDS"));
    EXPECT_EQ(trabalho.recordCount(), 2);
    EXPECT_EQ(trabalho.fieldByName(QStringLiteral("NOME")).asString(), "Baia Norte");
    ASSERT_EQ(p->sqlSwelkinAcoplados.RecordCount(), 2);
    // The hours are derived from the stored seconds: 3600 / 3600 = 1.
    EXPECT_DOUBLE_EQ(p->sqlSwelkinAcoplados.FieldValues("TEMPOHRS").toDouble(), 1.0);
    EXPECT_EQ(p->btnSerieTemporalParamOnda->S()->AccessLevel(), alFull);
    EXPECT_EQ(estado(), "NT");
    p->rgrTempoRoteiroMPOClick(1);
    EXPECT_EQ(p->grdModeloPropagOndas->Columns()[1].FieldName, "TEMPODIAS");
    const QModelIndex t = p->grdModeloPropagOndas->model()->index(0, 1);
    QStyleOptionViewItem o;
    // The days column is derived too, so it offers no editor. Inserting a row therefore switches
    // the grid back to seconds, the unit that takes typing.
    EXPECT_EQ(p->grdModeloPropagOndas->itemDelegateForColumn(1)->createEditor(nullptr, o, t), nullptr);
    p->btnInsereModeloPropagOndaClick();
    EXPECT_EQ(p->unidadeTempo(), 0);
    EXPECT_EQ(p->grdModeloPropagOndas->Columns()[1].Caption, "Tempo (s)");
    try {
        p->sqlSwelkinAcoplados.Post();
        FAIL();
    } catch (const corvane::ComponentError& e) {
        EXPECT_EQ(e.message(), "O tempo é de preenchimento obrigatório.");
    }
    p->sqlSwelkinAcoplados.Cancel();
    // The graph: the file in the scratch folder with its nine columns.
    std::shared_ptr<corvane::GraphApplication> feito;
    // The factory supplies an object that records its calls instead of starting the graph program,
    // and feito keeps it alive for the checks.
    corvane::GraphProgram::setFactory([&] {
        feito = std::make_shared<corvane::GraphApplication>();
        return feito;
    });
    QString nome;
    DialogosRoteiroTeste::em(*p)->parametros = [&](TDialogoParametrosOnda& d) {
        nome = d.arquivo;
        d.parametros = {TParametroOnda::AlturaSignificativa};
        return true;
    };
    p->btnSerieTemporalParamOndaClick();
    EXPECT_TRUE(nome.endsWith("Rascunho/ParametrosOnda.TXT")) << nome.toStdString();
    QStringList l;
    ASSERT_TRUE(readUserTextLines(nome, l));
    EXPECT_EQ(l.size(), 3);
    ASSERT_TRUE(feito);
    EXPECT_TRUE(feito->callTexts().join('\n').contains("Name = Altura Significativa"));
    // The factory refers to the local feito, so it has to be removed before the test returns.
    corvane::GraphProgram::setFactory({});
    w.close();
}

} // namespace

namespace {

// The two boxes open their groups and stay usable when they close them.
TEST_F(CoupledPages, BaroclinicAndWaveBoxesOpenTheirGroupsAndStayUsable)
{
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* m = w.paginaDe<TPaginaModelosAcoplados>();
    auto* r = w.paginaDe<TPaginaRoteiroOndas>();
    QWidget* ondas = w.findChild<QWidget*>(QStringLiteral("bokModeloOndas"));
    ASSERT_NE(ondas, nullptr);
    // If a box lay inside the group it controls, closing the group would lock the box as well and
    // there would be no way to open it again.
    EXPECT_FALSE(ondas->isAncestorOf(r->chkInluiEfeitoOndas));
    EXPECT_FALSE(m->grpModSalinidade->isAncestorOf(m->chkTermoBaroclinico));
    // Both off in the fixture: the groups are closed, the boxes are not.
    EXPECT_EQ(m->cmbModeloGeracaoOnda->S()->ActualLevel(), alReadOnly);
    EXPECT_EQ(m->cmbModeloQualidade->S()->ActualLevel(), alReadOnly);
    EXPECT_TRUE(r->chkInluiEfeitoOndas->isEnabled());
    EXPECT_EQ(r->chkInluiEfeitoOndas->S()->ActualLevel(), alFull);
    EXPECT_EQ(m->chkTermoBaroclinico->S()->ActualLevel(), alFull);
    r->chkInluiEfeitoOndas->click();
    m->chkTermoBaroclinico->click();
    // The clicks have changed the dataset but nothing is posted, so the values are read with
    // campo(); the Cancel below discards them.
    EXPECT_EQ(campo(w, "MDHINCLUIEFEITOONDAS"), "1");
    EXPECT_EQ(campo(w, "MDHMQAACOPLADO"), "1");
    EXPECT_EQ(m->cmbModeloGeracaoOnda->S()->ActualLevel(), alFull);
    EXPECT_EQ(m->cmbModeloQualidade->S()->ActualLevel(), alFull);
    w.tblModelo().Cancel();
    w.close();
}

} // namespace
