/*
 * Builds the wave-propagation window from constant tables: the REFDIF record, the tabs with their
 * page factories, and the controls that check numbers and questions point at. Edita shows it
 * modally, and novoRegistro fills a new model's defaults. A run reports back through window
 * messages: InicioPropagacao sets the gauge's range, ProgressoPropagacao advances it, TextoStatus
 * changes only the text, and PerguntaOndas returns an answer to its sender. When results are
 * removed or a run has ended, the results page reads its files again.
 */
#include "TfrmPropagOndas.h"

#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "ExecucaoOndas.h"
#include "PaginaResultadosMPO.h"
#include "PaginasMPO.h"
#include "TAppControl.h"
#include "TdmKqz.h"
#include "WindowMessages.h"

#include <QLabel>
#include <QProgressBar>

#include <algorithm>

namespace {

// The entries are positional. The three nulls in the second row stand where the wave-generation
// record names its start time, end time and time step, for which this record names no columns.
const TRegistroModelo kRegistroMPO = {
    "REFDIF",         "RDFID", "MALIDBATIMETRIA", "RDFTITULO", "RDFDIRETORIO", "RDFESTADOEXECUCAO",
    "RDFOBSERVACOES", nullptr, nullptr,           nullptr,     "MPO",
};

// The controls the model's checks name (the control number they report).
constexpr TControleErro kErrosMPO[] = {
    {1, "tabGrades", "txtCompLTC", "RDFCOMPLTC"},
    {2, "tabGrades", "txtNumLinhasLTC", "RDFNUMDIVXGRADE"},
    {3, "tabGrades", "txtCompLIO", "RDFCOMPLIO"},
    {4, "tabGrades", "txtNumLinhasLIO", "RDFNUMDIVYGRADE"},
    {5, "tabGrades", "txtSubdivisoesLIO", "RDFNUMDIVINTY"},
    {6, "tabGrades", "txtCompLTCLargo", "RDFCOMPLTCGRANDE"},
    {7, "tabGrades", "txtNumLinhasLTCLargo", "RDFNUMDIVXGRADEGRANDE"},
    {8, "tabGrades", "txtCompLIOLargo", "RDFCOMPLIOGRANDE"},
    {9, "tabGrades", "txtNumLinhasLIOLargo", "RDFNUMDIVYGRADEGRANDE"},
    {10, "tabGrades", "txtSubdivisoesLIOLargo", "RDFNUMDIVINTYLARGO"},
    {11, "tabSaidas", "txtLinhaFinalLTC", "RDFLINHAFINALLTC"},
    {12, "tabSaidas", "txtLinhaFinalLIO", "RDFLINHAFINALLIO"},
    {13, "tabInterpolacao", "txtNumDivYProf", "RDFNUMDIVYGRADEPROF"},
    {14, "tabInterpolacao", "txtNumDivXCor", "RDFNUMDIVXGRADECOR"},
    {15, "tabInterpolacao", "txtNumDivYCor", "RDFNUMDIVYGRADECOR"},
    {16, "tabOndas", "grdComponentes", nullptr},
    {17, "tabSaidas", "txtLinhaInicialLTC", "RDFLINHAINICLTC"},
    {18, "tabSaidas", "txtLinhaFinalLTC", "RDFLINHAFINALLTC"},
    {19, "tabSaidas", "txtLinhaInicialLIO", "RDFLINHAINICLIO"},
    {20, "tabSaidas", "txtLinhaFinalLIO", "RDFLINHAFINALLIO"},
    {21, "tabBatimetria", "grdBatimetria", nullptr},
    {22, "tabInterpolacao", "txtMinXProf", "RDFMINXGRADEPROF"},
    {23, "tabInterpolacao", "txtMinYProf", "RDFMINYGRADEPROF"},
    {24, "tabInterpolacao", "txtMaxYProf", "RDFMAXYGRADEPROF"},
    {25, "tabCorrentes", "grdCorrentes", nullptr},
    {26, "tabInterpolacao", "txtMinXCor", "RDFMINXGRADECOR"},
    {27, "tabInterpolacao", "txtMaxXCor", "RDFMAXXGRADECOR"},
    {28, "tabInterpolacao", "txtMinYCor", "RDFMINYGRADECOR"},
    {29, "tabInterpolacao", "txtMaxYCor", "RDFMAXYGRADECOR"},
    {30, "tabOndas", "grdFrequencias", nullptr},
    {31, "tabOndas", "grdComponentes", nullptr},
    {32, "tabInterpolacao", "txtMaxXProf", "RDFMAXXGRADEPROF"},
};

// Checks whose number another check's control carries: the grid divisions of
// the depth grid (number 12, as the LIO end line), the GPO outside the depth
// grid (number 16, as a wave amplitude) and the bed damping (number 11, as
// the LTC end line) go to their own fields.
constexpr TControleTexto kErrosPorTextoMPO[] = {
    {"subdivisões em X da grade de batimetria", {12, "tabInterpolacao", "txtNumDivXProf", "RDFNUMDIVXGRADEPROF"}},
    {"GPO não esta contida", {16, "tabGrades", "txtOrigemX", "RDFPOSICAOXORIGEM"}},
    {"coeficiente de amortecimento do fundo", {11, "tabOpcoes", "txtCoefAmortFundo", "RDFCOEFAMORTFUNDO"}},
};

// The controls the model's questions name: the incident azimuth's advice
// (number 12, as the LIO end line's error) points at the wave components.
constexpr TControleErro kPerguntasMPO[] = {
    {12, "tabOndas", "grdComponentes", nullptr},
};

// Each row ties a tab to the factory of its page, and the constructor uses this one table both to
// lay out the tabs and to make the pages, so the two cannot drift apart. The observations tab has
// no factory. The table is built at the first call and then shared.
const std::vector<AbaModelo>& abasMPO()
{
    static const std::vector<AbaModelo> tabela = {
        {"tabGeral", QT_TRANSLATE_NOOP("Corvane", "Geral"), "", 0, nullptr, {CriaPaginaGeralMPO}},
        {"tabGrades", QT_TRANSLATE_NOOP("Corvane", "Grades"), "", 1, nullptr, {CriaPaginaGradesMPO}},
        {"tabOpcoes", QT_TRANSLATE_NOOP("Corvane", "Opções"), "", 2, nullptr, {CriaPaginaOpcoesMPO}},
        {"tabSaidas", QT_TRANSLATE_NOOP("Corvane", "Saídas"), "", 3, nullptr, {CriaPaginaSaidasMPO}},
        {"tabInterpolacao", QT_TRANSLATE_NOOP("Corvane", "Interpolação"), "", 4, nullptr, {CriaPaginaInterpolacaoMPO}},
        {"tabOndas", QT_TRANSLATE_NOOP("Corvane", "Ondas"), "", 5, nullptr, {CriaPaginaOndasMPO}},
        {"tabBatimetria", QT_TRANSLATE_NOOP("Corvane", "Batimetria"), "", 6, nullptr, {CriaPaginaBatimetriaMPO}},
        {"tabCorrentes", QT_TRANSLATE_NOOP("Corvane", "Correntes"), "", 7, nullptr, {CriaPaginaCorrenteMPO}},
        {"tabEstacoes", QT_TRANSLATE_NOOP("Corvane", "Estações"), "", 8, nullptr, {CriaPaginaEstacoesMPO}},
        {"tabResultados", QT_TRANSLATE_NOOP("Corvane", "Resultados"), "", 9, nullptr, {CriaPaginaResultadosMPO}},
        {"tabObservacao", QT_TRANSLATE_NOOP("Corvane", "Observações"), "", 10},
    };
    return tabela;
}

} // namespace

