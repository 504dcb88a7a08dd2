/*
 * Edits the stations of a transport model, each placed at a mesh node or at a point. Handlers
 * hooked to sqlEstacao do the main work: field changes keep node and coordinates consistent,
 * BeforePost checks the station and completes its mesh and element, and a post error is examined
 * for a node already taken. noVisto_, xVisto_ and yVisto_ hold the last values seen, so that a
 * real edit can be told from a move to another row, and notNow silences the field rules while the
 * code itself writes. Copying, removing and clearing stations work through the connection with the
 * dataset closed.
 */
#include "PaginaEstacoesTransporte.h"

#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "EditoresGrade.h"
#include "EstacoesTransporte.h"
#include "GridZv.h"
#include "MessageDlg.h"
#include "PlainButtons.h"
#include "SchemaColumns.h"
#include "ShellState.h"
#include "TAppControl.h"
#include "TdmMQA.h"
#include "TextFileLines.h"
#include "u_str.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace e = col::ESTACAOMODTRANSP2DH;

namespace {

QString s(const char* t)
{
    return QString::fromLatin1(t);
}

TGridColumn coluna(const char* campo, const char* titulo)
{
    TGridColumn g;
    g.FieldName = s(campo);
    g.Caption = traduz(titulo);
    return g;
}

// Keeps an empty field apart from zero: null or blank text gives no value, while "0" gives 0. The
// station check relies on this to know whether a node or a coordinate was given at all.
template <class T>
std::optional<T> opcional(const TField& f)
{
    if (f.Value().isNull() || f.AsString().trimmed().isEmpty())
        return std::nullopt;
    if constexpr (std::is_same_v<T, int>)
        return f.AsInteger();
    else
        return f.AsFloat();
}

// No value writes a null, which clears the field instead of storing 0.
void poe(TField& f, const std::optional<int>& v)
{
    f.setValue(v ? QVariant(*v) : QVariant());
}

} // namespace

