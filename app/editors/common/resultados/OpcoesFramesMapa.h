// The settings of the map windows' frames as plain values: what a map reads
// from an isoline frame and a mesh frame, and the access-level helper the
// map dialogs use on their groups.
#pragma once

#include "SecurityZV.h"

#include <QString>

#include <cstdint>

class QWidget;
class TframeIsolinha;
class TframeMalha;

// The settings of the isoline frame (TframeIsolinha) a map reads.
struct TOpcoesFrameIsolinha {
    bool niveisPrescritos = false; // chkUsaPadraoIsolinha
    QString arquivoNiveis;         // txtNomeArquivoLVL
    bool escalaCores = false;      // chkEscalaCores
    double escalaEsquerda = -1, escalaTopo = -1, escalaAltura = -1, escalaLargura = -1;
    int32_t metodo = 0; // cmbMetodoInterpolacao item index (gridding method code)
    double gradeXMin = 0, gradeXMax = 0, gradeYMin = 0, gradeYMax = 0;
    double subDivisoesX = 0, subDivisoesY = 0;
    int modoSubdivisao = 0; // rgrModoSubdivisao item index
    int formatoRotulo = 0, casasDecimais = 2, digitosSignificativos = 3;
};
TOpcoesFrameIsolinha LeFrameIsolinha(const TframeIsolinha& f);

// The settings of the mesh frame (TframeMalha) a map reads.
struct TOpcoesFrameMalha {
    double fatorReducao = 1;
    int linhasInternas = 0;
    bool numElem = false, numNos = false, numProf = false, numRug = false;
    QString arqNumElem, arqNumProp, fonte = QStringLiteral("Arial");
    double tamFonte = 8;
};
TOpcoesFrameMalha LeFrameMalha(const TframeMalha& f);

// Sets the access level of any control (its extension object made when it has none).
void DefineNivelAcesso(QWidget* controle, TAccessLevel nivel);
