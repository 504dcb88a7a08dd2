/*
 * Ties the current model's wind row, its stations and nodes and their time series to the controls
 * of a `TfraVento`, and keeps tabs and button access in step with the data. The datasets form a
 * tree: `sqlVento` hangs on the model, the uniform series, the stations and the nodes hang on
 * `sqlVento`, and the other two series hang on the stations and nodes. Dataset events drive the
 * button rules, while the frame's operations come back through its `envolve` hook. The series take
 * their times from the model's start and the wind row's intervals, so `parametrosTempo` has to run
 * before they are opened or reread. A map request goes through a dialog for its time and settings
 * before any wind data is fetched.
 */
#include "PaginaVento.h"

#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DataPrograma.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "DialogZv.h"
#include "EditNum.h"
#include "GridZv.h"
#include "GuardedAction.h"
#include "JetSql.h"
#include "LanguageChoice.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "RosaVentos.h"
#include "SchemaColumns.h"
#include "ShellState.h"
#include "TemposModelo.h"
#include "VentoHidro.h"
#include "dlgMapaDadosMet.h"

#include <QDateTimeEdit>
#include <QLabel>

#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// Columns a dataset lacks are skipped, so one list can serve several datasets: `formatos` hands
// the columns of all three series to each of them.
void formata(corvane::SqlDataset& ds, std::initializer_list<const char*> campos, const QString& formato)
{
    for (const char* c : campos)
        if (TField* f = ds.FindField(QString::fromLatin1(c)))
            f->setDisplayFormat(formato);
}

// Reads a list again when it is open and not being edited.
void reabre(corvane::SqlDataset& ds)
{
    // Close and Open run the query with the parameters it holds now, so callers set new parameters
    // first. A closed list stays closed, and a row being inserted or edited is not disturbed.
    if (ds.Active() && ds.State() == dsBrowse) {
        ds.Close();
        ds.Open();
    }
}

} // namespace

