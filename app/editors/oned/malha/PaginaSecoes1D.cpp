/*
 * Builds the section grid and the profile grid of the mesh window and carries out their insert and
 * remove actions. The section dataset comes from the window, which shares it between pages, while
 * sqlPerfil follows the current section through SE1ID. The rules on rows sit in dataset events
 * rather than in the buttons, so a name typed straight into the grid is checked as well, and a
 * refusal shows its message and throws EAbort. The button methods settle the models on the mesh
 * before they touch a row, and mostraBotoes recomputes the buttons from editavel_ and the two
 * datasets.
 */
#include "PaginaSecoes1D.h"

#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "EditoresGrade.h"
#include "GridZv.h"
#include "MessageDlg.h"
#include "SchemaColumns.h"
#include "TADOQueryZv.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {
namespace s = col::SECAO1D;
namespace p = col::PERFILSECAO1D;

QString campoDe(const char* c)
{
    return QString::fromLatin1(c);
}
} // namespace

void QuatroCasas(QAbstractItemView* g, std::initializer_list<int> colunas)
{
    // Qt's view uses a column delegate without taking ownership of it, and each one created here
    // is given g on construction. The format pads with zeros, so 2.5 shows as 2.5000.
    for (int c : colunas)
        g->setItemDelegateForColumn(c, new TDelegadoFormato(g, [] { return QStringLiteral("#0.0000"); }));
}

QString RecusaNomeSecao(const QString& nome)
{
    if (nome.contains(QLatin1Char('\'')))
        return traduz(QT_TRANSLATE_NOOP("Corvane", "O nome da seção não pode conter apóstrofo."));
    return {};
}

