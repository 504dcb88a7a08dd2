// The main window's hidden system page: operating system, memory, the
// windows the application control keeps and the program log.
#include "TfrmPrincipal.h"

#include "DelphiFormat.h"
#include "Rotform.h"
#include "TAppControl.h"
#include "WindowParts.h"

#include <QCoreApplication>
#include <QGridLayout>

namespace {
QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// Kilobytes with thousands separators, then the unit.
QString kilobytes(double bytes)
{
    // The mask groups thousands and keeps at least one digit: 1048576 bytes divide to 1024 before
    // grouping, and 0 bytes still show as "0 KB".
    return FormatFloat(QStringLiteral("#,##0"), bytes / 1024.0) + QStringLiteral(" KB");
}
} // namespace

// Adds the page to bokZiz, so the tab widget must already exist. Its tab bar is hidden in
// buildWindow, which leaves MostraSistema as the way in and btnClose as the way back.
void TfrmPrincipal::buildSystemPage()
{
    tabSistema = new QWidget();
    tabSistema->setObjectName(QStringLiteral("tabSistema"));
    auto* g = new QGridLayout(tabSistema);
    // The label pointer comes in by reference, so each call fills the member that MostraSistema
    // later writes to. The value spans columns 1 and 2.
    auto row = [&](int r, const char* caption, QLabel*& value, const char* name) {
        g->addWidget(new QLabel(txt(caption), tabSistema), r, 0);
        value = new QLabel(tabSistema);
        value->setObjectName(QString::fromLatin1(name));
        g->addWidget(value, r, 1, 1, 2);
    };
    row(0, "Sistema Operacional:", lblOS, "lblOS");
    row(1, "Memória Total:", lblMemoriaTotal, "lblMemoriaTotal");
    row(2, "Memória Livre:", lblMemoriaLivre, "lblMemoriaLivre");
    row(3, "Memória Virtual:", lblMemoriaVirtual, "lblMemoriaVirtual");
    txtForms = new QListWidget(tabSistema);
    txtForms->setObjectName(QStringLiteral("txtForms"));
    g->addWidget(txtForms, 4, 0, 1, 2);
    txtLog = new QPlainTextEdit(tabSistema);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    txtLog->setReadOnly(true);
    g->addWidget(txtLog, 4, 2);
    btnRemoveForm = new TBitBtnZv(tabSistema);
    btnRemoveForm->setObjectName(QStringLiteral("btnRemoveForm"));
    btnRemoveForm->setText(txt("&Apagar"));
    btnConfig = new TBitBtnZv(tabSistema);
    btnConfig->setObjectName(QStringLiteral("btnConfig"));
    btnConfig->setText(txt("Config."));
    btnClose = new TBitBtnZv(tabSistema);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setText(txt("&Fechar"));
    g->addWidget(btnRemoveForm, 5, 0);
    g->addWidget(btnConfig, 5, 1);
    g->addWidget(btnClose, 5, 2, Qt::AlignRight);
    bokZiz->addTab(tabSistema, txt("Sistema"));
    connect(btnRemoveForm, &QPushButton::clicked, this, [this] { btnRemoveFormClick(); });
    connect(btnConfig, &QPushButton::clicked, this, corvane::guarded(this, [this] { mnuDefinicaoBaseDeDadosClick(); }));
    connect(btnClose, &QPushButton::clicked, this, [this] { bokZiz->setCurrentWidget(tabPrincipal); });
}

// Takes a snapshot at each call: nothing refreshes the figures while the page stays open, so
// btnRemoveFormClick calls it again after a removal.
void TfrmPrincipal::MostraSistema()
{
    QString os;
    double memLivre = 0, memTotal = 0, swapTotal = 0, swapLivre = 0;
    // The arguments are filled by reference. Memory is passed free first, swap total first; as all
    // four are doubles, a swapped pair would compile unnoticed.
    InfoSistema(os, memLivre, memTotal, swapTotal, swapLivre);
    lblOS->setText(os);
    lblMemoriaTotal->setText(kilobytes(memTotal));
    lblMemoriaLivre->setText(kilobytes(memLivre));
    lblMemoriaVirtual->setText(kilobytes(swapTotal) + QStringLiteral(" / ") + kilobytes(swapLivre));
    txtForms->clear();
    if (AppControl)
        for (const QString& entry : AppControl->GetFormsList())
            if (entry.endsWith(QStringLiteral("=Criado")))
                txtForms->addItem(entry.section(QLatin1Char('='), 0, 0));
    // The access level and the enabled state follow the same count, so an empty list both denies
    // and greys the button.
    btnRemoveForm->S()->setInterfaceLevel(txtForms->count() > 0 ? alFull : alDenied);
    btnRemoveForm->setEnabled(txtForms->count() > 0);
    txtLog->setPlainText(AppControl ? AppControl->GetLog().join(QLatin1Char('\n')) : QString());
    bokZiz->setCurrentWidget(tabSistema);
}

void TfrmPrincipal::btnRemoveFormClick()
{
    if (!AppControl || txtForms->count() == 0)
        return;
    // Without a selected row the first one is taken; the count test above guarantees that it
    // exists.
    const QString name = (txtForms->currentItem() ? txtForms->currentItem() : txtForms->item(0))->text();
    for (int i = 0; i < AppControl->GetFormCount(); ++i)
        if (AppControl->GetFormName(i) == name && AppControl->GetForm(i)) {
            // The window is looked up again by name and must still have an instance, since it may
            // have gone after the list was filled. The loop ends at once, because destroying a
            // window may change what the indexes refer to.
            AppControl->DestroiForm(AppControl->GetForm(i));
            break;
        }
    MostraSistema();
}
