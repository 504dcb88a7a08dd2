// A model window without a form, for page tests: the record of the study's
// hydrodynamic models, the tabs of a table inside a plain widget, and a
// record of what the pages asked of the window.
#pragma once

#include "DataSource.h"
#include "DatabaseError.h"
#include "PaginaModelo.h"
#include "TADOTableZV.h"
#include "TdmKqz.h"

#include <QStringList>
#include <QTabWidget>
#include <QWidget>

namespace editortest {

// The members' order matters: `raiz` and `fonte_` are children of `janela`, and `fonte_` takes the
// address of `tabela_`, so each is declared after what it needs. The constructor does not open the
// table; a test does that through tblModelo().
class JanelaFalsa : public TJanelaModelo {
public:
    explicit JanelaFalsa(const std::vector<AbaModelo>& tabela = {})
        : raiz(new QTabWidget(&janela)),
          tabela_(&ProjectConnection(), QStringLiteral("MODELOHIDRODINAMICO")),
          fonte_(new TDataSource(&janela, &tabela_))
    {
        abas.monta(raiz, tabela);
    }
    // `tabela_` is destroyed before `janela`, which owns `fonte_`. Detaching here keeps the source
    // from pointing at a dead table in between.
    ~JanelaFalsa() override { fonte_->setDataSet(nullptr); }

    corvane::SqlDataset& tblModelo() override { return tabela_; }
    TDataSource* srcModelo() const override { return fonte_; }
    int IdModelo() const override { return campo("MDHID"); }
    int IdMalha() const override { return campo("MALID"); }
    TADOConnectionZV& conexao() const override { return ProjectConnection(); }
    QWidget* pagina(const QString& nome) const override { return abas.aba(nome); }
    bool Editavel() const override { return editavel; }
    void InvalidaVerificacao() override { ++invalidacoes; }
    void PermiteInserir() override { permite_ = true; }
    // One PermiteInserir() pays for one insert: the permission is used up here, and the next call
    // aborts until it is given again.
    void BeforeInsert(corvane::SqlDataset&) override
    {
        if (!permite_)
            throw corvane::EAbort();
        permite_ = false;
    }
    [[noreturn]] void Recusa(QWidget* controle, const QString& texto) override
    {
        // Noted before the throw, so a test can still see which control was refused.
        recusados << controle;
        throw corvane::ComponentError(texto);
    }
    QWidget* janelaWidget() override { return &janela; }

    QWidget janela;
    QTabWidget* raiz;
    bool editavel = true;
    int invalidacoes = 0;
    QList<QWidget*> recusados;

private:
    int campo(const char* nome) const
    {
        // With the table closed or empty the id is 0, which pages read as no current record
        // through IdModelo and IdMalha.
        if (!tabela_.Active() || tabela_.IsEmpty())
            return 0;
        return tabela_.FieldByName(QString::fromLatin1(nome)).AsInteger();
    }

    TADOTableZV tabela_;
    TDataSource* fonte_;
    bool permite_ = false;
};

} // namespace editortest
