/*
 * Builds the probability form and keeps its fields consistent with each other. The chosen question
 * decides which limits and grid fields can be edited, and leaving a grid edit passes all the grid
 * values to the shared synchronising routine, which rewrites counts and spacings. pergunta() and
 * grade() turn the widgets into plain values for the calculation, while defineGrade() goes the
 * other way. A separate small dialog picks a time window and refuses to close with OK when both
 * ends are the same entry.
 */
#include "GrupoProbabilidadeML.h"

#include "ConstrutorForm.h"
#include "EditNum.h"
#include "Extensions.h"
#include "GridSync.h"
#include "PaginaEntradas.h"
#include "WindowParts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

namespace {

// The questions in the order of the list.
constexpr const char* kPerguntas[] = {
    QT_TRANSLATE_NOOP("Corvane", "%_N de passagem do contaminante (isolinhas)"),
    QT_TRANSLATE_NOOP("Corvane", "%_N de passagem com concentração > limite"),
    QT_TRANSLATE_NOOP("Corvane", "%_N de passagem com tempo de vida < limite "),
    QT_TRANSLATE_NOOP("Corvane", "%_N de toque no litoral (tabela)"),
    QT_TRANSLATE_NOOP("Corvane", "%_T de passagem do contaminante (isolinhas)"),
    QT_TRANSLATE_NOOP("Corvane", "%_T de passagem com concentração > limite"),
    QT_TRANSLATE_NOOP("Corvane", "%_T de passagem com tempo de vida < limite "),
    QT_TRANSLATE_NOOP("Corvane", "%_T de toque no litoral (tabela)"),
};

// Widgets with attached extensions switch between full and read-only, so their content stays
// readable; the others are simply enabled or disabled. Neither path changes the value held, so a
// limit survives a change of question and back.
void nivel(QWidget* w, bool pleno)
{
    if (TExtensions* s = TExtensions::GetExtensions(w))
        s->setInterfaceLevel(pleno ? alFull : alReadOnly);
    else
        w->setEnabled(pleno);
}

} // namespace

// The two time lists are left empty here; the owner has to fill them before the dialog is of use,
// since two empty lists count as equal times.
TDialogoProbTemporalML::TDialogoProbTemporalML(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgModProbTemporal"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Modelo Probabilístico Temporal")));
    auto* lay = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    cmbTempoInicial = nomeado<QComboBox>(this, "cmbTempoInicial");
    cmbTempoFinal = nomeado<QComboBox>(this, "cmbTempoFinal");
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo Inicial")), cmbTempoInicial);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo Final")), cmbTempoFinal);
    lay->addLayout(f);
    auto* g = nomeado<QGroupBox>(this, "grpQuantidadeResultados");
    g->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Quantidade de Resultados (cíclico)")));
    auto* fg = new QFormLayout(g);
    spnConsiderados = nomeado<QSpinBox>(g, "spnConsiderados");
    spnPulados = nomeado<QSpinBox>(g, "spnPulados");
    // A QSpinBox stops at 99 by default and would clamp larger counts, hence the explicit range.
    for (QSpinBox* s : {spnConsiderados, spnPulados})
        s->setRange(0, 1000000);
    fg->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Considerados")), spnConsiderados);
    fg->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Pulados")), spnPulados);
    lay->addWidget(g);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnAceita = botao(this, "btnAceita", QT_TRANSLATE_NOOP("Corvane", "OK"), nullptr, nullptr, botoes);
    btnCancela =
        botao(this, "btnCancelaProbTemporal", QT_TRANSLATE_NOOP("Corvane", "Cancela"), nullptr, nullptr, botoes);
    lay->addLayout(botoes);
    // For equal times btnAceitaClick() throws, so accept() is not reached and the dialog stays
    // open for a correction.
    connect(btnAceita, &QPushButton::clicked, this, corvane::guarded(this, [this] {
                if (btnAceitaClick())
                    accept();
            }));
    connect(btnCancela, &QPushButton::clicked, this, &QDialog::reject);
}

bool TDialogoProbTemporalML::btnAceitaClick()
{
    // Positions are compared, not texts. With nothing selected in either list both are -1, which
    // is refused as well.
    if (cmbTempoInicial->currentIndex() == cmbTempoFinal->currentIndex())
        throw std::runtime_error(traduz(textos_probabilidade::kTemposIguais).toStdString());
    return true;
}

