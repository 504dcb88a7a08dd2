// The actions of the boundaries page: imports, exports, appended values,
// the node dialogs' updates and the dead-node walk.
#include "Aguarde.h"
#include "DelphiFormat.h"
#include "DialogosFronteira.h"
#include "ExportaFronteira.h"
#include "FiltroGradeDialogo.h"
#include "GridZv.h"
#include "MessageDlg.h"
#include "PaginaFronteira.h"
#include "SchemaColumns.h"
#include "TextFileLines.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMenu>

#include <cmath>

namespace {

// Returns the path from the test or caller hook when one is set, so no dialog opens; otherwise
// asks the user. A cancelled dialog yields an empty string, which the callers take as "do
// nothing".
QString escolhe(const std::function<QString()>& gancho, bool salvar)
{
    if (gancho)
        return gancho();
    return salvar ? QFileDialog::getSaveFileName(nullptr) : QFileDialog::getOpenFileName(nullptr);
}

} // namespace

// An error hides a warning of the same result; a result with neither stays silent, so a successful
// import shows no message.
void TPaginaFronteira::mostra(const TResultadoImportacao& r)
{
    if (!r.erro.isEmpty())
        corvane::showMessageBox(nullptr, mtError, r.erro);
    else if (!r.aviso.isEmpty())
        corvane::showMessageBox(nullptr, mtWarning, r.aviso);
}

// Node numbers of the rows that pass the filter, for updates that must touch only what the grid
// shows. nullopt means "no filter, no restriction" and differs from an empty vector, which means
// the filter leaves no row.
std::optional<std::vector<int>> TPaginaFronteira::visiveis(TADOQueryZv& ds, const TFiltroGrade& f) const
{
    if (f.vazio())
        return std::nullopt;
    // The dataset's address tells which list is being read; only the land list has the computed TV
    // column.
    const bool terra = &ds == &sqlCondFronteiraTerra;
    return ChavesVisiveis(ds, f, col::NO::NONUMERO, [&ds, terra, this](int linha, const QString& coluna) {
        if (!terra || coluna.compare(QLatin1String("TV"), Qt::CaseInsensitive) != 0)
            return QVariant();
        // Reads the field from row `linha` by index, not from the current record, so the TV text
        // belongs to the row under test wherever the cursor stands.
        const auto v = [&](const char* campo) {
            for (int i = 0; i < ds.FieldCount(); ++i)
                if (ds.Fields(i).FieldName().compare(QLatin1String(campo), Qt::CaseInsensitive) == 0)
                    return ds.valueAt(linha, i);
            return QVariant();
        };
        // TV is not stored: it is built from the row's value count field, node type and flow
        // together with the model's land boundary type, so a change of that type can change which
        // rows pass.
        return QVariant(
            TextoTV(v("NUMVAL").toInt(),
                    janela.tblModelo().FieldByName(col::MODELOHIDRODINAMICO::MDHTIPOFRONTEIRATERRA).AsString(),
                    v(col::CONDICOESFRONTEIRA::CFRTIPONO).toString(), v(col::CONDICOESFRONTEIRA::CFRVAZAO).toDouble()));
    });
}

// Needs the grid's popup menu to exist already; without one neither the menu item nor the
// row-hiding connections are made.
void TPaginaFronteira::adicionaFiltro(TGridZv* g, bool terra)
{
    QMenu* menu = g->popupMenu();
    if (!menu)
        return;
    QAction* a = menu->addAction(QCoreApplication::translate("Corvane", "&Filtro..."));
    a->setObjectName(QStringLiteral("popFiltroGrade"));
    QObject::connect(a, &QAction::triggered, g, [this, terra] { filtraGrade(terra); });
    // Rows a TV criterion leaves out are hidden in the view (TV is the page's own column).
    if (terra) {
        // Hidden rows are view state tied to row positions. After a reset or a re-sort the same
        // position can hold another node, so the hiding is worked out again on both signals.
        QObject::connect(g->dataModel(), &QAbstractItemModel::modelReset, g, [this] { mostraLinhasTV(); });
        QObject::connect(g->dataModel(), &QAbstractItemModel::layoutChanged, g, [this] { mostraLinhasTV(); });
    }
}

