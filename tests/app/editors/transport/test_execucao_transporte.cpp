// Verification and runs of the transport window on a scripted worker: the
// messages of a check and of a run, the states a run ends in, the relays to
// the 1D transport window, and the run dialog's rules.
#include "TransporteFixture.h"

#include "DatabaseError.h"
#include "JanelasAcopladas.h"
#include "ModelMessages.h"
#include "PaginasEntradaTransporte.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "ResultDataSource.h"
#include "ResultFileFixture.h"
#include "ResultLayouts.h"
#include "TdlgParamSolver.h"
#include "TdmMQA.h"
#include "WindowMessages.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

using transptest::Transporte;
namespace MM = ModelMessage;

// The worker as the window drives it, scripted by the test: `aoCriar` plays
// the model's messages while it is built and gives Cria's answer.
struct Roteiro {
    // Cria copies its argument in here, so a test can read what the window asked for after the
    // worker itself is gone.
    std::vector<TCriaModelo> criados;
    // The kind handed to the factory at each creation of a worker, filled in by the factory that
    // abre installs.
    std::vector<int> tipos;
    // The first three count calls. vivos goes up in the worker's constructor and down in its
    // destructor, so 0 after a creation means that the window let go of what it was given.
    int iniciados = 0, cancelados = 0, configurados = 0, vivos = 0;
    double tolConv = 0, tolPerm = 0;
    int termos = 0;
    // Follows Inicia and Cancel alone. An end message sent by a test leaves it true, so a test
    // that needs a stopped worker after a normal end has to clear it itself.
    bool executando = false;
    // Runs inside Cria, so what it sends reaches the window while the window is still in its click
    // handler. Left empty, Cria answers true and sends nothing.
    std::function<bool(const TCriaModelo&)> aoCriar;
};

// Keeps no state of its own: everything goes to the Roteiro it refers to, which therefore has to
// outlive each worker and can be read after the window has destroyed one.
class ExecucaoFalsa : public TExecucaoTransporte {
public:
    explicit ExecucaoFalsa(Roteiro& r) : r_(r) { ++r_.vivos; }
    ~ExecucaoFalsa() override { --r_.vivos; }
    bool Cria(const TCriaModelo& a) override
    {
        r_.criados.push_back(a);
        return r_.aoCriar ? r_.aoCriar(a) : true;
    }
    // The first flag and the last count are not recorded, so no test here says anything about
    // them.
    void Configura(bool, double tolConvergencia, double tolPermanencia, int ntermos, int) override
    {
        ++r_.configurados;
        r_.tolConv = tolConvergencia;
        r_.tolPerm = tolPermanencia;
        r_.termos = ntermos;
    }
    void Inicia() override
    {
        ++r_.iniciados;
        r_.executando = true;
    }
    void Cancel() override
    {
        ++r_.cancelados;
        r_.executando = false;
    }
    bool executando() const override { return r_.executando; }

private:
    Roteiro& r_;
};

// The 1D transport window as the relays reach it: what arrived, in order.
class Janela1DFalsa : public QObject {
public:
    // Holds the block by shared pointer, which keeps it alive until the list is cleared. The
    // lifetime checks of the relay test depend on that.
    struct Recebida {
        int numero;
        std::shared_ptr<void> bloco;
        std::intptr_t wParam, lParam;
    };
    std::vector<Recebida> recebidas;
    std::vector<int> numeros() const
    {
        std::vector<int> n;
        for (const auto& r : recebidas)
            n.push_back(r.numero);
        return n;
    }

protected:
    // Sent and posted messages both come in through event(), so one list shows their common order.
    // Events of other types go on to QObject, and true marks a message as handled.
    bool event(QEvent* e) override
    {
        if (!corvane::WindowMessage::isMessage(e))
            return QObject::event(e);
        auto* m = static_cast<corvane::WindowMessage*>(e);
        recebidas.push_back({m->number(), m->rawBlock(), m->wParam(), m->lParam()});
        return true;
    }
};

// Makes a new block on each call, so two messages never share one unless a test passes the same
// pointer twice. Fields other than tempo and msg keep the defaults of TStatusModelo.
std::shared_ptr<TStatusModelo> status(double tempo = 0, const QString& msg = QString())
{
    auto s = std::make_shared<TStatusModelo>();
    s->tempo = tempo;
    s->msg = msg;
    return s;
}

