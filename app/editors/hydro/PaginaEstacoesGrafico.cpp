#include "PaginaEstacoesGrafico.h"
#include "ColunasResultado.h"

#include "ArquivosRascunho.h"
#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "EstadosExecucao.h"
#include "GeoreferenciaMalha.h"
#include "GraficosJanela.h"
#include "GridZv.h"
#include "PaginaEstacoes.h"
#include "PaginaResultados3D.h"
#include "PaginaTabelas3D.h"
#include "PaginaTemposResultado.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "SaidasResultado.h"
#include "SchemaColumns.h"
#include "TemposModelo.h"
#include "WindowParts.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace {

const char* const kTabela = QT_TRANSLATE_NOOP("Corvane", "Tabela");
const char* const kGrafico = QT_TRANSLATE_NOOP("Corvane", "Gráfico");
const char* const kDicaTabela = QT_TRANSLATE_NOOP("Corvane", "Apresenta os resultados em forma de tabela");
const char* const kDicaGrafico = QT_TRANSLATE_NOOP("Corvane", "Apresenta resultados em forma de gráfico no Grapher.");

} // namespace

TPaginaEstacoesGrafico::TPaginaEstacoesGrafico(TJanelaModelo& j) : TPaginaModelo(j)
{
    const TPaginaResultados3D* r3d = paginaCriada<TPaginaResultados3D>();
    if (QWidget* grafico3d = r3d ? r3d->grpGrafico3d : nullptr) {
        grdGrafico3D = constroiVista(grafico3d, "grdGrafico3D");
        auto* linha = new QHBoxLayout;
        btnVeGrafico3d = botao(grafico3d, "btnVeGrafico3d", kTabela, kDicaTabela, linha);
        btnGrapher3d = botao(grafico3d, "btnGrapher3d", kGrafico, kDicaGrafico, linha);
        linha->addStretch();
        if (auto* l = qobject_cast<QBoxLayout*>(grafico3d->layout()))
            l->addLayout(linha);
        QWidget* w = grafico3d->window();
        QObject::connect(btnVeGrafico3d, &QPushButton::clicked, btnVeGrafico3d,
                         corvane::guarded(w, [this] { btnVeGrafico3dClick(); }));
        QObject::connect(btnGrapher3d, &QPushButton::clicked, btnGrapher3d,
                         corvane::guarded(w, [this] { btnGrapher3dClick(); }));
    }
    if (QWidget* tab2d = aba("tab2d")) {
        grpPerfil = new TGroupBoxZv(tab2d);
        grpPerfil->setObjectName(QStringLiteral("grpPerfil"));
        grpPerfil->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Gráficos")));
        grpPerfil->S()->setParentLevel(false); // results stay usable under the edit lock
        if (QBoxLayout* l = ColunaGruposResultado(tab2d))
            l->addWidget(grpPerfil);
        auto* v = new QVBoxLayout(grpPerfil);
        grdGrafico = constroiVista(grpPerfil, "grdGrafico");
        auto* linha = new QHBoxLayout;
        btnVePerfil = botao(grpPerfil, "btnVePerfil", kTabela, kDicaTabela, linha);
        btnSurferPerfil = botao(grpPerfil, "btnSurferPerfil", kGrafico, kDicaGrafico, linha);
        linha->addStretch();
        v->addLayout(linha);
        QWidget* w = tab2d->window();
        QObject::connect(btnVePerfil, &QPushButton::clicked, btnVePerfil,
                         corvane::guarded(w, [this] { btnVePerfilClick(); }));
        QObject::connect(btnSurferPerfil, &QPushButton::clicked, btnSurferPerfil,
                         corvane::guarded(w, [this] { btnSurferPerfilClick(); }));
    }
}

