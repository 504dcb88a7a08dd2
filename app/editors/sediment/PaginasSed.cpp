/*
 * Builds the results tab of the sediment model window, fills its lists and turns the user's
 * choices into result tables. MostraTempos stores the result times in tempos_ and shows them one
 * per row, so a row number in vieResult is also an index into tempos_; the table, series and
 * probability methods rely on that match. Each table method checks its input, reads results
 * through leResultado, writes a scratch file and only then calls mostraResultado. The window
 * supplies the reader and the map, graph and filter callbacks after construction, so they are
 * tested before use. The short factories at the end create the pages of the window's tabs.
 */
#include "PaginasSed.h"
#include "ArquivosRascunho.h"
#include "DataPrograma.h"
#include "EsperaModelo.h"

#include "AnimacaoGIF.h"
#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "DialogoFronteiraSed.h"
#include "EditoresGrade.h"
#include "FronteiraSed.h"
#include "MessageDlg.h"
#include "PaginaEstacoesSed.h"
#include "PaginaLimiteErosaoSed.h"
#include "PaginaNosNulosSed.h"
#include "PaginaParametrosSed.h"
#include "SchemaColumns.h"
#include "SeriesSed.h"
#include "ShellState.h"
#include "TMalha.h"
#include "TdmKqz.h"
#include "TfrmResultado.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include "PlainContainers.h"

namespace C = col::MODELOSEDIMENTO;

