// "Interpola" of the erosion-limit page: a point cloud to grid (its file,
// columns, grid geometry and method) or a grid of the user's, with the
// pages of the work in progress; and "Translada a nuvem ", the place of the
// cloud's corner when the cloud lies beside the mesh.
#pragma once

#include "InterpolacaoLimiteSed.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TEditNumKqz;

class TdlgInterpolarSed : public QDialog {
public:
    explicit TdlgInterpolarSed(QWidget* pai);

    QRadioButton *rgrGerarGrid = nullptr, *rgrUtilizarGrid = nullptr;
    QGroupBox *grpGerarGrid = nullptr, *grpColunas = nullptr, *grpGeometria = nullptr, *grpUtilizarGrid = nullptr;
    QLineEdit *txtArquivoNuvem = nullptr, *txtArquivoGrid = nullptr;
    QPushButton *btnAbreArquivoNuvem = nullptr, *btnAbreArquivoGrid = nullptr, *btnAceitaInterpolacao = nullptr;
    QComboBox *cmbCoordenadaX = nullptr, *cmbCoordenadaY = nullptr, *cmbPropriedade = nullptr, *cmbMetodo = nullptr;
    TEditNumKqz *txtMinimoX = nullptr, *txtMaximoX = nullptr, *txtEspacamentoX = nullptr, *txtSubDivisoesX = nullptr;
    TEditNumKqz *txtMinimoY = nullptr, *txtMaximoY = nullptr, *txtEspacamentoY = nullptr, *txtSubDivisoesY = nullptr;
    // bokInterpolar: pages "comecando", "interpolando" and "surfer".
    QStackedWidget* bokInterpolar = nullptr;
    QProgressBar* gauInterpolando = nullptr;
    enum Pagina { comecando = 0, interpolando = 1, surfer = 2 };
    void mostraPagina(Pagina p);

    // The last cloud analysed.
    TNuvemLimiteSed nuvem;
    // Analyses the cloud file `arquivo` (its lines already read): the column
    // lists and the grid geometry; a field that is not a number is raised
    // (ENuvemLimiteSed) with the lists filled and the geometry unchanged.
    void analisaNuvem(const QString& arquivo, const QStringList& linhas);
    // The extents of the chosen columns and the counts kept where set.
    void ajustaGeometria();
    // A geometry edit left: counts and spacings kept in step.
    void sincroniza(TEditNumKqz* editado);
    // The interface levels of the two modes and of an empty cloud path.
    void mostraModos();
    // The geometry as the edits hold it (counts to the nearest whole number).
    TGeometriaLimiteSed geometria() const;

    // The file dialogs (the cloud's, the grid's): the chosen path, empty when
    // cancelled. Tests put their own.
    std::function<QString()> escolheNuvem, escolheGrade;
    // Reading the chosen cloud (the user's text files).
    std::function<bool(const QString&, QStringList&)> leLinhas;
    // Accept: the page's interpolation; the dialog closes when it returns true.
    std::function<bool()> aoAceitar;
    // Errors of the dialog's own handlers.
    std::function<void(const QString&)> mostraErro;

private:
    QWidget* montaNuvem();
    QWidget* montaGeometria();
    QWidget* montaGrade();
    QWidget* montaPaginas();
    bool notNow_ = false;
};

class TdlgTransladaNuvemSed : public QDialog {
public:
    explicit TdlgTransladaNuvemSed(QWidget* pai);
    TEditNumKqz *txtorigemx = nullptr, *txtOrigemY = nullptr;
};
