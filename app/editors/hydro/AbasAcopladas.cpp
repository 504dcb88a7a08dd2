/*
 * Finds or makes the tabs and layouts on which the coupling pages place their controls. Tabs and
 * page controls are looked up by object name, so a second request for the same name returns the
 * existing widget instead of a duplicate. The wave propagation lookup chains these steps: outer
 * page control, its tab, the inner page control, then the tab asked for.
 */
#include "AbasAcopladas.h"

#include "PaginaModelo.h"
#include "SqlDataset.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTabWidget>
#include <QVBoxLayout>

QBoxLayout* LayoutDaPagina(QWidget* pagina)
{
    if (auto* l = qobject_cast<QBoxLayout*>(pagina->layout()))
        return l;
    return new QVBoxLayout(pagina);
}

QWidget* AbaDe(QTabWidget* bok, const char* nome, const char* titulo)
{
    const QString n = QString::fromLatin1(nome);
    for (int i = 0; i < bok->count(); ++i)
        if (bok->widget(i)->objectName() == n)
            return bok->widget(i);
    auto* p = new QWidget(bok);
    p->setObjectName(n);
    bok->addTab(p, QCoreApplication::translate("Corvane", titulo));
    return p;
}

QTabWidget* PaginasDentro(QWidget* pagina, const char* nome)
{
    if (auto* b = pagina->findChild<QTabWidget*>(QString::fromLatin1(nome)))
        return b;
    auto* b = new QTabWidget(pagina);
    b->setObjectName(QString::fromLatin1(nome));
    LayoutDaPagina(pagina)->addWidget(b, 1);
    return b;
}

QWidget* AbaPropagacaoOndas(TJanelaModelo& janela, const char* nome, const char* titulo)
{
    QTabWidget* ondas = PaginasDentro(janela.pagina(QStringLiteral("tabOndas")), "bokModeloOndas");
    QWidget* swelkin = AbaDe(ondas, "tabSwelkin", QT_TRANSLATE_NOOP("Corvane", "Modelo de Propagação de Onda"));
    return AbaDe(PaginasDentro(swelkin, "bokModeloPropagOndas"), nome, titulo);
}

void EncheLista(QComboBox* c, const corvane::SqlDataset& ds, const char* chave, const char* texto, int atual)
{
    c->clear();
    c->addItem(QString(), 0);
    if (ds.Active()) {
        const int k = ds.FieldByName(QString::fromLatin1(chave)).Index();
        const int t = ds.FieldByName(QString::fromLatin1(texto)).Index();
        for (int i = 0; i < ds.RecordCount(); ++i)
            c->addItem(ds.valueAt(i, t).toString(), ds.valueAt(i, k));
    }
    // findData gives -1 for a key that is not in the list, which max turns into index 0, the empty
    // entry; an `atual` of 0 also lands there, since that entry's data is 0.
    c->setCurrentIndex(std::max(0, c->findData(atual)));
}
