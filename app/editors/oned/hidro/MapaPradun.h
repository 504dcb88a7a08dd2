// The map of one time of the 1D hydrodynamic results in the map program:
// the study's base map, arrows across each section scaled by the velocity
// ("Vetores") and isolines of one quantity gridded from the section table.
#pragma once

#include "Isolinhas.h"
#include "MapaMalha1D.h"
#include "ResultadosPradun.h"

#include <QString>

#include <functional>

class QWidget;

struct TMapa1D {
    bool malha = false, mapaBase = true, isolinhas = true, vetores = true;
    QString arquivoMapaBase;     // the mesh's base map; empty: none
    QString mapaBaseAlternativo; // used instead when the limits are defined
    int tipoIsolinha = 0;        // the item of "Tipo"
    bool setaCentrada = true;    // "Seta centrada no ponto"
    bool defineEscala = true;    // "Define Escala da Seta"
    bool raizQuadrada = false;   // "Proporção do Módulo": "Raiz Quadrada"
    double tamanhoMinimo = 0, tamanhoMaximo = 1, valorMinimo = 0, valorMaximo = 1;
    bool defineLimites = false;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    // The mesh frame's labels, the isoline frame's settings and the datum
    // ("Adota RN de Projeto": the mesh's M1DDIFERENCARN).
    TOpcoesMapa1D quadros;
};

// The base map a map draws on: none without "Mapa Base", else the
// alternative one when the limits are defined and it is given, else the
// mesh's.
QString MapaBase1D(const TMapa1D& m);
// The isoline layer's settings from the isoline frame's choices.
TParamIsolinhas ParametrosIsolinhasResultado1D(const TMapa1D& m);

// Draws the map of `r` (time text `tempo`) with the sections of `malha`
// when "Malha" is chosen; the section table "IsoVelo.TXT" and the grid go to
// `rascunho`. A constant velocity field draws no arrows
// and says so through `informa`; a uniform isoline quantity raises the
// message naming the time; other isoline failures leave the map without them.
void MapaSurfer1D(QWidget* janela, const TSecoes& s, double rho, double g, const TSecoesResultado& r,
                  const meshview::TMesh1D& malha, const QString& rascunho, const QString& tempo, const TMapa1D& m,
                  const std::function<void(const QString&)>& informa);
