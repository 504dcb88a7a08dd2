// The model record of the 1D hydrodynamic window: values of a new model, its
// part of the post (a new model's key, the rows of its network), the record
// change, the mesh change, the "Edita" unlock, the removal of results and
// the result-time list.
#include "ClockId.h"
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "EstadoModelo.h"
#include "EstadosExecucao.h"
#include "LinhasModelo1D.h"
#include "ModelMessages.h"
#include "PaginaParametros1D.h"
#include "ReiniciaTransporte1D.h"
#include "ResultDataSource.h"
#include "RunState.h"
#include "SchemaColumns.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"
#include "TdmKqz.h"
#include "TemposResultado.h"
#include "TfrmKelvra1D.h"
#include "WindowMessages.h"

#include <QDir>
#include <QFileInfo>
#include <QTableView>

namespace {

QString nome(const char* coluna)
{
    return QString::fromLatin1(coluna);
}

// Freezes the window's drawing while a routine changes many controls.
class TDesenhoCongelado {
public:
    explicit TDesenhoCongelado(QWidget* w) : w_(w), antes_(w->updatesEnabled()) { w_->setUpdatesEnabled(false); }
    ~TDesenhoCongelado() { w_->setUpdatesEnabled(antes_); }
    TDesenhoCongelado(const TDesenhoCongelado&) = delete;
    TDesenhoCongelado& operator=(const TDesenhoCongelado&) = delete;

private:
    QWidget* w_;
    bool antes_;
};

} // namespace

void TfrmKelvra1D::campoAlterado(const QString& c)
{
    if (c == nome(col::KELVRA1D::MH1ESTADOEXECUCAO))
        registroAtual();
    else if (c == nome(col::KELVRA1D::M1DID)) {
        liberaMalha();
        mostraMalhaAtual();
    }
}

void TfrmKelvra1D::novoRegistro()
{
    const std::pair<const char*, QVariant> valores[] = {
        {col::KELVRA1D::ESTID, dmKqz ? dmKqz->EstudoID() : 0},
        {col::KELVRA1D::MH1ESTADOEXECUCAO, kEstadoNaoExecutado},
        {col::KELVRA1D::MH1TIPOFRONTABERTA, QStringLiteral("1")},
        {col::KELVRA1D::PRADUNISTANCIAMINIMA, 100.0},
        {col::KELVRA1D::MH1POTENCIA, 1.0},
        {col::KELVRA1D::MH1TIPOFRONTMONT, QStringLiteral("0")},
        {col::KELVRA1D::MH1TIPOVAZAOLAT, QStringLiteral("0")},
        {col::KELVRA1D::MH1TIPOVALORCI, 0},
        {col::KELVRA1D::MH1MODOFILTRO, QStringLiteral("N")},
        {col::KELVRA1D::MH1TERMOFILTRO, 1},
        {col::KELVRA1D::MH1FORCAFILTRO, 0.5},
        {col::KELVRA1D::MH1MODOFILTROVAZAO, QStringLiteral("N")},
        {col::KELVRA1D::MH1TERMOFILTROVAZAO, 1},
        {col::KELVRA1D::MH1FORCAFILTROVAZAO, 0.5},
    };
    for (const auto& [coluna, valor] : valores)
        campo(coluna).setValue(valor);
}

void TfrmKelvra1D::mudouEstado()
{
    if (tabela_.State() == dsInsert) {
        bokModelo->setCurrentWidget(tabParametros);
        txtTitulo->setFocus();
        // A new model starts with its mesh: without one there is no model.
        if (!escolheMalha())
            tabela_.Cancel();
        return;
    }
    if (!NotNow && estado() == kEstadoVerificado)
        desverificaAcoplado();
}

int TfrmKelvra1D::primeiroAcoplamento() const
{
    const QVariant v =
        ValorSql(ProjectConnection(), QStringLiteral("SELECT MIN(MDHID) FROM ACOPLAMENTO1D WHERE MH1ID = :MH1ID"),
                 {{QStringLiteral("MH1ID"), MH1ID()}});
    return v.isValid() && !v.isNull() ? v.toInt() : 0;
}

void TfrmKelvra1D::desverificaAcoplado()
{
    const int mdhid = primeiroAcoplamento();
    if (mdhid <= 0)
        return;
    // The coupled hydrodynamic model, the models built on it and the 1D
    // models coupled to it (this one too) are no longer verified.
    if (HidroHnd)
        corvane::sendMessage(HidroHnd, ModelMessage::EstadoAcoplado, std::make_shared<QString>(kEstadoNaoExecutado));
    PropagaEstadoExecucao(mdhid, kEstadoNaoExecutado, std::nullopt, {});
    const int mh1id = MH1ID();
    tabela_.Cancel();
    tabela_.Requery();
    tabela_.Locate(nome(col::KELVRA1D::MH1ID), {mh1id});
}

