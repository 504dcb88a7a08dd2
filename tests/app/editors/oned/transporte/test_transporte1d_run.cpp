// Run control of the 1D transport window on a scripted run thread: the
// verification, the run dialog's checks, the start with its question, the
// release of a thread that does not run, the error codes' controls, the
// progress and end pages, and the messages of a coupled 2DH run.
#include "EditorFixture.h"
#include "Transporte1DFixture.h"

#include "DialogoExecutaTransp1D.h"
#include "ExecucaoSorvel.h"
#include "ModelMessages.h"
#include "PaginaParametrosTransp1D.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"
#include "WindowMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStackedWidget>

namespace {

using transp1dtest::Transporte1DWindow;

// What the scripted thread was asked to do and how it should answer. It lives in the fixture so
// that the counts can still be read after the thread object is gone; `vivos` is the number of such
// objects alive, and `criaOk` is the answer `Cria` will give.
struct Registro {
    std::vector<TCriaModelo> criados;
    int iniciados = 0, cancelados = 0, configurados = 0, vivos = 0;
    bool criaOk = true, rodando = false;
    double tolConvergencia = 0;
};

// Runs no model and sends no messages: it notes each call and flips `rodando`. The tests send the
// progress, error and end messages themselves, which lets them check the window after each one.
class ExecucaoRoteirizada : public TExecucaoSorvel {
public:
    explicit ExecucaoRoteirizada(Registro& r) : r_(r) { ++r_.vivos; }
    ~ExecucaoRoteirizada() override { --r_.vivos; }
    bool Cria(const TCriaModelo& a) override
    {
        r_.criados.push_back(a);
        return r_.criaOk;
    }
    // Only the second argument is kept, for the check of the 1e-6 tolerance.
    void Configura(bool, double convergencia, double, int) override
    {
        ++r_.configurados;
        r_.tolConvergencia = convergencia;
    }
    void Inicia() override
    {
        ++r_.iniciados;
        r_.rodando = true;
    }
    void Cancel() override
    {
        ++r_.cancelados;
        r_.rodando = false;
    }
    bool executando() const override { return r_.rodando; }
    void Segura(bool) override {}

private:
    // A reference, also used by the destructor, so the `Registro` has to outlive the thread
    // object.
    Registro& r_;
};

class Transporte1DRun : public Transporte1DWindow {
protected:
    void SetUp() override
    {
        Transporte1DWindow::SetUp();
        abre(0);
        w->fabricaExecucao = [this] { return std::make_unique<ExecucaoRoteirizada>(registro); };
        w->informa = [this](const QString& t) { mensagens << t; };
        // Answers are taken from the front of `respostas`, one per question; an empty queue means
        // yes. The questions are kept in `perguntas`.
        w->pergunta = [this](const QString& t) {
            perguntas << t;
            if (respostas.empty())
                return true;
            const bool r = respostas.front();
            respostas.pop_front();
            return r;
        };
        // Fills the dialog and presses its button without showing it or entering an event loop.
        // The result is accepted only if the dialog's own checks let it pass.
        w->executaDialogo = [this](TdlgParamSolver1D& d) {
            if (preencheDialogo)
                preencheDialogo(d);
            d.BitBtnZv1Click();
            return d.result() == QDialog::Accepted;
        };
        mt1id = novoModelo(50, QStringLiteral("sal"));
        edita("MT1TEMPOFINAL", 3600.0);
        edita("MT1INTERVALOTEMPO", 60.0);
        edita("MT1INTTEMPORESULTTESP", 600.0);
        w->tblModelo().Post();
    }
    void TearDown() override
    {
        // The current run is held outside the fixture. Left there, its destructor would later
        // lower `vivos` in a `registro` that no longer exists.
        ExecucaoSorvelAtual().reset();
        Transporte1DWindow::TearDown();
    }
    // Reads the database and not the window's data set, so it sees a state only once it has been
    // posted.
    QString estado()
    {
        return valor(QStringLiteral("SELECT MT1ESTADOEXECUCAO FROM MODTRANSP1D WHERE MT1ID = %1").arg(mt1id));
    }
    void envia(int numero, std::shared_ptr<void> bloco = {}, std::intptr_t wp = 0, std::intptr_t lp = 0)
    {
        corvane::sendMessage(w.get(), numero, std::move(bloco), wp, lp);
    }
    static std::shared_ptr<TStatusModelo> status(double t, double desempenho = 0.5, const QString& msg = {})
    {
        auto s = std::make_shared<TStatusModelo>();
        s->tempo = t;
        s->passoTempo = 60;
        s->desempenho = desempenho;
        s->tempoExecucao = 2000;
        s->msg = msg;
        return s;
    }
    // Spatial results stored at 0, 600, ... up to `ate`, the model in `e`.
    void resultados(double ate, const QString& e)
    {
        // `ate` is included: 1800 writes 0, 600, 1200 and 1800. The files come before the post of
        // the state, which rebuilds the list from them.
        const QString pasta = DiretorioResultados(campo("MT1DIRETORIO").AsString());
        for (double t = 0; t <= ate; t += 600)
            campo1D(pasta + NomeArquivoResultado(PrefixoResultado::Qualidade1D, t), 50);
        edita("MT1ESTADOEXECUCAO", e);
        w->tblModelo().Post();
    }