TPaginaEstacoesTransporte::TPaginaEstacoesTransporte(TJanelaModelo& j) : TPaginaTransporte(j)
{
    QWidget* tab = aba("tabEstacao");
    auto* lay = new QVBoxLayout(tab);
    TdmMQA& dm = dados();
    grdEstacao = nomeado<TGridZv>(tab, "grdEstacao");
    grdEstacao->setDataSource(new TDataSource(tab, &dm.sqlEstacao));
    // Columns 3 and 4, counted from zero, get the coordinate format below, so X and Y must keep
    // these places in the list.
    grdEstacao->setColumns({coluna(e::ESTNOME, QT_TRANSLATE_NOOP("Corvane", "Estação")),
                            coluna(e::ESTELEMENTO, QT_TRANSLATE_NOOP("Corvane", "Elemento")),
                            coluna(e::NONUMERO, QT_TRANSLATE_NOOP("Corvane", "Nó")),
                            coluna(e::ESTCOORDENADAX, QT_TRANSLATE_NOOP("Corvane", "Coordenada_X")),
                            coluna(e::ESTCOORDENADAY, QT_TRANSLATE_NOOP("Corvane", "Coordenada_Y")),
                            coluna(e::ESTNUMERO, QT_TRANSLATE_NOOP("Corvane", "Num."))});
    grdEstacao->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Coordinates with the places of the mesh's units (degrees need more).
    for (const int k : {3, 4})
        grdEstacao->setItemDelegateForColumn(k, new TDelegadoFormato(grdEstacao, [] {
                                                 return MalhaGeografica() ? QStringLiteral("#0.00000000")
                                                                          : QStringLiteral("#0.0000");
                                             }));
    auto* insere = botao(tab, "btnInsereEstacao", QT_TRANSLATE_NOOP("Corvane", "+"),
                         QT_TRANSLATE_NOOP("Corvane", "Insere uma estação"), [this] { btnInsereEstacaoClick(); });
    // Kept in a member because the data link below enables it according to whether there are
    // stations.
    btnRemoveEstacao = botao(tab, "btnRemoveEstacao", QT_TRANSLATE_NOOP("Corvane", "-"),
                             QT_TRANSLATE_NOOP("Corvane", "Remove a estação"), [this] { btnRemoveEstacaoClick(); });
    auto* importa = botao(tab, "btnImportaEstacoes", QT_TRANSLATE_NOOP("Corvane", "Importa..."),
                          QT_TRANSLATE_NOOP("Corvane", "Importa as coordenadas das estações"),
                          [this] { btnImportaEstacoesClick(); });
    lay->addLayout(comBotoes(grdEstacao, {insere, btnRemoveEstacao, importa}));

    encadeia(dm.sqlEstacao.BeforePost, [this](corvane::SqlDataset&) { antesDeGravarEstacao(); });
    dm.sqlEstacao.OnPostError = [this](corvane::SqlDataset& ds, const corvane::DatabaseError&) {
        // The duplicate test needs the station, its node and its model. If one of them is empty,
        // the database's error goes through unchanged by way of Fail.
        const auto id = opcional<int>(ds.FieldByName(s(e::ESTID)));
        const auto no = opcional<int>(ds.FieldByName(s(e::NONUMERO)));
        const auto mt2 = opcional<int>(ds.FieldByName(s(e::MT2ID)));
        // Looks for another station of the same model at the same node; the station's own row is
        // left out by ESTID. When one is found, the message shown here replaces the database's
        // error, and Abort ends the post without a second report.
        if (id && no && mt2 &&
            ValorSql(janela.conexao(),
                     QStringLiteral("SELECT NONUMERO FROM EstacaoModTransp2DH WHERE ESTID<>:ESTID AND NONUMERO=:NO AND "
                                    "MT2ID = :MT2ID"),
                     {{QStringLiteral("ESTID"), *id}, {QStringLiteral("NO"), *no}, {QStringLiteral("MT2ID"), *mt2}})
                .isValid()) {
            janela.Mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "Já existe uma estação no nó especificado.")), mtError);
            return corvane::PostErrorAction::Abort;
        }
        return corvane::PostErrorAction::Fail;
    };
    // A field change is handled as an edit. Other events, such as a scroll or an open, just take
    // the current row's values as seen; otherwise moving from a station at node 5 to one at node 9
    // would look like typing 9 at the next change. The values are emptied first, so a closed or
    // empty dataset leaves none of an old row.
    dm.sqlEstacao.AddDataLink([this](corvane::DataEvent ev, int) {
        if (ev == corvane::DataEvent::FieldChanged)
            mudouEstacao();
        else
            noVisto_ = xVisto_ = yVisto_ = QVariant();
        auto& ds = dados().sqlEstacao;
        if (ev != corvane::DataEvent::FieldChanged && btnRemoveEstacao)
            btnRemoveEstacao->setEnabled(ds.Active() && !ds.IsEmpty());
        if (ev != corvane::DataEvent::FieldChanged && ds.Active() && (!ds.IsEmpty() || ds.State() == dsInsert)) {
            noVisto_ = ds.FieldByName(s(e::NONUMERO)).Value();
            xVisto_ = ds.FieldByName(s(e::ESTCOORDENADAX)).Value();
            yVisto_ = ds.FieldByName(s(e::ESTCOORDENADAY)).Value();
        }
    });
}

