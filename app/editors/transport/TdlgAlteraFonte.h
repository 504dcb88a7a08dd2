// "Altera Fonte ": the values written into a range of source nodes of one
// substance, the boxes by the source type (P concentration and dilution; T
// also the start and end hours; C dilution, maximum and minimum). OK refuses
// an empty initial node and a final node below the initial one.
#pragma once

#include "FontesTransporte.h"

#include <QDialog>

#include <functional>

class QLineEdit;

class TdlgAlteraFonte : public QDialog {
public:
    TdlgAlteraFonte(QChar tipo, QWidget* pai = nullptr);
    // The boxes as typed.
    TAlteracaoFonte alteracao() const;
    // OK: the checks, then accept.
    void btnOKFonteClick();
    // The warning of a refused entry (a message box unless set).
    std::function<void(const QString&)> avisa;

    QLineEdit* cmbNoInicialFonte;
    QLineEdit* cmbNoFinalFonte;
    QLineEdit* txtConcentracao;
    QLineEdit* txtDiluicao;
    QLineEdit* txtConcMax;
    QLineEdit* txtConcMin;
    QLineEdit* txtHoraInicial;
    QLineEdit* txtHoraFinal;
};