TGridZv* TPaginaEstacoesGrafico::constroiVista(QWidget* pai, const char* nome)
{
    auto* g = new TGridZv(pai);
    g->setObjectName(QString::fromLatin1(nome));
    // The stations of the configuration tab's list, one dataset for all views.
    const TPaginaEstacoes* p = paginaCriada<TPaginaEstacoes>();
    if (TGridZv* estacoes = p ? p->grdEstacao : nullptr)
        g->setDataSource(estacoes->DataSource());
    const auto col = [](const char* campo, const char* titulo, bool visivel = true) {
        TGridColumn c;
        c.FieldName = QString::fromLatin1(campo);
        c.Caption = traduz(titulo);
        c.Visible = visivel;
        return c;
    };
    g->setColumns({col(col::ESTACAO::ESTNOME, QT_TRANSLATE_NOOP("Corvane", "Estação")),
                   col(col::ESTACAO::ESTELEMENTO, QT_TRANSLATE_NOOP("Corvane", "Elemento")),
                   col(col::ESTACAO::NONUMERO, QT_TRANSLATE_NOOP("Corvane", "Nó")),
                   col(col::ESTACAO::ESTCOORDENADAX, "Coordenada_X"), col(col::ESTACAO::ESTCOORDENADAY, "Coordenada_Y"),
                   col(col::ESTACAO::ESTNUMERO, QT_TRANSLATE_NOOP("Corvane", "Num."), false)});
    g->setSelectionMode(QAbstractItemView::ExtendedSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (auto* l = qobject_cast<QBoxLayout*>(pai->layout()))
        l->addWidget(g, 1);
    if (corvane::SqlDataset* ds = g->DataSource() ? g->DataSource()->DataSet() : nullptr)
        ds->AddDataLink([this](corvane::DataEvent, int) { atualizaBotoes(); });
    return g;
}

std::optional<TEstacao> TPaginaEstacoesGrafico::estacaoSelecionada(const TGridZv* view) const
{
    corvane::SqlDataset* ds = view && view->DataSource() ? view->DataSource()->DataSet() : nullptr;
    if (!ds || !ds->Active())
        return std::nullopt;
    int primeira = -1;
    for (const QModelIndex& i : view->selectionModel()->selectedRows())
        if (i.row() < ds->RecordCount() && (primeira < 0 || i.row() < primeira))
            primeira = i.row();
    if (primeira < 0)
        return std::nullopt;
    const auto valor = [&](const char* campo) {
        return ds->valueAt(primeira, ds->FieldByName(QString::fromLatin1(campo)).Index());
    };
    const TLinhaEstacao linha{valor(col::ESTACAO::ESTNOME),        valor(col::ESTACAO::ESTELEMENTO),
                              valor(col::ESTACAO::NONUMERO),       valor(col::ESTACAO::ESTCOORDENADAX),
                              valor(col::ESTACAO::ESTCOORDENADAY), valor(col::ESTACAO::ESTNUMERO)};
    return EstacaoDaLinha(linha, GeoreferenciaMalha(janela.IdMalha()));
}

std::vector<std::pair<QString, bool>> TPaginaEstacoesGrafico::linhasEstacoes(const TGridZv* view) const
{
    std::vector<std::pair<QString, bool>> linhas;
    corvane::SqlDataset* ds = view && view->DataSource() ? view->DataSource()->DataSet() : nullptr;
    if (!ds || !ds->Active())
        return linhas;
    const int nome = ds->FieldByName(col::ESTACAO::ESTNOME).Index();
    for (int r = 0; r < ds->RecordCount(); ++r)
        linhas.emplace_back(ds->valueAt(r, nome).toString().trimmed(),
                            view->selectionModel()->isRowSelected(r, QModelIndex()));
    return linhas;
}

int TPaginaEstacoesGrafico::inteiroDoModelo(const char* coluna) const
{
    return janela.tblModelo().FieldByName(QString::fromLatin1(coluna)).AsInteger();
}

EscolhaSerie3D TPaginaEstacoesGrafico::escolhaSerie(const TEscolhaGrafico3D& e) const
{
    return EscolhaSerieGrafico(
        e, UnidadeTempo3D(tempos),
        janela.tblModelo().FieldByName(col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO).AsFloat());
}

void TPaginaEstacoesGrafico::mostraTabela(const TEstacao& estacao,
                                          const std::function<void(const QString&, TEstacaoArray&)>& escreve, int tipo)
{
    TEstacaoArray estacoes{estacao};
    const QString arquivo = ArquivoRascunho(kArquivoResultado);
    {
        const TCursorEspera espera;
        escreve(arquivo, estacoes);
    }
    SaidasResultadoInstaladas()->mostra(arquivo, Format(traduz(textos_resultados_3d::kTituloEstacao), {estacao.nome}),
                                        tipo);
}

void TPaginaEstacoesGrafico::btnVeGrafico3dClick()
{
    const std::optional<TEstacao> estacao = estacaoSelecionada(grdGrafico3D);
    const TEscolhaGrafico3D e = escolhaGrafico();
    Recusa3D(janela, VerificaEstacao3D(estacao.has_value(), e));
    const EscolhaSerie3D serie = escolhaSerie(e);
    const ArgumentosSeries3D args =
        ArgumentosTabelaEstacao3D(inteiroDoModelo(col::MODELOHIDRODINAMICO::MDHINCLUIEFEITOONDAS) == 1);
    mostraTabela(
        *estacao,
        [&](const QString& arquivo, TEstacaoArray& estacoes) {
            fonteSeries().escreve3D(arquivo, estacoes, serie, args);
        },
        TipoTabelaEstacao3D(e.tipo));
}

void TPaginaEstacoesGrafico::btnGrapher3dClick()
{
    const TEscolhaGrafico3D e = escolhaGrafico();
    Recusa3D(janela, VerificaGrafico3D(e, SaidasResultadoInstaladas()->grapherInstalado()));
    const bool perfil = e.tipo == TEscolhaGrafico3D::Tipo::Tempo;
    if (grpPerfil)
        DialogoGrapherPerfil(grpPerfil->window())
            .rgrTipoTempo->setTitle(perfil ? traduz(QT_TRANSLATE_NOOP("Corvane", "Indicação do Tempo"))
                                           : traduz(QT_TRANSLATE_NOOP("Corvane", "Eixo do Tempo")));
    TPedidoGraficoEstacoes p;
    p.is2DH = false;
    p.rgrTempo = perfil;
    p.linhas = linhasEstacoes(grdGrafico3D);
    p.escolha3D = escolhaSerie(e);
    if (series)
        series->grafico(p);
}

void TPaginaEstacoesGrafico::btnVePerfilClick()
{
    const std::optional<TEstacao> estacao = estacaoSelecionada(grdGrafico);
    if (!estacao)
        janela.Recusa(nullptr, traduz(textos_resultados_3d::kSelecioneEstacao));
    const ArgumentosSeriesEstacoes args =
        ArgumentosTabelaEstacao2D(inteiroDoModelo(col::MODELOHIDRODINAMICO::MDHINCLUIEFEITOONDAS) != 0);
    mostraTabela(
        *estacao,
        [&](const QString& arquivo, TEstacaoArray& estacoes) { fonteSeries().escreve2D(arquivo, estacoes, args); },
        kTabelaEstacao2D);
}

TSeriesEstacoes& TPaginaEstacoesGrafico::fonteSeries() const
{
    if (!series)
        throw std::runtime_error("the station series of the results page are not available");
    return *series;
}

void TPaginaEstacoesGrafico::btnSurferPerfilClick()
{
    TPedidoGraficoEstacoes p;
    p.is2DH = true;
    p.linhas = linhasEstacoes(grdGrafico);
    if (series)
        series->grafico(p);
}

void TPaginaEstacoesGrafico::registroAtual()
{
    atualizaBotoes();
}

void TPaginaEstacoesGrafico::campoAlterado(const QString& campo)
{
    if (campo.isEmpty() || campo == QLatin1String(col::MODELOHIDRODINAMICO::MDHESTADOEXECUCAO))
        atualizaBotoes();
}

void TPaginaEstacoesGrafico::bloqueio(bool)
{
    atualizaBotoes();
}

// The station buttons work on a model's results: with stations, when the
// inputs are locked (the model has run), the 2DH ones also in debug.
void TPaginaEstacoesGrafico::atualizaBotoes()
{
    const TGridZv* vista = grdGrafico ? grdGrafico : grdGrafico3D;
    corvane::SqlDataset* ds = vista && vista->DataSource() ? vista->DataSource()->DataSet() : nullptr;
    const bool estacoes = ds && ds->Active() && !ds->IsEmpty();
    const auto& t = janela.tblModelo();
    const bool debug = t.Active() && !t.IsEmpty() &&
                       t.FieldByName(col::MODELOHIDRODINAMICO::MDHESTADOEXECUCAO).AsString() == kEstadoDebug;
    const bool resultados = !janela.Editavel();
    const TAccessLevel perfil = estacoes && (resultados || debug) ? alFull : alReadOnly;
    for (TBitBtnZv* b : {btnVePerfil, btnSurferPerfil, btnGrapher3d})
        if (b)
            b->S()->setInterfaceLevel(perfil);
    if (btnVeGrafico3d)
        btnVeGrafico3d->S()->setInterfaceLevel(estacoes && resultados ? alFull : alReadOnly);
}

std::unique_ptr<TPaginaModelo> CriaPaginaEstacoesGrafico(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaEstacoesGrafico>(janela);
}

void LigaEstacoesGrafico(const std::vector<std::unique_ptr<TPaginaModelo>>& paginas)
{
    auto* estacoes = PaginaDaLista<TPaginaEstacoesGrafico>(paginas);
    auto* r3d = PaginaDaLista<TPaginaResultados3D>(paginas);
    if (estacoes) {
        estacoes->resultados3D = r3d;
        estacoes->tempos = PaginaDaLista<TPaginaTemposResultado>(paginas);
    }
}

TEscolhaGrafico3D TPaginaEstacoesGrafico::escolhaGrafico() const
{
    return resultados3D && resultados3D->rgrTempo ? resultados3D->escolhaGrafico() : TEscolhaGrafico3D{};
}
