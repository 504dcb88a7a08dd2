/*
 * Shows and changes the initial condition of a model node by node, with a tab bar to pick the
 * substance. Tab and kind together give the database column, and the grid, the edit, the text
 * import and the smoothing all take it from colunaValor. Operations that rewrite the rows go over
 * the connection and not through the open dataset: they note the node with noAtual, write, and
 * come back to it with reabre. filtro_ keeps the chosen nodes and limits both the grid and the
 * edit. Taking the condition from a result also deletes the stored results and marks the model as
 * not run.
 */
#include "CondicaoInicialTransporte.h"
#include "ConstrutorForm.h"
#include "EstadosExecucao.h"
#include "FronteirasTransporte.h"
#include "GridZv.h"
#include "JanelaTransporte.h"
#include "MalhaModeloTransporte.h"
#include "PaginasEntradaTransporte.h"
#include "PapelControle.h"
#include "PlainButtons.h"
#include "SchemaColumns.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "TAppControl.h"
#include "TdlgFiltragem.h"
#include "TdlgImportaCondInicialEuleriano.h"
#include "TdmMQA.h"
#include "TemposResultado.h"
#include "TemposResultadoTransporte.h"
#include "TextFileLines.h"
#include "TfrmAlteraNos.h"
#include "TfrmVisualizaMalha.h"
#include "TiposModeloTransporte.h"

#include "DataSource.h"
#include "MessageDlg.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>

namespace {

// The title comes in as source text, marked by QT_TRANSLATE_NOOP at the call, and is translated
// only here, each time the columns are built.
TGridColumn coluna(const char* campo, const char* titulo, bool visivel = true)
{
    TGridColumn g;
    g.FieldName = QString::fromLatin1(campo);
    g.Caption = traduz(titulo);
    g.Visible = visivel;
    return g;
}

} // namespace

TPaginaCondicaoInicialTransporte::TPaginaCondicaoInicialTransporte(TJanelaModelo& j)
    : TPaginaSubstancia(j, "tabCondicaoInicial", "tbcCondicaoInicial", false)
{
    grdCondicaoInicial_ =
        MontaGrade(pagina_, new TDataSource(pagina_, &dados().sqlCondicaoInicial), "grdCondicaoInicial");
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Nó:")), pagina_));
    txtBuscaNo = nomeado<QLineEdit>(pagina_, "txtBuscaNo");
    linha->addWidget(txtBuscaNo);
    // The search finds a node in the grid, also on a model that ran.
    MarcaLeitura(txtBuscaNo);
    MarcaLeitura(botao(
        pagina_, "btnBuscaNO", QT_TRANSLATE_NOOP("Corvane", "Busca"),
        QT_TRANSLATE_NOOP("Corvane", "Busca na tabela acima o nó indicado ao lado"), [this] { btnBuscaNOClick(); },
        linha));
    botao(
        pagina_, "btnEditaCondicaoInicial", QT_TRANSLATE_NOOP("Corvane", "Edita..."),
        QT_TRANSLATE_NOOP("Corvane", "Edita a condição inicial"), [this] { btnEditaCondicaoInicialClick(); }, linha);
    botao(
        pagina_, "btnSelNosCondIni", QT_TRANSLATE_NOOP("Corvane", "Nós..."),
        QT_TRANSLATE_NOOP("Corvane", "Seleciona os nós "), [this] { btnSelNosCondIniClick(); }, linha);
    btnImportaCondicaoInicial = botao(
        pagina_, "btnImportaCondicaoInicial", QT_TRANSLATE_NOOP("Corvane", "Arquivo..."),
        QT_TRANSLATE_NOOP("Corvane", "Importa a condição inicial de um arquivo texto"),
        [this] { btnImportaCondicaoInicialClick(); }, linha);
    btnImportaCondInicialResultado = botao(
        pagina_, "btnImportaCondInicialResultado", QT_TRANSLATE_NOOP("Corvane", "Resultado..."),
        QT_TRANSLATE_NOOP("Corvane", "Importa a condição inicial de um resultado do modelo"),
        [this] { btnImportaCondInicialResultadoClick(); }, linha);
    botao(
        pagina_, "btnFiltraCI", QT_TRANSLATE_NOOP("Corvane", "Filtragem..."),
        QT_TRANSLATE_NOOP("Corvane", "Suaviza a condição inicial sobre a malha"), [this] { btnFiltraCIClick(); },
        linha);
    linha->addStretch(1);
    // The cast is unchecked: the page's layout has to be a QVBoxLayout, or this is undefined
    // behaviour.
    static_cast<QVBoxLayout*>(pagina_->layout())->addLayout(linha);
    // The tab bar is the context object, so the connection ends with the bar. The lambda holds a
    // bare this, so the page object must live as long as the bar can emit.
    QObject::connect(abas(), &QTabBar::currentChanged, abas(), [this](int) { tbcCondicaoInicialChange(); });
}

