/*
 * Edits the wave field on two levels: the frequencies of the current model and, below them, the
 * components of the selected frequency. `sqlFrequencias` follows the model by RDFID and
 * `sqlComponentes` follows `sqlFrequencias` by RCFID, so the second grid changes with the row
 * chosen in the first. Each insert posts the pending edit of its parent record before it appends,
 * and the new-record handlers fill in the parent's key.
 */
#include "PaginaOndasMPO.h"

#include "ClockId.h"
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "PaginasMPO.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// `sqlComponentes` is made from `sqlFrequencias`. Members are initialised in the order the class
// declares them, so the frequencies must stay declared first.
TPaginaOndasMPO::TPaginaOndasMPO(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlFrequencias(detalhe(QStringLiteral("SELECT * FROM REFDIFCOMPFREQUENCIA WHERE RDFID = :RDFID ORDER BY RCFID"),
                             InvalidaQuando::PostEDelete, true)),
      sqlComponentes(subDetalhe(sqlFrequencias,
                                QStringLiteral("SELECT * FROM REFDIFCOMPONDA WHERE RCFID = :RCFID ORDER BY RCODIRECAO"),
                                InvalidaQuando::PostEDelete))
{
    QWidget* pagina = aba("tabOndas");
    sqlFrequencias.setIdField(QStringLiteral("RCFID"));
    TJanelaModelo* jm = &janela;
    // Both levels pass through the window's insert handler, even when a grid starts the insert
    // without a button.
    for (TADOQueryZv* ds : {&sqlFrequencias, &sqlComponentes})
        ds->BeforeInsert = [jm](corvane::SqlDataset& d) { jm->BeforeInsert(d); };
    sqlFrequencias.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ds.FieldByName(QStringLiteral("RDFID")).setValue(janela.IdModelo());
    };
    // The key is read when the row is created, so a component belongs to the frequency that is
    // current at that moment.
    sqlComponentes.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ds.FieldByName(QStringLiteral("RCFID")).setValue(sqlFrequencias.FieldByName(QStringLiteral("RCFID")).Value());
    };
    // `RCFFREQUENCIA` is shown under the title of a period in seconds, in spite of its name.
    grdFrequencias = grade(pagina, "grdFrequencias", fonte(pagina, sqlFrequencias),
                           {coluna("RCFFREQUENCIA", QT_TRANSLATE_NOOP("Corvane", "Período (s)")),
                            coluna("RCFNIVELMARE", QT_TRANSLATE_NOOP("Corvane", "Nível de Maré (m)")),
                            coluna("RCFVARIACAODENSIDADE", QT_TRANSLATE_NOOP("Corvane", "Variação de Densidade")),
                            coluna("RCFFATORESPALHAMENTO", QT_TRANSLATE_NOOP("Corvane", "Fator de Espalhamento"))});
    grdComponentes = grade(pagina, "grdComponentes", fonte(pagina, sqlComponentes),
                           {coluna("RCOAMPLITUDE", QT_TRANSLATE_NOOP("Corvane", "Amplitude (m)")),
                            coluna("RCODIRECAO", QT_TRANSLATE_NOOP("Corvane", "Direção (°)"))});
    // The click handler copies `acao`, because it runs long after this constructor and its locals
    // are gone. The button gets no text here; the loop at the end sets it.
    const auto b = [&](const char* nome, const char* dica, std::function<void()> acao) {
        return botao(pagina, nome, nullptr, dica, [this, acao] { protegido(acao); });
    };
    auto* lay = new QVBoxLayout(pagina);
    lay->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Frequências")), pagina));
    lay->addLayout(comBotoes(grdFrequencias,
                             {b("btnInsereFrequencia", QT_TRANSLATE_NOOP("Corvane", "Insere uma frequência"),
                                [this] { insereFrequencia(); }),
                              b("btnRemoveFrequencia", QT_TRANSLATE_NOOP("Corvane", "Remove a frequência selecionada"),
                                [this] { removeFrequencia(); })}));
    lay->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Componentes da Frequência")), pagina));
    lay->addLayout(comBotoes(grdComponentes,
                             {b("btnInsereComponente", QT_TRANSLATE_NOOP("Corvane", "Insere uma componente"),
                                [this] { insereComponente(); }),
                              b("btnRemoveComponente", QT_TRANSLATE_NOOP("Corvane", "Remove a componente selecionada"),
                                [this] { removeComponente(); })}));
    // The sign comes from the object name: `btnInsereFrequencia` gets "+", and whatever does not
    // start with `btnInsere` gets "-". A further button of this type on the page would be
    // relabelled too.
    for (TBitBtnZv* btn : pagina->findChildren<TBitBtnZv*>()) {
        const bool insere = btn->objectName().startsWith(QLatin1String("btnInsere"));
        btn->setText(insere ? QStringLiteral("+") : QStringLiteral("-"));
    }
}

// The model's record is posted before the frequency that will carry its key, and `PermiteInserir`
// has its chance to throw before a row is opened.
void TPaginaOndasMPO::insereFrequencia()
{
    corvane::postPendingEdit(janela.tblModelo());
    janela.PermiteInserir();
    sqlFrequencias.Append();
    grdFrequencias->setFocus();
}

void TPaginaOndasMPO::removeFrequencia()
{
    // The question comes last in the condition, so it is not asked when there is nothing to
    // remove.
    if (!sqlFrequencias.Active() || sqlFrequencias.IsEmpty() ||
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do item?"))))
        return;
    sqlFrequencias.Delete();
}

void TPaginaOndasMPO::insereComponente()
{
    // A frequency still being typed is posted first, so that its row is stored before a component
    // takes its RCFID.
    corvane::postPendingEdit(sqlFrequencias);
    // With no frequency there is no parent key to give, so the click does nothing.
    if (!sqlFrequencias.Active() || sqlFrequencias.IsEmpty())
        return;
    janela.PermiteInserir();
    sqlComponentes.Append();
    grdComponentes->setFocus();
}

void TPaginaOndasMPO::removeComponente()
{
    // Same order of tests as in `removeFrequencia`; answering No leaves the component in place.
    if (!sqlComponentes.Active() || sqlComponentes.IsEmpty() ||
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do item?"))))
        return;
    sqlComponentes.Delete();
}

std::unique_ptr<TPaginaModelo> CriaPaginaOndasMPO(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaOndasMPO>(janela);
}
