/*
 * Builds the tab for internal conditions at mesh nodes, with one sub-tab for elevation (kind 0)
 * and one for velocity (kind 1). Each has a frame with a condition table and, below it in the
 * data, the time steps of the selected condition. `prepara` sets up both sides alike, and the
 * button handlers are shared: they learn the kind from the tab in view through `tipoValor`. Moving
 * through a condition table triggers `segue`, which shows or hides the variable part and sets the
 * remove button. Typed posts and deletes are tracked by the queries, while changes written past
 * them call `InvalidaVerificacao` explicitly.
 */
#include "PaginaCondicaoInterna.h"

#include "CondicaoInternaMH.h"
#include "ConstrutorForm.h"
#include "GuardedAction.h"
#include "ImportaCondicoesInternas.h"
#include "ModeloHidroRegistro.h"
#include "SchemaColumns.h"
#include "TemposModelo.h"
#include "TframeCondicaoInterna.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The kind is written into the SQL text, so each sub-tab has a query of its own, while the model
// id stays a parameter.
QString sqlCondicoes(int tipo)
{
    return QStringLiteral(
               "SELECT * FROM CONDICAOINTERNAMH WHERE MDHID = :MDHID AND CIHTIPOVALOR = %1 "
               "ORDER BY CIHNONUMERO")
        .arg(tipo);
}

// The steps of the selected condition, with the time of each step in the
// four units of the boundaries page's time buttons.
QString sqlPassos()
{
    // Steps count from 1, so step 1 falls on the model's start time. With an interval of 600, a
    // start of 3600 and step 3, the time is 2 * 600 + 3600 = 4800. The inner SELECT must yield one
    // value, so model, node and kind together have to identify a single condition.
    const QString tempo = QStringLiteral(
        "((V.CIHPASSOTEMPO - 1) * (SELECT C.CIHINTVARIACAO FROM CONDICAOINTERNAMH C WHERE C.MDHID = V.MDHID AND "
        "C.CIHNONUMERO = V.CIHNONUMERO AND C.CIHTIPOVALOR = V.CIHTIPOVALOR) + (SELECT M.MDHTEMPOINICIALSIMULACAO "
        "FROM MODELOHIDRODINAMICO M WHERE M.MDHID = V.MDHID))");
    return QStringLiteral(
               "SELECT V.*, %1 FROM CONDINTERNAMHVARTEMPO V WHERE V.MDHID = :MDHID AND V.CIHNONUMERO = "
               ":CIHNONUMERO AND V.CIHTIPOVALOR = :CIHTIPOVALOR ORDER BY V.CIHPASSOTEMPO")
        .arg(ColunasTempo(tempo, QStringLiteral("V.MDHID")));
}

} // namespace