    Registro registro;
    std::deque<bool> respostas;
    std::function<void(TdlgParamSolver1D&)> preencheDialogo;
    int mt1id = 0;
};

TEST_F(Transporte1DRun, VerificationMarksANewModelVerifiedAndKeepsNoThread)
{
    // The last pass makes the build fail, and the model has to stay NT. In all three the thread
    // object made for the verification must be gone after the click.
    for (const auto& [antes, depois, ok] : {std::tuple{"NT", "VE", true}, {"VE", "VE", true}, {"NT", "NT", false}}) {
        edita("MT1ESTADOEXECUCAO", QString::fromLatin1(antes));
        w->tblModelo().Post();
        registro.criaOk = ok;
        w->btnVerificar->click();
        EXPECT_EQ(estado(), depois) << antes << (ok ? " verified" : " refused");
        EXPECT_EQ(registro.vivos, 0) << "a verification keeps no thread";
    }
    ASSERT_FALSE(registro.criados.empty());
    EXPECT_TRUE(registro.criados[0].Verifica);
    EXPECT_FALSE(registro.criados[0].iraExecutar);
}

TEST_F(Transporte1DRun, ASpatialIntervalNearTheStepAsksBeforeRunning)
{
    // The step is 60 s, so these are 1.4, 1.5, 2.5 and 0 steps. Only 84 s brings the question; 90
    // s, at exactly one and a half steps, no longer does, nor does an interval of 0.
    for (const auto& [intervalo, pergunta] : {std::pair{84.0, true}, {90.0, false}, {150.0, false}, {0.0, false}}) {
        edita("MT1INTTEMPORESULTTESP", intervalo);
        w->tblModelo().Post();
        perguntas.clear();
        respostas = {false};
        registro.iniciados = 0;
        w->btnExecuta->click();
        EXPECT_EQ(perguntas.contains("Serão gerados resultados espaciais a cada passo de tempo. Continua?"), pergunta)
            << intervalo / 60 << " steps";
        EXPECT_EQ(registro.iniciados, pergunta ? 0 : 1) << intervalo / 60 << " steps";
        if (pergunta) {
            EXPECT_EQ(registro.vivos, 0) << "a run refused keeps no thread";
        } else {
            // The run started ends as its thread's end message ends it.
            corvane::sendMessage(w.get(), ModelMessage::FimExecucao, std::make_shared<TStatusModelo>());
            // The end message changes the stored state, so it is put back for the next pass to
            // start from a model that has not run.
            edita("MT1ESTADOEXECUCAO", QStringLiteral("NT"));
            w->tblModelo().Post();
        }
        ExecucaoSorvelAtual().reset();
    }
}

TEST_F(Transporte1DRun, AFailedBuildLeavesNoThread)
{
    registro.criaOk = false;
    w->btnExecuta->click();
    // The build was tried once and refused, so nothing starts and the object is released at once,
    // with no current run left behind.
    EXPECT_EQ(registro.criados.size(), 1u);
    EXPECT_EQ(registro.iniciados, 0);
    EXPECT_EQ(registro.vivos, 0);
    EXPECT_EQ(ExecucaoSorvelAtual(), nullptr);
}

TEST_F(Transporte1DRun, ARunStartsFollowsItsProgressAndEnds)
{
    w->btnExecuta->click();
    ASSERT_EQ(registro.criados.size(), 1u);
    EXPECT_TRUE(registro.criados[0].Verifica) << "a model never verified is checked as it is built";
    EXPECT_EQ(registro.criados[0].TIMLIMC.value_or(0), 3600.0);
    EXPECT_EQ(registro.tolConvergencia, 1e-6);
    EXPECT_EQ(registro.iniciados, 1);
    envia(ModelMessage::InicioExecucao);
    EXPECT_EQ(estado(), "EX");
    EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabExecuta);
    envia(ModelMessage::Progresso, status(1800), 0, 1);
    // The gauge counts in thousandths of the end time: 1800 of 3600 s is 500. The gain of 120.00
    // is the 60 s step over the performance of 0.5 in the status.
    EXPECT_EQ(w->paginaProgresso.gauge->value(), 500);
    EXPECT_EQ(w->lblganho->text(), "Ganho: 120.00 x o tempo real");
    // A run of no measurable time writes no gain.
    envia(ModelMessage::Progresso, status(2400, 0), 0, 1);
    EXPECT_EQ(w->lblganho->text(), "Ganho: 120.00 x o tempo real");
    {
        editortest::Caixas caixas;
        w->close();
        EXPECT_TRUE(w->isVisible()) << "closing is refused while the run goes on";
        EXPECT_EQ(caixas.textos,
                  QStringList{QString::fromUtf8(
                      "A janela não pode ser fechada durante a execução do modelo. Aguarde o seu fim ou cancele-a.")});
    }
    envia(ModelMessage::FimExecucao, status(3600, 0), 0, 1);
    EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabFimexecucao);
    EXPECT_EQ(w->paginaFim.lblFim->text(), "Fim da Execução do Modelo de Transporte Euleriano 1D");
    EXPECT_EQ(w->paginaFim.lblGanho->text(), "") << "no gain at performance 0";
    EXPECT_EQ(estado(), "OK");
    w->paginaFim.btnSai->click();
    EXPECT_EQ(ExecucaoSorvelAtual(), nullptr);
}