// Edits one list's filter and applies it at once. The active filter changes only after the dialog
// is accepted and the new criteria prove usable.
void TPaginaFronteira::filtraGrade(bool terra)
{
    TGridZv* g = terra ? grdFronteiraTerra : grdFronteiraAberta;
    TColunasFiltro colunas;
    // NUMVAL is offered under the name TV, the key that visiveis and mostraLinhasTV answer with
    // the computed text. Columns starting with TEMPO are left out of the choice.
    for (const TGridColumn& c : g->Columns())
        if (c.FieldName.compare(QLatin1String("NUMVAL"), Qt::CaseInsensitive) == 0)
            colunas.emplace_back(QStringLiteral("TV"), QStringLiteral("TV"));
        else if (!c.FieldName.startsWith(QLatin1String("TEMPO")))
            colunas.emplace_back(c.FieldName, c.Caption);
    TFiltroGrade& f = terra ? filtroTerra : filtroAberto;
    try {
        // The dialog works on a copy, so cancelling or a refused criterion leaves the current
        // filter as it was.
        TFiltroGrade novo = f;
        if (!EditaFiltroGrade(g, colunas, novo, preparaFiltro))
            return;
        // Called only for its exception: it must run before the assignment, or a bad criterion
        // would become the active filter and fail again at each later use.
        novo.expressao(); // refuses a criterion the dataset cannot take
        f = novo;
        aplicaFiltros();
    } catch (const std::exception& e) {
        corvane::showMessageBox(nullptr, mtError, QString::fromUtf8(e.what()));
    }
}

// Hides the land rows that a filter using TV rejects. Without a TV criterion it shows each row
// again, which clears what an earlier TV filter had hidden.
void TPaginaFronteira::mostraLinhasTV()
{
    if (!grdFronteiraTerra)
        return;
    const corvane::SqlDataset& ds = sqlCondFronteiraTerra;
    const bool tv = filtroTerra.usaColuna(QStringLiteral("TV"));
    const int n = ds.Active() ? ds.RecordCount() : 0;
    for (int r = 0; r < n; ++r) {
        bool mostra = true;
        // The whole filter is evaluated here, stored columns included, because aplicaFiltros
        // switches the dataset's own filter off as soon as TV is used. With NONUMERO and TV
        // criteria together, both are decided in this call.
        if (tv)
            mostra = filtroTerra.aceita([&](const QString& coluna) {
                if (coluna.compare(QLatin1String("TV"), Qt::CaseInsensitive) == 0)
                    return QVariant(TextoTVDaLinha(r));
                for (int i = 0; i < ds.FieldCount(); ++i)
                    if (ds.Fields(i).FieldName().compare(coluna, Qt::CaseInsensitive) == 0)
                        return ds.valueAt(r, i);
                return QVariant();
            });
        grdFronteiraTerra->setRowHidden(r, !mostra);
    }
}

void TPaginaFronteira::aplicaFiltros()
{
    // The datasets filter by the stored columns; TV is the page's own.
    for (auto [ds, f] :
         {std::pair{&SQlCondFronteiraAberta, &filtroAberto}, std::pair{&sqlCondFronteiraTerra, &filtroTerra}}) {
        // True when the dataset can do the filtering itself. A filter on NONUMERO alone becomes
        // its expression; one that also names TV, or an empty one, gives an empty expression and
        // Filtered off.
        const bool proprio = !f->vazio() && !f->usaColuna(QStringLiteral("TV"));
        ds->setFilter(proprio ? f->expressao() : QString());
        ds->setFiltered(proprio);
    }
    // Comes last because it hides by row position, and the positions are settled only once the
    // datasets have their filters.
    mostraLinhasTV();
}

