// The "Informações" page of the 1D mesh window: the datum and coordinate
// kind, the geographic reference, gravity and densities (with the suggested
// gravity of the mesh's latitude and altitude), and the checks of the water
// density before the record is stored.
#pragma once

#include "JanelaMalha1D.h"
#include "PaginaEntradas.h"

class QLabel;
class QLineEdit;
class TBitBtnZv;
class TDBEditZv;

// The international gravity formula with the free-air term: latitude in
// degrees, altitude in metres, m/s².
double GravidadeSugerida(double latitude, double altitude);

class TPaginaInformacoes1D : public TPaginaEntradas {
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

    // The map files of the mesh: land contour, water contour, base map. Each
    // shows the file in the study's "Mapas" folder, is picked (a file from
    // elsewhere copied in) and removed (the file deleted when the user agrees).
    struct ArquivoMapa {
        const char* coluna;
        const char* pergunta; // the question before the file is deleted
        bool contorno;        // a ".bln" outline (else a ".srf" map)
        QLineEdit* edit = nullptr;
        TBitBtnZv* escolhe = nullptr;
        TBitBtnZv* remove = nullptr;
        QLabel* naoEncontrado = nullptr;
    };
    ArquivoMapa arquivos[3];
    void escolheArquivo(ArquivoMapa& a);
    void removeArquivo(ArquivoMapa& a);

private:
    void mostraGravidade();
    void mostraArquivos();
    // "Visualizar Malha..." waits for a land contour that is missing.
    void mostraVisualizar();
    TServicosMalha1D& malha_;
    int ligacao_ = -1;
};
