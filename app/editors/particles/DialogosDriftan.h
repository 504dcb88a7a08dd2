// The run-configuration dialog and the mesh choice dialog of the particle
// window. Both only hold their controls; the window fills and reads them.
#pragma once

#include "BlocoContinuacao.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class TBitBtnZv;
class TEditNumKqz;

// "Parâmetros de Execução": continue or not, the restart time, the final
// time (a number in the grid's unit or a date) and the release step.
class TDialogoExecucaoML : public QDialog {
    Q_OBJECT
public:
    explicit TDialogoExecucaoML(QWidget* pai);
    QCheckBox* chkContinuaExec = nullptr;
    QGroupBox* grpContinuaExec = nullptr;
    QComboBox* cmbTempoRecomeco = nullptr;
    TEditNumKqz* txtTempoFinal = nullptr;
    QDateTimeEdit* txtDataFinal = nullptr;
    TEditNumKqz* txtPassoTempoRecomeco = nullptr;
    TBlocoContinuacao bloco;
    TBitBtnZv* btnComecaExecucao = nullptr;
    TBitBtnZv* btndesisteExecucao = nullptr;
    // The OK button's check: true closes with OK.
    std::function<bool()> aoAceitar;
};

// "Seleciona a Malha": the meshes of the study and "Aceita".
class TDialogoMalhaML : public QDialog {
    Q_OBJECT
public:
    explicit TDialogoMalhaML(QWidget* pai);
    QComboBox* cmbMalha = nullptr;
    TBitBtnZv* btnAceitaMalha = nullptr;
    TBitBtnZv* btnCancela = nullptr;
    // "Aceita": true closes with OK.
    std::function<bool(int malid)> aoAceitar;
    // Fills the list (key, name) and selects `atual` when it is there.
    void preenche(const std::vector<std::pair<int, QString>>& malhas, int atual);
    int malhaEscolhida() const;
};