// Members are initialised in the order the class declares them, not in the order written here.
// Each parent must therefore be declared before the datasets `subDetalhe` builds on it: `sqlVento`
// before stations and nodes, and those before their series.
TPaginaVento::TPaginaVento(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlVento(detalhe(QStringLiteral("SELECT * FROM VENTO WHERE MDHID = :MDHID"), InvalidaQuando::PostEDelete)),
      sqlModoVarMet(detalhe(SqlModoVarMet(), InvalidaQuando::Nunca)),
      tblVentoVariavelTempo(subDetalhe(sqlVento, SqlVentoVariavelTempo(), InvalidaQuando::PostEDelete)),
      sqlEstacaoVento(subDetalhe(sqlVento, QStringLiteral("SELECT * FROM ESTACAOVENTO WHERE VENID = :VENID"),
                                 InvalidaQuando::PostEDelete)),
      sqlVentoVarTempoEstacao(subDetalhe(sqlEstacaoVento, SqlVentoVarTempoEstacao(), InvalidaQuando::PostEDelete)),
      sqlEstacaoVentoEsp(subDetalhe(sqlVento, SqlEstacaoVentoEsp(), InvalidaQuando::PostEDelete)),
      sqlVentoVarTempoNoEsp(subDetalhe(sqlEstacaoVentoEsp, SqlVentoVarTempoNoEsp(), InvalidaQuando::PostEDelete))
{
    // The meteorological tab's page control holds the fluxes' tabs too: the
    // first of the two pages places it.
    bokVariaveisMeteorologicas = ColocaNaAba(abasDe("tabVariaveisMeteorologicas"));
    tabVento = aba("tabVento");
    bokVariaveisMeteorologicas->setCurrentWidget(tabVento);
    auto* lay = new QVBoxLayout(tabVento);
    fraVento = new TfraVento(tabVento);
    lay->addWidget(fraVento);
    // The sources are matched by position: wind row, uniform series, stations, station series,
    // nodes, node series, choice list. Swapping two of them would bind a grid to the wrong data.
    fraVento->liga({fonte(fraVento, sqlVento), fonte(fraVento, tblVentoVariavelTempo), fonte(fraVento, sqlEstacaoVento),
                    fonte(fraVento, sqlVentoVarTempoEstacao), fonte(fraVento, sqlEstacaoVentoEsp),
                    fonte(fraVento, sqlVentoVarTempoNoEsp), fonte(fraVento, sqlModoVarMet)});
    // The node columns offer the mesh's nodes; the node checks still run at the post.
    listaNos(fraVento->grdEstacaoVentoPermEsp, 0, nosMalha());
    listaNos(fraVento->grdEstacaoVentoVarEsp, 0, nosMalha());
    // Both calls need the finished frame: the data links set here run rules that touch its buttons
    // and tabs, and `ligaOperacoes` assigns its hooks.
    ligaDatasets();
    ligaOperacoes();
}

void TPaginaVento::ligaDatasets()
{
    TJanelaModelo* j = &janela;
    sqlVento.setIdField(QStringLiteral("VENID"));
    sqlEstacaoVento.setIdField(QStringLiteral("EVHID"));
    sqlEstacaoVentoEsp.setIdField(QStringLiteral("EVEID"));
    for (TADOQueryZv* ds : {&tblVentoVariavelTempo, &sqlEstacaoVento, &sqlVentoVarTempoEstacao, &sqlEstacaoVentoEsp,
                            &sqlVentoVarTempoNoEsp})
        ds->BeforeInsert = [j](corvane::SqlDataset& d) { j->BeforeInsert(d); };
    for (TADOQueryZv* ds : {&tblVentoVariavelTempo, &sqlVentoVarTempoEstacao, &sqlVentoVarTempoNoEsp})
        recalculaAposGravar(*ds);
    // `sqlVento` selects by MDHID, so a new row must carry the current model's key or it would not
    // come back at the next read.
    sqlVento.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ds.FieldByName(col::MODELOHIDRODINAMICO::MDHID).setValue(janela.IdModelo());
        ValoresNovoVento(ds);
    };
    // Both refusals leave by an exception, which stops the post: the text from `ChecaNoVento`
    // travels in the exception, while a duplicate node is announced here first and then aborted.
    sqlEstacaoVentoEsp.BeforePost = [this](corvane::SqlDataset& ds) {
        const QVariant no = ds.FieldByName(col::NO::NONUMERO).Value();
        const QString recusa = ChecaNoVento(no, totalNos());
        if (!recusa.isEmpty())
            throw corvane::ComponentError(recusa);
        // With no node number there is nothing to compare or to tie to a mesh, so such a row skips
        // the rest.
        if (no.isNull())
            return;
        // Node numbers are looked up within one mesh, as `totalNos` does, so the row needs the
        // mesh key beside the number.
        ds.FieldByName(col::NO::MALID).setValue(janela.IdMalha());
        // A node the wind row lists already: said plainly, the edit stays.
        const QVariant eveid = ds.FieldByName(col::ESTACAOVENTONOESP::EVEID).Value();
        // ?3 is the row's own key, left out of the count so that a row does not collide with
        // itself. Say row 8 of a wind holds node 120: posting row 8 again counts 0 and passes,
        // while a row with a null key and node 120 counts 1 and is refused.
        if (ValorVinculado(QStringLiteral("SELECT COUNT(*) FROM ESTACAOVENTONOESP WHERE VENID=?1 AND NONUMERO=?2 "
                                          "AND (?3 IS NULL OR EVEID<>?3)"),
                           {ds.FieldByName(col::ESTACAOVENTONOESP::VENID).Value(), no, eveid})
                .toInt() > 0) {
            erro(traduz(QT_TRANSLATE_NOOP("Corvane", "Este nó já foi inserido.")));
            throw corvane::EAbort();
        }
    };
    const auto aposAbrir = [this](corvane::SqlDataset&) { formatos(); };
    for (TADOQueryZv* ds : {&sqlVento, &tblVentoVariavelTempo, &sqlEstacaoVento, &sqlVentoVarTempoEstacao,
                            &sqlEstacaoVentoEsp, &sqlVentoVarTempoNoEsp})
        encadeia(ds->AfterOpen, aposAbrir);
    for (TADOQueryZv* ds : {&sqlEstacaoVento, &sqlEstacaoVentoEsp})
        encadeia(ds->AfterScroll, aposAbrir);

    // A changed field reruns only the rules of the fields that differ, through `vistoDoVento`.
    // Opening or scrolling may bring another row, so whatever depends on the row is renewed.
    sqlVento.AddDataLink([this](corvane::DataEvent ev, int) {
        if (ev == corvane::DataEvent::FieldChanged)
            vistoDoVento();
        else if (ev == corvane::DataEvent::Opened || ev == corvane::DataEvent::Scrolled) {
            // The current row's values become the baseline for `vistoDoVento`. Otherwise the next
            // edit would be compared with the previous row and run rules for fields that were not
            // touched.
            vistoTipoGeral_ = ValorCampoVento(sqlVento, col::VENTO::VENTIPODISTGERAL);
            vistoTipoEsp_ = ValorCampoVento(sqlVento, col::VENTO::VENTIPODISTESPECIFICO);
            vistoIntGeral_ = ValorCampoVento(sqlVento, col::VENTO::VENINTTEMPOGERAL);
            vistoIntEsp_ = ValorCampoVento(sqlVento, col::VENTO::VENINTTEMPOESPECIFICO);
            // The station and node series read their interval from this row,
            // which they may have been opened without.
            parametrosTempo();
            reabre(sqlVentoVarTempoEstacao);
            reabre(sqlVentoVarTempoNoEsp);
            regraTipoEspecifico();
            regraTipoGeral();
        }
    });
    for (TADOQueryZv* ds : {&tblVentoVariavelTempo, &sqlVentoVarTempoEstacao, &sqlVentoVarTempoNoEsp})
        ds->AddDataLink([this](corvane::DataEvent ev, int) {
            // `regraSeries` depends on whether rows exist, not on their values, so edits within a
            // field are ignored.
            if (ev != corvane::DataEvent::FieldChanged)
                regraSeries();
        });
    for (TADOQueryZv* ds : {&sqlEstacaoVento, &sqlEstacaoVentoEsp})
        ds->AddDataLink([this](corvane::DataEvent ev, int) {
            // The station rules likewise look at row counts and at the wind row's type, neither of
            // which changes with a station's or node's field.
            if (ev != corvane::DataEvent::FieldChanged)
                regraEstacoes();
        });
}

