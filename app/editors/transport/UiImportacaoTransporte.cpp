#include "UiImportacaoTransporte.h"

#include "Aguarde.h"
#include "DatabaseError.h"
#include "MessageDlg.h"
#include "PaginaModelo.h"
#include "UiImportacao.h"

TImportacaoUi UiImportacaoTransporte(TJanelaModelo& janela)
{
    TImportacaoUi ui = UiImportacaoDoPrograma();
    ui.confirm = [&janela](const QString& q) { return janela.Pergunta(q); };
    ui.showError = [&janela](const QString& m) { janela.Mensagem(m, mtError); };
    ui.waitStart = [](int n) { TfrmAguarde::Configura(n, true); };
    ui.cancelled = [] { return frmAguarde && frmAguarde->Cancelado(); };
    return ui;
}

void ConfereCancelamento(const TImportacaoUi& ui)
{
    if (ui.cancelled && ui.cancelled())
        throw corvane::EAbort();
}
