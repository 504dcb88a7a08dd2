// "Altera Fonte ": the values written into a range of source nodes of one
// substance, the boxes by the source type (P concentration and dilution; T
// also the start and end hours; C dilution, maximum and minimum). The initial
// and final nodes are chosen from the mesh's node list. OK refuses an empty
// initial node and a final node below the initial one.
#pragma once

#include "EditoresGrade.h"
#include "FontesTransporte.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;

class TdlgAlteraFonte : public QDialog {
public:
    TdlgAlteraFonte(QChar tipo, QWidget* pai = nullptr);
    // The node lists of both ends (the mesh's nodes), both left unchosen.
    void listaNos(const TItensGrade& nos);
    // Chooses `no` as the initial node (none when the list lacks it).
    void escolheNoInicial(int no);
    // The boxes as typed.
    TAlteracaoFonte alteracao() const;
    // OK: the checks, then accept.
    void btnOKFonteClick();
    // The warning of a refused entry (a message box unless set).
    std::function<void(const QString&)> avisa;

    QComboBox* cmbNoInicialFonte;
    QComboBox* cmbNoFinalFonte;
    QLineEdit* txtConcentracao;
    QLineEdit* txtDiluicao;
    QLineEdit* txtConcMax;
    QLineEdit* txtConcMin;
    QLineEdit* txtHoraInicial;
    QLineEdit* txtHoraFinal;
};
