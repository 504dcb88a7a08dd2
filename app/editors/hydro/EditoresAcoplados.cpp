/*
 * Asks the application control for an editor window; without a control the answer is null too.
 */
#include "EditoresAcoplados.h"

#include "TAppControl.h"

QWidget* EditoresAcoplados::Janela(const char* classe)
{
    const QString nome = QString::fromLatin1(classe);
    if (!AppControl || !AppControl->IsFormClassRegistered(nome))
        return nullptr;
    return AppControl->CriaForm(nome);
}
