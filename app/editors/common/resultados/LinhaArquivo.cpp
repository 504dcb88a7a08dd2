/*
 * Builds one form row from a line edit and a browse button, wires the button to a save dialog, and
 * returns the edit and the row layout so the caller can read the name or reach the row.
 */
#include "LinhaArquivo.h"
#include "GuardedAction.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TLinhaArquivo AdicionaLinhaArquivo(QDialog& dlg, QFormLayout& f, const QString& arquivo, const char* nomeEdit,
                                   const char* nomeBotao)
{
    TLinhaArquivo l;
    l.arquivo = new QLineEdit(arquivo, &dlg);
    l.arquivo->setObjectName(QString::fromLatin1(nomeEdit));
    auto* procura = new QPushButton(QStringLiteral("..."), &dlg);
    procura->setObjectName(QString::fromLatin1(nomeBotao));
    procura->setToolTip(QCoreApplication::translate("Corvane", "Procura o arquivo"));
    QLineEdit* edit = l.arquivo;
    // Cancelling the dialog gives an empty name, so the text already in the edit stays. The lambda
    // captures the edit pointer, not the local struct, which is gone by the time of a click.
    QObject::connect(procura, &QPushButton::clicked, &dlg, corvane::guarded(procura, [&dlg, edit] {
                         const QString n = QFileDialog::getSaveFileName(&dlg, QString(), edit->text());
                         if (!n.isEmpty())
                             edit->setText(n);
                     }));
    l.linha = new QHBoxLayout;
    l.linha->addWidget(l.arquivo, 1);
    l.linha->addWidget(procura);
    f.addRow(QCoreApplication::translate("Corvane", "Arquivo"), l.linha);
    return l;
}
