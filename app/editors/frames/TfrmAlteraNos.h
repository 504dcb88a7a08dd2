// "Altera": the value (and, in the second form, the level change "Delta h")
// to apply to the selected nodes, each with a multiplying factor, asked by
// the transport editor when it edits initial concentrations. The editor keeps
// one instance, so the edits keep what they last showed; it touches no
// database.
#pragma once

#include "FormZv.h"

#include <functional>

class QLabel;
class TEditZv;
class TEditNumKqz;
class TBitBtnZv;
class QGroupBox;

class TfrmAlteraNos : public TFormZv {
    Q_OBJECT
public:
    // An empty edit: the caller leaves that column unchanged.
    static constexpr double kVazio = 9999999999.0;

    explicit TfrmAlteraNos(QWidget* owner = nullptr);

    // The one-value form (delta h hidden). False when cancelled, and then
    // the arguments are as they came.
    bool Seleciona(int malid, double& Valor, double& FatorValor);
    // The two-value form.
    bool Seleciona(int malid, double& Valor, double& deltah, double& FatorValor, double& FatorDeltaH);

    void FormShow();
    // The accept button: the checks, then the fields and the close.
    void btnAlteraOkClick();

    // Shows the dialog modally (tests replace it).
    std::function<void(TfrmAlteraNos&)> mostra;

    int VMalId = 0;
    double VValor = 0, VDeltaH = 0, VFatorValor = 1, VFatorDeltaH = 1;
    bool BtnOK = false;

    TEditZv *txtValor, *txtDeltaH;
    QLabel *lblValor, *lblDeltaH, *lblFatorDeltaH;
    QGroupBox* grpFator;
    TEditNumKqz *txtFatorValor, *txtFatorDeltaH;
    TBitBtnZv *btnAlteraOk, *btnAlteraSai;

private:
    bool executa(int malid, bool comDeltaH);
};