void TPaginaEstacoesTransporte::mudouEstacao()
{
    TdmMQA& dm = dados();
    auto& ds = dm.sqlEstacao;
    const QVariant no = ds.FieldByName(s(e::NONUMERO)).Value();
    const QVariant x = ds.FieldByName(s(e::ESTCOORDENADAX)).Value();
    const QVariant y = ds.FieldByName(s(e::ESTCOORDENADAY)).Value();
    // Nullness is compared apart from the value, so going from 0 to empty, or back, counts as a
    // change even if the two variants compare equal.
    const bool mudouNo = no != noVisto_ || no.isNull() != noVisto_.isNull();
    const bool mudouXY =
        x != xVisto_ || y != yVisto_ || x.isNull() != xVisto_.isNull() || y.isNull() != yVisto_.isNull();
    // Updated before the notNow test, so that values written by the code itself are also recorded
    // and not taken later for the user's.
    noVisto_ = no;
    xVisto_ = x;
    yVisto_ = y;
    if (dm.notNow)
        return;
    // Typing node 12 brings that node's coordinates; typing a new X afterwards clears the node.
    // Clearing the node by hand enters neither branch and leaves the coordinates, so the station
    // becomes one at that point.
    if (mudouNo && !no.isNull() && !no.toString().trimmed().isEmpty()) {
        // The station at a node takes the node's coordinates.
        dm.notNow = true;
        TADOQueryZv q(&janela.conexao(), QStringLiteral("SELECT NOCOORDENADAX, NOCOORDENADAY FROM [NO] WHERE MALID = "
                                                        ":MALID AND NONUMERO = :NO"));
        q.SetParam(QStringLiteral("MALID"), janela.IdMalha());
        q.SetParam(QStringLiteral("NO"), no.toInt());
        q.Open();
        // A number that is not a node of this mesh leaves the coordinates as they were.
        if (!q.IsEmpty()) {
            ds.FieldByName(s(e::ESTCOORDENADAX)).setValue(q.Fields(0).Value());
            ds.FieldByName(s(e::ESTCOORDENADAY)).setValue(q.Fields(1).Value());
        }
        // The element belonged to the former position; it is written again by antesDeGravarEstacao
        // when the row is posted.
        ds.FieldByName(s(e::ESTELEMENTO)).setValue(QVariant());
        dm.notNow = false;
        // The node's coordinates are now the ones seen. Left at the old values, they would make
        // the next field change look like a typed coordinate and clear the node.
        xVisto_ = ds.FieldByName(s(e::ESTCOORDENADAX)).Value();
        yVisto_ = ds.FieldByName(s(e::ESTCOORDENADAY)).Value();
    } else if (mudouXY && !mudouNo) {
        // A typed coordinate makes a station at a point.
        dm.notNow = true;
        ds.FieldByName(s(e::NONUMERO)).setValue(QVariant());
        dm.notNow = false;
        noVisto_ = QVariant();
    }
}

// Runs before each post of a station. The row is copied to a TLinhaEstacao, checked against the
// mesh by ConfereEstacao, which may ask the user, and then the node, mesh and element are written
// back from it.
void TPaginaEstacoesTransporte::antesDeGravarEstacao()
{
    auto& ds = dados().sqlEstacao;
    TLinhaEstacao l;
    l.no = opcional<int>(ds.FieldByName(s(e::NONUMERO)));
    l.x = opcional<double>(ds.FieldByName(s(e::ESTCOORDENADAX)));
    l.y = opcional<double>(ds.FieldByName(s(e::ESTCOORDENADAY)));
    const int malid = janela.IdMalha();
    const TResumoMalhaTransporte resumo = ResumoMalha(janela.conexao(), malid);
    // The mesh's geometry is loaded when there is no node, as the station must then be placed by
    // its coordinates.
    if (!l.no)
        malha_.carrega(malid);
    const auto recusa = ConfereEstacao(l, malid, resumo.totalNos, malha_, resumo.longLat,
                                       [this](const QString& q) { return janela.Pergunta(q); });
    if (recusa)
        janela.Recusa(grdEstacao, *recusa);
    // Without notNow, writing the node would run mudouEstacao, which would fetch the coordinates
    // again and clear the element.
    dados().notNow = true;
    poe(ds.FieldByName(s(e::NONUMERO)), l.no);
    poe(ds.FieldByName(s(e::MALID)), l.malid);
    poe(ds.FieldByName(s(e::ESTELEMENTO)), l.elemento);
    dados().notNow = false;
}