QWidget* TPaginaFronteira::MostraNos(const std::vector<int>& nos, bool terra)
{
    // "_Todos" sorts last (contour type "TT"): the lists then hold the nodes
    // of every contour.
    if (sqlContorno.Active() && !sqlContorno.IsEmpty())
        sqlContorno.Last();
    (terra ? filtroTerra : filtroAberto) = TFiltroGrade::lista(col::NO::NONUMERO, nos);
    // The list filter just set replaces whatever the user had on that side; the other side's
    // filter stays and is merely applied again.
    aplicaFiltros();
    bokContorno->setCurrentWidget(terra ? tabFronteiraTerra : tabFronteiraAberta);
    return terra ? grdFronteiraTerra : grdFronteiraAberta;
}

// Once a file has been read, the list is reloaded and the model's check invalidated even if the
// import reported an error.
void TPaginaFronteira::btnImportaCondAbertaClick()
{
    QStringList linhas;
    const QString arquivo = escolhe(arquivoParaLer, false);
    if (arquivo.isEmpty() || !readUserTextLines(arquivo, linhas))
        return;
    mostra(ImportaCondicoesAbertas(janela.IdModelo(), linhas));
    SQlCondFronteiraAberta.Requery();
    janela.InvalidaVerificacao();
}

void TPaginaFronteira::btnImportarFronteiraAbertaClick()
{
    QStringList linhas;
    const QString arquivo = escolhe(arquivoParaLer, false);
    if (arquivo.isEmpty() || !readUserTextLines(arquivo, linhas))
        return;
    // The wait window: one step per line, one for the node list, one for the deletion.
    TfrmAguarde* aguarde = TfrmAguarde::Configura(int(linhas.size()) + 2, false);
    const auto passo = [aguarde] { aguarde->passo(QString(), 1); };
    // With a single series the node list depends on the first open-boundary node, so both are
    // passed on; btnExportaFronteiraAbertaClick uses the same pair.
    const std::vector<int> nos = NosElevacaoAberta(janela.IdModelo(), serieUnica(), PrimeiroNoContornoAberto);
    // These two calls use up the 2 added to the line count; the import gets `passo` for the rest.
    // A file of 100 lines thus has 102 steps, 2 counted here.
    passo();
    passo();
    const TResultadoImportacao r = ImportaElevacoesAbertas(janela.IdModelo(), janela.IdMalha(), nos, linhas, passo);
    // Hidden before the result is shown, so the wait window does not stay up behind or over the
    // message box.
    aguarde->hide();
    mostra(r);
    janela.InvalidaVerificacao();
    sqlElevacaoFronteira.Requery();
}

// Only reads the series, so unlike the imports it neither reloads a list nor invalidates the
// check. A cancelled dialog writes nothing.
void TPaginaFronteira::btnExportaFronteiraAbertaClick()
{
    const QString arquivo = escolhe(arquivoParaGravar, true);
    if (!arquivo.isEmpty())
        GravaExportacao(arquivo, TextoExportacao(SeriesAbertas(janela.IdModelo(), janela.IdMalha(), serieUnica(),
                                                               PrimeiroNoContornoAberto)));
}

void TPaginaFronteira::btnImportaCondTerraClick()
{
    QStringList linhas;
    const QString arquivo = escolhe(arquivoParaLer, false);
    if (arquivo.isEmpty() || !readUserTextLines(arquivo, linhas))
        return;
    mostra(ImportaCondicoesTerra(janela.IdModelo(), linhas));
    sqlCondFronteiraTerra.Requery();
    janela.InvalidaVerificacao();
}

// Clipboard counterpart of btnImportaCondTerraClick: the lines go through the same importer, so
// both sources must have the same layout.
void TPaginaFronteira::colaCondicoesTerra()
{
    mostra(ImportaCondicoesTerra(janela.IdModelo(), LinhasAreaTransferenciaTexto()));
    sqlCondFronteiraTerra.Requery();
    janela.InvalidaVerificacao();
}

