// The pages of the hydrodynamic window's lower page control that follow a
// run: progress with the solver texts and tuning up-downs, the end of a
// run, the wave-propagation step, reading and base generation.
#include "PaginasExecucao.h"
#include "TfrmModeloHidrodinamico.h"
#include "WindowParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// QT_TRANSLATE_NOOP only marks a text for the translation files; the lookup happens here, under
// the same context name. A text without a translation comes back as it is.
QString traduz(const char* s)
{
    return QCoreApplication::translate("Corvane", s);
}

// The parent owns the label, so nothing here deletes it. The object name makes it reachable
// through findChild.
QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto = QString())
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// The text is translated inside, so callers pass the marked source text and not a translated one.
TBitBtnZv* botao(QWidget* pai, const char* nome, const char* texto)
{
    auto* b = new TBitBtnZv(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(traduz(texto));
    return b;
}

} // namespace

// Has to run before the first message of a run arrives, since the handlers use these labels and
// gauges without testing the pointers. The tab pages must already exist, as they become the
// parents.
void TfrmModeloHidrodinamico::buildRunPages()
{
    const TPaginaProgresso progresso =
        MontaPaginaProgresso(tabExecuta, {"lblExecutandoomodeloh", "gauExecuta", "btnCancelaExecucao", 3});
    QGridLayout* exec = progresso.grade;
    lblExecutandoomodeloh = progresso.lblExecutando;
    gauExecuta = progresso.gauge;
    btnCancelaExecucao = progresso.btnCancela;
    lblTempo = rotulo(tabExecuta, "lblTempo");
    lblDesempenhoGanho = rotulo(tabExecuta, "lblDesempenhoGanho");
    lblCourant = rotulo(tabExecuta, "lblCourant");
    lblSolver = rotulo(tabExecuta, "lblSolver");
    lblTolConv = rotulo(tabExecuta, "lblTolConv");
    lblTolPerm = rotulo(tabExecuta, "lblTolPerm");
    lblTermoPreCond = rotulo(tabExecuta, "lblTermoPreCond");
    lblIteracoes = rotulo(tabExecuta, "lblIteracoes");
    lblTolConvMin = rotulo(tabExecuta, "lblTolConvMin");
    lblTolPermMin = rotulo(tabExecuta, "lblTolPermMin");
    lblNumTermosMin = rotulo(tabExecuta, "lblNumTermosMin");
    lblPassoTempoExec = rotulo(tabExecuta, "lblPassoTempoExec");
    connect(btnCancelaExecucao, &QPushButton::clicked, this,
            corvane::guarded(this, [this] { btnCancelaExecucaoClick(); }));
    // The cells (5,1), (5,2), (6,1) and (3,3) are left free here for the up-down boxes added
    // further down.
    exec->addWidget(lblTempo, 2, 0, 1, 2);
    exec->addWidget(lblDesempenhoGanho, 2, 2);
    exec->addWidget(lblCourant, 3, 0, 1, 2);
    exec->addWidget(lblPassoTempoExec, 3, 2);
    exec->addWidget(lblTolConv, 4, 0);
    exec->addWidget(lblTolPerm, 4, 1);
    exec->addWidget(lblTermoPreCond, 4, 2);
    exec->addWidget(lblIteracoes, 5, 0);
    exec->addWidget(lblSolver, 6, 0);
    exec->addWidget(btnCancelaExecucao, 6, 2);
    // The tuning up-downs beside the values they change.
    const auto ajuste = [&](const char* nome, QLabel* valor, int linha, int coluna,
                            void (TfrmModeloHidrodinamico::*clique)(bool)) {
        auto* caixa = new QWidget(tabExecuta);
        caixa->setObjectName(QString::fromLatin1(nome));
        auto* lay = new QHBoxLayout(caixa);
        lay->setContentsMargins(0, 0, 0, 0);
        // Adding the label to this layout moves it from the tab page into the box, so label and
        // buttons take a single grid cell. The stretch of 1 gives the label the spare width.
        lay->addWidget(valor, 1);
        for (const bool up : {true, false}) {
            auto* b = new QToolButton(caixa);
            b->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
            b->setObjectName(QString::fromLatin1(nome) + (up ? QStringLiteral("Up") : QStringLiteral("Down")));
            // clique and up are copied, because the click comes long after the loop and this
            // function have ended.
            connect(b, &QToolButton::clicked, this, [this, clique, up] { (this->*clique)(up); });
            lay->addWidget(b);
        }
        exec->addWidget(caixa, linha, coluna);
    };
    ajuste("gauTolConvMin", lblTolConvMin, 5, 1, &TfrmModeloHidrodinamico::gauTolConvMinClick);
    ajuste("gauTolPermMin", lblTolPermMin, 5, 2, &TfrmModeloHidrodinamico::gauTolPermMinClick);
    ajuste("gauNumTermos", lblNumTermosMin, 6, 1, &TfrmModeloHidrodinamico::gauNumTermosClick);
    // Built apart from ajuste because its label, lblPassoTempoExec, already has its own cell at
    // (3,2). The box holds just the two buttons and stands to the right of it.
    auto* passo = new QWidget(tabExecuta);
    passo->setObjectName(QStringLiteral("gauPassoTempo"));
    auto* lp = new QHBoxLayout(passo);
    lp->setContentsMargins(0, 0, 0, 0);
    for (const bool up : {true, false}) {
        auto* b = new QToolButton(passo);
        b->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
        b->setObjectName(up ? QStringLiteral("gauPassoTempoUp") : QStringLiteral("gauPassoTempoDown"));
        connect(b, &QToolButton::clicked, this, [this, up] { gauPassoTempoClick(up); });
        lp->addWidget(b);
    }
    exec->addWidget(passo, 3, 3);

    // Kept whole as a member because fimExecucao hands it to MostraFim. The separate pointers
    // below refer to the same widgets.
    paginaFim_ = MontaPaginaFim(tabFimexecucao, {"lblFimdaExecuodoMo", "lblDesempenhoFIm", "lblTempoDecorridoFim",
                                                 "lblGanhoFIm", "btnSaiExecuta"});
    lblFimdaExecuodoMo = paginaFim_.lblFim;
    lblDesempenhoFIm = paginaFim_.lblDesempenho;
    lblTempoDecorridoFim = paginaFim_.lblTempoDecorrido;
    lblGanhoFIm = paginaFim_.lblGanho;
    btnSaiExecuta = paginaFim_.btnSai;
    connect(btnSaiExecuta, &QPushButton::clicked, this, corvane::guarded(this, [this] { btnSaiExecutaClick(); }));

    auto* mpo = new QVBoxLayout(tabExecutaMPO);
    lblExecutandoomodeloMPO = rotulo(tabExecutaMPO, "lblExecutandoomodeloMPO");
    gauExecutaMPO = new QProgressBar(tabExecutaMPO);
    gauExecutaMPO->setObjectName(QStringLiteral("gauExecutaMPO"));
    lblTempoMPO = rotulo(tabExecutaMPO, "lblTempoMPO");
    btnCancelaExecucaoMPO =
        botao(tabExecutaMPO, "btnCancelaExecucaoMPO", QT_TRANSLATE_NOOP("Corvane", "Cancelar Execução"));
    // Leads to the same cancel routine as the button of the main progress page. inicioOndas hides
    // this button when the step starts.
    connect(btnCancelaExecucaoMPO, &QPushButton::clicked, this,
            corvane::guarded(this, [this] { btnCancelaExecucaoClick(); }));
    // The list type is written out because the elements are pointers to different widget classes,
    // from which no common type would be deduced.
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblExecutandoomodeloMPO, gauExecutaMPO, lblTempoMPO, btnCancelaExecucaoMPO})
        mpo->addWidget(w);

    // This label shows the texts of TextoStatus and lendoInformacoes.
    lblAviso = MontaPaginaLeitura(tabLendoDados, "lblAviso");
    MontaPaginaBase(
        tabGerandoBase, "lblGerandoBase",
        traduz(QT_TRANSLATE_NOOP("Corvane", "Gerando base de dados de fronteira para os modelos de transporte...")));

    dlgVerificando = new QDialog(this);
    dlgVerificando->setObjectName(QStringLiteral("dlgVerificando"));
    dlgVerificando->setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Verificando os dados")));
    // Not modal, so the window stays usable and perguntaModelo can put its question while a check
    // is open. The dialog stays hidden until mostraVerificando shows it.
    dlgVerificando->setModal(false);
    (new QVBoxLayout(dlgVerificando))
        ->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Verificando os dados")), dlgVerificando));
}

// Sets whether the results folder can be edited: read-only from inicioExecucao, full again when
// the run ends or fails. The field is looked up by name at each call, and nothing happens when it
// or its extensions are not found.
void TfrmModeloHidrodinamico::nivelSubDiretorio(TAccessLevel nivel)
{
    if (auto* w = findChild<QWidget*>(QStringLiteral("txtsubDiretorio")))
        if (TExtensions* s = TExtensions::GetExtensions(w))
            s->setAccessLevel(nivel);
}
