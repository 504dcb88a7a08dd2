// The result page of the 1D hydrodynamic window: the network of the model's
// mesh, the profile of one time and the series of one station as tables of
// the result window.
#include "ArquivosRascunho.h"
#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DialogosSaida1D.h"
#include "GraficosPradun.h"
#include "MapaPradun.h"
#include "Mesh1D.h"
#include "PaginaResultados1D.h"
#include "ResultDataSource.h"
#include "ResultadosPradun.h"
#include "SchemaColumns.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "TAppSurfer.h"
#include "TMalha1D.h"
#include "TfrmKelvra1D.h"
#include "TfrmResultado.h"

#include <QComboBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QTableView>

namespace {

// The table the result window shows: "result.cds" of the scratch folder,
// named exactly as the window reads it (the file system tells cases apart).
QString ArquivoTabela1D()
{
    return QDir(DiretorioRascunho()).filePath(kArquivoResultado);
}

} // namespace

// Builds the network on first use and again when IdMalha() no longer matches the one held, so
// repeated clicks reuse a loaded mesh. The reference points into malha_: it dies at liberaMalha()
// or at a later call made under another mesh id, so take it afresh in each handler and do not
// store it.
const TMalha1D& TfrmKelvra1D::malha1D()
{
    if (!malha_ || malha_->id() != IdMalha())
        malha_ = std::make_unique<TMalha1D>(IdMalha());
    return *malha_;
}

// Forces the next malha1D() to load the network again, even when the mesh id has not changed. A
// reference obtained earlier from malha1D() is dangling after this call.
void TfrmKelvra1D::liberaMalha()
{
    malha_.reset();
    // The listed sections belonged to that network.
    secoesGrafico_.clear();
}

void TfrmKelvra1D::avisaForaDaRede(const QStringList& nomes)
{
    // An empty list is silent, so the handlers can call this after a read without testing the list
    // first.
    if (nomes.isEmpty())
        return;
    mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "Não pertencem à rede da malha e foram ignorados: %s"))
                 .replace(QStringLiteral("%s"), nomes.join(QStringLiteral(", "))),
             mtWarning);
}

void TfrmKelvra1D::btnVeResultClick()
{
    // The view pointer may be null, and an empty list has no time to read; in both cases the click
    // does nothing.
    if (!vieResultados || fonteResultados_->RecordCount() == 0)
        return;
    // With no current row the index gives -1, which becomes 0: the first time of the list is
    // shown.
    const int linha = std::max(0, vieResultados->currentIndex().row());
    // The time as stored, never its text: the list writes it with the
    // user's separators.
    const double tempo = fonteResultados_->TempoSegundos(linha);
    const QString texto = fonteResultados_->GetValue(linha, 0).toString();
    TCursorEspera espera;
    const TMalha1D& m = malha1D();
    QStringList fora;
    const TSecoesResultado r = LeResultadoEspacial(DiretorioResultados(campo(col::KELVRA1D::PRADUNIRETORIO).AsString()),
                                                   tempo, m.secao(), &fora);
    GravaResultadoSecoes(ArquivoTabela1D(), false, m.secao(), m.massaEspAgua(), m.Local().CteGravidade(), r);
    // Names left out do not stop this table: the warning comes first and the remaining sections
    // are still shown. The handlers for one station or one section stop instead.
    avisaForaDaRede(fora);
    mostraResultado(traduz(QT_TRANSLATE_NOOP("Corvane", "Resultado do tempo %s")).replace(QStringLiteral("%s"), texto),
                    15);
}