// Drives a real window by clicks and messages and reads the outcome from its widgets, the database
// and roteiro. The usual order is abre, executa, InicioExecucao, whatever the run meets, then
// FimExecucao.
class ExecucaoTransporte : public Transporte {
protected:
    void TearDown() override
    {
        // The run has to end while the window and the database still stand, since the end message
        // makes the window write the model's state.
        terminaExecucao();
        Transporte::TearDown();
    }
    void preenche() override
    {
        // The base fills the tables first: the UPDATE below changes row 23 and would silently
        // touch nothing if the row were not there yet.
        Transporte::preenche();
        // Model 23 (kind 0) runs from 0 to 7200 s by 60 s steps, spatial
        // results every 600 s.
        exec(
            QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2TEMPOINICIALSIMULACAOTRANSP = 0, "
                           "MT2TEMPOFINALSIMULACAOTRANSP = 7200, MT2INTTEMPOSIMULACAOTRANSP = 60, "
                           "MT2INTTEMPORESULTESP = 600 WHERE MT2ID = 23"));
    }
    TfrmModeloEuleriano& abre(const QString& estadoInicial = QStringLiteral("NT"))
    {
        // The state goes into the row before vaiPara moves to it, so the window reads it as it
        // would a stored model.
        exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO = '%1' WHERE MT2ID = 23")
                 .arg(estadoInicial));
        auto& j = janela(0, true);
        // Set before any click, so no real worker is built. The factory captures the fixture and
        // not the current script, and so still works after a test assigns a new Roteiro.
        j.fabricaExecucao = [this](int tipo) {
            roteiro.tipos.push_back(tipo);
            return std::make_unique<ExecucaoFalsa>(roteiro);
        };
        // No 1D window by default: only the relay test puts a receiver here.
        j.janela1D = [] { return static_cast<QObject*>(nullptr); };
        vaiPara(23);
        return j;
    }
    // Tests check the effect straight after this call, without turning the event loop. The block
    // is moved on, so a test that wants to read an answer from it must keep a pointer of its own.
    void envia(int numero, std::shared_ptr<void> bloco = {}, std::intptr_t wp = 0, std::intptr_t lp = 0)
    {
        corvane::sendMessage(w.get(), numero, std::move(bloco), wp, lp);
    }
    // "Executa..." with the dialog as `prepara` leaves it, accepted by its OK.
    void executa(const std::function<void(TdlgParamSolver&)>& prepara = {})
    {
        // A second run in the same test starts from an idle window: a run still going is ended
        // first, as if it had finished by itself.
        terminaExecucao();
        // Stands in for showing the dialog. prepara runs on a dialog the window has already
        // filled, so it can check the offered values as well as change them, and the result of
        // aoComecar is what pressing OK would give.
        w->executaDialogo = [prepara](TdlgParamSolver& d) {
            if (prepara)
                prepara(d);
            return d.aoComecar();
        };
        w->btnExecutaClick();
    }
    // The run started ends, as its thread's end message ends it.
    void terminaExecucao()
    {
        // Does nothing without a window or a run, so it may be called at any point, also after
        // w.reset(). Sent to an idle window, the end message would go through the handling of an
        // end that never had a start.
        if (w && w->Executando())
            envia(MM::FimExecucao, status());
    }
    TPaginaResultadosTransporte& resultados() { return *w->paginaDe<TPaginaResultadosTransporte>(); }
    // Writes one CON field for each time in the results directory of model 23. Call it before abre
    // when the window is to list these times as it opens.
    void escreveResultados(std::initializer_list<double> tempos)
    {
        for (double t : tempos)
            modeltest::writeField(base + QStringLiteral("Resultados/MTE23"), QStringLiteral("CON"), t,
                                  CamposConcentracaoCoesivo(), kNosMalha);
    }
    double numero(const QString& sql) { return valor(sql).toDouble(); }
    // The workers hold a reference to this object. Assigning Roteiro{} clears it in place, so that
    // reference stays valid, but a worker still alive would then be missing from the new vivos.
    Roteiro roteiro;
};

TEST_F(ExecucaoTransporte, ACheckOfANotTestedModelEndsVerifiedAndLaterChecksKeepTheState)
{
    abre();
    // The expectations stand inside the callback because the loading page and the checking dialog
    // are only there while Cria runs: after the click the window is back on its edit page.
    roteiro.aoCriar = [this](const TCriaModelo& a) {
        EXPECT_FALSE(a.iraExecutar);
        EXPECT_TRUE(a.Verifica);
        EXPECT_EQ(a.id, 23);
        envia(MM::LendoInformacoes);
        EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabLendoDados);
        EXPECT_EQ(w->lblLendoDados->text(), QStringLiteral("Lendo Informações..."));
        envia(MM::InicioVerificacao);
        EXPECT_TRUE(w->dlgVerificando->isVisible());
        EXPECT_TRUE(w->Verificando);
        // The last part of this test sends the same message without InicioVerificacao and gets no
        // box, so the start sent above is part of what makes the box appear.
        envia(MM::FimVerificacao, {}, 1, 0);
        return true;
    };
    w->btnVerificarClick();
    EXPECT_EQ(mensagens, QStringList({"Os dados foram verificados e estão consistentes."}));
    EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabEdita);
    EXPECT_FALSE(w->dlgVerificando->isVisible());
    EXPECT_EQ(estado(23), QStringLiteral("VE"));
    EXPECT_EQ(roteiro.iniciados, 0) << "a check never starts its worker";
    EXPECT_EQ(roteiro.vivos, 0) << "and frees it";
    EXPECT_FALSE(w->ExecucaoTransporte);
    EXPECT_EQ(roteiro.tipos, std::vector<int>{0});

    // A check of a verified or a finished model runs and leaves its state.
    for (const char* e : {"VE", "OK"}) {
        exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO = '%1' WHERE MT2ID = 23")
                 .arg(QLatin1String(e)));
        // The row was changed behind the window's back, so the table is read again before the
        // model is chosen. The callback of the first check is still in place and passes these two
        // as well.
        w->tblModelo().Requery();
        vaiPara(23);
        w->btnVerificarClick();
        EXPECT_EQ(estado(23), QLatin1String(e));
    }
    // One check of the untested model and one for each of the two states in the loop.
    EXPECT_EQ(roteiro.criados.size(), 3u);

    // The end of a check without its start shows no success box.
    mensagens.clear();
    // Replaces the earlier callback by one that leaves out InicioVerificacao.
    roteiro.aoCriar = [this](const TCriaModelo&) {
        envia(MM::FimVerificacao, {}, 1, 0);
        return true;
    };
    w->btnVerificarClick();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
}