// Creates all the controls and their click handlers, but loads no data: the node list comes with
// registroAtual and the time list with MostraTempos. The callbacks are still empty here, so the
// handlers must look them up at click time and not copy them.
TPaginaResultadosSed::TPaginaResultadosSed(TJanelaModelo& j) : TPaginaModelo(j)
{
    QWidget* p = aba("tabResultado");
    auto* lay = new QVBoxLayout(p);
    auto* f = new QFormLayout;
    txtPassoTempoResultado = campo(f, janela.srcModelo(), "txtPassoTempoResultado", C::MSDINTTEMPORESULTESP,
                                   QT_TRANSLATE_NOOP("Corvane", "Intervalo de Resultados Espaciais (s)"));
    txtTempoResultadoTemporal = campo(f, janela.srcModelo(), "txtTempoResultadoTemporal", C::MSDINTTEMPORESULTTEMP,
                                      QT_TRANSLATE_NOOP("Corvane", "Intervalo de Resultados Temporais (s)"));
    lay->addLayout(f);
    vieResult = nomeado<QTableWidget>(p, "vieResult");
    vieResult->setColumnCount(4);
    vieResult->setHorizontalHeaderLabels(
        {traduz(QT_TRANSLATE_NOOP("Corvane", "Segundos")), traduz(QT_TRANSLATE_NOOP("Corvane", "Horas")),
         traduz(QT_TRANSLATE_NOOP("Corvane", "Dias")), traduz(QT_TRANSLATE_NOOP("Corvane", "Data"))});
    vieResult->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vieResult->setSelectionBehavior(QAbstractItemView::SelectRows);
    vieResult->horizontalHeader()->setStretchLastSection(true);
    // The time list on the left, as tall as the result groups beside it.
    auto* linhaTempos = new QHBoxLayout;
    auto* direita = new QVBoxLayout;
    linhaTempos->addWidget(vieResult, 2);
    linhaTempos->addLayout(direita, 3);
    lay->addLayout(linhaTempos, 1);
    auto* grupo = new TGroupBoxZv(p);
    grupo->setObjectName(QStringLiteral("grpSerieNodal"));
    grupo->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Série Nodal")));
    auto* g = new QHBoxLayout(grupo);
    cmbNoNodal = nomeado<QComboBox>(grupo, "cmbNoNodal");
    cmbNoNodal->setEditable(true);
    cmbNoNodal->setMinimumContentsLength(8);
    g->addWidget(cmbNoNodal);
    btnVeNoNodal = botao(grupo, "btnVeNoNodal", QT_TRANSLATE_NOOP("Corvane", "Tabela"),
                         QT_TRANSLATE_NOOP("Corvane", "Apresenta os resultados em forma de tabela"), [this] {
                             // EAbort is a silent stop, so it is swallowed without a message;
                             // other standard exceptions are shown to the user. Catching here also
                             // keeps them from travelling through Qt's event loop, which does not
                             // support exceptions thrown out of a slot.
                             try {
                                 VeNoNodal();
                             } catch (const corvane::EAbort&) {
                             } catch (const std::exception& e) {
                                 corvane::showException(nullptr, e);
                             }
                         });
    g->addWidget(btnVeNoNodal);
    btnVeGraficoSerieNodal =
        botao(grupo, "btnVeGraficoSerieNodal", QT_TRANSLATE_NOOP("Corvane", "Gráfico"),
              QT_TRANSLATE_NOOP("Corvane", "Apresenta resultados em forma de gráfico no Grapher."), [this] {
                  try {
                      if (aoGrafico)
                          aoGrafico();
                  } catch (const corvane::EAbort&) {
                  } catch (const std::exception& e) {
                      corvane::showException(nullptr, e);
                  }
              });
    g->addWidget(btnVeGraficoSerieNodal);
    g->addStretch(1);
    grupo->S()->setParentLevel(false); // results stay usable under the edit lock
    auto* mapas = new TGroupBoxZv(p);
    mapas->setObjectName(QStringLiteral("grpMapaFilme"));
    mapas->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Mapa ou Filme")));
    mapas->S()->setParentLevel(false);
    auto* gm = new QHBoxLayout(mapas);
    btnVeMapas = botao(mapas, "btnVeMapas", QT_TRANSLATE_NOOP("Corvane", "Tabela"),
                       QT_TRANSLATE_NOOP("Corvane", "Apresenta os resultados em forma de tabela"), [this] {
                           try {
                               VeMapas();
                           } catch (const corvane::EAbort&) {
                           } catch (const std::exception& e) {
                               corvane::showException(nullptr, e);
                           }
                       });
    gm->addWidget(btnVeMapas);
    // Takes the callback by reference on purpose: aoMapa and aoAnimacao are empty while the
    // constructor runs, and a copy would stay empty after the window assigns them. Pass only
    // members of the page, since the returned handler keeps referring to the object it was given.
    const auto chama = [](std::function<void()>& f) {
        return [&f] {
            try {
                if (f)
                    f();
            } catch (const corvane::EAbort&) {
            } catch (const std::exception& e) {
                corvane::showException(nullptr, e);
            }
        };
    };
    btnsurferMapas =
        botao(mapas, "btnsurferMapas", QT_TRANSLATE_NOOP("Corvane", "Mapa..."),
              QT_TRANSLATE_NOOP("Corvane", "Apresenta resultados em forma de mapa no Surfer."), chama(aoMapa));
    gm->addWidget(btnsurferMapas);
    btnAnimacao =
        botao(mapas, "btnAnimacao", QT_TRANSLATE_NOOP("Corvane", "Animação..."),
              QT_TRANSLATE_NOOP("Corvane", "Gera uma animação GIF dos mapas dos tempos escolhidos"), chama(aoAnimacao));
    gm->addWidget(btnAnimacao);
    btnGerenteAnimacao =
        botao(mapas, "btnGerenteAnimacao", QT_TRANSLATE_NOOP("Corvane", "Gerente..."),
              QT_TRANSLATE_NOOP("Corvane", "Chama o gerente de animação"), [] { MostraGerenteAnimacao(); });
    gm->addWidget(btnGerenteAnimacao);
    gm->addStretch(1);
    auto* grupos = new QHBoxLayout;
    grupos->addWidget(mapas);
    grupos->addWidget(grupo, 1);
    direita->addLayout(grupos);
    auto* filtros = new TGroupBoxZv(p);
    filtros->setObjectName(QStringLiteral("grpFiltro2d"));
    filtros->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "% Ocorrência ...(Filtros)")));
    filtros->S()->setParentLevel(false);
    auto* gf = new QHBoxLayout(filtros);
    vieFiltro = nomeado<QTableWidget>(filtros, "vieFiltro");
    vieFiltro->setColumnCount(4);
    vieFiltro->setHorizontalHeaderLabels(
        {traduz(QT_TRANSLATE_NOOP("Corvane", "Variável")), traduz(QT_TRANSLATE_NOOP("Corvane", "Operador")),
         traduz(QT_TRANSLATE_NOOP("Corvane", "Valor")), traduz(QT_TRANSLATE_NOOP("Corvane", "Ligação"))});
    vieFiltro->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Room for about four text lines plus 16 pixels; with a font 15 pixels high this gives 4 * 15
    // + 16 = 76.
    vieFiltro->setMinimumHeight(4 * vieFiltro->fontMetrics().height() + 16);
    gf->addWidget(vieFiltro, 1);
    auto* bf = new QVBoxLayout;
    // Same exception handling as chama, but it owns its function. The arguments here are temporary
    // lambdas, so a reference to them would dangle once the constructor moves on.
    const auto protegido = [](std::function<void()> f) {
        return [f = std::move(f)] {
            try {
                f();
            } catch (const corvane::EAbort&) {
            } catch (const std::exception& e) {
                corvane::showException(nullptr, e);
            }
        };
    };
    btnInsereFiltro2d = botao(filtros, "btnInsereFiltro2d", "+",
                              QT_TRANSLATE_NOOP("Corvane", "Inclui uma nova clausula do filtro de % de ocorrência"),
                              protegido([this] { InsereFiltro(); }), bf);
    btnRemoveFiltro2d =
        botao(filtros, "btnRemoveFiltro2d", "-", QT_TRANSLATE_NOOP("Corvane", "Remove a clausula selecionada"),
              protegido([this] { RemoveFiltro(); }), bf);
    // The filter grid starts empty, so there is nothing to remove. InsereFiltro opens the button
    // and RemoveFiltro closes it again when the last row goes.
    btnRemoveFiltro2d->S()->setInterfaceLevel(alDenied);
    btnVeResultadoProbabilidade = botao(filtros, "btnVeResultadoProbabilidade", QT_TRANSLATE_NOOP("Corvane", "Tabela"),
                                        QT_TRANSLATE_NOOP("Corvane", "Apresenta os resultados em forma de tabela"),
                                        protegido([this] { VeResultadoProbabilidade(); }), bf);
    btnVeMapaProbabilidade =
        botao(filtros, "btnVeMapaProbabilidade", QT_TRANSLATE_NOOP("Corvane", "Mapa"),
              QT_TRANSLATE_NOOP("Corvane", "Apresenta resultados em forma de mapa no Surfer."), protegido([this] {
                  if (aoMapaProbabilidade)
                      aoMapaProbabilidade();
              }),
              bf);
    bf->addStretch(1);
    gf->addLayout(bf);
    direita->addWidget(filtros, 1);
    // Default viewer of the table file. It is a replaceable member, so the table methods must go
    // through it and must have finished writing their file before they call it.
    mostraResultado = [](const QString& titulo, int tipo) {
        TfrmResultado::Instancia()->MostraArquivo(ArquivoTabelaSed(), titulo, tipo);
    };
}