TfrmPropagOndas::TfrmPropagOndas(QWidget* owner)
    : TJanelaOndas(traduz(QT_TRANSLATE_NOOP("Corvane", "MPO - Modelos de Propagação de Ondas")), kRegistroMPO,
                   TTabelaErros(kErrosMPO), owner)
{
    setObjectName(QStringLiteral("frmPropagOndas"));
    // A number alone does not identify a control, hence three tables. Number 12 is the LIO end
    // line as an error, the X divisions of the depth grid when the error's text matches, and the
    // wave components as a question.
    perguntas_ = TTabelaErros(kPerguntasMPO);
    errosPorTexto_ = kErrosPorTextoMPO;
    montaJanela(abasMPO(), "tabObservacao", "navPropagOndas", {"tabEdita", "tabExecuta", "tabFimExecucao"});
    montaConsole(QT_TRANSLATE_NOOP("Corvane", "Modelo de Propagação de Ondas"));
    completaLayout();
    criaPaginas(CriaPaginas(*this, abasMPO()));
    registraMensagens();
    // Only the function is stored; building the window creates no execution.
    fabricaExecucao = CriaExecucaoMPO;
    // At least the designed size, wide enough for every tab of the pages.
    dimensionaPelasPaginas(QSize(1000, 700));
}

void TfrmPropagOndas::Edita()
{
    if (!AppControl)
        return;
    QWidget* w = nullptr;
    // The lambda is the recipe for a new window, and the window to show comes back through w. If w
    // stays null, the cast gives null and nothing opens.
    AppControl->CriaForm(
        QStringLiteral("TfrmPropagOndas"), [] { return new TfrmPropagOndas(); }, w);
    if (auto* f = qobject_cast<TfrmPropagOndas*>(w))
        f->ShowModal();
}