// The window must already have its shared lists, because sqlSecao() is called here. The
// initialiser of sqlPerfil uses the parameter malha and not malha_: sqlPerfil is declared first in
// the class, so malha_ is not bound yet when the subdetail is made.
TPaginaSecoes1D::TPaginaSecoes1D(TJanelaModelo& janela, TServicosMalha1D& malha)
    : TPaginaEntradas(janela),
      sqlPerfil(subDetalhe(malha.sqlSecao(),
                           QStringLiteral("SELECT * FROM PERFILSECAO1D WHERE SE1ID = :SE1ID ORDER BY PS1DISTANCIA"),
                           InvalidaQuando::Nunca)),
      malha_(malha)
{
    QWidget* aba = this->aba("tabGeometria");
    auto* lay = new QVBoxLayout(aba);
    TADOQueryZv& secao = malha.sqlSecao();
    grdSecao = grade(aba, "grdSecao", fonte(aba, secao),
                     {coluna(s::SE1NOME, QT_TRANSLATE_NOOP("Corvane", "Seção")),
                      coluna(s::SE1MARGEMESQX, QT_TRANSLATE_NOOP("Corvane", "X Margem Esq.")),
                      coluna(s::SE1MARGEMESQY, QT_TRANSLATE_NOOP("Corvane", "Y Margem Esq.")),
                      coluna(s::SE1MARGEMDIRX, QT_TRANSLATE_NOOP("Corvane", "X Margem Dir.")),
                      coluna(s::SE1MARGEMDIRY, QT_TRANSLATE_NOOP("Corvane", "Y Margem Dir."))});
    btnInsereSecao =
        botao(aba, "btnInsereSecao", QT_TRANSLATE_NOOP("Corvane", "Insere"),
              QT_TRANSLATE_NOOP("Corvane", "Insere uma nova seção"), [this] { protegido([this] { insereSecao(); }); });
    btnRemoveSecao = botao(aba, "btnRemoveSecao", QT_TRANSLATE_NOOP("Corvane", "Remove"),
                           QT_TRANSLATE_NOOP("Corvane", "Remove a seção selecionada"),
                           [this] { protegido([this] { removeSecao(); }); });
    btnImportaSecoes =
        botao(aba, "btnImportaSecoes", QT_TRANSLATE_NOOP("Corvane", "Importa..."),
              QT_TRANSLATE_NOOP("Corvane", "Importa as seções"), [this] { protegido([this] { importaSecoes(); }); });
    btnExportaSecoes =
        botao(aba, "btnExportaSecoes", QT_TRANSLATE_NOOP("Corvane", "Exporta..."),
              QT_TRANSLATE_NOOP("Corvane", "Exporta as seções"), [this] { protegido([this] { exportaSecoes(); }); });
    lay->addLayout(comBotoes(grdSecao, {btnInsereSecao, btnRemoveSecao, btnImportaSecoes, btnExportaSecoes}), 1);

    auto* perfil = nomeado<QGroupBox>(aba, "grpPerfil");
    perfil->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Geometria da Seção partindo da Margem Esquerda")));
    auto* layPerfil = new QVBoxLayout(perfil);
    grdPerfil = grade(perfil, "grdPerfil", fonte(perfil, sqlPerfil),
                      {coluna(p::PS1DISTANCIA, QT_TRANSLATE_NOOP("Corvane", "Distância (m)")),
                       coluna(p::PS1PROFUNDIDADE, QT_TRANSLATE_NOOP("Corvane", "h = -Z")),
                       coluna(p::PS1RUGOSIDADE, QT_TRANSLATE_NOOP("Corvane", "Rugosidade"))});
    // Indexes into the column list just above: distance, depth and roughness. Inserting or
    // reordering a column there means changing these numbers too.
    QuatroCasas(grdPerfil, {0, 1, 2});
    btnInserePonto = botao(perfil, "btnInserePonto", QT_TRANSLATE_NOOP("Corvane", "Insere"),
                           QT_TRANSLATE_NOOP("Corvane", "Insere um ponto no perfil"),
                           [this] { protegido([this] { inserePonto(); }); });
    btnRemovePonto = botao(perfil, "btnRemovePonto", QT_TRANSLATE_NOOP("Corvane", "Remove"),
                           QT_TRANSLATE_NOOP("Corvane", "Remove o ponto selecionado"),
                           [this] { protegido([this] { removePonto(); }); });
    btnImportaPerfil = botao(perfil, "btnImportaPerfil", QT_TRANSLATE_NOOP("Corvane", "Importa..."),
                             QT_TRANSLATE_NOOP("Corvane", "Importa a geometria da seção selecionada"),
                             [this] { protegido([this] { importaPerfil(); }); });
    btnGraficoPerfil = botao(perfil, "btnGraficoPerfil", QT_TRANSLATE_NOOP("Corvane", "Gráfico..."),
                             QT_TRANSLATE_NOOP("Corvane", "Apresenta resultados em forma de gráfico no Grapher."),
                             [this] { protegido([this] { graficoPerfil(); }); });
    layPerfil->addLayout(comBotoes(grdPerfil, {btnInserePonto, btnRemovePonto, btnImportaPerfil, btnGraficoPerfil}));
    lay->addWidget(perfil, 1);

    // A new section takes the key of the current mesh here. Without it the row would not match the
    // M1DID filter of the section lists.
    secao.OnNewRecord = [this](corvane::SqlDataset& d) { d.FieldByName(campoDe(s::M1DID)).setValue(malha_.M1DID()); };
    // The section dataset is shared, so these handlers are added with encadeia instead of being
    // assigned. A plain assignment would drop a handler that the window or another page had
    // already set.
    encadeia(secao.BeforePost, [this](corvane::SqlDataset&) { antesDeGravarSecao(); });
    encadeia(secao.BeforeDelete, [this](corvane::SqlDataset&) { antesDeRemoverSecao(); });
    encadeia(secao.AfterScroll, [this](corvane::SqlDataset&) { mostraBotoes(); });
    encadeia(secao.AfterOpen, [this](corvane::SqlDataset&) { mostraBotoes(); });
    // The profile rows have their own life cycle: opening, deleting and posting can each change
    // whether a point exists, and with it the remove and graph buttons.
    sqlPerfil.OnNewRecord = [this](corvane::SqlDataset&) { novoPonto(); };
    encadeia(sqlPerfil.AfterOpen, [this](corvane::SqlDataset&) { mostraBotoes(); });
    encadeia(sqlPerfil.AfterDelete, [this](corvane::SqlDataset&) { mostraBotoes(); });
    encadeia(sqlPerfil.AfterPost, [this](corvane::SqlDataset&) { mostraBotoes(); });
}