TEST_F(Transporte1DRun, ErrorsShowTheirControlAndEndTheRunPartial)
{
    auto* parametros = w->paginaParametros();
    const std::pair<int, QWidget*> controles[] = {
        {59, parametros->txtIntEspacial},
        {61, parametros->txtIntEspacial},
        {4, parametros->rodadaHidro.intervalo}, // the hydrodynamic run's interval
    };
    for (const auto& [codigo, controle] : controles) {
        // Starts from the last tab, so that arriving at the parameters tab shows that the error
        // code moved it.
        w->bokModelo->setCurrentIndex(w->bokModelo->count() - 1);
        envia(ModelMessage::Erro, status(0, 0.5, QStringLiteral("intervalo")), 0, codigo);
        EXPECT_EQ(w->bokModelo->currentWidget(), w->tabParametros) << codigo;
        EXPECT_EQ(w->focusWidget(), controle) << codigo;
    }
    w->bokModelo->setCurrentIndex(w->bokModelo->count() - 1);
    const int outra = w->bokModelo->currentIndex();
    for (int codigo : {7, 0})
        envia(ModelMessage::Erro, status(0, 0.5, QStringLiteral("texto %1").arg(codigo)), 0, codigo);
    EXPECT_EQ(w->bokModelo->currentIndex(), outra) << "codes without a control move nothing";
    // The three codes above left one message each, so the texts of the codes without a control
    // begin at position 3.
    EXPECT_EQ(mensagens.mid(3), QStringList({"texto 7", "texto 0"}));

    w->btnExecuta->click();
    envia(ModelMessage::InicioExecucao);
    // An error during a run cancels the thread once. The end message that follows then records RP
    // and not OK, though it has the same form as that of a normal end.
    envia(ModelMessage::Erro, status(600, 0.5, QStringLiteral("falhou")), 0, 0);
    EXPECT_EQ(registro.cancelados, 1);
    envia(ModelMessage::FimExecucao, status(600), 0, 1);
    EXPECT_EQ(estado(), "RP");
    EXPECT_EQ(w->paginaFim.lblFim->text(), "Interrupção da Execução do Modelo de Transporte Euleriano 1D");
}

// A field cut short as a killed run leaves it is no restart time, nor are
// the later ones: the run continues from the last whole field.
TEST_F(Transporte1DRun, AFieldCutShortIsNoRestartTimeNorAreTheLaterOnes)
{
    resultados(1800, QStringLiteral("OK"));
    // Cuts the file of 1200 s to three rows. The file of 1800 s is still whole but lies behind the
    // gap, so the restart times are 0 and 600.
    campo1D(DiretorioResultados(campo("MT1DIRETORIO").AsString()) +
                NomeArquivoResultado(PrefixoResultado::Qualidade1D, 1200),
            50, 3);
    // The file changed after `resultados` posted the state, so the list has to be rebuilt by hand.
    w->MontaListaResultados();
    int itens = 0;
    double recomeco = -1;
    preencheDialogo = [&](TdlgParamSolver1D& d) {
        itens = d.cmbTempoRecomeco->count();
        recomeco = d.cmbTempoRecomeco->currentData().toDouble();
    };
    w->btnExecuta->click();
    EXPECT_EQ(itens, 2) << "0 and 600 s";
    EXPECT_EQ(recomeco, 600.0);
}