// Runs for the current model record and rebuilds the list from scratch. Clearing comes before the
// early return, so a model without a mesh shows an empty list and not the nodes of the previous
// one.
void TPaginaResultadosSed::registroAtual()
{
    // The node list of the model's mesh.
    cmbNoNodal->clear();
    if (janela.IdMalha() <= 0 || !dmKqz)
        return;
    for (const TItemGrade& i : ItensNosMalha(janela.IdMalha()))
        cmbNoNodal->addItem(i.texto);
    // A combo box selects its first item when it is filled; this undoes that, so no node is chosen
    // until the user picks or types one.
    cmbNoNodal->setCurrentIndex(-1);
}

// Gives the times for the node series. With no row selected, as with one, the whole list is
// returned.
std::vector<double> TPaginaResultadosSed::TemposSelecionados() const
{
    std::vector<int> linhas;
    for (const QModelIndex& i : vieResult->selectionModel()->selectedRows())
        linhas.push_back(i.row());
    // The selection model gives the rows in no promised order, and the code below takes front() as
    // the earliest one.
    std::sort(linhas.begin(), linhas.end());
    // One selected row stands for every time; else as many rows as are
    // selected from the first of them.
    if (linhas.size() <= 1)
        return tempos_;
    std::vector<double> t;
    // Rows 3, 4 and 5 give tempos_[3], tempos_[4] and tempos_[5]. The bound test drops a row that
    // has no stored time.
    for (std::size_t k = 0; k < linhas.size(); ++k) {
        const auto i = static_cast<std::size_t>(linhas.front()) + k;
        if (i < tempos_.size())
            t.push_back(tempos_[i]);
    }
    return t;
}

