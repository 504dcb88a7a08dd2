/*
 * Builds a node series group on the 2DH and on the 3D result tab and answers their buttons. A
 * table click checks the node, and in 3D also the level or depth, then geraTabela sends the node
 * to the graph page's list, collects times and model settings, writes the scratch result file and
 * has it shown. A graph click goes straight to the linked graph routine, in 3D after the vertical
 * check. The links in `fonte` and the 3D results pointer are set from outside after construction,
 * so the handlers test them at click time.
 */
#include "PaginaSerieNodal.h"
#include "ArquivosRascunho.h"
#include "ColunasResultado.h"
#include "FonteResultadosHidro.h"

#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "PaginaResultados3D.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "SaidasResultado.h"
#include "SchemaColumns.h"
#include "TADOQueryZv.h"
#include "TemposModelo.h"
#include "WindowParts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// The button helper in constroiGrupo picks the caption by comparing the pointer with this
// constant, not the text. Pass the constant itself: an equal literal could have another address
// and get the graph caption.
const char* const kDicaTabela = QT_TRANSLATE_NOOP("Corvane", "Apresenta os resultados em forma de tabela");
const char* const kDicaGrafico = QT_TRANSLATE_NOOP("Corvane", "Apresenta resultados em forma de gráfico no Grapher.");

} // namespace

TPaginaSerieNodal::TPaginaSerieNodal(TJanelaModelo& janela) : TPaginaModelo(janela)
{
    constroiGrupo("tab2d", true);
    constroiGrupo("tab3d", false);
}

// Counts in the database at each call, so a mesh changed since the page was built is seen. Gives 0
// when the query returns no row.
int TPaginaSerieNodal::totalNos() const
{
    TADOQueryZv q(&janela.conexao(), QStringLiteral("SELECT COUNT(*) FROM [NO] WHERE MALID=%1").arg(janela.IdMalha()));
    q.Open();
    return q.Eof() ? 0 : q.Fields(0).AsInteger();
}

// Makes one group and stores its widgets in the 2d or 3d members. When the tab is absent it
// returns early and those members stay null.
void TPaginaSerieNodal::constroiGrupo(const char* nomeAba, bool is2DH)
{
    QWidget* tab = aba(nomeAba);
    if (!tab)
        return;
    QBoxLayout* lay = ColunaGruposResultado(tab);
    auto* grp = new TGroupBoxZv(tab);
    (is2DH ? grpSerieNodal2d : grpSerieNodal3d) = grp;
    grp->setObjectName(is2DH ? QStringLiteral("grpSerieNodal2d") : QStringLiteral("grpSerieNodal3d"));
    grp->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Série Nodal")));
    grp->S()->setParentLevel(false); // results stay usable under the edit lock
    auto* linha = new QHBoxLayout(grp);
    linha->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Nó:")), grp));
    auto* combo = new TComboBoxZv(grp);
    combo->setObjectName(is2DH ? QStringLiteral("cmbNoNodal") : QStringLiteral("cmbNoNodal3d"));
    // The node can be typed as well as picked, which is why verificaNo has to parse and check the
    // text.
    combo->setEditable(true);
    linha->addWidget(combo, 1);
    // This lambda hides the free function of the same name, hence the `::` in the call inside it.
    // The action is wrapped by guarded with the tab's window.
    const auto botao = [&](const char* nome, const char* dica, auto acao) {
        return ::botao(
            grp, nome,
            dica == kDicaTabela ? QT_TRANSLATE_NOOP("Corvane", "Tabela") : QT_TRANSLATE_NOOP("Corvane", "Gráfico"),
            dica, corvane::guarded(tab->window(), acao), linha);
    };
    if (is2DH) {
        cmbNoNodal = combo;
        btnVeNoNodal2d = botao("btnVeNoNodal2d", kDicaTabela, [this] { btnVeNoNodal2dClick(); });
        btnVeGraficoSerieNodal2d =
            botao("btnVeGraficoSerieNodal2d", kDicaGrafico, [this] { btnVeGraficoSerieNodal2dClick(); });
    } else {
        cmbNoNodal3d = combo;
        btnVeNoNodal3d = botao("btnVeNoNodal3d", kDicaTabela, [this] { btnVeNoNodal3dClick(); });
        btnVeGraficoSerieNodal3d =
            botao("btnVeGraficoSerieNodal3d", kDicaGrafico, [this] { btnVeGraficoSerieNodal3dClick(); });
    }
    // Without a column for result groups, the group goes into the tab's own layout.
    if (lay)
        lay->addWidget(grp);
    else
        tab->layout()->addWidget(grp);
}

// Reads from the model table's current record, so the value belongs to whichever model the table
// stands on.
int TPaginaSerieNodal::inteiroDoModelo(const char* coluna) const
{
    return janela.tblModelo().FieldByName(QString::fromLatin1(coluna)).AsInteger();
}

