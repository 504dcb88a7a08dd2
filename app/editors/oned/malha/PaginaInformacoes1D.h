// The "Informações" page of the 1D mesh window: the datum and coordinate
// kind, the geographic reference, gravity and densities (with the suggested
// gravity of the mesh's latitude and altitude), and the checks of the water
// density before the record is stored.
#pragma once

#include "JanelaMalha1D.h"
#include "PaginaModelo.h"

class QLineEdit;
class TDBEditZv;

// The international gravity formula with the free-air term: latitude in
// degrees, altitude in metres, m/s².
double GravidadeSugerida(double latitude, double altitude);

class TPaginaInformacoes1D : public TPaginaModelo {
public:
    TPaginaInformacoes1D(TJanelaModelo& janela, TServicosMalha1D& malha);
    ~TPaginaInformacoes1D() override;

    void abre() override;
    void fecha() override;
    void registroAtual() override;
    // A water density outside [995, 1027] is confirmed; No stops the post.
    void antesDeGravar() override;

    TDBEditZv* txtMassaEspecificaAgua = nullptr;
    TDBEditZv* txtLatitude = nullptr;
    TDBEditZv* txtAltitude = nullptr;
    QLineEdit* txtGravidadeSugerida = nullptr;

private:
    void mostraGravidade();
    TServicosMalha1D& malha_;
    int ligacao_ = -1;
};