void TPaginaVento::ligaOperacoes()
{
    fraVento->leArquivo = [this](QStringList& l) { return leArquivo(l); };
    fraVento->ui = [this] { return uiImportacao(); };
    fraVento->pergunta = [this](const QString& q) { return pergunta(q); };
    fraVento->malid = [this] { return janela.IdMalha(); };
    fraVento->alterou = [this] { janela.InvalidaVerificacao(); };
    // Wraps a frame operation: `b` is the button's name, `op` its ordinary action. Pending edits
    // are posted first, then `PermiteInserir` is called for inserts, then the action runs; a throw
    // at one step skips the later ones.
    fraVento->envolve = [this](const QString& b, const std::function<void()>& op) {
        protegido([&] {
            const bool importa = b.startsWith(QLatin1String("btnImporta"));
            const bool insere = b.startsWith(QLatin1String("btnIns"));
            // The row posted first depends on the button. `btnInsereVentoVar` posts the station,
            // the parent of the series row; `btnInsereValorEsp` posts nothing here; other inserts
            // and the imports post the model. `btnImportaEstEsp`, for example, posts the model,
            // skips `PermiteInserir`, runs `op` and then invalidates the verification.
            if (b == QLatin1String("btnInsereVentoVar"))
                corvane::postPendingEdit(sqlEstacaoVento);
            else if (importa || (insere && b != QLatin1String("btnInsereValorEsp")))
                corvane::postPendingEdit(janela.tblModelo());
            if (insere)
                janela.PermiteInserir();
            // Roses, maps and vector series are produced by the page itself, so for these six
            // names `op` is not called.
            if (b == QLatin1String("btnDesenhaRosaDosVentosInstavelHomogeneo"))
                fraVentobtnDesenhaRosaDosVentosInstavelHomogeneoClick();
            else if (b == QLatin1String("btnDesenhaRosaDosVentos"))
                fraVentobtnDesenhaRosaDosVentosClick();
            else if (b == QLatin1String("btnDesenhaVento"))
                fraVentobtnDesenhaVentoClick();
            else if (b == QLatin1String("btnDesenhaSurferVentoEspecifico"))
                fraVentobtnDesenhaSurferVentoEspecificoClick();
            else if (b == QLatin1String("btnProduzMapaDosVentosInstavelHomogeneo"))
                geraSerieVetores(0, inteiro(col::ESTACAOVENTO::VENID));
            else if (b == QLatin1String("btnProduzMapaVento"))
                geraSerieVetores(ChaveAtual(sqlEstacaoVento, col::ESTACAOVENTO::EVHID), 0);
            else
                op();
            // Reached only when the import returned without throwing.
            if (importa)
                janela.InvalidaVerificacao();
        });
    };
}

// ---- the series' time columns and the displays

void TPaginaVento::parametrosTempo()
{
    // The start time and date come from the model row, the intervals from the wind row. Callers
    // reread series that are already open after this call, since their rows were fetched with the
    // earlier values.
    const corvane::SqlDataset& h = janela.tblModelo();
    ParametrosTempoVento(ValorCampoVento(h, col::MODELOHIDRODINAMICO::MDHTEMPOINICIALSIMULACAO),
                         ValorCampoVento(h, col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO), sqlVento,
                         tblVentoVariavelTempo, sqlVentoVarTempoEstacao, sqlVentoVarTempoNoEsp);
}