TEST_F(ExecucaoTransporte, AQuestionAnsweredNoStopsTheCheckAndYesGoesOn)
{
    abre();
    // Declared outside the callback so that the answer can still be read once the check is over.
    std::shared_ptr<TStatusModelo> q;
    roteiro.aoCriar = [&](const TCriaModelo&) {
        envia(MM::InicioVerificacao);
        q = status(0, QStringLiteral("Continua?"));
        // The answer comes back in the block: tempo becomes 1 for Yes and stays 0 for No. The next
        // line reads it at once, so the window must have asked and answered before the send
        // returns.
        envia(MM::Pergunta, q, 0, 0);
        if (q->tempo != 1.0)
            return false;
        EXPECT_TRUE(w->dlgVerificando->isVisible()) << "the check goes on";
        envia(MM::FimVerificacao, {}, 1, 0);
        return true;
    };
    respostaSim = false;
    // Starts from another page, so that finding tabEdita afterwards shows that the window went
    // there and was not there already.
    w->boknavegacao->setCurrentWidget(w->tabExecuta);
    w->btnVerificarClick();
    EXPECT_EQ(q->tempo, 0.0);
    EXPECT_EQ(perguntas, QStringList({"Continua?"}));
    EXPECT_TRUE(mensagens.isEmpty()) << "no success box";
    EXPECT_FALSE(w->dlgVerificando->isVisible());
    EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabEdita);
    // A stopped check leaves CA in the window's own state only. The row keeps NT, as the last
    // expectation of this part shows, so the model still counts as not tested.
    EXPECT_EQ(w->estadoExec, QStringLiteral("CA"));
    EXPECT_FALSE(w->Verificando);
    EXPECT_EQ(estado(23), QStringLiteral("NT"));

    // The same callback runs again. The refused check showed no box, so the list below must hold
    // exactly the one of this check.
    respostaSim = true;
    w->btnVerificarClick();
    EXPECT_EQ(q->tempo, 1.0);
    EXPECT_EQ(mensagens, QStringList({"Os dados foram verificados e estão consistentes."}));
    EXPECT_EQ(estado(23), QStringLiteral("VE"));
}

TEST_F(ExecucaoTransporte, RunMessagesDriveTheProgressAndEndPagesAndTheResultList)
{
    abre(QStringLiteral("VE"));
    executa();
    ASSERT_EQ(roteiro.criados.size(), 1u);
    // A reference into the vector, valid only until the next Cria adds to it; this test starts a
    // single run.
    const TCriaModelo& a = roteiro.criados[0];
    EXPECT_TRUE(a.iraExecutar);
    EXPECT_FALSE(a.Verifica) << "a verified model is not checked again";
    EXPECT_FALSE(a.Continua);
    // Both limits are optional, and -1 stands for an unset one, so a start time of 0 is not
    // confused with no start time.
    EXPECT_EQ(a.TIMINIC.value_or(-1), 0.0);
    EXPECT_EQ(a.TIMLIMC.value_or(-1), 7200.0);
    EXPECT_EQ(a.dtc, 60.0);
    EXPECT_EQ(roteiro.configurados, 1);
    EXPECT_EQ(roteiro.tolConv, 1e-6);
    EXPECT_EQ(roteiro.tolPerm, 1e-12);
    EXPECT_EQ(roteiro.termos, 1);
    EXPECT_EQ(roteiro.iniciados, 1);

    // The end of the build alone does not show the run page in this test: it is checked after this
    // message, which also stores EX and locks the editing.
    envia(MM::InicioExecucao);
    EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabExecuta);
    EXPECT_EQ(estado(23), QStringLiteral("EX"));
    EXPECT_EQ(w->estadoExec, QStringLiteral("OK"));
    EXPECT_TRUE(w->Executando());
    EXPECT_FALSE(w->Editavel()) << "the pages are read only while it runs";
    EXPECT_EQ(w->gauexecuta->value(), 0);
    EXPECT_EQ(w->lblganho->text(), QStringLiteral("Ganho: 0.00 x o tempo real"));
    EXPECT_TRUE(w->btnCancelaExecucao->isVisibleTo(w.get()));
    // A restart from half the period starts the gauge half way.
    w->tempoComecoExec = 3600;
    envia(MM::InicioExecucao);
    // 3600 s of a period of 7200 s is one half, and the gauge counts in thousandths: 500.
    EXPECT_EQ(w->gauexecuta->value(), 500);

    // The gauge shows 5400 / 7200 = 0.75, so 750. The gain is the step over the seconds spent on
    // it: 60 / 0.5 = 120.
    auto s = status(5400);
    s->passoTempo = 60;
    s->desempenho = 0.5;
    s->tempoExecucao = 10000;
    s->tempoRestante = 20;
    envia(MM::Progresso, s, 0, 1);
    EXPECT_EQ(w->gauexecuta->value(), 750);
    EXPECT_EQ(w->lblganho->text(), QStringLiteral("Ganho: 120.00 x o tempo real"));
    EXPECT_EQ(w->lblDesempenho->text(), QStringLiteral("Desempenho: 0.500 segundos/passo tempo"));
    EXPECT_TRUE(w->lblTempoDecorrido->text().startsWith(QStringLiteral("Tempo decorrido: ")));
    // The clock text after the label is not pinned down; it is only required that something
    // follows the prefix.
    EXPECT_GT(w->lblTempoDecorrido->text().size(), QStringLiteral("Tempo decorrido: ").size());
    EXPECT_TRUE(w->lblTempoRestante->text().startsWith(QStringLiteral("Tempo restante: ")));
    // An unknown performance leaves the gain as it was.
    s->desempenho = 0;
    // With 0 seconds per step the quotient 60 / 0 has no value, so the gain label keeps 120.00
    // while the performance label does show the zero.
    envia(MM::Progresso, s, 0, 1);
    EXPECT_EQ(w->lblganho->text(), QStringLiteral("Ganho: 120.00 x o tempo real"));
    EXPECT_EQ(w->lblDesempenho->text(), QStringLiteral("Desempenho: 0.000 segundos/passo tempo"));

    // The stored times at the start, then one row per new spatial result.
    TResultDataSource& tempos = *resultados().fonteTempos;
    // wParam is the number of times already stored. At the result interval of 600 s three of them
    // are 0, 600 and 1200 s, hence 1200 in row 2.
    envia(MM::TemposGuardados, {}, 3);
    ASSERT_EQ(tempos.RecordCount(), 3);
    EXPECT_EQ(tempos.TempoSegundos(2), 1200.0);
    // The last listed time is 1200 s, so this result is already there, while 1800 s below is the
    // next one and gets row 3.
    envia(MM::ProgressoTransporte, status(1200));
    EXPECT_EQ(tempos.RecordCount(), 3) << "a time the list covers adds nothing";
    envia(MM::ProgressoTransporte, status(1800));
    ASSERT_EQ(tempos.RecordCount(), 4);
    EXPECT_EQ(tempos.TempoSegundos(3), 1800.0);

    // The end page computes its figures from the end message and not from the last progress: 60 /
    // 0.25 = 240.
    auto fimStatus = status(7200);
    fimStatus->desempenho = 0.25;
    fimStatus->passoTempo = 60;
    envia(MM::FimExecucao, fimStatus);
    EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabFimExecucao);
    EXPECT_EQ(estado(23), QStringLiteral("OK"));
    EXPECT_FALSE(w->Executando());
    EXPECT_EQ(w->fim.lblFim->text(), QStringLiteral("Fim da Execução do Modelo de Qualidade de Água"));
    EXPECT_EQ(w->fim.lblDesempenho->text(), QStringLiteral("Desempenho: 0.250 segundos/passo tempo"));
    EXPECT_EQ(w->fim.lblGanho->text(), QStringLiteral("Ganho: 240.00 x o tempo real"));

    // Cancel after the end only returns to the navigator page.
    roteiro.executando = false;
    // The fake's flag was still true after the end message, which is why it is cleared above. With
    // the worker stopped, the click must neither ask nor cancel.
    w->btnCancelaExecucaoClick();
    EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabEdita);
    EXPECT_TRUE(perguntas.isEmpty());
    // Put back by hand so that the other way out of the end page is tried from that page too.
    w->boknavegacao->setCurrentWidget(w->tabFimExecucao);
    w->btnSaiExecutaClick();
    EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabEdita);
    EXPECT_EQ(roteiro.vivos, 0) << "leaving the end page frees the worker";

    // The hydrodynamic editor closes the window.
    ASSERT_TRUE(w->isVisible());
    envia(MM::Fecha);
    EXPECT_FALSE(w->isVisible());
}