void TfrmKelvra1D::btnVePerfilClick()
{
    auto* p = paginaDe<TPaginaResultados1D>();
    const auto e = p ? p->estacaoAtual() : TPaginaResultados1D::TEstacaoAtual{};
    // Station number 0 stands for no selection, so a real station has to carry another number.
    if (e.numero == 0)
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione antes uma estação")));
    TCursorEspera espera;
    const TMalha1D& m = malha1D();
    QStringList fora;
    GravaSerieEstacoes(ArquivoTabela1D(), {{e.nome, e.numero, e.secao}}, false,
                       DiretorioResultados(campo(col::KELVRA1D::PRADUNIRETORIO).AsString()), m.secao(),
                       m.massaEspAgua(), m.Local().CteGravidade(), 0, &fora);
    // Only one station was asked for, so a name in the list means there is nothing to show; the
    // result window is not opened over the table.
    if (!fora.isEmpty())
        return avisaForaDaRede(fora);
    mostraResultado(
        traduz(QT_TRANSLATE_NOOP("Corvane", "Resultado da estação %s")).replace(QStringLiteral("%s"), e.nome), 19);
}

void TfrmKelvra1D::btnGrapherPerfilClick()
{
    auto* p = paginaDe<TPaginaResultados1D>();
    if (!p)
        return;
    QStringList nomes;
    std::vector<TEstacaoSerie1D> todas;
    auto& est = p->sqlEstacao;
    // Read before the loop below, which walks the page's own station query to its end and would
    // lose the selected row.
    const auto atual = p->estacaoAtual();
    for (est.First(); !est.Eof(); est.Next())
        todas.push_back({est.FieldByName(QString::fromLatin1(col::ESTACAOPRADUN::EH1NOME)).AsString().trimmed(),
                         est.FieldByName(QString::fromLatin1(col::ESTACAOPRADUN::EH1NUMERO)).AsInteger(),
                         est.FieldByName(QString::fromLatin1(col::ESTACAOPRADUN::SE1ID)).AsInteger()});
    // Puts the query back on the station the user had selected. With no selection it stays past
    // the last row.
    if (atual.numero)
        est.Locate(QString::fromLatin1(col::ESTACAOPRADUN::EH1NUMERO), {atual.numero});
    for (const auto& e : todas)
        nomes << e.nome;
    // The station selected on the page starts as the chosen one; without a selection the dialog
    // opens with none chosen.
    TdlgGrapherPerfil1D d(nomes, atual.numero ? QStringList{atual.nome} : QStringList{}, secoesDaRede(), secoesGrafico_,
                          false, QDir(DiretorioRascunho()).filePath(kArquivoEstacoes1D), this);
    d.erro = [this](const QString& t) { mensagem(t, mtError); };
    d.pergunta = pergunta;
    if (!executaDialogoGrafico(d))
        return;
    TPedidoGrafico1D pedido = d.pedido();
    std::vector<TEstacaoSerie1D> escolhidas;
    // Turns the chosen names back into stations, in the order of the dialog's list. The break
    // takes the first station when two share a name, and a name that matches none is dropped.
    for (const QString& n : pedido.nomes)
        for (const auto& e : todas)
            if (e.nome == n.trimmed()) {
                escolhidas.push_back(e);
                break;
            }
    // Connected only after the dialog is accepted, so a cancelled dialog never gets as far as
    // Grapher.
    grapher.Connect();
    TCursorEspera espera;
    const TMalha1D& m = malha1D();
    QStringList fora;
    // Whole days from 30 December 1899 to the model's start date: 1 January 1900 gives 2. The time
    // of day is dropped by date().
    const double dataInicial =
        QDate(1899, 12, 30).daysTo(campo(col::KELVRA1D::PRADUNATAINICIALMODELO).AsDateTime().date());
    pedido.linhas = GravaSerieEstacoes(pedido.planilha, escolhidas, true,
                                       DiretorioResultados(campo(col::KELVRA1D::PRADUNIRETORIO).AsString()), m.secao(),
                                       m.massaEspAgua(), m.Local().CteGravidade(), dataInicial, &fora);
    // The names are rebuilt from the stations really written, in the order they were passed to
    // GravaSerieEstacoes, so the graph is not asked for a series that was left out.
    pedido.nomes.clear();
    for (const auto& e : escolhidas)
        if (!fora.contains(e.nome))
            pedido.nomes << e.nome;
    pedido.tempoInicial = campo(col::KELVRA1D::MH1TEMPOINICIAL).AsFloat();
    avisaForaDaRede(fora);
    GraficoGrapher1D(grapher, pedido);
}

