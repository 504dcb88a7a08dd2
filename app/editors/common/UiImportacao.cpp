/*
 * Bundles the callbacks through which a text import asks, reports errors, logs and shows progress;
 * each lambda looks up the wait window or AppControl when called, so the set can be built before
 * either exists.
 */
#include "UiImportacao.h"

#include "Aguarde.h"
#include "MessageDlg.h"
#include "TAppControl.h"

TImportacaoUi UiImportacaoDoPrograma()
{
    TImportacaoUi ui;
    ui.confirm = [](const QString& q) {
        // Any answer other than Yes counts as a refusal.
        return corvane::askWithArrowCursor({nullptr, mtConfirmation, q, mbYes | mbNo}) == mrYes;
    };
    ui.showError = [](const QString& m) {
        if (frmAguarde && frmAguarde->isVisible())
            frmAguarde->mensagem(m);
        else
            corvane::showMessageBox(nullptr, mtError, m, mbOK);
    };
    ui.addLog = [](const QString& m) {
        if (AppControl)
            AppControl->AddLog(m);
    };
    ui.waitShowing = [] { return frmAguarde && frmAguarde->isVisible(); };
    ui.waitStart = [](int n) { TfrmAguarde::Configura(n, false); };
    ui.waitStep = [] {
        if (frmAguarde)
            frmAguarde->passo(QString(), 1);
    };
    // Hidden, not deleted here, so waitShowing turns false through isVisible.
    ui.waitClose = [] {
        if (frmAguarde)
            frmAguarde->hide();
    };
    return ui;
}