TEST_F(Transporte1DRun, ContinuationFromTheLastResultAndItsEqualTimes)
{
    resultados(1800, QStringLiteral("OK"));
    int itens = 0;
    bool continua = false;
    preencheDialogo = [&](TdlgParamSolver1D& d) {
        itens = d.cmbTempoRecomeco->count();
        continua = d.chkContinuaExec->isChecked();
        // The restart offered is the last stored time, 1800 s, so typing 1800 makes both ends
        // equal and nothing is built.
        d.txtTempoFinal->setText("1800");
    };
    w->btnExecuta->click();
    EXPECT_EQ(itens, 4) << "0, 600, 1200 and 1800 s";
    EXPECT_TRUE(continua);
    EXPECT_EQ(mensagens.value(0), "Nada a fazer, tempo inicial e final são iguais.");
    EXPECT_TRUE(registro.criados.empty());

    // In another state the equal times offer to call the run complete.
    resultados(1800, QStringLiteral("CA"));
    respostas = {true};
    w->btnExecuta->click();
    EXPECT_EQ(perguntas.value(0),
              "Os tempos inicial e final são iguais. Deseja mudar o estado do modelo para Rodou sem Erros?");
    EXPECT_EQ(estado(), "OK");
    EXPECT_EQ(valor(QStringLiteral("SELECT MT1TEMPOFINAL FROM MODTRANSP1D WHERE MT1ID = %1").arg(mt1id)), "1800");
    EXPECT_TRUE(registro.criados.empty());

    // An end before the restart is refused; a later one continues.
    mensagens.clear();
    preencheDialogo = [](TdlgParamSolver1D& d) { d.txtTempoFinal->setText("600"); };
    // Presses the button twice on the same dialog: 600 lies before the restart at 1800 and is
    // refused with the dialog still usable, then 3000 is accepted. One build must result, starting
    // at 1800.
    w->executaDialogo = [this](TdlgParamSolver1D& d) {
        preencheDialogo(d);
        d.BitBtnZv1Click();
        EXPECT_FALSE(d.result() == QDialog::Accepted);
        d.txtTempoFinal->setText("3000");
        d.BitBtnZv1Click();
        return d.result() == QDialog::Accepted;
    };
    w->btnExecuta->click();
    EXPECT_EQ(mensagens.value(0),
              "O instante final da simulação deve ser superior ao instante de recomeço da simulação.");
    ASSERT_EQ(registro.criados.size(), 1u);
    EXPECT_TRUE(registro.criados[0].Continua);
    EXPECT_EQ(registro.criados[0].TIMINIC.value_or(-1), 1800.0);
    EXPECT_EQ(valor(QStringLiteral("SELECT MT1TEMPOFINAL FROM MODTRANSP1D WHERE MT1ID = %1").arg(mt1id)), "3000");
}

TEST_F(Transporte1DRun, ACoupledRunsMessagesMoveTheGaugeAndEndTheWindow)
{
    w->modeloHidroId = 1; // opened from the run it is coupled to
    envia(ModelMessage::ProgressoRepassado, status(900), 0, 1);
    EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabExecuta);
    // 900 of 3600 s is 250 thousandths. The cancel button is hidden because the run belongs to the
    // model this one is coupled to.
    EXPECT_EQ(w->paginaProgresso.gauge->value(), 250);
    EXPECT_FALSE(w->paginaProgresso.btnCancela->isVisibleTo(w.get()));
    // The final state arrives before the end message and wins over it: the model ends as CA, where
    // an end without it would give OK.
    envia(ModelMessage::EstadoFinal, std::make_shared<QString>(QStringLiteral("CA")));
    envia(ModelMessage::FimExecucao, status(3600), 0, 1);
    EXPECT_EQ(estado(), "CA");
    envia(ModelMessage::Fecha);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Transporte1DRun, AModelCoupledToA2DHModelRunsOnlyFromIt)
{
    // The coupling exists only as these database rows, the second one tying the current model to
    // the 2DH model 8. The run button must find it and stop with a message before building
    // anything.
    exec(QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MT2DIRETORIO) VALUES (8, 1, 'mt2')"));
    exec(QStringLiteral("INSERT INTO ACOPLAMENTOMT1D (MT2ID, AHTID, MH1ID, MT1ID) VALUES (8, 9, 20, %1)").arg(mt1id));
    w->btnExecuta->click();
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].startsWith("Este modelo está acoplado a um Modelo  de transporte 2D"))
        << mensagens[0].toStdString();
    EXPECT_TRUE(registro.criados.empty());
}

} // namespace
