/*
 * Lays out the model's general parameters and keeps the two filter groups and the initial date in
 * step with the record and the page's lock. Most fields are bound to the model's data source and
 * need no code after construction; the mesh texts are filled from outside through mostraMalha. A
 * change of record or of a filter's mode column ends in mostraModo, which, like the click handler,
 * hands over to routines shared with other code. The date has a lock of its own, remembered in
 * dataTravada_ and applied only by travaData.
 */
#include "PaginaParametros1D.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DataSource.h"
#include "GuardedAction.h"
#include "PlainButtons.h"
#include "PlainEdits.h"
#include "SchemaColumns.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString nome(const char* coluna)
{
    return QString::fromLatin1(coluna);
}

// A read-only text that keeps its level whatever the page's lock.
QLineEdit* somenteLeitura(QWidget* pai, const char* n)
{
    auto* e = nomeado<TEditZv>(pai, n);
    e->setReadOnly(true);
    return e;
}

} // namespace

TPaginaParametros1D::TPaginaParametros1D(TJanelaModelo& j) : TPaginaModelo(j)
{
    QWidget* tab = aba("tabParametros");
    auto* lay = new QVBoxLayout(tab);
    TDataSource* src = janela.srcModelo();

    auto* simulacao = nomeado<QGroupBox>(tab, "grpSimulacao");
    simulacao->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Simulação")));
    auto* fs = new QFormLayout(simulacao);
    txtTempoInicial = campo(fs, src, "txtTempoInicial", col::KELVRA1D::MH1TEMPOINICIAL,
                            QT_TRANSLATE_NOOP("Corvane", "Instante Inicial (s)"));
    txtTempoFinal = campo(fs, src, "txtTempoFinal", col::KELVRA1D::MH1TEMPOFINAL,
                          QT_TRANSLATE_NOOP("Corvane", "Instante Final (s)"));
    txtPassoTempo = campo(fs, src, "txtPassoTempo", col::KELVRA1D::MH1PASSOTEMPO,
                          QT_TRANSLATE_NOOP("Corvane", "Passo de Tempo (s) "));
    txtDataInicialModelo = campo<TDBDateEditZv>(fs, src, "txtDataInicialModelo", col::KELVRA1D::PRADUNATAINICIALMODELO,
                                                QT_TRANSLATE_NOOP("Corvane", "Data Inicial"));
    // With this policy Qt builds the context menu from the widget's own actions, so the date's
    // menu offers just the action added below.
    txtDataInicialModelo->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* acerto = new QAction(traduz(QT_TRANSLATE_NOOP("Corvane", "Acerto de Data Inicial")), txtDataInicialModelo);
    acerto->setObjectName(QStringLiteral("mnuAcertoData"));
    txtDataInicialModelo->addAction(acerto);
    QObject::connect(acerto, &QAction::triggered, tab, corvane::guarded(acerto, [this] { mnuAcertoDataClick(); }));
    // Qt emits this signal on Enter or when the field loses focus, so even passing through the
    // date without changing it locks it.
    QObject::connect(txtDataInicialModelo, &QDateEdit::editingFinished, tab, [this] { travaData(true); });
    lay->addWidget(simulacao);

    auto* sub = nomeado<QGroupBox>(tab, "grpSubDiretorio");
    sub->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Subdiretório de Resultados")));
    auto* fsub = new QVBoxLayout(sub);
    txtsubDiretorio = nomeado<TDBEditZv>(sub, "txtsubDiretorio");
    txtsubDiretorio->setMaxLength(100);
    txtsubDiretorio->setDataSource(src);
    txtsubDiretorio->setDataField(nome(col::KELVRA1D::PRADUNIRETORIO));
    // The folder name stays editable on a model that ran.
    txtsubDiretorio->S()->setParentLevel(false);
    fsub->addWidget(txtsubDiretorio);
    lay->addWidget(sub);

    auto* malha = nomeado<QGroupBox>(tab, "grpMalha");
    malha->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Malha")));
    auto* lm = new QHBoxLayout(malha);
    txtNomeMalha = somenteLeitura(malha, "txtNomeMalha");
    txtTotalSecoes = somenteLeitura(malha, "txtTotalSecoes");
    // The window supplies editaMalha. The test inside the handler makes a click do nothing while
    // it is unset, since calling an empty std::function throws.
    btnEditaMalha = botao(malha, "btnEditaMalha", "...", QT_TRANSLATE_NOOP("Corvane", "Altera a malha"), [this] {
        if (editaMalha)
            editaMalha();
    });
    btnEditaMalha->setProperty("ActionType", atChange);
    lm->addWidget(txtNomeMalha, 1);
    auto* rotulo = new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Seções")), malha);
    lm->addWidget(rotulo);
    lm->addWidget(txtTotalSecoes);
    lm->addWidget(btnEditaMalha);
    lay->addWidget(malha);

    auto* filtros = new QHBoxLayout;
    // Both groups must be built before they are added to the row below, because montaFiltro fills
    // in their `grupo` widget.
    montaFiltro(elevacao, "Elev", QT_TRANSLATE_NOOP("Corvane", "Filtragem de Elevação"), col::KELVRA1D::MH1FORCAFILTRO,
                "Elev");
    montaFiltro(vazao, "Vazao", QT_TRANSLATE_NOOP("Corvane", "Filtragem de Vazão"), col::KELVRA1D::MH1FORCAFILTROVAZAO,
                "Vazao");
    filtros->addWidget(elevacao.grupo);
    filtros->addWidget(vazao.grupo);
    lay->addLayout(filtros);
    lay->addStretch(1);
}

