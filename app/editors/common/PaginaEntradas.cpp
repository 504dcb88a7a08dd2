/*
 * Adds a second level of lists to a model page, each following the current row of another dataset,
 * and opens and closes them around the base page's own. The rest are helpers for its pages: grids
 * with translated captions, message boxes, import files and column delegates. Check boxes tied to
 * the model record are kept in one list, written on a click and refreshed by mostraChaves.
 */
#include "PaginaEntradas.h"

#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "EditNum.h"
#include "FileDialogs.h"
#include "GuardedAction.h"
#include "MessageDlg.h"
#include "TdmKqz.h"
#include "TextFileLines.h"
#include "UiImportacao.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

void TPaginaEntradas::abre()
{
    // The base opens its lists first because they can be masters of the ones below, whose
    // parameters come from an open master.
    TPaginaModelo::abre();
    for (auto& ds : sub_) {
        if (!ds->Connection())
            ds->setConnection(&janela.conexao());
        ds->Open();
    }
}

void TPaginaEntradas::fecha()
{
    // Reverse order of creation, so a list hanging from another list of this page closes before
    // its master.
    for (auto it = sub_.rbegin(); it != sub_.rend(); ++it)
        (*it)->Close();
    TPaginaModelo::fecha();
}

TADOQueryZv& TPaginaEntradas::subDetalhe(corvane::SqlDataset& mestre, const QString& sql, InvalidaQuando invalida)
{
    // Without a project the list gets its connection when the page opens.
    TADOConnectionZV* conexao = dmKqz ? &janela.conexao() : nullptr;
    // The vector holds pointers, so the returned reference stays valid when later lists make it
    // grow.
    auto& ds = *sub_.emplace_back(std::make_unique<TADOQueryZv>(conexao, sql));
    ds.setMasterDataSet(&mestre);
    TJanelaModelo* j = &janela;
    if (invalida != InvalidaQuando::Nunca)
        ds.AfterPost = [j](corvane::SqlDataset&) { j->InvalidaVerificacao(); };
    if (invalida == InvalidaQuando::PostEDelete)
        ds.AfterDelete = [j](corvane::SqlDataset&) { j->InvalidaVerificacao(); };
    return ds;
}

void TPaginaEntradas::recalculaAposGravar(TADOQueryZv& ds)
{
    // Chained, not assigned: the handler subDetalhe may have set still runs, and runs before the
    // query is read again.
    encadeia(ds.AfterPost, [](corvane::SqlDataset& d) { d.Requery(); });
}

TDataSource* TPaginaEntradas::fonte(QObject* dono, corvane::SqlDataset& ds)
{
    return new TDataSource(dono, &ds);
}

TGridColumn TPaginaEntradas::coluna(const char* campo, const char* titulo)
{
    TGridColumn c;
    c.FieldName = QString::fromLatin1(campo);
    c.Caption = QString::fromUtf8(titulo);
    return c;
}

