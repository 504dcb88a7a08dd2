/*
 * Splits a result page into two columns and tells callers which layout takes the next result
 * group. The object names of the column widgets are the only record of a split, so a group added
 * before the split stays in the page's own layout, below the columns.
 */
#include "ColunasResultado.h"

#include <QBoxLayout>
#include <QWidget>

namespace {

constexpr const char* kColunaTempos = "colunaTemposResultado";
constexpr const char* kColunaGrupos = "colunaGruposResultado";

QBoxLayout* layoutDaAba(QWidget* aba)
{
    if (auto* l = qobject_cast<QBoxLayout*>(aba->layout()))
        return l;
    // A widget holds one layout at a time, so a page whose layout is not a box layout yields null,
    // which callers must expect.
    return aba->layout() ? nullptr : new QVBoxLayout(aba);
}

QWidget* coluna(QWidget* aba, const char* nome)
{
    return aba->findChild<QWidget*>(QString::fromLatin1(nome), Qt::FindDirectChildrenOnly);
}

} // namespace

QBoxLayout* DivideColunasResultado(QWidget* aba)
{
    if (QWidget* tempos = coluna(aba, kColunaTempos))
        return qobject_cast<QBoxLayout*>(tempos->layout());
    QBoxLayout* pagina = layoutDaAba(aba);
    if (!pagina)
        return nullptr;
    auto* tempos = new QWidget(aba);
    tempos->setObjectName(QString::fromLatin1(kColunaTempos));
    auto* esquerda = new QHBoxLayout(tempos);
    esquerda->setContentsMargins(0, 0, 0, 0);
    auto* grupos = new QWidget(aba);
    grupos->setObjectName(QString::fromLatin1(kColunaGrupos));
    auto* direita = new QVBoxLayout(grupos);
    direita->setContentsMargins(0, 0, 0, 0);
    auto* linha = new QHBoxLayout;
    linha->addWidget(tempos);
    linha->addWidget(grupos, 1);
    // Index 0 puts the columns above whatever the page already holds.
    pagina->insertLayout(0, linha, 1);
    return esquerda;
}

QBoxLayout* ColunaGruposResultado(QWidget* aba)
{
    if (QWidget* grupos = coluna(aba, kColunaGrupos))
        return qobject_cast<QBoxLayout*>(grupos->layout());
    return layoutDaAba(aba);
}
