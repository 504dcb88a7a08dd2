/*
 * Adapts the program's import callbacks to one transport window and runs a copy as a single import
 * transaction. A cancel travels as an exception: ConfereCancelamento throws, which unwinds the
 * work in progress.
 */
#include "UiImportacaoTransporte.h"

#include "Aguarde.h"
#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "ImportTransaction.h"
#include "MessageDlg.h"
#include "PaginaModelo.h"
#include "UiImportacao.h"

TImportacaoUi UiImportacaoTransporte(TJanelaModelo& janela)
{
    TImportacaoUi ui = UiImportacaoDoPrograma();
    // The window is captured by reference, so it must outlive the returned callbacks.
    ui.confirm = [&janela](const QString& q) { return janela.Pergunta(q); };
    ui.showError = [&janela](const QString& m) { janela.Mensagem(m, mtError); };
    ui.waitStart = [](int n) { TfrmAguarde::Configura(n, true); };
    ui.cancelled = [] { return frmAguarde && frmAguarde->Cancelado(); };
    return ui;
}

void ConfereCancelamento(const TImportacaoUi& ui)
{
    // An empty std::function would throw std::bad_function_call if called, hence the first test.
    if (ui.cancelled && ui.cancelled())
        throw corvane::EAbort();
}

bool CopiaEmTransacao(TADOConnectionZV& db, const TImportacaoUi& ui, const std::function<void()>& corpo)
{
    // A failure closes the wait window before its message, as a success does after the commit.
    const bool ok = ImportaEmTransacao(
        db, EsperaFechadaNaFalha(ui),
        [](const std::exception&) { return traduz("Não foi possível fazer a importação."); }, corpo);
    // Only success closes the window here; the failure path has already done so.
    if (ok && ui.waitClose)
        ui.waitClose();
    return ok;
}