void TPaginaFronteira::btnImportarFronteiraTerraClick()
{
    QStringList linhas;
    const QString arquivo = escolhe(arquivoParaLer, false);
    if (arquivo.isEmpty() || !readUserTextLines(arquivo, linhas))
        return;
    mostra(ImportaSeriesTerra(janela.IdModelo(), janela.IdMalha(), linhas));
    // The land rows are reloaded as well as the values, since they carry NUMVAL, one of the inputs
    // of the TV text.
    sqlCondFronteiraTerra.Requery();
    sqlValorFronteira.Requery();
    janela.InvalidaVerificacao();
}

void TPaginaFronteira::btnExportaFrontTerraVariavelClick()
{
    const QString arquivo = escolhe(arquivoParaGravar, true);
    if (!arquivo.isEmpty())
        GravaExportacao(arquivo, TextoExportacao(SeriesTerra(janela.IdModelo())));
}

// Starts a new elevation row with its keys and time step filled in and leaves it unposted, with
// the focus in the grid for the user to type the value.
void TPaginaFronteira::btnInsereElevacaoFronteiraAbertaClick()
{
    // An empty open list stops the insertion only when each node has its own series; a single
    // series hangs on the first open node and needs no current row.
    if (SQlCondFronteiraAberta.IsEmpty() && !serieUnica())
        return;
    // Counted before Append, so that the new row is not part of the number the step is derived
    // from.
    const int passo = PassoNovo(sqlElevacaoFronteira.RecordCount());
    // The current row's node is read only if there is one; on an empty list the first open node
    // stands in for it.
    const int no = NoDaNovaElevacao(serieUnica(), PrimeiroNoContornoAberto,
                                    SQlCondFronteiraAberta.IsEmpty()
                                        ? PrimeiroNoContornoAberto
                                        : SQlCondFronteiraAberta.FieldByName(col::NO::NONUMERO).AsInteger());
    janela.PermiteInserir();
    sqlElevacaoFronteira.Append();
    sqlElevacaoFronteira.FieldByName(col::MODELOHIDRODINAMICO::MDHID).setValue(janela.IdModelo());
    sqlElevacaoFronteira.FieldByName(col::NO::MALID).setValue(janela.IdMalha());
    sqlElevacaoFronteira.FieldByName(col::NO::NONUMERO).setValue(no);
    sqlElevacaoFronteira.FieldByName(QStringLiteral("EFRPASSOTEMPO")).setValue(passo);
    if (grdElevacaoFronteiraAberta)
        grdElevacaoFronteiraAberta->setFocus();
}

// Land values belong to the current land row, whose node number is copied into the new one; with
// no land row there is nothing to attach a value to. As with the elevations, the row is left
// unposted.
void TPaginaFronteira::btnInsereValorFronteiraTerraClick()
{
    if (sqlCondFronteiraTerra.IsEmpty())
        return;
    const int passo = PassoNovo(sqlValorFronteira.RecordCount());
    janela.PermiteInserir();
    sqlValorFronteira.Append();
    sqlValorFronteira.FieldByName(col::MODELOHIDRODINAMICO::MDHID).setValue(janela.IdModelo());
    sqlValorFronteira.FieldByName(col::NO::MALID).setValue(janela.IdMalha());
    sqlValorFronteira.FieldByName(col::NO::NONUMERO)
        .setValue(sqlCondFronteiraTerra.FieldByName(col::NO::NONUMERO).AsInteger());
    sqlValorFronteira.FieldByName(QStringLiteral("VFRPASSOTEMPO")).setValue(passo);
    if (grdVazaoFronteiraTerra)
        grdVazaoFronteiraTerra->setFocus();
}

// Applies the dialog's values within the current contour, limited to the filtered rows when a
// filter is set. False means nothing was applied, and then the list and the check are left alone.
// Exceptions pass to the caller.
bool TPaginaFronteira::aplicaNoAberto(const TEdicaoNoAberto& e)
{
    if (!AplicaNoAberto(janela.IdModelo(), conid(), e, visiveis(SQlCondFronteiraAberta, filtroAberto)))
        return false;
    janela.InvalidaVerificacao();
    SQlCondFronteiraAberta.Requery();
    return true;
}