// Each case opens a verified model, starts it, lets durante act between the start and the end
// message, and then compares the stored state, the calls to Cancel, the stored end time and the
// title of the end page.
TEST_F(ExecucaoTransporte, EachWayARunEndsStoresItsState)
{
    struct Caso {
        const char* nome;
        std::function<void()> durante;
        const char* estado;
        // How often the window must call Cancel on the worker. It is 0 after a question answered
        // No, where the worker learns of the stop from the answer in the block.
        int cancelados;
        // The end time the row must hold afterwards. Only accepted partial results shorten it,
        // from 7200 to the 4000 s their message carries.
        double tempoFinal;
        const char* fimTexto;
    };
    const Caso casos[] = {
        {"normal", [] {}, "OK", 0, 7200, "Fim da Execução do Modelo de Qualidade de Água"},
        {"cancel button",
         [this] {
             respostaSim = true;
             w->btnCancelaExecucaoClick();
             EXPECT_EQ(perguntas.last(), QStringLiteral("O programa esta executando. Deseja cancelar a execução?"));
         },
         "CA", 1, 7200, "Interrupção da Execução do Modelo de Qualidade de Água"},
        {"question answered No",
         [this] {
             respostaSim = false;
             // The window writes its answer into tempo, so the 600 given here must turn into 0
             // when the answer is No.
             auto q = status(600, QStringLiteral("GMRES entrando em colapso. Continua?"));
             envia(MM::Pergunta, q);
             EXPECT_EQ(q->tempo, 0.0);
         },
         "CA", 0, 7200, "Interrupção da Execução do Modelo de Qualidade de Água"},
        {"error 1026",
         [this] {
             envia(MM::Erro, status(600, QStringLiteral("falhou")), 0, 0);
             EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabEdita);
             EXPECT_EQ(mensagens.last(), QStringLiteral("falhou"));
         },
         "RP", 1, 7200, "Interrupção da Execução do Modelo de Qualidade de Água"},
        {"check error 1050", [this] { envia(MM::ErroVerificacao, status(600, QStringLiteral("falhou")), 0, 0); }, "RP",
         1, 7200, "Interrupção da Execução do Modelo de Qualidade de Água"},
        {"partial results accepted",
         [this] {
             // Accepting stores AC and refusing stores RP, but Cancel is called once in either
             // case. The question shown is the message's text with the request to accept added to
             // it.
             respostaSim = true;
             envia(MM::ResultadosParciais, status(4000, QStringLiteral("O passo não convergiu.")));
             EXPECT_EQ(perguntas.last(), QStringLiteral("O passo não convergiu. Aceita os resultados parciais?"));
             EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabFimExecucao);
         },
         "AC", 1, 4000, "Interrupção da Execução do Modelo de Qualidade de Água"},
        {"partial results refused",
         [this] {
             respostaSim = false;
             envia(MM::ResultadosParciais, status(4000, QStringLiteral("O passo não convergiu.")));
         },
         "RP", 1, 7200, "Interrupção da Execução do Modelo de Qualidade de Água"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The case with accepted partial results leaves 4000 in this column, which would spoil the
        // cases after it.
        exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2TEMPOFINALSIMULACAOTRANSP = 7200 WHERE MT2ID = 23"));
        roteiro = Roteiro{};
        respostaSim = true;
        abre(QStringLiteral("VE"));
        executa();
        envia(MM::InicioExecucao);
        c.durante();
        // Sent with 4000 s in each case, also where 7200 is expected: the time in the end message
        // does not by itself change the stored end time.
        envia(MM::FimExecucao, status(4000));
        EXPECT_EQ(estado(23), QLatin1String(c.estado));
        EXPECT_EQ(roteiro.cancelados, c.cancelados);
        EXPECT_EQ(numero(QStringLiteral("SELECT MT2TEMPOFINALSIMULACAOTRANSP FROM MODELOTRANSPORTE2DH WHERE MT2ID = "
                                        "23")),
                  c.tempoFinal);
        EXPECT_EQ(w->fim.lblFim->text(), QString::fromUtf8(c.fimTexto));
        // The next round calls abre again, which shows the window anew with the state of a
        // verified model.
        w->close();
    }
}