void TPaginaEstacoesTransporte::campoAlterado(const QString& campo)
{
    if (campo.compare(QLatin1String("MDHID"), Qt::CaseInsensitive) != 0)
        return;
    auto& t = janela.tblModelo();
    const QVariant mdhid = t.FieldByName(QStringLiteral("MDHID")).Value();
    // A model still being inserted is left to depoisDeGravar, because the copied stations need the
    // key of a stored model.
    if (t.State() == dsInsert || mdhid.isNull() || mdhid.toInt() <= 0 || janela.IdModelo() <= 0)
        return;
    // A key that names no run of the mesh copies nothing and keeps the
    // model's stations.
    dados().AbreKelvra();
    const QString recusa = dados().RecusaKelvra(mdhid);
    if (!recusa.isEmpty()) {
        janela.Mensagem(recusa, mtWarning);
        return;
    }
    ofereceCopia(mdhid.toInt());
}

// Offers the copy after the first save, when the model was created from a hydrodynamic model
// marked by a negative id. With modeloHidroId at -7, a saved MDHID of 7 gets the offer; a MDHID of
// 8, or a positive modeloHidroId, does not.
void TPaginaEstacoesTransporte::depoisDeGravar(bool primeira)
{
    const int mdhid = janela.tblModelo().FieldByName(QStringLiteral("MDHID")).AsInteger();
    if (primeira && dados().modeloHidroId < 0 && mdhid == -dados().modeloHidroId)
        ofereceCopia(mdhid);
}