// The same tab can mean another column under another kind, so the result must be asked for anew
// after either changes and not be kept.
const char* TPaginaCondicaoInicialTransporte::colunaValor() const
{
    return ColunaCondicaoInicial(SubstanciaFronteira(Transporte(janela).tipoEditado(), abas()->currentIndex()));
}

bool TPaginaCondicaoInicialTransporte::comDeltaH() const
{
    return Transporte(janela).tipoEditado() == 20;
}

void TPaginaCondicaoInicialTransporte::aplicaTipo(int tipo)
{
    TPaginaSubstancia::aplicaTipo(tipo);
    // The file the import reads: the cohesive bed's delta h as a third column.
    btnImportaCondicaoInicial->setToolTip(
        tipo == 20 ? traduz(QT_TRANSLATE_NOOP("Corvane",
                                              "Importa a condição inicial de um arquivo texto de três colunas: o "
                                              "número do nó (em ordem crescente), a concentração e o Delta-h, com "
                                              "uma linha para cada nó da malha. Uma primeira linha começando com "
                                              "\"#\" é uma linha de título."))
                   : traduz(QT_TRANSLATE_NOOP("Corvane",
                                              "Importa a condição inicial de um arquivo texto de duas colunas: o "
                                              "número do nó e a concentração, com uma linha para cada nó da malha. "
                                              "Uma primeira linha começando com \"#\" é uma linha de título.")));
    // Nodes chosen earlier are dropped, so a new kind starts with all the rows.
    filtraNos(std::nullopt);
    // Called by hand because QTabBar emits currentChanged only when the index changes, while a new
    // kind can give the same index another column.
    tbcCondicaoInicialChange();
}

void TPaginaCondicaoInicialTransporte::tbcCondicaoInicialChange()
{
    // currentIndex is -1 while the bar has no tab, and there is then no substance to find a column
    // for.
    if (abas()->currentIndex() < 0)
        return;
    grdCondicaoInicial_->setColumns({coluna("NONUMERO", QT_TRANSLATE_NOOP("Corvane", "Nó")),
                                     coluna(colunaValor(), QT_TRANSLATE_NOOP("Corvane", "Valor")),
                                     coluna("CINDELTAH", QT_TRANSLATE_NOOP("Corvane", "Delta h"), comDeltaH())});
}

// Without a value the filter is lifted; with one, the list becomes a condition on the node number.
// Nodes 3 and 7 give "NONUMERO=3 OR NONUMERO=7". The copy in filtro_ is what
// btnEditaCondicaoInicialClick hands on, so the edit and the grid speak of the same nodes.
void TPaginaCondicaoInicialTransporte::filtraNos(const std::optional<std::vector<int>>& nos)
{
    filtro_ = nos;
    QStringList c;
    if (nos)
        for (const int n : *nos)
            c << QStringLiteral("NONUMERO=%1").arg(n);
    // A choice of no nodes differs from no choice: without this line the text would be blank and
    // hold no condition. Zero stands for no node on this page, as in noAtual.
    if (nos && c.isEmpty())
        c << QStringLiteral("NONUMERO=0");
    auto& ds = dados().sqlCondicaoInicial;
    ds.setFilter(c.join(QStringLiteral(" OR ")));
    ds.setFiltered(nos.has_value());
}

// Closing and opening makes the dataset read the rows again after they were changed over the
// connection. That loses the position, so the node is looked up by number; 0 from noAtual leaves
// the cursor where Open puts it.
void TPaginaCondicaoInicialTransporte::reabre(int no)
{
    auto& ds = dados().sqlCondicaoInicial;
    ds.Close();
    ds.Open();
    if (no > 0)
        ds.Locate(QStringLiteral("NONUMERO"), {no});
}