TEST_F(ExecucaoTransporte, RelaysReachTheShown1DWindowInOrderAndElseThe1DModelsAreWritten)
{
    // Three 1D models start out verified. Only 31 and 32 are coupled to model 23 below; 33 is
    // there to show that the others are left alone.
    exec(QStringLiteral(
        "INSERT INTO MODTRANSP1D (MT1ID, MT1TITULO, MT1ESTADOEXECUCAO) VALUES (31, 'a', 'VE'), (32, 'b', "
        "'VE'), (33, 'c', 'VE')"));
    exec(QStringLiteral(
        "INSERT INTO ACOPLAMENTOMT1D (MT2ID, AHTID, MH1ID, MT1ID) VALUES (23, 1, 1, 31), (23, 2, 1, 32)"));
    abre(QStringLiteral("VE"));
    Janela1DFalsa janela1D;
    // The window only borrows this pointer. The receiver is local to the test, and the function is
    // replaced by one that gives null before the test ends.
    w->janela1D = [&janela1D] { return &janela1D; };
    // Weak pointers watch the blocks without keeping them alive. The strong ones, p, r and f, go
    // at the end of the scope below, and from there on only the receiver or the window can hold a
    // block.
    std::weak_ptr<void> progresso, resultado, fimStatus;
    {
        executa();
        envia(MM::InicioExecucao);
        // A coupled run's progress from the hydrodynamic editor: its block
        // stays the sender's, the 1D window gets a copy of its own.
        auto p = status(3600);
        p->passoTempo = 60;
        p->desempenho = 0.5;
        progresso = p;
        envia(MM::ProgressoRepassado, p, 0, 0);
        QCoreApplication::processEvents(); // the copy is posted
        // 3600 s of 7200 s again gives 500. Progress that is passed on also hides the cancel
        // button, as the next line checks.
        EXPECT_EQ(w->gauexecuta->value(), 500);
        EXPECT_FALSE(w->btnCancelaExecucao->isVisibleTo(w.get()));
        auto r = status(600);
        resultado = r;
        envia(MM::ProgressoTransporte, r);
        envia(MM::TemposGuardados, {}, 3);
        // Lets anything posted arrive before the end message is sent, so that the order recorded
        // is the order of sending.
        QCoreApplication::processEvents();
        auto f = status(7200);
        fimStatus = f;
        envia(MM::FimExecucao, f);
    }
    // InicioExecucao is not relayed, and the single FimExecucao yields three messages. EstadoFinal
    // comes before the end so that the receiver knows the state when the end arrives, and Fecha
    // comes last.
    EXPECT_EQ(janela1D.numeros(), (std::vector<int>{MM::ProgressoRepassado, MM::ProgressoTransporte,
                                                    MM::TemposGuardados, MM::EstadoFinal, MM::FimExecucao, MM::Fecha}));
    ASSERT_EQ(janela1D.recebidas.size(), 6u);
    const auto& rec = janela1D.recebidas;
    EXPECT_NE(rec[0].bloco, progresso.lock()) << "a copy";
    EXPECT_EQ(rec[0].lParam, 1) << "the receiver releases the copy";
    EXPECT_EQ(std::static_pointer_cast<TStatusModelo>(rec[0].bloco)->tempo, 3600.0);
    // Unlike the passed-on progress, this block is relayed itself and not copied. lock() still
    // finds it because the receiver's list holds it.
    EXPECT_EQ(rec[1].bloco, resultado.lock());
    EXPECT_EQ(rec[1].lParam, 0);
    EXPECT_EQ(rec[2].wParam, 3);
    // The block of EstadoFinal is a QString with the state and not a TStatusModelo, so a receiver
    // has to cast by message number.
    EXPECT_EQ(*std::static_pointer_cast<QString>(rec[3].bloco), QStringLiteral("OK"));
    EXPECT_EQ(rec[4].bloco, fimStatus.lock());
    EXPECT_EQ(estado(23), QStringLiteral("OK"));
    // The 1D models the run carried take its state, their window shown or not.
    for (int id : {31, 32})
        EXPECT_EQ(
            valor(QStringLiteral("SELECT MT1ESTADOEXECUCAO FROM MODTRANSP1D WHERE MT1ID = %1").arg(id)).toString(),
            QStringLiteral("OK"));
    EXPECT_EQ(valor(QStringLiteral("SELECT MT1ESTADOEXECUCAO FROM MODTRANSP1D WHERE MT1ID = 33")).toString(),
              QStringLiteral("VE"))
        << "not coupled";
    // Every block goes with its last holder.
    janela1D.recebidas.clear();
    // The receiver held the last known pointers to the result and end blocks. One that had not
    // expired by now would mean that the window kept it after the relay.
    EXPECT_TRUE(progresso.expired());
    EXPECT_TRUE(resultado.expired());
    EXPECT_TRUE(fimStatus.expired());

    // With the 1D window closed, the end state is written to every coupled 1D model.
    w->janela1D = [] { return static_cast<QObject*>(nullptr); };
    w->btnSaiExecutaClick();
    // The cancel click further down asks before it acts, so Yes must be set by then.
    respostaSim = true;
    // The three times announced in the first run may be offered as a restart; unticking the box
    // makes this a run from the beginning.
    executa([](TdlgParamSolver& d) { d.chkContinuaExec->setChecked(false); });
    envia(MM::InicioExecucao);
    w->btnCancelaExecucaoClick();
    envia(MM::FimExecucao, status(600));
    EXPECT_EQ(estado(23), QStringLiteral("CA"));
    for (int id : {31, 32})
        EXPECT_EQ(
            valor(QStringLiteral("SELECT MT1ESTADOEXECUCAO FROM MODTRANSP1D WHERE MT1ID = %1").arg(id)).toString(),
            QStringLiteral("CA"))
            << id;
    EXPECT_EQ(valor(QStringLiteral("SELECT MT1ESTADOEXECUCAO FROM MODTRANSP1D WHERE MT1ID = 33")).toString(),
              QStringLiteral("VE"))
        << "a 1D model of another coupling";
}