void TPaginaEstacoesTransporte::ofereceCopia(int mdhid)
{
    if (!janela.Pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Deseja copiar as estações do modelo hidrodinâmico?"))))
        return;
    auto& ds = dados().sqlEstacao;
    // The copy writes through the connection, so the dataset is closed meanwhile and reopened just
    // if it was open before.
    const bool aberto = ds.Active();
    ds.Close();
    CopiaEstacoesHidro(janela.conexao(), janela.IdModelo(), mdhid);
    if (aberto)
        ds.Open();
}

// Opens the stations even if they were closed before the call, unlike ofereceCopia, which restores
// the earlier state.
void TPaginaEstacoesTransporte::reabre()
{
    auto& ds = dados().sqlEstacao;
    ds.Close();
    ds.Open();
}

void TPaginaEstacoesTransporte::btnInsereEstacaoClick()
{
    auto& ds = dados().sqlEstacao;
    if (!ds.Active())
        return;
    // A row still being typed is stored first; refused, it stays as it is
    // with its message, and no new row comes.
    try {
        corvane::postPendingEdit(ds);
    } catch (const corvane::EAbort&) {
        return;
    } catch (const std::exception& e) {
        janela.Mensagem(QString::fromUtf8(e.what()), mtError);
        return;
    }
    // Taken after the pending row is stored, so that the row's own number is already in the table.
    const int n = ProximoNumeroEstacao(janela.conexao(), janela.IdModelo());
    // Raised right before the Append, as in the import, which raises it again for each line.
    dados().permiteInserir = true;
    ds.Append();
    ds.FieldByName(s(e::ESTNUMERO)).setValue(n);
    ds.FieldByName(s(e::ESTNOME)).setValue(NomeEstacao(n));
    ds.FieldByName(s(e::MT2ID)).setValue(janela.IdModelo());
    grdEstacao->setFocus();
}

void TPaginaEstacoesTransporte::btnRemoveEstacaoClick()
{
    auto& ds = dados().sqlEstacao;
    if (!ds.Active() || ds.IsEmpty())
        return;
    if (!janela.Pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da estação ?"))))
        return;
    // An unsaved station has no row in the table, so cancelling the insert is enough.
    if (ds.State() == dsInsert) {
        ds.Cancel();
        return;
    }
    corvane::postPendingEdit(ds);
    // Number and key are read while the row is still current, since Close loses it. The removal
    // then works on the table, and Open shows the result.
    const int numero = ds.FieldByName(s(e::ESTNUMERO)).AsInteger();
    const int estid = ds.FieldByName(s(e::ESTID)).AsInteger();
    ds.Close();
    RemoveEstacaoRenumerando(janela.conexao(), janela.IdModelo(), estid, numero);
    ds.Open();
}

void TPaginaEstacoesTransporte::btnImportaEstacoesClick()
{
    auto& ds = dados().sqlEstacao;
    if (!ds.Active())
        return;
    // The row being typed is stored before the import starts, so it counts among the existing
    // stations in the question and in the numbering.
    corvane::postPendingEdit(ds);
    const QString arquivo = escolheArquivo
                                ? escolheArquivo()
                                : QFileDialog::getOpenFileName(janela.janelaWidget(), QString(), DiretorioBase(),
                                                               traduz("Arquivos de Texto (*.txt)"));
    if (arquivo.isEmpty())
        return;
    QStringList linhas;
    if (!readUserTextLines(arquivo, linhas)) {
        janela.Mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "Não foi possível abrir o arquivo %1.")).arg(arquivo),
                        mtError);
        return;
    }
    // Asked when there are stations already. Answering no keeps them, and the imported ones are
    // added after them.
    if (!ds.IsEmpty() &&
        janela.Pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Deseja remover os registros existentes?")))) {
        // The delete goes straight to the table, so the dataset is closed first and opened again,
        // empty, for the new rows.
        ds.Close();
        ExecutaSql(janela.conexao(), QStringLiteral("DELETE FROM EstacaoModTransp2DH WHERE MT2ID=:MT2ID"),
                   {{QStringLiteral("MT2ID"), janela.IdModelo()}});
        ds.Open();
    }
    TCursorEspera espera;
    for (const QString& linha : linhas) {
        // Declared outside the try so that the message in the catch can name the station.
        QString nome;
        try {
            const std::optional<TEstacaoArquivo> est = LeLinhaEstacao(linha);
            // A line that yields no station is passed over without a message.
            if (!est)
                continue;
            nome = est->nome;
            // A line that fails is cancelled and uses up no number: with four stations kept, the
            // first import gets 5, and if the next line fails, the one after it gets 6.
            const int numero = ds.RecordCount() + 1;
            dados().permiteInserir = true;
            ds.Append();
            // Setting the node makes mudouEstacao fill in its coordinates. A station given by
            // coordinates leaves the node empty, and its element is settled by the check that runs
            // in Post.
            if (est->no) {
                ds.FieldByName(s(e::NONUMERO)).setValue(*est->no);
            } else {
                ds.FieldByName(s(e::ESTCOORDENADAX)).setValue(est->x);
                ds.FieldByName(s(e::ESTCOORDENADAY)).setValue(est->y);
            }
            ds.FieldByName(s(e::ESTNOME)).setValue(est->nome);
            ds.FieldByName(s(e::ESTNUMERO)).setValue(numero);
            ds.FieldByName(s(e::MT2ID)).setValue(janela.IdModelo());
            ds.Post();
        } catch (const std::exception& ex) {
            // A line that does not convert or cannot be stored is reported
            // and skipped; the lines before it stay.
            if (AppControl)
                AppControl->AddLog(QString::fromUtf8(ex.what()));
            // The failed row must leave the insert state before the next line's Append, or it
            // would still be pending there.
            if (ds.State() == dsInsert || ds.State() == dsEdit)
                ds.Cancel();
            // The name is still empty when the line itself could not be read; it is then taken
            // from the raw tab-separated text, so the message can say which station failed.
            if (nome.isEmpty())
                nome = GetField(linha, 1, QLatin1Char('\t')).trimmed();
            janela.Mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "Não foi possível incluir a estação %1.")).arg(nome),
                            mtError);
        }
    }
}
