// The station and section series of the result page: the station table,
// the two graphs and the exports behind them, with the current model's
// kind, folder and mesh.
#include "ArquivosRascunho.h"
#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DateTimeDays.h"
#include "DialogoGrapherTransp1D.h"
#include "EsperaModelo.h"
#include "GridZv.h"
#include "PaginaEstacoesTransp1D.h"
#include "PaginaResultadosTransp1D.h"
#include "ResultDataSource.h"
#include "SchemaColumns.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "TdmKqz.h"
#include "TfrmModTransporte1D.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QItemSelectionModel>

#include <algorithm>

namespace {

// Every station of the model in the grid's order, and the grid rows the
// user selected (the current row when none is).
struct EstacoesGrade {
    TEstacao1DArray todas;
    std::vector<int> selecionadas;
};

// Rows in selecionadas are positions in todas, since the walk runs from First to Eof in dataset
// order. With an inactive or empty query both lists come back empty, which callers treat as no
// station.
EstacoesGrade estacoesDaGrade(TPaginaEstacoesTransp1D& p)
{
    namespace E = col::ESTACAOSORVEL;
    EstacoesGrade g;
    TADOQueryZv& q = p.sqlEstacao;
    if (!q.Active() || q.IsEmpty())
        return g;
    // The selection first: walking the dataset moves the grid's cursor.
    if (auto* s = p.grdEstacao->selectionModel())
        for (const QModelIndex& i : s->selectedRows())
            g.selecionadas.push_back(i.row());
    // With nothing selected the current row counts as the selection; without a current row the
    // list stays empty.
    if (g.selecionadas.empty() && p.grdEstacao->currentIndex().isValid())
        g.selecionadas.push_back(p.grdEstacao->currentIndex().row());
    // The walk ends at Eof, so the record number is kept here and set again afterwards to put the
    // user back on the same station.
    const int atual = q.RecNo();
    for (q.First(); !q.Eof(); q.Next()) {
        // FindField is used because the query may lack COORDX; a missing or null coordinate is
        // exported as 0, while the other columns are required.
        TField* coordx = q.FindField(QStringLiteral("COORDX"));
        g.todas.push_back({q.FieldByName(QString::fromLatin1(E::EQ1NOME)).AsString().trimmed(),
                           q.FieldByName(QString::fromLatin1(E::EQ1NUMERO)).AsInteger(),
                           q.FieldByName(QString::fromLatin1(E::SE1ID)).AsInteger(),
                           coordx && !coordx->IsNull() ? coordx->AsFloat() : 0.0});
    }
    q.setRecNo(atual);
    // Sorted so that front() is the topmost selected row, whatever the order of the clicks.
    std::sort(g.selecionadas.begin(), g.selecionadas.end());
    // Rows outside todas are dropped, which lets callers index it without a check of their own.
    // With 5 stations, rows 0 to 4 stay.
    std::erase_if(g.selecionadas, [&g](int r) { return r < 0 || r >= static_cast<int>(g.todas.size()); });
    return g;
}

} // namespace

// Gathers what both exports need from the current record, read anew at each call. The altitude
// belongs to the mesh and is queried by its key.
TModeloExporta1D TfrmModTransporte1D::modeloExporta() const
{
    namespace M = col::MODTRANSP1D;
    TModeloExporta1D m;
    m.tipo = tipoModelo;
    m.calcSalinidade = campo(M::MT1TIPOCALCSALINIDADE).AsInteger();
    m.calcTemperatura = campo(M::MT1TIPOCALCTEMPERATURA).AsInteger();
    m.pasta = DiretorioResultados(campo(M::MT1DIRETORIO).AsString());
    m.T90 = campo(M::MT1VALORT90).AsFloat();
    m.altitude = ValorSql(ProjectConnection(), QStringLiteral("SELECT M1DALTITUDE FROM MALHA1D WHERE M1DID = :M1DID"),
                          {{QStringLiteral("M1DID"), IdMalha()}})
                     .toDouble();
    const QDateTime data = dataInicialKelvra();
    // An invalid start date is passed on as 0 days.
    m.dataInicial = data.isValid() ? corvane::daysFromDateTime(data) : 0;
    return m;
}