TEST_F(ExecucaoTransporte, TheStatesOfACoupledRunComeFromTheHydrodynamicEditor)
{
    abre(QStringLiteral("VE"));
    // The registry finds a window by its role. A window of kind 0 must fill the water-quality role
    // and leave the cohesive-sediment one empty.
    EXPECT_EQ(JanelasAcopladas::instancia().mostrada(JanelaAcoplada::SedimentoCoesivo), nullptr);
    EXPECT_EQ(JanelasAcopladas::instancia().mostrada(JanelaAcoplada::Qualidade), w.get())
        << "kinds 0 to 10 as the water-quality window";
    w->dmMQA->modeloHidroId = 5; // opened from the hydrodynamic window
    // The state arrives as text in the block and is stored as it is, before this window has seen
    // any start of a run.
    envia(MM::EstadoAcoplado, std::make_shared<QString>(QStringLiteral("EX")));
    EXPECT_EQ(estado(23), QStringLiteral("EX"));
    envia(MM::InicioExecucao);
    // Sent ahead of the end message, so that FimExecucao keeps RP. In a run of this window's own,
    // an end without incident stores OK.
    envia(MM::EstadoFinal, std::make_shared<QString>(QStringLiteral("RP")));
    envia(MM::FimExecucao, status(600));
    EXPECT_EQ(estado(23), QStringLiteral("RP"));
    w->close();
    exec(
        QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TIPOMODELO, MT2TITULO, "
                       "MT2DIRETORIO, MT2ESTADOEXECUCAO) VALUES (24, 1, 1, 5, 20, 'sc', 'MSC24', 'NT')"));
    // Row 24, inserted above, gives kind 20 a model to show. The pointer is kept to tell below
    // that one and the same window changes roles.
    auto* mesma = &janela(20, true);
    EXPECT_EQ(JanelasAcopladas::instancia().mostrada(JanelaAcoplada::SedimentoCoesivo), mesma);
    // The same window shown again for kind 0 is the water-quality one alone.
    w->close();
    // The kind is changed while the window is closed; showing it again must enter it under the new
    // role and leave nothing under the old one.
    w->tipoModelo = 0;
    w->show();
    EXPECT_EQ(JanelasAcopladas::instancia().mostrada(JanelaAcoplada::Qualidade), mesma);
    EXPECT_EQ(JanelasAcopladas::instancia().mostrada(JanelaAcoplada::SedimentoCoesivo), nullptr);
}

