/*
 * Shows the application control's log in a read-only text window, created through that control and
 * filled whenever it is shown.
 */
#include "TfrmLogUsoSis.h"

#include "TAppControl.h"

#include <QCoreApplication>
#include <QVBoxLayout>

TfrmLogUsoSis::TfrmLogUsoSis(QWidget* owner) : TFormZv(owner)
{
    setObjectName(QStringLiteral("frmLogUsoSis"));
    setWindowTitle(QCoreApplication::translate("Corvane", "Log de Uso do Corvane"));
    resize(624, 441);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    txtlog = new QTextEdit(this);
    txtlog->setObjectName(QStringLiteral("txtlog"));
    txtlog->setReadOnly(true);
    txtlog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(txtlog);
}

void TfrmLogUsoSis::MostraLog()
{
    QWidget* w = nullptr;
    AppControl->CriaForm(
        QStringLiteral("TfrmLogUsoSis"), [] { return new TfrmLogUsoSis(); }, w);
    // The cast yields null both for no window and for one of another class, and nothing is shown
    // then.
    if (auto* f = qobject_cast<TfrmLogUsoSis*>(w))
        f->ShowModal();
}

void TfrmLogUsoSis::showEvent(QShowEvent* e)
{
    TFormZv::showEvent(e);
    // Reading the log here, not in the constructor, keeps a reused window current.
    txtlog->setPlainText(AppControl ? AppControl->GetLog().join(QLatin1Char('\n')) : QString());
}