void TfrmKelvra1D::InvalidaVerificacao()
{
    const int mh1id = MH1ID();
    if (!dmKqz || mh1id <= 0)
        return;
    if (corvane::isEditing(tabela_)) {
        if (estado() == kEstadoVerificado)
            campo(col::KELVRA1D::MH1ESTADOEXECUCAO).setValue(kEstadoNaoExecutado);
        return;
    }
    if (ExecutaSql(ProjectConnection(),
                   QStringLiteral("UPDATE KELVRA1D SET MH1ESTADOEXECUCAO = :NOVO WHERE MH1ID = :MH1ID AND "
                                  "MH1ESTADOEXECUCAO = :ANTIGO"),
                   {{QStringLiteral("MH1ID"), mh1id},
                    {QStringLiteral("NOVO"), kEstadoNaoExecutado},
                    {QStringLiteral("ANTIGO"), kEstadoVerificado}}) > 0) {
        tabela_.Requery();
        tabela_.Locate(nome(col::KELVRA1D::MH1ID), {mh1id});
    }
}

void TfrmKelvra1D::antesDeGravar(bool primeira)
{
    // A new model has its id before its folder is named after it, so the
    // first post already gives it the folder its first run writes into.
    if (primeira && campo(col::KELVRA1D::MH1ID).IsNull()) {
        uint32_t id = NewClockId();
        const auto maior = static_cast<uint32_t>(
            ValorSql(ProjectConnection(), QStringLiteral("SELECT MAX(MH1ID) FROM KELVRA1D")).toLongLong());
        if (id <= maior)
            id = maior + 1;
        campo(col::KELVRA1D::MH1ID).setValue(QVariant(qlonglong(id)));
    }
}

bool TfrmKelvra1D::depoisDeGravar(bool primeira)
{
    TCursorEspera espera;
    DiretorioAntes = campo(col::KELVRA1D::PRADUNIRETORIO).AsString();
    const int mh1id = MH1ID();
    const bool semLinhas =
        ValorSql(ProjectConnection(), QStringLiteral("SELECT COUNT(*) FROM CONDINICPRADUN WHERE MH1ID = :MH1ID"),
                 {{QStringLiteral("MH1ID"), mh1id}})
            .toInt() == 0;
    if (semLinhas)
        LancaLinhasMalha1D(ProjectConnection(), mh1id, IdMalha());
    // The result list follows a folder renamed by the post (after a first
    // post or new rows the frame applies the record again).
    if (!primeira && !semLinhas)
        registroAtual();
    return semLinhas;
}

corvane::CascadeRules TfrmKelvra1D::regrasRemocao() const
{
    // The couplings carry no cascade: a coupled model is not removed.
    return RegrasRemocao(QLatin1String(registroModelo().tabela),
                         {QStringLiteral("ACOPLAMENTO1D"), QStringLiteral("ACOPLAMENTOMT1D")});
}

void TfrmKelvra1D::RemoveResultados(const QString& subDiretorio, bool grava)
{
    // Only the model's own folder: an empty name would be "Resultados"
    // itself, where the other models keep theirs.
    if (SubDiretorioValido(subDiretorio.trimmed()))
        corvane::deleteResultFiles(subDiretorio.trimmed());
    TCursorEspera espera;
    {
        TDesenhoCongelado congelado(this);
        NotNow = true;
        try {
            if (!corvane::isEditing(tabela_))
                tabela_.Edit();
            campo(col::KELVRA1D::MH1ESTADOEXECUCAO).setValue(kEstadoVerificado);
            if (grava)
                tabela_.Post();
        } catch (...) {
            NotNow = false;
            throw;
        }
        NotNow = false;
        LimpaListaResultados();
        HabilitaResultados(false);
    }
}

TFormModelo::TLiberacao TfrmKelvra1D::liberacao()
{
    TLiberacao l;
    l.hidro = primeiroAcoplamento();
    if (l.hidro > 0)
        l.acoplados = traduz(QT_TRANSLATE_NOOP("Corvane",
                                               " Este modelo roda acoplado a um modelo 2D, os resultados dos "
                                               "modelos acoplados também serão removidos. "));
    return l;
}

void TfrmKelvra1D::depoisDeLiberar()
{
    LimpaListaResultados();
    HabilitaResultados(false);
    ReiniciaModelosTransp1D(MH1ID());
}

