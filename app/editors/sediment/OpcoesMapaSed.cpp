// What the map builder reads of the map dialog's controls.
#include "DialogoMapaSed.h"

#include "DelphiFormat.h"
#include "MapasSed.h"
#include "SettingsFrames.h"
#include "TFrameAnimacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Returns the default for blank or malformed text. On failure the default itself is returned, not
// v, so the result does not depend on what the parser left there.
double numero(const QLineEdit* e, double padrao = 0)
{
    double v = padrao;
    return TryStrToFloat(e->text().trimmed(), v, FormatoPrograma()) ? v : padrao;
}

// With no button checked the first option, 0, is assumed.
int marcado(const std::vector<QRadioButton*>& r)
{
    for (std::size_t i = 0; i < r.size(); ++i)
        if (r[i]->isChecked())
            return static_cast<int>(i);
    return 0;
}

} // namespace

TOpcoesMapaSed TdlgSurferMapaSed::opcoes() const
{
    TOpcoesMapaSed o;
    o.vetores = chkVetores->isChecked();
    o.isolinhas = chkIsolinhas->isChecked();
    o.malha = chkMalha->isChecked();
    o.classes = chkClasses->isChecked();
    o.mapaBase = chkMapaBase->isChecked();
    o.comLegenda = chkComLegendaMapaClasses->isChecked();
    o.usaRNProjeto = chkUsaRNProjeto_Surfer->isChecked();
    o.defineLimites = chkDefineLImites->isChecked();
    o.xMin = numero(txtXminimo);
    o.xMax = numero(txtXmaximo);
    o.yMin = numero(txtYMinimo);
    o.yMax = numero(txtYMaximo);
    o.mapaBaseAlternativo = txtArqMapaBaseAlternativo->text().trimmed();
    // In mode 3 the isoline kind is not read from the dialog and stays 0.
    o.tipoIsolinha = modo_ == 3 ? 0 : tipoIsolinha();
    o.metodo = metodo();
    // A method of -1 means none chosen and must not index the buttons. Button captions double an
    // ampersand to show it, so "A && B" is stored as "A & B".
    if (o.metodo >= 0)
        o.textoMetodo =
            metodos[static_cast<std::size_t>(o.metodo)]->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
    // With nothing chosen in the list the vector stays empty, so no class is marked.
    if (cmbClasseSedimento->currentIndex() >= 0)
        o.classesMarcadas = {cmbClasseSedimento->currentIndex()};
    o.arquivoVetores = txtArqSurfer->text().trimmed();
    // The button's position becomes the enumerator, so the buttons must stay in the order of
    // TPosicaoVetores.
    o.posicao = static_cast<TPosicaoVetores>(marcado(posicoes));
    o.defineEscala = chkDefineEscala->isChecked();
    o.alturaMinima = numero(txtAlturaMinima);
    // The upper limits default to 1 so that blank fields still leave a range of 0 to 1.
    o.alturaMaxima = numero(txtAlturaMaxima, 1);
    o.valorMinimo = numero(txtValorMinimo);
    o.valorMaximo = numero(txtValorMaximo, 1);
    o.proporcao = marcado(proporcoes);
    o.simbolo = marcado(simbolos);
    o.tamanhoSimbolo = numero(txtTamanhoSimbolo, 0.03);
    o.cores = cores_;
    o.iso = LeFrameIsolinha(*fraIsoConc);
    o.malhaFrame = LeFrameMalha(*fraMalha);
    o.animacao = LeOpcoesAnimacao(*fraAnima);
    return o;
}