// Runs after each open of the six wind datasets, and after each scroll of stations and nodes.
void TPaginaVento::formatos()
{
    const QString quatro = QStringLiteral("#0.0000");
    formata(sqlVento,
            {col::VENTO::VENINTENSIDADE, col::VENTO::VENANGULO, col::VENTO::VENINTTEMPOGERAL, col::VENTO::VENDISTMINIMA,
             col::VENTO::VENPOTENCIA, col::VENTO::VENPARAMETROCWGERAL, col::VENTO::VENINTTEMPOESPECIFICO,
             col::VENTO::VENPARAMETROCWESPECIFICO},
            quatro);
    for (TADOQueryZv* ds : {&tblVentoVariavelTempo, &sqlVentoVarTempoEstacao, &sqlVentoVarTempoNoEsp}) {
        formata(*ds,
                {col::VENTOVARIAVELNOTEMPO::VVTINTENSIDADE, col::VENTOVARIAVELNOTEMPO::VVTANGULO,
                 col::ESTACAOVENTOVARTEMPO::EVTINTENSIDADE, col::ESTACAOVENTOVARTEMPO::EVTANGULO,
                 col::VENTOVARTEMPONOESP::VVEINTENSIDADE, col::VENTOVARTEMPONOESP::VVEANGULO, "TEMPO"},
                quatro);
        // Hours and days get two decimals, the other series columns four: 1.5 shows as 1.50 in
        // TEMPOHRS and as 1.5000 in TEMPO.
        formata(*ds, {"TEMPOHRS", "TEMPODIAS"}, QStringLiteral("#0.00"));
    }
    formata(sqlEstacaoVento, {col::ESTACAOVENTO::EVHINTENSIDADE, col::ESTACAOVENTO::EVHANGULO}, quatro);
    formata(sqlEstacaoVentoEsp, {"EVEINTENSIDADE", "EVEANGULO"}, quatro);
    // The mesh decides how coordinates are shown. It is asked at each call, so the format follows
    // the mesh in use at that moment.
    const QString coordenadas = FormatoCoordenadasVento(geografica());
    formata(sqlEstacaoVento, {col::ESTACAOVENTO::EVHCOORDX, col::ESTACAOVENTO::EVHCOORDY}, coordenadas);
    formata(sqlEstacaoVentoEsp, {"COORDX", "COORDY"}, coordenadas);
}

void TPaginaVento::abre()
{
    // The language and the time parameters go in before the base class's `abre`, so that queries
    // opened there run with them. `registroAtual` then sets the buttons and tabs from what was
    // read.
    sqlModoVarMet.SetParam(QStringLiteral("LINGUA"), corvane::languageTag(), ftString);
    parametrosTempo();
    TPaginaEntradas::abre();
    registroAtual();
}

void TPaginaVento::registroAtual()
{
    // The order matters for `btnDesenhaVento`: both `regraTipoGeral` and `regraEstacoes` set its
    // access, and the station rule, running later, has the last word.
    regraTipoEspecifico();
    regraTipoGeral();
    regraEstacoes();
    regraSeries();
}

void TPaginaVento::campoAlterado(const QString& campo)
{
    // An empty name means that no particular field was given, so it is handled as if the start had
    // changed. Other model fields do not enter the series' times and cause no reread.
    if (campo.isEmpty() ||
        campo.compare(QLatin1String(col::MODELOHIDRODINAMICO::MDHTEMPOINICIALSIMULACAO), Qt::CaseInsensitive) == 0 ||
        campo.compare(QLatin1String(col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO), Qt::CaseInsensitive) == 0) {
        parametrosTempo();
        for (TADOQueryZv* ds : {&tblVentoVariavelTempo, &sqlVentoVarTempoEstacao, &sqlVentoVarTempoNoEsp})
            reabre(*ds);
    }
}

void TPaginaVento::depoisDeGravar(bool)
{
    // Only an empty wind list is read again; when a row is present, the current position and the
    // lists below it are left as they are.
    if (sqlVento.Active() && sqlVento.IsEmpty())
        reabre(sqlVento);
}

