/*
 * Helps pages take in controls: finds or makes a page's box layout, places nested tab controls in
 * their tabs, and fills list boxes from a dataset.
 */
#include "AbasAcopladas.h"

#include "ConstrutorForm.h"
#include "PaginaModelo.h"
#include "SqlDataset.h"

#include <QComboBox>
#include <QTabWidget>
#include <QVBoxLayout>

QBoxLayout* LayoutDaPagina(QWidget* pagina)
{
    if (auto* l = qobject_cast<QBoxLayout*>(pagina->layout()))
        return l;
    return new QVBoxLayout(pagina);
}

QWidget* AbaOndas(TJanelaModelo& janela, const char* nome)
{
    // A name without a tab control is skipped; ColocaNaAba leaves an already placed control alone,
    // so repeated calls do no harm.
    for (const char* pai : {"tabOndas", "tabSwelkin"})
        if (QTabWidget* c = janela.abas.controle(QString::fromLatin1(pai)))
            ColocaNaAba(c, 1);
    return janela.abas.aba(QString::fromLatin1(nome));
}

void EncheLista(QComboBox* c, const corvane::SqlDataset& ds, const char* chave, const char* texto, int atual)
{
    c->clear();
    c->addItem(QString(), 0);
    // An inactive dataset leaves just the empty entry, whose data is 0.
    if (ds.Active()) {
        const int k = ds.FieldByName(QString::fromLatin1(chave)).Index();
        const int t = ds.FieldByName(QString::fromLatin1(texto)).Index();
        for (int i = 0; i < ds.RecordCount(); ++i)
            c->addItem(ds.valueAt(i, t).toString(), ds.valueAt(i, k));
    }
    // findData gives -1 when nothing matches; max turns that into the empty entry at 0.
    c->setCurrentIndex(std::max(0, c->findData(atual)));
}