int TfrmModTransporte1D::ExportaResultadoEstacoes(const QString& arquivo, const TEstacao1DArray& estacoes, bool texto,
                                                  int opcoes)
{
    TCursorEspera espera;
    // The leading :: selects the free function; without it the name would resolve to this member.
    return ::ExportaResultadoEstacoes(modeloExporta(), arquivo, estacoes, texto, opcoes);
}

// Exports the given sections over the times that TemposExportados1D picks from the full list and
// the selected rows. The result is the count returned by the free function of the same name, and a
// notice it leaves is shown once the wait window is closed.
int TfrmModTransporte1D::ExportaSerieSecoes(const QString& arquivo, const QStringList& secoes, bool texto, int opcoes)
{
    TCursorEspera cursor;
    std::vector<double> todos;
    for (int r = 0; r < listaResultados().RecordCount(); ++r)
        todos.push_back(tempoDaLinha(r));
    const std::vector<double> tempos = TemposExportados1D(todos, linhasSelecionadas());
    const std::shared_ptr<TEsperaModelo> espera = EsperaModelo();
    // The step total is one per section and time: 3 sections over 40 times make 120.
    const int passos = static_cast<int>(secoes.size() * static_cast<qsizetype>(tempos.size()));
    // EsperaModelo may give no window; the export then runs without progress and the callback lets
    // it go on to the end.
    if (espera)
        espera->configura(passos);
    // The window is drawn a few times a second, not at each of the
    // sections × times steps: each drawing lets the events run.
    QElapsedTimer relogio;
    relogio.start();
    // pendentes holds the steps since the last drawing, feitos those since the start.
    int pendentes = 0, feitos = 0;
    QString aviso;
    int n = 0;
    try {
        n = ::ExportaSerieSecoes(
            modeloExporta(), arquivo, secoes, tempos, texto, opcoes,
            [&](const QString& t) {
                if (!espera)
                    return true;
                ++pendentes;
                // Steps are handed over in batches: if 12 pass before 50 ms are up, the next
                // drawing reports them together. The last step draws regardless of the clock,
                // otherwise the final batch would never be counted.
                if (++feitos == passos || relogio.elapsed() >= 50) {
                    espera->passo(t, pendentes);
                    pendentes = 0;
                    relogio.restart();
                }
                // False tells the export that the user cancelled; the flag is looked at on each
                // step, including those that draw nothing.
                return !espera->cancelado();
            },
            &aviso);
    } catch (...) {
        // The window is closed on the failure path too, or it would stay open over the error
        // message.
        if (espera)
            espera->fecha();
        throw;
    }
    if (espera)
        espera->fecha();
    if (!aviso.isEmpty())
        mensagem(aviso, mtWarning);
    return n;
}

// Shows one station, the topmost of the selection, by writing its table to the scratch folder and
// opening the result window. A missing page and an empty selection end in the same error.
void TfrmModTransporte1D::btnVePerfilClick()
{
    auto* p = paginaEstacoes();
    const EstacoesGrade g = p ? estacoesDaGrade(*p) : EstacoesGrade{};
    if (g.selecionadas.empty())
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione antes uma estação")));
    const TEstacao1D& e = g.todas[static_cast<std::size_t>(g.selecionadas.front())];
    // The table the result window reads, named exactly as it reads it.
    ExportaResultadoEstacoes(QDir(DiretorioRascunho()).filePath(kArquivoResultado), {e}, false, kOpcoesTabela1D);
    mostraResultado(
        traduz(QT_TRANSLATE_NOOP("Corvane", "Resultado da estação %s")).replace(QStringLiteral("%s"), e.nome),
        tipoModelo == 0 ? 6 : 8);
}