// Appends one filter row and links it to the row above. Clausulas later reads the two combo boxes
// by their text, and reads the items of columns 2 and 3 without a null test, so every row must
// receive both items here.
void TPaginaResultadosSed::InsereFiltro()
{
    const int linha = vieFiltro->rowCount();
    vieFiltro->insertRow(linha);
    auto* variavel = new QComboBox(vieFiltro);
    variavel->addItems(variaveisFiltro ? variaveisFiltro() : QStringList());
    variavel->setCurrentIndex(variavel->count() > 0 ? 0 : -1);
    vieFiltro->setCellWidget(linha, 0, variavel);
    auto* operador = new QComboBox(vieFiltro);
    operador->addItems(
        {QStringLiteral("="), QStringLiteral(">"), QStringLiteral("<"), QStringLiteral(">="), QStringLiteral("<=")});
    // A new row starts as "first variable > 0": index 1 is ">" in the list just added, and the
    // value cell starts at 0.
    operador->setCurrentIndex(1);
    vieFiltro->setCellWidget(linha, 1, operador);
    vieFiltro->setItem(linha, 2, new QTableWidgetItem(QStringLiteral("0")));
    auto* ligacao = new QTableWidgetItem;
    // The link is kept by InsereFiltro and RemoveFiltro, so the user may not type in this cell.
    ligacao->setFlags(ligacao->flags() & ~Qt::ItemIsEditable);
    vieFiltro->setItem(linha, 3, ligacao);
    // The link belongs to the earlier row of a pair. The former last row now has a successor and
    // gets "E", while the new last row stays blank.
    if (linha > 0)
        vieFiltro->item(linha - 1, 3)->setText(QStringLiteral("E"));
    vieFiltro->setCurrentCell(linha, 0);
    btnRemoveFiltro2d->S()->setInterfaceLevel(alFull);
}

// Removes the current row and restores the rule that the last row has no link. With rows A "E", B
// "E", C blank, removing C leaves B last, so its "E" must be cleared.
void TPaginaResultadosSed::RemoveFiltro()
{
    const int linha = vieFiltro->currentRow();
    // currentRow is -1 when no cell is current; the grid then stays as it is.
    if (linha >= 0)
        vieFiltro->removeRow(linha);
    const int n = vieFiltro->rowCount();
    if (n > 0)
        vieFiltro->item(n - 1, 3)->setText(QString());
    btnRemoveFiltro2d->S()->setInterfaceLevel(IIfLevel(n > 0, alFull, alDenied));
}

// Turns the grid rows into clauses, in row order, because the links combine them from top to
// bottom. The first value that is not a number in the program's format throws, so the caller gets
// either all the clauses or none.
std::vector<TClausulaSed> TPaginaResultadosSed::Clausulas() const
{
    // Fetched once for all rows: ClausulaSed stores a formula as its position in this list, so the
    // clauses must share the same one.
    const QStringList legendas = legendasFormulas ? legendasFormulas() : QStringList();
    std::vector<TClausulaSed> c;
    for (int r = 0; r < vieFiltro->rowCount(); ++r) {
        const auto* variavel = qobject_cast<QComboBox*>(vieFiltro->cellWidget(r, 0));
        const auto* operador = qobject_cast<QComboBox*>(vieFiltro->cellWidget(r, 1));
        double valor = 0;
        if (!TryStrToFloat(vieFiltro->item(r, 2)->text().trimmed(), valor, FormatoPrograma()))
            throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "'%1' não é um valor real válido"))
                                              .arg(vieFiltro->item(r, 2)->text()));
        c.push_back(ClausulaSed(variavel ? variavel->currentText() : QString(),
                                operador ? operador->currentText() : QString(), valor, vieFiltro->item(r, 3)->text(),
                                legendas));
    }
    return c;
}

// Unlike TemposSelecionados it returns exactly the selected rows, and an empty list when there are
// none; LinhasProbabilidadeSed decides what a short selection means.
std::vector<int> TPaginaResultadosSed::LinhasSelecionadas() const
{
    std::vector<int> selecionadas;
    for (const QModelIndex& i : vieResult->selectionModel()->selectedRows())
        selecionadas.push_back(i.row());
    std::sort(selecionadas.begin(), selecionadas.end());
    return selecionadas;
}