// Must be asked before the dataset is closed, as a closed one gives 0 and the position would be
// lost.
int TPaginaCondicaoInicialTransporte::noAtual()
{
    auto& ds = dados().sqlCondicaoInicial;
    return ds.Active() && !ds.IsEmpty() ? ds.FieldByName(QStringLiteral("NONUMERO")).AsInteger() : 0;
}

void TPaginaCondicaoInicialTransporte::btnBuscaNOClick()
{
    bool ok = false;
    // The text is read as a real number with a decimal point and rounded to the nearest node:
    // "12.6" looks for 13, while "12,6" does not convert and gets the same message as an unknown
    // node.
    const double v = txtBuscaNo->text().trimmed().toDouble(&ok);
    auto& ds = dados().sqlCondicaoInicial;
    if (!ok || !ds.Active() || !ds.Locate(QStringLiteral("NONUMERO"), {int(std::lround(v))})) {
        janela.Mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "O nó especificado não existe.")), mtInformation);
        return;
    }
    grdCondicaoInicial_->setFocus();
}

void TPaginaCondicaoInicialTransporte::btnEditaCondicaoInicialClick()
{
    auto& ds = dados().sqlCondicaoInicial;
    if (!ds.Active() || ds.IsEmpty())
        return;
    // What was typed in the grid is posted first, since the edit below goes over the connection
    // and reabre then closes the dataset.
    corvane::postPendingEdit(ds);
    const char* col = colunaValor();
    double valor = std::trunc(ds.FieldByName(QString::fromLatin1(col)).AsFloat());
    double deltaH = TfrmAlteraNos::kVazio, fator = 1, fatorDH = 1;
    const int malid = janela.IdMalha();
    bool aceito;
    // When the callback is set it answers in place of the dialog, with the same variables and the
    // same meaning of the result. The other handlers do likewise with their own callbacks.
    if (pedeEdicao) {
        aceito = pedeEdicao(valor, deltaH, fator, fatorDH, comDeltaH());
    } else {
        TfrmAlteraNos d(janela.janelaWidget());
        aceito = comDeltaH() ? d.Seleciona(malid, valor, deltaH, fator, fatorDH) : d.Seleciona(malid, valor, fator);
    }
    if (!aceito)
        return;
    TCursorEspera espera;
    TEdicaoCondicaoInicialTransporte e;
    // kVazio means the box was left blank. The value and its factor then both stay unset in e, so
    // a blank concentration can go with a filled delta h, and the other way round.
    if (valor != TfrmAlteraNos::kVazio) {
        e.valor = valor;
        e.fator = fator;
    }
    if (comDeltaH() && deltaH != TfrmAlteraNos::kVazio) {
        e.deltaH = deltaH;
        e.fatorDeltaH = fatorDH;
    }
    const int no = noAtual();
    // The pointer is null when no nodes were chosen, and otherwise points into filtro_, which must
    // not change during the call.
    EditaCondicaoInicial(janela.conexao(), janela.IdModelo(), malid, col, e, filtro_ ? &*filtro_ : nullptr);
    reabre(no);
}

void TPaginaCondicaoInicialTransporte::btnSelNosCondIniClick()
{
    TIntArray sel;
    bool mudou = false;
    if (selecionaNos)
        selecionaNos(janela.IdMalha(), sel, mudou);
    else
        meshview::TfrmVisualizaMalha::SelecionaNosFundo(janela.IdMalha(), 0, {}, sel, mudou);
    // Leaving the choice unchanged keeps the present filter. A changed but empty selection does go
    // on, and the grid then shows no rows.
    if (!mudou)
        return;
    TCursorEspera espera;
    filtraNos(std::vector<int>(sel.begin(), sel.end()));
}

