/*
 * Builds the first tab of the model window from controls bound to the model record through
 * `srcModelo`, and keeps pointers to the inner tabs for the pages built after it. The start date
 * switches between editable and locked: `abre` and the popup item unlock it, and an event filter
 * locks it when the focus leaves. Later pages ask `ColunaLateralParametros` where to put their
 * groups, so this page has to be constructed before them for its side column to be found.
 */
#include "PaginaParametros.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "GuardedAction.h"
#include "SchemaColumns.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Calls `saida` when the focus leaves the watched control.
class AoSair : public QObject {
public:
    // The filter is a child of the control passed as `pai` and is deleted with it. The callback
    // captures the page, which therefore has to live as long as the control can receive events.
    AoSair(QObject* pai, std::function<void()> saida) : QObject(pai), saida_(std::move(saida)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Qt also sends FocusOut when the window is deactivated or a popup opens, so the date is
        // locked in those cases too.
        if (e->type() == QEvent::FocusOut)
            saida_();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> saida_;
};

} // namespace

TPaginaParametros::TPaginaParametros(TJanelaModelo& j) : TPaginaModelo(j)
{
    tabParametros = aba("tabParametros");
    TDataSource* src = janela.srcModelo();
    auto* lay = new QVBoxLayout(tabParametros);
    auto* topo = new QHBoxLayout;
    lay->addLayout(topo);

    auto* tempos = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempos de Simulação")), tabParametros);
    auto* ft = new QFormLayout(tempos);
    txtInstanteInicial =
        campo<TDBEditZv>(ft, src, "txtInstanteInicial", col::MODELOHIDRODINAMICO::MDHTEMPOINICIALSIMULACAO,
                         QT_TRANSLATE_NOOP("Corvane", "Tempo inicial (s)"));
    txtInstanteFinal = campo<TDBEditZv>(ft, src, "txtInstanteFinal", col::MODELOHIDRODINAMICO::MDHTEMPOFINALSIMULACAO,
                                        QT_TRANSLATE_NOOP("Corvane", "Tempo final (s)"));
    txtPassoTempo = campo<TDBEditZv>(ft, src, "txtPassoTempo", col::MODELOHIDRODINAMICO::MDHPASSOTEMPOSIMULACAO,
                                     QT_TRANSLATE_NOOP("Corvane", "Passo de tempo (s)"));
    txtDataInicialModelo =
        campo<TDBDateEditZv>(ft, src, "txtDataInicialModelo", col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO,
                             QT_TRANSLATE_NOOP("Corvane", "Data inicial"));
    txtDataInicialModelo->installEventFilter(new AoSair(txtDataInicialModelo, [this] { txtDataInicialModeloExit(); }));
    // The custom policy makes a right click emit `customContextMenuRequested` instead of opening
    // the control's own menu; the handler below converts the point to screen coordinates, which
    // `popup` expects.
    txtDataInicialModelo->setContextMenuPolicy(Qt::CustomContextMenu);
    popDataInicial = new QMenu(txtDataInicialModelo);
    popDataInicial->setObjectName(QStringLiteral("popDataInicial"));
    QAction* acerto = popDataInicial->addAction(traduz(QT_TRANSLATE_NOOP("Corvane", "Acerto de Data Inicial")));
    acerto->setObjectName(QStringLiteral("mnuAcertoData"));
    QObject::connect(acerto, &QAction::triggered, txtDataInicialModelo,
                     corvane::guarded(acerto, [this] { mnuAcertoDataClick(); }));
    QObject::connect(txtDataInicialModelo, &QWidget::customContextMenuRequested, txtDataInicialModelo,
                     [this](const QPoint& p) { popDataInicial->popup(txtDataInicialModelo->mapToGlobal(p)); });
    topo->addWidget(tempos, 0, Qt::AlignTop);

    auto* result = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Resultados")), tabParametros);
    auto* fr = new QFormLayout(result);
    txtsubDiretorio = campo<TDBEditZv>(fr, src, "txtsubDiretorio", col::MODELOHIDRODINAMICO::MDHDIRETORIO,
                                       QT_TRANSLATE_NOOP("Corvane", "Subdiretório"));
    txtsubDiretorio->setMaxLength(50);
    txtNumPontosVertical =
        campo<TDBEditZv>(fr, src, "txtNumPontosVertical", col::MODELOHIDRODINAMICO::MDHNUMPONTOSVERTICAL,
                         QT_TRANSLATE_NOOP("Corvane", "Pontos na vertical"));
    topo->addWidget(result, 0, Qt::AlignTop);
    // The mesh and the coupled sediment models beside the times (the other
    // pages place them), so that the page with its sub-pages fits a small
    // screen.
    colunaLateral = new QVBoxLayout;
    // Stretch 1 gives this column the width the two groups on its left do not take.
    topo->addLayout(colunaLateral, 1);

    bokDados = abasDe("tabParametros");
    tabTermos = aba("tabTermos");
    tabFiltragem = aba("tabFiltragem");
    tabAlagaSeca = aba("tabAlagaSeca");
    tabOndas = aba("tabOndas");
    lay->addWidget(bokDados, 1);
}

// The cast gives null for a missing layout and for one that is not a box layout, such as a grid,
// so callers must test the result when `parametros` is null.
QBoxLayout* ColunaLateralParametros(const TPaginaParametros* parametros, QWidget* tabParametros)
{
    if (parametros)
        return parametros->colunaLateral;
    return tabParametros ? qobject_cast<QBoxLayout*>(tabParametros->layout()) : nullptr;
}

void TPaginaParametros::abre()
{
    TPaginaModelo::abre();
    // Editable when the window is first shown.
    mnuAcertoDataClick();
    // The window opens on the terms tab, whichever inner tab was current before.
    bokDados->setCurrentWidget(tabTermos);
}

void TPaginaParametros::txtDataInicialModeloExit()
{
    txtDataInicialModelo->setReadOnly(true);
}

void TPaginaParametros::mnuAcertoDataClick()
{
    txtDataInicialModelo->setReadOnly(false);
}

std::unique_ptr<TPaginaModelo> CriaPaginaParametros(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaParametros>(janela);
}
