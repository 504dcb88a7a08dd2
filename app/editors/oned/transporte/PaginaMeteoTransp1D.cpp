/*
 * Builds the group for solar radiation, air temperature and humidity, and keeps it in step with
 * the model record. A stack holds two pages, the constants bound to the record and the grid over
 * the rows of sqlRadTempUmd; mostraTipo picks the page from the stored choice. The rows are
 * numbered 1 to n without gaps, which inserting relies on and removing restores. The insert and
 * import handlers post the pending row first, since what follows counts the rows. Changes made
 * straight in the table are followed by a requery to bring the grid up to date.
 */
#include "PaginaMeteoTransp1D.h"

#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DBControls.h"
#include "EntradasPradun.h"
#include "GridZv.h"
#include "GuardedAction.h"
#include "SchemaColumns.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QString nome(const char* c)
{
    return QString::fromLatin1(c);
}

} // namespace

// TEMPO is worked out in the SELECT and is not a column of the table. Step 1 falls on the model's
// start: with a start of 0 and an interval of 3600, step 3 stands at 0 + 2 * 3600 = 7200. The rows
// come in step order, so the grid reads as a time series.
TPaginaMeteoTransp1D::TPaginaMeteoTransp1D(TJanelaModelo& j)
    : TPaginaEntradas(j),
      // The time of a step: the model's start plus (step - 1) intervals.
      sqlRadTempUmd(detalhe(QStringLiteral("SELECT R.*, (SELECT M.MT1TEMPOINICIAL + (R.RTMPASSOTEMPO - 1) * "
                                           "M.MT1INTTEMPORADTEMPUMD FROM MODTRANSP1D M WHERE M.MT1ID = R.MT1ID) AS "
                                           "TEMPO FROM RADTEMPARUMDSORVEL R WHERE R.MT1ID = :MT1ID ORDER BY "
                                           "R.RTMPASSOTEMPO"),
                            InvalidaQuando::PostEDelete, true))
{
    namespace C = col::MODTRANSP1D;
    escolheArquivo = ArquivoDeEntrada;
    recalculaAposGravar(sqlRadTempUmd);
    // A new row takes the count of the stored rows plus one as its step: with four rows it becomes
    // step 5. This is right only while the steps run from 1 without gaps and the row before has
    // been posted, as the count is taken in the database.
    sqlRadTempUmd.OnNewRecord = [this](corvane::SqlDataset& ds) {
        const int mt1id = janela.IdModelo();
        ds.FieldByName(nome(col::RADTEMPARUMDSORVEL::MT1ID)).setValue(mt1id);
        ds.FieldByName(nome(col::RADTEMPARUMDSORVEL::RTMPASSOTEMPO))
            .setValue(
                ValorVinculado(QStringLiteral("SELECT COUNT(*) FROM RADTEMPARUMDSORVEL WHERE MT1ID = ?1"), {mt1id})
                    .toInt() +
                1);
    };
    QWidget* tab = aba("tabCinTemperatura");
    // The cast is unchecked, so a layout already on the tab has to be a QVBoxLayout. One is made
    // only when the tab has none.
    auto* lay = static_cast<QVBoxLayout*>(tab->layout());
    if (!lay)
        lay = new QVBoxLayout(tab);
    grpRadiacao = nomeado<QGroupBox>(tab, "grpRadiacao");
    grpRadiacao->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Radiação Solar, Temperatura e Umidade")));
    auto* lg = new QVBoxLayout(grpRadiacao);
    chkLeituraDados = nomeado<QCheckBox>(grpRadiacao, "chkLeituraDados");
    chkLeituraDados->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Leitura de Dados Medidos")));
    // The key is stored as 2 or 1, not as 1 or 0; mostraTipo takes 2 for the measured series.
    ligaChave(chkLeituraDados, nome(C::MT1LETEMPRADUMD), 2, 1);
    lg->addWidget(chkLeituraDados);
    bokDados = nomeado<QStackedWidget>(grpRadiacao, "bokDados");

    auto* constantes = new QWidget(bokDados);
    auto* lc = new QVBoxLayout(constantes);
    // The stored values run against the order of the buttons: the first button stores 2 and the
    // second 1. Code that reads the field must compare the value, not the button's index.
    rgrTipoRadiacaoSolar = radios(constantes, janela.srcModelo(), "rgrTipoRadiacaoSolar", C::MT1TIPORADIACAOSOLAR,
                                  QT_TRANSLATE_NOOP("Corvane", "Tipo de Radiação Solar"),
                                  {traduz(QT_TRANSLATE_NOOP("Corvane", "Variável por data e hora")),
                                   traduz(QT_TRANSLATE_NOOP("Corvane", "Com máxima prescrita"))},
                                  {QStringLiteral("2"), QStringLiteral("1")});
    lc->addWidget(rgrTipoRadiacaoSolar);
    prescrita_ = new QWidget(constantes);
    auto* fp = new QFormLayout(prescrita_);
    campo(fp, janela.srcModelo(), "txtRadiacaoSolar", C::MT1RADIACAOSOLAR,
          QT_TRANSLATE_NOOP("Corvane", "Máx. Radiação Solar"));
    campo(fp, janela.srcModelo(), "txtFracaoDiaNoite", C::MT1FRACAODIANOITE,
          QT_TRANSLATE_NOOP("Corvane", "Fração Dia/Noite"));
    campo(fp, janela.srcModelo(), "txtHora", C::MT1HORA, QT_TRANSLATE_NOOP("Corvane", "Hora"));
    lc->addWidget(prescrita_);
    datada_ = new QWidget(constantes);
    auto* fd = new QFormLayout(datada_);
    campo(fd, janela.srcModelo(), "txtPercNebulosidade", C::MT1PERCNEBULOSIDADE,
          QT_TRANSLATE_NOOP("Corvane", "% de  Nebulosidade"));
    campo<TDBDateEditZv>(fd, janela.srcModelo(), "txtData", C::MT1DATA, QT_TRANSLATE_NOOP("Corvane", "Data && Hora"));
    lc->addWidget(datada_);
    auto* ft = new QFormLayout;
    campo(ft, janela.srcModelo(), "txtTempArMax", C::MT1TEMPARMAX,
          QT_TRANSLATE_NOOP("Corvane", "Temperatura do Ar (°C) Máxima"));
    campo(ft, janela.srcModelo(), "txtTempArMin", C::MT1TEMPARMIN, QT_TRANSLATE_NOOP("Corvane", "Mínima"));
    campo(ft, janela.srcModelo(), "txtUmidadeAr", C::MT1UMIDADEAR, QT_TRANSLATE_NOOP("Corvane", "Umidade do Ar"));
    lc->addLayout(ft);
    // Added first, the constants are page 0 of the stack and the series below is page 1;
    // mostraTipo chooses by these indexes, so the order of the two calls matters.
    bokDados->addWidget(constantes);

    auto* serie = new QWidget(bokDados);
    auto* ls = new QVBoxLayout(serie);
    auto* fi = new QFormLayout;
    campo(fi, janela.srcModelo(), "txtIntervaloRadTempUmd", C::MT1INTTEMPORADTEMPUMD,
          QT_TRANSLATE_NOOP("Corvane", "Intervalo de Tempo (s)"));
    ls->addLayout(fi);
    grdRadTempUmd = grade(serie, "grdRadTempUmd", fonte(serie, sqlRadTempUmd),
                          {coluna("TEMPO", QT_TRANSLATE_NOOP("Corvane", "Tempo (s)")),
                           coluna(col::RADTEMPARUMDSORVEL::RTMRADIACAO, QT_TRANSLATE_NOOP("Corvane", "Radiação")),
                           coluna(col::RADTEMPARUMDSORVEL::RTMTEMPERATURAAR, QT_TRANSLATE_NOOP("Corvane", "Temp. Ar")),
                           coluna(col::RADTEMPARUMDSORVEL::RTMUMIDADE, QT_TRANSLATE_NOOP("Corvane", "Umidade"))});
    // Column 0 is TEMPO, which comes from the SELECT and has no table column behind it.
    ColunaCalculada(grdRadTempUmd, 0, {});
    btnInsereRadTempUmd = botao(serie, "btnInsereRadTempUmd", QT_TRANSLATE_NOOP("Corvane", "Insere"), nullptr,
                                [this] { protegido([this] { btnInsereRadTempUmdClick(); }); });
    btnRemoveRadTempUmd = botao(serie, "btnRemoveRadTempUmd", QT_TRANSLATE_NOOP("Corvane", "Remove"), nullptr,
                                [this] { protegido([this] { btnRemoveRadTempUmdClick(); }); });
    btnImportaRadTempUmd = botao(serie, "btnImportaRadTempUmd", QT_TRANSLATE_NOOP("Corvane", "Importa..."), nullptr,
                                 [this] { protegido([this] { btnImportaRadTempUmdClick(); }); });
    for (TBitBtnZv* b : {btnInsereRadTempUmd, btnRemoveRadTempUmd, btnImportaRadTempUmd})
        b->setProperty("ActionType", atChange);
    ls->addLayout(comBotoes(grdRadTempUmd, {btnInsereRadTempUmd, btnRemoveRadTempUmd, btnImportaRadTempUmd}), 1);
    bokDados->addWidget(serie);
    lg->addWidget(bokDados, 1);
    // The group goes in just before the layout's last item, so that item stays at the bottom: with
    // three items the index is 2. In an empty layout it is 0.
    lay->insertWidget(lay->count() > 0 ? lay->count() - 1 : 0, grpRadiacao, 1);
    // With tab as the context object, both connections end when the tab is destroyed.
    QObject::connect(rgrTipoRadiacaoSolar, &TRadioGroupZv::itemIndexChanged, tab, [this] { mostraTipo(); });
    QObject::connect(chkLeituraDados, &QCheckBox::toggled, tab,
                     corvane::guarded(chkLeituraDados, [this] { mostraTipo(); }));
}