TGridZv* TPaginaEntradas::grade(QWidget* pai, const char* nome, TDataSource* src,
                                const std::vector<TGridColumn>& colunas)
{
    auto* g = new TGridZv(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setClipboardDelimiter(QLatin1Char('\t'));
    g->setDataSource(src);
    std::vector<TGridColumn> traduzidas = colunas;
    // Captions are translated here, on a copy, so coluna must receive the untranslated text.
    for (auto& c : traduzidas)
        c.Caption = traduz(c.Caption.toUtf8().constData());
    g->setColumns(traduzidas);
    return g;
}

bool TPaginaEntradas::pergunta(const QString& texto) const
{
    // Any result other than Yes counts as No.
    return corvane::askWithArrowCursor({nullptr, mtConfirmation, texto, mbYes | mbNo}) == mrYes;
}

void TPaginaEntradas::erro(const QString& texto) const
{
    corvane::showMessageBox(nullptr, mtError, texto, mbOK);
}

void TPaginaEntradas::informa(const QString& texto) const
{
    corvane::showMessageBox(nullptr, mtInformation, texto, mbOK);
}

bool TPaginaEntradas::leArquivo(QStringList& linhas, QString* nome) const
{
    TFileDialogZv& d = corvane::dmResources().dlgAbreArquivo;
    if (!d.Execute())
        return false;
    // The name is stored before the file is read, so it is set even if reading fails; a cancelled
    // dialog leaves it untouched.
    if (nome)
        *nome = d.FileName();
    return readUserTextLines(d.FileName(), linhas);
}

TImportacaoUi TPaginaEntradas::uiImportacao() const
{
    TImportacaoUi ui = UiImportacaoDoPrograma();
    // The question calls back into this page, so the returned object must not be used after the
    // page is gone.
    ui.confirm = [this](const QString& q) { return pergunta(q); };
    return ui;
}

void TPaginaEntradas::protegido(const std::function<void()>& acao) const
{
    // An EAbort ends the action without a word, so its handler stands before the general one.
    // Exceptions not derived from std::exception pass through to the caller.
    try {
        acao();
    } catch (const corvane::EAbort&) {
    } catch (const std::exception& e) {
        corvane::showException(nullptr, e);
    }
}

TFonteItens TPaginaEntradas::nosMalha() const
{
    TJanelaModelo* j = &janela;
    // The mesh key is asked for each time the source runs, not now, so one source follows the
    // window from model to model. The same holds for the two sources below.
    return [j] { return ItensNosMalha(j->IdMalha()); };
}

TFonteItens TPaginaEntradas::nosTerra() const
{
    TJanelaModelo* j = &janela;
    return [j] { return ItensNosTerra(j->IdMalha()); };
}

TFonteItens TPaginaEntradas::elementosMalha() const
{
    TJanelaModelo* j = &janela;
    return [j] { return ItensElementosMalha(j->IdMalha()); };
}

void TPaginaEntradas::listaNos(QAbstractItemView* g, int coluna, TFonteItens itens) const
{
    g->setItemDelegateForColumn(coluna, new TDelegadoLista(g, std::move(itens), false));
}

int ChaveAtual(const corvane::SqlDataset& ds, const QString& campo)
{
    // A closed dataset and an unknown field give 0 as well, so 0 cannot be told apart from a
    // stored key of 0.
    if (!ds.Active() || ds.IsEmpty())
        return 0;
    const TField* f = ds.FindField(campo);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

void TPaginaEntradas::ligaChave(QAbstractButton* chk, const QString& campo, const QVariant& ligado,
                                const QVariant& desligado)
{
    chaves_.push_back({chk, campo, ligado, desligado});
    // The clicked signal comes from the user and not from setChecked, so neither mostraChaves nor
    // the correction below writes to the record.
    QObject::connect(chk, &QAbstractButton::clicked, chk,
                     corvane::guarded(chk, [this, chk, campo, ligado, desligado](bool on) {
                         corvane::SqlDataset& r = janela.tblModelo();
                         if (!r.Active() || r.IsEmpty())
                             return;
                         protegido([&] {
                             // An edit already under way is joined, keeping its pending changes.
                             if (!corvane::isEditing(r))
                                 r.Edit();
                             r.FieldByName(campo).setValue(on ? ligado : desligado);
                         });
                         // protegido may have swallowed a refused change, so the box is set again
                         // from the field. With "T" and "F", a refused tick leaves "F" stored and
                         // the box goes back to unticked. Values are compared as text, so a number
                         // 1 matches "1".
                         chk->setChecked(r.FieldValues(campo).toString() == ligado.toString());
                     }));
}

void TPaginaEntradas::mostraChaves()
{
    corvane::SqlDataset& r = janela.tblModelo();
    for (const Chave& c : chaves_) {
        const bool on = r.Active() && !r.IsEmpty() && r.FieldValues(c.campo).toString() == c.ligado.toString();
        // Keeps listeners of the box from taking this refresh for a change.
        const QSignalBlocker b(c.chk);
        c.chk->setChecked(on);
    }
}

TEditNum* EditNumerico(QWidget* pai, const char* nome, int decimais, bool negativos)
{
    auto* e = new TEditNum(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setDecimalPlaces(decimais);
    e->setNegativeAccepted(negativos);
    e->setValue(0);
    return e;
}

double GravidadeMalha(int malid)
{
    return ValorVinculado(QStringLiteral("SELECT MALCONSTANTEDAGRAVIDADE FROM MALHA WHERE MALID=?1"), {malid})
        .toDouble();
}

TDelegadoTexto::TDelegadoTexto(QObject* dono, Texto texto, std::function<bool(int)> editavel)
    : QStyledItemDelegate(dono), texto_(std::move(texto)), editavel_(std::move(editavel))
{
}

void TDelegadoTexto::initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const
{
    QStyledItemDelegate::initStyleOption(o, i);
    // Runs after the base call, which would otherwise overwrite the text. The function gets the
    // raw edit value; without one the default text stays.
    if (texto_)
        o->text = texto_(i.row(), i.data(Qt::EditRole));
}

QWidget* TDelegadoTexto::createEditor(QWidget* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    // A null editor makes the cell read-only; with no editavel_ function every row may be edited.
    if (editavel_ && !editavel_(i.row()))
        return nullptr;
    return QStyledItemDelegate::createEditor(p, o, i);
}

void ColunaCalculada(TGridZv* g, int coluna, TDelegadoTexto::Texto texto)
{
    // The view does not own a column delegate, so the grid is also passed as its parent and
    // destroys it.
    g->setItemDelegateForColumn(coluna, new TDelegadoTexto(g, std::move(texto), [](int) { return false; }));
    g->setComputedColumn(coluna);
}

TDelegadoTexto::Texto TextoDeCodigos(std::vector<std::pair<QString, QString>> codigos)
{
    // The value is compared as text and the first match wins. With the pairs ("1", "Open") and
    // ("2", "Closed"), a numeric 2 shows "Closed" and 7 shows "7".
    return [codigos = std::move(codigos)](int, const QVariant& v) {
        const QString t = v.toString();
        for (const auto& [codigo, texto] : codigos)
            if (codigo == t)
                return texto;
        return t;
    };
}
