#include "PaginaTransporte.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "GridZv.h"
#include "JanelaTransporte.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include <stdexcept>

TJanelaTransporte& Transporte(TJanelaModelo& janela)
{
    auto* t = dynamic_cast<TJanelaTransporte*>(&janela);
    if (!t)
        throw std::logic_error("the page belongs to a transport editor");
    return *t;
}

TPaginaTransporte::TPaginaTransporte(TJanelaModelo& janela) : TPaginaModelo(janela) {}

TdmMQA& TPaginaTransporte::dados() const
{
    return Transporte(janela).dados();
}

namespace {

QVBoxLayout* layoutDe(QWidget* folha)
{
    if (auto* v = qobject_cast<QVBoxLayout*>(folha->layout()))
        return v;
    return new QVBoxLayout(folha);
}

} // namespace

QFormLayout* MontaCampos(QWidget* folha, TDataSource* fonte, std::initializer_list<TCampoTransporte> campos)
{
    auto* caixa = new QWidget(folha);
    auto* f = new QFormLayout(caixa);
    for (const TCampoTransporte& c : campos) {
        if (QLatin1String(c.nome).startsWith(QLatin1String("chk"))) {
            campo<TDBCheckBoxZv>(f, fonte, c.nome, c.coluna, c.rotulo);
        } else {
            campo(f, fonte, c.nome, c.coluna, c.rotulo);
        }
    }
    layoutDe(folha)->addWidget(caixa);
    return f;
}

TGridZv* MontaGrade(QWidget* folha, TDataSource* fonte, const char* nome)
{
    auto* g = nomeado<TGridZv>(folha, nome);
    if (fonte)
        g->setDataSource(fonte);
    layoutDe(folha)->addWidget(g, 1);
    return g;
}