// A field of the wind row changed: the rule of that field.
void TPaginaVento::vistoDoVento()
{
    // The rules and rereads below can raise field events of their own. The flag makes a nested
    // call return at once instead of starting the comparison again.
    if (lendo_)
        return;
    lendo_ = true;
    // Compares and stores in one step, so a second call for the same field would report no change.
    const auto mudou = [this](QVariant& visto, const char* campo) {
        const QVariant v = ValorCampoVento(sqlVento, campo);
        const bool m = v != visto;
        visto = v;
        return m;
    };
    if (mudou(vistoTipoGeral_, col::VENTO::VENTIPODISTGERAL))
        regraTipoGeral();
    if (mudou(vistoTipoEsp_, col::VENTO::VENTIPODISTESPECIFICO))
        regraTipoEspecifico();
    // Both intervals are tested in statements of their own. Written inside the `||`, the second
    // test would be skipped whenever the first was true, and its stored value would go stale.
    const bool intGeral = mudou(vistoIntGeral_, col::VENTO::VENINTTEMPOGERAL);
    const bool intEsp = mudou(vistoIntEsp_, col::VENTO::VENINTTEMPOESPECIFICO);
    if (intGeral || intEsp)
        parametrosTempo();
    // The general interval governs the uniform and station series, the specific one the node
    // series. Changing VENINTTEMPOGERAL from 600 to 900 rereads the first two and leaves the node
    // series alone. The parameters are already renewed at this point.
    if (intGeral) {
        reabre(sqlVentoVarTempoEstacao);
        reabre(tblVentoVariavelTempo);
    }
    if (intEsp)
        reabre(sqlVentoVarTempoNoEsp);
    lendo_ = false;
}

// ---- button rules

void TPaginaVento::nivel(const char* botao, bool usavel)
{
    // A button that is not usable turns read-only and is not hidden. A name the frame has no
    // button for is passed over.
    if (TBitBtnZv* b = fraVento->botao(QString::fromLatin1(botao)))
        b->S()->setAccessLevel(usavel ? alFull : alReadOnly);
}

int TPaginaVento::inteiro(const char* campo) const
{
    // A null converts to 0, so a wind row with no type chosen reads as type 0.
    return ValorCampoVento(sqlVento, campo).toInt();
}

void TPaginaVento::regraTipoGeral()
{
    const int k = inteiro(col::VENTO::VENTIPODISTGERAL);
    // Type 0 means nothing is chosen yet, so the tabs stay hidden, as they do without a wind row.
    fraVento->bokVentoGeral->setVisible(sqlVento.Active() && !sqlVento.IsEmpty() && k != 0);
    nivel("btnDesenhaVento", MapaVentoUsavelPeloTipo(k, sqlEstacaoVento.Active(), sqlEstacaoVento.RecordCount()));
    nivel("btnDesenhaRosaDosVentos", RosaVentoUsavel(k));
    // Type 23, for example, brings `tabEstacaoVariavel` to the front. A type outside these four
    // yields null and leaves the front tab unchanged.
    QWidget* pagina = k == 11   ? fraVento->tabEstavelHomogeneo
                      : k == 21 ? fraVento->tabInstavelHomogeneo
                      : k == 13 ? fraVento->tabEstacaoPermanente
                      : k == 23 ? fraVento->tabEstacaoVariavel
                                : nullptr;
    if (pagina)
        fraVento->bokVentoGeral->setCurrentWidget(pagina);
}

void TPaginaVento::regraTipoEspecifico()
{
    nivel("btnDesenhaRosaDosVentosVentoEsp", inteiro(col::VENTO::VENTIPODISTESPECIFICO) == 24);
    nivel("btnDesenhaSurferVentoEspecifico", sqlEstacaoVentoEsp.Active() && !sqlEstacaoVentoEsp.IsEmpty());
    // Calls the frame's change handler directly, so the frame follows a type that arrived by
    // opening or scrolling a row as well.
    fraVento->rgrTipoDistVentoEspChange();
}

void TPaginaVento::regraEstacoes()
{
    const bool estacoes = sqlEstacaoVento.Active() && !sqlEstacaoVento.IsEmpty();
    for (const char* b : {"btnRemoveEstacaoVentoVar", "btnRemoveEstacaoVentoPermanente", "btnInsereVentoVar"})
        nivel(b, estacoes);
    // Decides the same button as `regraTipoGeral`, here whenever the stations change. A closed
    // station list counts as 0 stations.
    nivel("btnDesenhaVento",
          MapaVentoUsavelPelasEstacoes(inteiro(col::VENTO::VENTIPODISTGERAL),
                                       sqlEstacaoVento.Active() ? sqlEstacaoVento.RecordCount() : 0));
    const bool nos = sqlEstacaoVentoEsp.Active() && !sqlEstacaoVentoEsp.IsEmpty();
    // These act on a listed node, so they need at least one; `btnInsereValorEsp` adds a value to
    // the current node's series.
    for (const char* b : {"btnRemoveEstEsp", "btnRemoveEstacaoVentoPermEsp", "btnInsereValorEsp", "btnImportaEstEsp"})
        nivel(b, nos);
}