void TPaginaParametros1D::montaFiltro(GrupoFiltro& g, const char* n, const char* titulo, const char* coluna,
                                      const char* sufixo)
{
    // The click handler keeps a reference to `g`, so the group must be a member that lives as long
    // as its widgets.
    MontaGrupoFiltro1D(janela, aba("tabParametros"), g, n, titulo, coluna, sufixo, [this, &g] { filtroClicado(g); });
}

void TPaginaParametros1D::registroAtual()
{
    // An empty name stands for the whole record and refreshes both filter groups.
    campoAlterado(QString());
}

void TPaginaParametros1D::campoAlterado(const QString& campo)
{
    auto& r = janela.tblModelo();
    // No record can be read from a closed dataset, so the groups keep their present look.
    if (!r.Active())
        return;
    // A named column refreshes only the group whose mode it is; the names of other columns change
    // nothing here.
    if (campo.isEmpty() || campo == nome(elevacao.modo))
        mostraModo(elevacao);
    if (campo.isEmpty() || campo == nome(vazao.modo))
        mostraModo(vazao);
}

void TPaginaParametros1D::mostraModo(GrupoFiltro& g)
{
    MostraModoFiltro1D(janela, g, NotNow);
}

void TPaginaParametros1D::filtroClicado(GrupoFiltro& g)
{
    FiltroClicado1D(janela, g, NotNow);
}

void TPaginaParametros1D::bloqueio(bool editavel)
{
    // The mesh button follows the page's lock, so the mesh cannot be changed from here while the
    // page is not editable.
    btnEditaMalha->S()->setInterfaceLevel(editavel ? alFull : alReadOnly);
    // The filter groups are shown again on unlocking, so that their state follows the current mode
    // and not just the page's lock.
    if (editavel) {
        mostraModo(elevacao);
        mostraModo(vazao);
    }
    // Passing the remembered state reapplies the date's lock without changing it: unlocking the
    // page does not open a date that was already locked.
    travaData(dataTravada_);
}

void TPaginaParametros1D::mostraMalha(const QString& titulo, int secoes)
{
    txtNomeMalha->setText(titulo);
    // A count of zero or less leaves the box blank instead of showing 0; 42 sections show as 42.
    txtTotalSecoes->setText(secoes > 0 ? QString::number(secoes) : QString());
}

void TPaginaParametros1D::travaData(bool travada)
{
    // The state is stored before it is applied, so that a later call of bloqueio can restore it.
    dataTravada_ = travada;
    // Once left, the date stays as it is until the user asks to change it.
    txtDataInicialModelo->S()->setInterfaceLevel(travada ? alReadOnly : alFull);
}

void TPaginaParametros1D::mnuAcertoDataClick()
{
    // The date stays open only until its next editingFinished, which locks it again.
    travaData(false);
}