// Land counterpart of aplicaNoAberto. Here the visible rows may also depend on TV, which visiveis
// computes, so rows hidden only in the view are left out of the update too.
bool TPaginaFronteira::aplicaNoTerra(const TEdicaoNoTerra& e)
{
    if (!AplicaNoTerra(janela.IdModelo(), conid(), e, visiveis(sqlCondFronteiraTerra, filtroTerra)))
        return false;
    janela.InvalidaVerificacao();
    sqlCondFronteiraTerra.Requery();
    return true;
}

// Returns the number reported by the walk. The land list is reloaded and the check invalidated
// whatever that number is.
int TPaginaFronteira::calculaNosMortos(double limiarGraus, bool marcaAfluxo)
{
    const int n = CalculaNosMortos(janela.IdModelo(), janela.IdMalha(), malha_, limiarGraus, marcaAfluxo);
    sqlCondFronteiraTerra.Requery();
    janela.InvalidaVerificacao();
    return n;
}

namespace {

// Keeps null apart from zero: a null field gives nullopt, a stored 0 gives 0.0, so the dialog can
// tell "no value" from a real zero.
std::optional<double> real(TADOQueryZv& ds, const char* campo)
{
    const QVariant v = ds.FieldByName(QString::fromLatin1(campo)).Value();
    return v.isNull() ? std::nullopt : std::optional(v.toDouble());
}

// Shifts the stored code by one for the dialog's item number: code 0 becomes item 1, code 2
// becomes item 3.
int item(TADOQueryZv& ds, const char* campo)
{
    return ds.FieldByName(QString::fromLatin1(campo)).AsInteger() + 1;
}

} // namespace

void TPaginaFronteira::btnEditaFronteiraAbertaClick()
{
    // Filled from the row only when the grid shows exactly one.
    const auto nos = visiveis(SQlCondFronteiraAberta, filtroAberto);
    // Stays empty when the grid shows no row or several, so that one node's values are not offered
    // as if they were common to all.
    std::optional<TEdicaoNoAberto> linha;
    const int n = nos ? static_cast<int>(nos->size()) : SQlCondFronteiraAberta.RecordCount();
    // With a filter the cursor must be moved to the one visible node first: under a TV filter the
    // dataset still holds the hidden rows and may stand on one of them. Without a filter a single
    // record is already the current one.
    if (n == 1 && (!nos || SQlCondFronteiraAberta.Locate(col::CONDICOESFRONTEIRA::NONUMERO, {nos->front()})))
        linha = TEdicaoNoAberto{real(SQlCondFronteiraAberta, col::CONDICOESFRONTEIRA::CFRDEFASAGEM),
                                real(SQlCondFronteiraAberta, col::CONDICOESFRONTEIRA::CFRELEVACAOBASE),
                                real(SQlCondFronteiraAberta, col::CONDICOESFRONTEIRA::CFRANGNORMALX),
                                real(SQlCondFronteiraAberta, col::CONDICOESFRONTEIRA::CFRTEMPORADIACAO),
                                item(SQlCondFronteiraAberta, col::CONDICOESFRONTEIRA::CFRTIPONOABERTO)};
    // Accepting applies the edit to each visible row of the contour, not just to the row the
    // dialog was filled from; a cancelled dialog returns nothing.
    if (const auto e = DialogoNoAberto(grdFronteiraAberta, linha)) {
        try {
            aplicaNoAberto(*e);
        } catch (const std::exception&) {
            corvane::showMessageBox(
                nullptr, mtError,
                QCoreApplication::translate("Corvane", "Erro ocorrido na atualização da base de dados."));
        }
    }
}