// Returns the trimmed text rather than the number, because the node list, the series selection and
// the title all take text. With a mesh of 500 nodes, 500 passes and 501 is refused.
QString TPaginaSerieNodal::verificaNo(QComboBox* combo)
{
    const QString texto = combo->currentText().trimmed();
    if (texto.isEmpty())
        janela.Recusa(combo, traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione um nó.")));
    const int n = StrToInt(texto);
    const int total = totalNos();
    if (n > total)
        janela.Recusa(combo,
                      Format(traduz(QT_TRANSLATE_NOOP(
                                 "Corvane", "O Número do nó não pode ser maior que o total de nós da malha (%s).")),
                             {QString::number(total)}));
    return texto;
}

// With no linked results tab, or neither radio button checked, there is no vertical choice to
// check and the title part is empty. If both count as checked, the depth wins, as it is tested
// first.
QString TPaginaSerieNodal::verificaVertical()
{
    const TPaginaResultados3D* r = resultados3D;
    const auto marcado = [](const QAbstractButton* b) { return b && b->isChecked(); };
    QComboBox* nivel = r ? r->cmbNivelZMapa : nullptr;
    QComboBox* profundidade = r ? r->cmbProfundidadeMapa3D : nullptr;
    const bool porNivel = r && marcado(r->rgrNivelZ), porProfundidade = r && marcado(r->rgrProfundidade);
    // The returns further down read the combo without testing it again, so they count on Recusa
    // not coming back when the combo is null.
    if (porNivel && (!nivel || nivel->currentText().trimmed().isEmpty()))
        janela.Recusa(nivel, traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione antes um nível de Z.")));
    if (porProfundidade && (!profundidade || profundidade->currentText().trimmed().isEmpty()))
        janela.Recusa(profundidade, traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione antes uma profundidade.")));
    if (porProfundidade)
        return Format(QStringLiteral(" - %s = %s"),
                      {traduz(QT_TRANSLATE_NOOP("Corvane", "Profundidade")), profundidade->currentText()});
    if (porNivel)
        return Format(QStringLiteral(" - %s = %s"),
                      {traduz(QT_TRANSLATE_NOOP("Corvane", "Nivel Z")), nivel->currentText()});
    return QString();
}

// Throws before anything is changed when a link is missing. The file must be complete before the
// result window is asked to show it.
void TPaginaSerieNodal::geraTabela(bool is2DH, const QString& no, const QString& titulo, int layout)
{
    if (!fonte.ligacoes || !fonte.resultados)
        throw std::runtime_error("the result lists of the results page are not available");
    fonte.ligacoes->poeNoNaLista(no);
    const TemposSerieNodal t = fonte.ligacoes->tempos(is2DH);
    // The selection holds only a pointer to this local, so it has to live until the series have
    // been written. In 2DH a null pointer is passed instead.
    const EscolhaVertical3D vertical = is2DH ? EscolhaVertical3D{} : fonte.resultados->vertical();
    SelecaoSeriesNodais selecao{{no}, t.tempos, t.textos, t.selecionadas, is2DH ? nullptr : &vertical};
    ArgumentosSeriesNodais args;
    args.is2DH = is2DH;
    const bool ondas = inteiroDoModelo(col::MODELOHIDRODINAMICO::MDHINCLUIEFEITOONDAS) == 1;
    // In 3D the wave flag alone is not enough; MGOID must also be positive. With the flag at 1 and
    // MGOID at 0, the 2DH table has waves and the 3D one does not.
    args.comOndas = is2DH ? ondas : ondas && inteiroDoModelo(col::MODELOHIDRODINAMICO::MGOID) > 0;
    args.modoSaida = ModoSaidaSerie::Tabela;
    args.numPontosVertical = inteiroDoModelo(col::MODELOHIDRODINAMICO::MDHNUMPONTOSVERTICAL);
    args.anguloSecao = kSemSecao;
    const QString arquivo = ArquivoRascunho(kArquivoResultado);
    ReconstituiSeriesNodais(arquivo, selecao, args, fonte.resultados->contextoSeries());
    SaidasResultadoInstaladas()->mostra(arquivo, titulo, layout);
}

namespace {

QString tituloNo(const QString& no)
{
    return Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Resultado da série nodal do nó %s")), {no});
}

} // namespace

void TPaginaSerieNodal::btnVeNoNodal2dClick()
{
    const QString no = verificaNo(cmbNoNodal);
    geraTabela(true, no, tituloNo(no), 3);
}

// The node is checked before the vertical choice, so with both wrong the user hears about the node
// first. For node 12 at depth 0.5 the untranslated title ends in "12 - Profundidade = 0.5".
void TPaginaSerieNodal::btnVeNoNodal3dClick()
{
    const QString no = verificaNo(cmbNoNodal3d);
    const QString vertical = verificaVertical();
    geraTabela(false, no, tituloNo(no) + vertical, 4);
}

// Does nothing without links, unlike the table buttons, which throw.
void TPaginaSerieNodal::btnVeGraficoSerieNodal2dClick()
{
    if (fonte.ligacoes)
        fonte.ligacoes->graficoSeries(true, true);
}

// verificaVertical is called only for its refusal; the title part it returns is dropped.
void TPaginaSerieNodal::btnVeGraficoSerieNodal3dClick()
{
    // The graph dialog's axis page follows its own graph-kind choice.
    verificaVertical();
    if (fonte.ligacoes)
        fonte.ligacoes->graficoSeries(false, true);
}

std::unique_ptr<TPaginaModelo> CriaPaginaSerieNodal(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaSerieNodal>(janela);
}

// The stored pointer does not own the results page, so that page must live as long as the series
// page uses it.
void LigaSerieNodal3D(const std::vector<std::unique_ptr<TPaginaModelo>>& paginas)
{
    if (auto* serie = PaginaDaLista<TPaginaSerieNodal>(paginas))
        serie->resultados3D = PaginaDaLista<TPaginaResultados3D>(paginas);
}
