#include "PaginasSed.h"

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
#include "TADOQueryZv.h"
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
    lay->addWidget(vieResult, 1);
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
    gm->addStretch(1);
    auto* grupos = new QHBoxLayout;
    grupos->addWidget(mapas);
    grupos->addWidget(grupo, 1);
    lay->addLayout(grupos);
    mostraResultado = [](const QString& titulo, int tipo) { TfrmResultado::Mostra(titulo, tipo); };
}

void TPaginaResultadosSed::registroAtual()
{
    // The node list of the model's mesh.
    cmbNoNodal->clear();
    if (janela.IdMalha() <= 0 || !dmKqz)
        return;
    for (const TItemGrade& i : ItensNosMalha(janela.IdMalha()))
        cmbNoNodal->addItem(i.texto);
    cmbNoNodal->setCurrentIndex(-1);
}

std::vector<double> TPaginaResultadosSed::TemposSelecionados() const
{
    std::vector<int> linhas;
    for (const QModelIndex& i : vieResult->selectionModel()->selectedRows())
        linhas.push_back(i.row());
    std::sort(linhas.begin(), linhas.end());
    // One selected row stands for every time; else as many rows as are
    // selected from the first of them.
    if (linhas.size() <= 1)
        return tempos_;
    std::vector<double> t;
    for (std::size_t k = 0; k < linhas.size(); ++k) {
        const auto i = static_cast<std::size_t>(linhas.front()) + k;
        if (i < tempos_.size())
            t.push_back(tempos_[i]);
    }
    return t;
}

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
        GravaSerieNosSed(QDir(DiretorioRascunho()).filePath(QStringLiteral("result.cds")), m, TemposSelecionados(),
                         {{texto, no, 0, 0}}, false, kSemSecaoSed, leResultado);
    }
    mostraResultado(traduz(QT_TRANSLATE_NOOP("Corvane", "Resultado da série nodal do nó %1")).arg(texto), 18);
}

void TPaginaResultadosSed::MostraTempos(const std::vector<double>& tempos, const QDateTime& dataInicial)
{
    tempos_ = tempos;
    vieResult->setRowCount(static_cast<int>(tempos.size()));
    for (int i = 0; i < static_cast<int>(tempos.size()); ++i) {
        const double t = tempos[static_cast<std::size_t>(i)];
        const QString textos[] = {FormatFloat(QStringLiteral("#0.0000"), t, FormatoPrograma()),
                                  FormatFloat(QStringLiteral("#0.0000"), t / 3600, FormatoPrograma()),
                                  FormatFloat(QStringLiteral("#0.0000"), t / 86400, FormatoPrograma()),
                                  dataInicial.isValid()
                                      ? QLocale().toString(dataInicial.addMSecs(qint64(t * 1000)), QLocale::ShortFormat)
                                      : QString()};
        for (int c = 0; c < 4; ++c)
            vieResult->setItem(i, c, new QTableWidgetItem(textos[c]));
    }
    if (!tempos.empty())
        vieResult->selectRow(0);
}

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
        TRealArray x, y;
        TADOQueryZv q(&janela.conexao(), QStringLiteral("SELECT NOCOORDENADAX, NOCOORDENADAY FROM [NO] WHERE MALID = "
                                                        ":MALID ORDER BY NONUMERO"));
        q.SetParam(QStringLiteral("MALID"), janela.IdMalha());
        q.Open();
        for (; !q.Eof(); q.Next()) {
            x.push_back(q.Fields(0).AsFloat());
            y.push_back(q.Fields(1).AsFloat());
        }
        GravaResultadoNosSed(QDir(DiretorioRascunho()).filePath(QStringLiteral("result.cds")), m, x, y, leResultado(t));
    }
    mostraResultado(traduz(QT_TRANSLATE_NOOP("Corvane", "Resultado do tempo %1")).arg(texto), m.unico ? 17 : 22);
}