TEST_F(ExecucaoTransporte, TheRunDialogOffersARestartAndChecksItsTimes)
{
    // Written before the window opens, so that its time list starts with these three rows and the
    // dialog has a restart to offer.
    escreveResultados({0, 600, 1200});
    abre(QStringLiteral("OK"));
    ASSERT_EQ(resultados().fonteTempos->RecordCount(), 3);
    // A model with results continues from its last stored time.
    executa([](TdlgParamSolver& d) {
        EXPECT_TRUE(d.chkContinuaExec->isChecked());
        EXPECT_EQ(d.cmbTempoRecomeco->count(), 3);
        // The last of 0, 600 and 1200 s, which is also the start time the worker receives below.
        EXPECT_EQ(d.cmbTempoRecomeco->currentIndex(), 2);
        EXPECT_EQ(d.txtPassoTempoRecomeco->text(), QStringLiteral("60"));
        EXPECT_EQ(d.txtTempoFinal->text(), QStringLiteral("7200"));
        EXPECT_TRUE(d.txtTempoFinal->isVisibleTo(&d));
        EXPECT_FALSE(d.txtDataFinal->isVisibleTo(&d));
        // One label for the end, whichever of its two boxes shows.
        int rotulos = 0;
        for (const QLabel* l : d.findChildren<QLabel*>())
            rotulos += l->text() == QStringLiteral("Tempo Final") && l->isVisibleTo(&d);
        EXPECT_EQ(rotulos, 1);
    });
    ASSERT_EQ(roteiro.criados.size(), 1u);
    EXPECT_TRUE(roteiro.criados[0].Continua);
    EXPECT_EQ(roteiro.criados[0].TIMINIC.value_or(-1), 1200.0);
    EXPECT_EQ(w->tempoComecoExec, 1200.0);
    EXPECT_TRUE(perguntas.isEmpty()) << perguntas.join(" | ").toStdString();

    // One attempt to start a restart: the state the row begins with, what is typed into the
    // dialog, the answer given, and what must come of it.
    struct Caso {
        const char* nome;
        const char* estado;
        const char* tempoFinal;
        const char* passo;
        bool sim;
        const char* mensagem; // the error box, or null
        const char* pergunta; // the question, or null
        bool criado;
        const char* estadoDepois;
    };
    // Each restart begins at 1200 s, the last stored time. An end of 1200 is equal to it, 600 lies
    // before it, and a step of 30 differs from the stored 60. The accepted case has to stay last:
    // it stores 30 and 9000 in the row, and the checks after the loop read what it leaves.
    const Caso casos[] = {
        {"equal times on OK", "OK", "1200", "60", true, "Nada a fazer, tempo inicial e final são iguais.", nullptr,
         false, "OK"},
        {"equal times on RP, Yes", "RP", "1200", "60", true, nullptr,
         "Os tempos inicial e final são iguais. Deseja mudar o estado do modelo para Rodou sem Erros?", false, "OK"},
        {"equal times on RP, No", "RP", "1200", "60", false, nullptr,
         "Os tempos inicial e final são iguais. Deseja mudar o estado do modelo para Rodou sem Erros?", false, "RP"},
        {"restart after the end", "OK", "600", "60", true,
         "O instante final da simulação deve ser superior ao instante de recomeço da simulação.", nullptr, false, "OK"},
        {"changed step, No", "OK", "7200", "30", false, nullptr,
         "Comparar resultados de modelos similares obtidos com passos de tempo diferentes pode ser inconsistente. "
         "Continua?",
         false, "OK"},
        {"changed step, Yes", "OK", "9000", "30", true, nullptr,
         "Comparar resultados de modelos similares obtidos com passos de tempo diferentes pode ser inconsistente. "
         "Continua?",
         true, "EX"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The order matters: the run is ended while its window exists, and the window is destroyed
        // before roteiro is cleared, so that a worker it still holds counts down in the old record
        // and not in the new one.
        terminaExecucao();
        w->close();
        w.reset();
        roteiro = Roteiro{};
        mensagens.clear();
        perguntas.clear();
        abre(QString::fromLatin1(c.estado));
        respostaSim = c.sim;
        executa([&c](TdlgParamSolver& d) {
            d.txtTempoFinal->setText(QString::fromLatin1(c.tempoFinal));
            d.txtPassoTempoRecomeco->setText(QString::fromLatin1(c.passo));
        });
        // Both lists are compared whole, so a box or a question that a case does not expect fails
        // it as well.
        EXPECT_EQ(mensagens, c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList());
        EXPECT_EQ(perguntas, c.pergunta ? QStringList{QString::fromUtf8(c.pergunta)} : QStringList());
        EXPECT_EQ(roteiro.criados.size(), c.criado ? 1u : 0u);
        // No InicioExecucao is sent in this loop, so the EX of the accepted case is stored by the
        // start itself.
        EXPECT_EQ(estado(23), QLatin1String(c.estadoDepois));
    }
    // The changed step and end time of a restart are stored with the row.
    EXPECT_EQ(numero(QStringLiteral("SELECT MT2INTTEMPOSIMULACAOTRANSP FROM MODELOTRANSPORTE2DH WHERE MT2ID = 23")),
              30.0);
    EXPECT_EQ(numero(QStringLiteral("SELECT MT2TEMPOFINALSIMULACAOTRANSP FROM MODELOTRANSPORTE2DH WHERE MT2ID = 23")),
              9000.0);
    EXPECT_EQ(roteiro.criados[0].dtc, 30.0);

    // Declining the restart asks before the results are lost; No starts nothing.
    terminaExecucao();
    w->close();
    w.reset();
    // The last case left a step of 30; with 60 back in the row, the question about a changed step
    // cannot mix with the one tested here.
    exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2INTTEMPOSIMULACAOTRANSP = 60 WHERE MT2ID = 23"));
    roteiro = Roteiro{};
    perguntas.clear();
    abre(QStringLiteral("OK"));
    respostaSim = false;
    executa([](TdlgParamSolver& d) {
        // click() acts like the user's mouse and emits clicked besides changing the tick, which
        // setChecked alone would not do.
        d.chkContinuaExec->click();
        EXPECT_FALSE(d.chkContinuaExec->isChecked());
    });
    EXPECT_EQ(perguntas, QStringList({"Os resultados existentes serão perdidos. Deseja continuar?"}));
    EXPECT_TRUE(roteiro.criados.empty());
    // The start time is 0 and not the 1200 s of the offered restart, because the box was unticked.
    EXPECT_EQ(w->tempoComecoExec, 0.0);
}

TEST_F(ExecucaoTransporte, TheEndTimeIsReadInTheListsUnitAndAStepLongResultIntervalAsks)
{
    abre(QStringLiteral("VE"));
    // Days: 2 means 172800 s.
    resultados().rgrDiasResult->click();
    // The list's unit also rules the dialog: with days, the 2 typed below means 2 x 86400 = 172800
    // s.
    EXPECT_EQ(w->UnidadeTempo(), 2);
    executa([](TdlgParamSolver& d) {
        EXPECT_FALSE(d.chkContinuaExec->isChecked()) << "nothing to continue";
        EXPECT_EQ(d.cmbTempoRecomeco->count(), 1);
        // Without stored results the list of restart times has a single entry, the start of the
        // period.
        EXPECT_EQ(d.cmbTempoRecomeco->itemText(0), QStringLiteral("0.0000"));
        d.txtTempoFinal->setText(QStringLiteral("2"));
    });
    ASSERT_EQ(roteiro.criados.size(), 1u);
    EXPECT_EQ(roteiro.criados[0].TIMLIMC.value_or(-1), 172800.0);
    // In hours, 1.5 x 3600 = 5400 s. The worker is still given seconds, whatever unit the user
    // typed in.
    resultados().rgrHorasResult->click();
    executa([](TdlgParamSolver& d) { d.txtTempoFinal->setText(QStringLiteral("1.5")); });
    EXPECT_EQ(roteiro.criados.back().TIMLIMC.value_or(-1), 5400.0);
    resultados().rgrSegResult->click();

    // A result interval that rounds (halves to even) to one step or less asks;
    // one the checks refuse (0) does not.
    const struct {
        // Divided by the 60 s step: 84 gives 1.4, rounded to 1, and asks; 90 gives 1.5, rounded to
        // the even 2, and does not; 60 gives exactly 1 and asks; 600 gives 10 and does not.
        double intervalo;
        bool pergunta;
    } casos[] = {{84, true}, {90, false}, {60, true}, {600, false}, {0, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.intervalo);
        terminaExecucao();
        w->close();
        w.reset();
        exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2INTTEMPORESULTESP = %1 WHERE MT2ID = 23")
                 .arg(c.intervalo));
        roteiro = Roteiro{};
        perguntas.clear();
        // Answering No separates the cases: where the question comes the worker is not started,
        // and where it does not the run starts once.
        respostaSim = false;
        abre(QStringLiteral("VE"));
        executa();
        EXPECT_EQ(perguntas, c.pergunta ? QStringList{QStringLiteral(
                                              "Serão gerados resultados espaciais a cada passo de tempo. Continua?")}
                                        : QStringList());
        EXPECT_EQ(roteiro.iniciados, c.pergunta ? 0 : 1);
        if (c.pergunta) {
            EXPECT_EQ(roteiro.vivos, 0) << "a refused start frees its worker";
        }
    }
}