// The order of construction matters: the widgets come first, then the question's signal is
// connected, and last the grid and the enabling are set, since both of those use the edits through
// their pointers.
TGrupoProbabilidadeML::TGrupoProbabilidadeML(QWidget* pai) : QGroupBox(pai)
{
    setObjectName(QStringLiteral("grpModProbabilistico"));
    setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Modelo Probabilistico")));
    corvane::attachExtensions(this)->setHelpText({traduz(QT_TRANSLATE_NOOP(
        "Corvane",
        "O Modelo Probabilístico calcula probabilidades em um universo de N eventos ou de T resultados temporais. "
        "O %_N é muito usado em cenários de derrame de óleo e o %_T para estimar a frequência de visitação de "
        "plumas de emissários. Os N eventos exigem a opção de concentração por fonte na página de parâmetros de "
        "concentração: cada uma das N fontes é tomada como um evento independente. As probabilidades de toque no "
        "litoral exigem um litoral cujo coeficiente de absorção, na página de fronteira, não seja nulo."))});
    // The question, its limits, the file and the buttons beside the grid's
    // geometry: the results page fits a screen of 768 lines whole.
    auto* lados = new QHBoxLayout(this);
    auto* lay = new QVBoxLayout;
    lados->addLayout(lay, 1);
    // Items go in with the order of kPerguntas, and pergunta() casts the position straight to the
    // enum, so the table and the enum must change together.
    cmbPergunta = nomeado<QComboBox>(this, "cmbPergunta");
    for (const char* p : kPerguntas)
        cmbPergunta->addItem(traduz(p));
    lay->addWidget(cmbPergunta);
    auto* f = new QFormLayout;
    txtConcLimite = EditNumerico(this, "txtConcLimite", 4, false);
    txtConcLimite->setValue(1e-4);
    txtTempoVida = EditNumerico(this, "txtTempoVida", 2, false);
    txtTempoVida->setValue(24);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Concentração Limite")), txtConcLimite);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo Vida Limite (h)")), txtTempoVida);
    lay->addLayout(f);
    grpGradeEstatistica = nomeado<QGroupBox>(this, "grpGradeEstatistica");
    grpGradeEstatistica->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Geometria da Grade de Estatística")));
    auto* lg = new QGridLayout(grpGradeEstatistica);
    // One row per grid edit. It holds the address of the member pointer, so the loop below can
    // both create the widget and store it in the class; the last flag marks the two spacing edits.
    const struct {
        const char *nome, *rotulo;
        TEditNumKqz** edit;
        int linha, coluna, casas;
        bool espacamento;
    } eds[] = {
        {"txtMinDirXMP", QT_TRANSLATE_NOOP("Corvane", "Mínimo X"), &txtMinDirXMP, 0, 0, 3, false},
        {"txtMaxDirXMP", QT_TRANSLATE_NOOP("Corvane", "Máximo X"), &txtMaxDirXMP, 1, 0, 3, false},
        {"txtEspDirXMP", QT_TRANSLATE_NOOP("Corvane", "Espaçamento X"), &txtEspDirXMP, 2, 0, 3, true},
        {"txtSubDirXMP", QT_TRANSLATE_NOOP("Corvane", "Linhas X"), &txtSubDirXMP, 3, 0, 0, false},
        {"txtMinDirYMP", QT_TRANSLATE_NOOP("Corvane", "Mínimo Y"), &txtMinDirYMP, 0, 2, 3, false},
        {"txtMaxDirYMP", QT_TRANSLATE_NOOP("Corvane", "Máximo Y"), &txtMaxDirYMP, 1, 2, 3, false},
        {"txtEspDirYMP", QT_TRANSLATE_NOOP("Corvane", "Espaçamento Y"), &txtEspDirYMP, 2, 2, 3, true},
        {"txtSubDirYMP", QT_TRANSLATE_NOOP("Corvane", "Linhas Y"), &txtSubDirYMP, 3, 2, 0, false},
    };
    for (const auto& e : eds) {
        *e.edit = new TEditNumKqz(grpGradeEstatistica);
        (*e.edit)->setObjectName(QString::fromLatin1(e.nome));
        (*e.edit)->setDecimalPlaces(e.casas);
        (*e.edit)->setNegativeAccepted(true);
        // The label takes the given column and the edit the next one, so X uses columns 0 and 1
        // and Y uses 2 and 3.
        lg->addWidget(new QLabel(traduz(e.rotulo), grpGradeEstatistica), e.linha, e.coluna);
        lg->addWidget(*e.edit, e.linha, e.coluna + 1);
        // Copied to a local so that the lambda captures the value; the table is gone by the time
        // the signal fires.
        const bool espacamento = e.espacamento;
        connect(*e.edit, &QLineEdit::editingFinished, this, [this, espacamento] { redimensionaGradeMP(espacamento); });
    }
    lados->addWidget(grpGradeEstatistica, 1);
    auto* la = new QHBoxLayout;
    txtArqGradeEstatistica = nomeado<QLineEdit>(this, "txtArqGradeEstatistica");
    la->addWidget(txtArqGradeEstatistica, 1);
    btnProcuraArqGradeEstatistica = botao(this, "btnProcuraArqGradeEstatistica", "...", nullptr, nullptr, la);
    lay->addLayout(la);
    auto* botoes = new QHBoxLayout;
    btnCalculaProbabilidade =
        botao(this, "btnCalculaProbabilidade", QT_TRANSLATE_NOOP("Corvane", "Calcula"), nullptr, nullptr, botoes);
    btnVisualizaProb =
        botao(this, "btnVisualizaProb", QT_TRANSLATE_NOOP("Corvane", "Visualiza"), nullptr, nullptr, botoes);
    botoes->addStretch(1);
    lay->addLayout(botoes);
    lay->addStretch(1);
    // Connected only now because adding the first item already changes the index from -1 to 0,
    // which would have run the handler while the grid and button pointers were still null. The
    // direct call below makes up for that missed signal.
    connect(cmbPergunta, &QComboBox::currentIndexChanged, this, [this] { cmbPerguntaChange(); });
    defineGrade(0, 0, 0, 0, 0, 0);
    cmbPerguntaChange();
}