// Fills p with one percentage per mesh node, and x and y with the node coordinates. It also
// returns false, with p empty, when there is no reader or no result time. Exceptions from the
// clauses or from reading pass on to the caller.
bool TPaginaResultadosSed::CalculaProbabilidade(std::vector<double>& p, TRealArray& x, TRealArray& y)
{
    p.clear();
    if (!leResultado || tempos_.empty())
        return false;
    // Built before the mesh is loaded and the wait window opened, so a mistyped value is reported
    // at once.
    const std::vector<TClausulaSed> clausulas = Clausulas();
    const std::vector<int> linhas = LinhasProbabilidadeSed(LinhasSelecionadas(), static_cast<int>(tempos_.size()));
    const TModeloSerieSed m = ModeloSerieSed(janela.conexao(), janela.IdModelo());
    x.clear();
    y.clear();
    {
        TCursorEspera cursor;
        TMalha malha(janela.IdMalha());
        // The mesh object is local and about to be destroyed, so its coordinate vectors are moved
        // out and not copied.
        x = std::move(malha.nos.XOriginal);
        y = std::move(malha.nos.YOriginal);
    }
    const std::shared_ptr<TEsperaModelo> espera = EsperaModelo();
    if (espera)
        espera->configura(std::max(static_cast<int>(linhas.size()) - 1, 0));
    // Closes the wait window however the function ends: finished, cancelled or left by an
    // exception from the reader. The test covers the case where EsperaModelo gave no window.
    struct Fecha {
        std::shared_ptr<TEsperaModelo> e;
        ~Fecha()
        {
            if (e)
                e->fecha();
        }
    } fecha{espera};
    // Label for the progress message: the seconds as shown in the list, or the stored time itself
    // if the cell has no item.
    const auto texto = [this](int l) {
        return vieResult->item(l, 0) ? vieResult->item(l, 0)->text()
                                     : RealParaTexto(tempos_[static_cast<std::size_t>(l)]);
    };
    // x.size() sets the number of nodes. The first lambda reads the results of a row and the
    // second reports progress; returning false from the second stops the count. Without a wait
    // window it returns true each time, so the count cannot be cancelled.
    return ProbabilidadeSed(
        x.size(), linhas, [this](int l) { return leResultado(tempos_[static_cast<std::size_t>(l)]); },
        [&](int l) {
            if (!espera)
                return true;
            espera->passo(traduz(QT_TRANSLATE_NOOP("Corvane", "Recuperando valores no tempo: %1")).arg(texto(l)), 1);
            return !espera->cancelado();
        },
        clausulas, m.unico, static_cast<std::size_t>(m.classes.size()), p);
}

void TPaginaResultadosSed::VeResultadoProbabilidade()
{
    std::vector<double> p;
    TRealArray x, y;
    if (!CalculaProbabilidade(p, x, y))
        return; // cancelled: no table of a partial count
    {
        // The inner block ends the wait cursor and completes the file before the result window
        // opens.
        TCursorEspera cursor;
        GravaProbabilidadeSed(QDir(DiretorioRascunho()).filePath(kArquivoResultado), x, y, p);
    }
    mostraResultado(traduz(QT_TRANSLATE_NOOP("Corvane", "Resultado de % Ocorrência")), 26);
}

