/*
 * Wraps one TFrameAnimacao widget for the map dialog, which places it on a page, fills its time
 * lists and reads the settings back through config(), the source of what verificacao() reports
 * too.
 */
#include "FrameAnimacaoMapa.h"

#include "OpcoesAnimacao.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "TFrameAnimacao.h"

#include <QFontComboBox>

TFrameAnimacaoDialogo::TFrameAnimacaoDialogo() : fraAnima(new TFrameAnimacao)
{
    fraAnima->setObjectName(QStringLiteral("fraAnima"));
}

TFrameAnimacaoDialogo::~TFrameAnimacaoDialogo()
{
    // The dialog's page owns the frame once it is placed there.
    if (fraAnima && !fraAnima->parent())
        delete fraAnima.data();
}

QWidget* TFrameAnimacaoDialogo::widget()
{
    return fraAnima;
}

void TFrameAnimacaoDialogo::zeraPulados()
{
    fraAnima->spnPulados->setValue(0);
}

void TFrameAnimacaoDialogo::fonteArialSeVazia()
{
    // A font already chosen stays; a blank name alone is replaced.
    if (fraAnima->cmbFonte->currentText().trimmed().isEmpty())
        fraAnima->cmbFonte->setCurrentFont(QFont(QStringLiteral("Arial")));
}

void TFrameAnimacaoDialogo::AtualizaCombos(const QStringList& tempos, int inicio, int fim)
{
    fraAnima->AtualizaCombos(tempos);
    // The indexes come after the lists are filled, since an index can only select an entry that
    // exists.
    fraAnima->cmbTempoInicial->setCurrentIndex(inicio);
    fraAnima->cmbTempoFinal->setCurrentIndex(fim);
}

TOpcoesAnimacao TFrameAnimacaoDialogo::config() const
{
    return LeOpcoesAnimacao(*fraAnima);
}

TFrameAnimacaoMapa::Verificacao TFrameAnimacaoDialogo::verificacao() const
{
    const TOpcoesAnimacao o = config();
    Verificacao v;
    v.geraAnimacao = o.geraAnimacao;
    v.arquivoAnimacao = o.arquivoAnimacao;
    v.incluiTempo = o.incluiTempo;
    v.tipoTempo = o.tipoTempo;
    // An invalid date is passed on as an empty string.
    v.dataInicial = o.dataInicial.isValid() ? o.dataInicial.toString(Qt::ISODate) : QString();
    return v;
}