void TfrmKelvra1D::btnsurferConcentracaoClick()
{
    if (!vieResultados || fonteResultados_->RecordCount() == 0)
        return;
    // Unlike the Grapher buttons, this one connects before its dialog opens, so a failure to
    // connect shows up before the user fills anything in.
    SurferDoModulo().Connect(true, false);
    // The mesh drawn and gridded over, for this map only.
    const meshview::TMesh1D desenho(1, IdMalha());
    const meshview::TLimites& l = desenho.Limites();
    TdlgSurferMapa1D d(this);
    d.erro = [this](const QString& t) { mensagem(t, mtError); };
    d.pergunta = pergunta;
    // The dialog starts from the extent of the mesh being drawn, which is why the drawing mesh is
    // built before it.
    d.prepara(IdMalha(), l.minx, l.maxx, l.miny, l.maxy);
    if (!executaDialogoMapa(d))
        return;
    TMapa1D mapa = d.mapa();
    // The row is read after the dialog closes; as in the table of one time, no current row means
    // the first.
    const int linha = std::max(0, vieResultados->currentIndex().row());
    const double tempo = fonteResultados_->TempoSegundos(linha);
    const QString texto = fonteResultados_->GetValue(linha, 0).toString();
    TCursorEspera espera;
    const TMalha1D& m = malha1D();
    // Without an open mesh query, or without this mesh in it, the base map and the datum
    // difference stay as the dialog's map request has them.
    if (sqlMalha.Active() && sqlMalha.Locate(QString::fromLatin1(col::MALHA1D::M1DID), {IdMalha()})) {
        const QString nome =
            sqlMalha.FieldByName(QString::fromLatin1(col::MALHA1D::M1DNOMEARQUIVOGRAFICOBASE)).AsString();
        // A blank name leaves the base map file untouched. Otherwise the file is sought in the
        // "Mapas" folder under the study's base directory: base "/est" and name "rio.dxf" give
        // "/est/Mapas/rio.dxf".
        if (!nome.trimmed().isEmpty())
            mapa.arquivoMapaBase = QDir(sqlMalha.FieldByName(QStringLiteral("ESTDIRETORIOBASE")).AsString())
                                       .filePath(QStringLiteral("Mapas/") + nome.trimmed());
        mapa.quadros.diferencaRN = sqlMalha.FieldByName(QString::fromLatin1(col::MALHA1D::M1DDIFERENCARN)).AsFloat();
    }
    QStringList fora;
    const TSecoesResultado r = LeResultadoEspacial(DiretorioResultados(campo(col::KELVRA1D::PRADUNIRETORIO).AsString()),
                                                   tempo, m.secao(), &fora);
    // The warning does not stop the map, which is drawn with the sections that were read.
    avisaForaDaRede(fora);
    MapaSurfer1D(this, m.secao(), m.massaEspAgua(), m.Local().CteGravidade(), r, desenho, DiretorioRascunho(), texto,
                 mapa, [this](const QString& t) { mensagem(t, mtInformation); });
}

// Names come trimmed and in the network's own order, so they compare equal to the trimmed text of
// the section box. The call loads the mesh if it is not held yet.
QStringList TfrmKelvra1D::secoesDaRede()
{
    QStringList nomes;
    const TSecoes& s = malha1D().secao();
    for (int k = 0; k < s.NumSecoes(); ++k)
        nomes << s.nome()[static_cast<std::size_t>(k)].trimmed();
    return nomes;
}

// The selected rows are reduced to one first-to-last range, and every row inside it is used: a
// range of 2 to 4 gives three times. Callers must have checked that vieResultados exists, since it
// is used here without a test.
std::vector<double> TfrmKelvra1D::temposDaSerie() const
{
    std::vector<int> selecionadas;
    for (const QModelIndex& i : vieResultados->selectionModel()->selectedRows())
        selecionadas.push_back(i.row());
    const auto [primeiro, ultimo] = FaixaTempos1D(selecionadas, fonteResultados_->RecordCount());
    std::vector<double> tempos;
    // Both ends are included; a last row below the first gives an empty list.
    for (int i = primeiro; i <= ultimo; ++i)
        tempos.push_back(fonteResultados_->TempoSegundos(i));
    return tempos;
}

