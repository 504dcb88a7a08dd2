/*
 * Copies the state of the isoline and mesh frames' controls into plain structs, so that a map
 * works from values and not from widgets. Both readers leave the controls unchanged; a separate
 * helper sets the access level of a control through its extension object.
 */
#include "OpcoesFramesMapa.h"

#include "EditNum.h"
#include "Extensions.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "SettingsFrames.h"

#include <QComboBox>
#include <QFontComboBox>

#include <cmath>

TOpcoesFrameIsolinha LeFrameIsolinha(const TframeIsolinha& f)
{
    TOpcoesFrameIsolinha o;
    o.niveisPrescritos = f.chkUsaPadraoIsolinha->isChecked();
    // A name made only of blanks becomes empty.
    o.arquivoNiveis = f.txtNomeArquivoLVL->text().trimmed();
    o.escalaCores = f.chkEscalaCores->isChecked();
    o.escalaEsquerda = f.txtEscalaLeft->Value();
    o.escalaTopo = f.txtEscalaTop->Value();
    o.escalaAltura = f.txtEscalaAltura->Value();
    o.escalaLargura = f.txtEscalaLargura->Value();
    // The index is -1 when the combo box has no current item.
    o.metodo = f.cmbMetodoInterpolacao->currentIndex();
    o.gradeXMin = f.txtMinimoDirX->Value();
    o.gradeXMax = f.txtMaximoDirX->Value();
    o.gradeYMin = f.txtMinimoDirY->Value();
    o.gradeYMax = f.txtMaximoDirY->Value();
    o.subDivisoesX = f.txtSubDivisoesDirX->Value();
    o.subDivisoesY = f.txtSubDivisoesDirY->Value();
    o.modoSubdivisao = f.rgrModoSubdivisao->ItemIndex();
    o.formatoRotulo = f.rgrFormatoLabel->ItemIndex();
    // The edit holds a real number, so it is rounded to the nearest integer, halves away from
    // zero: 2.5 gives 3.
    o.casasDecimais = static_cast<int>(std::lround(f.txtDigitosDecimais->Value()));
    o.digitosSignificativos = static_cast<int>(std::lround(f.txtDigitosSig->Value()));
    return o;
}

TOpcoesFrameMalha LeFrameMalha(const TframeMalha& f)
{
    TOpcoesFrameMalha o;
    o.fatorReducao = f.txtFatordereducao->Value();
    o.linhasInternas = f.rgrLinhasInternas->ItemIndex();
    o.numElem = f.chkNumElem->isChecked();
    o.numNos = f.chkNumNos->isChecked();
    o.numProf = f.chkNumProf->isChecked();
    o.numRug = f.chkNumRug->isChecked();
    o.arqNumElem = f.txtArqNumElem->text().trimmed();
    o.arqNumProp = f.txtArqNumProp->text().trimmed();
    // Only the family is taken from the font box; the size has its own edit.
    o.fonte = f.cmbFonte->currentFont().family();
    o.tamFonte = f.txtTamFonte->Value();
    return o;
}

void DefineNivelAcesso(QWidget* controle, TAccessLevel nivel)
{
    // Only direct children are searched, since a group's inner controls may carry an extension
    // object with the same name "S".
    auto* s = controle->findChild<TExtensions*>(QStringLiteral("S"), Qt::FindDirectChildrenOnly);
    if (!s)
        s = corvane::attachExtensions(controle);
    s->setAccessLevel(nivel);
}