void TfrmPropagOndas::novoRegistro()
{
    // The base class goes first, so the values below win wherever both set the same field.
    TJanelaOndas::novoRegistro();
    auto& t = tblModelo();
    const auto poe = [&t](const char* c, const QVariant& v) { t.FieldByName(QString::fromLatin1(c)).setValue(v); };
    // Some options are stored as text and others as numbers: RDFTIPOMODELO gets the text "0" but
    // RDFEXECUTAMODELOLARGO the number 0. Keep each one's kind when changing its default.
    poe("RDFTIPOCAMPOONDA", QStringLiteral("1"));
    poe("RDFEXECUTAMODELOLARGO", 0);
    poe("RDFTIPOFRONTLATERAL", QStringLiteral("0"));
    poe("RDFTIPOMODELO", QStringLiteral("0"));
    poe("RDFUSASOLANALITICADISPERSAO", 0);
    poe("RDFUTILIZAKELVRA", QStringLiteral("0"));
    poe("RDFSUAVIZA", QStringLiteral("0"));
    poe("RDFPESOLOCAL", 0.65);
    poe("RDFCOEFAMORTFUNDO", 0.04);
    poe("RDFKAP", 0.78);
    poe("RDFCONSTANTEGRAVIDADE", 9.81);
    poe("RDFNUMDIVINTY", 1);
    poe("RDFLINHAINICLTC", 1);
    poe("RDFLINHAINICLIO", 1);
    // The model reads both gridding methods as numbers, currents used or not.
    poe("RDFMETINTPROF", QStringLiteral("2"));
    poe("RDFMETINTCOR", QStringLiteral("2"));
    // These switches start as an explicit text "0" instead of null, so a new row has a value in
    // each of them.
    for (const char* c : {"RDFCOMVELFUNDO", "RDFCOMLAMINADAGUA", "RDFCOMTENSAORADSXX", "RDFCOMTENSAORADSXY",
                          "RDFCOMTENSAORADSYY", "RDFCOMCELERIDADEONDA", "RDFCOMCELERIDADEGRUPO", "RDFCOMELEVSUPERFICIE",
                          "RDFCAMADALIMTURBULENTA", "RDFAMORTFUNDOPOROSO", "RDFCAMADALIMLAMINAR"})
        poe(c, QStringLiteral("0"));
}

corvane::CascadeRules TfrmPropagOndas::regrasRemocao() const
{
    // The extra table, PROPAGONDAACOPLADOMH, is where hydrodynamic models refer to propagation
    // models. It is named here so that a model still in use there is kept.
    return RegrasRemocao(QLatin1String(registroModelo().tabela), {QStringLiteral("PROPAGONDAACOPLADOMH")});
}

void TfrmPropagOndas::resultadosRemovidos()
{
    // The page is looked up on each call and may be null, in which case there is nothing to
    // refresh.
    if (auto* p = paginaDe<TPaginaResultadosMPO>())
        p->releArquivos();
}

void TfrmPropagOndas::aposExecucao()
{
    // A run can change the result files just as a removal does, so both use the same rereading.
    resultadosRemovidos();
}

void TfrmPropagOndas::inicioPropagacao(int passos)
{
    boknavegacao->setCurrentWidget(tabExecuta);
    // QProgressBar shows a busy indicator when its minimum and maximum are both 0, so a count of 0
    // becomes a range of 0 to 1.
    paginaProgresso.gauge->setRange(0, std::max(passos, 1));
    // Needed for every run: passoPropagacao recognises the first report by a gauge that stands at
    // 0.
    paginaProgresso.gauge->setValue(0);
}

void TfrmPropagOndas::passoPropagacao(const TStatusModelo* status)
{
    // Selected again at each report, so the run's tab comes back even if another was chosen
    // meanwhile.
    boknavegacao->setCurrentWidget(tabExecuta);
    QProgressBar* g = paginaProgresso.gauge;
    // A report every ten rows (and one at the first).
    g->setValue(std::min(g->maximum(), g->value() == 0 ? 1 : g->value() + 10));
    // A report without text keeps the previous message on screen.
    if (status && !status->msg.isEmpty())
        paginaProgresso.lblExecutando->setText(status->msg);
}

void TfrmPropagOndas::registraMensagens()
{
    using Msg = corvane::WindowMessage;
    namespace MM = ModelMessage;
    mensagens_.define(MM::InicioPropagacao, [this](Msg& m) { inicioPropagacao(static_cast<int>(m.wParam())); });
    // The temporary shared pointer lives until the call returns, so passoPropagacao may use the
    // raw pointer but must not keep it.
    mensagens_.define(MM::ProgressoPropagacao, [this](Msg& m) { passoPropagacao(m.block<TStatusModelo>().get()); });
    mensagens_.define(MM::TextoStatus, [this](Msg& m) {
        // Unlike a progress report, this message also sets an empty text, which clears the label.
        if (const auto s = m.block<TStatusModelo>())
            paginaProgresso.lblExecutando->setText(s->msg);
    });
    mensagens_.define(MM::PerguntaOndas, [this](Msg& m) {
        // The answer travels back as the message's result, 1 or 0, so the handler returns only
        // once perguntaModelo has an answer.
        m.setResult(perguntaModelo(m.block<TStatusModelo>(), static_cast<int>(m.lParam())) ? 1 : 0);
    });
    // These two messages need no action in this window; naming them here marks them as known.
    mensagens_.ignora({MM::DimensaoGradeOndas, MM::CorrenteUniforme});
}

QString TfrmPropagOndas::textoErroFechar() const
{
    return traduz(QT_TRANSLATE_NOOP("Corvane", "Erro ao fechar o modelo de propagação de ondas: "));
}