void TfrmKelvra1D::btnVeSerieSecaoClick()
{
    auto* p = paginaDe<TPaginaResultados1D>();
    if (!p || !vieResultados)
        return;
    const QString secao = p->cmbSecao->currentText().trimmed();
    if (secao.isEmpty()) {
        // The focus moves before the exception, so the user is already on the box to fill in when
        // the message appears.
        p->cmbSecao->setFocus();
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione uma seção.")));
    }
    const std::vector<double> tempos = temposDaSerie();
    TCursorEspera espera;
    const TMalha1D& m = malha1D();
    QStringList fora;
    GravaSerieSecoes(ArquivoTabela1D(), false, {secao}, tempos,
                     DiretorioResultados(campo(col::KELVRA1D::PRADUNIRETORIO).AsString()), m.secao(), m.massaEspAgua(),
                     m.Local().CteGravidade(), 0, &fora);
    // As with one station, the only section asked for is not in the network, so there is no table
    // to show.
    if (!fora.isEmpty())
        return avisaForaDaRede(fora);
    mostraResultado(
        traduz(QT_TRANSLATE_NOOP("Corvane", "Resultado da série da seção %s.")).replace(QStringLiteral("%s"), secao),
        19);
}

void TfrmKelvra1D::btnVeGraficoSerieSecaoClick()
{
    auto* p = paginaDe<TPaginaResultados1D>();
    if (!p || !vieResultados || fonteResultados_->RecordCount() == 0)
        return;
    // The section named on the page joins the list kept from the last graph.
    const QString atual = p->cmbSecao->currentText().trimmed();
    // The test keeps a section from being listed twice when the same one is graphed again.
    if (!atual.isEmpty() && !secoesGrafico_.contains(atual))
        secoesGrafico_ << atual;
    QStringList estacoes;
    for (p->sqlEstacao.First(); !p->sqlEstacao.Eof(); p->sqlEstacao.Next())
        estacoes << p->sqlEstacao.FieldByName(QString::fromLatin1(col::ESTACAOPRADUN::EH1NOME)).AsString().trimmed();
    TdlgGrapherPerfil1D d(estacoes, {}, secoesDaRede(), secoesGrafico_, true,
                          QDir(DiretorioRascunho()).filePath(kArquivoEstacoes1D), this);
    d.erro = [this](const QString& t) { mensagem(t, mtError); };
    d.pergunta = pergunta;
    const bool aceito = executaDialogoGrafico(d);
    // Taken before the test of the answer, so the sections picked in the dialog are kept for the
    // next graph even when the user cancels.
    secoesGrafico_ = TdlgGrapherPerfil1D::nomes(d.grdsecaoSel);
    if (!aceito)
        return;
    TPedidoGrafico1D pedido = d.pedido();
    pedido.porSecao = true;
    const std::vector<double> tempos = temposDaSerie();
    grapher.Connect();
    TCursorEspera espera;
    const TMalha1D& m = malha1D();
    QStringList fora;
    const double dataInicial =
        QDate(1899, 12, 30).daysTo(campo(col::KELVRA1D::PRADUNATAINICIALMODELO).AsDateTime().date());
    pedido.linhas = 1 + GravaSerieSecoes(pedido.planilha, true, pedido.nomes, tempos,
                                         DiretorioResultados(campo(col::KELVRA1D::PRADUNIRETORIO).AsString()),
                                         m.secao(), m.massaEspAgua(), m.Local().CteGravidade(), dataInicial, &fora);
    // The graph must name only series present in the sheet, so each section left out is removed
    // from the request before it is drawn.
    for (const QString& f : fora)
        pedido.nomes.removeAll(f);
    pedido.tempoInicial = campo(col::KELVRA1D::MH1TEMPOINICIAL).AsFloat();
    avisaForaDaRede(fora);
    GraficoGrapher1D(grapher, pedido);
}