void TPaginaMeteoTransp1D::registroAtual()
{
    mostraChaves();
    mostraTipo();
}

void TPaginaMeteoTransp1D::campoAlterado(const QString& c)
{
    namespace C = col::MODTRANSP1D;
    if (c.isEmpty() || c == nome(C::MT1LETEMPRADUMD) || c == nome(C::MT1TIPORADIACAOSOLAR) ||
        c == nome(C::MT1TIPOCALCTEMPERATURA)) {
        mostraChaves();
        mostraTipo();
    }
    // TEMPO depends on these two fields, so a change of either makes the times in the rows stale
    // until the query is run again. A closed query is left closed.
    if ((c == nome(C::MT1TEMPOINICIAL) || c == nome(C::MT1INTTEMPORADTEMPUMD)) && sqlRadTempUmd.Active())
        sqlRadTempUmd.Requery();
}

void TPaginaMeteoTransp1D::mostraTipo()
{
    auto& r = janela.tblModelo();
    const bool vazio = !r.Active() || (r.IsEmpty() && r.State() != dsInsert);
    // Without a record each field reads as 0, which gives the constants page, the fields for date
    // and cloud cover, and a disabled group.
    const auto valor = [&](const char* c) { return vazio ? 0 : r.FieldByName(nome(c)).AsInteger(); };
    bokDados->setCurrentIndex(valor(col::MODTRANSP1D::MT1LETEMPRADUMD) == 2 ? 1 : 0);
    const bool maxima = valor(col::MODTRANSP1D::MT1TIPORADIACAOSOLAR) == 1;
    prescrita_->setVisible(maxima);
    datada_->setVisible(!maxima);
    grpRadiacao->setEnabled(valor(col::MODTRANSP1D::MT1TIPOCALCTEMPERATURA) == 1);
}

