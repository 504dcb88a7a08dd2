/*
 * Lists which of the two result files exist in the model's folder and opens the selected one in
 * the result window. The list is rebuilt whenever the record changes, and the item's text is the
 * file name itself, used both for the path and for choosing the columns. Those columns are worked
 * out from the output options stored in the model record and from its number of frequencies.
 */
#include "PaginaResultadosMPO.h"

#include "ConstrutorForm.h"
#include "PaginasMPO.h"
#include "PlainButtons.h"
#include "SchemaColumns.h"
#include "StudyFolders.h"
#include "TdmKqz.h"
#include "TfrmResultado.h"

#include <QFileInfo>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// A switch is on only when its column holds "1", blanks around it ignored; any other text counts
// as off.
bool ligado(const corvane::SqlDataset& t, const char* coluna)
{
    return t.FieldByName(QString::fromLatin1(coluna)).AsString().trimmed() == QLatin1String("1");
}

} // namespace

TPaginaResultadosMPO::TPaginaResultadosMPO(TJanelaModelo& j) : TPaginaModelo(j)
{
    QWidget* pagina = aba("tabResultados");
    lstArquivos = nomeado<QListWidget>(pagina, "lstArquivosResultado");
    btnMostraTabela =
        botao(pagina, "btnMostraTabela", QT_TRANSLATE_NOOP("Corvane", "Mostra Tabela"),
              QT_TRANSLATE_NOOP("Corvane", "Mostra a tabela de resultados selecionada"), [this] { mostraTabela(); });
    // It reads results: usable while the inputs are locked.
    btnMostraTabela->setActionType(atRead);
    auto* lay = new QVBoxLayout(pagina);
    lay->addLayout(comBotoes(lstArquivos, {btnMostraTabela}));
}

QString TPaginaResultadosMPO::pastaModelo() const
{
    const auto& t = janela.tblModelo();
    // A record still being inserted has no folder yet, so its list stays empty.
    if (!t.Active() || t.IsEmpty() || t.State() == dsInsert)
        return {};
    return DiretorioResultados(t.FieldByName(QString::fromLatin1(col::REFDIF::RDFDIRETORIO)).AsString());
}

void TPaginaResultadosMPO::registroAtual()
{
    releArquivos();
}

void TPaginaResultadosMPO::releArquivos()
{
    // Cleared before the folder is tested, so that a model without one does not keep the files of
    // the previous record.
    lstArquivos->clear();
    const QString pasta = pastaModelo();
    if (pasta.isEmpty())
        return;
    // The order matters: the first file found is the one selected below, so Result comes before
    // Estacao when both exist.
    for (const QString& a : {ArquivoResultadoMPO::Result, ArquivoResultadoMPO::Estacao})
        if (QFileInfo::exists(pasta + a))
            lstArquivos->addItem(a);
    if (lstArquivos->count() > 0)
        lstArquivos->setCurrentRow(0);
}

// Reads the switches from the current record, so the result includes edits not yet posted, while
// the frequency count comes from the database and sees stored rows only.
TOpcoesResultadoMPO TPaginaResultadosMPO::opcoes() const
{
    TOpcoesResultadoMPO o;
    const auto& t = janela.tblModelo();
    namespace R = col::REFDIF;
    o.laminaDagua = ligado(t, R::RDFCOMLAMINADAGUA);
    o.velFundo = ligado(t, R::RDFCOMVELFUNDO);
    o.tensaoRadSXX = ligado(t, R::RDFCOMTENSAORADSXX);
    o.tensaoRadSXY = ligado(t, R::RDFCOMTENSAORADSXY);
    o.tensaoRadSYY = ligado(t, R::RDFCOMTENSAORADSYY);
    o.celeridadeOnda = ligado(t, R::RDFCOMCELERIDADEONDA);
    o.celeridadeGrupo = ligado(t, R::RDFCOMCELERIDADEGRUPO);
    // Any wave-field type other than "3" counts as monochromatic, an empty one included.
    o.monocromatico =
        t.FieldByName(QString::fromLatin1(R::RDFTIPOCAMPOONDA)).AsString().trimmed() != QLatin1String("3");
    o.numFreqs =
        ValorSql(ProjectConnection(), QStringLiteral("SELECT COUNT(*) FROM REFDIFCOMPFREQUENCIA WHERE RDFID=:ID"),
                 {{QStringLiteral("ID"), janela.IdModelo()}})
            .toInt();
    return o;
}

bool TPaginaResultadosMPO::mostraTabela()
{
    QListWidgetItem* item = lstArquivos->currentItem();
    if (!item)
        return false;
    const QString arquivo = item->text();
    const TOpcoesResultadoMPO o = opcoes();
    // The two files have different layouts; any name other than Estacao takes the Result one.
    const TCamposArquivo campos = arquivo == ArquivoResultadoMPO::Estacao ? CamposEstacaoMPO(o) : CamposResultMPO(o);
    std::vector<TColunaResultado> colunas;
    for (const corvane::FieldDef& f : campos)
        colunas.push_back({f.name, f.name, false, 0});
    const QString titulo = traduz(QT_TRANSLATE_NOOP("Corvane", "Propagação de Ondas")) + QStringLiteral(" - ") +
                           janela.tblModelo().FieldByName(QString::fromLatin1(col::REFDIF::RDFTITULO)).AsString() +
                           QStringLiteral(" - ") + arquivo;
    // The file is opened where it lies, with no scratch copy, and the column list goes along with
    // it.
    return TfrmResultado::Instancia()->MostraArquivo(pastaModelo() + arquivo, titulo, colunas);
}

std::unique_ptr<TPaginaModelo> CriaPaginaResultadosMPO(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaResultadosMPO>(janela);
}
