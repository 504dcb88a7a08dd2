/*
 * Builds ready-configured controls and runs the output choice for the netCDF windows. Each new
 * control belongs to the parent it is given, which deletes it by Qt's ownership rules.
 * mostraModoSaida and escolheSaida need the same `porEstacao`, or the dialog would fill the edit
 * that is hidden.
 */
#include "ControlesFerramentas.h"

#include "EditNum.h"
#include "FileDialogs.h"
#include "PapelControle.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "RotformUi.h"

namespace corvane::netcdf {

TComboBoxcxZv* listaDeLimite(const QString& name, QWidget* parent, int chars)
{
    auto* c = new TComboBoxcxZv(parent);
    c->setObjectName(name);
    c->setMinimumContentsLength(chars);
    return c;
}

TEditZv* campoDeEscolha(const QString& name, QWidget* parent)
{
    auto* e = new TEditZv(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    corvane::MostraSoLeitura(e);
    return e;
}

TEditNumKqz* campoFuso(QWidget* parent)
{
    auto* e = new TEditNumKqz(parent);
    e->setObjectName("txtFuso");
    // Negatives are allowed before -3 is set, so the starting value already fits the field's
    // rules.
    e->setNegativeAccepted(true);
    e->setDecimalPlaces(0);
    e->setValue(-3);
    return e;
}

void mostraModoSaida(bool porEstacao, QWidget* pasta, QWidget* rotuloPasta, QWidget* arquivo, QWidget* rotuloArquivo)
{
    pasta->setVisible(porEstacao);
    rotuloPasta->setVisible(porEstacao);
    arquivo->setVisible(!porEstacao);
    rotuloArquivo->setVisible(!porEstacao);
}

void escolheSaida(QWidget* window, bool porEstacao, TEditZv* pasta, TEditZv* arquivo)
{
    if (porEstacao) {
        // The dialog receives the current folder in `dir`; when it is cancelled the edit keeps its
        // text.
        QString dir = pasta->text();
        if (SelectDirectoryDlg(dir, sdAllowCreate))
            pasta->setText(dir);
        return;
    }
    TFileDialogZv& dlg = dmResources().dlgSalvaArquivo;
    if (dlg.Execute(window))
        arquivo->setText(dlg.FileName());
}

} // namespace corvane::netcdf