// The window calls this from registroAtual with false while the mesh is empty, being inserted, or
// has a model with results. The flag is stored before mostraBotoes runs, since the button levels
// are computed from it.
void TPaginaSecoes1D::bloqueio(bool editavel)
{
    editavel_ = editavel;
    for (QWidget* w : std::initializer_list<QWidget*>{grdSecao, grdPerfil})
        w->setEnabled(editavel);
    mostraBotoes();
}

void TPaginaSecoes1D::mostraBotoes()
{
    // Every level is derived afresh, so the order in which events arrive does not matter. Export
    // and the graph ignore editavel_ because they change no section: a locked mesh with sections
    // still exports. Inserting a point needs a section but no existing point, whereas removing or
    // plotting needs a point.
    const TADOQueryZv& secao = malha_.sqlSecao();
    const bool temSecao = secao.Active() && !secao.IsEmpty();
    const bool temPonto = sqlPerfil.Active() && !sqlPerfil.IsEmpty();
    btnInsereSecao->S()->setInterfaceLevel(editavel_ ? alFull : alReadOnly);
    btnRemoveSecao->S()->setInterfaceLevel(editavel_ && temSecao ? alFull : alReadOnly);
    btnInserePonto->S()->setInterfaceLevel(editavel_ && temSecao ? alFull : alReadOnly);
    btnRemovePonto->S()->setInterfaceLevel(editavel_ && temPonto ? alFull : alReadOnly);
    btnGraficoPerfil->S()->setInterfaceLevel(temPonto ? alFull : alReadOnly);
    btnImportaSecoes->S()->setInterfaceLevel(editavel_ ? alFull : alReadOnly);
    btnImportaPerfil->S()->setInterfaceLevel(editavel_ && temSecao ? alFull : alReadOnly);
    btnExportaSecoes->S()->setInterfaceLevel(temSecao ? alFull : alReadOnly);
}

// Runs before a section is posted, for new and changed rows alike. Throwing EAbort after the
// message stops the post, so the row stays unsaved.
void TPaginaSecoes1D::antesDeGravarSecao()
{
    TADOQueryZv& secao = malha_.sqlSecao();
    const QString nome = secao.FieldByName(campoDe(s::SE1NOME)).AsString();
    if (const QString recusa = RecusaNomeSecao(nome); !recusa.isEmpty()) {
        janela.Mensagem(recusa, mtError);
        throw corvane::EAbort();
    }
    // The name has to be unique within its mesh. A new row may have no SE1ID yet, and ?3 IS NULL
    // then lets it be compared with all sections; an existing row leaves itself out. With section
    // 7 named "S1", saving 7 again counts 0 and passes, while a new "S1" counts 1 and is refused.
    const QVariant outra = ValorVinculado(
        QStringLiteral("SELECT COUNT(*) FROM SECAO1D WHERE M1DID=?1 AND SE1NOME=?2 AND (?3 IS NULL OR SE1ID<>?3)"),
        {malha_.M1DID(), nome, secao.FieldByName(campoDe(s::SE1ID)).Value()});
    if (outra.toInt() > 0) {
        janela.Mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "Já existe uma seção com o nome especifícado.")), mtError);
        throw corvane::EAbort();
    }
}

void TPaginaSecoes1D::antesDeRemoverSecao()
{
    const QVariant id = malha_.sqlSecao().FieldByName(campoDe(s::SE1ID)).Value();
    // Only the existence of a row counts, so the query selects a constant and the result is tested
    // with isValid(). A section at either end of a connection is refused, because deleting it
    // would leave the connection pointing at nothing.
    if (ValorVinculado(QStringLiteral("SELECT 1 FROM CONECSECAO1D WHERE DESE1ID=?1 OR PARASE1ID=?1"), {id}).isValid()) {
        janela.Mensagem(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                 "Não é possível remover a seção. Remova antes as conexões "
                                                 "associadas a seção.")),
                        mtError);
        throw corvane::EAbort();
    }
}

// Gives a new point its section and its place in the sequence. The order is the number of stored
// points plus one, so a section with 3 points gets PS1ORDEM 4. This holds only while the orders
// run from 1 without gaps, which removal has to preserve.
void TPaginaSecoes1D::novoPonto()
{
    const QVariant se1id = malha_.sqlSecao().FieldByName(campoDe(s::SE1ID)).Value();
    const int n = ValorVinculado(QStringLiteral("SELECT COUNT(*) FROM PERFILSECAO1D WHERE SE1ID=?1"), {se1id}).toInt();
    sqlPerfil.FieldByName(campoDe(p::SE1ID)).setValue(se1id);
    sqlPerfil.FieldByName(campoDe(p::PS1ORDEM)).setValue(n + 1);
}