void TPaginaVento::regraSeries()
{
    // A closed dataset counts as empty, and `Active` is tested first so that `IsEmpty` is asked
    // only of an open one.
    const auto vazia = [](const corvane::SqlDataset& ds) { return !ds.Active() || ds.IsEmpty(); };
    const bool uniforme = !vazia(tblVentoVariavelTempo);
    for (const char* b : {"btnRemoveVentoVariavel", "btnProduzMapaDosVentosInstavelHomogeneo",
                          "btnDesenhaRosaDosVentosInstavelHomogeneo"})
        nivel(b, uniforme);
    nivel("btnRemoveVentoVar", !vazia(sqlVentoVarTempoEstacao));
    nivel("btnRemoveValorEsp", !vazia(sqlVentoVarTempoNoEsp));
}

// ---- mesh facts

void TPaginaVento::geraSerieVetores(int evhid, int venid)
{
    // Callers give one key and 0 for the other: a station key with `venid` 0, or the wind key with
    // `evhid` 0. Without a `vetores` object, or when its dialog returns false, nothing is
    // generated.
    if (vetores && vetores->mostraDialogo())
        vetores->gera(0, evhid, venid);
}

int TPaginaVento::totalNos() const
{
    // NO stands in brackets so that Jet reads it as a table name and not as a keyword. The count
    // is taken at each call, so the node check uses the mesh as stored now.
    return ValorVinculado(QStringLiteral("SELECT COUNT(*) FROM [NO] WHERE MALID=?1"), {janela.IdMalha()}).toInt();
}

bool TPaginaVento::geografica() const
{
    // A missing mesh row or a null flag converts to 0 and so reads as not geographic.
    return ValorVinculado(QStringLiteral("SELECT MALUSALONGLAT FROM MALHA WHERE MALID=?1"), {janela.IdMalha()})
               .toInt() == 1;
}

double TPaginaVento::anguloNorteX() const
{
    // A null angle converts to 0.
    return ValorVinculado(QStringLiteral("SELECT MALANGULOENTRENORTEEIXOX FROM MALHA WHERE MALID=?1"),
                          {janela.IdMalha()})
        .toDouble();
}

// ---- roses and maps

void TSaidasVento::desenhaRosa(TGrapher& grapher, int venid, int evhid, int eveid, int tipo, int tipoDirecao,
                               double anguloNorteX)
{
    DesenhaRosaVentos(grapher, venid, evhid, eveid, tipo, tipoDirecao, anguloNorteX);
}

// Leads back into the page: `mapa` calls this through `saidas`, and `dialogoMapa` fills the same
// request object.
bool TSaidasVento::pedeMapa(TPaginaVento& pagina, TPedidoMapaVento& pedido)
{
    return pagina.dialogoMapa(pedido);
}

TDadosMapaVento TSaidasVento::dadosMapa(int mdhid, double t)
{
    // The factory is asked at each call, so the data source in place at that moment is used.
    return FabricaMapaVentoHidro()(mdhid, t);
}

void TPaginaVento::fraVentobtnDesenhaRosaDosVentosInstavelHomogeneoClick()
{
    // Station and node keys are 0 because the uniform series belongs to the wind row itself.
    saidas->desenhaRosa(grapher, inteiro(col::VENTO::VENID), 0, 0, inteiro(col::VENTO::VENTIPODISTGERAL),
                        inteiro(col::VENTO::VENTIPODIRECAOGERAL), anguloNorteX());
}

void TPaginaVento::fraVentobtnDesenhaRosaDosVentosClick()
{
    // Unlike the uniform rose, this one passes the current station and node along with the wind
    // row.
    saidas->desenhaRosa(grapher, inteiro(col::VENTO::VENID), ChaveAtual(sqlEstacaoVento, col::ESTACAOVENTO::EVHID),
                        ChaveAtual(sqlEstacaoVentoEsp, col::ESTACAOVENTONOESP::EVEID),
                        inteiro(col::VENTO::VENTIPODISTGERAL), inteiro(col::VENTO::VENTIPODIRECAOGERAL),
                        anguloNorteX());
}

void TPaginaVento::fraVentobtnDesenhaVentoClick()
{
    mapa(1);
}

void TPaginaVento::fraVentobtnDesenhaSurferVentoEspecificoClick()
{
    mapa(2);
}