void TfrmModTransporte1D::btnGrapherPerfilClick()
{
    GraficoGrapher(false);
}

void TfrmModTransporte1D::btnVeGraficoSerieSecaoClick()
{
    GraficoGrapher(true);
}

// Created on first use with this form as Qt parent, which deletes it; later calls return the same
// dialog.
TdlgGrapherTransp1D& TfrmModTransporte1D::dlgGrapherPerfil()
{
    if (!dlgGrapher_) {
        dlgGrapher_ = new TdlgGrapherTransp1D(this);
        dlgGrapher_->erro = [this](const QString& t) { mensagem(t, mtError); };
        dlgGrapher_->pergunta = [this](const QString& t) { return pergunta(t); };
    }
    return *dlgGrapher_;
}

// Common path of the two graph buttons: porSecao chooses between section and station series. The
// dialog is filled, its request exported as text, and the file then handed to the graph with the
// row count.
void TfrmModTransporte1D::GraficoGrapher(bool porSecao)
{
    namespace M = col::MODTRANSP1D;
    TdlgGrapherTransp1D& d = dlgGrapherPerfil();
    TdlgGrapherTransp1D::TPreparo preparo;
    preparo.opcoes = {tipoModelo, campo(M::MT1TIPOCALCSALINIDADE).AsInteger(),
                      campo(M::MT1TIPOCALCTEMPERATURA).AsInteger(), false};
    preparo.itens = ItensTipoValorTransp1D(ProjectConnection(), tipoModelo, preparo.opcoes.calcSalinidade,
                                           preparo.opcoes.calcTemperatura);
    const EstacoesGrade g = paginaEstacoes() ? estacoesDaGrade(*paginaEstacoes()) : EstacoesGrade{};
    for (std::size_t i = 0; i < g.todas.size(); ++i) {
        preparo.estacoes << g.todas[i].nome;
        // Matched by grid position and not by name, so a station is marked just when its own row
        // is selected.
        if (std::find(g.selecionadas.begin(), g.selecionadas.end(), static_cast<int>(i)) != g.selecionadas.end())
            preparo.selecionadas << g.todas[i].nome;
    }
    preparo.porSecao = porSecao;
    preparo.arquivo = ArquivoRascunho(porSecao ? kArquivoSeriesSecoes : kArquivoEstacoes1D);
    if (auto* r = paginaResultados()) {
        for (int i = 0; i < r->cmbSecao->count(); ++i)
            preparo.secoes << r->cmbSecao->itemText(i);
        preparo.secaoEscolhida = r->cmbSecao->currentText();
    }
    d.prepara(preparo);
    const bool aceito = executaDialogoGrafico ? executaDialogoGrafico(d) : d.exec() == QDialog::Accepted;
    if (!aceito)
        return;
    // A pending edit is posted once the dialog is accepted, so cancelling leaves the record in
    // edit as it was.
    if (tabela_.State() == dsEdit || tabela_.State() == dsInsert)
        tabela_.Post();
    TPedidoGraficoTransp1D pedido = d.pedido();
    // Connects ahead of the export, so an exception here comes before any data file is written.
    grapher.Connect();
    TCursorEspera espera;
    if (porSecao) {
        pedido.linhas = ExportaSerieSecoes(pedido.arquivo, pedido.nomes, true, d.opcoes());
    } else {
        TEstacao1DArray escolhidas;
        // The dialog answers with names, turned back into stations in the order it gives them. The
        // break adds one station per name, and a name not in the grid adds none.
        for (const QString& n : pedido.nomes)
            for (const TEstacao1D& e : g.todas)
                if (e.nome == n) {
                    escolhidas.push_back(e);
                    break;
                }
        pedido.linhas = ExportaResultadoEstacoes(pedido.arquivo, escolhidas, true, d.opcoes());
    }
    pedido.tempoInicial = campo(M::MT1TEMPOINICIAL).AsFloat();
    GraficoGrapherTransp1D(grapher, pedido);
}
