// Two tabs of the parameters page: the dissipative interfaces (how often and
// with what weight the model filters nodal discharges and levels, levels and
// velocities) and wetting and drying (method, porous-layer parameters and the
// estimator that shows what the layer keeps at the shallowest node).
#pragma once

#include "EstimadorAlagaSeca.h"
#include "PaginaModelo.h"
#include "SchemaColumns.h"

#include <QString>

class QRadioButton;
class QStackedWidget;
class QWidget;
class TDBEditZv;
class TDBRadioGroupZv;
class TDbSpinEditzv;
class TEditZv;
class TGroupBoxZv;

class TPaginaInterfaces : public TPaginaModelo {
public:
    explicit TPaginaInterfaces(TJanelaModelo& janela);

    void registroAtual() override;
    void campoAlterado(const QString& campo) override;
    void bloqueio(bool editavel) override;

    // One interface group: its mode and count columns, buttons and edits.
    struct Interface {
        const char* modo;
        const char* contagem;
        TGroupBoxZv* grupo = nullptr;
        QRadioButton *nVezes = nullptr, *umaVez = nullptr, *nenhuma = nullptr;
        TDbSpinEditzv *txt2 = nullptr, *txt1 = nullptr; // beside the N and the U button
        TDBEditZv* peso = nullptr;
    };
    Interface nodalElevacao{col::MODELOHIDRODINAMICO::MDHMODOEQF, col::MODELOHIDRODINAMICO::MDHTERMOEQEQF};
    Interface elevacao{col::MODELOHIDRODINAMICO::MDHMODOEFI, col::MODELOHIDRODINAMICO::MDHTERMOEQEFI};
    Interface velocidade{col::MODELOHIDRODINAMICO::MDHMODOVFI, col::MODELOHIDRODINAMICO::MDHTERMOEQVFI};
    // A mode button was chosen: the mode follows it ("U" needs a count of 2
    // at least); nothing while the count is empty.
    void modoClick(Interface& i);

    // Wetting and drying.
    TDBRadioGroupZv* rgrTipoAlagaSeca = nullptr;
    QStackedWidget* bokAlagaSeca = nullptr;
    QWidget *tabMeioPoroso = nullptr, *tabFilmeSuperficial = nullptr, *tabMeioPorosoRugoso = nullptr;
    TDBEditZv *txtPermeabilidadeMeioPoroso = nullptr, *txtEspessuraMeioPoroso = nullptr,
              *txtEspessuraCamadaTransicao = nullptr, *txtAssimetria = nullptr, *txtCalibraCeleridade = nullptr,
              *txtEspessuraMeioPorosoRugoso = nullptr, *txtFatorDeRugosidade = nullptr,
              *txtCalibraCeleridadeMPR = nullptr;
    TDBRadioGroupZv* rgrTipoVelMeioRugoso = nullptr;
    TEditZv *txtZminimo = nullptr, *txtNivelAgua = nullptr, *txtHTotal = nullptr, *txtEMPMaxima = nullptr,
            *txtPermeabilidadeMaxima = nullptr, *txtETMaxima = nullptr, *txtETMinima = nullptr;
    void rgrTipoAlagaSecaChange();
    void CalculaExemploAlagaSeca();

private:
    void buildInterfaces(QWidget* tab);
    void buildInterface(QWidget* tab, Interface& i, const char* grupo, const char* titulo, const char* nome2,
                        const char* nome1, const char* nomePeso, const char* botaoN, const char* botaoU,
                        const char* botaoO);
    void buildAlagaSeca(QWidget* tab);
    void mostraModo(Interface& i);
    // The shallowest node of the model's mesh: Z = -h and its roughness.
    void leNoMaisRaso();
    bool NotNow = false;
    int malidLido_ = -1;
    double Zf_ = 0, R_ = 0;
    bool temMalha_ = false;
    AlagaSecaResultado estimativa_;
};