// `qual` is 1 from `btnDesenhaVento` and 2 from `btnDesenhaSurferVentoEspecifico`, and reaches
// `CampoVentoElementos` unchanged. The method gathers the time limits, lets the dialog fill the
// request, and draws only if it was accepted.
void TPaginaVento::mapa(int qual)
{
    corvane::SqlDataset& h = janela.tblModelo();
    const double t0 = ValorCampoVento(h, col::MODELOHIDRODINAMICO::MDHTEMPOINICIALSIMULACAO).toDouble();
    const QDateTime d0 = ValorCampoVento(h, col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO).toDateTime();
    TPedidoMapaVento p;
    p.tempo = fraVento->TempoSelecionado();
    // Negative seconds mean that no time is selected. The dialog then hides its time controls, the
    // check does nothing, and the map is drawn for the start time.
    const bool comTempo = p.tempo.segundos >= 0;
    // The last wind time of the series shown; another page has none.
    std::optional<double> ultimo;
    const QWidget* pagina = fraVento->bokVentoGeral->currentWidget();
    const double intervalo = ValorCampoVento(sqlVento, col::VENTO::VENINTTEMPOGERAL).toDouble();
    if (comTempo && pagina == fraVento->tabEstacaoVariavel)
        ultimo = UltimoTempoVento(sqlVentoVarTempoEstacao.RecordCount(), intervalo, t0);
    else if (comTempo && pagina == fraVento->tabInstavelHomogeneo)
        ultimo = UltimoTempoVento(tblVentoVariavelTempo.RecordCount(), intervalo, t0);
    const int unidade = p.tempo.unidade;
    // The typed time is read in the grid's unit; the checks and the map use its seconds.
    const auto segundos = [unidade, d0](const QString& texto) {
        return ConverteTempoSegundos(unidade, texto, d0).toDouble();
    };
    // A refused time is reported by throwing; the dialog's button handler catches it, shows the
    // text and leaves the dialog open.
    p.checa = [=](const QString& texto) {
        if (comTempo)
            ChecaTempoMapaVento(segundos(texto), t0, ultimo);
    };
    if (!saidas->pedeMapa(*this, p))
        return;
    // Without a selected time the start time is used; with one, the dialog's text wins over the
    // grid's seconds. The text "2" with the grid in hours gives 7200.
    const double t = !comTempo ? t0 : p.textoTempo.isEmpty() ? p.tempo.segundos : segundos(p.textoTempo);
    DesenhaMapaVento(qual, t, p.config);
}

void TPaginaVento::DesenhaMapaVento(int qual, double t, const TConfigMapaVento& config)
{
    // `dadosMapa` receives only the model's key and a time, so what is still being edited must be
    // stored first to be part of the map.
    corvane::postPendingEdit(janela.tblModelo());
    TCursorEspera espera;
    const TDadosMapaVento d = saidas->dadosMapa(janela.IdModelo(), t);
    const TCampoVento campo = CampoVentoElementos(d, qual);
    const QString nomeBase =
        ValorVinculado(QStringLiteral("SELECT MALNOMEARQUIVOGRAFICOBASE FROM MALHA WHERE MALID=?1"), {janela.IdMalha()})
            .toString();
    // The path stays empty when the base map is switched off or the mesh names no file.
    const QString base =
        config.comMapaBase && !nomeBase.isEmpty() ? DiretorioBase() + QStringLiteral("Mapas/") + nomeBase : QString();
    // The mesh's width and height from its nodes' extremes: X from 200 to 1700 gives `ex` 1500. A
    // mesh without nodes yields nulls, hence 0.
    double ex = 0, ey = 0;
    {
        const auto c = [this](const char* f) {
            // The column expression is put into the text because a bound parameter can carry only
            // a value. It comes only from the four literals below.
            return ValorVinculado(QStringLiteral("SELECT %1 FROM [NO] WHERE MALID=?1").arg(QString::fromLatin1(f)),
                                  {janela.IdMalha()})
                .toDouble();
        };
        ex = std::abs(c("MAX(NOCOORDENADAX)") - c("MIN(NOCOORDENADAX)"));
        ey = std::abs(c("MAX(NOCOORDENADAY)") - c("MIN(NOCOORDENADAY)"));
    }
    // The file name serves only to find the scratch folder; the folder is what gets passed on.
    const QString pasta = QFileInfo(ArquivoRascunho(QStringLiteral("Vetor.TXT"))).absolutePath();
    DesenhaCampoVento(nullptr, campo, pasta, base, config, ex, ey, static_cast<int>(d.x.size()));
}

// Defined here, where `TdlgMapaDadosMet` is a complete type, as the `unique_ptr` that holds the
// dialog needs for deleting it.
TPaginaVento::~TPaginaVento() = default;