// Same scheme as the open nodes: values are loaded only for a single visible row, and the accepted
// edit goes to all visible ones through aplicaNoTerra.
void TPaginaFronteira::btnEditaNoTerraClick()
{
    const auto nos = visiveis(sqlCondFronteiraTerra, filtroTerra);
    std::optional<TEdicaoNoTerra> linha;
    const int n = nos ? static_cast<int>(nos->size()) : sqlCondFronteiraTerra.RecordCount();
    // `nos` can hold one node while the dataset holds many, as with a TV filter, hence the Locate
    // before the fields are read.
    if (n == 1 && (!nos || sqlCondFronteiraTerra.Locate(col::CONDICOESFRONTEIRA::NONUMERO, {nos->front()})))
        linha = TEdicaoNoTerra{real(sqlCondFronteiraTerra, col::CONDICOESFRONTEIRA::CFRVAZAO),
                               real(sqlCondFronteiraTerra, col::CONDICOESFRONTEIRA::CFRCOTAALAGAMENTO),
                               real(sqlCondFronteiraTerra, col::CONDICOESFRONTEIRA::CFRDECLIVIDADE),
                               real(sqlCondFronteiraTerra, col::CONDICOESFRONTEIRA::CFRANGNORMALX),
                               false,
                               item(sqlCondFronteiraTerra, col::CONDICOESFRONTEIRA::CFRTIPONO)};
    // The type choices and the value's caption depend on the model's boundary condition, so they
    // are fetched at each opening and not kept.
    const TTextosValoresTerra textos =
        AjustaTipoValoresTerra(janela.tblModelo().FieldByName(col::MODELOHIDRODINAMICO::MDHCONDICAOLIMITE).AsString());
    if (const auto e = DialogoNoTerra(grdFronteiraTerra, linha, textos.tipos, textos.legenda))
        aplicaNoTerra(*e);
}

void TPaginaFronteira::btnCalculaPontoMortoClick()
{
    // The limit starts at 120 degrees at each opening, while marcaAfluxo is a member and keeps the
    // last choice.
    double limiar = 120;
    if (DialogoNoMorto(grdFronteiraTerra, limiar, marcaAfluxo))
        calculaNosMortos(limiar, marcaAfluxo);
}

bool TPaginaFronteira::buscaNoAberto(double numero)
{
    // The search box delivers a double; it is rounded to the nearest whole node number, so 12.6
    // looks for node 13.
    const int n = static_cast<int>(std::lround(numero));
    if (!SQlCondFronteiraAberta.Locate(col::NO::NONUMERO, {n})) {
        corvane::showMessageBox(
            nullptr, mtInformation,
            Format(QCoreApplication::translate("Corvane", "O nó %d não faz parte da fronteira aberta."), {n}));
        return false;
    }
    if (grdFronteiraAberta)
        grdFronteiraAberta->setFocus();
    return true;
}

// Looks the node up in the database first, because the land list holds only the rows of the
// selected contour and a node missing there may belong to another one.
bool TPaginaFronteira::buscaNoTerra(double numero)
{
    const int n = static_cast<int>(std::lround(numero));
    // Any boundary type other than AG counts as land. A row whose type is null does not match
    // either, since SQL comparison with null is not true.
    TADOQueryZv q(&janela.conexao(), QStringLiteral("SELECT CONID FROM CONDICOESFRONTEIRA WHERE MDHID=:MDHID AND "
                                                    "NONUMERO=:NO AND CFRTIPOFRONTEIRA<>'AG'"));
    q.SetParam(QStringLiteral("MDHID"), janela.IdModelo(), ftInteger);
    q.SetParam(QStringLiteral("NO"), n, ftInteger);
    q.Open();
    if (q.Eof()) {
        corvane::showMessageBox(
            nullptr, mtInformation,
            Format(QCoreApplication::translate("Corvane", "O nó %d não faz parte da fronteira de terra."), {n}));
        return false;
    }
    // The contour must change before the node is located, so that the land list holds the node's
    // row by then. If the contour is already the right one, the list is not moved.
    if (const int c = q.Fields(0).AsInteger(); c != conid())
        sqlContorno.Locate(col::CONTORNO::CONID, {c});
    sqlCondFronteiraTerra.Locate(col::NO::NONUMERO, {n});
    if (grdFronteiraTerra)
        grdFronteiraTerra->setFocus();
    return true;
}