bool TfrmKelvra1D::aceitaMalha(int m1did)
{
    if (m1did <= 0)
        return false;
    if (m1did == IdMalha())
        return true;
    if (!sqlMalha.Locate(nome(col::MALHA1D::M1DID), {m1did}) ||
        sqlMalha.FieldByName(nome(col::MALHA1D::M1DFOIVERIFICADA)).AsInteger() == 0) {
        mensagem(traduz(QT_TRANSLATE_NOOP(
                     "Corvane", "A malha 1D ainda não foi verificada, volte a tela de malha 1D e verifique.")),
                 mtError);
        return false;
    }
    TCursorEspera espera;
    const int mh1id = MH1ID();
    if (mh1id > 0 &&
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Os resultados que possam existir serão removidos. Confirma?"))))
        return false;
    if (mh1id <= 0) {
        // A new model's rows come at its first post.
        if (!corvane::isEditing(tabela_))
            tabela_.Edit();
        campo(col::KELVRA1D::M1DID).setValue(m1did);
        campo(col::KELVRA1D::MH1ESTADOEXECUCAO).setValue(kEstadoVerificado);
    } else {
        TrocaMalhaGravada(mh1id, m1did);
    }
    mostraMalhaAtual();
    return true;
}

void TfrmKelvra1D::TrocaMalhaGravada(int mh1id, int m1did)
{
    // The row with its new mesh, the removal of the old mesh's rows and the
    // new mesh's rows go in one transaction; the result files only once it is
    // committed, so a failure leaves the model, its rows and its results.
    const QString pasta = DiretorioAntes;
    TADOConnectionZV& conn = ProjectConnection();
    try {
        corvane::Savepoint sp(conn, QStringLiteral("troca_malha_1d"));
        if (!corvane::isEditing(tabela_))
            tabela_.Edit();
        campo(col::KELVRA1D::M1DID).setValue(m1did);
        campo(col::KELVRA1D::MH1ESTADOEXECUCAO).setValue(kEstadoVerificado);
        tabela_.Post();
        RemoveLinhasMalha1D(conn, mh1id);
        LancaLinhasMalha1D(conn, mh1id, m1did);
        sp.release();
    } catch (...) {
        // The dataset may believe the row stored: it follows the base again.
        if (!corvane::isEditing(tabela_)) {
            tabela_.Requery();
            tabela_.Locate(nome(col::KELVRA1D::MH1ID), {mh1id});
        }
        throw;
    }
    if (SubDiretorioValido(pasta.trimmed()))
        corvane::deleteResultFiles(pasta.trimmed());
    LimpaListaResultados();
    HabilitaResultados(false);
    tabela_.Requery();
    tabela_.Locate(nome(col::KELVRA1D::MH1ID), {mh1id});
    for (auto& p : paginas_)
        for (const auto& d : p->detalhes())
            if (d->Active())
                d->Requery();
}

void TfrmKelvra1D::registroAtual()
{
    const bool inserindo = tabela_.State() == dsInsert;
    const bool vazio = !tabela_.Active() || (tabela_.IsEmpty() && !inserindo);
    if (!Executando())
        DiretorioAntes = vazio || inserindo ? QString() : campo(col::KELVRA1D::PRADUNIRETORIO).AsString();
    liberaMalha();
    aplicaRegistro(estado(), inserindo, vazio);
    // "Executa..." only while no run goes on.
    if (!vazio && !inserindo && Executando())
        btnExecuta->S()->setInterfaceLevel(alDenied);
    // These keep a level of their own on a model that ran.
    txtTitulo->S()->setInterfaceLevel(vazio ? alReadOnly : alFull);
    // (the folder not while a run writes into it).
    for (QWidget* w : std::initializer_list<QWidget*>{memObservacao, parametros_->txtsubDiretorio})
        if (auto* s = TExtensions::GetExtensions(w)) {
            s->setParentLevel(false);
            const bool fixo = vazio || (Executando() && w == parametros_->txtsubDiretorio);
            s->setAccessLevel(fixo ? alReadOnly : alFull);
        }
    mostraMalhaAtual();
    MontaListaResultados();
}

void TfrmKelvra1D::MontaListaResultados()
{
    LimpaListaResultados();
    const QString e = estado();
    const bool inserindo = tabela_.State() == dsInsert;
    int n = 0;
    QString problema;
    if (!e.isEmpty() && EstadoTemResultados(e) && !inserindo) {
        const QString sub = campo(col::KELVRA1D::PRADUNIRETORIO).AsString();
        // A time is listed only when its field holds every section.
        if (SubDiretorioValido(sub.trimmed()))
            n = ContaResultados1D(DiretorioResultados(sub), campo(col::KELVRA1D::MH1TEMPOINICIAL).AsFloat(),
                                  campo(col::KELVRA1D::MH1TEMPOFINAL).AsFloat(),
                                  campo(col::KELVRA1D::MH1PASSOTEMPO).AsFloat(),
                                  campo(col::KELVRA1D::MH1INTTEMPORESULT).AsFloat(),
                                  SecoesMalhaResultado(campo(col::KELVRA1D::M1DID).AsInteger()), &problema);
    }
    AvisaTemposInterrompidos(problema);
    // The result table and the import from a result need stored results
    // (a coupled run's window grants them itself).
    HabilitaResultados(n > 0 || abertaEmExecucao_);
    if (n > 0) {
        fonteResultados_->setInitialDate(
            QDateTime(campo(col::KELVRA1D::PRADUNATAINICIALMODELO).AsDateTime().date(), QTime(0, 0)));
        fonteResultados_->TimeSeries(campo(col::KELVRA1D::MH1TEMPOINICIAL).AsFloat(),
                                     campo(col::KELVRA1D::MH1INTTEMPORESULT).AsFloat(), n);
        if (vieResultados) {
            vieResultados->selectRow(0);
            vieResultados->setCurrentIndex(fonteResultados_->index(0, 0));
        }
    }
}