// Copies the frame's options into the drawing parameters, turning Qt strings into UTF-8 and
// translating the subdivision mode. `metodo` is not part of the result; `dialogoMapa` puts it in
// the configuration itself.
TParamIsolinhas IsolinhasDoFrame(const TOpcoesFrameIsolinha& o)
{
    TParamIsolinhas p;
    p.titulo = traduz(QT_TRANSLATE_NOOP("Corvane", "Vento")).toStdString();
    p.niveisPrescritos = o.niveisPrescritos;
    p.arquivoNiveis = o.arquivoNiveis.toStdString();
    p.escalaCores = o.escalaCores;
    p.escalaEsquerda = o.escalaEsquerda;
    p.escalaTopo = o.escalaTopo;
    p.escalaAltura = o.escalaAltura;
    p.escalaLargura = o.escalaLargura;
    p.gradeXMin = o.gradeXMin;
    p.gradeXMax = o.gradeXMax;
    p.gradeYMin = o.gradeYMin;
    p.gradeYMax = o.gradeYMax;
    p.subDivisoesX = o.subDivisoesX;
    p.subDivisoesY = o.subDivisoesY;
    p.modoEscala = ModoEscalaSubdivisao(o.modoSubdivisao);
    p.formatoRotulo = o.formatoRotulo;
    p.casasDecimais = o.casasDecimais;
    p.digitosSignificativos = o.digitosSignificativos;
    return p;
}

// The dialog's settings keep their values for the window's life.
bool TPaginaVento::dialogoMapa(TPedidoMapaVento& pedido)
{
    if (!dlgMapa_) {
        dlgMapa_ = std::make_unique<TdlgMapaDadosMet>(tabVento, [this] { return janela.IdMalha(); });
        TdlgMapaDadosMet* d = dlgMapa_.get();
        // Drops the click handlers already on the button, so a click only checks the time and
        // closes the dialog; the drawing is left to `mapa`.
        QObject::disconnect(d->btnDesenhaVentoSurfer, &QPushButton::clicked, nullptr, nullptr);
        QObject::connect(d->btnDesenhaVentoSurfer, &QPushButton::clicked, d,
                         corvane::guarded(d->btnDesenhaVentoSurfer, [this, d] {
                             // Connected once but used for many requests, so it reads the check
                             // and the time text through members that each call renews.
                             // `Close(mrOk)` is reached only when the check did not throw.
                             try {
                                 if (checa_)
                                     checa_(textoTempo_());
                                 d->dlgMapaDadosMet->Close(mrOk);
                             } catch (const std::exception& e) {
                                 erro(QString::fromUtf8(e.what()));
                             }
                         }));
    }
    TdlgMapaDadosMet* d = dlgMapa_.get();
    const bool comTempo = pedido.tempo.segundos >= 0;
    d->lblTempoVento->setVisible(comTempo);
    // At most one of the two boxes shows, according to whether the grid's selected time is a date
    // or a number.
    d->txtTempo->setVisible(comTempo && !pedido.tempo.ehData);
    d->txtDataSelecionada->setVisible(comTempo && pedido.tempo.ehData);
    if (comTempo && pedido.tempo.ehData) {
        const QVariant& v = pedido.tempo.tempo;
        // The selected time may arrive as a date value or as text, and text is parsed as a program
        // date.
        const QDateTime t =
            v.typeId() == QMetaType::QDateTime ? v.toDateTime() : DataProgramaDoTexto(v.toString(), true);
        // The box shows the wall clock of the time, whatever its zone.
        d->txtDataSelecionada->setDateTime(QDateTime(t.date(), t.time()));
    } else if (comTempo)
        d->txtTempo->setValue(pedido.tempo.tempo.toDouble());
    // One function supplies the text for both the check and the final request, so the time that
    // was checked is the time that is used. It captures the dialog pointer and a copy of the flag,
    // not the request.
    textoTempo_ = [d, data = pedido.tempo.ehData]() -> QString {
        if (data)
            return TextoDataPrograma(d->txtDataSelecionada->dateTime(), true, true);
        return FloatToStr(d->txtTempo->Value());
    };
    // The check is held only while the dialog runs and is cleared before the result is tested, so
    // cancelling does not leave it behind.
    checa_ = pedido.checa;
    const bool ok = d->dlgMapaDadosMet->Execute() == mrOk;
    checa_ = nullptr;
    if (!ok)
        return false;
    // Filled only after acceptance; a cancelled request keeps its text and configuration as they
    // came in.
    if (comTempo)
        pedido.textoTempo = textoTempo_();
    pedido.config.comMapaBase = d->chkComMapaBase->isChecked();
    const TOpcoesFrameIsolinha o = d->opcoesIsolinhas();
    pedido.config.metodo = o.metodo;
    pedido.config.isolinhas = IsolinhasDoFrame(o);
    return true;
}

std::unique_ptr<TPaginaModelo> CriaPaginaVento(TJanelaModelo& janela)
{
    // The caller owns the page and sees it only as a `TPaginaModelo`.
    return std::make_unique<TPaginaVento>(janela);
}