void TPaginaSecoes1D::insereSecao()
{
    // The question is asked only for a verified mesh that has models; in the other cases the
    // section is appended at once. Declining leaves both the models and the sections untouched.
    if (malha_.Verificada() && malha_.ExistemModelos()) {
        if (!malha_.PerguntaModelos(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                             "Para inserir uma seção, serão removidos todos os "
                                                             "modelos hidrodinâmicos 1D associados a esta malha. "
                                                             "Confirma?"))))
            return;
        malha_.RemoveModelosMalha();
    }
    // A section added to the network makes the earlier verification void. MarcaVerificada also
    // posts the mesh record, so its pending edits are stored before the new row opens.
    malha_.MarcaVerificada(false);
    malha_.sqlSecao().Append();
    grdSecao->setFocus();
}

void TPaginaSecoes1D::removeSecao()
{
    TADOQueryZv& secao = malha_.sqlSecao();
    if (!secao.Active() || secao.IsEmpty())
        return;
    const bool removeModelos = malha_.Verificada() && malha_.ExistemModelos();
    const char* pergunta = removeModelos ? QT_TRANSLATE_NOOP("Corvane",
                                                             "Para remover esta seção, serão removidos todos os "
                                                             "modelos hidrodinâmicos 1D associados a esta malha. "
                                                             "Confirma?")
                                         : QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da seção?");
    // Exactly one question is shown. When models must go, it is the one listing them; otherwise it
    // is the plain confirmation.
    if (!(removeModelos ? malha_.PerguntaModelos(traduz(pergunta)) : janela.Pergunta(traduz(pergunta))))
        return;
    if (removeModelos)
        malha_.RemoveModelosMalha();
    try {
        // antesDeRemoverSecao runs inside this call and throws EAbort when connections remain. The
        // user has then already read the reason, so the method returns quietly and the verified
        // mark is not touched.
        secao.Delete();
    } catch (const corvane::EAbort&) {
        return;
    }
    malha_.MarcaVerificada(false);
    // The name list and the open boundary list are separate queries on the same table and would go
    // on showing the removed section until requeried.
    malha_.ReabreSecoes();
}

void TPaginaSecoes1D::inserePonto()
{
    const char* pergunta = QT_TRANSLATE_NOOP("Corvane",
                                             "Os modelos associados a esta malha serão removidos. Deseja "
                                             "Continuar?");
    if (malha_.ExistemModelos()) {
        if (!malha_.PerguntaModelos(traduz(pergunta)))
            return;
        malha_.RemoveModelosMalha();
    }
    // novoPonto reads SE1ID from the section row, so a section still being typed must be posted
    // before the point is appended.
    corvane::postPendingEdit(malha_.sqlSecao());
    sqlPerfil.Append();
    grdPerfil->setFocus();
}

void TPaginaSecoes1D::removePonto()
{
    if (!sqlPerfil.Active() || sqlPerfil.IsEmpty())
        return;
    if (malha_.ExistemModelos()) {
        if (!malha_.PerguntaModelos(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                             "Os modelos associados a esta malha serão removidos. "
                                                             "Deseja Continuar?"))))
            return;
        malha_.RemoveModelosMalha();
    }
    if (!janela.Pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do item?"))))
        return;
    // Both values are read while the point is still the current row. The removal goes through the
    // table by section and order, not through sqlPerfil.Delete, to keep the orders consecutive for
    // novoPonto.
    const int se1id = sqlPerfil.FieldByName(campoDe(p::SE1ID)).AsInteger();
    const int ordem = sqlPerfil.FieldByName(campoDe(p::PS1ORDEM)).AsInteger();
    RemovePassoRenumerando(QStringLiteral("PERFILSECAO1D"), campoDe(p::PS1ORDEM), QStringLiteral("SE1ID=?1"), {se1id},
                           ordem);
    // The row was removed behind the dataset's back, so it must be read again. AfterDelete does
    // not fire on this path, hence the explicit button update.
    sqlPerfil.Requery();
    mostraBotoes();
}