// Accepts a node picked from the list or typed, as the box is editable. Text that is empty or not
// a whole number puts the focus back on the box and shows a message, and nothing is written.
void TPaginaResultadosSed::VeNoNodal()
{
    const QString texto = cmbNoNodal->currentText().trimmed();
    bool ok = false;
    const int no = texto.toInt(&ok);
    if (texto.isEmpty() || !ok) {
        cmbNoNodal->setFocus();
        corvane::showMessageBox(nullptr, mtError, traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione um nó.")), mbOK);
        return;
    }
    if (!leResultado)
        return;
    {
        TCursorEspera espera;
        TModeloSerieSed m = ModeloSerieSed(janela.conexao(), janela.IdModelo());
        // The list holds a single node. The reader is passed on as a function, so results are
        // fetched during the writing and not loaded here beforehand.
        GravaSerieNosSed(QDir(DiretorioRascunho()).filePath(kArquivoResultado), m, TemposSelecionados(),
                         {{texto, no, 0, 0}}, false, kSemSecaoSed, leResultado);
    }
    mostraResultado(traduz(QT_TRANSLATE_NOOP("Corvane", "Resultado da série nodal do nó %1")).arg(texto), 18);
}

// Replaces the whole list. tempos_ and the rows must change together, because the other methods
// use a row number as an index into tempos_.
void TPaginaResultadosSed::MostraTempos(const std::vector<double>& tempos, const QDateTime& dataInicial)
{
    tempos_ = tempos;
    vieResult->setRowCount(static_cast<int>(tempos.size()));
    for (int i = 0; i < static_cast<int>(tempos.size()); ++i) {
        const double t = tempos[static_cast<std::size_t>(i)];
        // The times are in seconds: 5400 shows as 5400.0000 s, 1.5000 hours and 0.0625 days. The
        // date is the start date plus the time in whole milliseconds, and stays blank when the
        // start date is not valid.
        const QString textos[] = {
            FormatFloat(QStringLiteral("#0.0000"), t, FormatoPrograma()),
            FormatFloat(QStringLiteral("#0.0000"), t / 3600, FormatoPrograma()),
            FormatFloat(QStringLiteral("#0.0000"), t / 86400, FormatoPrograma()),
            dataInicial.isValid() ? TextoDataPrograma(dataInicial.addMSecs(qint64(t * 1000)), true) : QString()};
        for (int c = 0; c < 4; ++c)
            vieResult->setItem(i, c, new QTableWidgetItem(textos[c]));
    }
    // Selects one row, which the table buttons read as every time, so a freshly loaded list is
    // ready for use.
    if (!tempos.empty())
        vieResult->selectRow(0);
}

// This and the following factories share one signature, so a table can hold them as plain function
// pointers. The caller owns the new page, while the window is only passed by reference.
std::unique_ptr<TPaginaModelo> CriaPaginaFundoSed(TJanelaModelo& j)
{
    return std::make_unique<TPaginaFundoSed>(j);
}
std::unique_ptr<TPaginaModelo> CriaPaginaResultadosSed(TJanelaModelo& j)
{
    return std::make_unique<TPaginaResultadosSed>(j);
}
std::unique_ptr<TPaginaModelo> CriaPaginaParametrosSed(TJanelaModelo& j)
{
    return std::make_unique<TPaginaParametrosSed>(j);
}
std::unique_ptr<TPaginaModelo> CriaPaginaNosNulosSed(TJanelaModelo& j)
{
    return std::make_unique<TPaginaNosNulosSed>(j);
}
std::unique_ptr<TPaginaModelo> CriaPaginaLimiteErosaoSed(TJanelaModelo& j)
{
    return std::make_unique<TPaginaLimiteErosaoSed>(j);
}
std::unique_ptr<TPaginaModelo> CriaPaginaEstacoesSed(TJanelaModelo& j)
{
    return std::make_unique<TPaginaEstacoesSed>(j);
}

// Writes the results of one time for all nodes. It uses the current row, not the selection, so
// with several rows selected only the focused one counts; without a valid row or a reader it does
// nothing.
void TPaginaResultadosSed::VeMapas()
{
    const int linha = vieResult->currentRow();
    if (linha < 0 || linha >= static_cast<int>(tempos_.size()) || !leResultado)
        return;
    const double t = tempos_[static_cast<std::size_t>(linha)];
    const QString texto = vieResult->item(linha, 0) ? vieResult->item(linha, 0)->text() : QString::number(t);
    const TModeloSerieSed m = ModeloSerieSed(janela.conexao(), janela.IdModelo());
    {
        TCursorEspera espera;
        // The nodes' coordinates as stored.
        const TMalha malha(janela.IdMalha());
        GravaResultadoNosSed(QDir(DiretorioRascunho()).filePath(kArquivoResultado), m, malha.nos.XOriginal,
                             malha.nos.YOriginal, leResultado(t));
    }
    // The table kind follows m.unico, so it must come from the same m that was used to write the
    // file.
    mostraResultado(traduz(QT_TRANSLATE_NOOP("Corvane", "Resultado do tempo %1")).arg(texto), m.unico ? 17 : 22);
}
