// The main window's side of the update check: the start-up thread, the
// waiting window, the offer of a newer installer and the menu command.
#include "TfrmPrincipal.h"

#include "TAppControl.h"
#include "TdlgDownloadCorvane.h"
#include "UpdateCheck.h"
#include "WindowMessages.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {
QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}
} // namespace

// A frameless tool window with a see-through background: only the label's white box is seen.
TfrmChecandoAtualizacao::TfrmChecandoAtualizacao(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmChecandoAtualizacao"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto* l = new QVBoxLayout(this);
    auto* label = new QLabel(txt("Checando atualização pela Internet . . ."), this);
    label->setStyleSheet(QStringLiteral("background: white; padding: 12px"));
    l->addWidget(label);
}

// Called as the last step of FormCreate, once a base is connected. The pointer is kept in
// updateThread_ because the destructor must abandon the thread and wait for it before deleting it.
void TfrmPrincipal::startUpdateThread()
{
    corvane::loadReachability();
    auto* t = new corvane::TAtualizaCorvane(this);
    updateThread_ = t;
    t->start();
}

// Receives the update messages as window events. Those handled here return true; unknown numbers
// and ordinary events go on to the base class, without which the window would not work.
bool TfrmPrincipal::event(QEvent* e)
{
    if (corvane::WindowMessage::isMessage(e)) {
        auto* m = static_cast<corvane::WindowMessage*>(e);
        switch (m->number()) {
        case corvane::WM_ATUALIZACAO_NOVA:
            // The name is stored before the offer, which passes installFile to the download
            // dialog. A message without a block leaves the earlier name in place.
            if (auto file = m->block<QString>())
                installFile = *file;
            offerDownload();
            return true;
        case corvane::WM_MOSTRA_ESPERA:
            showUpdateWaiting(true);
            return true;
        case corvane::WM_ESCONDE_ESPERA:
            showUpdateWaiting(false);
            return true;
        default:
            break;
        }
    }
    return TFormZv::event(e);
}

// Creates the waiting window at the first request and reuses it while waitingWindow_ is set.
// Hiding only closes it and restores the cursor, so a hide without an earlier show does no harm.
void TfrmPrincipal::showUpdateWaiting(bool on)
{
    if (on) {
        setCursor(Qt::WaitCursor);
        if (!waitingWindow_) {
            // A class registered with the application control is created through it; otherwise the
            // window is made directly as a child of this one.
            if (AppControl && AppControl->IsFormClassRegistered(QStringLiteral("TfrmChecandoAtualizacao")))
                waitingWindow_ = AppControl->CriaForm(QStringLiteral("TfrmChecandoAtualizacao"));
            else
                waitingWindow_ = new TfrmChecandoAtualizacao(this);
        }
        // The size must be settled before the centre is computed. With this window at 0,0 and 1024
        // x 700, the centre is 511,349; a 300 x 40 notice has its own at 149,19 and so moves to
        // 362,330.
        waitingWindow_->adjustSize();
        waitingWindow_->move(geometry().center() - waitingWindow_->rect().center());
        waitingWindow_->show();
        // Lets the notice be painted now, before the caller goes on with work that may hold up the
        // event loop.
        QCoreApplication::processEvents();
    } else {
        unsetCursor();
        if (waitingWindow_)
            waitingWindow_->close();
    }
}

bool TfrmPrincipal::updateWaitingShown() const
{
    return waitingWindow_ && waitingWindow_->isVisible();
}

void TfrmPrincipal::showUpdateNotice(const QString& text)
{
    MessageDlg(text, mtWarning, mbOK);
}

// Only an explicit Yes opens the download dialog; the menu command can open it later after a
// refusal.
void TfrmPrincipal::offerDownload()
{
    if (MessageDlg(txt("Esta versão do Corvane esta desatualizada. Gostaria de atualizar?"), mtConfirmation,
                   mbYes | mbNo) == mrYes)
        dlgDownloadCorvane_->Execute(installFile);
}

void TfrmPrincipal::Atualizao1Click()
{
    using namespace corvane;
    // The check takes installFile, the same member the start-up message fills, and its result code
    // decides between a notice and the download dialog.
    const int r = VerificaAtualizacao(installFile, this);
    switch (r) {
    case kAtualizacaoOcupada:
        MessageDlg(txt("A verificação de atualização já está em andamento."), mtInformation, mbOK);
        return;
    case kSiteIndisponivel:
        MessageDlg(txt("A página do Corvane não esta disponível no momento. Tente mais tarde."), mtInformation, mbOK);
        return;
    case kErroNaVerificacao:
        MessageDlg(txt("O arquivo de instalação do Corvane não esta disponível no momento. Tente mais tarde."),
                   mtInformation, mbOK);
        return;
    case kVersaoAtual:
        // The test is against No, so every other answer goes on to the download dialog.
        if (MessageDlg(txt("Não é necessário atualizar. Continua?"), mtConfirmation, mbYes | mbNo) != mrNo)
            dlgDownloadCorvane_->Execute(installFile);
        return;
    case kVersaoNova:
    case kInstaladorAusente:
        dlgDownloadCorvane_->Execute(installFile);
        return;
    default:
        // No dial-up here: without a connection there is nothing to try.
        MessageDlg(txt("Não foi possível conectar a internet"), mtWarning, mbOK);
        return;
    }
}