TPerguntaProbabilidade TGrupoProbabilidadeML::pergunta() const
{
    // An empty selection has index -1 and is read as the first question.
    return TPerguntaProbabilidade(std::max(0, cmbPergunta->currentIndex()));
}

TGradeProbabilidade TGrupoProbabilidadeML::grade() const
{
    TGradeProbabilidade g;
    g.xMin = txtMinDirXMP->Value();
    g.xMax = txtMaxDirXMP->Value();
    g.yMin = txtMinDirYMP->Value();
    g.yMax = txtMaxDirYMP->Value();
    g.dx = txtEspDirXMP->Value();
    g.dy = txtEspDirYMP->Value();
    // Lines become intervals: 11 lines give nx = 10, and a count of 0 gives -1.
    g.nx = int(txtSubDirXMP->Value()) - 1;
    g.ny = int(txtSubDirYMP->Value()) - 1;
    return g;
}

void TGrupoProbabilidadeML::defineGrade(double xMin, double xMax, double yMin, double yMax, int linhasX, int linhasY)
{
    txtMinDirXMP->setValue(xMin);
    txtMaxDirXMP->setValue(xMax);
    txtMinDirYMP->setValue(yMin);
    txtMaxDirYMP->setValue(yMax);
    txtSubDirXMP->setValue(linhasX);
    txtSubDirYMP->setValue(linhasY);
    // The false says that no spacing was edited, so the counts just written lead and the spacings
    // are derived from them.
    redimensionaGradeMP(false);
}

void TGrupoProbabilidadeML::redimensionaGradeMP(bool espacamento)
{
    // The flag is inverted because the shared routine is told whether the counts lead, not the
    // spacings. The maxima are passed before the minima, and ocupado_ is handed over as the mark
    // that the edits are being written.
    SincronizaGrade(!espacamento, ocupado_, txtMaxDirXMP->Value(), txtMaxDirYMP->Value(), txtMinDirXMP->Value(),
                    txtMinDirYMP->Value(), txtSubDirXMP, txtSubDirYMP, txtEspDirXMP, txtEspDirYMP);
}

void TGrupoProbabilidadeML::cmbPerguntaChange()
{
    const TPerguntaProbabilidade p = pergunta();
    // The two shoreline questions are answered with a table, so the grid, its file and the view
    // button are locked for them.
    const bool grade = p != TPerguntaProbabilidade::LitoralN && p != TPerguntaProbabilidade::LitoralT;
    for (QWidget* w : std::initializer_list<QWidget*>{grpGradeEstatistica, btnVisualizaProb, txtArqGradeEstatistica,
                                                      btnProcuraArqGradeEstatistica})
        nivel(w, grade);
    // The concentration limit follows the shared predicate, while the lifetime limit opens just
    // for its two questions, over N and over T.
    nivel(txtConcLimite, PerguntaConcentracao(p));
    nivel(txtTempoVida, p == TPerguntaProbabilidade::TempoVidaN || p == TPerguntaProbabilidade::TempoVidaT);
}
