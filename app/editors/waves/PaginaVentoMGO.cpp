/*
 * Connects the wind frame to a tree of queries: the wind row of the model at the top, its time
 * series and stations below it, and the stations' own series below those. The constructor creates
 * the queries, hands them to the frame and sets the events that fill in keys; ligaOperacoes lends
 * the frame the window's services. The time parameters are set before the queries open and again
 * whenever the record changes. A model gets its wind row after its first post.
 */
#include "PaginaVentoMGO.h"

#include "ClockId.h"
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "JetSql.h"
#include "LanguageChoice.h"
#include "SchemaColumns.h"
#include "VentoConsultas.h"

#include <QVBoxLayout>

// Each sub-detail takes its master as an argument. Members are initialised in the order of their
// declaration, not of this list, so the class must declare sqlVento before its details and each
// station query before its series.
TPaginaVentoMGO::TPaginaVentoMGO(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlVento(detalhe(QStringLiteral("SELECT * FROM VENTO WHERE MGOID = :MGOID"), InvalidaQuando::PostEDelete)),
      sqlModoVarMet(detalhe(SqlModoVarMet(), InvalidaQuando::Nunca)),
      tblVentoVariavelTempo(subDetalhe(sqlVento, SqlVentoVariavelTempo(), InvalidaQuando::PostEDelete)),
      sqlEstacaoVento(subDetalhe(sqlVento, QStringLiteral("SELECT * FROM ESTACAOVENTO WHERE VENID = :VENID"),
                                 InvalidaQuando::PostEDelete)),
      sqlVentoVarTempoEstacao(subDetalhe(sqlEstacaoVento, SqlVentoVarTempoEstacao(), InvalidaQuando::PostEDelete)),
      sqlEstacaoVentoEsp(subDetalhe(sqlVento, SqlEstacaoVentoEsp(), InvalidaQuando::PostEDelete)),
      sqlVentoVarTempoNoEsp(subDetalhe(sqlEstacaoVentoEsp, SqlVentoVarTempoNoEsp(), InvalidaQuando::PostEDelete))
{
    QWidget* pagina = aba("tabVento");
    auto* lay = new QVBoxLayout(pagina);
    fraVento = new TfraVento(pagina);
    lay->addWidget(fraVento);
    // The sources are matched by position, so their order must follow that of the structure liga
    // receives.
    fraVento->liga({fonte(fraVento, sqlVento), fonte(fraVento, tblVentoVariavelTempo), fonte(fraVento, sqlEstacaoVento),
                    fonte(fraVento, sqlVentoVarTempoEstacao), fonte(fraVento, sqlEstacaoVentoEsp),
                    fonte(fraVento, sqlVentoVarTempoNoEsp), fonte(fraVento, sqlModoVarMet)});
    listaNos(fraVento->grdEstacaoVentoPermEsp, 0, nosMalha());
    listaNos(fraVento->grdEstacaoVentoVarEsp, 0, nosMalha());

    TJanelaModelo* jm = &janela;
    sqlVento.setIdField(QStringLiteral("VENID"));
    sqlEstacaoVento.setIdField(QStringLiteral("EVHID"));
    sqlEstacaoVentoEsp.setIdField(QStringLiteral("EVEID"));
    // sqlVento is not in this list; depoisDeGravar appends its row.
    for (TADOQueryZv* ds : {&tblVentoVariavelTempo, &sqlEstacaoVento, &sqlVentoVarTempoEstacao, &sqlEstacaoVentoEsp,
                            &sqlVentoVarTempoNoEsp})
        ds->BeforeInsert = [jm](corvane::SqlDataset& d) { jm->BeforeInsert(d); };
    for (TADOQueryZv* ds : {&tblVentoVariavelTempo, &sqlVentoVarTempoEstacao, &sqlVentoVarTempoNoEsp})
        recalculaAposGravar(*ds);
    // Ties the new wind row to the current model before the default values are filled in.
    sqlVento.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ds.FieldByName(col::MODGERACAOONDA::MGOID).setValue(janela.IdModelo());
        ValoresNovoVento(ds);
    };
    // The mesh id is written at every post, so the row carries the mesh the model has at that
    // moment.
    sqlEstacaoVentoEsp.BeforePost = [this](corvane::SqlDataset& ds) {
        ds.FieldByName(col::NO::MALID).setValue(janela.IdMalha());
    };
    ligaOperacoes();
}

void TPaginaVentoMGO::ligaOperacoes()
{
    fraVento->leArquivo = [this](QStringList& l) { return leArquivo(l); };
    fraVento->ui = [this] { return uiImportacao(); };
    fraVento->pergunta = [this](const QString& q) { return pergunta(q); };
    fraVento->malid = [this] { return janela.IdMalha(); };
    fraVento->alterou = [this] { janela.InvalidaVerificacao(); };
    // Wraps each operation of the frame, and the button's name decides what is done around it.
    fraVento->envolve = [this](const QString& b, const std::function<void()>& op) {
        protegido([&] {
            const bool importa = b.startsWith(QLatin1String("btnImporta"));
            const bool insere = b.startsWith(QLatin1String("btnIns"));
            // The master row must be stored before a detail is added. btnInsereVentoVar posts the
            // station, btnInsereValorEsp posts nothing, and the other inserts and all imports post
            // the model.
            if (b == QLatin1String("btnInsereVentoVar"))
                corvane::postPendingEdit(sqlEstacaoVento);
            else if (importa || (insere && b != QLatin1String("btnInsereValorEsp")))
                corvane::postPendingEdit(janela.tblModelo());
            if (insere)
                janela.PermiteInserir();
            op();
            // Reached only when the operation did not throw.
            if (importa)
                janela.InvalidaVerificacao();
        });
    };
}

void TPaginaVentoMGO::parametrosTempo()
{
    const corvane::SqlDataset& h = janela.tblModelo();
    ParametrosTempoVento(ValorCampoVento(h, col::MODGERACAOONDA::MGOTEMPOINICIAL),
                         ValorCampoVento(h, col::MODGERACAOONDA::MGODATAINICIALMODELO), sqlVento, tblVentoVariavelTempo,
                         sqlVentoVarTempoEstacao, sqlVentoVarTempoNoEsp);
}

// The language and the time parameters have to be in place before the base class opens the
// queries.
void TPaginaVentoMGO::abre()
{
    sqlModoVarMet.SetParam(QStringLiteral("LINGUA"), corvane::languageTag(), ftString);
    parametrosTempo();
    TPaginaEntradas::abre();
}

void TPaginaVentoMGO::registroAtual()
{
    // The initial time and date belong to the model, so another record needs them set again.
    parametrosTempo();
}

void TPaginaVentoMGO::depoisDeGravar(bool primeira)
{
    // Every model has its wind row from its first post on.
    if (!primeira || !sqlVento.Active())
        return;
    // Reopened to look for a row under the id the model has just received; one is appended only if
    // none is found, so a model never gets a second one here.
    sqlVento.Close();
    sqlVento.Open();
    if (sqlVento.IsEmpty()) {
        // Append fires OnNewRecord, which supplies the model id and the defaults, so the row can
        // be posted at once.
        sqlVento.Append();
        sqlVento.Post();
    }
}

std::unique_ptr<TPaginaModelo> CriaPaginaVentoMGO(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaVentoMGO>(janela);
}
