/*
 * Shows the progress of a long task in a single shared window that steps aside for modal boxes.
 * Configura readies the window for a run, and the task then calls passo for each step. passo lets
 * pending events run, and that is when a click on the cancel button can set the flag the task
 * polls. Meanwhile an application-wide event filter tracks the modal boxes in caixas_, and the
 * stay-on-top flag is on only while that list is empty.
 */
#include "Aguarde.h"

#include "TAppControl.h"

#include <QApplication>
#include <QStyle>

TfrmAguarde* frmAguarde = nullptr;

TfrmAguarde::TfrmAguarde(QWidget* owner) : TFormZv(owner)
{
    setObjectName(QStringLiteral("frmAguarde"));
    setWindowTitle(QStringLiteral("Aguarde..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    resize(520, 89);
    gauAnima_ = new TTimeGauge(this);
    gauAnima_->setGeometry(8, 18, 491, 16);
    gauAnima_->setUpdateMode(guNewOnly);
    QPalette pal = gauAnima_->palette();
    pal.setColor(QPalette::Highlight, QColor(0, 0, 128));
    gauAnima_->setPalette(pal);
    btnCancela_ = new TBitBtnZv(this);
    btnCancela_->setText(QStringLiteral("Cancela"));
    btnCancela_->setGeometry(424, 40, 75, 33);
    btnCancela_->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    btnCancela_->setActionType(atChange);
    connect(btnCancela_, &QPushButton::clicked, this, [this] { btnCancelaClick(); });
    txtMsg_ = new QLabel(this);
    txtMsg_->setGeometry(8, 1, 491, 16);
    // However it is freed (the application control's clean-up, its owner),
    // the program's pointer never outlives the window.
    connect(this, &QObject::destroyed, [self = this] {
        if (frmAguarde == self)
            frmAguarde = nullptr;
    });
    // Filtering on the application object lets eventFilter see the show and hide events of windows
    // this one does not own.
    qApp->installEventFilter(this);
}

void TfrmAguarde::ficaNoTopo(bool noTopo)
{
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == noTopo)
        return;
    // Changing a window flag hides a visible window, so its visibility is read first and restored
    // afterwards. The Show and Hide events this causes reach eventFilter, which ignores them
    // because they concern this window.
    const bool visivel = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, noTopo);
    if (visivel)
        show();
}

// A modal box shown while the window is up: the window leaves the top
// before the box is on the screen, and takes it again once every such box
// is gone.
bool TfrmAguarde::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::Show && tipo != QEvent::Hide)
        return false;
    auto* w = qobject_cast<QWidget*>(objeto);
    if (!w || w == this || !w->isWindow())
        return false;
    // A box destroyed while listed leaves a null QPointer, which would otherwise keep the list
    // from ever being empty.
    caixas_.removeAll(nullptr);
    if (tipo == QEvent::Show && w->isModal() && isVisible() && !caixas_.contains(w))
        caixas_.push_back(w);
    else if (tipo == QEvent::Hide)
        caixas_.removeAll(w);
    // With two boxes up, hiding one leaves the other listed, so the window returns to the top only
    // after the second is hidden.
    ficaNoTopo(caixas_.isEmpty());
    return false;
}

TfrmAguarde* TfrmAguarde::Configura(int max, bool comCancel)
{
    if (AppControl) {
        AppControl->CriaForm(frmAguarde);
    } else if (!frmAguarde) {
        frmAguarde = new TfrmAguarde(QApplication::activeWindow());
        QObject::connect(frmAguarde, &QObject::destroyed, [] { frmAguarde = nullptr; });
    }
    TfrmAguarde* w = frmAguarde;
    w->gauAnima_->setRange(0, max);
    w->gauAnima_->setValue(0);
    w->cancelado_ = false;
    // The button spans y 40 to 73, so it fits in 124; without it the window shrinks to 75 and the
    // gauge moves up.
    w->resize(w->width(), comCancel ? 124 : 75);
    w->gauAnima_->move(w->gauAnima_->x(), comCancel ? 18 : 5);
    w->btnCancela_->setVisible(comCancel);
    w->txtMsg_->clear();
    if (QWidget* main = QApplication::activeWindow(); main && main != w)
        w->move(main->geometry().center() - QPoint(w->width() / 2, w->height() / 2));
    w->setModal(false);
    w->show();
    return w;
}

void TfrmAguarde::passo(const QString& msg, int incremento)
{
    txtMsg_->setText(msg);
    gauAnima_->setValue(gauAnima_->value() + incremento);
    // The task runs in the window thread, so repaints and clicks wait for this call; Cancelado may
    // have changed when passo returns.
    QApplication::processEvents();
    if (gauAnima_->value() == gauAnima_->maximum())
        close();
}

void TfrmAguarde::mensagem(const QString& msg)
{
    MessageDlg(msg, mtWarning, mbOK);
}

void TfrmAguarde::btnCancelaClick()
{
    if (MessageDlg(QStringLiteral("Deseja realmente cancelar a execução?"), mtConfirmation, mbYes | mbNo) == mrYes) {
        // Nothing is interrupted here: the task stops only if it polls the flag, which stays set
        // until the next Configura.
        cancelado_ = true;
        close();
    }
}
