/*
 * Supplies the shared pieces of small tool dialogs: rows for a file name or a number, the accept
 * and exit buttons, and the messages and questions around them. The add functions create widgets
 * owned by the dialog and place them in the caller's layout. An accept handler can stop on bad
 * input through failOn, which throws.
 */
#include "ToolDialogParts.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "EditNum.h"
#include "FileDialogs.h"
#include "MessageDlg.h"
#include "WindowParts.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace corvane {

QString trc(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// The button's handler keeps a reference to `dialog`, so that object must live as long as the
// button can be clicked, while `around` is copied. `around` may be empty; otherwise it runs before
// and after each Execute, also after a cancel, and before the picked name reaches the edit.
QLineEdit* addFileRow(QDialog* dlg, QFormLayout* form, const QString& label, const char* name, TFileDialogZv& dialog,
                      std::function<void(TFileDialogZv&, bool before)> around)
{
    auto* row = new QHBoxLayout;
    auto* edit = new QLineEdit(dlg);
    edit->setObjectName(QString::fromLatin1(name));
    auto* browse = new QPushButton(QStringLiteral("..."), dlg);
    row->addWidget(edit);
    row->addWidget(browse);
    form->addRow(label, row);
    QObject::connect(browse, &QPushButton::clicked, dlg, [dlg, edit, &dialog, around] {
        // The picker opens beside the file already named: "C:/dados/a.txt" gives "C:/dados". With
        // an empty edit the dialog keeps its own folder.
        if (!edit->text().isEmpty())
            dialog.setInitialDir(QFileInfo(edit->text()).absolutePath());
        dialog.setFileName(edit->text());
        if (around)
            around(dialog, true);
        const bool picked = dialog.Execute(dlg);
        if (around)
            around(dialog, false);
        if (picked)
            edit->setText(dialog.FileName());
    });
    return edit;
}

// Decimals and sign are set before the value, so the start value meets a control that already has
// its rules.
TEditNumKqz* addNumber(QDialog* dlg, QFormLayout* form, const QString& label, const char* name, int decimals,
                       bool negatives, double value)
{
    auto* e = new TEditNumKqz(dlg);
    e->setObjectName(QString::fromLatin1(name));
    e->setDecimalPlaces(decimals);
    e->setNegativeAccepted(negatives);
    e->setValue(value);
    form->addRow(label, e);
    return e;
}

// The accept button only runs `onAccept`; closing the dialog is up to that handler. The exit
// button rejects the dialog.
void addButtons(QDialog* dlg, QBoxLayout* layout, const QString& acceptText, const std::function<void()>& onAccept)
{
    auto* row = new QHBoxLayout;
    auto* ok = new QPushButton(acceptText, dlg);
    ok->setObjectName(QStringLiteral("btnAceita"));
    auto* exit = new QPushButton(trc("Sair"), dlg);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(exit);
    layout->addLayout(row);
    QObject::connect(ok, &QPushButton::clicked, dlg, guarded(dlg, onAccept));
    QObject::connect(exit, &QPushButton::clicked, dlg, &QDialog::reject);
}

// Does not return: the throw ends the caller's work, so no code after the call runs. `field` may
// be null when no control is to blame.
void failOn(QWidget* field, const QString& message)
{
    if (field)
        field->setFocus();
    throw ComponentError(message);
}

// Only an explicit "Yes" counts; whatever else ends the box is a no.
bool askYesNo(QWidget* parent, const QString& question)
{
    return showMessageBox(parent, mtConfirmation, question, mbYes | mbNo) == mrYes;
}

void inform(QWidget* parent, const QString& text)
{
    showMessageBox(parent, mtInformation, text, mbOK);
}

// A name not yet in use is accepted without a question.
bool mayReplace(QWidget* parent, const QString& file)
{
    if (!QFileInfo::exists(file))
        return true;
    return askYesNo(parent, Format(trc("O arquivo %s já existe. Deseja sobrescreve-lo?"), {file}));
}

} // namespace corvane
