/*
 * Builds the pages of a run console from a bare page widget and formats the figures shown on them.
 * The builders return raw pointers to controls that the page owns as their Qt parent, so the
 * returned structs are valid only while the page lives. MostraFim later writes through those
 * pointers, while PosicaoGauge and TextoTempos are plain calculations that touch no control.
 */
#include "PaginasExecucao.h"

#include "DelphiFormat.h"
#include "ModelMessages.h"
#include "PlainButtons.h"
#include "SharedRoutines.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

// The context must stay the same "Corvane" that the QT_TRANSLATE_NOOP marks use, or the lookup
// finds no translation and returns the source text.
QString traduz(const char* s)
{
    return QCoreApplication::translate("Corvane", s);
}

QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto = QString())
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

TBitBtnZv* botao(QWidget* pai, const char* nome, const char* texto)
{
    auto* b = new TBitBtnZv(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(traduz(texto));
    return b;
}

} // namespace

TPaginaProgresso MontaPaginaProgresso(QWidget* pagina, const TNomesProgresso& nomes)
{
    TPaginaProgresso p;
    // Constructing the layout with the page installs it there, so a page is built once: Qt refuses
    // a second layout on the same widget.
    p.grade = new QGridLayout(pagina);
    p.lblExecutando = rotulo(pagina, nomes.executando);
    p.gauge = new QProgressBar(pagina);
    p.gauge->setObjectName(QString::fromLatin1(nomes.gauge));
    // The upper bound matches the factor 1000 in PosicaoGauge; change both together.
    p.gauge->setRange(0, 1000);
    p.btnCancela = botao(pagina, nomes.cancela, QT_TRANSLATE_NOOP("Corvane", "Cancelar Execução"));
    p.grade->addWidget(p.lblExecutando, 0, 0, 1, nomes.colunas);
    p.grade->addWidget(p.gauge, 1, 0, 1, nomes.colunas);
    return p;
}

TPaginaFim MontaPaginaFim(QWidget* pagina, const TNomesFim& nomes)
{
    TPaginaFim p;
    auto* lay = new QVBoxLayout(pagina);
    p.lblFim = rotulo(pagina, nomes.fim);
    p.lblDesempenho = rotulo(pagina, nomes.desempenho);
    p.lblTempoDecorrido = rotulo(pagina, nomes.tempoDecorrido);
    p.lblGanho = rotulo(pagina, nomes.ganho);
    p.btnSai = botao(pagina, nomes.sai, QT_TRANSLATE_NOOP("Corvane", "Fecha"));
    // The order of this list is the order on the page, top to bottom.
    for (QWidget* w :
         std::initializer_list<QWidget*>{p.lblFim, p.lblDesempenho, p.lblTempoDecorrido, p.lblGanho, p.btnSai})
        lay->addWidget(w);
    return p;
}

void MostraFim(const TPaginaFim& p, const QString& texto, const TStatusModelo* status)
{
    p.lblFim->setText(texto);
    // With no status the three figure labels keep the text they had.
    if (!status)
        return;
    p.lblDesempenho->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Desempenho: ")) +
                             Format(traduz(QT_TRANSLATE_NOOP("Corvane", "%s segundos/passo tempo")),
                                    {FormatFloat(QStringLiteral("#0.00"), status->desempenho)}));
    // The run time is counted in thousandths of a second: 90000 becomes 90 s.
    p.lblTempoDecorrido->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo decorrido: ")) +
                                 FormataDuracao(status->tempoExecucao * 0.001));
    // The test also guards the division. A time step of 60 s computed in 0.5 s gives a gain of
    // 120.00.
    if (status->desempenho > 0)
        p.lblGanho->setText(Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Ganho: %s x o tempo real")),
                                   {FormatFloat(QStringLiteral("#0.00"), status->passoTempo / status->desempenho)}));
}

QLabel* MontaPaginaLeitura(QWidget* pagina, const char* nome)
{
    QLabel* l = rotulo(pagina, nome);
    (new QVBoxLayout(pagina))->addWidget(l);
    return l;
}

QLabel* MontaPaginaBase(QWidget* pagina, const char* nome, const QString& texto)
{
    QLabel* l = rotulo(pagina, nome, texto);
    (new QVBoxLayout(pagina))->addWidget(l);
    return l;
}

// From 100 to 300, t = 150 gives 50 / 200 * 1000 = 250. The result is not clamped, so a t outside
// the span falls outside 0..1000.
int PosicaoGauge(double t, double inicial, double final, int atual)
{
    const double span = final - inicial;
    return span != 0 ? static_cast<int>(Round((t - inicial) / span * 1000)) : atual;
}

QString TextoTempos(double decorrido, const QString& restante)
{
    return Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempos: Decorrido = %s ; Restante = %s")),
                  {FormataDuracao(decorrido), restante});
}