void TPaginaMeteoTransp1D::btnInsereRadTempUmdClick()
{
    // Posting the pending row first lets the count in OnNewRecord include it; otherwise two rows
    // would get the same step.
    corvane::postPendingEdit(sqlRadTempUmd);
    janela.PermiteInserir();
    sqlRadTempUmd.Append();
    grdRadTempUmd->setFocus();
}

void TPaginaMeteoTransp1D::btnRemoveRadTempUmdClick()
{
    if (!sqlRadTempUmd.Active() || sqlRadTempUmd.IsEmpty())
        return;
    if (!pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do item?"))))
        return;
    // The step is read before the removal, while the cursor is still on the row. Removing step 2
    // of five turns steps 3, 4 and 5 into 2, 3 and 4, so the next insert gets 5.
    const int passo = sqlRadTempUmd.FieldByName(nome(col::RADTEMPARUMDSORVEL::RTMPASSOTEMPO)).AsInteger();
    RemovePassoRenumerando(QStringLiteral("RADTEMPARUMDSORVEL"), nome(col::RADTEMPARUMDSORVEL::RTMPASSOTEMPO),
                           QStringLiteral("MT1ID = ?1"), {janela.IdModelo()}, passo);
    sqlRadTempUmd.Requery();
    // The row went through a direct statement and not through the dataset, so the verification is
    // invalidated by hand here.
    janela.InvalidaVerificacao();
}

void TPaginaMeteoTransp1D::btnImportaRadTempUmdClick()
{
    // The pending row is posted so that RecordCount below includes it.
    corvane::postPendingEdit(sqlRadTempUmd);
    // An empty name means that no file was chosen: nothing is imported and the verification
    // stands, but the rows are still read again at the end.
    const QString arquivo = escolheArquivo();
    // The step is filled by a counter and not read as a value; radiation, air temperature and
    // humidity carry the positions 2, 3 and 4.
    if (!arquivo.isEmpty()) {
        // Replacing or appending to the series, as the user answers.
        ImportaTabela(arquivo, QStringLiteral("RADTEMPARUMDSORVEL"), {QStringLiteral("MT1ID")}, {janela.IdModelo()},
                      {{nome(col::RADTEMPARUMDSORVEL::RTMPASSOTEMPO), tcContador, 0, {}, false},
                       {nome(col::RADTEMPARUMDSORVEL::RTMRADIACAO), tcReal, 2, {}, false},
                       {nome(col::RADTEMPARUMDSORVEL::RTMTEMPERATURAAR), tcReal, 3, {}, false},
                       {nome(col::RADTEMPARUMDSORVEL::RTMUMIDADE), tcReal, 4, {}, false}},
                      sqlRadTempUmd.RecordCount(), {}, QString(), uiImportacao());
        janela.InvalidaVerificacao();
    }
    sqlRadTempUmd.Requery();
}