TEST_F(ExecucaoTransporte, ACoupledModelIsRunOnlyByItsHydrodynamicModel)
{
    // The coupling is recorded in the hydrodynamic model's row, which names the transport model it
    // drives; row 23 itself is not changed.
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MT2ID = 23 WHERE MDHID = 5"));
    abre(QStringLiteral("VE"));
    try {
        // Called directly and not through executa, because the refusal is thrown out of the click
        // handler before any worker is created.
        w->btnExecutaClick();
        FAIL() << "a coupled model ran";
    } catch (const corvane::ComponentError& e) {
        // The text is compared exactly, including the two spaces before "Hidrodinâmico".
        EXPECT_EQ(e.message(), QStringLiteral("Este modelo está acoplado a um Modelo  Hidrodinâmico, e só pode ser "
                                              "rodado a partir de tal modelo. Feche este Modelo e clique [Executar] "
                                              "no Modelo Hidrodinâmico pertinente."));
    }
    EXPECT_TRUE(roteiro.criados.empty());
}

TEST_F(ExecucaoTransporte, ABuildThatFailsStartsNothingAndFreesItsWorker)
{
    abre(QStringLiteral("NT"));
    // The message arrives while the worker's own Cria is still on the stack, so the window may
    // free the worker only after that call has returned false.
    roteiro.aoCriar = [this](const TCriaModelo& a) {
        EXPECT_TRUE(a.Verifica) << "an untested model is checked at its start";
        envia(MM::Erro, status(0, QStringLiteral("Jacobiano <= 0 no elemento 3.")), 0, 0);
        return false;
    };
    executa();
    EXPECT_EQ(mensagens, QStringList({"Jacobiano <= 0 no elemento 3."}));
    EXPECT_EQ(roteiro.iniciados, 0);
    EXPECT_EQ(roteiro.vivos, 0);
    // The failure shows in the window's own state only: the row keeps NT, so the next start checks
    // the model again.
    EXPECT_EQ(w->estadoExec, QStringLiteral("RP"));
    EXPECT_EQ(estado(23), QStringLiteral("NT"));
    EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabEdita);
}

TEST_F(ExecucaoTransporte, TextBeingTypedGoesWithTheNavigatorsPostAndTheCheck)
{
    abre(QStringLiteral("NT"));
    // Finds a navigator button by its tooltip. It waits because a button may become visible only
    // after some turns of the event loop, and it reports the tooltip it could not find.
    const auto botao = [this](const char* dica) -> QAbstractButton* {
        QAbstractButton* achado = nullptr;
        const bool visivel = QTest::qWaitFor([&] {
            for (QAbstractButton* b : w->navegador->findChildren<QAbstractButton*>())
                if (b->toolTip() == QLatin1String(dica) && b->isVisible())
                    achado = b;
            return achado != nullptr;
        });
        EXPECT_TRUE(visivel) << dica;
        return achado;
    };
    // Keyboard focus needs an active window, and the typing below relies on focus.
    w->activateWindow();
    QTest::mouseClick(botao("Insere registro"), Qt::LeftButton);
    // An ASSERT, since typing a title without a new record would edit an existing one and make the
    // rest meaningless.
    ASSERT_EQ(w->tblModelo().State(), dsInsert);
    w->txtTitulo->setFocus();
    QTest::keyClicks(w->txtTitulo, QStringLiteral("canal novo"));
    // The focus stays in the title: the post takes its text all the same.
    QTest::mouseClick(botao("Aceita"), Qt::LeftButton);
    // Counting in the database and not in the edit box shows that the typed text reached the
    // stored row.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODELOTRANSPORTE2DH WHERE MT2TITULO = 'canal novo'")), 1)
        << mensagens.join(" | ").toStdString();
    // And so does a check.
    w->txtTitulo->setFocus();
    // Selects the old title so that the typing replaces it and does not add to it.
    w->txtTitulo->selectAll();
    QTest::keyClicks(w->txtTitulo, QStringLiteral("canal verificado"));
    // Calling the handler moves no focus, so nothing has told the edit box that typing is over:
    // the check has to collect the pending text and store it itself.
    w->btnVerificarClick();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODELOTRANSPORTE2DH WHERE MT2TITULO = 'canal verificado'")),
              1);
}

} // namespace