void TPaginaCondicaoInicialTransporte::btnImportaCondicaoInicialClick()
{
    const QString arquivo = escolheArquivo ? escolheArquivo()
                                           : QFileDialog::getOpenFileName(janela.janelaWidget(), QString(),
                                                                          DiretorioBase() + QStringLiteral("Planilhas"),
                                                                          traduz("Arquivos de Texto (*.txt)"));
    if (arquivo.isEmpty())
        return;
    QStringList linhas;
    if (!readUserTextLines(arquivo, linhas)) {
        janela.Mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "Não foi possível abrir o arquivo %1.")).arg(arquivo),
                        mtError);
        return;
    }
    const int no = noAtual();
    std::optional<QString> erro;
    {
        TCursorEspera espera;
        auto& ds = dados().sqlCondicaoInicial;
        ds.Close();
        // The error comes back as a text and not as an exception, so the rows are reopened in
        // either case and the warning follows. The node count of the mesh goes along because the
        // file needs a line for each node.
        erro = ImportaCondicaoInicial(janela.conexao(), janela.IdModelo(), janela.IdMalha(), colunaValor(), comDeltaH(),
                                      linhas, ResumoMalha(janela.conexao(), janela.IdMalha()).totalNos);
        reabre(no);
    }
    if (erro)
        janela.Mensagem(*erro, mtWarning);
}

void TPaginaCondicaoInicialTransporte::btnFiltraCIClick()
{
    const int malid = janela.IdMalha();
    const TResumoMalhaTransporte resumo = ResumoMalha(janela.conexao(), malid);
    int nfront = 0, nesp = 0, tipoFiltro = 0, limites = 0, repeticoes = 1;
    double minimo = 0, maximo = 0;
    TIntArray front, fixos;
    bool aceito;
    if (pedeFiltragem) {
        TParamSuavizacao p;
        aceito = pedeFiltragem(p);
        // The answer is unpacked into the same variables the dialog fills, so both ways meet in
        // the one parameter block built further down.
        front = p.nosFronteira;
        fixos = p.nosSelecionados;
        tipoFiltro = p.ponderaCoord ? 1 : 0;
        limites = p.limites ? 1 : 0;
        repeticoes = p.passos;
        minimo = p.valorMin;
        maximo = p.valorMax;
    } else {
        // The program's one filtering dialog (a page shown without the
        // start-up, as in a test of its own, makes its own).
        std::unique_ptr<TdlgFiltragem> proprio;
        TdlgFiltragem* d = dlgFiltragem();
        if (!d) {
            proprio = std::make_unique<TdlgFiltragem>(janela.janelaWidget());
            d = proprio.get();
        }
        aceito = d->ConfiguraFilro(malid, resumo.totalNos, nfront, nesp, tipoFiltro, limites, repeticoes, minimo,
                                   maximo, front, fixos);
    }
    if (!aceito)
        return;
    const int tipo = Transporte(janela).tipoEditado();
    // Starts with the column of the current tab. For kinds 0, 4, 6 and 20 the && stops before the
    // question, so only that column is smoothed; for the others a yes replaces the list with all
    // the columns of the kind.
    std::vector<const char*> colunas = {colunaValor()};
    if (!TipoEm(tipo, {0, 4, 6, 20}) &&
        janela.Pergunta(
            traduz(QT_TRANSLATE_NOOP("Corvane", "Aplica o mesmo processo de filtragem para os demais constituintes?"))))
        colunas = ColunasCondicaoInicialDoTipo(tipo);
    TCursorEspera espera;
    // The elements and coordinates passed on below come from malha_, so it has to be loaded before
    // them.
    malha_.carrega(malid);
    TParamSuavizacao p;
    p.ponderaCoord = tipoFiltro == 1;
    p.limites = limites == 1;
    p.passos = repeticoes;
    p.valorMin = minimo;
    p.valorMax = maximo;
    p.nosFronteira = front;
    p.nosSelecionados = fixos;
    const int no = noAtual();
    auto& ds = dados().sqlCondicaoInicial;
    ds.Close();
    // Whatever is thrown, the dataset is opened again before the exception goes on; otherwise the
    // grid would stay closed after a failed smoothing.
    try {
        SuavizaCondicaoInicial(janela.conexao(), janela.IdModelo(), malid, colunas, malha_.malha.Elementos,
                               malha_.malha.nos.XOriginal, malha_.malha.nos.YOriginal, malha_.totalNos(), p);
    } catch (...) {
        reabre(no);
        throw;
    }
    reabre(no);
}