// The step queries are built on the condition queries. Members initialise in the order the class
// declares them, so the condition queries must be declared first.
TPaginaCondicaoInterna::TPaginaCondicaoInterna(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlCondInterna(detalhe(sqlCondicoes(0), InvalidaQuando::PostEDelete)),
      sqlCondInternaVel(detalhe(sqlCondicoes(1), InvalidaQuando::PostEDelete)),
      sqlNosCondInternaVarTempo(subDetalhe(sqlCondInterna, sqlPassos(), InvalidaQuando::PostEDelete)),
      sqlNosCondInternaVelVarTempo(subDetalhe(sqlCondInternaVel, sqlPassos(), InvalidaQuando::PostEDelete))
{
    tabCondInterna = aba("tabCondInterna");
    auto* lay = new QVBoxLayout(tabCondInterna);
    // The inner tab set has to exist before the loop adds its pages to it.
    bokCondicaoInterna = abasDe("tabCondInterna");
    lay->addWidget(bokCondicaoInterna);
    const char* const sub[] = {"tabCIElevacao", "tabCIVelocidade"};
    TframeCondicaoInterna* frames[2];
    for (int t = 0; t < 2; ++t) {
        QWidget* p = aba(sub[t]);
        // The tag is the kind stored in CIHTIPOVALOR, and `tipoValor` reads it back from the
        // visible page. It must match the kinds given to the queries and to `prepara`.
        p->setProperty("tag", t);
        auto* pl = new QVBoxLayout(p);
        frames[t] = new TframeCondicaoInterna(p);
        pl->addWidget(frames[t]);
    }
    tabCIElevacao = bokCondicaoInterna->widget(0);
    tabCIVelocidade = bokCondicaoInterna->widget(1);
    // Both members must be set before `prepara`, which picks its frame through them.
    fraCondInterna = frames[0];
    fraCondInternaVel = frames[1];
    fraCondInterna->setObjectName(QStringLiteral("fraCondInterna"));
    fraCondInternaVel->setObjectName(QStringLiteral("fraCondInternaVel"));
    prepara(sqlCondInterna, sqlNosCondInternaVarTempo, 0);
    prepara(sqlCondInternaVel, sqlNosCondInternaVelVarTempo, 1);
    ligaChave(fraCondInterna->chkConsideraCondInterna, col::MODELOHIDRODINAMICO::MDHCOMCONDINTERNA, 1, 0);
    ligaChave(fraCondInternaVel->chkConsideraCondInterna, col::MODELOHIDRODINAMICO::MDHCOMCONDINTERNAVELOCIDADE, 1, 0);

    // Both frames connect to the same handlers. That works because a button can be clicked only on
    // the visible sub-tab, which is the one the handlers look up. The frame is the context object,
    // so the connections end with it.
    for (TframeCondicaoInterna* f : frames) {
        QObject::connect(f->btnInsereNoRecirculacao, &QPushButton::clicked, f,
                         corvane::guarded(f->btnInsereNoRecirculacao, [this] {
                             protegido([this] { fraCondInternabtnInsereNoRecirculacaoClick(); });
                         }));
        QObject::connect(f->btnRemoveCondInterna, &QPushButton::clicked, f,
                         corvane::guarded(f->btnRemoveCondInterna, [this] {
                             protegido([this] { fraCondInternabtnRemoveCondInternaClick(); });
                         }));
        QObject::connect(f->btnImportaCondicaoInterna, &QPushButton::clicked, f,
                         corvane::guarded(f->btnImportaCondicaoInterna, [this] {
                             protegido([this] { fraCondInternabtnImportaCondicaoInternaClick(); });
                         }));
        QObject::connect(f->btnInsereVarTempoCondInterna, &QPushButton::clicked, f,
                         corvane::guarded(f->btnInsereVarTempoCondInterna, [this] {
                             protegido([this] { fraCondInternabtnInsereVarTempoCondInternaClick(); });
                         }));
        QObject::connect(f->btnremoveVarTempoCondInt, &QPushButton::clicked, f,
                         corvane::guarded(f->btnremoveVarTempoCondInt, [this] {
                             protegido([this] { fraCondInternabtnremoveVarTempoCondIntClick(); });
                         }));
        QObject::connect(f->btnImportaCondInterna, &QPushButton::clicked, f,
                         corvane::guarded(f->btnImportaCondInterna, [this] {
                             protegido([this] { fraCondInternabtnImportaCondInternaClick(); });
                         }));
    }
}

// Connects one kind's frame to its two queries, then sets up the grids, the defaults for new rows
// and the checks. The kind is captured by value, so each query's handlers keep their own.
void TPaginaCondicaoInterna::prepara(TADOQueryZv& cond, TADOQueryZv& ps, int tipo)
{
    TframeCondicaoInterna* f = tipo ? fraCondInternaVel : fraCondInterna;
    f->liga(fonte(f, cond), fonte(f, ps));
    // The step grid shows one of the four times, as the boundaries page's
    // time buttons choose (seconds at first).
    std::vector<TGridColumn> passos{coluna("TEMPO", QT_TRANSLATE_NOOP("Corvane", "Tempo (s)")),
                                    coluna("TEMPOHORAS", QT_TRANSLATE_NOOP("Corvane", "Tempo (h)")),
                                    coluna("TEMPODIAS", QT_TRANSLATE_NOOP("Corvane", "Tempo (dias)")),
                                    coluna("TEMPODATA", QT_TRANSLATE_NOOP("Corvane", "Tempo (Data & h)")),
                                    coluna("CVHCOEFA", QT_TRANSLATE_NOOP("Corvane", "Coef. Nó A")),
                                    coluna("CVHCOEFB", QT_TRANSLATE_NOOP("Corvane", "Coef. Nó B")),
                                    coluna("CVHCOEFC", QT_TRANSLATE_NOOP("Corvane", "Valor Independente"))};
    // The captions so far hold the untranslated source text, as `QT_TRANSLATE_NOOP` only marks it.
    // They are translated here, before the grid receives the columns.
    for (TGridColumn& c : passos)
        c.Caption = traduz(c.Caption.toUtf8().constData());
    f->grdNosCondInternaVarTempo->setColumns(passos);
    f->grdNosCondInternaVarTempo->setProperty("colunasTempo", true);
    EnterAvanca(f->grdNosCondInternaVarTempo);
    const QString quatro = QStringLiteral("#0.0000"), duas = QStringLiteral("#0.00");
    // The numbers are positions in `passos`: 0 to 3 are the times and 4 to 6 the coefficients.
    // Reordering the columns means changing these formats and the hiding loop below. Column 3,
    // date and hour, gets no number format.
    FormataColunas(f->grdNosCondInternaVarTempo,
                   {{0, quatro}, {1, duas}, {2, duas}, {4, quatro}, {5, quatro}, {6, quatro}});
    for (int k = 1; k < 4; ++k)
        f->grdNosCondInternaVarTempo->setColumnHidden(k, true);
    // The first three columns offer the nodes of the mesh, and the fourth offers the condition
    // types from the internal codes.
    for (int c = 0; c < 3; ++c)
        listaNos(f->grdCondInterna, c, nosMalha());
    auto* tipos = new TDelegadoLista(
        f->grdCondInterna, [] { return ItensCodigos(QStringLiteral("TPCONDINT"), col::CODIGOSINTERNOS::CISEQ); }, true);
    f->grdCondInterna->setItemDelegateForColumn(3, tipos);
    TJanelaModelo* j = &janela;
    // The model id and the kind must match the WHERE clause of this query, or the stored row would
    // be absent when the table is next opened. The remaining fields start from the defaults of
    // `NovaCondicaoInterna`.
    cond.OnNewRecord = [j, tipo](corvane::SqlDataset& ds) {
        const TCondicaoInternaRegistro n = NovaCondicaoInterna();
        ds.FieldByName(col::CONDICAOINTERNAMH::MDHID).setValue(j->IdModelo());
        ds.FieldByName(col::CONDICAOINTERNAMH::CIHTIPOVALOR).setValue(tipo);
        ds.FieldByName(col::CONDICAOINTERNAMH::CIHTIPO).setValue(n.tipo);
        ds.FieldByName(col::CONDICAOINTERNAMH::CIHCOEFA).setValue(n.coefA);
        ds.FieldByName(col::CONDICAOINTERNAMH::CIHCOEFB).setValue(n.coefB);
        ds.FieldByName(col::CONDICAOINTERNAMH::CIHCOEFC).setValue(n.coefC);
    };
    // Runs before a condition is stored. `ChecaCondicaoInterna` looks at the three nodes, the type
    // and the coefficients together and answers with a message, empty when the row may be stored.
    cond.BeforePost = [j, f](corvane::SqlDataset& ds) {
        auto v = [&](const char* c) { return ds.FieldValues(QString::fromLatin1(c)); };
        const QString m = ChecaCondicaoInterna(
            {v(col::CONDICAOINTERNAMH::CIHNONUMERO), v(col::CONDICAOINTERNAMH::CIHNOA),
             v(col::CONDICAOINTERNAMH::CIHNOB), v(col::CONDICAOINTERNAMH::CIHTIPO), v(col::CONDICAOINTERNAMH::CIHCOEFA),
             v(col::CONDICAOINTERNAMH::CIHCOEFB), v(col::CONDICAOINTERNAMH::CIHCOEFC)});
        if (!m.isEmpty())
            j->Recusa(f->grdCondInterna, m);
    };
    // A new interval moves the times of the steps at once.
    encadeia(cond.AfterPost, [&ps](corvane::SqlDataset&) {
        // The times are computed inside the steps query from the condition's interval, so only
        // running it again shows the new ones. A closed query is left closed.
        if (ps.Active())
            ps.Requery();
    });
    recalculaAposGravar(ps);
    // The link reports data events of the condition table, so the variable part and the remove
    // button follow the selected row without further calls.
    cond.AddDataLink([this, tipo](corvane::DataEvent, int) { segue(tipo); });
    // A step still being typed is stored first, and then the window's own insert check runs.
    ps.BeforeInsert = [j](corvane::SqlDataset& d) {
        corvane::postPendingEdit(d);
        j->BeforeInsert(d);
    };
}

// The page of the selected condition's kind and the remove button's level.
void TPaginaCondicaoInterna::segue(int tipo)
{
    TADOQueryZv& cond = tipo ? sqlCondInternaVel : sqlCondInterna;
    TframeCondicaoInterna* f = tipo ? fraCondInternaVel : fraCondInterna;
    const bool ativo = cond.Active() && !cond.IsEmpty();
    // The type is read only when there is a current condition; the `&&` stops before the field
    // access on an empty or closed table.
    f->mostraVariavel(ativo && PaginaCondicaoInterna(cond.FieldValues(col::CONDICAOINTERNAMH::CIHTIPO)) ==
                                   TPaginaCondicao::Variavel);
    f->btnRemoveCondInterna->S()->setAccessLevel(ativo ? alFull : alDenied);
}

// A new current record refreshes both kinds, not just the visible one, so the other sub-tab is
// right when the user switches to it.
void TPaginaCondicaoInterna::registroAtual()
{
    mostraChaves();
    segue(0);
    segue(1);
}

void TPaginaCondicaoInterna::campoAlterado(const QString&)
{
    mostraChaves();
}

// The answer depends on the sub-tab in view at the moment of the call, so a handler that needs one
// kind throughout should read it once and keep it.
int TPaginaCondicaoInterna::tipoValor() const
{
    return bokCondicaoInterna->currentWidget()->property("tag").toInt();
}

TframeCondicaoInterna* TPaginaCondicaoInterna::frame() const
{
    return tipoValor() ? fraCondInternaVel : fraCondInterna;
}

void TPaginaCondicaoInterna::fraCondInternabtnInsereNoRecirculacaoClick()
{
    // The new row gets its defaults from `OnNewRecord` and is checked only when it is posted, so
    // the user can fill it in the grid first.
    condicoes().Append();
    frame()->grdCondInterna->setFocus();
}

void TPaginaCondicaoInterna::fraCondInternabtnRemoveCondInternaClick()
{
    // The empty test comes first, so no confirmation is asked when there is nothing to remove. The
    // deletion goes through the query, which is set to invalidate on delete, so no explicit call
    // follows.
    if (condicoes().IsEmpty() ||
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do nó com condição interna?"))))
        return;
    condicoes().Delete();
}

void TPaginaCondicaoInterna::fraCondInternabtnImportaCondicaoInternaClick()
{
    // The typed row is stored before the import, since closing the table below would drop it.
    corvane::postPendingEdit(condicoes());
    QStringList linhas;
    if (!leArquivo(linhas))
        return;
    ImportaCondicoesInternasMH(linhas, janela.IdModelo(), tipoValor(), uiImportacao());
    // The import writes past the open query, so the table is closed and opened to show the new
    // rows, and the verified state is cleared by hand.
    condicoes().Close();
    condicoes().Open();
    janela.InvalidaVerificacao();
}

void TPaginaCondicaoInterna::fraCondInternabtnImportaCondInternaClick()
{
    corvane::postPendingEdit(condicoes());
    QStringList linhas;
    if (!leArquivo(linhas))
        return;
    // The steps are imported for the condition selected in the visible sub-tab. Its node is read
    // after the pending row was posted, so a node typed a moment ago is the one used.
    ImportaCondInternaVarTempoMH(linhas, janela.IdModelo(),
                                 ChaveAtual(condicoes(), col::CONDICAOINTERNAMH::CIHNONUMERO), tipoValor(),
                                 uiImportacao());
    passos().Close();
    passos().Open();
    janela.InvalidaVerificacao();
}

void TPaginaCondicaoInterna::fraCondInternabtnInsereVarTempoCondInternaClick()
{
    janela.PermiteInserir();
    // The parent condition has to be stored before a step can refer to it. The node number is read
    // only afterwards, for the same reason.
    corvane::postPendingEdit(condicoes());
    const int no = ChaveAtual(condicoes(), col::CONDICAOINTERNAMH::CIHNONUMERO);
    const int tipo = tipoValor();
    TADOQueryZv& ps = passos();
    ps.Append();
    // The number is asked for after `Append`, whose `BeforeInsert` has by then stored any step
    // still being typed. Asked earlier, that step would not be counted and its number could be
    // given twice.
    ps.FieldByName(QStringLiteral("CIHPASSOTEMPO")).setValue(ProximoPassoCondicao(janela.IdModelo(), no, tipo));
    // Node, model and kind tie the step to its condition; they are the same three values the steps
    // query filters by.
    ps.FieldByName(col::CONDICAOINTERNAMH::CIHNONUMERO).setValue(no);
    ps.FieldByName(col::CONDICAOINTERNAMH::MDHID).setValue(janela.IdModelo());
    ps.FieldByName(col::CONDICAOINTERNAMH::CIHTIPOVALOR).setValue(tipo);
    frame()->grdNosCondInternaVarTempo->setFocus();
}

void TPaginaCondicaoInterna::fraCondInternabtnremoveVarTempoCondIntClick()
{
    TADOQueryZv& ps = passos();
    if (ps.IsEmpty() || !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da condição interna ?"))))
        return;
    const int k = ChaveAtual(ps, QStringLiteral("CIHPASSOTEMPO"));
    // The step is removed by its full key, taken from the step row itself, and not through the
    // query's own delete. The table therefore has to be requeried and the verified state cleared
    // here.
    RemovePassoCondicao(janela.IdModelo(), ChaveAtual(ps, col::CONDICAOINTERNAMH::CIHNONUMERO),
                        ChaveAtual(ps, col::CONDICAOINTERNAMH::CIHTIPOVALOR), k);
    ps.Requery();
    janela.InvalidaVerificacao();
}

std::unique_ptr<TPaginaModelo> CriaPaginaCondicaoInterna(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaCondicaoInterna>(janela);
}
