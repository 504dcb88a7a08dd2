// The main window's data-tool dialogs. Each accept handler checks the
// fields (focusing the one at fault and raising its text), asks before an
// existing output is replaced and runs the tool; the window stays open on
// an error or a No. The controls carry the names the tools' texts use.
#pragma once

#include "MeshTransform.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TEditNumKqz;

namespace corvane {

// "Muda Intervalo de Tempo entre Dados": resampling a series file.
class TdlgConverteIntervaloTempo : public QDialog {
public:
    explicit TdlgConverteIntervaloTempo(QWidget* parent = nullptr);
    void btnConverteClick();
    QLineEdit* txtArqEntrada;
    QLineEdit* txtArqSaida;
    QCheckBox* chkPrimLinhaTitulosMudaTempoEntreDados;
    TEditNumKqz* txtIntTempoSaida;
    QComboBox* rgrInterpolacao;
};

// "Limpa o arquivo .kml e transforma para .txt".
class TdlgTransKml2Txt : public QDialog {
public:
    explicit TdlgTransKml2Txt(QWidget* parent = nullptr);
    void btnRealizaConversaoClick();
    QLineEdit* txtArqKml;
    QLineEdit* txtArqTXT;
    QRadioButton* rgrNorte;
    QRadioButton* rgrSul;
    TEditNumKqz* txtZonaUtm;
};

// The wind file, its titles flag, the wind kind and the two column choosers
// shared by both wind dialogs.
class TWindFileDialog : public QDialog {
public:
    explicit TWindFileDialog(QWidget* parent);
    // Refills the column choosers from the file's first line.
    void PreencheColunas();
    QLineEdit* txtArquivo;
    QCheckBox* chkTitulos;
    QRadioButton* rgrUV;
    QRadioButton* rgrAzimute;
    QRadioButton* rgrAnguloX;
    QComboBox* cmbPrimeiraColuna;
    QComboBox* cmbSegundaColuna;
    QLabel* lblPrimeiraColuna;
    QLabel* lblSegundaColuna;

protected:
    // The speeds and azimuths of the file's non-empty data lines.
    void readRecords(std::vector<double>& speeds, std::vector<double>& azimuths, std::vector<QStringList>* lines);
    void updateLabels();
    int kind() const;
};

// "Transforma o vento para 10m de altitude".
class TdlgTransformaVento10m : public TWindFileDialog {
public:
    explicit TdlgTransformaVento10m(QWidget* parent = nullptr);
    void brnConverteVentoa10mClick();
    TEditNumKqz* txtAlturaMedicao;
    QRadioButton* chkMediuNaTerra;
    QRadioButton* rgrMediuNaAgua;
    QLineEdit* txtNomeArquivoVento10m;
};

// "Calcula Ventos Dominante e Reinante".
class TdlgTipoVento : public TWindFileDialog {
public:
    explicit TdlgTipoVento(QWidget* parent = nullptr);
    void btnCalculaDominanciaVentoClick();
    QLabel* lblVentoDominante;
};

// "Translada a Malha" and "Muda a escala da malha".
class TdlgMalhaGeometria : public QDialog {
public:
    TdlgMalhaGeometria(bool escala, QWidget* parent = nullptr);
    // Accept: the questions, then the change; false when the user declined.
    bool btnAceitaClick();
    void txtFatorXExit();
    QComboBox* cmbMalha;
    TEditNumKqz* txtX; // offset or factor
    TEditNumKqz* txtY;
    QCheckBox* chkMantemCoordenadasCentroMalha = nullptr;
    QGroupBox* grpValores;   // "Translação" or "Escala por"
    QGroupBox* grpDimensoes; // "Dimensões da Malha"
    // The read-only extents of the chosen mesh: maximum and minimum X, then Y.
    const std::array<QLineEdit*, 4>& extensoes() const { return extents_; }

private:
    void showExtents();
    bool escala_;
    std::array<QLineEdit*, 4> extents_{};
    ExtensaoMalha ext_;
};

// "Configuração": the unit of the stored tidal phases.
class TdlgConfiguracao : public QDialog {
public:
    explicit TdlgConfiguracao(QWidget* parent = nullptr);
    QComboBox* rgrTipoFrequencia;
};

// "Gera ângulo para Modelo de Transporte".
class TdlgGeraAngulo : public QDialog {
public:
    explicit TdlgGeraAngulo(QWidget* parent = nullptr);
    void btnGeraAnguloClick();
    QComboBox* cmbKelvra;
};

// Registers the tools' menu commands ("mnuFerramentasTransladaMalhaClick", ...).
void registerToolEntryPoints();

} // namespace corvane