void TPaginaCondicaoInicialTransporte::btnImportaCondInicialResultadoClick()
{
    auto& t = janela.tblModelo();
    if (!t.Active() || t.IsEmpty() || janela.IdModelo() <= 0)
        return;
    const auto campo = [&t](const char* nome) -> TField& { return t.FieldByName(QString::fromLatin1(nome)); };
    // The folder in DiretorioAntes comes first, and the field of the row counts only when that is
    // empty. The text is taken now and serves both to read the results and to delete them at the
    // end.
    const QString dir = dados().DiretorioAntes.isEmpty() ? campo("MT2DIRETORIO").AsString() : dados().DiretorioAntes;
    const TTemposResultado tr = TemposResultadoTransporte(
        DiretorioResultados(dir), campo("MT2TEMPOINICIALSIMULACAOTRANSP").AsFloat(),
        campo("MT2TEMPOFINALSIMULACAOTRANSP").AsFloat(), campo("MT2INTTEMPORESULTESP").AsFloat(),
        campo("MT2INTTEMPOSIMULACAOTRANSP").AsFloat(), NosMalhaResultado(janela.IdMalha()));
    janela.AvisaTemposInterrompidos(tr.problema);
    std::vector<double> tempos;
    // Each time is worked out from the start and not from the one before, so rounding does not add
    // up. A start of 0, an interval of 600 and 4 times give 0, 600, 1200 and 1800.
    for (int i = 0; i < tr.numTempos; ++i)
        tempos.push_back(tr.inicial + i * tr.intervalo);
    std::optional<double> tempo;
    if (escolheTempo) {
        tempo = escolheTempo(tempos);
    } else {
        // Declared outside the if so that a dialog made here still exists when EscolheTempo is
        // called through d.
        std::unique_ptr<TdlgImportaCondInicialEuleriano> proprio;
        TdlgImportaCondInicialEuleriano* d = dlgImportaCondInicialEuleriano();
        if (!d) {
            proprio = std::make_unique<TdlgImportaCondInicialEuleriano>(janela.janelaWidget());
            d = proprio.get();
        }
        tempo = d->EscolheTempo(tempos);
    }
    if (!tempo)
        return;
    // Asked after the time is chosen and before the first write, so backing out at either point
    // changes no data.
    if (!janela.Pergunta(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                  "Para alterar as condições iniciais deste modelo, serão "
                                                  "removidos todos os resultados associados. Confirma?"))))
        return;
    TCursorEspera espera;
    auto& ds = dados().sqlCondicaoInicial;
    const int no = noAtual();
    ds.Close();
    QStringList pastas1D;
    // The import has to succeed before anything is deleted. On a failure the handler returns from
    // the catch, with the result files, the execution state and the start time untouched.
    try {
        pastas1D = ImportaCondicaoInicialDoResultado(
            janela.conexao(), janela.IdModelo(), janela.IdMalha(), Transporte(janela).tipoEditado(),
            ResumoMalha(janela.conexao(), janela.IdMalha()).totalNos, DiretorioResultados(dir), *tempo);
    } catch (const std::exception& e) {
        if (AppControl)
            AppControl->AddLog(QString::fromUtf8(e.what()));
        reabre(no);
        janela.Mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "Não foi possível fazer a importação.")), mtError);
        return;
    }
    reabre(no);
    // The results go once the rows are stored.
    for (const QString& p : pastas1D)
        corvane::deleteResultFiles(p);
    // Touches only the rows of this model on this mesh.
    ExecutaSql(janela.conexao(),
               QStringLiteral("UPDATE FONTEBRISOL SET FOETEMPOINICIAL=-1 WHERE MT2ID=:MT2ID AND MALID=:MALID"),
               {{QStringLiteral("MT2ID"), janela.IdModelo()}, {QStringLiteral("MALID"), janela.IdMalha()}});
    corvane::deleteResultFiles(dir);
    // An edit already open on the row is kept, so what was pending there is posted together with
    // the two fields below.
    if (!corvane::isEditing(t))
        t.Edit();
    campo("MT2ESTADOEXECUCAO").setValue(kEstadoNaoExecutado);
    // The simulation now starts at the time the condition was taken from: choosing 1200 from a run
    // that began at 0 makes 1200 the new start.
    campo("MT2TEMPOINICIALSIMULACAOTRANSP").setValue(*tempo);
    dados().PostaModelo();
    // Called by hand because the table stays on the same row, so no scroll would bring the rest up
    // to date with the new state.
    dados().tblTransp2DHAfterScroll();
}
